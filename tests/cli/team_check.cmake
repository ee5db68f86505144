# Combines a team's votes into a document and checks the House written through what
# 'calc --json' prints of it, and the report's flag of a disagreement.
# -DCLI=path -DDOCUMENT=file.kuv -DVOTES=file.csv -DOUT=folder
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CLI} team --json --lang en --votes ${VOTES} ${DOCUMENT} -o ${OUT}/team.kuv
                RESULT_VARIABLE code OUTPUT_VARIABLE report ERROR_VARIABLE err)
string(REGEX REPLACE "[ \n]" "" compact "${report}")
if(NOT code EQUAL 0 OR NOT compact MATCHES
   "\"customer\":1,\"name\":\"Easytocarry\",\"votes\":\\[5.0,8.0,2.0\\],\"importance\":4.3,\"ratio\":4.0,\"disagreement\":true")
  message(FATAL_ERROR "team exited with ${code}\n${report}${err}")
endif()
execute_process(COMMAND ${CLI} calc --json --lang en ${OUT}/team.kuv
                RESULT_VARIABLE code OUTPUT_VARIABLE calc ERROR_VARIABLE err)
string(REGEX MATCHALL "\"importance\": [0-9.]+" found "${calc}")
if(NOT code EQUAL 0 OR NOT found STREQUAL "\"importance\": 4.3;\"importance\": 3.3;\"importance\": 2.0")
  message(FATAL_ERROR "calc of the combined House: ${code} ${found}\n${calc}${err}")
endif()
file(READ ${OUT}/team.kuv written)
string(REPLACE "\r" "" written "${written}")
if(NOT written MATCHES "\\[Team\\]\nMember1=Ann\nVotes1=5,3,\nMember2=Ben")
  message(FATAL_ERROR "the votes were not kept:\n${written}")
endif()
