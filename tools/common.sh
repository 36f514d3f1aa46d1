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

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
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
