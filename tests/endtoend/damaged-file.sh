#!/usr/bin/env bash
# The real program on a damaged default data file: the box at start-up is
# answered, the window closed and the close's question answered with "No"
# (replace the file); the damaged original must survive as backup 1.
#   damaged-file.sh PROGRAM CATALOGUE_TOOL   (on an X display)
source "$(dirname "$0")/common.sh"

data=$folder/Vrdel010.vrd
"$catalogue_tool" write "$data" 5
truncate -s "$(($(stat -c %s "$data") - 3))" "$data"
cp "$data" "$folder/damaged"
"$catalogue_tool" names "$data" >/dev/null && fail "the cut file still reads completely"

start_program
window_titled '^エラー$' >/dev/null
xdotool key Return
main=$(window_titled '^ヴァルデル')
close_by_file_menu
window_titled '^確認$' >/dev/null
xdotool key n
expect_exit_status 0

cmp -s "$folder/damaged" "$folder/Vrdel010.bk1" || fail "backup 1 is not the damaged original"
"$catalogue_tool" names "$data" >/dev/null || fail "the saved file does not read completely"
echo "damaged original kept as Vrdel010.bk1 (window $main)"
