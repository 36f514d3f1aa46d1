# Shared by ./play, ./test and the scripts of this folder. Expects $root, the project's folder.

# install_missing_packages [PACKAGE...]: those of packages.txt, and any that are named.
install_missing_packages() {
    local wanted installed missing
    wanted=$(printf '%s\n' "$@" | cat - "$root/packages.txt" | grep -vE '^(#|$)' | sort)
    # shellcheck disable=SC2086
    installed=$({ dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true; } |
        sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    if ! can_act_as_root; then
        echo "Missing packages, which only root can install: su -c 'apt-get update &&" \
            "apt-get install --yes --no-install-recommends ${missing[*]}'" >&2
        exit 1
    fi
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Whether this shell is root or may become it with sudo: at once, or by a password typed at the
# terminal, where sudo also says when the account may not use it.
can_act_as_root() {
    ((EUID == 0)) && return 0
    command -v sudo >/dev/null || return 1
    sudo -n true 2>/dev/null && return 0
    [[ -t 0 ]] && sudo -v
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

cpp_sources() {
    find "$root"/{src,tests,bench,tools} -name '*.cpp' -o -name '*.h'
}
