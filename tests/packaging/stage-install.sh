#!/usr/bin/env bash
# Installs the build into a folder of its own, then builds the MIME database
# a system would have once it is installed: the system's definitions and ours
# in one database, as the package manager's trigger builds it. (Two databases
# side by side are not the same: Qt lets the last one's magic win.)
# update-mime-database reports a definition it cannot read, and leaves it
# out: any report fails.
#   stage-install.sh BUILD_FOLDER STAGE_FOLDER MIME_VIEW_FOLDER
set -euo pipefail
build=$1
stage=$2
view=$3
rm -rf "$stage" "$view"
cmake --install "$build" --prefix "$stage" >/dev/null
mkdir -p "$view/mime/packages"
cp /usr/share/mime/packages/*.xml "$stage"/share/mime/packages/*.xml "$view/mime/packages/"
# Told where the folder is, it has no reminder to print.
report=$(XDG_DATA_DIRS="$view" update-mime-database "$view/mime" 2>&1)
if [ -n "$report" ]; then
  echo "$report" >&2
  exit 1
fi
