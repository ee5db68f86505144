# Runs a command and compares its standard output with an expected file.
# -DCOMMAND="prog;arg;..." -DEXPECTED=file -DEXIT_CODE=n
execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE out RESULT_VARIABLE code)
if(NOT code EQUAL EXIT_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}\n${out}")
endif()
if(EXPECTED)
  file(READ ${EXPECTED} expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${out}")
  endif()
endif()
