#!/bin/sh
# Fails when a C++ source of the project differs from its .clang-format.
# Usage: tools/format-check.sh [clang-format]
set -eu
cd "$(dirname "$0")/.."
format=${1:-clang-format}
if [ -d .git ] || [ -f .git ]; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 "$format" --dry-run -Werror
else
  find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 "$format" --dry-run -Werror
fi
