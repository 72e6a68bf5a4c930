#!/usr/bin/env bash
# Takes the README's pictures of the three pages. The program, built
# beforehand, is copied into a program folder of its own with a sample
# catalogue and a placement file, and run on a virtual X display under
# openbox; each page is captured from the program's window alone.
#   scripts/screenshots.sh [PROGRAM [CATALOGUE_TOOL [FOLDER]]]
# PROGRAM defaults to build/ui/vardel, CATALOGUE_TOOL to
# build/tests/endtoend/catalogue-tool, FOLDER to docs/screenshots.
# VIRTUAL_SCREEN (WIDTHxHEIGHT) and QT_SCALE_FACTOR pass through, to look at
# the window on other screens.
# Needs xvfb, openbox, xdotool, x11-utils and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${VARDEL_SCREENSHOTS_ON_DISPLAY:-}" ]; then
  program=$(realpath "${1:-$root/build/ui/vardel}")
  tool=$(realpath "${2:-$root/build/tests/endtoend/catalogue-tool}")
  shots=$(realpath -m "${3:-$root/docs/screenshots}")
  export VARDEL_SCREENSHOTS_ON_DISPLAY=1 VIRTUAL_SCREEN=${VIRTUAL_SCREEN:-1024x768}
  export QT_QPA_PLATFORM=xcb
  exec "$root/tests/ui/on-virtual-display.sh" "$0" "$program" "$tool" "$shots"
fi

shots=$3
mkdir -p "$shots"
# A program folder of its own holding a copy of the program, $folder, and
# the means to wait for the program's windows.
# shellcheck source=tests/endtoend/common.sh
source "$root/tests/endtoend/common.sh" "$1" "$2"

# The sample's first card is a pair of checked socks; a drawing of one stands
# for its photograph.
sock='polygon 75,20 155,20 155,190 205,222 222,250 215,282 190,296 110,296 82,272 75,240'
convert -size 240x320 gradient:'#eef2f5-#c8d3dc' \
  -fill '#7a2e3a' -stroke none -draw "$sock" \
  -stroke '#d9b8a0' -strokewidth 4 \
  -draw 'line 75,60 155,60' -draw 'line 75,110 155,110' -draw 'line 75,160 155,160' \
  -draw 'line 78,215 190,215' -draw 'line 84,262 215,262' \
  -draw 'line 102,22 102,294' -draw 'line 128,22 128,294' \
  -draw 'line 170,205 170,294' -draw 'line 198,222 198,292' \
  -fill none -stroke '#4a1a22' -strokewidth 3 -draw "$sock" \
  -fill '#5a2028' -stroke none -draw 'rectangle 75,20 155,40' \
  -quality 85 "$folder/sock.jpg"
"$catalogue_tool" sample "$folder/Vrdel010.vrd" 12 "$folder/sock.jpg"
printf '[Form]\r\nLeft=20\r\nTop=20\r\nHeight=480\r\nWidth=680\r\n' >"$folder/Vrdel010.ini"

start_program
poll more_windows_than 0 || fail "the program showed no window"
window=$(xdotool search --onlyvisible --class vardel | head -n 1)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"

# The window opens on the card page; Ctrl+Tab turns to the next page.
for page in card search settings; do
  sleep 1
  import -window "$window" "$folder/$page.png"
  # 256 colours keep the text crisp at a fraction of the size.
  convert "$folder/$page.png" -dither None -colors 256 -strip "PNG8:$shots/$page.png"
  xdotool key ctrl+Tab
done
kill -TERM "$program_pid"
wait "$program_pid" || true
program_pid=
ls -l "$shots"/card.png "$shots"/search.png "$shots"/settings.png
