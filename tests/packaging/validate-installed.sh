#!/usr/bin/env bash
# Runs the desktop's own validators over the staged desktop entry, software
# centre component and MIME definition. A warning fails as an error does.
#   validate-installed.sh STAGE_FOLDER
set -euo pipefail
share=$1/share
failed=0

for entry in "$share"/applications/*.desktop; do
  report=$(desktop-file-validate "$entry" 2>&1) || failed=1
  if [ -n "$report" ]; then
    echo "$report" >&2
    failed=1
  fi
done
for component in "$share"/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --strict "$component" >&2 || failed=1
done
for definition in "$share"/mime/packages/*.xml; do
  xmllint --noout "$definition" || failed=1
done
exit "$failed"
