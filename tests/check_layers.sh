#!/usr/bin/env bash
# Fails when a folder includes a folder above it: the source folders are layers, and each
# includes only itself and the layers below it. Fails too when two layers hold a source
# file of the same name, which a reader takes for one another.
#   tests/check_layers.sh [source-root]     (default: the folder above this script)
set -euo pipefail

root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The layers, from top to bottom, as layers.txt lists them (CMake builds the same list).
layers=()
while IFS= read -r line; do
  [[ $line =~ ^[a-z] ]] && layers+=("$line")
done < layers.txt
if [ ${#layers[@]} -eq 0 ]; then
  echo "layers.txt: no layers listed"
  exit 1
fi
# Folders outside the order: they may include any layer.
outside=(tests fuzz bench)

declare -A rank=()
for i in "${!layers[@]}"; do rank[${layers[i]}]=$i; done
declare -A free=()
for d in "${outside[@]}"; do free[$d]=1; done

is_source() { [[ $1 == *.cc || $1 == *.h || $1 == *.cpp || $1 == *.hpp ]]; }

status=0

# A folder that holds sources must have a place: a layer, or outside the order.
# Hidden folders and build trees hold none of ryn's own sources.
for dir in */; do
  dir=${dir%/}
  [[ -v rank[$dir] || -v free[$dir] || $dir == build || -e $dir/CMakeCache.txt ]] && continue
  while IFS= read -r -d '' f; do
    if is_source "$f"; then
      echo "$dir/: holds sources but is not in the layer order"
      status=1
      break
    fi
  done < <(find "$dir" -type f -print0)
done

# Every include written "folder/file.h" from a layer must name that layer or one below it.
# Anything else found in the root breaks the order: a layer above, a folder outside the
# order, a folder that is not in it. A first part that is no folder here is no file of ours.
for layer in "${layers[@]}"; do
  [[ -d $layer ]] || continue
  while IFS= read -r -d '' file; do
    is_source "$file" || continue
    while IFS= read -r hit; do
      line=${hit%%:*}
      path=${hit#*:}
      path=${path#*\"}
      path=${path%%\"*}
      [[ $path == */* ]] || continue
      target=${path%%/*}
      [[ -d $target ]] || continue
      if [[ -v rank[$target] ]] && (( rank[$target] >= rank[$layer] )); then continue; fi
      # A unit test beside the code it tests may use the shared test support.
      if [[ $file == *_test.cc && $target == tests ]]; then continue; fi
      echo "$file:$line: $layer includes $target"
      status=1
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
  done < <(find "$layer" -type f -print0 | sort -z)
done

# One file name per thing: no two layers hold a source of the same name.
declare -A home=()
for layer in "${layers[@]}"; do
  [[ -d $layer ]] || continue
  while IFS= read -r -d '' file; do
    is_source "$file" || continue
    name=${file##*/}
    if [[ -v home[$name] && ${home[$name]} != "$layer" ]]; then
      echo "$file: ${home[$name]}/$name has the same name"
      status=1
    fi
    home[$name]=$layer
  done < <(find "$layer" -type f -print0 | sort -z)
done

exit "$status"
