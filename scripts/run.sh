#!/usr/bin/env bash
# Builds Mervalo and starts the window. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
if [ -x build/app/mervalo ]; then
  exec build/app/mervalo "$@"
fi
exec build/cli/mervalo-cli --help
