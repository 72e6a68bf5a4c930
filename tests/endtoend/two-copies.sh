#!/usr/bin/env bash
# Two copies of the real program, each on a program folder of its own, are
# given the same catalogue file: the first opens it and holds the lock beside
# it, the second says another copy has it open and keeps its own catalogue.
#   two-copies.sh PROGRAM CATALOGUE_TOOL   (on an X display)
source "$(dirname "$0")/common.sh"

second_pid=
trap 'kill -KILL "$second_pid" 2>/dev/null || true; cleanup' EXIT

shared=$folder/shared.vrd
"$catalogue_tool" write "$shared" 2
cp "$shared" "$folder/shared.before"
mkdir "$folder/second"
cp "$folder/vardel" "$folder/second/vardel"
"$catalogue_tool" write "$folder/second/Vrdel010.vrd" 4

"$folder/vardel" "$shared" &
program_pid=$!
window_titled '^ヴァルデル' >/dev/null
lock_made() { [ -e "$folder/.shared.vrd.lock" ]; }
poll lock_made || fail "no lock beside the opened file"

"$folder/second/vardel" "$shared" &
second_pid=$!
window_titled '^エラー$' >/dev/null
xdotool key Return
kill -TERM "$second_pid"
status=0
wait "$second_pid" || status=$?
second_pid=
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
[ "$("$catalogue_tool" names "$folder/second/Vrdel010.vrd" | wc -l)" -eq 4 ] ||
  fail "the second copy's own catalogue changed"
cmp -s "$folder/shared.before" "$shared" || fail "the second copy wrote the shared file"
[ -e "$folder/.shared.vrd.lock" ] || fail "the second copy took the first one's lock"

kill -TERM "$program_pid"
expect_exit_status 0
[ ! -e "$folder/.shared.vrd.lock" ] || fail "the lock beside the file was left"
echo "the second copy kept out of the file the first had open"
