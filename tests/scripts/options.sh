#!/usr/bin/env bash
# The scripts' options: scripts/build names and takes --release, refuses what it does not know,
# and every script's job count comes from BREKKA_JOBS (all cores by default).
set -uo pipefail
cd "$(dirname "$0")/../.."
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

usage=$(scripts/build --help 2>&1) || fail "scripts/build --help exits $?"
[[ "$usage" == *"--release"* && "$usage" == *"--sanitize"* ]] || fail "usage does not name --release and --sanitize: $usage"
scripts/build --bogus >/dev/null 2>&1; [ $? -eq 2 ] || fail "an unknown option does not exit 2"

[ "$(env -u BREKKA_JOBS scripts/jobs)" = "$(nproc)" ] || fail "scripts/jobs without BREKKA_JOBS is not every core"
[ "$(BREKKA_JOBS=3 scripts/jobs)" = "3" ] || fail "BREKKA_JOBS=3 is not taken"
for bad in 0 -1 two 3x ""; do
  out=$(BREKKA_JOBS="$bad" scripts/jobs 2>&1); code=$?
  if [ -z "$bad" ]; then
    [ "$out" = "$(nproc)" ] || fail "an empty BREKKA_JOBS is not every core"
  else
    [ $code -eq 2 ] && [[ "$out" == *"BREKKA_JOBS"* ]] || fail "BREKKA_JOBS=\"$bad\" is not refused clearly: $out"
  fi
done
for script in build test fuzz; do
  grep -q 'scripts/jobs' "scripts/$script" || fail "scripts/$script does not take its job count from scripts/jobs"
done
[ $failures -eq 0 ] && echo "script options are as documented"
exit $failures
