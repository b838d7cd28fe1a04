/*
 * Opens a library and looks up its functions by name, logging failures; only stopWithout ends the
 * process.
 */
#include "platform/core/RuntimeLibrary.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

// RTLD_NOW binds the library's symbols here, so an unresolved one fails the load instead of a
// later call.
RuntimeLibrary::RuntimeLibrary(const std::string& soname)
    : _soname(soname)
    , _handle(dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!_handle) {
        // Reading dlerror clears it, so the text is fetched once.
        const char* reason = dlerror();
        Log::warning("Could not load " + soname + ": " + (reason ? reason : "unknown reason"));
    }
}

void* RuntimeLibrary::symbol(const char* name) const
{
    if (!_handle)
        return nullptr;
    void* address = dlsym(_handle, name);
    if (!address)
        Log::warning(_soname + " has no function " + name);
    return address;
}

void RuntimeLibrary::stopWithout(const char* kind, const char* soname)
{
    std::fprintf(stderr, "tulo: the %s %s could not be loaded\n", kind, soname);
    std::abort();
}
