#!/usr/bin/env bash
# scripts/check-layers on a scratch copy of src/: it passes on the tree as it
# stands and fails, naming the file and the line, on each planted include
# that runs up the layers or between two rooms of the companion.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

check() { "$root/scripts/check-layers" "$scratch/src" 2>&1; }

cp -r "$root/src" "$scratch/src"
check >/dev/null || {
  echo "FAIL: check-layers refuses the tree as it stands" >&2
  check >&2
  exit 1
}

failures=0
# Each case: the file to plant in, the include, the words the fault must say.
while IFS='|' read -r file include words; do
  rm -rf "$scratch/src"
  cp -r "$root/src" "$scratch/src"
  lines=$(wc -l <"$scratch/src/$file")
  printf '#include "%s"\n' "$include" >>"$scratch/src/$file"
  if output=$(check); then
    echo "FAIL: $file including $include passes" >&2
    failures=$((failures + 1))
  elif ! grep -qF "src/$file:$((lines + 1)): $words" <<<"$output"; then
    echo "FAIL: $file including $include: expected '$words', got:" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
textio/record_writer.cpp|input/tables.h|textio includes input/tables.h, which runs up the layers
input/draw_history_reader.h|check/hit_counter.h|input includes check/hit_counter.h, which runs up the layers
check/hit_counter.cpp|run/work_tables.h|check includes run/work_tables.h, which runs up the layers
files/report_command.cpp|run/work_tables.h|files includes run/work_tables.h, which runs up the layers
run/program_run.cpp|files/companion.h|run includes files/companion.h, which runs up the layers
files/import/table_text.cpp|files/report/figures.h|the room import includes files/report/figures.h of the room report
files/report/page.cpp|files/filecheck/file_traps.h|the room report includes files/filecheck/file_traps.h of the room filecheck
files/filecheck/file_traps.cpp|files/command_io.h|the room filecheck includes files/command_io.h of the front end
CASES

((failures == 0)) || exit 1
echo "check-layers: every planted include refused"
