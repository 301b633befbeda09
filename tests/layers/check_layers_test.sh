#!/usr/bin/env bash
# scripts/check-layers on a scratch copy of src/: it passes on the tree as it
# stands and fails, naming the file and the line, on each planted include
# that runs up the layers, between two rooms of the companion or past the
# libraries its target links (the JSON library's header too), and on each
# planted link that no include needs.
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
# Appends `text` to `file` of the copy of src/ and expects check-layers to
# refuse it with `words` at the new line; then puts the file back.
expect_refused() {
  local file=$1 text=$2 words=$3 lines output status
  lines=$(wc -l <"$scratch/src/$file")
  printf '%s\n' "$text" >>"$scratch/src/$file"
  output=$(check) && status=0 || status=$?
  cp "$root/src/$file" "$scratch/src/$file"
  if ((status == 0)); then
    echo "FAIL: $file with '$text' passes" >&2
    failures=$((failures + 1))
  elif ! grep -qF "src/$file:$((lines + 1)): $words" <<<"$output"; then
    echo "FAIL: $file with '$text': expected '$words', got:" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  fi
}

# Each case: the file to plant in, the include, the words the fault must say.
while IFS='|' read -r file include words; do
  expect_refused "$file" "#include \"$include\"" "$words"
done <<'CASES'
platform/system.h|textio/io_failure.h|platform includes textio/io_failure.h, which runs up the layers
textio/record_writer.cpp|input/tables.h|textio includes input/tables.h, which runs up the layers
textio/io_failure.cpp|files/base/translation.h|textio includes files/base/translation.h, which runs up the layers
input/readers.h|check/hit_counter.h|input includes check/hit_counter.h, which runs up the layers
check/hit_counter.cpp|run/work_tables.h|check includes run/work_tables.h, which runs up the layers
files/report_command.cpp|run/work_tables.h|files includes run/work_tables.h, which runs up the layers
files/base/refusal.h|run/work_tables.h|files includes run/work_tables.h, which runs up the layers
run/program_run.cpp|files/companion.h|run includes files/companion.h, which runs up the layers
run/program_run.cpp|files/base/translation.h|run includes files/base/translation.h, which runs up the layers
files/import/table_text.cpp|files/report/figures.h|the room import includes files/report/figures.h of the room report
files/report/page.cpp|files/filecheck/file_traps.h|the room report includes files/filecheck/file_traps.h of the room filecheck
files/filecheck/file_traps.cpp|files/command_io.h|the room filecheck includes files/command_io.h of the front end
files/base/refusal.h|files/import/table_text.h|the base includes files/import/table_text.h of the room import
files/base/message_list.cpp|files/command_io.h|the base includes files/command_io.h of the front end
files/base/numbers.cpp|files/base/chance/sum_of_draws.h|the base includes files/base/chance/sum_of_draws.h of the chance model
files/base/chance/chance_model.cpp|files/report/figures.h|the chance model includes files/report/figures.h of the room report
files/base/chance/sum_of_draws.cpp|files/report_command.h|the chance model includes files/report_command.h of the front end
files/base/chance/lattice_law.cpp|input/tables.h|includes input/tables.h of prognoz_input, which prognoz_files_chance does not link
files/filecheck/field_traps.cpp|check/hit_counter.h|includes check/hit_counter.h of prognoz_check, which prognoz_files_filecheck does not link
input/readers.cpp|platform/file_names.h|includes platform/file_names.h of prognoz_platform, which prognoz_input does not link
files/report/words.h|input/tables.h|the header includes input/tables.h of prognoz_input, which prognoz_files_report links PRIVATE: a header's include needs it PUBLIC
CASES

# Each case: the CMakeLists.txt to plant in, the command, the words.
while IFS='|' read -r file command words; do
  expect_refused "$file" "$command" "$words"
done <<'CASES'
files/import/CMakeLists.txt|target_link_libraries(prognoz_files_import PRIVATE prognoz_check)|prognoz_files_import links prognoz_check, whose headers none of its files include
check/CMakeLists.txt|target_link_libraries(prognoz_check PUBLIC prognoz_platform)|prognoz_check links prognoz_platform, whose headers none of its files include
files/import/CMakeLists.txt|target_link_libraries(prognoz_files_import PUBLIC prognoz_textio)|prognoz_files_import links prognoz_textio PUBLIC, though only its sources include it: PRIVATE
files/report/CMakeLists.txt|target_link_libraries(prognoz_files_report PRIVATE nlohmann_json::nlohmann_json)|prognoz_files_report links nlohmann_json::nlohmann_json, whose headers none of its files include
CASES

# The JSON library's header, included where its library is not linked, or
# linked PRIVATE into a header.
while IFS='|' read -r file words; do
  expect_refused "$file" "#include <nlohmann/json.hpp>" "$words"
done <<'CASES'
files/report/page.cpp|includes nlohmann/json.hpp of nlohmann_json::nlohmann_json, which prognoz_files_report does not link
files/import/json_table.h|the header includes nlohmann/json.hpp of nlohmann_json::nlohmann_json, which prognoz_files_import links PRIVATE: a header's include needs it PUBLIC
CASES

# A source that no target names.
touch "$scratch/src/textio/stray.cpp"
if output=$(check) ||
  ! grep -qF "src/textio/stray.cpp: no CMakeLists.txt names it" <<<"$output"; then
  echo "FAIL: a source no target names passes" >&2
  failures=$((failures + 1))
fi

((failures == 0)) || exit 1
echo "check-layers: every planted include and link refused"
