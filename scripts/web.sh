#!/usr/bin/env bash
# The web page: the core compiled to WebAssembly with emscripten, and the site around it.
# Installs what is missing first.
# Usage: scripts/web.sh [build|serve] [--port N]
#   build   writes the site to build-web/site/ (index.html and everything it loads)
#   serve   builds it and serves it on http://127.0.0.1:8080/ (the default)
set -euo pipefail
cd "$(dirname "$0")/.."

action=serve
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    build|serve) action=$1 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    *) echo "usage: $0 [build|serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/deps.sh web

# Debian's emscripten finds its JavaScript tools' modules among the system's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=$(nproc)
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build build-web -j"$jobs" --target site
echo "mervalo: the site is in build-web/site/"

if [ "$action" = serve ]; then
  exec python3 scripts/serve_site.py build-web/site --port "$port"
fi
