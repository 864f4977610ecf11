# SPDX-License-Identifier: MIT
# MERVALO_SANITIZE=ON builds every target with AddressSanitizer (LeakSanitizer comes
# with it on Linux) and UndefinedBehaviorSanitizer. A UB report aborts the test that
# hit it instead of scrolling past. float-cast-overflow is named on its own because
# GCC leaves it out of "undefined" and a long double to integer cast is easy to get wrong.
option(MERVALO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(MERVALO_SANITIZE)
  set(_mervalo_sanitize -fsanitize=address,undefined,float-cast-overflow
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${_mervalo_sanitize})
  add_link_options(${_mervalo_sanitize})
  # The sanitizer runtimes expect the shared C++ runtime: mervalo-cli links it
  # here (a normal variable overrides the option, CMP0077).
  set(MERVALO_STATIC_CLI OFF)
endif()
