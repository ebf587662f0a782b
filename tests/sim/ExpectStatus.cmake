# Runs a scenario script (with the options in EXTRA) and fails unless it exits with STATUS and its output holds PATTERN.
execute_process(COMMAND ${SIM} script ${SCRIPT} ${EXTRA}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, wanted ${STATUS}:\n${out}\n${err}")
endif()
string(REPLACE "\\n" "\n" pattern "${PATTERN}")
string(FIND "${out}${err}" "${pattern}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output lacks '${pattern}':\n${out}\n${err}")
endif()
