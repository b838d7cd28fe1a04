# Shared build rules: every folder of platform/ and src/ is one shared library, always linked (never dropped
# as unneeded) so that the class registrations in its sources run at load; tests are one GoogleTest
# executable per library.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(ICU 72 REQUIRED COMPONENTS uc i18n data)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

set(TULO_WARNINGS -Wall -Wextra -Wno-unused-parameter)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# A library that nothing refers to by symbol still registers its classes.
add_link_options(-Wl,--no-as-needed)

# One precompiled header for the standard and JSON headers, reused by every target so it is built once.
add_library(tulo_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_compile_options(tulo_pch PRIVATE ${TULO_WARNINGS})
target_link_libraries(tulo_pch PUBLIC nlohmann_json::nlohmann_json Threads::Threads)
target_include_directories(tulo_pch PUBLIC ${PROJECT_SOURCE_DIR})
target_precompile_headers(tulo_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch.h)

function(tulo_use_pch target)
    target_precompile_headers(${target} REUSE_FROM tulo_pch)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        # Executables compile as the header was compiled (-fPIC), or the header cannot be reused.
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${target} PRIVATE -fPIC)
    endif()
endfunction()

# tulo_library(NAME folder SOURCES ... DEPS ...): the library of one folder, target tulo_<NAME>.
function(tulo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(tulo_${name} SHARED ${ARG_SOURCES})
    target_include_directories(tulo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(tulo_${name} PRIVATE ${TULO_WARNINGS})
    target_link_libraries(tulo_${name} PUBLIC nlohmann_json::nlohmann_json Threads::Threads ${ARG_DEPS}
        PRIVATE ${ARG_PRIVATE_DEPS})
    tulo_use_pch(tulo_${name})
endfunction()

# Links our libraries into an executable.
function(tulo_link_whole target)
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# tulo_tests(NAME LABELS platform core LIBS tulo_core ... SOURCES ...): one GoogleTest executable.
function(tulo_tests name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(tests_${name} ${ARG_SOURCES})
    target_compile_options(tests_${name} PRIVATE ${TULO_WARNINGS})
    tulo_link_whole(tests_${name} ${ARG_LIBS} tulo_testing tulo_test_main)
    target_link_libraries(tests_${name} PRIVATE GTest::gtest GTest::gmock)
    tulo_use_pch(tests_${name})
    # One ctest test per library's executable; ctest runs the executables in parallel.
    add_test(NAME ${name} COMMAND tests_${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 600
        ENVIRONMENT "TULO_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
endfunction()
