#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct NSException;

// The crash files: capturing an uncaught exception into a file of the temporary directory's folder, and the
// entries of the local log viewer. Folder names are one path segment; anything else (empty, "/", "." or "..")
// is refused with a no.
class TLLogHelper final : public NSObject {
    TULO_OBJECT(TLLogHelper, NSObject)
public:
    // One frame of a stack line: image name, frame address, and the symbol, or the app image's load address
    // when the symbol is the app's own name. Nothing for a line without an address followed by "+ offset".
    struct StackFrame {
        std::string imageName;
        std::string stackAddress;
        std::string loadAddress;
    };

    // Builds and saves the crash file into "exceptionLog"; nothing when the exception has no stack. Runs on
    // the thread that threw, before the process ends.
    static void exceptionHandler(const NSException& exception);
    // Writes the data as a new crash file of the folder. A file never replaces another: a name taken in the
    // same second gets "-1", "-2" ... before ".dat".
    static bool saveFileWithData(std::string_view data, const Json& prefixName);
    // The same, for locally kept logs.
    static bool saveLocalFileWithData(std::string_view data, const Json& prefixName);
    // "exception", the whole seconds since 1970 now, ".dat".
    static std::string getExceptionFileName();
    // The file's creation time as "yyyy-MM-dd HH:mm:ss" in the device's time zone; "" when unreadable.
    static std::string getExceptionTimeWithFilePath(const std::string& path);
    // The viewer's entries of the folder's crash files, the last listed first.
    static Json getLocalLogsWithPrefixName(const Json& prefixName);
    // Removes the whole folder; no for a refused name or a folder that is there afterwards.
    static bool deleteAllLocalLogsWithPrefixName(const Json& prefixName);
    static void customExceptionInfo(const NSException& exception);

    // The folder of the temporary directory, or nothing for a refused name.
    static std::optional<std::string> folderPath(const Json& prefixName);
    // The architecture name of a processor type and subtype; "" when not recognised.
    static std::string architectureName(std::uint32_t cpuType, std::uint32_t cpuSubtype);
    // The crash file text of an exception and the app's image (its name and load address).
    static std::optional<std::string> crashFileText(const NSException& exception);
    static std::optional<StackFrame> parseStackLine(
        const std::string& line, const std::string& appName, const std::string& appLoadAddress);
};
