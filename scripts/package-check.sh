#!/usr/bin/env bash
# Builds the Debian package from a Release build, installs it on this
# machine, starts the installed program the way its desktop entry does with a
# catalogue to open, closes it from its File menu, checks that the catalogue
# and the settings file landed in the user's own folder, and removes the
# package again. Run by hand, as root: it changes the machine's packages, so
# no test suite runs it. Needs what scripts/setup.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
repository=$PWD
build=build-package

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The second half runs on a virtual X display under openbox (see the end).
run_installed_program() {
  local entry=$1 catalogue=$2 words=() command=() word program_pid
  source "$repository/tests/ui/poll.sh"
  POLL_SECONDS=30
  # The Exec line as a desktop runs it: its words, with %f the file opened.
  read -ra words <<<"$(sed -n 's/^Exec=//p' "$entry")"
  for word in "${words[@]}"; do
    if [ "$word" = %f ]; then command+=("$catalogue"); else command+=("$word"); fi
  done
  echo "running: ${command[*]}"
  "${command[@]}" &
  program_pid=$!
  window_shown() { xdotool search --onlyvisible --class vardel >/dev/null 2>&1; }
  poll window_shown || fail "the program showed no window"
  local window
  window=$(xdotool search --onlyvisible --class vardel | head -n 1)
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
  # File > Exit from the keyboard: the program saves as it closes.
  xdotool key alt+f
  sleep 1
  xdotool key x
  program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
  poll program_ended || fail "the program did not end"
  wait "$program_pid" || fail "the program ended with status $?"
}
if [ "${1:-}" = --run-installed ]; then
  shift
  run_installed_program "$@"
  exit 0
fi

[ "$(id -u)" -eq 0 ] || fail "run as root: the package is installed and removed again"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVARDEL_BUILD_TESTS=OFF -DVARDEL_BUILD_BENCHMARKS=OFF
cmake --build "$build"
rm -f "$build"/vardel_*.deb
(cd "$build" && cpack -G DEB)
package=$(ls "$PWD/$build"/vardel_*.deb)
dpkg-deb --field "$package" Package Version Depends

scratch=$(mktemp -d)
bin_before=$scratch/bin-before
cleanup() {
  # Files the program may have left beside itself, where it must not write.
  if [ -s "$bin_before" ]; then
    comm -13 "$bin_before" <(ls -A /usr/bin) | grep '^Vrdel010\.' |
      while read -r left; do rm -f "/usr/bin/$left"; done || true
  fi
  apt-get remove -y -o DPkg::Lock::Timeout=300 vardel >/dev/null 2>&1 || true
  rm -rf "$scratch"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -o DPkg::Lock::Timeout=300 "$package"
ls -A /usr/bin >"$bin_before"

# Debian's triggers refresh the desktop's caches for what the package put in
# /usr/share.
entry=$(dpkg -L vardel | grep '^/usr/share/applications/.*\.desktop$')
grep -q "$(basename "$entry")" /usr/share/applications/mimeinfo.cache ||
  fail "the desktop database does not list $entry"
grep -qx 'application/x-vardel-catalogue' /usr/share/mime/types ||
  fail "the MIME database does not know the catalogue type"

# A home of its own: no real user's files are touched. The name has a space,
# as users' file names do.
home=$scratch/home
mkdir -p "$home"
cp tests/fixtures/sample.vrd "$scratch/my clothes.vrd"
HOME=$home env -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
  tests/ui/on-virtual-display.sh "$repository/scripts/package-check.sh" --run-installed "$entry" "$scratch/my clothes.vrd"

comm -13 "$bin_before" <(ls -A /usr/bin) | grep -q . &&
  fail "the program wrote into /usr/bin: $(comm -13 "$bin_before" <(ls -A /usr/bin) | tr '\n' ' ')"
own=$home/.local/share/vardel
[ -f "$own/Vrdel010.vrd" ] || fail "no catalogue in $own"
[ -f "$own/Vrdel010.ini" ] || fail "no settings file in $own"
[ "$(stat -c %s "$own/Vrdel010.vrd")" -ge "$(stat -c %s tests/fixtures/sample.vrd)" ] ||
  fail "the saved catalogue lacks the cards of the file it opened"

apt-get remove -y -o DPkg::Lock::Timeout=300 vardel
! grep -qx 'application/x-vardel-catalogue' /usr/share/mime/types ||
  fail "the MIME database still knows the catalogue type"
echo "package check passed: $(basename "$package")"
