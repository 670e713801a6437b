# vantrel_add_fuzzer(<program> TARGET <target> TEST <test> WHAT <text> SOURCES <files...>
#                    [DEPENDS <files...>])
# A libFuzzer program for native tests. The tree builds with g++, so clang++ compiles the fuzzer
# and the few files it needs on its own; without clang++ there is none. The test is a short run:
# new inputs go to the build tree, the seeds in the source folder's corpus/ stay as they are.
function(vantrel_add_fuzzer program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;TEST;WHAT" "SOURCES;DEPENDS")
  find_program(VANTREL_CLANGXX NAMES clang++ clang++-14)
  if(NOT VANTREL_CLANGXX)
    return()
  endif()
  set(fuzzer ${CMAKE_CURRENT_BINARY_DIR}/${program})
  add_custom_command(
    OUTPUT ${fuzzer}
    COMMAND ${VANTREL_CLANGXX} -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=all -I${CMAKE_SOURCE_DIR} ${arg_SOURCES} -o ${fuzzer}
    DEPENDS ${arg_SOURCES} ${arg_DEPENDS}
    COMMENT "Building ${arg_WHAT} with clang++"
    VERBATIM)
  add_custom_target(${arg_TARGET} ALL DEPENDS ${fuzzer})

  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus)
  add_test(NAME ${arg_TEST}
           COMMAND ${fuzzer} -max_total_time=20 -rss_limit_mb=512 -timeout=10
                   ${CMAKE_CURRENT_BINARY_DIR}/fuzz_corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
endfunction()
