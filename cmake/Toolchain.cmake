# Compiler, linker and build types. Development is an optimised build with the debug overlays shown.
set(CMAKE_CONFIGURATION_TYPES Release Development Debug)
set(CMAKE_CXX_FLAGS_DEVELOPMENT "-O2 -g" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_DEVELOPMENT "" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_DEVELOPMENT "" CACHE STRING "" FORCE)
if(CMAKE_BUILD_TYPE STREQUAL "Development")
    set(QUILLMERE_DEVELOPMENT true)
else()
    set(QUILLMERE_DEVELOPMENT false)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold HAVE_MOLD)
if(HAVE_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

option(QUILLMERE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ON)
add_compile_options(-Wall -Wextra -Wpedantic)
if(QUILLMERE_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
# Every library names what it uses; an undefined symbol is a layering fault, found at link time.
add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:-Wl,--no-undefined>)
# Libraries register their QML types when loaded, so keep those that no symbol pulls in.
add_link_options(-Wl,--no-as-needed)

option(QUILLMERE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(QUILLMERE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
add_compile_definitions(QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER
                        $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
