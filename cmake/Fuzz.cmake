# SPDX-License-Identifier: MIT
# MERVALO_FUZZ=ON (clang only) instruments every target for libFuzzer's coverage
# feedback with AddressSanitizer and UndefinedBehaviorSanitizer, and adds the fuzz
# targets of fuzz/. Configure a separate tree for it:
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DMERVALO_FUZZ=ON
option(MERVALO_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(MERVALO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(WARNING "MERVALO_FUZZ needs clang (CC=clang CXX=clang++); fuzz targets are skipped")
    set(MERVALO_FUZZ OFF)
  else()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # The sanitizer runtimes expect the shared C++ runtime: mervalo-cli links it
    # here (a normal variable overrides the option, CMP0077).
    set(MERVALO_STATIC_CLI OFF)
  endif()
endif()
