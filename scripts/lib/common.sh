# Shared by the scripts beside this folder. Sourcing it moves to the root of the repository.
set -euo pipefail
started_in=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# Lets the cache serve sources that use a precompiled header, and other checkouts of the same tree.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# install_packages GROUP…: installs what is missing of those groups of packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                                           on && !/^#/' scripts/lib/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian, so nothing is installed. The build needs what scripts/lib/packages.txt lists." >&2
        return 0
    fi
    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET…]
build() {
    local preset=$1
    shift
    install_packages build
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    ninja -C "build/$preset" -j "$(nproc)" "$@"
}

# The C++ files of the repository.
sources() {
    find app bench framework game platform tests tools -name '*.cpp' -o -name '*.h'
}
