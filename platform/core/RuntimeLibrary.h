#pragma once

#include <optional>
#include <string>

// A system library loaded when first needed instead of with the program: a library that most runs never use, with
// the libraries it needs, costs the dynamic loader a share of every start. It stays loaded for the process.
class RuntimeLibrary {
public:
    // Loads the library by its soname; on failure the library is not loaded and the reason is logged.
    explicit RuntimeLibrary(const std::string& soname);
    RuntimeLibrary(const RuntimeLibrary&) = delete;
    RuntimeLibrary& operator=(const RuntimeLibrary&) = delete;

    bool isLoaded() const { return _handle != nullptr; }

    // The functions of a library loaded with the first call and kept for the process; nullptr when the library or
    // one of the functions is missing. `resolveAll(library, functions)` fills the functions and answers whether it
    // found every one. Each Functions type is loaded once, whichever thread asks first.
    template <typename Functions>
    static const Functions* loadOnce(const char* soname, bool (*resolveAll)(const RuntimeLibrary&, Functions&))
    {
        static const std::optional<Functions> loaded = [&]() -> std::optional<Functions> {
            static const RuntimeLibrary library(soname);
            Functions functions;
            if (!library.isLoaded() || !resolveAll(library, functions))
                return std::nullopt;
            return functions;
        }();
        return loaded ? &*loaded : nullptr;
    }

    // The functions of a library the program cannot do without, as loadOnce: a run that cannot load them stops,
    // naming the library ("tulo: the <kind> <soname> could not be loaded").
    template <typename Functions>
    static const Functions& loadRequired(
        const char* soname, const char* kind, bool (*resolveAll)(const RuntimeLibrary&, Functions&))
    {
        if (const auto* functions = loadOnce<Functions>(soname, resolveAll))
            return *functions;
        stopWithout(kind, soname);
    }

    // Sets `function` to the library's function of that name; false (and nothing set) when it has none.
    template <typename Function> bool resolve(const char* name, Function& function) const
    {
        void* address = symbol(name);
        if (address)
            function = reinterpret_cast<Function>(address);
        return address != nullptr;
    }

private:
    void* symbol(const char* name) const;
    [[noreturn]] static void stopWithout(const char* kind, const char* soname);

    std::string _soname;
    void* _handle { nullptr };
};
