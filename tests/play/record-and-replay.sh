#!/usr/bin/env bash
# Plays a script in a window (under a virtual display when there is none) while recording it,
# then replays the recording headless: both runs must print the same lines, and the replay
# must find the lines the recording saw.
#   record-and-replay.sh BREKKA SCRIPT WORKDIR
set -euo pipefail
brekka=$1 script=$2 work=$3
mkdir -p "$work"
rm -f "$work"/recording.play "$work"/window.txt "$work"/headless.txt

# The window run loads the system's GL, X and D-Bus libraries, some of which keep memory past
# exit; a sanitizer build checks it for leaks no further (the headless replay, like the rest of
# the suite, still is). OpenAL plays to its null device, since a test machine has no sound card.
window=(env ALSOFT_DRIVERS=null ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
        "$brekka" --play "$script" --record "$work/recording.play")
if [ -z "${DISPLAY:-}" ]; then
  window=(xvfb-run -a -s "-screen 0 1280x720x24" "${window[@]}")
fi
"${window[@]}" > "$work/window.txt" 2> "$work/window.err" || { cat "$work/window.err" >&2; exit 1; }
"$brekka" --headless --replay "$work/recording.play" > "$work/headless.txt"
if ! diff "$work/window.txt" "$work/headless.txt"; then
  echo "record-and-replay: the replay printed other lines than the window run" >&2
  exit 1
fi
grep -q "noise at" "$work/headless.txt" || { echo "record-and-replay: the run never reached the creaking board" >&2; exit 1; }
echo "record-and-replay: $(grep -c '' "$work/headless.txt") lines, the same in the window and the replay"
