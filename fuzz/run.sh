#!/usr/bin/env bash
# Runs each fuzz target for a while on a scratch copy of its seed corpus, so
# that the corpus in the repository stays as it is. Any finding, crash or
# sanitizer report makes the target exit non-zero: then its log and its
# artifacts stay in the scratch directory and the script fails.
#   fuzz/run.sh BUILD_DIR SECONDS [PROGRAM...]
set -euo pipefail
build=$1
sekunden=$2
shift 2
programme=("$@")
quelle="$(cd "$(dirname "$0")" && pwd)"
if [ ${#programme[@]} -eq 0 ]; then mapfile -t programme <"$quelle/../programme.txt"; fi
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/rechner-fuzz.XXXXXX")
fehler=0
for p in "${programme[@]}"; do
    mkdir -p "$arbeit/$p/artefakte"
    cp -r "$quelle/corpus/$p" "$arbeit/$p/corpus"
    optionen=(-max_total_time="$sekunden" -max_len=200 -timeout=10 -print_final_stats=1
              -artifact_prefix="$arbeit/$p/artefakte/")
    # postrech's texts have no words and no brackets.
    if [ "$p" != postrech ]; then optionen+=(-dict="$quelle/woerter.dict"); fi
    if "$build/fuzz/${p}_fuzz" "${optionen[@]}" "$arbeit/$p/corpus" >"$arbeit/$p/log" 2>&1; then
        laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$arbeit/$p/log")
        echo "$p: ${laeufe:-?} executions in ${sekunden} s, no finding"
    else
        echo "$p: FAILED, log and artifacts in $arbeit/$p"
        tail -n 40 "$arbeit/$p/log"
        fehler=1
    fi
done
if [ "$fehler" -eq 0 ]; then rm -rf "$arbeit"; fi
exit "$fehler"
