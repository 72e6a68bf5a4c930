#!/usr/bin/env bash
# The real program on an X server of its own, with an edit stored into a card
# (typed into 品名, then the card page left, which stores it): the X server is
# killed. The program must end having written the catalogue to the recovery
# file, and leave the data file as it was; the next start offers the file.
#   display-lost.sh PROGRAM CATALOGUE_TOOL   (needs Xvfb; makes its own display)
source "$(dirname "$0")/common.sh"

xvfb_pid=
display_file=$folder/display
start_x_server() {
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  display_known() { [ -s "$display_file" ]; }
  poll display_known || fail "the X server did not start"
  export DISPLAY=":$(head -n 1 "$display_file")"
  export QT_QPA_PLATFORM=xcb
}
stop_x_server() {
  kill -KILL "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap 'cleanup; stop_x_server' EXIT

data=$folder/Vrdel010.vrd
recovery=$folder/Vrdel010.recovery.vrd
"$catalogue_tool" write "$data" 3
cp "$data" "$folder/before"

start_x_server
errors=$folder/errors
"$folder/vardel" 2>"$errors" &
program_pid=$!
window_titled '^ヴァルデル' >/dev/null
focus_name_box
xdotool type --delay 20 -- '-lost'
# Leaving the card page stores the card; the File menu showing means every
# key before it has been handled.
xdotool key ctrl+Tab
open_file_menu
xdotool key Escape

stop_x_server
expect_exit_status 1
grep -q 'connection broke' "$errors" || fail "Qt did not report the lost display: $(cat "$errors")"
[ -f "$recovery" ] || fail "no recovery file: $(cat "$errors")"
[ "$("$catalogue_tool" names "$recovery" | head -n 1)" = card1-lost ] ||
  fail "the recovery file's first card is $("$catalogue_tool" names "$recovery" | head -n 1)"
cmp -s "$folder/before" "$data" || fail "the data file changed"
[ ! -e "$folder/Vrdel010.bk1" ] || fail "a backup shifted"
# The recovery file holds all the journal held: nothing else is offered.
[ ! -e "$folder/Vrdel010.journal" ] || fail "the journal was left beside the recovery file"
echo "the lost display left the edit in the recovery file"

# The next start offers it; "No" keeps it aside under a dated name.
start_x_server
start_program
window_titled '^確認$' >/dev/null
xdotool key n
window_titled '^ヴァルデル' >/dev/null
kept=$(ls "$folder" | grep '^Vrdel010\.recovery-.*\.vrd$' || true)
[ -n "$kept" ] || fail "the recovery file was not kept aside"
[ "$("$catalogue_tool" names "$folder/$kept" | head -n 1)" = card1-lost ] ||
  fail "the file kept aside lost the edit"
[ ! -e "$recovery" ] || fail "the recovery file is offered again"
echo "the next start offered it and kept it as $kept"
