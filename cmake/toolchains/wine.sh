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
# starts wine's own services, which live as long as the server and hold that
# process's output open. So the first run after a pause, alone under the
# lock, starts a server that stays half a minute after the last process and
# boots it with no output attached; the first boot also creates the prefix,
# and what wine says about that goes nowhere. Later runs find both.
mkdir -p "$WINEPREFIX"
exec 9>>"$WINEPREFIX/wine.sh.lock"
flock 9
"$server" -p30 </dev/null >/dev/null 2>&1
case $? in
0) "$wine" wineboot </dev/null >/dev/null 2>&1 9>&- ;;
2) ;; # running already
*) echo "wine.sh: $server did not start" >&2 && exit 125 ;;
esac
flock -u 9
exec "$wine" "$@" 9>&-
