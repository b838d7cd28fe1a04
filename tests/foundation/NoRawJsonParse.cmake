# Fails when a source under ROOT parses JSON with the library's own entry points instead of
# JsonDescription::parse, which refuses nesting deep enough to exhaust the stack of whatever walks the value.
# Usage: cmake -DROOT=<folder> -P NoRawJsonParse.cmake
if(NOT ROOT)
    message(FATAL_ERROR "ROOT is not set")
endif()
file(GLOB_RECURSE sources "${ROOT}/*.cpp" "${ROOT}/*.h")
# The library's parsers, binary readers and stream and literal operators.
set(raw_entry_points
    "(Json|json|basic_json<[^>]*>)::(parse|accept|sax_parse|from_cbor|from_msgpack|from_ubjson|from_bjdata|from_bson)[ \t]*\\("
    "operator[ \t]*\"\"[ \t]*_json"
    "\"[ \t]*_json(_pointer)?([^A-Za-z0-9_]|$)"
    ">>[ \t]*[A-Za-z_][A-Za-z0-9_]*(Json|json)")
set(found "")
foreach(source IN LISTS sources)
    # A line that matches is part of the file, so a file that matches no pattern as a whole is passed over: reading
    # every line of the tree one by one costs seconds.
    file(READ "${source}" whole)
    set(suspect FALSE)
    foreach(pattern IN LISTS raw_entry_points)
        if(whole MATCHES "${pattern}")
            set(suspect TRUE)
            break()
        endif()
    endforeach()
    if(NOT suspect)
        continue()
    endif()
    file(STRINGS "${source}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        foreach(pattern IN LISTS raw_entry_points)
            if(line MATCHES "${pattern}")
                file(RELATIVE_PATH shown "${ROOT}" "${source}")
                string(APPEND found "  ${shown}:${number}: ${line}\n")
                break()
            endif()
        endforeach()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "JSON parsed without JsonDescription::parse:\n${found}")
endif()
message(STATUS "No raw JSON parse under ${ROOT}")
