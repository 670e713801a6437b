# vantrel_add_fuzzer(<program> TEST <test> SOURCES <files...> LIBRARIES <targets...> [CORPUS <folder>])
# A libFuzzer program of the fuzz tree (the "fuzz" preset, clang, everything it reaches built with
# the sanitizers), and a short run of it as a test: new inputs go to the build tree, the seeds in the
# source folder's corpus/ (or the CORPUS folder named, relative to it) stay as they are. ./dev fuzz
# runs it for longer.
function(vantrel_add_fuzzer program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST;CORPUS" "SOURCES;LIBRARIES")
  if(arg_CORPUS)
    set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/${arg_CORPUS})
    set(found ${CMAKE_CURRENT_BINARY_DIR}/${program}_corpus)
  else()
    set(seeds ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
    set(found ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus)
  endif()
  add_executable(${program} ${arg_SOURCES})
  target_link_libraries(${program} PRIVATE ${arg_LIBRARIES})
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
  file(MAKE_DIRECTORY ${found})
  add_test(NAME ${arg_TEST}
           COMMAND ${program} -max_total_time=20 -rss_limit_mb=512 -timeout=10
                   ${found} ${seeds})
endfunction()
