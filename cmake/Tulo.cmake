# Shared build rules: every folder of platform/ and src/ is one shared library, always linked (never dropped
# as unneeded) so that the class registrations in its sources run at load; tests are one GoogleTest
# executable per library.
#
# Sources compile in batches (unity build, see tulo_unity_sources): a file-local name (anonymous namespace,
# static function, file-scope macro) must be unique within its library or test program, so give such names a
# part of the file's own (`tableViewCellHeight`, not `height`). Configure with -DTULO_UNITY=OFF to compile
# one file at a time, for instance to find which file a clash comes from.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(ICU 72 REQUIRED COMPONENTS uc i18n data)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(LibXml2 REQUIRED)
find_package(Freetype REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

option(TULO_UNITY "Compile the sources of each library and test program in batches" ON)
# 400 kB batches compile in about a tenth less CPU time than 200 kB ones (fewer loads of the precompiled header,
# fewer copies of the same inline code), and 1 MB batches in another tenth less than 400 kB ones. Clang's test build
# (make test, CI) takes 1 MB: its largest unit then peaks at about 1.5 GB of memory. g++ (the sanitizer build, run with
# a job a core) keeps 400 kB, where its largest unit already peaks at about 1.5 GB. Not a cached setting: every build
# folder, old or new, batches as the commit says, so clones share their ccache entries.
# A batch's border follows one source in this many (chosen by the digest of its path): some forty sources of 10 kB, a
# batch of some 400 kB; TULO_UNITY_BATCH_BYTES then bounds a batch at half as much again.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(TULO_UNITY_BATCH_BYTES 1000000)
    set(TULO_UNITY_BORDER_EVERY 100)
else()
    set(TULO_UNITY_BATCH_BYTES 400000)
    set(TULO_UNITY_BORDER_EVERY 40)
endif()

# The tests' time limits are stretched this many times where the code runs slower (a sanitizer build).
set(TULO_TEST_TIME_SCALE 1 CACHE STRING "How many times the tests' time limits are stretched")

set(TULO_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(TULO_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # In a batch every source is an included file, for which g++ warns of a test fixture in an anonymous namespace
    # that its TEST_F classes derive from; in a source of its own that is harmless, and so it is here.
    list(APPEND TULO_WARNINGS -Wno-subobject-linkage)
endif()
# A reference, pointer or view kept past the end of the temporary it points into: each compiler's own warnings of it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND TULO_WARNINGS -Wdangling -Wdangling-gsl -Wreturn-stack-address)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND TULO_WARNINGS -Wdangling-pointer=2)
    if(CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 13)
        list(APPEND TULO_WARNINGS -Wdangling-reference)
    endif()
endif()
# g++ 12 under AddressSanitizer finds "maybe uninitialized" states inside the standard library's own <regex> for any
# use of std::regex (ten a unit, all in its headers; without the sanitizer, at -O1 or -O2, it finds none). The
# sanitizer build leaves that warning out; the optimised g++ build (make bench) still gives it for our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
    list(APPEND TULO_WARNINGS -Wno-maybe-uninitialized)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Clang's -Wall adds two warnings g++ 12 leaves out, both against the way this code is written on purpose: a
    # rectangle or a colour written as a flat list of numbers, and a view's own initialiser beside the inherited one.
    list(APPEND TULO_WARNINGS -Wno-missing-braces -Wno-overloaded-virtual)
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Debug information names files relative to the source root, so an object does not depend on where the clone lies:
# ccache then reuses it from another folder (with debug information and no such map it hashes the folder).
add_compile_options(-fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
# A library that nothing refers to by symbol still registers its classes.
add_link_options(-Wl,--no-as-needed)
# Calls and virtual tables within one of our libraries bind to that library's own functions when it is linked, so
# that at start the dynamic loader looks up only what crosses libraries: with some thirty libraries of ours the
# lookups otherwise cost a large share of the app's start. Nothing of ours replaces a function of another library
# (data, such as the statics of inline functions, still binds across libraries as before).
string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,-Bsymbolic-functions")
# mold links our libraries and test programs in a fraction of the time of the default linker (installed by
# scripts/bootstrap; the default linker serves where it is missing).
find_program(TULO_MOLD mold)
if(TULO_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# One precompiled header for the standard and JSON headers, reused by every target so it is built once. It is named
# by its path below the source root, not by its absolute path, so that the header CMake generates around it is the
# same text in every clone and ccache reuses the compiled header (and so every file compiled with it) across them.
#
# With clang the header cuts a fifth of a cold build's CPU time: besides the parsing, the templates the headers use
# themselves are instantiated once in it (CMake's -fpch-instantiate-templates). Clang writes the folder it was built
# in into the compiled header, so ccache hashes a sum of what the header is made of in its place (cmake/pch-checksum,
# with CCACHE_PCH_EXTSUM from the Makefile) and a unit compiled in one clone is still reused in another.
# The headers also instantiate what nearly every source instantiates again (cmake/pch-json.h: JSON from text literals and
# the common conversions; cmake/pch-tests.h: GoogleTest's comparisons of JSON and of containers), so that each source
# finds it made: a cold build takes about a twelfth less CPU time, the test programs' sources about a sixth less.
# -DTULO_PRECOMPILE=OFF includes the same headers ahead of every source as plain text instead (without those two).
option(TULO_PRECOMPILE "Compile the standard, JSON and GoogleTest headers once, as a precompiled header" ON)
if(TULO_PRECOMPILE)
    add_library(tulo_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_compile_options(tulo_pch PRIVATE ${TULO_WARNINGS})
    target_link_libraries(tulo_pch PUBLIC nlohmann_json::nlohmann_json Threads::Threads)
    target_include_directories(tulo_pch PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(tulo_pch PRIVATE [["cmake/pch.h"]] [["cmake/pch-json.h"]])

    # The test programs' own, with GoogleTest's header added: nearly every test source includes it.
    add_library(tulo_pch_tests STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_compile_options(tulo_pch_tests PRIVATE ${TULO_WARNINGS})
    target_link_libraries(tulo_pch_tests PUBLIC nlohmann_json::nlohmann_json Threads::Threads)
    target_include_directories(tulo_pch_tests PUBLIC ${PROJECT_SOURCE_DIR})
    target_include_directories(tulo_pch_tests SYSTEM PUBLIC
        $<TARGET_PROPERTY:GTest::gtest,INTERFACE_INCLUDE_DIRECTORIES>)
    target_precompile_headers(tulo_pch_tests PRIVATE [["cmake/pch.h"]] [["cmake/pch-json.h"]] <gtest/gtest.h>
        [["cmake/pch-tests.h"]])

    # The libraries an optimised build compiles for size (see TULO_SPEED_LIBRARIES) have a header compiled as they are:
    # the compiler refuses one compiled for speed.
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        add_library(tulo_pch_size STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
        target_compile_options(tulo_pch_size PRIVATE ${TULO_WARNINGS} -Os)
        target_link_libraries(tulo_pch_size PUBLIC nlohmann_json::nlohmann_json Threads::Threads)
        target_include_directories(tulo_pch_size PUBLIC ${PROJECT_SOURCE_DIR})
        target_precompile_headers(tulo_pch_size PRIVATE [["cmake/pch.h"]] [["cmake/pch-json.h"]])
    endif()

    # A header compiled by clang records no times of its files (whose checkouts differ) and gets the sum ccache hashes.
    # Its units name it by the generated header beside it (the compiler takes NAME.pch for NAME), as ccache sees a path
    # in that option and hashes it relative to the clone; it takes the paths after -Xclang as they are.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
        foreach(pch tulo_pch tulo_pch_tests)
            target_compile_options(${pch} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
            set_target_properties(${pch} PROPERTIES CXX_COMPILER_LAUNCHER
                "bash;${PROJECT_SOURCE_DIR}/cmake/pch-checksum;${PROJECT_SOURCE_DIR};${PROJECT_BINARY_DIR}")
        endforeach()
        # The test programs' header also carries the code of its inline functions and of the templates instantiated in
        # it, compiled once into tulo_pch_tests_code, so that no test source compiles them again. Its unused functions
        # (some call what the system's GoogleTest library was built without) are dropped at the link, each in a section
        # of its own. The libraries' header has none: a shared library keeps every function it is given.
        string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
        separate_arguments(code_flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
        target_compile_options(tulo_pch_tests PRIVATE -fpch-codegen)
        set(header ${CMAKE_BINARY_DIR}/CMakeFiles/tulo_pch_tests.dir/cmake_pch.hxx.pch)
        set(code ${CMAKE_BINARY_DIR}/CMakeFiles/tulo_pch_tests.dir/cmake_pch_code.o)
        add_custom_command(OUTPUT ${code} COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} -fPIC -ffunction-sections
            -c ${header} -o ${code} DEPENDS ${header} COMMENT "Compiling the code of the test programs' header" VERBATIM)
        add_library(tulo_pch_tests_code STATIC ${code})
        set_target_properties(tulo_pch_tests_code PROPERTIES LINKER_LANGUAGE CXX)
        add_dependencies(tulo_pch_tests_code tulo_pch_tests)
    endif()
endif()

# tulo_use_pch(target [FROM pch_target]): compiles the target with a precompiled header, tulo_pch by default (or,
# without precompiling, with the same headers included ahead of every source).
function(tulo_use_pch target)
    cmake_parse_arguments(ARG "" "FROM" "" ${ARGN})
    if(NOT ARG_FROM)
        set(ARG_FROM tulo_pch)
    endif()
    if(NOT TULO_PRECOMPILE)
        target_compile_options(${target} PRIVATE "SHELL:-include cmake/pch.h")
        if(ARG_FROM STREQUAL "tulo_pch_tests")
            target_compile_options(${target} PRIVATE "SHELL:-include gtest/gtest.h")
        endif()
        return()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
    if(TARGET ${ARG_FROM}_code)
        target_link_libraries(${target} PRIVATE ${ARG_FROM}_code)
        target_link_options(${target} PRIVATE -Wl,--gc-sections)
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        # Executables compile as the header was compiled (-fPIC), or the header cannot be reused.
        set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_compile_options(${target} PRIVATE -fPIC)
    endif()
endfunction()

# tulo_unity_sources(OUT target sources...): the sources to compile for a target. With TULO_UNITY on, the
# C++ sources of the source tree go into a few generated files, in the order listed; generated sources and sources with
# compile flags of their own stay apart. A batch ends after a source whose path's digest says so (one in
# TULO_UNITY_BORDER_EVERY), or once it holds 1.5 * TULO_UNITY_BATCH_BYTES: where the batches' borders lie depends on
# each file's own path, not on the files before it, so a file added or removed changes the batch it lies in and no
# other, and two files that were compiled apart stay apart (their file-local names never meet). A batch file is named
# by the digest of its first source, for the same reason. CMake's own unity files include each source by its absolute
# path, which differs in every clone and so defeats ccache across folders; these include it by its path
# below the source root, which is on every target's include path.
function(tulo_unity_sources out target)
    if(NOT TULO_UNITY)
        set(${out} ${ARGN} PARENT_SCOPE)
        return()
    endif()
    set(kept "")
    set(batches "")
    set(content "")
    set(first "")
    set(bytes 0)
    math(EXPR most "3 * ${TULO_UNITY_BATCH_BYTES} / 2")
    foreach(source IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${path} NORMALIZE in_tree)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} NORMALIZE generated)
        # A source with flags of its own (set before the library is declared) compiles alone, so that its
        # flags reach it and no other file.
        get_source_file_property(definitions ${source} COMPILE_DEFINITIONS)
        get_source_file_property(options ${source} COMPILE_OPTIONS)
        if(NOT source MATCHES "\\.cpp$" OR NOT in_tree OR generated OR NOT EXISTS ${path} OR definitions
           OR options)
            list(APPEND kept ${source})
            continue()
        endif()
        cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
        string(SHA1 digest "${relative}")
        if(first STREQUAL "")
            string(SUBSTRING "${digest}" 0 8 first)
        endif()
        string(APPEND content "#include \"${relative}\"\n")
        file(SIZE ${path} size)
        math(EXPR bytes "${bytes} + ${size}")
        string(SUBSTRING "${digest}" 0 6 head)
        math(EXPR border "0x${head} % ${TULO_UNITY_BORDER_EVERY}")
        if(border EQUAL 0 OR bytes GREATER_EQUAL most)
            tulo_write_unity_batch(${target} ${first} "${content}" batch)
            list(APPEND batches ${batch})
            set(content "")
            set(first "")
            set(bytes 0)
        endif()
    endforeach()
    if(NOT content STREQUAL "")
        tulo_write_unity_batch(${target} ${first} "${content}" batch)
        list(APPEND batches ${batch})
    endif()
    set(${out} ${batches} ${kept} PARENT_SCOPE)
endfunction()

# Writes one unity batch, only when its text changed so that a reconfigure recompiles nothing else.
function(tulo_write_unity_batch target name content out)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/${target}_${name}.cpp)
    set(text "// Generated by cmake/Tulo.cmake: sources of ${target} compiled as one unit.\n${content}")
    file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
    set(${out} ${file} PARENT_SCOPE)
endfunction()

# An optimised build links our libraries into each program instead of loading them as shared libraries: at start
# the dynamic loader then looks up no symbol of ours (with some forty libraries of ours, each lookup walks a hundred
# objects and they cost about a quarter of the app's start), and no page of ours is relocated at load. The test
# build keeps shared libraries, which link each test program in a fraction of the time.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(tulo_static_default ON)
else()
    set(tulo_static_default OFF)
endif()
option(TULO_STATIC_LIBRARIES "Link our libraries into each program (the default of a Release build)"
    ${tulo_static_default})
# Linked whole, every function of ours goes into each program, used or not: compiled each in a section of its own, the
# ones nothing refers to are dropped at the link, some 1.2 MB of the app's code, and the code a run touches lies closer
# together.
if(TULO_STATIC_LIBRARIES)
    add_compile_options(-ffunction-sections -fdata-sections)
endif()

# The optimised programs pack their relative relocations (DT_RELR: a bitmap in place of a 24-byte entry for each of
# the two hundred thousand pointers in their virtual tables and type data), which the dynamic loader applies in a
# fraction of the instructions. mold 1.10 writes the table without the glibc version it needs, so these programs link
# with the default linker, where it works and the C library reads it (glibc 2.36 and later): a few seconds a program.
if(TULO_STATIC_LIBRARIES)
    include(CheckCXXSourceRuns)
    set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
    check_cxx_source_runs("static int value; int* pointer = &value; int main() { return *pointer; }"
        TULO_PACK_RELATIVE_RELOCS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

# TULO_MIMALLOC (on by default): the optimised programs allocate through mimalloc (installed by scripts/bootstrap),
# linked into each program so that it replaces malloc and operator new for every library. The screens run 17 to 26 %
# fewer instructions; the app's peak resident set after a walk to a paid order is some 3 MB larger (a heap for each
# thread).
option(TULO_MIMALLOC "Link mimalloc into the optimised programs" ON)
if(TULO_STATIC_LIBRARIES AND TULO_MIMALLOC)
    find_package(mimalloc CONFIG REQUIRED)
endif()

# An optimised build compiles for speed only the libraries the screens and the network path run hot in: the platform
# below them, the app's shared views and envelope, and the home, goods, cart and order pages. The other features and
# the demo store compile for size: a walk through them touches pages of code, not loops, and their compact code keeps
# the app's resident set small (a walk to a paid order touches some 20 MB of code at -O3).
set(TULO_SPEED_LIBRARIES core ui net kits testing foundation network appui analytics shell runner home product cart
    orders)
# For speed means -O2: -O3's further inlining and unrolling made the app's code 1.3 MB larger, of which a walk to a paid
# order touched 1 MB more (resident for the whole run), for no gain the screens' figures show (building and signing a
# request took some 5 % fewer instructions; with the network path's libraries kept at -O3 the walk's resident set was
# some half a megabyte larger again).
string(REPLACE "-O3" "-O2" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# tulo_library(NAME folder SOURCES ... DEPS ...): the library of one folder, target tulo_<NAME>.
function(tulo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    # Libraries link low to high in the order their folders are added: one of ours that is not made yet is above.
    foreach(dependency IN LISTS ARG_DEPS ARG_PRIVATE_DEPS)
        if(dependency MATCHES "^tulo_" AND NOT TARGET ${dependency})
            message(FATAL_ERROR "tulo_${name} uses ${dependency}, which is added after it: "
                "libraries link low to high in the order of their folders")
        endif()
    endforeach()
    tulo_unity_sources(sources tulo_${name} ${ARG_SOURCES})
    if(TULO_STATIC_LIBRARIES)
        add_library(tulo_${name} STATIC ${sources})
    else()
        add_library(tulo_${name} SHARED ${sources})
    endif()
    set_property(TARGET tulo_${name} PROPERTY TULO_LIBRARY ON)
    target_include_directories(tulo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(tulo_${name} PRIVATE ${TULO_WARNINGS})
    target_link_libraries(tulo_${name} PUBLIC nlohmann_json::nlohmann_json Threads::Threads ${ARG_DEPS}
        PRIVATE ${ARG_PRIVATE_DEPS})
    if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT name IN_LIST TULO_SPEED_LIBRARIES)
        target_compile_options(tulo_${name} PRIVATE -Os)
        tulo_use_pch(tulo_${name} FROM tulo_pch_size)
    else()
        tulo_use_pch(tulo_${name})
    endif()
endfunction()

# Adds to the variable named by `out` the libraries of ours that `library` uses, itself included, each once.
function(tulo_collect_libraries out library)
    set(collected ${${out}})
    if(TARGET ${library})
        get_target_property(aliased ${library} ALIASED_TARGET)
        if(aliased)
            set(library ${aliased})
        endif()
    endif()
    if(NOT TARGET ${library} OR library IN_LIST collected)
        return()
    endif()
    get_target_property(ours ${library} TULO_LIBRARY)
    if(NOT ours)
        return()
    endif()
    list(APPEND collected ${library})
    get_target_property(used ${library} INTERFACE_LINK_LIBRARIES)
    if(used)
        foreach(item IN LISTS used)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
            tulo_collect_libraries(collected ${item})
        endforeach()
    endif()
    set(${out} ${collected} PARENT_SCOPE)
endfunction()

# Links our libraries into an executable. Linked as static archives, every object of each library (and of the
# libraries of ours they use) goes in, so that the class registrations of objects nothing refers to run too.
function(tulo_link_whole target)
    target_link_libraries(${target} PRIVATE ${ARGN})
    if(NOT TULO_STATIC_LIBRARIES)
        return()
    endif()
    if(TULO_MIMALLOC)
        target_link_libraries(${target} PRIVATE mimalloc)
    endif()
    if(TULO_PACK_RELATIVE_RELOCS)
        target_link_options(${target} PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
    endif()
    target_link_options(${target} PRIVATE -Wl,--gc-sections)
    set(libraries "")
    foreach(library IN LISTS ARGN)
        tulo_collect_libraries(libraries ${library})
    endforeach()
    set(archives "")
    foreach(library IN LISTS libraries)
        list(APPEND archives "$<TARGET_FILE:${library}>")
    endforeach()
    list(JOIN archives " " archives)
    target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive ${archives} -Wl,--no-whole-archive")
endfunction()

# tulo_tests(NAME LABELS platform core LIBS tulo_core ... SOURCES ... [SHARDS N]): one GoogleTest executable.
# A program whose tests together take much longer than its slowest one runs as N ctest entries (NAME_1of_N, ...),
# each GoogleTest's own shard of it, so that ctest spreads it over the cores like the others.
# A program takes seconds where a walk takes one: with no times of an earlier run (a fresh clone), ctest starts the
# entries of greater COST first, so the programs go first and the short walks fill the cores at the end.
set(TULO_PROGRAM_TEST_COST 10)
function(tulo_tests name)
    cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
    tulo_unity_sources(sources tests_${name} ${ARG_SOURCES})
    add_executable(tests_${name} ${sources})
    target_include_directories(tests_${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_options(tests_${name} PRIVATE ${TULO_WARNINGS})
    # GoogleTest comes with tulo_test_main, the one copy in the program.
    tulo_link_whole(tests_${name} ${ARG_LIBS} tulo_testing tulo_test_main)
    tulo_use_pch(tests_${name} FROM tulo_pch_tests)
    # One ctest test per library's executable (or per shard of it); ctest runs them in parallel.
    math(EXPR timeout "600 * ${TULO_TEST_TIME_SCALE}")
    set(environment "TULO_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
    if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
        add_test(NAME ${name} COMMAND tests_${name} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${timeout} ENVIRONMENT "${environment}"
            COST ${TULO_PROGRAM_TEST_COST})
        return()
    endif()
    math(EXPR last "${ARG_SHARDS} - 1")
    foreach(index RANGE ${last})
        math(EXPR shown "${index} + 1")
        set(test ${name}_${shown}of${ARG_SHARDS})
        add_test(NAME ${test} COMMAND tests_${name} --gtest_brief=1)
        set_tests_properties(${test} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT ${timeout}
            ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}"
            COST ${TULO_PROGRAM_TEST_COST})
    endforeach()
endfunction()

