# Shared by the scripts at the top of the tree; source it from there.

# The script that sourced this file, with its options, to start it again as another user. Each script changes to
# the top of the tree first, so its path is taken from where it was started.
caller_script=("$(cd "$OLDPWD" && realpath -- "$0")" "$@")

# Installs the packages of the given lists that this machine lacks. Their services are neither started nor left
# enabled: the tests start the servers they need themselves. apt's own lines go to a log, shown only if it fails.
install_packages() {
    local missing=() package
    for package in $(grep -hv '^#' "$@"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        if ! may_sudo; then
            echo "$0 needs ${#missing[@]} packages that only root can install: as root, run $PWD/tools/install $*" >&2
            exit 1
        fi
        as_root=(sudo -n "${as_root[@]}")
    fi
    local log before
    log=$(mktemp --tmpdir arshow-install.XXXXXX.log)
    before=$(installed_packages)
    echo "Reading the package lists" >&2
    logged "$log" "${as_root[@]}" apt-get update
    echo "Installing ${missing[*]}" >&2
    logged "$log" "${as_root[@]}" bash -c "$(declare -f without_starting); without_starting \"\$@\"" - \
        apt-get install -y --no-install-recommends "${missing[@]}"
    # shellcheck disable=SC2046
    disable_services "$log" $(comm -13 <(echo "$before") <(installed_packages))
    rm -f "$log"
}

# Whether sudo may be used here. It is asked for a password only where it says that one is all it needs, and
# where someone can type it.
may_sudo() {
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    [[ $(LC_ALL=C sudo -n -v 2>&1) == *'a password is required'* ]] && { : </dev/tty; } 2>/dev/null && sudo -v
}

# logged LOG COMMAND...: runs the command with its output added to the log; if it fails, shows the log's end.
logged() {
    local log=$1
    shift
    "$@" >>"$log" 2>&1 && return
    local status=$?
    tail -n 20 "$log" >&2
    echo "The install failed; all that it printed is in $log" >&2
    return $status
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

# disable_services LOG PACKAGE...: disables what the packages would start at boot, by the means this machine has.
# Where there is no systemctl, no unit starts at boot, and the init scripts are what counts. A service that cannot
# be disabled is named, but the install stands.
disable_services() {
    local log=$1
    shift
    (($#)) || return 0
    local as_root=()
    ((EUID == 0)) || as_root=(sudo -n)
    local file name
    for file in $(dpkg-query -L "$@" | grep -E '^(/usr)?/lib/systemd/system/[^/@]+\.(service|socket|timer)$|^/etc/init\.d/[^/]+$'); do
        name=${file##*/}
        if [[ $file == /etc/init.d/* ]]; then
            "${as_root[@]}" update-rc.d "$name" disable >>"$log" 2>&1
        elif command -v systemctl >/dev/null; then
            "${as_root[@]}" systemctl disable --quiet "$name" >>"$log" 2>&1
        fi || echo "$name could not be disabled, and may start at boot: see $log" >&2
    done
}

# Under sudo, the build stays the calling user's: once the packages are in, the script starts again as that user,
# and a build folder that an earlier run left to root is handed back.
as_caller() {
    ((EUID == 0)) && [[ ${SUDO_UID:-0} != 0 ]] || return 0
    [[ ! -d build || $(stat -c %u build) == "$SUDO_UID" ]] || chown -R "$SUDO_UID:$SUDO_GID" build
    local home
    home=$(getent passwd "$SUDO_UID" | cut -d: -f6)
    exec setpriv --reuid="$SUDO_UID" --regid="$SUDO_GID" --init-groups \
        env HOME="$home" USER="$SUDO_USER" LOGNAME="$SUDO_USER" "${caller_script[@]}"
}

# configure PRESET [cmake options]: sets the build folder up unless it is already. A cache keeps the settings it
# was made with, so a folder made before the presets changed takes theirs again, and keeps the options it has.
configure() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset" "$@" >&2
    elif [[ CMakePresets.json -nt build/$preset/build.ninja ]]; then
        cmake --preset "$preset" >&2
    fi
}

# build PRESET [TARGET...]: with the tests and benchmarks, and what they need.
build() {
    local preset=$1
    shift
    install_packages packages.txt packages-tests.txt
    as_caller
    # A folder that ./play set up lacks the tests.
    if grep -qs '^ARSHOW_TESTS:BOOL=OFF$' "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset" -DARSHOW_TESTS=ON >&2
    fi
    configure "$preset"
    build_targets "$preset" "${@:-all}"
}

# The program and the sample alone, which need only packages.txt.
build_player() {
    install_packages packages.txt
    as_caller
    configure release -DARSHOW_TESTS=OFF
    build_targets release arshow
}

# build_targets PRESET TARGET...: says nothing where there is nothing to build.
build_targets() {
    local idle=('^\[0/[0-9]*\] Re-checking globbed directories\.\.\.$' '^ninja: no work to do\.$')
    cmake --build --preset "$1" --target "${@:2}" 2>&1 |
        { grep --line-buffered -v "${idle[@]/#/-e}" || true; } >&2
}
