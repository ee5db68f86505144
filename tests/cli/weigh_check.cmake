# What 'weigh -o' writes: nothing at all when the document holds a refused value (written back,
# the value would be lost), and the document on standard output with the report on standard
# error for -o -.
# -DCLI=path -DDOCUMENT=file.kuv -DPAIRS=pairs.csv -DOUT=folder
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(READ ${DOCUMENT} text)
string(REPLACE "C1T1=9" "C1T1=7" refused "${text}")
if(refused STREQUAL text)
  message(FATAL_ERROR "the fixture no longer holds C1T1=9")
endif()
file(WRITE ${OUT}/refused.kuv "${refused}")
execute_process(COMMAND ${CLI} weigh --lang en ${OUT}/refused.kuv --pairs ${PAIRS} -o ${OUT}/refused.kuv
                RESULT_VARIABLE code ERROR_VARIABLE err)
file(READ ${OUT}/refused.kuv after)
if(NOT code EQUAL 2 OR NOT after STREQUAL refused OR NOT err MATCHES "refused value")
  message(FATAL_ERROR "a refused value: exit ${code}, the file changed or no message\n${err}")
endif()

execute_process(COMMAND ${CLI} weigh --lang en ${DOCUMENT} --pairs ${PAIRS} -o -
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(FIND "${out}" "[Judgements]" judgements)
if(NOT code EQUAL 0 OR judgements EQUAL -1 OR NOT err MATCHES "lambda max" OR EXISTS ${OUT}/-)
  message(FATAL_ERROR "-o -: exit ${code}, the document or the report is not where it belongs\n${err}")
endif()
