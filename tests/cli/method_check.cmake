# The calculation method given on the command line over the document's: the same House ranks its
# technical requirements 1-3-2 on 9-3-1, 2-3-1 on 5-3-1 and 3-2-1 with Lyman's normalisation,
# and the JSON says which method made the numbers.
# -DCLI=path -DDOCUMENT=file.kuv
function(expect_importances options expected method)
  execute_process(COMMAND ${CLI} calc --json --lang en ${options} ${DOCUMENT}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "\"relativeImportance\": [0-9.]+" found "${out}")
  string(REPLACE "\"relativeImportance\": " "" found "${found}")
  string(REGEX REPLACE "[ \n]" "" compact "${out}")
  if(NOT code EQUAL 0 OR NOT found STREQUAL expected OR NOT compact MATCHES "\"method\":${method}")
    message(FATAL_ERROR "calc ${options}: exit ${code}, importances ${found}, expected "
                        "${expected} and method ${method}\n${out}${err}")
  endif()
endfunction()
expect_importances("" "0.563;0.094;0.344"
                   "{\"scale\":\\[9,3,1\\],\"normalise\":\"none\",\"roofStrength\":0.5}")
expect_importances("--scale;5-3-1" "0.417;0.125;0.458" "{\"scale\":\\[5,3,1\\]")
expect_importances("--normalise;lyman" "0.15;0.3;0.55" "{\"scale\":\\[9,3,1\\],\"normalise\":\"lyman\"")
expect_importances("--normalise;wasserman;--roof-strength;0.8" "0.15;0.3;0.55"
                   "{\"scale\":\\[9,3,1\\],\"normalise\":\"wasserman\",\"roofStrength\":0.8}")
# The top three under the nine named methods, for a House whose top three depend on the method.
if(DEFINED ACROSS)
  execute_process(COMMAND ${CLI} robustness --methods --json ${ACROSS}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \n]" "" compact "${out}")
  if(NOT code EQUAL 1 OR NOT compact MATCHES
     "{\"scale\":\\[9,3,1\\],\"normalise\":\"lyman\",\"topThree\":\\[1,2,4\\]}"
     OR NOT compact MATCHES "\"topThreeHoldsAcrossMethods\":false")
    message(FATAL_ERROR "robustness --methods: exit ${code}\n${out}${err}")
  endif()
endif()
