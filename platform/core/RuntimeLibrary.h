#pragma once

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

    std::string _soname;
    void* _handle { nullptr };
};
