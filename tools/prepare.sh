# Shared by the scripts at the top of the tree; source it from there.

# Installs the packages of the given lists that this machine lacks. Their services are neither started nor left
# enabled: the tests start the servers they need themselves.
install_packages() {
    local missing=() package
    for package in $(grep -hv '^#' "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "$0 needs ${#missing[@]} packages that only root can install: as root, run $PWD/tools/install $*" >&2
            exit 1
        fi
        as_root=(sudo "${as_root[@]}")
    fi
    echo "Installing ${missing[*]}" >&2
    local before
    before=$(installed_packages)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" bash -c "$(declare -f without_starting); without_starting \"\$@\"" - \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
    # shellcheck disable=SC2046
    disable_services $(comm -13 <(echo "$before") <(installed_packages))
}

installed_packages() { dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort; }

# Runs a command with a policy that lets no package start a service, unless the machine has a policy of its own.
without_starting() {
    local policy=/usr/sbin/policy-rc.d
    if [[ -e $policy ]]; then
        "$@"
        return
    fi
    # shellcheck disable=SC2064
    trap "rm -f $policy" EXIT
    printf '#!/bin/sh\n# Left by arshow'"'"'s install while it runs.\nexit 101\n' >"$policy"
    chmod 755 "$policy"
    "$@"
}

# Disables what the given packages would start at boot.
disable_services() {
    (($#)) || return 0
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    local file
    for file in $(dpkg-query -L "$@" | grep -E '^(/usr)?/lib/systemd/system/[^/@]+\.(service|socket|timer)$|^/etc/init\.d/[^/]+$'); do
        if [[ $file == /etc/init.d/* ]]; then
            "${as_root[@]}" update-rc.d "${file##*/}" disable >/dev/null 2>&1
        elif command -v systemctl >/dev/null; then
            "${as_root[@]}" systemctl disable --quiet "${file##*/}"
        else
            "${as_root[@]}" deb-systemd-helper disable "${file##*/}"
        fi
    done
}

# configure PRESET [cmake options]: sets the build folder up unless it is already.
configure() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" "$@" >&2
}

# build PRESET [TARGET...]: with the tests and benchmarks, and what they need.
build() {
    local preset=$1
    shift
    install_packages packages.txt packages-tests.txt
    # A folder that ./play set up lacks the tests.
    if grep -qs '^ARSHOW_TESTS:BOOL=OFF$' "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset" -DARSHOW_TESTS=ON >&2
    fi
    configure "$preset"
    cmake --build --preset "$preset" --target "${@:-all}" >&2
}

# The program and the sample alone, which need only packages.txt.
build_player() {
    install_packages packages.txt
    configure release -DARSHOW_TESTS=OFF
    cmake --build --preset release --target arshow >&2
}
