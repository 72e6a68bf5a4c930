# The user's actions of kill-recovery.sh: a list of them drawn from a seed,
# and the keys of each, sent to the real program as a user would type them.
# Between actions the keyboard focus stays in 品名 on the card page.
#   source kill-recovery-actions.sh   (after common.sh)

# Draws the action list into the array actions from bash's RANDOM, seeded by
# the caller: every kind of action once in a shuffled order, then kinds drawn
# at random until there are enough actions. A new card is always named next,
# a reorder always written into the catalogue by the renumbering after it,
# and at least three cards stay.
draw_actions() {
  local least=$1 cards=$2 kinds=(0 1 2 3 4 5) i j kind
  for ((i = ${#kinds[@]} - 1; i > 0; i--)); do
    j=$((RANDOM % (i + 1)))
    kind=${kinds[i]} && kinds[i]=${kinds[j]} && kinds[j]=$kind
  done
  actions=()
  i=0
  while [ "${#actions[@]}" -lt "$least" ]; do
    if [ "$i" -lt "${#kinds[@]}" ]; then kind=${kinds[i]}; else kind=$((RANDOM % 6)); fi
    i=$((i + 1))
    case $kind in
      0) actions+=(type) ;;
      1) actions+=(new name) && cards=$((cards + 1)) ;;
      2) if [ "$cards" -gt 3 ]; then actions+=(delete) && cards=$((cards - 1)); fi ;;
      3) actions+=(sort renumber) ;;
      4) actions+=(table) ;;
      5) actions+=(next) ;;
    esac
  done
}

# Like poll, but ends at once with status 2 when the program has ended.
poll_while_running() {
  local _
  for _ in $(seq $((POLL_SECONDS * 20))); do
    "$@" && return 0
    program_ended && return 2
    sleep 0.05
  done
  return 1
}

# Waits for what the action's keys bring up. The program's end is the
# caller's to see; a program that runs on without showing it fails the test.
await() {
  local status=0
  poll_while_running "$@" || status=$?
  [ "$status" -ne 1 ] || fail "waited in vain for: $*"
  return "$status"
}

no_windows_beyond() {
  [ "$(windows_shown)" -le "$1" ]
}

box_id() {
  visible_window '^確認$'
}

box_other_than() {
  local id
  id=$(box_id)
  [ -n "$id" ] && [ "$id" != "$1" ]
}

no_box() {
  [ -z "$(box_id)" ]
}

# Answers the question box that is not the one given with its default button
# (OK); answered_box holds its id then.
answered_box=none
answer_box_after() {
  await box_other_than "$1" || return 1
  answered_box=$(box_id)
  xdotool windowactivate --sync "$answered_box" >/dev/null 2>&1 || true
  xdotool key Return
}

# Opens the Maintenance menu from the keyboard; its first item is selected.
open_maintenance_menu() {
  local before
  before=$(windows_shown)
  xdotool key alt+m
  await more_windows_than "$before"
}

# Set empty at each start of the program.
settings_visited=

# The action numbered $2 of kind $1; status 1 when the program ended under it.
perform() {
  local action=$1 number=$2 base
  base=$(windows_shown)
  case $action in
    type) xdotool key End && xdotool type --delay 15 -- "-t$number" ;;
    new) xdotool key ctrl+shift+n ;;
    name)
      # The new card takes the first kind of the list, so that a reorder by
      # kind keeps it on view and the renumbering stays offered.
      xdotool type --delay 15 -- "new$number"
      xdotool key --delay 15 shift+Tab Down Tab
      ;;
    delete)
      xdotool key ctrl+Delete
      answer_box_after none || return 1
      answer_box_after "$answered_box" || return 1
      await no_box || return 1
      ;;
    sort)
      # 通し番号をリフレッシュ, 識別番号をリフレッシュ, 並べ替え ▸ 種別
      open_maintenance_menu || return 1
      xdotool key --delay 15 Down Down Right
      await more_windows_than "$((base + 1))" || return 1
      xdotool key Return
      await no_windows_beyond "$base" || return 1
      ;;
    renumber)
      open_maintenance_menu || return 1
      xdotool key Return
      answer_box_after none || return 1
      await no_box || return 1
      ;;
    table)
      # The settings page opens first on the main table's first cell and
      # later on the cell left. The edits go down the seasons' column, whose
      # texts no card depends on for its place in a reorder by kind.
      xdotool key ctrl+3
      if [ -z "$settings_visited" ]; then xdotool key Right Right; fi
      settings_visited=yes
      xdotool key Down
      xdotool type --delay 15 -- "t$number"
      xdotool key Return alt+u
      # The button clicks a moment after its key, as it shows itself pressed.
      sleep 0.3
      xdotool key ctrl+1
      ;;
    next)
      # Back along the tab order to the card slider, one card on, and again
      # forward to 品名.
      xdotool key --delay 15 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Right \
        Tab Tab Tab Tab Tab
      ;;
  esac
  ! program_ended
}
