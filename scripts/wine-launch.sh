# Sourced by scripts/test-windows and scripts/test-installer: launches a
# Windows program under wine and tells wine's own failure to start it from
# the program's.
#
# launch OUT ERR IN PROGRAM ARGUMENTS...: runs PROGRAM with the command in
# the array wine_command (default: wine), IN on its standard input, its
# outputs into OUT and ERR, and gives its exit status. A launch that ends
# with a failing status and no output at all never reached the program:
# every failure of both programs says why on one of the two, and wine fails
# to start one on a busy machine with a status of its own and, its messages
# off, no word. Such a launch is made again, up to four times in all, and
# each new launch is said on the error output; a run that wrote anything is
# never repeated, and a silent failure of a program's own (an installer's)
# fails again each time.
launch() {
  local out=$1 err=$2 input=$3 attempt status
  shift 3
  local command=("${wine_command[@]:-wine}")
  for attempt in 1 2 3 4; do
    status=0
    "${command[@]}" "$@" <"$input" >"$out" 2>"$err" || status=$?
    if ((status == 0)) || [[ -s $out || -s $err ]]; then
      return "$status"
    fi
    ((attempt < 4)) || break
    echo "$(basename "$0"): wine ended with status $status and no output" \
      "for $(basename "$1") $*: it never started the program; launching" \
      "it again ($((attempt + 1)) of 4)" >&2
  done
  return "$status"
}
