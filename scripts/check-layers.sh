#!/bin/bash
# Refuses an include that climbs a floor, and one that does not name its
# folder from the project's root. The floors, from the bottom:
#   core                                  includes nothing of ours but core
#   storage                               core
#   ui/encoding                           core, storage
#   ui/picture, ui/exchange, ui/platform  core, storage, ui/encoding
#   the window's rooms (ui/...)           anything below, and one another,
#                                         except that a page never includes
#                                         another page and only ui/app
#                                         includes ui/app
# tests, bench and fuzz may include every floor.
# Usage: check-layers.sh [PROJECT_ROOT]
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

pages=" ui/cardpage ui/searchpage ui/settingspage "

# The room of a path, in REPLY: its first folder, or two under ui.
room_of() {
    case "$1" in
        ui/*/*)
            local rest=${1#ui/}
            REPLY=ui/${rest%%/*}
            ;;
        */*) REPLY=${1%%/*} ;;
        *) REPLY= ;;
    esac
}

# Why the including room may not include the included one, in REPLY; empty
# when it may.
refusal() {
    local from=$1 to=$2
    REPLY=
    [[ $to == generated || $from == "$to" ]] && return
    case "$from" in
        core) REPLY="core includes nothing of ours outside core" ;;
        storage) [[ $to == core ]] || REPLY="storage includes only core" ;;
        ui/encoding)
            [[ $to == core || $to == storage ]] || REPLY="ui/encoding includes only core and storage"
            ;;
        ui/picture | ui/exchange | ui/platform)
            [[ $to == core || $to == storage || $to == ui/encoding ]] ||
                REPLY="$from includes only core, storage and ui/encoding"
            ;;
        ui/app) ;;
        ui/*)
            if [[ $to == ui/app ]]; then
                REPLY="only ui/app includes ui/app"
            elif [[ $pages == *" $from "* && $pages == *" $to "* ]]; then
                REPLY="a page never includes another page"
            fi
            ;;
    esac
}

status=0
while IFS=: read -r file line text; do
    [[ $text =~ \"([^\"]+)\" ]] || continue
    included=${BASH_REMATCH[1]}
    room_of "$file"
    from=$REPLY
    room_of "$included"
    to=$REPLY
    if [[ -z $to || ($to != generated && ! -f $included) ]]; then
        echo "$file:$line: \"$included\" does not name a file from the project's root"
        status=1
        continue
    fi
    refusal "$from" "$to"
    if [[ -n $REPLY ]]; then
        echo "$file:$line: includes \"$included\": $REPLY"
        status=1
    fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
    core storage ui tests bench fuzz 2>/dev/null)
exit $status
