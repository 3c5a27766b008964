#!/usr/bin/env bash
# The fast-forward changes only how soon the lines come: the run of fast-forward.play prints the
# same lines, at the same game times and in the same order, as a run of the same seed without it.
#   fast-forward-same-lines.sh BREKKA SCRIPT
set -euo pipefail
brekka=$1 script=$2
# The card lines differ by design (Space puts the card away); the end line by the run's length.
lines() { grep -v -e "controls card" -e "  end$"; }
hurried=$("$brekka" --headless --play "$script" | lines)
plain=$("$brekka" --headless --seed 7 --seconds 40 | lines | head -n "$(grep -c '' <<< "$hurried")")
if [ "$hurried" != "$plain" ]; then
  diff <(echo "$plain") <(echo "$hurried") >&2 || true
  echo "fast-forward-same-lines: the hurried run printed other lines than the plain one" >&2
  exit 1
fi
grep -q "player in guest bedroom" <<< "$hurried"
echo "fast-forward-same-lines: $(grep -c '' <<< "$hurried") lines, the same with and without the fast-forward"
