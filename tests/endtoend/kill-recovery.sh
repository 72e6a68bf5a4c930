#!/usr/bin/env bash
# The real program killed with SIGKILL at a random instant while a user drives
# it (typing into 品名, new cards, deletions, a reorder written by the
# renumbering, table edits, paging), then started again: it must offer the
# changes since the last save, and after はい and a normal close the saved
# catalogue must be the one some prefix of the actions made. That prefix holds
# every action finished more than a second before the kill and none that had
# not begun: nothing lost that had time to reach the journal, nothing applied
# twice, nothing else changed.
#
# A reference run performs the actions once, saving after each, and keeps
# every catalogue they make; each kill run starts from the same catalogue.
#   kill-recovery.sh PROGRAM CATALOGUE_TOOL   (on an X display)
#   KILL_RUNS   the number of kill runs, 50 unless set
#   KILL_SEED   chooses the actions and the instants, 1216 unless set
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/kill-recovery-actions.sh"

runs=${KILL_RUNS:-50}
RANDOM=${KILL_SEED:-1216}
start_cards=6
data=$folder/Vrdel010.vrd
start=$folder/start.vrd
references=$folder/references
mkdir "$references"
"$catalogue_tool" sample "$start" "$start_cards"
draw_actions 14 "$start_cards"
echo "actions: ${actions[*]}"

killer_pid=
trap 'kill -KILL "$killer_pid" 2>/dev/null || true; cleanup' EXIT

# The program folder as a first start on the starting catalogue finds it.
fresh_program_folder() {
  rm -f "$folder"/Vrdel010.*
  cp "$start" "$data"
}

# The pointer waits in the screen's far corner, where no menu that opens can
# find it under itself and select the item there.
start_on_name_box() {
  xdotool mousemove 1279 1023
  settings_visited=
  start_program
  window_titled '^ヴァルデル' >/dev/null
  focus_name_box
}

file_stamp() {
  stat -c '%i %y' "$data" 2>/dev/null || true
}

stamp_changed() {
  [ "$(file_stamp)" != "$1" ]
}

# Saves with 上書き保存 and keeps the catalogue's texts as reference $1.
save_reference() {
  local before
  before=$(file_stamp)
  xdotool key ctrl+s
  await stamp_changed "$before" || fail "the program ended in the reference run"
  "$catalogue_tool" dump "$data" >"$references/$1" || fail "the save after action $1 does not read"
}

# The reference run; driving holds the seconds the actions took, saves left out.
reference_run() {
  local number=0 began
  fresh_program_folder
  "$catalogue_tool" dump "$data" >"$references/0"
  start_on_name_box
  driving=0
  for action in "${actions[@]}"; do
    number=$((number + 1))
    began=$EPOCHREALTIME
    perform "$action" "$number" || fail "the program ended in the reference run"
    driving=$(awk -v d="$driving" -v b="$began" -v e="$EPOCHREALTIME" 'BEGIN { print d + e - b }')
    save_reference "$number"
  done
  kill -TERM "$program_pid"
  expect_exit_status 0
}
reference_run
echo "reference run: ${#actions[@]} actions driven in $driving s"

