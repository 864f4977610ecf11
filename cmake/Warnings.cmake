# SPDX-License-Identifier: MIT
# Compiler warnings for Mervalo's own code only: set per target, never through
# add_compile_options or CMAKE_CXX_FLAGS, so code built beside ours (a parent project,
# a vendored library) and a packager's own flags are left as they are.
set(MERVALO_WARNING_FLAGS -Wall -Wextra -Wpedantic)

# Puts the warning flags on every compiled target defined under DIR (recursively)
# whose sources are ours, i.e. lie inside this project's source tree.
function(mervalo_warnings_on_own_targets dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(source_dir ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source_dir}" NORMALIZE ours)
    if(ours AND NOT imported AND type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_compile_options(${target} PRIVATE
        "$<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU,Clang>>:${MERVALO_WARNING_FLAGS}>")
    endif()
  endforeach()
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    mervalo_warnings_on_own_targets(${subdir})
  endforeach()
endfunction()
