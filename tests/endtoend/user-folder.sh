#!/usr/bin/env bash
# The real program in a folder it may not write to, as an installed program
# is: its files go to the user's data folder, made for that user alone. A
# catalogue file named on the command line, read and left unchanged, is
# neither written back nor put over the default catalogue by the close.
# Run as the administrator, who may write anywhere, the program runs as the
# user nobody. It needs no display: it runs offscreen and is ended by SIGTERM.
#   user-folder.sh PROGRAM CATALOGUE_TOOL
source "$(dirname "$0")/common.sh"

# The program folder is read-only; the home and the file named lie elsewhere.
outside=$(mktemp -d)
trap 'chmod 0755 "$folder"; cleanup; rm -rf "$outside"' EXIT
chmod 0555 "$folder"
chmod 0755 "$outside"
mkdir "$outside/home"
"$catalogue_tool" write "$outside/other.vrd" 3
chmod 0644 "$outside/other.vrd"
cp "$outside/other.vrd" "$outside/other-before"

as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$outside/home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# The program ends by SIGTERM with a save only once it has set its handler.
catches_sigterm() {
  local caught
  caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$program_pid/status" 2>/dev/null) || return 1
  [ -n "$caught" ] && (((0x$caught >> 14) & 1))
}

env -u XDG_DATA_HOME HOME="$outside/home" QT_QPA_PLATFORM=offscreen \
  "${as_user[@]}" "$folder/vardel" "$outside/other.vrd" &
program_pid=$!
poll catches_sigterm || fail "the program did not start"
sleep 1 # the window opens the file named once its event loop runs
kill -TERM "$program_pid"
expect_exit_status 0

data_folder=$outside/home/.local/share/vardel
[ "$(stat -c %a "$data_folder")" = 700 ] || fail "the data folder is not the user's alone"
[ -f "$data_folder/Vrdel010.ini" ] || fail "the placement is not in the data folder"
[ ! -e "$data_folder/Vrdel010.vrd" ] || fail "the file named was put over the default catalogue"
cmp -s "$outside/other.vrd" "$outside/other-before" || fail "the file named changed"
[ "$(ls -A "$folder")" = vardel ] || fail "a file was left beside the program"
echo "files kept in $data_folder"
