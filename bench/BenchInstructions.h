#pragma once

#include "platform/core/InstructionCollection.h"

// A benchmark marks its timed part for callgrind (`--collect-atstart=no`) with InstructionCollection::setTimedPart,
// which every app thread follows, and ends it with a dump named after the part, so that its instruction count is that
// part's alone; nothing without valgrind's headers.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TULO_BENCH_DUMP_INSTRUCTIONS(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define TULO_BENCH_DUMP_INSTRUCTIONS(name)
#endif
