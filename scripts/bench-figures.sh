#!/usr/bin/env bash
# Writes the figures of a `./dev bench` run into docs/benchmarks.md: everything below the marker line
# is replaced by the run's date, the machine it ran on and what the bench printed (read from stdin).
# Usage: bench-figures.sh DOC WINE_HOW < bench output
set -euo pipefail
doc=$1 wine_how=$2
marker='<!-- Everything below is written by ./dev bench: do not edit by hand. -->'
grep -qxF "$marker" "$doc" || { echo "bench-figures: no marker line in $doc" >&2; exit 1; }
output=$(cat)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
{
  sed "/^$(printf '%s' "$marker" | sed 's/[][\/.*^$]/\\&/g')\$/q" "$doc"
  echo
  echo "## The last run"
  echo
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'); $(nproc) cores (${cpu:-processor unknown}), $(free -g | awk '/^Mem:/ {print $2}') GiB;"
  echo "$(wine --version 2>/dev/null || echo 'Wine unknown'), $wine_how; commit $(git -C "$(dirname "$doc")" rev-parse --short HEAD 2>/dev/null || echo unknown)."
  echo
  echo '```'
  printf '%s\n' "$output"
  echo '```'
} >"$doc.new"
mv "$doc.new" "$doc"
