# Shared by the end-to-end scripts: a program folder of its own holding a copy
# of the real program (which keeps its files beside itself), and waiting for
# what the program shows on the X display.
#   source common.sh PROGRAM CATALOGUE_TOOL
set -euo pipefail

program=$1
catalogue_tool=$2
folder=$(mktemp -d)
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill -KILL "$program_pid" 2>/dev/null || true; fi
  rm -rf "$folder"
}
trap cleanup EXIT
cp "$program" "$folder/vardel"

fail() {
  echo "FAIL: $*" >&2
  ls -la "$folder" >&2
  exit 1
}

POLL_SECONDS=20
source "$(dirname "${BASH_SOURCE[0]}")/../ui/poll.sh"

visible_window() {
  # xdotool reads the title pattern in the locale: Japanese needs UTF-8.
  LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

window_shown() {
  [ -n "$(visible_window "$1")" ]
}

# Waits for a visible window whose title matches, gives it the keyboard and
# prints its id.
window_titled() {
  local title=$1 id=
  poll window_shown "$title" || fail "no window titled $title"
  id=$(visible_window "$title")
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
  echo "$id"
}

program_ended() {
  ! kill -0 "$program_pid" 2>/dev/null
}

# Waits for the program to end and checks its exit status.
expect_exit_status() {
  poll program_ended || fail "the program did not end"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

start_program() {
  "$folder/vardel" &
  program_pid=$!
}

windows_shown() {
  xdotool search --onlyvisible --class vardel 2>/dev/null | wc -l
}

more_windows_than() {
  [ "$(windows_shown)" -gt "$1" ]
}


# The window opens with the focus on the first control of the card page's tab
# order (btnReadImage); 品名 comes seventh after it. End leaves its text whole.
focus_name_box() {
  xdotool key --delay 20 Tab Tab Tab Tab Tab Tab Tab End
}

# Keys are handled in order, so once the File menu shows, every key sent
# before it has been handled too.
open_file_menu() {
  local before
  before=$(windows_shown)
  xdotool key alt+f
  poll more_windows_than "$before" || fail "the File menu did not open"
}

# File > Exit from the keyboard.
close_by_file_menu() {
  open_file_menu
  xdotool key x
}
