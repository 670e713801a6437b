#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) on the product's files of a native tree, the OS-free code, and
# fails with its findings. Usage: check-tidy.sh <native build tree> [jobs]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tree=$1 jobs=${2:-$(nproc)}
mapfile -t files < <(python3 - "$tree/compile_commands.json" "$root" "$tree" <<'PY'
import json, os, sys
commands, root, tree = sys.argv[1], sys.argv[2] + "/", os.path.realpath(sys.argv[3]) + "/"
files = {os.path.realpath(c["file"]) for c in json.load(open(commands))}
print("\n".join(sorted(f for f in files if f.startswith(root) and not f.startswith(tree)
                       and not f.startswith(root + "tests/") and not f.startswith(root + "build/"))))
PY
)
[ ${#files[@]} -gt 0 ] || { echo "tidy: no product files in $tree/compile_commands.json" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if printf '%s\0' "${files[@]}" | xargs -0 -n 4 -P "$jobs" clang-tidy -p "$tree" --quiet --extra-arg=-Wno-unknown-warning-option >"$log" 2>&1; then
  echo "tidy: ${#files[@]} files of the OS-free code, no findings"
else
  grep -v ' warnings\? generated\.$\|^Suppressed \|^Use -header-filter\|treated as errors\.$' "$log" >&2 || true
  echo "tidy: findings in the OS-free code (the checks are in .clang-tidy)" >&2
  exit 1
fi
