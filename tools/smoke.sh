#!/usr/bin/env bash
# Plays one small puzzle through the real program with real X events: sizes
# the board to 4 x 4, draws its walls with the mouse, types the givens in
# digits mode, enters play mode and fills the rest by keys and one click on a
# candidate. Takes a screenshot at each mode and checks the board's pixels on
# the last one: every cell holds a digit, no candidate and no red circle is
# left, and the program is still running.
#
#   tools/smoke.sh [program] [screenshot folder]
#
# Runs itself under xvfb-run when no X display is set. Needs xdotool and
# ImageMagick (import, convert).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/app/brokkel-helper}
shots=${2:-$(mktemp -d /tmp/brokkel-smoke.XXXXXX)}
mkdir -p "$shots"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x1000x24" "$0" "$program" "$shots"
fi
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing" >&2; exit 2; }
done

"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^brokkel-helper$' | head -n1)
eval "$(xdotool getwindowgeometry --shell "$wid")"   # X, Y: client origin (no window manager)
sleep 0.5
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# Client-area point; board point of the 4 x 4 board at (271, 363).
at() { xdotool mousemove --sync $((X + $1)) $((Y + $2)); }
click() { at "$1" "$2"; xdotool click 1; sleep 0.1; }
board() { at $((271 + $1)) $((363 + $2)); }
# Left-button stroke from one board point to another in steps of 4 pixels.
stroke() {
  local x1=$1 y1=$2 x2=$3 y2=$4 i n
  n=$(( (x2 - x1 + y2 - y1) / 4 ))
  board "$x1" "$y1"; xdotool mousedown 1
  for ((i = 1; i <= n; i++)); do
    board $((x1 + (x2 - x1) * i / n)) $((y1 + (y2 - y1) * i / n))
  done
  xdotool mouseup 1
}
keys() { xdotool key --delay 40 "$@"; sleep 0.2; }
shot() { sleep 0.3; import -window root -crop "746x872+$X+$Y" +repage "$shots/$1.png"; }

shot 0-start
for _ in 1 2 3 4 5; do click 19 75; click 171 75; done   # "-" for columns and rows
click 340 56                                              # "opties"
click 276 22                                              # "cijfers" on one open group
shot 1-refused
click 696 78                                              # "clear": the circles go
stroke 146 14 146 34      # 3 | 4
stroke 98 62 98 82        # 6 | 7
stroke 146 110 146 130    # 11 | 12
stroke 110 50 130 50      # 3 over 7
stroke 14 98 130 98       # 5, 6, 7 over 9, 10, 11
stroke 14 146 179 146     # third row over the last
shot 2-grid
click 276 22                                              # "cijfers"
keys 1 Right 2 Right 4
shot 3-digits
click 356 22                                              # "zoek.."
click 340 80                                              # "waarschuwingen"
keys Right 3 Right 3 Right 5 Right 1 Right 2 Right 1 Right 2 Right 3 Right 4 Right 3 Right 4 Right 1
shot 4-play
board 180 156                                             # over candidate 2 of the last cell
shot 5-hover
xdotool click 1
shot 6-solved

kill -0 "$pid" || { echo "smoke: the program has gone" >&2; exit 1; }

# Every cell of the last screenshot holds a digit (black or maroon pixels in
# its middle), shows no grey candidate and no red circle.
fail=0
for row in 0 1 2 3; do
  for col in 0 1 2 3; do
    x=$((271 + 48 * col + 5)); y=$((363 + 48 * row + 5))
    hist=$(convert "$shots/6-solved.png" -crop "39x39+$x+$y" +repage -format %c histogram:info:-)
    dark=$(grep -Ec '#(000000|800000) ' <<<"$hist" || true)
    grey=$(grep -c '#808080 ' <<<"$hist" || true)
    red=$(grep -c '#FF0000 ' <<<"$hist" || true)
    if [ "$dark" -eq 0 ] || [ "$grey" -ne 0 ] || [ "$red" -ne 0 ]; then
      echo "smoke: cell $((row * 4 + col + 1)) is not solved on screen" >&2
      fail=1
    fi
  done
done
[ "$fail" -eq 0 ] && echo "smoke: solved on screen; screenshots in $shots"
exit "$fail"
