#!/usr/bin/env bash
# Self-play soak: the engine plays all four seats of seeded random deals with bench_selfplay,
# level by level. A level passes when the tool ends normally (it stops on an illegal card or a
# card not given) and no deal took longer than the limit.
#
#   scripts/soak.sh [level:deals ...]        default: 1:10000 3:200 4:100
#   TW_SOAK_DEAL_LIMIT=60                    seconds a deal may take (wall clock)
#
# Logs go to build/soak/level-<L>.log; the summary ends with the tool's figures per level. A
# level the tool does not offer is reported and skipped. Run it at low priority on a shared
# machine (nice -n 10 scripts/soak.sh).
set -euo pipefail
source "$(dirname "$0")/setup.sh"

runs=("$@")
[ ${#runs[@]} -gt 0 ] || runs=(1:10000 3:200 4:100)
limit_ms=$(( ${TW_SOAK_DEAL_LIMIT:-60} * 1000 ))

tw_install_packages
cmake -S "$TW_ROOT" -B "$TW_BUILD" -G Ninja >/dev/null
cmake --build "$TW_BUILD" -j "$(nproc)" --target bench_selfplay
tool="$TW_BUILD/bench/bench_selfplay"
logs="$TW_BUILD/soak"
mkdir -p "$logs"

failed=0
summary=()
for run in "${runs[@]}"; do
  level="${run%%:*}"
  deals="${run##*:}"
  log="$logs/level-$level.log"
  echo "== level $level, $deals deals (log: $log)"
  start=$(date +%s)
  set +e
  "$tool" --deals "$deals" --level "$level" >"$log" 2>&1
  rc=$?
  set -e
  took=$(( $(date +%s) - start ))
  if ! grep -q "^level $level, " "$log"; then
    summary+=("level $level: not offered by bench_selfplay; skipped")
    continue
  fi
  played=$(grep -cE '^deal +[0-9]+ +[NSEW] ' "$log" || true)
  slowest=$(awk '/^deal +[0-9]+ +[NSEW] / { ms = $(NF - 1); if (ms > max) max = ms } END { printf "%d", max }' "$log")
  verdict=passed
  if [ $rc -ne 0 ]; then
    verdict="FAILED (exit $rc: $(tail -n 1 "$log"))"
    failed=1
  elif [ "$slowest" -gt "$limit_ms" ]; then
    verdict="FAILED (a deal took $slowest ms)"
    failed=1
  fi
  summary+=("level $level: $played deals played in $took s, slowest deal $slowest ms: $verdict")
  summary+=("$(sed -n "/^level $level: /,\$p" "$log")")
done

echo
printf '%s\n' "${summary[@]}"
exit $failed
