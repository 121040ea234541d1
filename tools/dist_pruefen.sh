#!/usr/bin/env bash
# The files of make dist tried as a user gets them: SHA256SUMS holds for
# each file; each package is lintian clean, holds static programs for its
# machine, their manual pages and the page of the page's zip; and the
# end-to-end tables run the programs unpacked from each package (amd64
# natively, arm64 and armhf under qemu-user) and from the Windows zip (under
# wine), so that each gives the native programs' bytes. The package for a
# course platform holds the page of the page's zip and a manifest that names
# every file. Nothing unpacked may hold the path of the source folder.
# Usage: tools/dist_pruefen.sh   (make dist-check, which makes the files first)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
dist=build/dist
pruef=build/dist-pruefen
mapfile -t programme <programme.txt

tools/pakete.sh lintian qemu-user wine64 libgtest-dev

. tools/melden.sh

if ! (cd "$dist" && sha256sum --check --strict --quiet SHA256SUMS); then
    melde SHA256SUMS "a file differs from its sum"
fi
version=$(dpkg-deb -f "$dist"/rechner_*_amd64.deb Version)
seite=rechner-seite-$version
fenster=rechner-$version-windows-x64
uebung=rechner-uebung-$version-scorm12.zip
erwartet=$(printf '%s\n' rechner_"$version"_{amd64,arm64,armhf}.deb "$fenster.zip" "$seite.zip" "$uebung" | sort)
gelistet=$(awk '{print $2}' "$dist/SHA256SUMS" | sort)
if [ "$gelistet" != "$erwartet" ]; then
    melde SHA256SUMS "lists $(echo $gelistet), not $(echo $erwartet)"
fi

mkdir -p "$pruef"
rm -rf "$pruef/seite"
python3 -m zipfile -e "$dist/$seite.zip" "$pruef/seite"

# The package for a course platform: the page's files as the page's zip has
# them (all but the script that makes packages), and its manifest, which
# names each of them and starts the example set with the default choices.
if befund=$(python3 - "$dist/$uebung" "$pruef/seite/$seite" <<'PY'
import re, sys, zipfile, os
paket = zipfile.ZipFile(sys.argv[1])
namen = [i.filename for i in paket.infolist()]
seite = sorted(n for n in os.listdir(sys.argv[2]) if n != 'lernplattform.js')
manifest = paket.read('imsmanifest.xml').decode('utf-8')
gelistet = re.findall(r'<file href="([^"]+)"/>', manifest)
if namen != sorted(seite + ['imsmanifest.xml']):
    sys.exit('holds ' + ' '.join(namen))
if gelistet != seite:
    sys.exit('its manifest lists ' + ' '.join(gelistet))
for n in seite:
    if paket.read(n) != open(os.path.join(sys.argv[2], n), 'rb').read():
        sys.exit(n + ' differs from the page of the page\'s zip')
if ('href="index.html?modus=ueben&amp;stufe=2&amp;saat=1&amp;anzahl=10&amp;fest=1&amp;bestehen=50'
        '&amp;paket=1&amp;ablauf=pruefung&amp;zeigen=urteile&amp;verteilung=gleich"') not in manifest:
    sys.exit('its manifest starts another set')
PY
); then
    melde "$uebung" ok
else
    melde "$uebung" "$befund"
fi

# lauf NAME FOLDER SUFFIX EMULATOR LINE_END EXPRESSIONS: the end-to-end tables
# from a host build of their own (in $pruef/NAME/tabellen) against the
# programs in FOLDER (with SUFFIX, as .exe), started through EMULATOR (a CMake
# list). The fault probe is a test program that no user gets, so its table
# is left out here.
lauf() {
    local name=$1 ordner=$2 endung=$3 emulator=$4 zeilenende=$5 anzahl=$6
    local liste=$pruef/$name/liste tabellen=$pruef/$name/tabellen start=$SECONDS
    mkdir -p "$liste"
    {
        echo "set(rechner_e2e_emulator \"$emulator\")"
        for p in "${programme[@]}"; do
            echo "set(rechner_e2e_$p \"$ordner/$p$endung\")"
        done
        echo 'set(rechner_e2e_fehlerprobe "")'
    } >"$liste/neu.cmake"
    # Rewritten only when it changes, so that a warm check builds nothing.
    if cmp -s "$liste/neu.cmake" "$liste/e2e_programme.cmake"; then
        rm "$liste/neu.cmake"
    else
        mv "$liste/neu.cmake" "$liste/e2e_programme.cmake"
    fi
    if ! { cmake -S . -B "$tabellen" -DCMAKE_BUILD_TYPE=Release -DRECHNER_E2E_TARGET_DIR="$PWD/$liste" \
        -DRECHNER_E2E_LINE_END="$zeilenende" -DRECHNER_AGREEMENT_EXPRESSIONS="$anzahl" >/dev/null &&
        cmake --build "$tabellen" -j 2 >"$pruef/$name/bau.log" 2>&1; }; then
        cat "$pruef/$name/bau.log"
        melde "$name tables" "the harness did not build"
        return
    fi
    if ctest --test-dir "$tabellen" -j 2 --timeout 1800 --output-on-failure --no-tests=error \
        -E '^FaultReport\.' >"$pruef/$name/ctest.log" 2>&1; then
        melde "$name tables ($(sed -n 's/.*tests failed out of //p' "$pruef/$name/ctest.log") tests, \
$((SECONDS - start)) s with the harness's build)" ok
    else
        tail -40 "$pruef/$name/ctest.log"
        melde "$name tables" "see $pruef/$name/ctest.log"
    fi
}

