#!/usr/bin/env bash
# The real program started on another catalogue file, as a file manager
# starts it, then closed through the window manager (Alt+F4 under openbox):
# the default catalogue must come out byte-identical whatever the close is
# answered, unless the user chose to replace it. A new catalogue's close
# asks too, an ending signal writes the opened file, and a file changed on
# disk by another program since it was read is kept, ours going beside it.
#   open-other-file.sh PROGRAM CATALOGUE_TOOL   (on an X display)
source "$(dirname "$0")/common.sh"

data=$folder/Vrdel010.vrd
other=$folder/other.vrd

start_on() {
  "$folder/vardel" "$@" &
  program_pid=$!
}

fresh_files() {
  rm -f "$folder"/Vrdel010.bk* "$folder"/*ヴァルデル*
  "$catalogue_tool" write "$data" 6
  "$catalogue_tool" write "$other" 3
  cp "$data" "$folder/default-before"
  cp "$other" "$folder/other-before"
}

close_by_window_manager() {
  xdotool key --clearmodifiers alt+F4
}

# The window shows the other file once its title names it.
wait_for_other_file() {
  window_titled '— other\.vrd( \*)?$' >/dev/null
}

answer_close_question() {
  window_titled '^確認$' >/dev/null
  xdotool key "$1"
}

default_untouched() {
  cmp -s "$folder/default-before" "$data" || fail "$1: the default catalogue changed"
}

first_name() {
  "$catalogue_tool" names "$1" | head -n 1
}

# Each answer to the close of another file.
for answer in s d Escape r; do
  fresh_files
  start_on "$other"
  wait_for_other_file
  focus_name_box
  xdotool type --delay 20 -- '-typed'
  close_by_window_manager
  answer_close_question "$answer"
  case $answer in
    s) # save to the file it came from, the default answer
      expect_exit_status 0
      default_untouched "saved to its own file"
      [ "$(first_name "$other")" = card1-typed ] || fail "the opened file lacks the edit"
      ;;
    d) # close without saving: the edit asks once more, answered by its default (back)
      window_titled '^確認$' >/dev/null
      xdotool key Return
      wait_for_other_file
      close_by_window_manager
      answer_close_question d
      window_titled '^確認$' >/dev/null
      xdotool key y
      expect_exit_status 0
      default_untouched "closed without saving"
      cmp -s "$folder/other-before" "$other" || fail "the opened file changed"
      ;;
    Escape) # back to the window, then out through the default answer
      wait_for_other_file
      close_by_window_manager
      answer_close_question Return
      expect_exit_status 0
      default_untouched "cancelled, then saved to its own file"
      ;;
    r) # replace the default catalogue: its old content becomes backup 1
      expect_exit_status 0
      [ "$(first_name "$data")" = card1-typed ] || fail "the default file was not replaced"
      cmp -s "$folder/default-before" "$folder/Vrdel010.bk1" || fail "backup 1 is not the old default"
      ;;
  esac
  echo "closed another file answering $answer"
done

# New, answered No (no save first), then the close: it asks, and the default
# catalogue stays as it was when the question is cancelled and the new
# catalogue left unsaved.
fresh_files
start_program
window_titled '^ヴァルデル' >/dev/null
xdotool key alt+f n
window_titled '^確認$' >/dev/null
xdotool key n
window_titled '— 新規データ( \*)?$' >/dev/null
close_by_window_manager
answer_close_question d
expect_exit_status 0
default_untouched "New, then closed"
echo "New, then the close asked and kept the default catalogue"

# SIGTERM after opening another file writes that file.
fresh_files
start_on "$other"
wait_for_other_file
focus_name_box
xdotool type --delay 20 -- '-signal'
open_file_menu
xdotool key Escape
kill -TERM "$program_pid"
expect_exit_status 0
default_untouched "SIGTERM"
[ "$(first_name "$other")" = card1-signal ] || fail "SIGTERM did not write the opened file"
echo "SIGTERM wrote the opened file"

# A second process changes the opened file between load and save: the
# close keeps it and saves ours beside it.
fresh_files
start_on "$other"
wait_for_other_file
focus_name_box
xdotool type --delay 20 -- '-ours'
"$catalogue_tool" write "$other.theirs" 4
mv "$other.theirs" "$other"
cp "$other" "$folder/theirs"
close_by_window_manager
answer_close_question s
window_titled '^情報$' >/dev/null
xdotool key Return
expect_exit_status 0
cmp -s "$folder/theirs" "$other" || fail "the file changed elsewhere was overwritten"
kept=("$folder"/other\ \(ヴァルデル\ *\).vrd)
[ -f "${kept[0]}" ] || fail "ours was not saved beside it"
[ "$(first_name "${kept[0]}")" = card1-ours ] || fail "the copy beside it lacks our edit"
default_untouched "changed elsewhere"
echo "a file changed elsewhere was kept and ours saved beside it"
