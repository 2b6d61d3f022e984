#!/usr/bin/env bash
# What a blind user hears: Orca itself, speaking through speech-dispatcher and espeak-ng into
# ALSA's null device, reads the program on a private X server and accessibility bus. Orca starts
# after the program, as when a user turns it on while the program runs, and the program is told
# nothing of assistive technology beforehand. The test gives the keys and presses a user gives
# (Tab, Space, the arrows, Orca's flat review keys, a press on Panel1 with arrow steps, Enter and
# Escape, a drag with the mouse, and the move menu from the keyboard alone) and then checks what
# Orca said, line by line, in its debug log: each check-list item with its state and its change,
# the chart's title, role and data, the four bars with their values from A to D, the menu's
# entries, and each move's news.
set -euo pipefail
. "$(dirname "$0")/accessibility_session.sh"
enter_accessibility_session "$0" "$@"
program=$1
xprobe=$2
here=$(dirname "$0")
. "$here/desktop_lib.sh"

work=$(mktemp -d)
at_exit "rm -rf '$work'"
mkdir -p "$work/orca" "$work/speechd/modules" "$work/logs" "$work/bin"
# Orca refuses to start beside another Orca of the same user, as a developer's own may run: the
# test's runs in a process namespace of its own, where it sees no other. One stands in for the
# developer's, so that the test shows this wherever it runs.
cp "$(command -v sleep)" "$work/bin/orca"
"$work/bin/orca" 1000 &
# Orca writes into its settings folder; the settings themselves spare it the set-up dialogue.
cp "$here/orca/user-settings.conf" "$work/orca/"
cp "$here/orca/speechd.conf" "$work/speechd/"
touch "$work/speechd/modules/espeak-ng.conf"

# The speech server in the foreground, with the socket Orca looks for in the runtime folder.
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" --log-dir "$work/logs" \
  >"$work/logs/speechd.out" 2>&1 &
speech_log=$work/logs/speech-dispatcher.log
if ! until_true test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"; then
  echo "FAIL: speech-dispatcher did not start"
  exit 1
fi

env -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON "$program" 2>"$work/logs/program.log" &
pid=$!
window=$(form_window)
xdotool windowfocus --sync "$window"
unshare --map-current-user --pid --fork --mount-proc --kill-child \
  orca -u "$work/orca" --debug-file "$work/orca.log" >"$work/logs/orca.out" 2>&1 &
orca_namespace=$!