# changed[K] is yes when action K changed the catalogue.
changed=()
for ((number = 1; number <= ${#actions[@]}; number++)); do
  cmp -s "$references/$((number - 1))" "$references/$number" || changed[number]=yes
done

# The last action of the log ($1: began or ended) stamped more than $3
# seconds before the instant $2.
last_action_before() {
  awk -v event="$1" -v instant="$2" -v margin="$3" \
    '$1 == event && $3 < instant - margin { last = $2 } END { print last + 0 }' "$log"
}

# Drives the actions with no save while a child kills the program at a random
# instant within them; sets killed_at, finished (the actions ended more than a
# second before it) and begun (those begun before it).
drive_and_kill() {
  local number=0 instant
  instant=$(awk -v r="$RANDOM" -v d="$driving" 'BEGIN { printf "%.3f", r / 32768 * (d + 1) }')
  : >"$log"
  (
    sleep "$instant"
    echo "$EPOCHREALTIME" >"$folder/killed-at"
    kill -KILL "$program_pid"
  ) &
  killer_pid=$!
  for action in "${actions[@]}"; do
    number=$((number + 1))
    echo "began $number $EPOCHREALTIME" >>"$log"
    perform "$action" "$number" || break
    echo "ended $number $EPOCHREALTIME" >>"$log"
  done
  wait "$killer_pid"
  killer_pid=
  expect_exit_status 137
  killed_at=$(cat "$folder/killed-at")
  finished=$(last_action_before ended "$killed_at" 1)
  begun=$(last_action_before began "$killed_at" 0)
}

recovery_box_or_window() {
  [ -n "$(box_id)" ] || window_shown '^ヴァルデル'
}

# Starts the program after the kill and answers はい (Return, its default) to
# the offer of the changes since the last save; sets asked. The offer must
# come when an action that changed the catalogue had a second to reach the
# journal.
start_recovering() {
  local must_ask='' number
  for ((number = 1; number <= finished; number++)); do
    [ -z "${changed[number]:-}" ] || must_ask=yes
  done
  start_program
  poll recovery_box_or_window || fail "the program showed nothing after the kill"
  if [ -z "$(box_id)" ]; then
    # An offer may follow the window by a moment.
    POLL_SECONDS=$([ -n "$must_ask" ] && echo 10 || echo 1) poll window_shown '^確認$' || true
  fi
  if [ -z "$(box_id)" ]; then
    [ -z "$must_ask" ] || fail "no offer of the changes made before the kill"
    asked=no
  else
    window_titled '^確認$' >/dev/null
    xdotool key Return
    poll no_box || fail "the offer of the changes stayed"
    asked=yes
  fi
  window_titled '^ヴァルデル' >/dev/null
}

# Sets matched to the first reference the recovered catalogue equals, from
# finished to begun; fails showing the nearest reference when none does.
match_reference() {
  local recovered=$1 number nearest=0 least=-1 lines
  for ((number = finished; number <= begun; number++)); do
    if cmp -s "$references/$number" "$recovered"; then
      matched=$number
      return
    fi
  done
  for ((number = 0; number <= ${#actions[@]}; number++)); do
    lines=$(diff "$references/$number" "$recovered" | wc -l) || true
    if [ "$least" -lt 0 ] || [ "$lines" -lt "$least" ]; then least=$lines nearest=$number; fi
  done
  [ -z "${KILL_KEEP:-}" ] || cp -r "$folder" "$KILL_KEEP"
  {
    echo "killed at $killed_at; the actions and their times:"
    cat "$log"
    if [ "$least" -eq 0 ]; then
      echo "the recovered catalogue is the one after action $nearest"
    else
      echo "the recovered catalogue against the one after action $nearest:"
      diff "$references/$nearest" "$recovered" | head -n 40 || true
    fi
  } >&2
  fail "the recovered catalogue is none made by actions $finished to $begun"
}

# After a normal close the journal holds nothing to offer: it is gone, or
# started afresh with its header alone. Every tenth run also starts the
# program once more to see that nothing is offered.
journal_settled() {
  local journal=$folder/Vrdel010.journal header_only=56
  [ ! -e "$journal" ] || [ "$(stat -c %s "$journal")" -le "$header_only" ] ||
    fail "the journal kept $(stat -c %s "$journal") bytes after the normal close"
  [ $(($1 % 10)) -eq 0 ] || return 0
  start_program
  window_titled '^ヴァルデル' >/dev/null
  ! POLL_SECONDS=1 poll window_shown '^確認$' || fail "an offer after a normal close"
  kill -TERM "$program_pid"
  expect_exit_status 0
}

# Kill run $1: from the starting catalogue, killed, recovered and closed
# normally; the saved catalogue must be one a prefix of the actions made.
kill_run() {
  local recovered=$folder/recovered
  fresh_program_folder
  start_on_name_box
  drive_and_kill
  start_recovering
  kill -TERM "$program_pid"
  expect_exit_status 0
  "$catalogue_tool" dump "$data" >"$recovered" || fail "the saved catalogue does not read"
  match_reference "$recovered"
  ! compgen -G "$folder/Vrdel010.journal-*" >/dev/null || fail "a journal was set aside"
  journal_settled "$1"
  echo "run $1: killed after $finished actions ended and $begun began; offer $asked;" \
    "recovered as after $matched"
}

log=$folder/log
for ((run = 1; run <= runs; run++)); do
  kill_run "$run"
done
echo "$runs kill runs: each recovered catalogue was one the actions made before the kill"
