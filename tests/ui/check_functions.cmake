# Fails when the QTest executable EXE has test functions that are not registered as
# ctest tests (EXPECTED, ';'-separated, without data and set-up functions): one that
# the source reading missed would never run. EMULATOR, if any, starts EXE.
execute_process(COMMAND ${EMULATOR} ${EXE} -functions OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} -functions failed: ${status}")
endif()
string(REPLACE "()" "" listed "${listed}")
string(REGEX REPLACE "\n$" "" listed "${listed}")
string(REPLACE "\n" ";" listed "${listed}")
list(FILTER listed EXCLUDE REGEX "^(init|cleanup)(TestCase)?$")
list(SORT listed)
set(expected ${EXPECTED})
list(SORT expected)
if(NOT listed STREQUAL expected)
  message(FATAL_ERROR "test functions of ${EXE}: ${listed}\nregistered: ${expected}")
endif()
