#!/usr/bin/env bash
# CI's list of skipped rows, fed the CTest logs of two runs: a row skipped in both passes only where the
# README names it in its list of what the suite cannot try, and is told NOT NAMED where the README names
# it only elsewhere, or has no such list; a row skipped in one run alone needs no naming.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/.ci" "$work/plain/Testing/Temporary" "$work/other/Testing/Temporary"
cp "$here/.ci/skipped-rows" "$work/.ci/"
failures=0

# Rows as QTest writes them into the log, among the other lines of a run.
cat > "$work/plain/Testing/Temporary/LastTest.log" <<'LOG'
PASS   : TestWindows::opens()
SKIP   : TestWindows::paste(middle button) the offscreen platform has no selection
   Loc: [/src/tests/tst_windows.cpp(12)]
SKIP   : TestWindows::lock(as root) only an ordinary user is refused the folder
SKIP   : TestPrint::queue(a) no print scheduler here
LOG
cat > "$work/other/Testing/Temporary/LastTest.log" <<'LOG'
SKIP   : TestWindows::paste(middle button) the offscreen platform has no selection
SKIP   : TestWindows::lock(as an ordinary user) only root can make the folder
SKIP   : TestPrint::queue(a) no print scheduler here
LOG

# readme TEXT: the README of the copy.
readme() { printf '%s\n' "$1" > "$work/README.md"; }
# check NAME RC TOLD...: the list ends with RC, and its output holds each TOLD.
check() {
  local name="$1" expected="$2" out rc told
  shift 2
  out="$(bash "$work/.ci/skipped-rows" "$work/plain" "as root" "$work/other" "as someone" 2>&1)"
  rc=$?
  for told in "$@"; do
    if [ "$rc" -ne "$expected" ] || [[ "$out" != *"$told"* ]]; then
      echo "FAIL: $name: exit $rc (expected $expected), output:"
      echo "$out" | sed 's/^/  /'
      echo "  expected it to hold: $told"
      failures=$((failures + 1))
      return
    fi
  done
  echo "PASS: $name"
}

list='### What the suite cannot try

These rows skip in both runs:

- `TestWindows::paste(middle button)`: no selection.
- `TestPrint::queue(a)`: no scheduler.'

readme "# Selvanthe

$list

## Install"
check "both rows named in the list" 0 \
  "TestWindows::paste(middle button) (named in the README's list of what the suite cannot try)" \
  "TestPrint::queue(a) (named in the README's list of what the suite cannot try)" \
  "as root:
  TestPrint::queue(a) no print scheduler here
  TestWindows::lock(as root) only an ordinary user is refused the folder" \
  "as someone:
  TestPrint::queue(a) no print scheduler here"

readme "# Selvanthe

### What the suite cannot try

- \`TestWindows::paste(middle button)\`: no selection.

## Install

Printing needs a scheduler (\`TestPrint::queue(a)\`)."
check "a row named after the list, under another heading" 1 \
  "TestPrint::queue(a): NOT NAMED in the README's list of what the suite cannot try" \
  "TestWindows::paste(middle button) (named"

readme "# Selvanthe

Rows that skip: \`TestWindows::paste(middle button)\`, \`TestPrint::queue(a)\`.

$list"
check "rows named before the list, and in it" 0 "TestPrint::queue(a) (named"

readme "# Selvanthe

Rows that skip: \`TestWindows::paste(middle button)\`, \`TestPrint::queue(a)\`."
check "no list at all" 1 "TestWindows::paste(middle button): NOT NAMED" "TestPrint::queue(a): NOT NAMED"

readme "# Selvanthe

### What the suite cannot try

\`\`\`sh
# a comment in a code block, not a heading
\`\`\`

- \`TestWindows::paste(middle button)\`, \`TestPrint::queue(a)\`

## Install"
check "a code block's comment inside the list" 0 "TestWindows::paste(middle button) (named"

out="$(bash "$work/.ci/skipped-rows" "$work/plain" "as root" 2>&1)"
if [ $? -eq 0 ] && [[ "$out" != *"skipped in both"* ]]; then
  echo "PASS: one run alone lists its rows and asks no naming"
else
  echo "FAIL: one run alone:"; echo "$out" | sed 's/^/  /'; failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "skipped-rows: every case passes"
