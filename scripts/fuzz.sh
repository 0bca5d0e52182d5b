#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang and the address and
# undefined-behaviour sanitizers, and runs each over its seed corpus for the given time.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#
# Every fuzz/<name>_fuzz.cpp is a target; its seeds are fuzz/corpus/<name>/ (read only). New
# inputs the fuzzer finds go to build-fuzz/corpus/<name>/, so a later run goes on from them;
# a crashing input is kept in build-fuzz/artifacts/<name>/ and the script fails. At the end it
# prints the executions of each target.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

seconds="${1:-60}"
shift || true
case "$seconds" in '' | *[!0-9]*) echo "usage: $0 [seconds] [target ...]" >&2; exit 2 ;; esac

# clang and its sanitizer and libFuzzer runtimes.
TW_PACKAGES=(cmake ninja-build clang libclang-rt-dev libgtest-dev)
tw_install_packages

out="$TW_ROOT/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
tw_build "$out" -DTW_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$TW_ROOT"/fuzz/*_fuzz.cpp; do
    name="$(basename "$src" _fuzz.cpp)"
    targets+=("$name")
  done
fi

declare -A executions rate status
failed=0
for name in "${targets[@]}"; do
  bin="$out/fuzz/fuzz_$name"
  if [ ! -x "$bin" ]; then echo "no fuzz target $name" >&2; exit 2; fi
  seeds="$TW_ROOT/fuzz/corpus/$name"
  dirs=("$out/corpus/$name")
  if [ -d "$seeds" ]; then dirs+=("$seeds"); else echo "warning: $name has no seed corpus (fuzz/corpus/$name)" >&2; fi
  artifacts="$out/artifacts/$name/"
  log="$out/logs/$name.log"
  mkdir -p "${dirs[0]}" "$artifacts" "$(dirname "$log")"
  echo "== $name: $seconds s"
  set +e
  # -timeout: one input taking 10 s is a hang; leaks count as failures.
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$bin" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts" \
    "${dirs[@]}" >"$log" 2>&1
  rc=$?
  set -e
  executions[$name]="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  rate[$name]="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)"
  if [ $rc -eq 0 ]; then
    status[$name]=clean
  else
    status[$name]="FAILED (exit $rc, see $log and $artifacts)"
    failed=1
    grep -m1 -E 'ERROR: |runtime error|deadly signal|SUMMARY' "$log" >&2 || true
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true
done

echo
printf '%-16s %14s %12s  %s\n' target executions "per second" result
for name in "${targets[@]}"; do
  printf '%-16s %14s %12s  %s\n' "$name" "${executions[$name]:-?}" "${rate[$name]:-?}" "${status[$name]}"
done
exit $failed
