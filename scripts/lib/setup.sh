# What scripts/play and scripts/test share. Source it; it moves to the project's root.

cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# install_packages GROUP...: installs whatever is missing of those groups of packages.txt.
install_packages() {
    local wanted missing=() package as_root=()
    wanted=$(awk -v groups=" $* " '/^\[/ { on = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
                                   on && /^[a-z]/' packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. Mirefold needs your system's equivalents of these Debian packages:" >&2
        echo $wanted | fold -s >&2
        return
    fi
    for package in $wanted; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET ON|OFF: configures and builds, with or without the tests.
build() {
    cmake --preset "$1" -DMIREFOLD_TESTS="$2" >/dev/null
    cmake --build "build/$1"
}
