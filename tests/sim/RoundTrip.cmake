# Runs jackline-sim ARGS with --record and --hash, replays the record with --hash, and fails
# unless both ran and printed the same hash line.
file(MAKE_DIRECTORY ${WORK})
set(record ${WORK}/session.record)
execute_process(COMMAND ${SIM} ${ARGS} --record ${record} --hash
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the recorded run failed (${status}):\n${out}\n${err}")
endif()
string(REGEX MATCH "hash [0-9a-f]+" recorded "${out}")
execute_process(COMMAND ${SIM} replay ${record} --hash --check
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay failed (${status}):\n${out}\n${err}")
endif()
string(REGEX MATCH "hash [0-9a-f]+" replayed "${out}")
if(recorded STREQUAL "" OR NOT recorded STREQUAL replayed)
  message(FATAL_ERROR "recorded '${recorded}' but replayed '${replayed}'")
endif()
message(STATUS "both runs: ${recorded}")
