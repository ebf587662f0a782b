# Replays one recorded session of the signature and fails unless its hash is the one recorded
# beside it in tests/signature/hashes.
file(STRINGS ${DIR}/hashes lines REGEX "^${NAME} ")
if(NOT lines)
  message(FATAL_ERROR "no hash recorded for ${NAME}")
endif()
string(REGEX REPLACE "^${NAME} " "" expected "${lines}")
execute_process(COMMAND ${SIM} replay ${DIR}/${NAME}.record --hash --check
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the replay of ${NAME} failed (${status}):\n${out}\n${err}")
endif()
string(REGEX MATCH "hash [0-9a-f]+" replayed "${out}")
if(NOT replayed STREQUAL expected)
  message(FATAL_ERROR "${NAME}: recorded '${expected}' but replayed '${replayed}'")
endif()
message(STATUS "${NAME}: ${replayed}")
