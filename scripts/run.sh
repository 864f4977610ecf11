#!/usr/bin/env bash
# Builds Mervalo and starts the window. Installs what is missing first: only what
# building needs (scripts/deps.sh build), so the tests are not built here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVALO_BUILD_GUI=ON >/dev/null
# The window, its help document and mervalo-cli; the tests, where GoogleTest is
# installed, are built by scripts/test.sh.
cmake --build build -j"$(nproc)" --target mervalo help_document mervalo-cli
exec build/app/mervalo "$@"
