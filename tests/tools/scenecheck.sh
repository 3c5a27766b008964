#!/usr/bin/env bash
# The scene checker from the command line: scenecheck SCENECHECK FIXTURE
# A scene file is checked by its path alone, each problem is printed once, a SCENE that is
# neither a file nor a listed scene is named, and --unwired reports the unused component types.
set -uo pipefail
scenecheck=$1
fixture=$2
cd "$(mktemp -d)" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$("$scenecheck" "$fixture/scenes/Cellar.json" 2>&1); code=$?
[ $code -eq 0 ] && [ "$out" = "scenes are clean" ] || fail "a scene file outside the build list: exit $code: $out"

out=$("$scenecheck" "$fixture/scenes/Broken.json" 2>&1); code=$?
[ $code -eq 1 ] || fail "a broken scene file exits $code"
for message in "objects[0].layer: expected a layer from 0 to 31" "objects[1].template: no template named \"Nowhere\""; do
  count=$(grep -cF "$message" <<<"$out")
  [ "$count" -eq 1 ] || fail "\"$message\" is printed $count times: $out"
done
grep -qx "2 problem(s) found" <<<"$out" || fail "no count of the problems: $out"

out=$("$scenecheck" --content "$fixture" Hall 2>&1); code=$?
[ $code -eq 2 ] || fail "a SCENE that is neither a file nor listed exits $code"
[[ "$out" == *"\"Hall\" is neither a scene file"*"nor a scene of $fixture/scenes/build.json"* ]] ||
  fail "a SCENE that is neither is not named clearly: $out"

out=$("$scenecheck" --content "$fixture" --unwired 2>&1); code=$?
[ $code -eq 0 ] || fail "--unwired exits $code"
types=$(head -n -1 <<<"$out")
grep -qx "AudioSource" <<<"$types" || fail "--unwired does not list AudioSource, which nothing uses: $out"
for used in Camera PointLight Renderer ParticleEmitter; do
  ! grep -qx "$used" <<<"$types" || fail "--unwired lists $used, which the fixture uses"
done
sort -c <<<"$types" 2>/dev/null || fail "--unwired does not list the types sorted"
tail -n 1 <<<"$out" | grep -qE "^$(wc -l <<<"$types") of [0-9]+ registered component types are used by no scene or template$" ||
  fail "no count line that matches the list: $(tail -n 1 <<<"$out")"

[ $failures -eq 0 ] && echo "scenecheck behaves as documented"
exit $failures
