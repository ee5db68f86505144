# Exports a document as CSV and as JSON and checks what was written: the CSV's byte order mark,
# line ends and a name, the JSON's inputs, and that its results are what 'calc --json' prints.
# A document that cannot be read leaves no output behind.
# -DCLI=path -DDOCUMENT=file.kuv -DOUT=folder
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

execute_process(COMMAND ${CLI} export --format csv ${DOCUMENT} -o ${OUT}/house.csv
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "export csv exited with ${code}\n${err}")
endif()
file(READ ${OUT}/house.csv head LIMIT 3 HEX)
if(NOT head STREQUAL "efbbbf")
  message(FATAL_ERROR "the CSV does not start with a byte order mark: ${head}")
endif()
file(READ ${OUT}/house.csv csv)
file(READ ${OUT}/house.csv bytes HEX)
string(FIND "${bytes}" "0d0a" crlf)
string(FIND "${csv}" "Easy to carry" name)
if(crlf EQUAL -1 OR name EQUAL -1)
  message(FATAL_ERROR "the CSV lacks CRLF line ends or the first customer requirement:\n${csv}")
endif()

execute_process(COMMAND ${CLI} export --format json --lang en ${DOCUMENT} -o ${OUT}/house.json
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "export json exited with ${code}\n${err}")
endif()
file(READ ${OUT}/house.json exported)
string(JSON first GET "${exported}" inputs customerRequirements 0 name)
string(JSON relationships GET "${exported}" inputs customerRequirements 0 relationships)
if(NOT first STREQUAL "Easy to carry" OR NOT relationships MATCHES "9,[ \n]*3,[ \n]*null")
  message(FATAL_ERROR "unexpected inputs: ${first} ${relationships}")
endif()
string(JSON results GET "${exported}" results)
execute_process(COMMAND ${CLI} calc --json --lang en ${DOCUMENT} OUTPUT_VARIABLE calc)
string(JSON same EQUAL "${results}" "${calc}")
if(NOT same)
  message(FATAL_ERROR "the exported results differ from calc --json:\n${results}\n${calc}")
endif()

execute_process(COMMAND ${CLI} export --format json ${OUT}/no_such_file.kuv -o ${OUT}/none.json
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR EXISTS ${OUT}/none.json)
  message(FATAL_ERROR "an unreadable document: exit ${code}, output left: ${err}")
endif()
file(REMOVE_RECURSE ${OUT})
