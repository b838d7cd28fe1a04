#pragma once

// Marks the timed part of a benchmark for callgrind (`--collect-atstart=no`), so that its instruction count is that
// part's alone; nothing without valgrind's headers.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TULO_BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#define TULO_BENCH_DUMP_INSTRUCTIONS(name) CALLGRIND_DUMP_STATS_AT(name)
#else
#define TULO_BENCH_TOGGLE_COLLECT()
#define TULO_BENCH_DUMP_INSTRUCTIONS(name)
#endif
