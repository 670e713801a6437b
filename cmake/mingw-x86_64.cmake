# Cross-build for 64-bit Windows with mingw-w64. The product is the 32-bit program; this tree
# exists so the same code can be tested under Wine on machines that cannot execute 32-bit code
# (there only the 64-bit Wine loader runs).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VANTREL_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
