#include "roblox/client/RobloxWindowSizer.h"

#include "core/Async.h"

namespace {

constexpr char presetKey[] = "altWindowSize";
constexpr int attempts = 60;
constexpr Duration attemptInterval = 1s;
constexpr Duration fullScreenAnimation = 1200ms;
constexpr QRect assumedWorkArea(0, 0, 1440, 900);

struct PresetInfo {
    const char *label;
    std::optional<QSize> size;
};

constexpr std::array presets{
    PresetInfo{"Off", std::nullopt},          PresetInfo{"Tiny", QSize(320, 200)},
    PresetInfo{"800×600", QSize(800, 600)},   PresetInfo{"1024×640", QSize(1024, 640)},
    PresetInfo{"1280×800", QSize(1280, 800)},
};

bool isFitted(const std::optional<QSize> &size, QSize wanted)
{
    return size && std::abs(size->width() - wanted.width()) < 2 && std::abs(size->height() - wanted.height()) < 2;
}

} // namespace

RobloxWindowSizer::RobloxWindowSizer(Settings &settings, platform::Windows &windows, const RobloxProcesses &processes,
                                     Clock &clock)
    : m_settings(settings)
    , m_windows(windows)
    , m_processes(processes)
    , m_clock(clock)
{
}

QString RobloxWindowSizer::label(Preset preset)
{
    return presets.at(size_t(preset)).label;
}

QRect RobloxWindowSizer::cascadeFrame(const QRect &workArea, QSize size, int slot)
{
    const int offset = 40 + 36 * (slot % 8);
    const int room = std::max(0, workArea.width() - size.width());
    return {workArea.topLeft() + QPoint(std::min(room, offset), offset), size};
}

RobloxWindowSizer::Preset RobloxWindowSizer::preset() const
{
    const auto *stored = std::ranges::find(allPresets, m_settings.text(presetKey), label);
    return stored == allPresets.end() ? Preset::Small : *stored;
}

void RobloxWindowSizer::setPreset(Preset preset)
{
    m_settings.set(presetKey, label(preset));
}

void RobloxWindowSizer::fit(const ClientPid &client, int slot)
{
    // An earlier run would pull the window back to the size that was chosen then.
    const CancelToken cancel = m_fits[client.pid].next();
    const auto size = presets.at(size_t(preset())).size;
    if (size && m_windows.isTrusted())
        detach(keepFitted(client, cascadeFrame(m_windows.workArea().value_or(assumedWorkArea), *size, slot), cancel));
}

Task<> RobloxWindowSizer::keepFitted(ClientPid client, QRect frame, CancelToken cancel)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        co_await m_clock.sleep(attemptInterval, cancel);
        if (!m_processes.isRunning(client))
            co_return;
        co_await fitOnce(client.pid, frame, cancel);
    }
}

Task<> RobloxWindowSizer::fitOnce(platform::Pid pid, QRect frame, CancelToken cancel)
{
    platform::Windows *windows = &m_windows;
    const auto look = [=] { return windows->window(pid); };
    auto window = co_await inBackground(look, cancel, &m_requests);
    if (window && window->fullScreen) {
        co_await inBackground([=] { windows->leaveFullScreen(pid); }, cancel, &m_requests);
        co_await m_clock.sleep(fullScreenAnimation, cancel);
        window = co_await inBackground(look, cancel, &m_requests);
    }
    // A window of the right size stays wherever the user has moved it.
    if (window && !isFitted(window->size, frame.size()))
        co_await inBackground([=] { windows->setFrame(pid, frame); }, cancel, &m_requests);
}
