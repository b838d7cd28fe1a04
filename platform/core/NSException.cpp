#include "platform/core/NSException.h"

#include "platform/core/Json.h"
#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <exception>
#include <execinfo.h>
#include <link.h>
#include <memory>
#include <mutex>
#include <typeinfo>

namespace {

constexpr std::uint32_t cpuTypeX86_64 = 0x1000007;
constexpr std::uint32_t cpuTypeARM64 = 0x100000C;
constexpr std::uint32_t cpuSubtypeAll = 3;
constexpr int maximumStackFrames = 128;

std::atomic<NSUncaughtExceptionHandler> uncaughtHandler { nullptr };
std::terminate_handler previousTerminateHandler = nullptr;
std::once_flag terminateHandlerOnce;

std::string mainProgramName()
{
    auto name = NSBundle::mainBundle()->objectForInfoDictionaryKey("CFBundleName");
    return name.is_string() ? name.get<std::string>() : std::string("main");
}

std::string demangled(const char* name)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}

std::string baseName(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where an object's ELF header is mapped: its first loaded segment.
std::uintptr_t headerAddress(const dl_phdr_info& info)
{
    for (int index = 0; index < info.dlpi_phnum; ++index) {
        auto& segment = info.dlpi_phdr[index];
        if (segment.p_type == PT_LOAD && segment.p_offset == 0)
            return info.dlpi_addr + segment.p_vaddr;
    }
    return info.dlpi_addr;
}

// The header address of the main program: the first object the dynamic linker lists.
std::uintptr_t mainProgramBase()
{
    std::uintptr_t base = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            *static_cast<std::uintptr_t*>(found) = headerAddress(*info);
            return 1;
        },
        &base);
    return base;
}

std::string frameLine(int index, void* address, std::uintptr_t mainBase, const std::string& mainName)
{
    Dl_info info {};
    std::string image = "???";
    std::string symbol;
    std::uintptr_t offset = 0;
    auto value = reinterpret_cast<std::uintptr_t>(address);
    // A return address may lie just past its function, after a call that never returns: the byte before it
    // belongs to the caller.
    if (dladdr(static_cast<char*>(address) - 1, &info) != 0) {
        bool isMain = reinterpret_cast<std::uintptr_t>(info.dli_fbase) == mainBase;
        image = isMain ? mainName : baseName(info.dli_fname ? info.dli_fname : "");
        if (info.dli_sname && info.dli_saddr) {
            symbol = demangled(info.dli_sname);
            offset = value - reinterpret_cast<std::uintptr_t>(info.dli_saddr);
        } else {
            symbol = image;
            offset = value - reinterpret_cast<std::uintptr_t>(info.dli_fbase);
        }
    } else {
        symbol = image;
        offset = 0;
    }
    char head[96];
    std::snprintf(head, sizeof head, "%-4d%-35s 0x%016" PRIxPTR " ", index, image.c_str(), value);
    return std::string(head) + symbol + " + " + std::to_string(offset);
}

// Not inlined, so that the frames to skip are the same in every build.
__attribute__((noinline)) std::vector<std::string> stackLines(int skippedFrames)
{
    void* frames[maximumStackFrames];
    int count = backtrace(frames, maximumStackFrames);
    auto mainBase = mainProgramBase();
    auto mainName = mainProgramName();
    std::vector<std::string> lines;
    for (int index = skippedFrames; index < count; ++index)
        lines.push_back(frameLine(index - skippedFrames, frames[index], mainBase, mainName));
    return lines;
}

// Not inlined, so that its frame is the one skipped.
__attribute__((noinline)) void terminateWithHandler()
{
    auto handler = uncaughtHandler.load();
    auto current = std::current_exception();
    if (handler && current) {
        NSException exception;
        if (auto* type = abi::__cxa_current_exception_type())
            exception.name = demangled(type->name());
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& error) {
            exception.reason = error.what();
        } catch (...) {
        }
        // The frames of this handler and of stackLines are left out; the runtime's terminate path stays, as the
        // thrower's frames follow it.
        exception.callStackSymbols = stackLines(2);
        handler(exception);
    }
    if (previousTerminateHandler)
        previousTerminateHandler();
    std::abort();
}

}

void NSSetUncaughtExceptionHandler(NSUncaughtExceptionHandler handler)
{
    // The bundle's name is read now, so the handler reads a cached value when the process is failing.
    mainProgramName();
    uncaughtHandler = handler;
    std::call_once(terminateHandlerOnce, [] { previousTerminateHandler = std::set_terminate(terminateWithHandler); });
}

NSUncaughtExceptionHandler NSGetUncaughtExceptionHandler() { return uncaughtHandler.load(); }

std::vector<LoadedImage> loadedImages()
{
    struct Collected {
        std::vector<LoadedImage> images;
        std::string mainName;
    } collected { {}, mainProgramName() };
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& collected = *static_cast<Collected*>(data);
            LoadedImage image;
            bool isMain = collected.images.empty();
            image.path = isMain ? collected.mainName : std::string(info->dlpi_name ? info->dlpi_name : "");
            image.loadAddress = headerAddress(*info);
            auto* header = reinterpret_cast<const ElfW(Ehdr)*>(image.loadAddress);
            if (header->e_machine == EM_X86_64)
                image.cpuType = cpuTypeX86_64;
            else if (header->e_machine == EM_AARCH64)
                image.cpuType = cpuTypeARM64;
            image.cpuSubtype = image.cpuType ? cpuSubtypeAll : 0;
            collected.images.push_back(std::move(image));
            return 0;
        },
        &collected);
    return collected.images;
}

std::vector<std::string> callStackSymbols(int skippedFrames) { return stackLines(skippedFrames + 2); }
