# Deploys a document to the next phase and checks the House written through what 'calc --json'
# prints of it: the technical requirements as customer requirements with their importances.
# -DCLI=path -DDOCUMENT=file.kuv -DEXPECTED=calc.json -DOUT=folder
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CLI} deploy --lang en --technicals 4 ${DOCUMENT} -o ${OUT}/next.kuv
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "deploy exited with ${code}\n${err}")
endif()
execute_process(COMMAND ${CLI} calc --json --lang en ${OUT}/next.kuv
                RESULT_VARIABLE code OUTPUT_VARIABLE calc ERROR_VARIABLE err)
file(READ ${EXPECTED} expected)
if(NOT code EQUAL 0 OR NOT calc STREQUAL expected)
  message(FATAL_ERROR "calc of the next phase exited with ${code}, printed\n${calc}${err}")
endif()
# Deploying again over the same file starts a new document: the first one's description goes.
file(APPEND ${OUT}/next.kuv "[Memo]\r\nLine1=kept?\r\n")
execute_process(COMMAND ${CLI} deploy --lang en --technicals 4 ${DOCUMENT} -o ${OUT}/next.kuv
                RESULT_VARIABLE code)
file(READ ${OUT}/next.kuv again)
string(FIND "${again}" "kept?" stale)
if(NOT code EQUAL 0 OR NOT stale EQUAL -1)
  message(FATAL_ERROR "a second deploy exited with ${code} or kept the old file's keys")
endif()
