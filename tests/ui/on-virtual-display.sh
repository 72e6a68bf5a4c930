#!/usr/bin/env bash
# Runs a program on a virtual X display of its own, under the openbox window
# manager once openbox has taken charge of the display, or with no window
# manager at all. The screen is 1280x1024 pixels unless VIRTUAL_SCREEN says
# another size (WIDTHxHEIGHT).
#   tests/ui/on-virtual-display.sh [--no-window-manager] PROGRAM [ARGUMENTS...]
set -euo pipefail

# The inner run's answer when the display could not be used: xvfb-run -a can
# pick a display number another xvfb-run takes at the same moment.
display_unusable=75

if [ -z "${VARDEL_ON_VIRTUAL_DISPLAY:-}" ]; then
  export VARDEL_ON_VIRTUAL_DISPLAY=1
  for _ in 1 2 3; do
    status=0
    xvfb-run -a -s "-screen 0 ${VIRTUAL_SCREEN:-1280x1024}x24" "$0" "$@" || status=$?
    [ "$status" -eq "$display_unusable" ] || exit "$status"
  done
  exit 1
fi
export QT_QPA_PLATFORM=xcb

source "$(dirname "$0")/poll.sh"

if ! poll xprop -root _NET_ACTIVE_WINDOW >/dev/null 2>&1; then
  echo "display $DISPLAY does not answer" >&2
  exit "$display_unusable"
fi

if [ "${1:-}" = --no-window-manager ]; then
  shift
  exec "$@"
fi

openbox_log=$(mktemp)
openbox --sm-disable >"$openbox_log" 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true; rm -f "$openbox_log"' EXIT

# A window manager announces itself through this property of the root window.
openbox_in_charge() {
  kill -0 "$openbox_pid" 2>/dev/null || return 2
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
if ! poll openbox_in_charge; then
  echo "openbox did not take charge of display $DISPLAY:" >&2
  cat "$openbox_log" >&2
  exit "$display_unusable"
fi
"$@"
