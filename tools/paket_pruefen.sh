#!/usr/bin/env bash
# The Debian package as a user gets it: built from the release build, lintian
# without errors or warnings, each program run from the unpacked package, each
# manual page rendered; then the page, as the package installs it and as the
# zip of make web holds it, each opened from disk in headless Chromium.
# Usage: tools/paket_pruefen.sh   (or make package-check)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
mapfile -t programme <programme.txt

make package
debs=(build/release/rechner_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one package in build/release, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)

# A fresh machine has no lintian.
tools/pakete.sh lintian
echo "lintian $deb"
lintian --fail-on error,warning "$deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
bin=$scratch/root/usr/bin
. tools/melden.sh

# dialog PROGRAM INPUT EXPECTED: stdout byte for byte, nothing on stderr, status 0.
dialog() {
    local status=0
    printf '%s' "$2" | "$bin/$1" >"$scratch/out" 2>"$scratch/err" || status=$?
    printf '%s' "$3" >"$scratch/soll"
    if [ "$status" -ne 0 ]; then
        melde "$1 dialogue" "status $status"
    elif [ -s "$scratch/err" ]; then
        melde "$1 dialogue" "stderr: $(head -c 200 "$scratch/err")"
    elif ! cmp -s "$scratch/soll" "$scratch/out"; then
        melde "$1 dialogue" "stdout differs"
        diff <(od -c "$scratch/soll") <(od -c "$scratch/out") | head -20 || true
    else
        melde "$1 dialogue" ok
    fi
}

# What the interactive programs write before they read: in ISO 8859-1, the
# rule is 44 bytes 0xAF.
regel=$(printf '\xAF%.0s' {1..44})
vorspann=$'\nAuswertung eines algorithmischen Ausdruckes.\n'"$regel"$'\nAusdruck in Infix-Notation eingeben : '
postfix='Ausdruck in Postfix-Notation        : '
ergebnis='Ergebnis der Berechnung             :'

dialog postrech '' \
    $'\nAuswertung eines algorithmischen Ausdruckes in Postfix-Notation.\nErgebnis der Berechnung von 598+46**7+* :2075\n'
dialog infrech $'((2+3)*4)\n' "$vorspann$postfix"$'[2][3]+[4]*\n'"$ergebnis"$'20\n'
dialog funkrech $'((2+3)*(sin(pi/2)))\n' "$vorspann$postfix"$'[2][3]+[pi][2]/sin*\n'"$ergebnis"$'5\n'
dialog direktrech $'2*(3+4)-3!\n' "$vorspann$ergebnis"$'8\n'

for p in "${programme[@]}"; do
    v=$("$bin/$p" --version 2>&1) || true
    if [ "$v" = "$p (rechner) $version" ]; then melde "$p --version" ok; else melde "$p --version" "'$v'"; fi

    seite=$scratch/root/usr/share/man/man1/$p.1.gz
    if [ ! -f "$seite" ]; then
        melde "$p.1" "missing"
        continue
    fi
    # man reports roff problems on stderr; the NAME line shows that it rendered.
    MANWIDTH=80 man --warnings -l "$seite" >"$scratch/seite" 2>"$scratch/err" || true
    if [ -s "$scratch/err" ]; then
        melde "$p.1" "$(head -c 200 "$scratch/err")"
    elif ! grep -Eq "^ *$p +- " "$scratch/seite"; then
        melde "$p.1" "no NAME line in the rendered page"
    else
        melde "$p.1" ok
    fi
done

# The changelog's latest entry must be the package's version.
kopf=$(gzip -dc "$scratch/root/usr/share/doc/rechner/changelog.gz" | head -n 1)
case $kopf in
    "rechner ($version) "*) melde changelog ok ;;
    *) melde changelog "first entry '$kopf', package version $version" ;;
esac

# The page: the zip holds one folder and nothing else, with the same files
# as the package's. Each copy then gets the browser tests' own check of the
# page opened from disk (a link to a funkrech line, its dialogue against the
# program at a terminal) and their check that it asked for nothing outside
# its folder; the program is the package's, put where the tests look for it.
make --no-print-directory web-npm >"$scratch/npm" 2>&1 || { cat "$scratch/npm"; exit 1; }
tools/pakete.sh chromium
seite=$scratch/root/usr/share/rechner/seite
oben=rechner-seite-$version
zip=build/$oben.zip
python3 -m zipfile -e "$zip" "$scratch/zip"
inhalt=$(ls -A "$scratch/zip")
if [ "$inhalt" != "$oben" ]; then
    melde "$zip" "holds '$inhalt', not one folder $oben"
elif ! diff -r "$scratch/zip/$oben" "$seite" >"$scratch/diff"; then
    melde "$zip" "differs from the package's page: $(head -c 300 "$scratch/diff")"
else
    melde "$zip" ok
fi

nativ=$scratch/nativ
mkdir -p "$nativ/tests/support"
ln -s "$PWD/build/release/tests/support/am_terminal" "$nativ/tests/support/"
for p in "${programme[@]}"; do
    mkdir "$nativ/$p"
    ln -s "$bin/$p" "$nativ/$p/$p"
done

seite_von_platte() {  # name, folder of index.html
    local status=0 bestanden
    RECHNER_WEB_DIR=$2 RECHNER_NATIV_DIR=$nativ RECHNER_BILDER_DIR=$scratch/bilder \
        RECHNER_MOTOREN=chromium NODE_PATH=build/npm/node_modules \
        node --test --test-reporter=tap --test-name-pattern='opened straight from disk|outside its folder' \
        tests/web/seite.test.js >"$scratch/tap" 2>&1 || status=$?
    # A renamed test would match nothing and pass unseen: both must have run.
    bestanden=$(sed -n 's/^# pass //p' "$scratch/tap")
    if [ "$status" -ne 0 ] || [ "${bestanden:-0}" -lt 2 ]; then
        melde "$1 from disk" "status $status, $bestanden passed"
        grep -E '^ *not ok|Error' "$scratch/tap" | head -20 || tail -20 "$scratch/tap"
    else
        melde "$1 from disk" ok
    fi
}
seite_von_platte "/usr/share/rechner/seite/index.html" "$seite"
seite_von_platte "$oben/index.html of the zip" "$scratch/zip/$oben"

exit "$fehler"
