# Writes the example of one seed twice and requires the same bytes, then checks that 'calc'
# reads the file and accepts every value in it.
# -DCLI=path -DOUT=folder -DARGS="arg;..."
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(name first second)
  execute_process(COMMAND ${CLI} example ${ARGS} -o ${OUT}/${name}.kuv
                  OUTPUT_VARIABLE out RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "example exited with ${code}\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "seed 20211205")
  message(FATAL_ERROR "the seed is not reported: ${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/first.kuv ${OUT}/second.kuv
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the same seed wrote different files")
endif()
execute_process(COMMAND ${CLI} calc --json ${OUT}/first.kuv OUTPUT_VARIABLE report
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "calc refused the example (${code}):\n${report}")
endif()
file(REMOVE_RECURSE ${OUT})
