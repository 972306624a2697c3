# Shared by the scripts beside it: source it, do not run it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${KESTRO_JOBS:-$(nproc)}

# need PURPOSE...: installs what packages.txt lists for these purposes and the machine lacks.
need() {
    local purpose package wanted=() missing=() sudo=()
    for purpose in "$@"; do
        wanted+=($(awk -v purpose="$purpose" '$1 == purpose { $1 = ""; print }' "$root/scripts/packages.txt"))
    done
    if ! command -v apt-get >/dev/null; then
        echo "note: this system needs its equivalents of these Debian packages: ${wanted[*]}" >&2
        return
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }')
    for package in "${wanted[@]}"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET: only the first time; from then on Ninja knows when to do it again.
configure() {
    [[ -f $root/build/$1/build.ninja ]] || (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null)
}

# build PRESET [TARGET...]
build() {
    configure "$1"
    ninja -C "$root/build/$1" -j "$jobs" --quiet "${@:2}" >&2
}

# Starts an X server on a free display for the rest of the script, and points DISPLAY at it.
start_private_display() {
    local number
    coproc xvfb { exec Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp -noreset 2>/dev/null; }
    trap "kill $xvfb_PID" EXIT
    read -r number <&"${xvfb[0]}"
    export DISPLAY=:$number
}
