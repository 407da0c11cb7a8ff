# Configures tests/embed, a host project that adds this repository with add_subdirectory(),
# in a folder of its own with the sanitizers on, builds its program and runs it.
# cmake -DROOT=<repository> -DBINARY=<folder> -DGENERATOR=<generator> -DCOMPILER=<c++>
#   [-DLAUNCHER=<compiler cache>] -P build_embedded.cmake
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}")
  endif()
endfunction()

run(${CMAKE_COMMAND} -S ${ROOT}/tests/embed -B ${BINARY} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${COMPILER}
  -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER} -DTRACKFIRE_ROOT=${ROOT} -DTRACKFIRE_SANITIZE=ON
  -DTRACKFIRE_TESTS=OFF -DTRACKFIRE_BENCH=OFF)
run(${CMAKE_COMMAND} --build ${BINARY} -j 4 --target host_program)
run(${BINARY}/host_program)
