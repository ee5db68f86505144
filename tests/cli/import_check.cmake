# Export, then import: a seeded example comes back byte for byte, from the whole export and from
# its "inputs" alone, in either language of the messages. A refused text says where and writes
# nothing.
# -DCLI=path -DOUT=folder
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(case "zh;1;15;20;2" "en;7;4;5;1")
  list(GET case 0 lang)
  list(GET case 1 seed)
  list(GET case 2 customers)
  list(GET case 3 technicals)
  list(GET case 4 competitors)
  set(doc ${OUT}/example_${seed}.kuv)
  execute_process(COMMAND ${CLI} example --lang ${lang} --seed ${seed} --customers ${customers}
                          --technicals ${technicals} --competitors ${competitors} -o ${doc}
                  RESULT_VARIABLE code OUTPUT_QUIET)
  execute_process(COMMAND ${CLI} export --format json --lang ${lang} ${doc} -o ${doc}.json
                  RESULT_VARIABLE code2)
  execute_process(COMMAND ${CLI} import --format json ${doc}.json -o ${doc}.back.kuv
                  RESULT_VARIABLE code3 ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT code2 EQUAL 0 OR NOT code3 EQUAL 0)
    message(FATAL_ERROR "example ${seed}: exit ${code}, ${code2}, ${code3}\n${err}")
  endif()
  file(SHA256 ${doc} original)
  file(SHA256 ${doc}.back.kuv back)
  if(NOT original STREQUAL back)
    message(FATAL_ERROR "example ${seed}: the imported document differs from the exported one")
  endif()
  # The inputs alone, from standard input to standard output.
  file(READ ${doc}.json exported)
  string(JSON inputs GET "${exported}" inputs)
  file(WRITE ${doc}.inputs.json "${inputs}")
  execute_process(COMMAND ${CLI} import --format json - -o - INPUT_FILE ${doc}.inputs.json
                  OUTPUT_FILE ${doc}.inputs.kuv RESULT_VARIABLE code)
  file(SHA256 ${doc}.inputs.kuv alone)
  if(NOT code EQUAL 0 OR NOT alone STREQUAL original)
    message(FATAL_ERROR "example ${seed}: the inputs alone gave exit ${code} or another document")
  endif()
endforeach()

string(JSON spoiled SET "${exported}" inputs shape customers 16)
file(WRITE ${OUT}/spoiled.json "${spoiled}")
execute_process(COMMAND ${CLI} import --format json --lang en ${OUT}/spoiled.json -o ${OUT}/never.kuv
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "shape cannot be built.*/inputs/shape" OR EXISTS ${OUT}/never.kuv)
  message(FATAL_ERROR "a refused shape: exit ${code}, or no place named, or a file written\n${err}")
endif()
