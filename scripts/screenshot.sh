#!/usr/bin/env bash
# Builds the window and writes docs/screenshot.png and, under a dark desktop palette,
# docs/screenshot-dark.png from the real program, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target mervalo-screenshot
QT_QPA_PLATFORM=offscreen build/tools/mervalo-screenshot docs/screenshot.png
QT_QPA_PLATFORM=offscreen build/tools/mervalo-screenshot --dark docs/screenshot-dark.png
echo "wrote docs/screenshot.png and docs/screenshot-dark.png"
