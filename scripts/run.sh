#!/usr/bin/env bash
# Builds the program and starts it on the demo: a prepared program folder,
# a stack of generated student cards in the reader simulator, and tallyo
# reading them through its COM port (scripts/demo.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DCMAKE_BUILD_TYPE=Release -DTALLYO_BUILD_TESTS=OFF
exec scripts/demo.sh build
