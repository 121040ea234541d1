#!/usr/bin/env bash
# Every file a user downloads, in build/dist (make dist): the Debian package
# for amd64, arm64 and armhf, the programs for Windows as one zip, the page
# as one zip, a set of exercises as a package for a course platform (the
# example: the mix of level 2, set 1, 10 tasks), and SHA256SUMS over them. A commit gives the same bytes on
# every build and in every folder: every time in them is the commit's
# (SOURCE_DATE_EPOCH), and the dist presets map the source folder away.
# A part that fails stops the whole with its name, and SHA256SUMS is only
# written, under a temporary name and then renamed, once every file is there.
# Usage: tools/dist_bauen.sh   (or make dist)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
# cpack gives the members of a .deb the modes of the files it wrote, which
# follow the umask of whoever packs.
umask 022
ziel=build/dist
mapfile -t programme <programme.txt

teil=""
scratch=$(mktemp -d)
ende() {
    local status=$?
    rm -rf "$scratch"
    if [ "$status" -ne 0 ]; then
        echo "make dist: $teil failed (status $status); $ziel has no SHA256SUMS" >&2
    fi
}
trap ende EXIT

teil="the time of the commit"
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
        { echo "no commit to take the time from: set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH
if [ -n "$(git status --porcelain --untracked-files=no 2>/dev/null)" ]; then
    echo "make dist: the work tree differs from its commit; a clone of the commit will not give these bytes" >&2
fi

teil="the tools (tools/pakete.sh)"
tools/pakete.sh g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-mingw-w64-x86-64-posix groff-base

rm -rf "$ziel"
mkdir -p "$ziel"

# The page goes into every package and is the page's zip.
teil="the page (make web)"
make --no-print-directory web

programme() {  # arch: the dist build of that architecture
    cmake --preset "dist-$1"
    cmake --build --preset "dist-$1"
}

for arch in amd64 arm64 armhf; do
    teil="the $arch package"
    programme "$arch"
    rm -f build/dist-"$arch"/rechner_*.deb
    (cd build/dist-"$arch" && cpack -G DEB)
    debs=(build/dist-"$arch"/rechner_*_"$arch".deb)
    [ -f "${debs[0]}" ] || { echo "cpack made no ${arch} package" >&2; exit 1; }
    cp "${debs[0]}" "$ziel/"
done
version=$(dpkg-deb -f "$ziel"/rechner_*_amd64.deb Version)

# The Windows zip: the four stripped .exe, the manual pages as text and two
# texts for the user, each in UTF-8 with a byte order mark, so that every
# Windows editor and PowerShell read it as UTF-8, and with CR LF.
teil="the Windows zip"
programme windows
cmake --install build/dist-windows --prefix "$scratch/installiert" --strip
oben=rechner-$version-windows-x64
fenster=$scratch/$oben
mkdir "$fenster"
namen=()
for p in "${programme[@]}"; do
    cp "$scratch/installiert/bin/$p.exe" "$fenster/"
    groff -man -Tutf8 -P-cbou "man/$p.1" >"$scratch/$p.txt"
    namen+=("$p.exe" "$p.txt")
done
sed "s/@VERSION@/$version/g" packaging/LIESMICH.txt >"$scratch/LIESMICH.txt"
cp LICENSE "$scratch/LIZENZ.txt"
namen+=(LIESMICH.txt LIZENZ.txt)
for text in "$scratch"/*.txt; do
    { printf '\xEF\xBB\xBF'; sed 's/$/\r/' "$text"; } >"$fenster/${text##*/}"
done
python3 web/bau/archiv.py "$ziel/$oben.zip" "$oben" "$fenster" "${namen[@]}"

teil="the page's zip"
cp "build/rechner-seite-$version.zip" "$ziel/"

# Made as the page's button makes it, from the files and time the page's
# build put into that button's script.
teil="the example package for a course platform"
uebung=rechner-uebung-$version-scorm12.zip
node web/bau/scorm_paket.js "$ziel/$uebung" build/wasm/web/inhalt.js build/web stufe=2 saat=1 anzahl=10

teil="SHA256SUMS"
(
    cd "$ziel"
    sha256sum -- rechner_"$version"_*.deb "$oben.zip" "rechner-seite-$version.zip" "$uebung" >SHA256SUMS.neu
    mv SHA256SUMS.neu SHA256SUMS
)
echo "== $ziel"
cat "$ziel/SHA256SUMS"
