# vantrel_add_fuzzer(<program> TEST <test> SOURCES <files...> LIBRARIES <targets...>)
# A libFuzzer program of the fuzz tree (the "fuzz" preset, clang, everything it reaches built with
# the sanitizers), and a short run of it as a test: new inputs go to the build tree, the seeds in the
# source folder's corpus/ stay as they are. ./dev fuzz runs it for longer.
function(vantrel_add_fuzzer program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST" "SOURCES;LIBRARIES")
  add_executable(${program} ${arg_SOURCES})
  target_link_libraries(${program} PRIVATE ${arg_LIBRARIES})
  target_link_options(${program} PRIVATE -fsanitize=fuzzer)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus)
  add_test(NAME ${arg_TEST}
           COMMAND ${program} -max_total_time=20 -rss_limit_mb=512 -timeout=10
                   ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
endfunction()
