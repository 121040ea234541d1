#!/usr/bin/env bash
# The Debian package as a user gets it: built from the release build, lintian
# without errors, each program run from the unpacked package, each manual page
# rendered. Usage: tools/paket_pruefen.sh   (or make package-check)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C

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
lintian --fail-on error "$deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
bin=$scratch/root/usr/bin
fehler=0

melde() {  # name, then ok or the reason
    if [ "$2" = ok ]; then
        echo "ok      $1"
    else
        echo "FAILED  $1: $2"
        fehler=1
    fi
}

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

for p in postrech infrech funkrech direktrech; do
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

exit "$fehler"
