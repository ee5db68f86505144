# Runs `kuvalan --export` as a shell would, without any display, and checks the exit code, what
# was written and what was printed.
# -DKUVALAN=path -DARGS="arg;..." -DEXIT_CODE=n [-DOUT=file -DMAGIC=hex -DNAMES="name;..."]
# [-DSTDERR=regex]
if(OUT)
  file(REMOVE ${OUT})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${KUVALAN} ${ARGS}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT code STREQUAL EXIT_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED STDERR AND NOT err MATCHES "${STDERR}")
  message(FATAL_ERROR "stderr does not match '${STDERR}':\n${err}")
endif()
if(NOT EXIT_CODE EQUAL 0)
  if(OUT AND EXISTS ${OUT})
    message(FATAL_ERROR "a failed export left ${OUT}")
  endif()
  return()
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "nothing was written to ${OUT}")
endif()
string(LENGTH "${MAGIC}" magic_digits)
file(READ ${OUT} head LIMIT 24 HEX)
string(SUBSTRING "${head}" 0 ${magic_digits} start)
if(NOT start STREQUAL MAGIC)
  message(FATAL_ERROR "${OUT} starts with ${head}, expected ${MAGIC}")
endif()
# The names are text: in the SVG as they are, in the PDF as pdftotext reads them. A PNG has
# pixels only.
if(OUT MATCHES "\\.png$")
  set(NAMES "")
elseif(OUT MATCHES "\\.pdf$")
  find_program(PDFTOTEXT pdftotext REQUIRED)
  execute_process(COMMAND ${PDFTOTEXT} -raw ${OUT} - OUTPUT_VARIABLE text RESULT_VARIABLE code)
else()
  file(READ ${OUT} text)
endif()
foreach(name IN LISTS NAMES)
  string(FIND "${text}" "${name}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "'${name}' is not in ${OUT}")
  endif()
endforeach()
file(REMOVE ${OUT})
