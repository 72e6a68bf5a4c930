#!/usr/bin/env bash
# The real program ended by SIGTERM with an edit typed into 品名: the edit
# must be in the saved file and the exit status 0. Then, under a file-size
# limit too small for the save, SIGTERM must end it with a reported write
# error (status 1), the data file as it was and no temporary file left.
#   ending-signal.sh PROGRAM CATALOGUE_TOOL   (on an X display)
source "$(dirname "$0")/common.sh"

data=$folder/Vrdel010.vrd
"$catalogue_tool" write "$data" 3

start_program
window_titled '^ヴァルデル' >/dev/null
focus_name_box
xdotool type --delay 20 -- '-typed'
open_file_menu
xdotool key Escape
kill -TERM "$program_pid"
expect_exit_status 0
[ "$("$catalogue_tool" names "$data" | head -n 1)" = card1-typed ] ||
  fail "the saved first card is $("$catalogue_tool" names "$data" | head -n 1)"
[ -f "$folder/Vrdel010.ini" ] || fail "the placement was not written"
# The process ends at once after a saved close, but gives up its lock first.
[ ! -e "$folder/Vrdel010.lock" ] || fail "the lock file was left"
echo "SIGTERM saved the typed edit"

"$catalogue_tool" write "$data" 200
cp "$data" "$folder/before"
errors=$folder/errors
# bash counts the limit in blocks of 1024 bytes; the catalogue is larger.
(ulimit -f 4 && exec "$folder/vardel" 2>"$errors") &
program_pid=$!
window_titled '^ヴァルデル' >/dev/null
kill -TERM "$program_pid"
expect_exit_status 1
grep -q 'ファイルが大きすぎます' "$errors" || fail "no write error reported: $(cat "$errors")"
cmp -s "$folder/before" "$data" || fail "the data file changed"
! ls -A "$folder" | grep -q saving || fail "a temporary file was left"
echo "a file-size limit gave a reported write error"
