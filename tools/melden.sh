# The report of the package checks, sourced by each: one line per check,
# "ok" or "FAILED" and the reason; a failure sets fehler, the check's exit
# status at its end, so that one run shows every fault at once.
fehler=0

melde() {  # name, then ok or the reason
    if [ "$2" = ok ]; then
        echo "ok      $1"
    else
        echo "FAILED  $1: $2"
        fehler=1
    fi
}
