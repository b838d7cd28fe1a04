#pragma once

// Internal invariants only: outside input is validated and never checked with this. A failed check logs
// where it failed and aborts, in tests and in the app alike.
#define TULO_CHECK(condition)                                                                                    \
    do {                                                                                                         \
        if (!(condition))                                                                                        \
            ::checkFailed(#condition, __FILE__, __LINE__);                                                        \
    } while (false)

[[noreturn]] void checkFailed(const char* condition, const char* file, int line);