# What the speech server has been given so far, one message a line, without speech markup.
said() {
  sed -n 's/^.*Queueing message |\(.*\)| with priority.*$/\1/p' "$speech_log" 2>/dev/null | sed 's/<[^>]*>//g'
}
said_since() {  # said_since <count> <words>: a message after the first count has those words
  said | tail -n +$(($1 + 1)) | grep -qF -- "$2"
}
# step <words> <xdotool arguments...>: gives the input, then waits until the speech server was
# given a message with those words (Orca's own log is written only when it ends).
step() {
  local words=$1 before
  shift
  before=$(said | wc -l)
  [ $# -eq 0 ] || xdotool "$@"
  until_true said_since "$before" "$words" || fail "nothing with '$words' was said after: ${*:-start}"
}
orca_key() {  # orca_key <key>: the key with Orca's modifier held, Insert on the keypad
  echo keydown KP_Insert key "$1" keyup KP_Insert
}

step "Button1 push button"
step "AAA check box not checked" key Tab key Tab
step "checked" key space
step "BBB check box not checked" key Down
# Flat review from a button: on a loaded machine Qt may give up waiting for Orca and hand a
# review key to the focused control as well, which in the list would move the current item.
step "BitBtn1 push button" key shift+Tab
# The window's last line is the chart's bars, the one above it the title.
step "A, " $(orca_key KP_Page_Up)
step "棒グラフの例" key KP_Home
step "chart" $(orca_key KP_Begin)
step "A, " key KP_Page_Up
step "label" $(orca_key KP_Begin)
# The next words of the line: A's value, then B, whose bar is then reviewed.
step "B, " key KP_Right key KP_Right
step "label" $(orca_key KP_Begin)

# Panel1 (33, 34 when designed) held with the mouse, moved two steps right and two down,
# dropped with Enter; then held again, one step left, put back with Escape.
geometry "$window"
xdotool mousemove $((left + 113)) $((top + 65))
step "Panel1 picked up" mousedown 1
step "at 41, 34" key Right
step "at 49, 34" key Right
step "at 49, 42" key Down
step "at 49, 50" key Down
step "Panel1 dropped at 49, 50" key Return
xdotool mouseup 1
step "Panel1 picked up" mousedown 1
step "at 41, 50" key Left
step "Panel1 put back at 49, 50" key Escape
xdotool mouseup 1
# Held once more and dragged 30 right and 20 down with the mouse: only the drop is told.
xdotool mousemove $((left + 129)) $((top + 81))
step "Panel1 picked up" mousedown 1
for offset in 10 20 30; do xdotool mousemove $((left + 129 + offset)) $((top + 81 + offset * 2 / 3)); done
step "Panel1 dropped at 79, 70" mouseup 1
# From the keyboard alone: the move menu, Panel1 chosen from it, one step right, dropped.
step "BitBtn1" key Menu
step "Panel1" key Home
step "Panel1 picked up" key Return
step "at 87, 70" key Right
step "Panel1 dropped at 87, 70" key Return

# Orca acts on the signal only when an event wakes it: a key press.
pkill -TERM -P "$orca_namespace"
for _ in $(seq 1 100); do
  grep -q "ORCA: Shutdown complete" "$work/orca.log" 2>/dev/null && break
  xdotool key shift
  sleep 0.2
done
grep -q "ORCA: Shutdown complete" "$work/orca.log" || fail "Orca did not shut down"

# Orca's own record of what it said, one utterance a line.
sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[[{].*\$/\1/p" "$work/orca.log" >"$work/spoken.txt"
heard() {  # heard <what> <utterance>: Orca said exactly that
  if grep -qxF -- "$2" "$work/spoken.txt"; then echo "ok: $1"; else fail "$1: Orca never said '$2'"; fi
}
heard "Tab into the list says its current item and state" "AAA check box not checked."
heard "Space says the new state" "checked"
heard "the next item with its state" "BBB check box not checked."
heard "flat review: the chart's title on its own line" "棒グラフの例"
heard "the chart's own object: its title and role" "棒グラフの例 chart."
heard "the move menu opens on the focused control's entry" "BitBtn1."
heard "the menu's first entry" "Panel1."
data=$(grep -xE 'A [0-9]+, B [0-9]+, C [0-9]+, D [0-9]+\.' "$work/spoken.txt" | head -n 1 || true)
check "the chart's own object: its data, A to D" yes "$([ -n "$data" ] && echo yes || echo no)"
values=($(echo "$data" | grep -oE '[0-9]+'))
if [ ${#values[@]} -eq 4 ]; then
  heard "flat review: the bars on one line, A to D, with their values" \
    "A, ${values[0]} B, ${values[1]} C, ${values[2]} D, ${values[3]}"
  heard "a bar reviewed: its label and value" "A, ${values[0]} label."
  heard "the next bar reviewed" "B, ${values[1]} label."
fi
for news in "Panel1 picked up" "at 41, 34" "at 49, 34" "at 49, 42" "at 49, 50" "Panel1 dropped at 49, 50" \
            "at 41, 50" "Panel1 put back at 49, 50" "Panel1 dropped at 79, 70" "at 87, 70" \
            "Panel1 dropped at 87, 70"; do
  heard "the move's news: $news" "notification $news."
done
# Six steps from the keyboard; following the mouse is not told step by step.
check "only the arrow keys' steps are told" 6 "$(grep -c '^notification at ' "$work/spoken.txt" || true)"
if [ "$failures" -gt 0 ]; then
  echo "--- what Orca said:"
  cat "$work/spoken.txt"
fi

close_window "$xprobe" "$window" "$pid"
wait "$pid" || fail "exit status after the close: $?"
finish
