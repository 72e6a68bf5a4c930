#!/usr/bin/env bash
# The real program's --help and --version, in Japanese or English as the
# locale says and with no display, and its refusal of a command line in
# error: each ends at once with its status, having made no file beside the
# program or in the home.
#   command-line.sh PROGRAM
set -euo pipefail

program=$1
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir "$base/bin" "$base/home" "$base/run"
chmod 0700 "$base/run"
cp "$program" "$base/bin/vardel"

failures=0
# Empty output when the pattern is empty, else a line matching it.
holds() {
  if [ -z "$2" ]; then [ ! -s "$1" ]; else grep -q -- "$2" "$1"; fi
}

# check ENVIRONMENT ARGUMENTS STATUS STDOUT_PATTERN STDERR_PATTERN
check() {
  local setting=$1 arguments=$2 expected=$3 out_pattern=$4 err_pattern=$5 status=0
  # shellcheck disable=SC2086
  env -i PATH="$PATH" HOME="$base/home" XDG_RUNTIME_DIR="$base/run" $setting \
    "$base/bin/vardel" $arguments >"$base/out" 2>"$base/err" || status=$?
  if [ "$status" -ne "$expected" ] || ! holds "$base/out" "$out_pattern" ||
    ! holds "$base/err" "$err_pattern"; then
    echo "FAIL: $setting vardel $arguments: status $status" >&2
    cat "$base/out" "$base/err" >&2
    failures=$((failures + 1))
  fi
}

# Errors are told by the GUI application, which needs a display (or none).
offscreen=QT_QPA_PLATFORM=offscreen
for setting in LANG=C LANG=en_US.UTF-8 "LANG=ja_JP.UTF-8 LC_ALL=C"; do
  check "$setting" --help 0 'Displays help on commandline options' ''
  check "$setting" -h 0 'Vardel: a catalogue' ''
  check "$setting" -v 0 '^vardel 0\.10$' ''
  check "$setting" --version 0 '^vardel 0\.10$' ''
  check "$offscreen $setting" --no-such-option 1 '' "Unknown option 'no-such-option'"
  check "$offscreen $setting" "a.vrd b.vrd" 1 '' 'only one data file can be opened: a.vrd b.vrd'
  # Qt's own options are the GUI application's, not errors.
  check "$setting" "-platform offscreen --version" 0 '^vardel 0\.10$' ''
done
for setting in LANG=ja_JP.UTF-8 "LANG=C LC_ALL=ja_JP.UTF-8" "LANG=C LC_MESSAGES=ja_JP.UTF-8"; do
  check "$setting" --help 0 'ヴァルデル：持っている衣類の目録' ''
  check "$setting" -h 0 'コマンドラインオプションの説明を表示します。' ''
  check "$setting" --version 0 '^vardel 0\.10$' ''
  check "$offscreen $setting" --no-such-option 1 '' "'no-such-option' は未知のオプションです"
  check "$offscreen $setting" "a.vrd b.vrd" 1 '' '開けるデータファイルは一つだけです：a.vrd b.vrd'
done

if [ "$(ls -A "$base/bin")" != vardel ] || [ -n "$(ls -A "$base/home")" ]; then
  echo "FAIL: files made: $(ls -A "$base/bin" "$base/home")" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
