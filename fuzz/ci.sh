#!/usr/bin/env bash
# CI step of the fuzz target: installs clang and the fuzzer runtime when they
# are missing, builds fuzz/ryn_fuzz in build/fuzz and runs it on a copy of the
# corpus for FUZZ_SECONDS (default 120) with one worker per core (FUZZ_JOBS).
# Any finding fails the step; its reproducer is printed and kept in
# build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-120}
jobs=${FUZZ_JOBS:-$(nproc)}

packages=(clang libclang-rt-14-dev cmake make)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "==> installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
fi

echo "==> fuzz build in build/fuzz"
cmake --preset fuzz
cmake --build --preset fuzz -j"$(nproc)"

work=$(realpath build/fuzz)
rm -rf "$work/corpus" "$work/artifacts" "$work/tmp"
cp -r fuzz/corpus "$work/corpus"
mkdir "$work/artifacts" "$work/tmp"
# The private folders of the workers, and those that a worker stopped by a
# finding or at the end of the time leaves behind, stay in the build tree.
export TMPDIR="$work/tmp"

echo "==> fuzzing for ${seconds} s with ${jobs} workers"
status=0
# Fork mode ignores crashes, timeouts and running out of memory unless told
# otherwise; each of them is a finding here.
"$work/fuzz/ryn_fuzz" -fork="$jobs" -max_total_time="$seconds" -timeout=10 -max_len=4096 \
  -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 -close_fd_mask=2 \
  -dict=fuzz/ryn.dict -artifact_prefix="$work/artifacts/" "$work/corpus" || status=$?

shopt -s nullglob
found=("$work"/artifacts/*)
if [ "$status" -eq 0 ] && [ ${#found[@]} -eq 0 ]; then
  echo "==> no finding"
  exit 0
fi
echo "==> the fuzzer ended with status ${status} and left ${#found[@]} reproducer(s)"
for f in "${found[@]}"; do
  echo "--- $f ($(stat -c %s "$f") bytes), base64:"
  base64 "$f"
  echo "--- rerun: build/fuzz/fuzz/ryn_fuzz $f"
  "$work/fuzz/ryn_fuzz" "$f" 2>&1 | tail -n 60 || true
done
exit 1
