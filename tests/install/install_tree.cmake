# Installs the build into a fresh prefix, requires exactly the expected files there (no tests,
# no benchmarks), validates the menu entry and the document type where the desktop's own tools
# are installed, and starts the installed programs from the prefix.
# -DBUILD=build folder -DPREFIX=folder to install into -DEXPECTED="relative/path;..."
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${out}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT EXPECTED)
if(NOT installed STREQUAL EXPECTED)
  message(FATAL_ERROR "installed files differ\n  expected: ${EXPECTED}\n  installed: ${installed}")
endif()

# Runs a command that must exit with 0; `result` receives what it printed.
function(require_success result)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code
                  TIMEOUT 60)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "'${ARGN}' failed (${code}):\n${out}${err}")
  endif()
  set(${result} "${out}${err}" PARENT_SCOPE)
endfunction()

# The command-line companion runs from the prefix: it finds its libraries.
require_success(help ${PREFIX}/bin/kuvalan-cli --help)
if(NOT help MATCHES "example")
  message(FATAL_ERROR "kuvalan-cli --help names no subcommands:\n${help}")
endif()

list(FIND EXPECTED bin/kuvalan editor)
if(editor EQUAL -1)
  return()
endif()

set(desktop ${PREFIX}/share/applications/io.github.kuvalan.Kuvalan.desktop)
set(mime ${PREFIX}/share/mime/packages/kuvalan.xml)
file(READ ${desktop} entry)
foreach(line "Exec=kuvalan %f" "Icon=kuvalan" "MimeType=application/x-kuvalan;"
             "Name[zh_CN]=" "GenericName[zh_CN]=" "Comment[zh_CN]=")
  string(FIND "${entry}" "\n${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry has no line '${line}'")
  endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  require_success(verdict ${DESKTOP_FILE_VALIDATE} ${desktop})
  if(NOT verdict STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${verdict}")
  endif()
else()
  message(STATUS "desktop-file-validate not found: the menu entry is not validated")
endif()

find_program(XMLLINT xmllint)
if(XMLLINT)
  require_success(verdict ${XMLLINT} --noout ${mime} ${PREFIX}/share/icons/hicolor/scalable/apps/kuvalan.svg)
else()
  message(STATUS "xmllint not found: the document type and the icon are not checked as XML")
endif()

# The desktop's own compiler of document types must understand ours, glob included.
find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
  require_success(verdict ${UPDATE_MIME_DATABASE} -V ${PREFIX}/share/mime)
  if(verdict MATCHES "[Ww]arning|[Ee]rror")
    message(FATAL_ERROR "update-mime-database:\n${verdict}")
  endif()
  file(READ ${PREFIX}/share/mime/globs2 globs)
  if(NOT globs MATCHES "application/x-kuvalan:\\*\\.kuv")
    message(FATAL_ERROR "the compiled types have no *.kuv glob:\n${globs}")
  endif()
  file(READ ${PREFIX}/share/mime/application/x-kuvalan.xml compiled)
  if(NOT compiled MATCHES "xml:lang=\"zh_CN\"")
    message(FATAL_ERROR "the compiled type has no Chinese comment:\n${compiled}")
  endif()
else()
  message(STATUS "update-mime-database not found: the document type is not compiled")
endif()

# The software centre's description of the editor is valid, in both languages, and names the
# menu entry and the document type.
set(metainfo ${PREFIX}/share/metainfo/io.github.kuvalan.Kuvalan.metainfo.xml)
file(READ ${metainfo} described)
foreach(part "<launchable type=\"desktop-id\">io.github.kuvalan.Kuvalan.desktop</launchable>"
             "<mediatype>application/x-kuvalan</mediatype>" "<summary xml:lang=\"zh_CN\">"
             "<release version=\"${VERSION}\"")
  string(FIND "${described}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the AppStream metadata has no '${part}'")
  endif()
endforeach()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  require_success(verdict ${APPSTREAMCLI} validate --no-net ${metainfo})
else()
  message(STATUS "appstreamcli not found: the AppStream metadata is not validated")
endif()

# A document renamed without its extension is still known by its content, to GIO (which file
# managers ask) reading the compiled types of the prefix; a text of another kind is not.
find_program(GIO gio)
if(GIO AND UPDATE_MIME_DATABASE)
  set(samples ${PREFIX}-samples)
  file(REMOVE_RECURSE ${samples})
  file(MAKE_DIRECTORY ${samples})
  file(WRITE ${samples}/house "[KUV6]\r\nQtyt=3\r\nQtyc=3\r\n")
  string(ASCII 239 187 191 bom)
  file(WRITE ${samples}/bom "${bom}[Kuvalan(KUV)]\r\nC1=Quiet\r\n")
  file(WRITE ${samples}/other "[Settings]\r\nLan=EN\r\n")
  foreach(sample house bom other)
    require_success(info ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${PREFIX}/share:/usr/share"
                    XDG_DATA_HOME=${samples}/none ${GIO} info -a standard::content-type
                    ${samples}/${sample})
    string(REGEX MATCH "standard::content-type: [^\n]*" type "${info}")
    if(sample STREQUAL other)
      if(type MATCHES "x-kuvalan")
        message(FATAL_ERROR "a settings file is taken for a document: ${type}")
      endif()
    elseif(NOT type MATCHES "application/x-kuvalan")
      message(FATAL_ERROR "the document '${sample}' without its extension is not known: ${type}")
    endif()
  endforeach()
  file(REMOVE_RECURSE ${samples})
else()
  message(STATUS "gio or update-mime-database not found: the document type's magic is not tried")
endif()

# The manual pages are there for man, one section per command.
find_program(MAN man)
list(FIND EXPECTED share/man/man1/kuvalan-cli.1.gz pages)
if(MAN AND NOT pages EQUAL -1)
  require_success(found ${CMAKE_COMMAND} -E env MANPATH=${PREFIX}/share/man ${MAN} -w kuvalan-cli)
  require_success(page ${CMAKE_COMMAND} -E env MANPATH=${PREFIX}/share/man MANWIDTH=100
                  LC_ALL=C.UTF-8 ${MAN} kuvalan-cli)
  foreach(command calc compare check example export weigh team import deploy robustness)
    if(NOT page MATCHES "\n   ${command}\n")
      message(FATAL_ERROR "the manual page has no section for '${command}':\n${page}")
    endif()
  endforeach()
endif()

# The editor starts from the prefix and paints its window, settings and documents going to a
# home of its own.
set(home ${PREFIX}-home)
file(REMOVE_RECURSE ${home})
file(MAKE_DIRECTORY ${home})
require_success(started ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config
                "QT_QPA_PLATFORM=offscreen" ${PREFIX}/bin/kuvalan --startup-bench)
if(NOT started MATCHES "startup_to_first_paint_ms")
  message(FATAL_ERROR "the installed editor did not paint its window:\n${started}")
endif()
file(REMOVE_RECURSE ${PREFIX} ${home})
