#pragma once

#include <string>
#include <vector>

// The app's sandbox: one root folder holding the app folders (Documents, Library with Caches, tmp) and,
// beside them, the keychain file, which outlives the app folders as it outlives a reinstall. The root is
// `TULO_HOME`, else ~/.local/share/tulo; tests give every test its own root. Paths carry no trailing "/".
// Every function is thread-safe.
class Sandbox {
public:
    static std::string root();
    // Points the sandbox at another root (tests, the app runner); the folder is created on first request.
    static void setRoot(const std::string& path);

    // Each folder is created, with its parents, when it is asked for; a failed creation is logged and the path
    // is answered anyway, so the caller's own file operation reports the failure.
    static std::string homePath();
    static std::string documentsPath();
    static std::string libraryPath();
    static std::string cachesPath();
    static std::string preferencesPath();
    static std::string tmpPath();

    // Removes Documents, Library and tmp, as deleting and reinstalling the app would; the keychain file stays.
    // Answers false when a folder could not be removed.
    static bool removeAppFolders();
};

// The platform's folder lookups, answered from the sandbox.
std::string NSHomeDirectory();
std::string NSTemporaryDirectory();

enum NSSearchPathDirectory {
    NSLibraryDirectory,
    NSDocumentDirectory,
    NSCachesDirectory,
};

enum NSSearchPathDomainMask {
    NSUserDomainMask = 1,
};

// One path for the user domain, none for another domain. Paths are always expanded.
std::vector<std::string> NSSearchPathForDirectoriesInDomains(
    NSSearchPathDirectory, NSSearchPathDomainMask = NSUserDomainMask, bool expandTilde = true);