# vergleiche NAME FOLDER EMULATOR [--b-crlf]: the programs in FOLDER against
# those of the amd64 package, byte for byte, on the fixed lines of
# tools/vergleich.py: those where platforms part if any do (huge arguments of
# sin, factorials at the edge of float, a CR in the line). ZEILEN=1000 adds
# that many generated lines (about 0.1 s each under qemu, more under wine).
vergleiche() {
    local name=$1 ordner=$2 emulator=$3
    shift 3
    if python3 tools/vergleich.py "$pruef/amd64/paket/usr/bin" "$ordner" -n "${ZEILEN:-0}" \
        --b-emulator "$emulator" "$@" >"$pruef/$name/vergleich.log" 2>&1; then
        melde "$name against amd64 ($(sed -n 's/ runs,.*//p' "$pruef/$name/vergleich.log") runs)" ok
    else
        head -40 "$pruef/$name/vergleich.log"
        melde "$name against amd64" "see $pruef/$name/vergleich.log"
    fi
}

# keine_pfade NAME FOLDER: the source folder (and so the build folders in it)
# named by no file.
keine_pfade() {
    local treffer
    treffer=$(grep -rlF "$PWD" "$2" || true)
    if [ -n "$treffer" ]; then melde "$1 paths" "$PWD in $(echo $treffer)"; else melde "$1 paths" ok; fi
}

declare -A emulator=([amd64]="" [arm64]=qemu-aarch64 [armhf]=qemu-arm)
declare -A maschine=([amd64]="X86-64" [arm64]=AArch64 [armhf]=ARM)
for arch in amd64 arm64 armhf; do
    deb=$dist/rechner_${version}_$arch.deb
    echo "lintian $deb"
    if lintian --fail-on error,warning "$deb"; then melde "$arch lintian" ok; else melde "$arch lintian" "see above"; fi
    a=$(dpkg-deb -f "$deb" Architecture)
    [ "$a" = "$arch" ] && melde "$arch Architecture" ok || melde "$arch Architecture" "'$a'"

    wurzel=$pruef/$arch/paket
    rm -rf "$wurzel" && mkdir -p "$wurzel"
    dpkg-deb -x "$deb" "$wurzel"
    for p in "${programme[@]}"; do
        kopf=$(readelf -hlW "$wurzel/usr/bin/$p" 2>&1) || true
        if ! grep -q "Machine: *.*${maschine[$arch]}" <<<"$kopf"; then
            melde "$arch $p" "not a program for ${maschine[$arch]}"
        elif grep -q 'program interpreter' <<<"$kopf"; then
            melde "$arch $p" "dynamically linked"
        elif [ ! -f "$wurzel/usr/share/man/man1/$p.1.gz" ]; then
            melde "$arch $p" "no manual page"
        else
            melde "$arch $p" ok
        fi
    done
    if diff -r "$pruef/seite/$seite" "$wurzel/usr/share/rechner/seite" >"$pruef/$arch/seite.diff"; then
        melde "$arch page" ok
    else
        melde "$arch page" "differs from $seite.zip: $(head -c 300 "$pruef/$arch/seite.diff")"
    fi
    keine_pfade "$arch" "$wurzel"
    anzahl=500
    [ "$arch" = amd64 ] && anzahl=1500
    lauf "$arch" "$PWD/$wurzel/usr/bin" "" "${emulator[$arch]}" LF "$anzahl"
    [ "$arch" = amd64 ] || vergleiche "$arch" "$wurzel/usr/bin" "${emulator[$arch]}"
done

# The Windows zip: one folder with the four programs, their manual pages and
# the two texts, every text in UTF-8 with CR LF.
rm -rf "$pruef/windows/zip"
python3 -m zipfile -e "$dist/$fenster.zip" "$pruef/windows/zip"
inhalt=$(cd "$pruef/windows/zip" && find . -mindepth 1 -printf '%P\n' | sort)
zip_namen=("$fenster" "$fenster"/{LIESMICH,LIZENZ}.txt)
for p in "${programme[@]}"; do zip_namen+=("$fenster/$p.exe" "$fenster/$p.txt"); done
soll=$(printf '%s\n' "${zip_namen[@]}" | sort)
[ "$inhalt" = "$soll" ] && melde "windows zip contents" ok || melde "windows zip contents" "$(echo $inhalt)"
for text in "$pruef/windows/zip/$fenster"/*.txt; do
    if grep -qv $'\r$' "$text"; then
        melde "windows ${text##*/}" "a line without CR LF"
    elif ! iconv -f UTF-8 -t UTF-8 "$text" >/dev/null 2>&1; then
        melde "windows ${text##*/}" "not UTF-8"
    else
        melde "windows ${text##*/}" ok
    fi
done
keine_pfade windows "$pruef/windows/zip"
keine_pfade page "$pruef/seite"
# wine's prefix is that of the Windows tests, whose server may still run.
lauf windows "$PWD/$pruef/windows/zip/$fenster" .exe \
    "env;WINEPREFIX=$PWD/build/windows/wine;$PWD/cmake/toolchains/wine.sh" CRLF 250
vergleiche windows "$pruef/windows/zip/$fenster" \
    "env WINEPREFIX=$PWD/build/windows/wine cmake/toolchains/wine.sh" --b-crlf

exit "$fehler"
