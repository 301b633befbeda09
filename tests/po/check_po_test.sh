#!/usr/bin/env bash
# scripts/check-po on scratch copies of src/ and po/: it passes on the tree
# as it stands and fails, saying why, on each planted fault: a message
# marked in the sources but not translated, a translation emptied, made
# fuzzy, or with a placeholder dropped or of another kind, and a template
# that is not the sources' own.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The gettext tools speak the locale's language: the refusals are read in
# English, whatever the tester's locale.
check() {
  env -u LANGUAGE LC_ALL=C.UTF-8 SRC="$scratch/src" PO="$scratch/po" \
    "$root/scripts/check-po" 2>&1
}
fresh() {
  rm -rf "$scratch/src" "$scratch/po"
  cp -r "$root/src" "$scratch/src"
  cp -r "$root/po" "$scratch/po"
}

fresh
check >/dev/null || {
  echo "FAIL: check-po refuses the tree as it stands" >&2
  check >&2
  exit 1
}

# The first translated message of po/ru.po, as the cases change it; sed
# stops there itself, since a head that closed the pipe early would end a
# sed still writing with SIGPIPE, which pipefail takes for a failure.
message=$(sed -n '/^msgid "\(.\+\)"$/{s//\1/p;q}' "$root/po/ru.po")
[[ -n $message ]] || {
  echo "FAIL: po/ru.po has no message to plant faults in" >&2
  exit 1
}
line=$(grep -n -F -x "msgid \"$message\"" "$root/po/ru.po" | cut -d: -f1)

failures=0
# Each case: what is planted, the command that plants it, the words the
# refusal must say.
while IFS='|' read -r what plant words; do
  fresh
  (cd "$scratch" && eval "$plant")
  if output=$(check); then
    echo "FAIL: check-po passes $what" >&2
    failures=$((failures + 1))
  elif ! grep -qF "$words" <<<"$output"; then
    echo "FAIL: $what: expected '$words', got:" >&2
    echo "$output" >&2
    failures=$((failures + 1))
  fi
done <<CASES
a new message|printf 'const char* New() { return prognoz::Tr("a new message"); }\n' >>src/files/companion.cpp|this message is used but not defined
a new message, the template made again|printf 'const char* New() { return prognoz::Tr("a new message"); }\n' >>src/files/companion.cpp && SRC=\$PWD/src PO=\$PWD/po $root/scripts/update-po --template po/prognoz-files.pot|this message is used but not defined
a new message, template and translation merged|printf 'const char* New() { return prognoz::Tr("a new message"); }\n' >>src/files/companion.cpp && SRC=\$PWD/src PO=\$PWD/po $root/scripts/update-po >/dev/null|this message is untranslated
an emptied translation|sed -i '$((line + 1))s/^msgstr ".*"$/msgstr ""/' po/ru.po|this message is untranslated
a fuzzy translation|sed -i '$((line - 1))s/^#, /#, fuzzy, /' po/ru.po|needs to be reviewed by the translator
a translation without its placeholder|sed -i 's/%s»"$/»"/' po/ru.po|in 'msgid' and 'msgstr' does not match
a placeholder of another kind|sed -i 's/%s»"$/%d»"/' po/ru.po|in 'msgid' and 'msgstr' for argument 1 are not the same
a stale template|sed -i '\$d' po/prognoz-files.pot|po/prognoz-files.pot is not the template of the sources
CASES

((failures == 0)) || exit 1
echo "check-po: every planted fault refused"
