#!/usr/bin/env bash
# Builds the window and writes docs/screenshot.png from the real program, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target mervalo-screenshot
QT_QPA_PLATFORM=offscreen build/tools/mervalo-screenshot docs/screenshot.png
echo "wrote docs/screenshot.png"
