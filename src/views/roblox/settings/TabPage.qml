import Oryn.Theme

// Lines up with the header and the tabs of the Roblox section above it.
ScrollPage {
    topPadding: 14
    maximumWidth: 1100
}
