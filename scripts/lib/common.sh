# shellcheck shell=bash
# Shared by the scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck disable=SC2034 # used by the scripts
cores=$(getconf _NPROCESSORS_ONLN)

packages_of() {
    local group
    for group in "$@"; do
        awk -v group="$group" '$1 == group { for (i = 2; i <= NF; i++) print $i }' "$root/scripts/lib/packages"
    done
}

install_from_homebrew() {
    if [ "$*" != build ] || ! command -v brew >/dev/null; then
        echo "On macOS only scripts/run works, and it needs Homebrew. See docs/macos.md." >&2
        exit 1
    fi
    local package prefix
    prefix=$(brew --prefix)
    for package in $(packages_of brew); do
        [ -e "$prefix/opt/$package" ] || brew install "$package" >&2
    done
    # Homebrew doesn't carry the icons.
    [ -d "$root/build/icons/node_modules/bootstrap-icons" ] \
        || npm install --prefix "$root/build/icons" --ignore-scripts bootstrap-icons@1.10.3 >&2
    export CMAKE_PREFIX_PATH=$prefix:$prefix/opt/libarchive
}

# install_packages GROUP...: installs those of the groups' packages that are missing.
install_packages() {
    if [ "$(uname)" = Darwin ]; then
        install_from_homebrew "$@"
        return
    fi
    if ! command -v apt-get >/dev/null; then
        echo "This isn't Debian: install the packages named in scripts/lib/packages yourself." >&2
        return
    fi
    local package missing=() as_root=(env DEBIAN_FRONTEND=noninteractive)
    for package in $(packages_of "$@"); do
        [ "$(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo "${as_root[@]}")
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: its output goes to standard error, so that standard output is the program's alone.
build() {
    local preset=$1
    shift
    (
        cd "$root"
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level WARNING
        cmake --build --preset "$preset" ${1:+--target} "$@"
    ) >&2
}
