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
# Under the address sanitizer, the leak check at exit cannot walk the thread storage of the drivers that the software
# renderer opens at run time (it meets a bogus entry and crashes), so the sanitizer does not track that storage.
run_tests() {
    local folder=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS="${ASAN_OPTIONS:-intercept_tls_get_addr=0}" \
        ctest --test-dir "$folder" --parallel "${JOBS:-$(nproc)}" --output-on-failure --no-tests=error "$@"
}
