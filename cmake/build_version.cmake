# Writes the program's version and the commit it is built from into OUTPUT, run at
# every build (the target trackfire_build_version): the file changes, and the
# program is linked again, only when the commit does. "-dirty" marks uncommitted
# changes; "unknown" a tree outside git.
execute_process(COMMAND git -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
  OUTPUT_VARIABLE COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE FAILED)
if(FAILED OR COMMIT STREQUAL "")
  set(COMMIT unknown)
endif()
configure_file(${SOURCE_DIR}/cmake/build_version.cpp.in ${OUTPUT} @ONLY)
