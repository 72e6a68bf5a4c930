#!/usr/bin/env bash
# Draws the card page's button pictures at twice their size, for screens
# scaled by two, into ui/resources/hidpi (Qt picks NAME@2x.png beside
# NAME.png by itself). The shapes are those of the 32-pixel pictures in
# ui/resources/icons, doubled: a line of the outline colour around the fill.
# Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/../ui/resources/hidpi"

outline='#3c3c3c'
fill='#8c8c8c'
draw() {
  local name=$1
  shift
  convert -size 64x64 xc:none -fill "$fill" -stroke "$outline" -strokewidth 2 "$@" \
    -define png:color-type=6 "$name@2x.png"
}

draw goHead -draw 'rectangle 17,19 20,46' -draw 'polygon 46,19 46,46 25,32.5'
draw goPrev -draw 'polygon 40,19 40,46 25,32.5'
draw goNext -draw 'polygon 24,19 24,46 39,32.5'
draw goTail -draw 'rectangle 43,19 46,46' -draw 'polygon 18,19 18,46 39,32.5'
draw trash -draw 'rectangle 27,11 38,14' -draw 'rectangle 17,15 48,20' \
  -draw 'polygon 21,23 44,23 41,55 24,55' \
  -stroke none -fill "$outline" \
  -draw 'rectangle 28,26 29,51' -draw 'rectangle 32,26 33,51' -draw 'rectangle 36,26 37,51'
