#!/usr/bin/env bash
# Renders the application icon data/icons/mervalo.svg into the PNG sizes that the
# install puts under share/icons/hicolor and the window reads without an SVG plugin.
# Run it after editing the SVG and commit the PNGs, so a build never needs an SVG
# renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons"
command -v rsvg-convert >/dev/null || { echo "render-icons: install librsvg2-bin" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
    mervalo.svg --output "${size}x${size}/mervalo.png"
done
