#!/bin/bash
# The layering check against a small tree per case: the including file, the
# file it includes (made unless the case says it is missing), and whether
# the check must pass.
set -uo pipefail
check=$1

cases=(
    # including file          included file                 expected
    "core/A.cpp               core/B.h                      pass"
    "core/A.cpp               storage/B.h                   fail"
    "core/A.cpp               B.h                           fail"
    "storage/A.cpp            core/B.h                      pass"
    "storage/A.cpp            ui/platform/B.h               fail"
    "ui/encoding/A.cpp        storage/B.h                   pass"
    "ui/encoding/A.cpp        ui/picture/B.h                fail"
    "ui/picture/A.cpp         ui/encoding/B.h               pass"
    "ui/platform/A.cpp        ui/picture/B.h                fail"
    "ui/exchange/A.cpp        ui/mainwindow/B.h             fail"
    "ui/cardpage/A.cpp        ui/grids/B.h                  pass"
    "ui/cardpage/A.cpp        ui/searchpage/B.h             fail"
    "ui/settingspage/A.h      ui/cardpage/B.h               fail"
    "ui/menus/A.cpp           ui/searchpage/B.h             pass"
    "ui/menus/A.cpp           ui/app/B.h                    fail"
    "ui/menus/A.cpp           B.h                           fail"
    "ui/app/A.cpp             ui/mainwindow/B.h             pass"
    "ui/windows/A.cpp         generated/Version.h           pass"
    "tests/ui/A.cpp           ui/app/B.h                    pass"
    "core/A.cpp               core/Missing.h                fail"
)

failures=0
for row in "${cases[@]}"; do
    read -r including included expected <<<"$row"
    root=$(mktemp -d)
    mkdir -p "$root/$(dirname "$including")"
    printf '#include "%s"\n' "$included" >"$root/$including"
    if [[ $included != */Missing.h && $included != generated/* ]]; then
        mkdir -p "$root/$(dirname "$included")"
        : >"$root/$included"
    fi
    if "$check" "$root" >/dev/null; then outcome=pass; else outcome=fail; fi
    if [[ $outcome != "$expected" ]]; then
        echo "$including including $included: expected $expected, got $outcome"
        failures=$((failures + 1))
    fi
    rm -rf "$root"
done
echo "${#cases[@]} cases, $failures wrong"
((failures == 0))
