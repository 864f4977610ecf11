#!/usr/bin/env bash
# Builds everything and runs every test, headless. Installs what is missing first.
#   1. the normal build in build/ and all its tests;
#   2. the same code with AddressSanitizer, LeakSanitizer and UBSan in build-asan/,
#      all tests again;
#   3. a short run of every fuzz target (clang, build-fuzz/; scripts/fuzz.sh);
#   4. the cross builds (scripts/cross.sh): mervalo-cli for Windows with its tests
#      under wine, and the catalogue and mervalo-cli for arm64 with their tests under
#      qemu-user. Each is skipped, saying why, where its tools cannot be installed;
#      with MERVALO_REQUIRE_CROSS=1 (as .ci/run sets it) that fails the run instead;
#   5. the web page (scripts/web.sh build, build-web/) in headless Chromium against
#      mervalo-cli (tests/web/), skipped, saying why, where emscripten or Chromium
#      cannot be installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
# The browser goes in first: its libraries are on the machine while every other
# step runs, the sanitizers' included, as on a developer's desktop.
browser=yes
if ! bash scripts/deps.sh browser || ! bash scripts/deps.sh web; then
  browser=no
fi
jobs=$(nproc)
# Tests on, whatever an earlier configure chose; a tree without tests fails in ctest.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVALO_BUILD_TESTS=ON >/dev/null
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"

echo "== sanitizers (build-asan/)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVALO_SANITIZE=ON \
  -DMERVALO_BUILD_TESTS=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs"

echo "== fuzzing, 20 s per target (build-fuzz/)"
bash scripts/fuzz.sh 20

echo "== cross builds"
for target in windows arm64; do
  # Only a failed install skips a cross build; a failed build or test fails the run.
  if ! bash scripts/deps.sh "$target"; then
    if [ "${MERVALO_REQUIRE_CROSS:-0}" = 1 ]; then
      echo "mervalo: the $target cross build is required here, but its tools could not be" \
        "installed (bash scripts/deps.sh $target says why)" >&2
      exit 1
    fi
    echo "mervalo: skipped the $target cross build: its tools could not be installed" \
      "(bash scripts/deps.sh $target says why)" >&2
    continue
  fi
  args=("$target")
  [ "$target" = arm64 ] && args+=(--cli)
  bash scripts/cross.sh "${args[@]}"
done

echo "== web page (build-web/)"
if [ "$browser" = yes ]; then
  bash scripts/web.sh build
  # Debian's python3, which has the selenium package (not another python on PATH).
  /usr/bin/python3 tests/web/page_test.py build-web/site build/cli/mervalo-cli
else
  echo "mervalo: skipped the web page's tests: emscripten or Chromium could not be" \
    "installed (bash scripts/deps.sh web; bash scripts/deps.sh browser say why)" >&2
fi
