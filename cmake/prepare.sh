# What ./play and ./test share. They set `root` to the checkout and source this file.

# install_packages PURPOSE...: installs what is missing of the packages that packages.txt lists for those purposes.
install_packages() {
    local package purpose missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of $root/packages.txt yourself." >&2
        return
    fi
    while read -r package purpose; do
        [[ $package != \#* && " $* " == *" $purpose "* ]] || continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done <"$root/packages.txt"
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# One job for each core, but no more than the memory carries: a compiler takes up to a gigabyte.
job_count() {
    awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1000000); print n < 1 ? 1 : n < cores ? n : cores }' /proc/meminfo
}

# build PRESET [OPTION...]: the options go to `cmake --build`.
build() (
    cd "$root"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(job_count)}" "${@:2}"
)
