# Shared by ./run, ./test and CI: installs what is missing and builds. Source it from the repository's root.

install_packages() {
    local missing=() package
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done < <(grep -v '^#' packages.txt)
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
    local folder=$1 target=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "$target" --parallel "${JOBS:-$(nproc)}"
}

# run_tests FOLDER [CTEST_OPTION...]
run_tests() {
    local folder=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY \
        ctest --test-dir "$folder" --parallel "${JOBS:-$(nproc)}" --output-on-failure --no-tests=error "$@"
}
