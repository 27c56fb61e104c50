#!/usr/bin/env bash
# The whole road as a user meets it, on a real X server (Xvfb, Qt's xcb platform):
# start vexa, open an example through the open dialog, go through both preview
# screens and both set-up screens, run 100 rocks, page through every result and
# graph page to the final options screen, save the results file through the save
# dialog, close the file and exit. Every step waits for the window it expects by its
# title; the saved file is checked afterwards.
#   tests/smoke/run_smoke.sh BUILD_DIR
# Pictures of the slope view and of a graph page are left in BUILD_DIR/smoke/.
set -euo pipefail

build_dir=$(cd "${1:?usage: run_smoke.sh BUILD_DIR}" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
vexa=$build_dir/src/app/vexa
[ -x "$vexa" ] || { echo "smoke: no program at $vexa" >&2; exit 1; }

out_dir=$build_dir/smoke
rm -rf "$out_dir"
mkdir -p "$out_dir"
work=$(mktemp -d /tmp/vexa-smoke-XXXXXX)
xvfb_pid=
vexa_pid=
cleanup() {
  [ -n "$vexa_pid" ] && kill "$vexa_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "smoke: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
export QT_QPA_PLATFORM=xcb
export HOME=$work XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

step=starting
fail() {
  echo "smoke: FAILED at step '$step': $*" >&2
  echo "smoke: windows on the screen:" >&2
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
    echo "  [$(xdotool getwindowname "$w" || true)]" >&2
  done
  import -window root "$out_dir/failure.png" 2>/dev/null || true
  echo "smoke: the screen is in $out_dir/failure.png; the program's output:" >&2
  cat "$work/vexa.log" >&2 || true
  exit 1
}

# The visible window whose whole title is $1 (a fixed string), waited for up to $2 s.
window() {
  local title=$1 timeout=${2:-20} w
  for _ in $(seq $((timeout * 10))); do
    for w in $(xdotool search --onlyvisible --name "$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')" 2>/dev/null); do
      if [ "$(xdotool getwindowname "$w")" = "$title" ]; then
        echo "$w"
        return 0
      fi
    done
    kill -0 "$vexa_pid" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
  fail "no window titled '$title'"
}

# Waits for the window, gives it the keyboard (there is no window manager to do it)
# and sends it keys.
keys() {
  local w
  w=$(window "$1")
  shift
  xdotool windowfocus --sync "$w"
  xdotool key --delay 30 "$@"
}

type_into() {
  local w
  w=$(window "$1")
  xdotool windowfocus --sync "$w"
  xdotool type --delay 10 "$2"
}

cp "$source_dir/examples/road_cut_catch_ditch.dat" "$work/"
input=$work/road_cut_catch_ditch.dat
results=$work/road_cut.vxa

(cd "$work" && exec "$vexa" >"$work/vexa.log" 2>&1) &
vexa_pid=$!

step="main window"
keys "VEXA 4.0 32-bit" ctrl+o
step="open dialog"
type_into "Open Existing File" "$input"
keys "Open Existing File" Return

step="preview part A"
keys "VEXA Input File Preview - Part A" Return # Enter goes on from Continue
step="preview part B"
keys "VEXA Input File Preview - Part B" space # Continue has the focus
step="rock specifications"
keys "Rock Simulation Specifications" space # 100 rocks, the screen's defaults
step="dimensions"
type_into "Simulation Dimensions" "1"
keys "Simulation Dimensions" Return Return space # diameter, ending cell, Begin

step="run of 100 rocks"
view="$input  -  Spherical Rock:  1-ft dia., 86-lb"
data="Analysis Point 1 Data  -  $input"
w=$(window "$view")
# View Results has the focus and takes the key only once the last rock has stopped.
for _ in $(seq 120); do
  import -window "$w" "$out_dir/slope-view.png" 2>/dev/null || true
  xdotool windowfocus --sync "$w" 2>/dev/null && xdotool key space
  sleep 0.5
  xdotool search --onlyvisible --name "Analysis Point 1 Data" >/dev/null 2>&1 && break
done

step="result pages"
keys "$data" space
keys "Optional Statistical Analysis" space # Yes
keys "A.P. 1 Statistical Analysis  -  $input" space
for page in "A.P. 1 Bounce Height Distribution" "A.P. 1 Velocity Distribution" \
  "Bounce Height Graph" "Velocity Graph"; do
  step="graph page $page"
  w=$(window "$page  -  $input")
  if [ "$page" = "A.P. 1 Velocity Distribution" ]; then
    sleep 0.5
    import -window "$w" "$out_dir/velocity-distribution.png" 2>/dev/null || true
  fi
  keys "$page  -  $input" space
done
step="cell-end table"
keys "Data Collected at End of Each Cell  -  $input" space
step="rocks-stopped table"
keys "Rocks Stopped  -  $input" Tab Tab space # from Print past Back to Next

step="final options: save the results file"
keys "Final Options" Tab Tab space # from Back past View Results Again
type_into "Save File As..." "$results"
keys "Save File As..." Return
for _ in $(seq 50); do
  [ -s "$results" ] && break
  sleep 0.1
done
[ -s "$results" ] || fail "no results file at $results"

step="close the file"
keys "Final Options" Tab Tab Tab space # past the report and the preview to Close
step="exit"
keys "VEXA 4.0 32-bit" alt+f x
for _ in $(seq 100); do
  kill -0 "$vexa_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$vexa_pid" 2>/dev/null && fail "the program did not end on File > Exit"
status=0
wait "$vexa_pid" || status=$?
vexa_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"

step="the saved results file"
head -1 "$results" | grep -q '^"Output File From Vexaland Rock-Fall Simulation Program, Version 4"' ||
  fail "the first line is $(head -1 "$results")"
sed -n 2p "$results" | grep -qF "\"$input\",\"Spherical Rock:  1-ft dia., 86-lb\"" ||
  fail "line 2 is $(sed -n 2p "$results")"
grep -q '^"Rocks Stopped  -  ' "$results" || fail "the file has no rocks-stopped table"
grep -qE 'NaN|1E\+999' "$results" && fail "the file shows a NaN or an infinity"

echo "smoke: the whole road passed (pictures in $out_dir)"
