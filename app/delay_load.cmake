# Makes a delay-load import library with every function of a system import library: the DLL is
# then loaded at the first call into it instead of at program start.
# cmake -DNM=... -DDLLTOOL=... -DIMPORT_LIB=<libX.a> -DDLL=<x.dll> -DOUT=<libX.a> [-DKILL_AT=ON]
#       -P delay_load.cmake        (KILL_AT for 32-bit Windows)
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${NM} -g --defined-only ${IMPORT_LIB} OUTPUT_VARIABLE symbols
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(functions "")
set(stubs "")
foreach(line IN LISTS lines)
  # Functions have a stub ("T name") beside their import slot ("I __imp_name"); data has no stub
  # and cannot be delay-loaded.
  if(line MATCHES " I __imp_(.+)$")
    list(APPEND functions "${CMAKE_MATCH_1}")
  elseif(line MATCHES " T (.+)$")
    list(APPEND stubs "${CMAKE_MATCH_1}")
  endif()
endforeach()
set(def "LIBRARY ${DLL}\nEXPORTS\n")
foreach(name IN LISTS functions)
  if(name IN_LIST stubs)
    # 32-bit symbols carry a leading underscore that the .def file leaves out; their "@n" suffix
    # stays, and -k drops it from the name looked up in the DLL.
    if(KILL_AT)
      string(SUBSTRING "${name}" 1 -1 name)
    endif()
    string(APPEND def "  ${name}\n")
  endif()
endforeach()
get_filename_component(dir ${OUT} DIRECTORY)
file(WRITE ${dir}/${DLL}.def "${def}")
set(kill_at "")
if(KILL_AT)
  set(kill_at -k)
endif()
execute_process(COMMAND ${DLLTOOL} ${kill_at} -d ${dir}/${DLL}.def -D ${DLL} -y ${OUT}
                COMMAND_ERROR_IS_FATAL ANY)
