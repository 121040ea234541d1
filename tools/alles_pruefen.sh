#!/usr/bin/env bash
# Every test on every platform, as CI runs it (make check): each part in
# turn, its time noted, a summary at the end. The parts install with apt-get
# what a fresh machine lacks. Stops at the first part that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
teile=(test test-asan test-valgrind fuzz-ci package-check test-clang-libcxx test-aarch64 test-i386
    test-armhf test-s390x test-windows dist-check test-web)
zeiten=()
for teil in "${teile[@]}"; do
    echo "== make $teil"
    start=$SECONDS
    make --no-print-directory "$teil"
    zeiten+=("$teil $((SECONDS - start))")
done
echo "== times (s)"
printf '   %-18s %6s\n' part seconds
for z in "${zeiten[@]}"; do
    printf '   %-18s %6s\n' $z
done
printf '   %-18s %6s\n' total "$SECONDS"
# wine's own failed runs that wine.sh repeated (none, most of the time).
if [[ -s build/windows/wine/wiederholt.log ]]; then
    echo "== runs under wine repeated after a failure of wine's own:"
    cat build/windows/wine/wiederholt.log
fi
