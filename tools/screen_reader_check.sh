#!/usr/bin/env bash
# Checks what a screen reader receives from the window for a move, a digit,
# a hint, a message and the menu: runs the program in Xvfb with a D-Bus
# session and the accessibility bus, and listens on that bus as Orca does
# (tools/screen_reader_check.py).
#
#   tools/screen_reader_check.sh [program]
#
# Needs the Debian packages xvfb, xdotool, dbus-x11, at-spi2-core and
# python3-pyatspi; exits 77 (skipped), naming what is missing, when one is
# missing or the accessibility bus does not start.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/app/brokkel-helper}
launcher=/usr/libexec/at-spi-bus-launcher

# Debian's Python, which holds the Debian package's bindings.
py=/usr/bin/python3
[ -x "$py" ] || py=python3

skip() { echo "screen_reader_check: skipped: $*" >&2; exit 77; }
for tool in xvfb-run xdotool dbus-run-session "$py"; do
  command -v "$tool" >/dev/null || skip "$tool is missing"
done
[ -x "$launcher" ] || skip "at-spi2-core ($launcher) is missing"
"$py" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"

if [ -z "${BROKKEL_READER_INSIDE:-}" ]; then
  export BROKKEL_READER_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1024x1000x24" dbus-run-session -- "$0" "$program"
fi

"$launcher" --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  address=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
            sed -n 's/.*string "\(.*\)"/\1/p')
  [ -n "$address" ] && break
  sleep 0.1
done
[ -n "${address:-}" ] || skip "the accessibility bus did not start"
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
# A settings folder of its own, so the user's choices stay untouched.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
"$py" "$here/tools/screen_reader_check.py" "$program"
