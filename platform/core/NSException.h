#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An exception that nothing caught, as the uncaught-exception handler sees it.
struct NSException {
    std::string name; // The exception's type, demangled ("std::runtime_error"); "" when unknown.
    std::string reason; // what(); "" for an exception that is no std::exception.
    // One line per frame, innermost first, as the platform prints them:
    // "N   image                               0xADDRESS symbol + offset". A frame without a symbol names its
    // image as the symbol, with the offset from the image's load address, as a stripped app's frames do.
    std::vector<std::string> callStackSymbols;
};

using NSUncaughtExceptionHandler = void (*)(const NSException&);

// Installs the handler that runs when an exception escapes (through std::set_terminate), on the thread that
// threw, before the process ends; the process still ends afterwards. nullptr removes it.
void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler handler);
NSUncaughtExceptionHandler NSGetUncaughtExceptionHandler();

// A loaded image (the main program or a shared library) as its header describes it.
struct LoadedImage {
    std::string path; // The main program is named by the bundle's "CFBundleName".
    std::uintptr_t loadAddress { 0 };
    std::uint32_t cpuType { 0 }; // 0x1000007 for x86-64, 0x100000C for AArch64, 0 otherwise.
    std::uint32_t cpuSubtype { 0 };
};

// Every loaded image, the main program first.
std::vector<LoadedImage> loadedImages();

// The calling thread's stack in the form of NSException::callStackSymbols, without this call's own frame and
// the given number of frames above it.
std::vector<std::string> callStackSymbols(int skippedFrames = 0);
