#!/usr/bin/env bash
# Random testing of ryn: fuzz/run.sh [seconds] [ryn-binary] [seed]
#
# Loops for the given time (default 60 s): gen.py writes a case into a fresh
# directory, ryn runs on it under `timeout 10`, and a case that goes wrong is
# kept under $RESULTS (default fuzz/results/<seed>). Going wrong means: a
# signal, an exit status other than 0 and 1, a sanitizer report or a failed
# assertion on standard error, a hang, anything on standard output, status 1
# whose last message is not an "Error!" line, or status 0 with an "Error!".
set -u

secs=${1:-60}
ryn=$(realpath "${2:-build/fuzz-san/ryn}")
seed=${3:-$RANDOM$RANDOM}
here=$(dirname "$(realpath "$0")")
results=${RESULTS:-$here/results/$seed}
work=$(mktemp -d "${TMPDIR:-/tmp}/ryn-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$results"

# Runs may be many at once: memory and output files are bounded, and a run
# that passes a bound is reported as such (see signature below).
export ASAN_OPTIONS=detect_leaks=1:exitcode=86:hard_rss_limit_mb=1500:allocator_may_return_null=1
export LSAN_OPTIONS=exitcode=86
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=87

# A short name for what went wrong, so that repeats of one failure are counted together.
signature() {  # status stderr stdout
  local st=$1 err=$2 out=$3 kind frame
  kind=$(grep -m1 -oE 'AddressSanitizer: [a-z-]+|LeakSanitizer|runtime error: [^0-9]{0,60}|Assertion failed: [^,]*|RSS limit' "$err")
  frame=$(grep -m1 -oE '#[0-9]+ 0x[0-9a-f]+ in ryn::[A-Za-z_:]+' "$err" | sed 's/.* in //')
  if [[ -n $kind ]]; then echo "$kind ${frame:-}"
  elif ((st == 124)); then echo "timeout"
  elif ((st == 128 + 25)); then echo "output file over 1 GiB"
  elif ((st > 128)); then echo "signal $((st - 128))"
  elif ((st != 0 && st != 1)); then echo "status $st"
  elif [[ -s $out ]]; then echo "stdout written"
  elif ((st == 1)) && ! grep -q "Error! " "$err"; then echo "status 1 without an Error! line"
  elif ((st == 0)) && grep -q 'Error! ' "$err"; then echo "status 0 after an Error! line"
  fi
}

sanitized=false
grep -q __asan_init "$ryn" && sanitized=true
end=$((SECONDS + secs))
n=0
bad=0
declare -A seen
while ((SECONDS < end)); do
  id=$seed-$n
  rm -rf "$work/orig" "$work/run"
  python3 "$here/gen.py" --seed "$id" --dir "$work/orig" || { echo "gen.py failed on $id"; exit 2; }
  cp -r "$work/orig" "$work/run"
  mapfile -d '' args < "$work/orig/args"
  (cd "$work/run" && ulimit -f $((1024 * 1024)) && { $sanitized || ulimit -v $((3 * 1024 * 1024)); } &&
    exec timeout -k 2 10 "$ryn" "${args[@]}" > "$work/stdout" 2> "$work/stderr")
  st=$?
  n=$((n + 1))
  ((n % 100 == 0)) && echo "$n" > "$results/count"
  sig=$(signature "$st" "$work/stderr" "$work/stdout")
  [[ -z $sig ]] && continue
  bad=$((bad + 1))
  seen[$sig]=$(( ${seen[$sig]:-0} + 1 ))
  keep="$results/$id"
  mkdir -p "$keep"
  cp -r "$work/orig" "$keep/files"
  cp "$work/stderr" "$keep/stderr"
  cp "$work/stdout" "$keep/stdout"
  echo "$st" > "$keep/status"
  echo "$sig" > "$keep/signature"
  echo "case $id: $sig"
done

echo "== $n cases, $bad failures, seed $seed, binary $ryn"
for s in "${!seen[@]}"; do echo "  ${seen[$s]}x  $s"; done
echo "$n" > "$results/count"
