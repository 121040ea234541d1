#!/bin/sh
# Runs a Windows program under wine64 in the prefix that WINEPREFIX names,
# which the first run creates:  wine.sh program.exe [argument ...]
: "${WINEPREFIX:?wine.sh: WINEPREFIX must name the prefix}"
# wine's diagnostics would land in the standard error that the tests compare;
# winemenubuilder would write menu entries into $HOME, and the mono and gecko
# add-ons are not needed.
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=
server=/usr/lib/wine/wineserver64
wine=/usr/lib/wine/wine64

# A server that wine starts by itself ends three seconds after its last
# process, and a process that connects just then fails with wine's
# "recvmsg: Connection reset by peer"; the first process of a server also
# runs wine's boot and starts wine's own services, which live as long as the
# server and hold that process's output open. So the first run after a pause,
# alone under the lock, starts a server that stays five minutes after the
# last process and boots it with no output attached; the first boot also
# creates the prefix, and what wine says about that goes nowhere. Later runs
# find both. Five minutes is longer than any pause in a test session (the
# build of the end-to-end harness after the unit tests takes about twenty
# seconds): a server that ends just as a run finds it is replaced by one that
# wine64 starts itself, with the faults above.
mkdir -p "$WINEPREFIX"
exec 9>>"$WINEPREFIX/wine.sh.lock"
flock 9
"$server" -p300 </dev/null >/dev/null 2>&1
case $? in
0) "$wine" wineboot </dev/null >/dev/null 2>&1 9>&- ;;
2) ;; # running already
*) echo "wine.sh: $server did not start" >&2 && exit 125 ;;
esac
flock -u 9
exec 9>&-

# wine fails a run now and then on its own. glibc 2.36's loader can fail an
# assertion while wine64 ends (one of wine's threads loads a library at that
# moment): "Inconsistency detected by ld.so: ..." and status 127, whatever the
# Windows program returned. And under load wine at times ends with 1 before
# the program ran: no output at all, where every program here writes its
# heading (a test binary its banner) before it could end with 1. Such a run
# is the host's fault, so it is repeated, at most twice, and noted in
# $WINEPREFIX/wiederholt.log. A repeat needs the input again and must not show
# the first run's output, so when the output goes to pipes or files (the
# tests) both are held back until the run counts; anything else (a terminal,
# a full device, a closed descriptor) meets the program directly.
gehalten() { [ -p "$1" ] || [ -f "$1" ]; }
if ! gehalten /dev/stdout || ! gehalten /dev/stderr; then
    exec "$wine" "$@"
fi
tmp=$(mktemp -d) || exit 125
trap 'rm -rf "$tmp"' EXIT
if gehalten /dev/stdin; then
    cat >"$tmp/in" || exit 125
fi
gescheitert() {
    if [ "$1" -eq 127 ] && grep -q '^Inconsistency detected by ld\.so: ' "$tmp/err"; then
        return 0
    fi
    [ "$1" -eq 1 ] && [ ! -s "$tmp/out" ]
}
for versuch in 1 2 3; do
    [ -f "$tmp/in" ] && exec <"$tmp/in"
    "$wine" "$@" >"$tmp/out" 2>"$tmp/err"
    rc=$?
    [ $versuch -lt 3 ] && gescheitert $rc || break
    worte=$(head -c 200 "$tmp/err" | tr '\n' ' ')
    printf '%s %s: status %s, "%s"; again\n' "$(date +%FT%T)" "$*" $rc "$worte" \
        >>"$WINEPREFIX/wiederholt.log"
    sleep 0.3
done
cat "$tmp/out" && cat "$tmp/err" >&2 || exit 125
exit $rc
