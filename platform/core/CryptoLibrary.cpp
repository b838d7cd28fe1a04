#include "platform/core/CryptoLibrary.h"

namespace {

// The library keeps a state for every thread that calls it, freed as that thread ends by a key its clean-up at exit
// deletes. Worker threads that end after that clean-up (the dispatch pool's, joined as statics go) would leave their
// states behind, so the library starts without it: its state lives as long as the process, and each thread's goes
// with the thread. Only the first start decides, so this runs as the program loads, before any code of ours (or
// libcurl's TLS start) can call the library. It costs some microseconds and reads no configuration.
[[maybe_unused]] const bool isStartedWithoutCleanUpAtExit = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
}
