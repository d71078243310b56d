#!/usr/bin/env bash
# Builds the program and starts it from a prepared program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DCMAKE_BUILD_TYPE=Release -DTALLYO_BUILD_TESTS=OFF
exec build/bin/tallyo "$@"
