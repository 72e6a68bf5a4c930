#!/usr/bin/env bash
# vardel --export-csv as a script runs it, with no display: a good file named
# on the command line and the default data file beside the program give their
# cards as UTF-8 CSV and status 0; a damaged and a missing file give no CSV, a
# Japanese message and status 1.
#   export-csv.sh PROGRAM FIXTURES_DIR
set -euo pipefail

program=$1
fixtures=$2
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir "$base/bin" "$base/home" "$base/run"
chmod 0700 "$base/run"
cp "$program" "$base/bin/vardel"
cp "$fixtures/sample.vrd" "$base/good.vrd"
head -c 1000 "$fixtures/sample.vrd" >"$base/damaged.vrd"

failures=0
headings='品名,通し番号,識別番号,種別,季節,保管場所,ステータス,入手方法,ブランド,素材,ランク,価格,クリーニング代,分類１,分類２,メモ,入手時期,画像ファイル,色、柄,予備２,予備３,予備４,予備５'

run() {
  local status=0
  env -i PATH="$PATH" HOME="$base/home" XDG_RUNTIME_DIR="$base/run" LANG=C \
    "$base/bin/vardel" --export-csv "$@" >"$base/out" 2>"$base/err" || status=$?
  echo "$status"
}

report() {
  echo "FAIL: $1" >&2
  cat "$base/out" "$base/err" >&2
  failures=$((failures + 1))
}

# expect_csv WHAT ARGUMENTS...
expect_csv() {
  local what=$1 status
  shift
  status=$(run "$@")
  [ "$status" -eq 0 ] || report "$what: status $status"
  [ ! -s "$base/err" ] || report "$what: error output"
  [ "$(head -n 1 "$base/out" | tr -d '\r')" = "$headings" ] || report "$what: headings"
  for name in 黒のテーラードジャケット 白いシャツ ｽﾃｰﾀｽ未設定の半角ｶﾅ 表示ソ予定; do
    grep -q "^$name" "$base/out" || report "$what: no $name"
  done
  [ "$(grep -c $'\r$' "$base/out")" -ge 5 ] || report "$what: rows end in CR LF"
}

# expect_failure WHAT MESSAGE ARGUMENTS...
expect_failure() {
  local what=$1 message=$2 status
  shift 2
  status=$(run "$@")
  [ "$status" -eq 1 ] || report "$what: status $status"
  [ ! -s "$base/out" ] || report "$what: output given"
  grep -q -- "$message" "$base/err" || report "$what: message"
}

expect_csv "a file named" "$base/good.vrd"
cp "$base/good.vrd" "$base/bin/Vrdel010.vrd"
expect_csv "the default data file"
expect_failure "a damaged file" "damaged.vrd は途中で壊れているため、書き出しません" "$base/damaged.vrd"
expect_failure "a missing file" "missing.vrd を読み込めません：" "$base/missing.vrd"

[ "$failures" -eq 0 ]
