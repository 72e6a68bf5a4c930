#!/usr/bin/env bash
# Renders the program's icon, packaging/vardel.svg, into the PNG sizes that
# the window and the desktop's icon theme use. Run by hand after changing the
# SVG and commit the PNGs: the build needs no SVG renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" packaging/vardel.svg \
    --output "ui/resources/program-icon/vardel-$size.png"
done
