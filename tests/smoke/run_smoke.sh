#!/usr/bin/env bash
# The whole road as a user meets it, on a real X server (Xvfb, Qt's xcb platform):
# start vexa, open an example through the open dialog, go through both preview
# screens and both set-up screens, run 100 rocks, page through every result and
# graph page to the final options screen, save the results file through the save
# dialog, close the file and exit. Every step waits for the window it expects by its
# title; the saved file is checked afterwards. A window manager (openbox) runs, and on
# the way every box, dialog and click on the main window that could leave a screen
# behind it is tried: after each, the screen must be in front with the keyboard.
#   tests/smoke/run_smoke.sh BUILD_DIR
# Pictures of the slope view and of a graph page are left in BUILD_DIR/smoke/. Last, the
# example design: its barrier page, its PDF report (the barrier page rendered) and its save.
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
wm_pid=
vexa_pid=
cleanup() {
  [ -n "$vexa_pid" ] && kill "$vexa_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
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

# The window manager: it stacks, focuses and activates the windows as on a desktop.
command -v openbox >/dev/null || { echo "smoke: openbox is missing (scripts/install-deps)" >&2; exit 1; }
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "smoke: openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }
export HOME=$work XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

step=starting
fail() {
  echo "smoke: FAILED at step '$step': $*" >&2
  echo "smoke: the active window is [$(xdotool getactivewindow getwindowname 2>/dev/null || true)]," \
    "the keyboard is with [$(xdotool getwindowfocus getwindowname 2>/dev/null || true)]" >&2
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

# Asks the window manager to activate the window, as a user's click would; setting the
# focus behind the manager's back can leave the program unaware that it has it.
give_keyboard() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

# Waits for the window, gives it the keyboard (so that a step never depends on where
# the last one left it) and sends it keys.
keys() {
  local w
  w=$(window "$1")
  shift
  give_keyboard "$w"
  xdotool key --delay 30 "$@"
}

type_into() {
  local w
  w=$(window "$1")
  give_keyboard "$w"
  xdotool type --delay 10 "$2"
}

main_title="VEXA 4.0 32-bit"

# The window in front must be the one titled $1: the active window, as the window
# manager says, and the topmost of the program's windows. Never the main window.
in_front() {
  local title=$1 name= top
  for _ in $(seq 30); do
    name=$(xdotool getactivewindow getwindowname 2>/dev/null || true)
    [ "$name" = "$title" ] && break
    sleep 0.1
  done
  [ "$name" = "$title" ] || fail "the window in front is '$name', not '$title'"
  top=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[ ,]//')
  name=$(xdotool getwindowname "$((top))" 2>/dev/null || true)
  [ "$name" = "$title" ] || fail "the topmost window is '$name', not '$title'"
}

# A click on the main window, in its bottom left corner (below every screen), as a
# user reaching for the menus would.
click_main() {
  window "$main_title" >/dev/null
  # No --sync: it waits for a move that never comes when the pointer is already there.
  xdotool mousemove 4 1000
  sleep 0.1
  xdotool click 1
  sleep 0.3
}

# What the clipboard holds, as another program pastes it.
clipboard() {
  xclip -selection clipboard -o 2>/dev/null || true
}
# Puts a text on the clipboard, as another program copies it.
to_clipboard() {
  printf '%s' "$1" | xclip -selection clipboard -i
}
expect_clipboard() {
  local got=
  for _ in $(seq 20); do
    got=$(clipboard)
    [ "$got" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the clipboard holds '$got', not '$1'"
}

# F1 on the screen titled $1 shows the help in front (its topic is in the picture left
# as $2.png); Esc puts it away and the screen is in front again.
help_on() {
  local screen=$1 picture=$2
  keys "$screen" F1
  help_then_escape "$screen" "$picture"
}
help_then_escape() {
  local screen=$1 picture=$2 w
  w=$(window "VEXA Help")
  in_front "VEXA Help"
  sleep 0.3
  import -window "$w" "$out_dir/$picture.png" 2>/dev/null || true
  keys "VEXA Help" Escape
  for _ in $(seq 30); do
    xdotool search --onlyvisible --name '^VEXA Help$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name '^VEXA Help$' >/dev/null 2>&1 && fail "Esc left the help open"
  in_front "$screen"
}

# The window's place on the screen, as the X server has it (xdotool's position can be
# off by the frame): sets X, Y, WIDTH and HEIGHT.
place_of() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Maximises the window titled $1 as a user would, by a double click on its title bar
# (openbox's own binding), and waits for the window manager to say it is maximised.
maximise() {
  local w
  w=$(window "$1")
  place_of "$w"
  xdotool mousemove $((X + WIDTH / 2)) $((Y - 10))
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
  for _ in $(seq 50); do
    xprop -id "$w" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && break
    sleep 0.1
  done
  xprop -id "$w" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || fail "'$1' did not maximise"
  sleep 0.5
}

# The window titled $1 lies wholly on the screen of $2 x $3 pixels, its title bar too.
on_screen() {
  local w
  w=$(window "$1")
  place_of "$w"
  [ "$X" -ge 0 ] && [ "$Y" -ge 20 ] && [ $((X + WIDTH)) -le "$2" ] && [ $((Y + HEIGHT)) -le "$3" ] ||
    fail "'$1' at $X,$Y, $WIDTH x $HEIGHT reaches past the $2 x $3 screen"
}

cp "$source_dir/examples/road_cut_catch_ditch.dat" "$work/"
input=$work/road_cut_catch_ditch.dat
results=$work/road_cut.vxa

(cd "$work" && exec "$vexa" >"$work/vexa.log" 2>&1) &
vexa_pid=$!

step="a click on the main window during the wizard"
keys "$main_title" ctrl+n
w=$(window "Input File Specifications")
import -window "$w" "$out_dir/wizard-specifications.png" 2>/dev/null || true
click_main
in_front "Input File Specifications"
help_on "Input File Specifications" help-wizard
step="units typed METRIC in the wizard"
# From the number of cells back to the units, then every box and on to the button.
keys "Input File Specifications" shift+Tab ctrl+a
type_into "Input File Specifications" "METRIC"
keys "Input File Specifications" Tab 2 Tab 2 5 Tab Tab Tab 1 1 0 Tab 1 0 0 Return Return Return
keys "Error" Return
in_front "Input File Specifications"
# The refused text is still in the box, selected: Ctrl+C copies just it.
keys "Input File Specifications" ctrl+c
expect_clipboard "METRIC"
w=$(window "Input File Specifications")
import -window "$w" "$out_dir/wizard-refused-units.png" 2>/dev/null || true
keys "Input File Specifications" Return Return Return Return Return Return Return Return Return
keys "Error" Return # refused again: nothing took its place
in_front "Input File Specifications"
keys "Input File Specifications" Escape
keys "Close" y

step="import a profile and review its cells"
keys "$main_title" ctrl+n
# From the number of cells (left for the import to fill) through point 1, the two empty
# points, Y-top, Y-base and the remarks, past "Enter Slope Profile Information" to
# "Import Profile...".
keys "Input File Specifications" Return
type_into "Input File Specifications" "150"
keys "Input File Specifications" Return Return Return
type_into "Input File Specifications" "190"
keys "Input File Specifications" Return
type_into "Input File Specifications" "150"
keys "Input File Specifications" Return Tab Tab space
type_into "Import Profile" "$source_dir/tests/data/import/road_cut_points.csv"
keys "Import Profile" Return
type_into "Material Table (Cancel for none)" "$source_dir/tests/data/import/road_cut_materials.csv"
keys "Material Table (Cancel for none)" Return
w=$(window "Imported Cells")
sleep 0.3
import -window "$w" "$out_dir/import-review.png" 2>/dev/null || true
in_front "Imported Cells"
help_on "Imported Cells" help-import-review
keys "Imported Cells" space # Finish has the focus
type_into "Save File As..." "$work/IMPORTED.DAT"
keys "Save File As..." Return
for _ in $(seq 50); do
  [ -s "$work/IMPORTED.DAT" ] && break
  sleep 0.1
done
[ "$(tail -n +2 "$work/IMPORTED.DAT")" = "$(tail -n +2 "$source_dir/examples/road_cut_catch_ditch.dat")" ] ||
  fail "the imported cells are not the example's"
sleep 0.3
xdotool search --onlyvisible --name "Imported Cells" >/dev/null 2>&1 && fail "the review stayed open"

# A file the readers refuse part way: the box says where, and no half-filled preview
# stays behind it.
printf '"U.S.",1,25,"","",100,110,"x"\r\n1,1,1,1,1,1\r\n' >"$work/SHORT.DAT"
printf '1,5,1\r\n' >"$work/OLD.DAT"
for broken in SHORT OLD; do
  step="OK on the file error of $broken.DAT"
  keys "$main_title" ctrl+o
  type_into "Open Existing File" "$work/$broken.DAT"
  keys "Open Existing File" Return
  w=$(window "File Error")
  [ "$broken" = SHORT ] && import -window "$w" "$out_dir/file-error.png" 2>/dev/null || true
  keys "File Error" Return
  sleep 0.3
  xdotool search --onlyvisible --name "VEXA Input File Preview" >/dev/null 2>&1 &&
    fail "a preview stayed behind the file error"
done

step="a 60-cell part B maximised"
{
  printf '"U.S.",60,5,"","",600,610,"sixty cells"\r\n'
  for i in $(seq 0 59); do
    printf '1,.8,.3,%d,%d,%d,%d\r\n' $((10 * i)) $((600 - 10 * i)) $((10 * i + 10)) $((590 - 10 * i))
  done
} >"$work/SIXTY.DAT"
keys "$main_title" ctrl+o
type_into "Open Existing File" "$work/SIXTY.DAT"
keys "Open Existing File" Return
keys "VEXA Input File Preview - Part A" space # Continue has the focus
maximise "VEXA Input File Preview - Part B"
import -window "$(window "VEXA Input File Preview - Part B")" "$out_dir/part-b-60-cells-maximised.png" 2>/dev/null || true
keys "VEXA Input File Preview - Part B" Escape
keys "Close" y
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "VEXA Input File Preview" >/dev/null 2>&1 || break
  sleep 0.1
done

step="main window"
keys "$main_title" ctrl+o
step="open dialog"
type_into "Open Existing File" "$input"
keys "Open Existing File" Return

step="preview part A"
w=$(window "VEXA Input File Preview - Part A")
import -window "$w" "$out_dir/preview-part-a.png" 2>/dev/null || true
help_on "VEXA Input File Preview - Part A" help-preview-a
step="the main window's Help menu over part A"
w=$(window "$main_title")
xdotool mousemove --window "$w" 50 10 click 1
sleep 0.5
xdotool key --delay 60 Down Return
help_then_escape "VEXA Input File Preview - Part A" help-contents
# The menu left without a choice hands the keyboard back to the screen.
xdotool mousemove --window "$w" 50 10 click 1
sleep 0.5
xdotool key Escape
in_front "VEXA Input File Preview - Part A"
step="units typed METRIC on part A"
# From Continue back to the units; Enter goes box by box to Continue and presses it.
keys "VEXA Input File Preview - Part A" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab \
  shift+Tab shift+Tab shift+Tab ctrl+a
type_into "VEXA Input File Preview - Part A" "METRIC"
keys "VEXA Input File Preview - Part A" Return Return Return Return Return Return Return Return Return
keys "Error" Return
in_front "VEXA Input File Preview - Part A"
keys "VEXA Input File Preview - Part A" ctrl+c
expect_clipboard "METRIC"
w=$(window "VEXA Input File Preview - Part A")
import -window "$w" "$out_dir/preview-a-refused-units.png" 2>/dev/null || true
keys "VEXA Input File Preview - Part A" Return Return Return Return Return Return Return Return Return
keys "Error" Return # refused again
# The correction replaces the selected text; Enter box by box back to Continue.
type_into "VEXA Input File Preview - Part A" "U.S."
keys "VEXA Input File Preview - Part A" Return Return Return Return Return Return Return Return
step="preview part A"
# A key typed in the remarks changes the file, for the save question on close below;
# Enter goes from the remarks to Continue and on.
keys "VEXA Input File Preview - Part A" shift+Tab x Return Return
step="preview part B: F1, the Edit menu and its keys"
help_on "VEXA Input File Preview - Part B" help-preview-b
w=$(window "VEXA Input File Preview - Part B")
import -window "$w" "$out_dir/preview-part-b.png" 2>/dev/null || true
# Edit > Copy by its mnemonics copies the edit box, on the last cell's End Y.
keys "VEXA Input File Preview - Part B" alt+e c
expect_clipboard "36"
# A click on cell 1's Surface R. puts the box there, with the keyboard.
xdotool mousemove --window "$w" 120 66 click 1
sleep 0.3
keys "VEXA Input File Preview - Part B" ctrl+c
expect_clipboard "1.5"
keys "VEXA Input File Preview - Part B" alt+f ctrl+c # Alt+F types no "f"
expect_clipboard "1.5"
keys "VEXA Input File Preview - Part B" ctrl+x ctrl+c # Cut empties the box
expect_clipboard ""
to_clipboard "2.25"
keys "VEXA Input File Preview - Part B" ctrl+v
to_clipboard "other"
keys "VEXA Input File Preview - Part B" ctrl+c
expect_clipboard "2.25"
to_clipboard "1.5"
keys "VEXA Input File Preview - Part B" alt+e p alt+e t # Paste, then Cut by the menu
expect_clipboard "1.5"
keys "VEXA Input File Preview - Part B" alt+e p # the value as it was read
step="Page Down in part B's grid"
keys "VEXA Input File Preview - Part B" Page_Down ctrl+c # to the last row (11 cells)
expect_clipboard "0"
keys "VEXA Input File Preview - Part B" ctrl+Home ctrl+c
expect_clipboard "1.5"
keys "VEXA Input File Preview - Part B" shift+Tab # from the box to Continue
step="No then Cancel on the replace warning of Save Changes"
keys "VEXA Input File Preview - Part B" Tab Tab space # from Continue to Save Changes
type_into "Save File As..." "$input"
keys "Save File As..." Return
keys "Warning" n
keys "Save File As..." Escape
in_front "VEXA Input File Preview - Part B"
step="part B maximised"
maximise "VEXA Input File Preview - Part B"
import -window "$(window "VEXA Input File Preview - Part B")" "$out_dir/part-b-maximised.png" 2>/dev/null || true
place_of "$(window "VEXA Input File Preview - Part B")"
[ "$WIDTH" -ge 1200 ] && [ "$HEIGHT" -ge 900 ] || fail "part B maximised is only $WIDTH x $HEIGHT"
step="preview part B"
keys "VEXA Input File Preview - Part B" Tab Tab Return # past Back to Continue, Enter presses it
step="rock specifications"
w=$(window "Rock Simulation Specifications")
import -window "$w" "$out_dir/rock-specifications.png" 2>/dev/null || true
help_on "Rock Simulation Specifications" help-rock
step="shape typed cylindrical on the rock screen"
keys "Rock Simulation Specifications" shift+Tab shift+Tab shift+Tab ctrl+a # Continue, Back, Revert
type_into "Rock Simulation Specifications" "cylindrical"
keys "Rock Simulation Specifications" Return Return # to Continue, pressed
keys "Error" Return
keys "Rock Simulation Specifications" ctrl+c
expect_clipboard "cylindrical"
keys "Rock Simulation Specifications" Return Return
keys "Error" Return # refused again: no sphere took its place
type_into "Rock Simulation Specifications" "Spherical"
keys "Rock Simulation Specifications" Return # to Continue
step="rock specifications"
keys "Rock Simulation Specifications" space # 100 rocks, the screen's defaults
step="dimensions"
help_on "Simulation Dimensions" help-dimensions
type_into "Simulation Dimensions" "1"
w=$(window "Simulation Dimensions")
import -window "$w" "$out_dir/dimensions.png" 2>/dev/null || true
keys "Simulation Dimensions" Return Return space # diameter, ending cell, Begin

step="run of 100 rocks"
view="$input  -  Spherical Rock:  1-ft dia., 86-lb"
data="Analysis Point 1 Data  -  $input"
w=$(window "$view")
help_on "$view" help-slope-view # while the rocks roll
# View Results has the focus and takes the key only once the last rock has stopped.
for _ in $(seq 120); do
  import -window "$w" "$out_dir/slope-view.png" 2>/dev/null || true
  give_keyboard "$w" 2>/dev/null && xdotool key space
  sleep 0.5
  xdotool search --onlyvisible --name "Analysis Point 1 Data" >/dev/null 2>&1 && break
done

step="a click on the main window on a result page"
click_main
in_front "$data"
sleep 0.3
import -window "$(window "$data")" "$out_dir/point-data.png" 2>/dev/null || true
step="Cancel in the save dialog of the save question on close"
keys "$data" Escape
keys "Close" y
keys "Save Results" n # the results are not saved yet: asked first
keys "Save Changes" y
keys "Save File As..." Escape
in_front "$data"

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
    help_on "$page  -  $input" help-graphs
  fi
  if [ "$page" = "Bounce Height Graph" ]; then
    step="graph page maximised"
    maximise "$page  -  $input"
    import -window "$w" "$out_dir/graph-maximised.png" 2>/dev/null || true
    place_of "$w"
    [ "$WIDTH" -ge 1200 ] && [ "$HEIGHT" -ge 900 ] || fail "the graph page maximised is only $WIDTH x $HEIGHT"
  fi
  keys "$page  -  $input" space
done
step="cell-end table"
keys "Data Collected at End of Each Cell  -  $input" Return # Enter presses Next
step="rocks-stopped table: F1, Page Down and Ctrl+Home"
stopped="Rocks Stopped  -  $input"
help_on "$stopped" help-tables
w=$(window "$stopped")
import -window "$w" "$out_dir/rocks-stopped-top.png"
keys "$stopped" Page_Down
sleep 0.3
import -window "$w" "$out_dir/rocks-stopped-paged.png"
keys "$stopped" ctrl+Home
sleep 0.3
import -window "$w" "$out_dir/rocks-stopped-back.png"
changed=$(compare -metric AE "$out_dir/rocks-stopped-top.png" "$out_dir/rocks-stopped-paged.png" null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || fail "Page Down did not scroll the table"
back=$(compare -metric AE "$out_dir/rocks-stopped-top.png" "$out_dir/rocks-stopped-back.png" null: 2>&1 || true)
[ "${back%% *}" = 0 ] || fail "Ctrl+Home did not bring the table's top back ($back pixels differ)"
# Tab past the buttons to the table: Down scrolls it by a row; Tab goes on to Print.
keys "$stopped" Tab Tab Tab Down
sleep 0.3
import -window "$w" "$out_dir/rocks-stopped-row.png"
changed=$(compare -metric AE "$out_dir/rocks-stopped-back.png" "$out_dir/rocks-stopped-row.png" null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || fail "Down on the table did not scroll it"
keys "$stopped" ctrl+Home Tab
step="rocks-stopped table"
keys "$stopped" Tab Tab space # from Print past Back to Next

step="a click on the main window on the final options"
w=$(window "Final Options")
import -window "$w" "$out_dir/final-options.png" 2>/dev/null || true
click_main
in_front "Final Options"
step="No then Cancel on the replace warning of the results file"
printf 'keep\r\n' >"$work/kept.vxa"
keys "Final Options" Tab Tab space # from Back past View Results Again
type_into "Save File As..." "$work/kept.vxa"
keys "Save File As..." Return
keys "Warning" n
keys "Save File As..." Escape
in_front "Final Options"
[ "$(cat "$work/kept.vxa")" = $'keep\r' ] || fail "the refused replace changed the file"

step="final options: save the results file"
help_on "Final Options" help-final-options
keys "Final Options" space # Save Results to Output File kept the focus
# The dialog proposes the input's name as a results file, in its folder.
w=$(window "Save File As...")
sleep 0.3
import -window "$w" "$out_dir/save-results-dialog.png" 2>/dev/null || true
type_into "Save File As..." "$results"
keys "Save File As..." Return
for _ in $(seq 50); do
  [ -s "$results" ] && break
  sleep 0.1
done
[ -s "$results" ] || fail "no results file at $results"

step="close the file"
keys "Final Options" Tab Tab Tab Tab space # past the two reports and the preview to Close
keys "Save Changes" n                   # the remarks key above, still unsaved
step="exit"
keys "$main_title" alt+f x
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

step="a scale factor of 2 on the 1280 x 1024 screen"
(cd "$work" && QT_SCALE_FACTOR=2 exec "$vexa" >"$work/vexa2.log" 2>&1) &
vexa_pid=$!
keys "$main_title" ctrl+o
type_into "Open Existing File" "$input"
keys "Open Existing File" Return
w=$(window "VEXA Input File Preview - Part A")
sleep 0.3
import -window "$w" "$out_dir/scale2-preview-part-a.png" 2>/dev/null || true
on_screen "VEXA Input File Preview - Part A" 1280 1024
keys "VEXA Input File Preview - Part A" space # Continue has the focus
w=$(window "VEXA Input File Preview - Part B")
sleep 0.3
import -window "$w" "$out_dir/scale2-part-b.png" 2>/dev/null || true
on_screen "VEXA Input File Preview - Part B" 1280 1024
keys "VEXA Input File Preview - Part B" Tab Tab space # Save Changes
w=$(window "Save File As...")
sleep 0.3
import -window "$w" "$out_dir/scale2-save-dialog.png" 2>/dev/null || true
on_screen "Save File As..." 1280 1024
keys "Save File As..." Escape
keys "VEXA Input File Preview - Part B" Tab Tab space # past Back to Continue
on_screen "Rock Simulation Specifications" 1280 1024
keys "Rock Simulation Specifications" space
type_into "Simulation Dimensions" "1"
on_screen "Simulation Dimensions" 1280 1024
keys "Simulation Dimensions" Return Return space
w=$(window "$view")
on_screen "$view" 1280 1024
for _ in $(seq 120); do
  import -window "$w" "$out_dir/scale2-slope-view.png" 2>/dev/null || true
  give_keyboard "$w" 2>/dev/null && xdotool key space
  sleep 0.5
  xdotool search --onlyvisible --name "Analysis Point 1 Data" >/dev/null 2>&1 && break
done
on_screen "$data" 1280 1024
keys "$data" Escape
keys "Close" y
keys "Save Results" n
# The wizard's cell editor, wider than half the screen: it fits, scrolling across.
keys "$main_title" ctrl+n
on_screen "Input File Specifications" 1280 1024
type_into "Input File Specifications" "1"
keys "Input File Specifications" Return
type_into "Input File Specifications" "5"
keys "Input File Specifications" Return Return Return
type_into "Input File Specifications" "10"
keys "Input File Specifications" Return
type_into "Input File Specifications" "5"
keys "Input File Specifications" Return Return Return # past the remarks, Enter on the button
w=$(window "Input File Editor")
sleep 0.3
import -window "$w" "$out_dir/scale2-cell-editor.png" 2>/dev/null || true
on_screen "Input File Editor" 1280 1024
keys "Input File Editor" Escape
keys "Close" y
# The File menu is switched on again once the wizard has gone.
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Input File Editor$' >/dev/null 2>&1 || break
  sleep 0.1
done
in_front "$main_title"
sleep 0.3
keys "$main_title" alt+f x
for _ in $(seq 100); do
  kill -0 "$vexa_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$vexa_pid" 2>/dev/null && fail "the program did not end on File > Exit"
wait "$vexa_pid" || true
vexa_pid=

step="a design file: open the example design"
# The example design, beside a copy of its slope as its relative path names it.
mkdir -p "$work/designs"
cp "$source_dir/examples/designs/road_cut_fence.toml" "$work/designs/"
(cd "$work" && exec "$vexa" >"$work/vexa3.log" 2>&1) &
vexa_pid=$!
keys "$main_title" ctrl+o
type_into "Open Existing File" "$work/designs/road_cut_fence.toml"
keys "Open Existing File" Return
keys "VEXA Input File Preview - Part A" space # Continue has the focus
step="the Barriers screen from part B"
keys "VEXA Input File Preview - Part B" alt+d b # Design > Barriers...
w=$(window "Barriers")
sleep 0.3
import -window "$w" "$out_dir/barriers-screen.png" 2>/dev/null || true
help_on "Barriers" help-barriers
keys "Barriers" Escape
in_front "VEXA Input File Preview - Part B"
keys "VEXA Input File Preview - Part B" space # Continue kept the focus
step="the design's settings on the set-up screens"
w=$(window "Rock Simulation Specifications")
import -window "$w" "$out_dir/design-rock-specifications.png" 2>/dev/null || true
keys "Rock Simulation Specifications" space # Continue has the focus
keys "Simulation Dimensions" ctrl+a ctrl+c # the diameter has the focus
expect_clipboard "2"
keys "Simulation Dimensions" Return Return space # the design's diameter, ending cell, Begin
step="the run of the design with its fence and sampling line"
view3=
for _ in $(seq 100); do
  view3=$(xdotool search --onlyvisible --name "Spherical Rock:  2-ft dia" 2>/dev/null | head -1) && [ -n "$view3" ] && break
  sleep 0.1
done
[ -n "$view3" ] || fail "no slope view of the design's run"
for _ in $(seq 600); do
  import -window "$view3" "$out_dir/design-slope-view.png" 2>/dev/null || true
  give_keyboard "$view3" 2>/dev/null && xdotool key space
  sleep 0.5
  xdotool search --onlyvisible --name "Analysis Point 1 Data" >/dev/null 2>&1 && break
done
step="the barrier pages after the point pages"
keys "$data" space
keys "Optional Statistical Analysis" n
fence="Barrier 1: ditch fence  -  $input"
w=$(window "$fence")
sleep 0.5
import -window "$w" "$out_dir/barrier-page.png" 2>/dev/null || true
help_on "$fence" help-barrier-page
keys "$fence" space
keys "Barrier 2: road edge  -  $input" space
for page in "A.P. 1 Bounce Height Distribution" "A.P. 1 Velocity Distribution" \
  "Bounce Height Graph" "Velocity Graph"; do
  keys "$page  -  $input" space
done
keys "Data Collected at End of Each Cell  -  $input" Return
keys "Rocks Stopped  -  $input" Tab Tab space # from Print past Back to Next
step="final options: the PDF report with the barrier page"
design_pdf=$work/road_cut_fence.pdf
keys "Final Options" Tab Tab Tab Tab space # from Back to Save Results as PDF Report
keys "Report Title Block" Return
type_into "Save File As..." "$design_pdf"
keys "Save File As..." Return
for _ in $(seq 100); do
  [ -s "$design_pdf" ] && break
  sleep 0.1
done
[ -s "$design_pdf" ] || fail "no PDF report at $design_pdf"
sleep 0.5
barrier_page=
pages=$(pdfinfo "$design_pdf" | awk '/^Pages:/ {print $2}')
for ((k = 1; k <= pages; k++)); do
  if pdftotext -f "$k" -l "$k" "$design_pdf" - | grep -q "VEXA Barrier 1: ditch fence"; then
    barrier_page=$k
    break
  fi
done
[ -n "$barrier_page" ] || fail "the PDF report has no page of the ditch fence"
pdftoppm -f "$barrier_page" -l "$barrier_page" -r 60 -png "$design_pdf" "$out_dir/pdf-barrier-page"
step="final options: save the design file"
design_saved=$work/road_cut_saved.toml
keys "Final Options" Tab Tab Tab space # from the PDF button past the preview and Close
type_into "Save File As..." "$design_saved"
keys "Save File As..." Return
for _ in $(seq 50); do
  [ -s "$design_saved" ] && break
  sleep 0.1
done
grep -q '^\[\[barrier\]\]' "$design_saved" || fail "the saved design has no barrier"
grep -q '^rocks = 5000' "$design_saved" || fail "the saved design lost the number of rocks"
keys "Final Options" Escape
keys "Close" y
keys "Save Results" n
in_front "$main_title"
keys "$main_title" alt+f x
for _ in $(seq 100); do
  kill -0 "$vexa_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$vexa_pid" 2>/dev/null && fail "the program did not end on File > Exit"
wait "$vexa_pid" || true
vexa_pid=

echo "smoke: the whole road passed (pictures in $out_dir)"
