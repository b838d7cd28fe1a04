/*
 * Resolves the app's root folder and hands out the folders below it, creating them on request.
 * Each path function takes the root under a lock, then makes the root and the wanted folder on
 * disk with the lock released. The NS functions are thin lookups over the same paths. The root is
 * the one piece of shared state, and changing it moves later requests without touching folders
 * already made.
 */
#include "platform/core/Sandbox.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An environment variable set to an empty text counts as unset. TULO_HOME is used whole, while a
// home folder gets the suffix: HOME=/home/me gives /home/me/.local/share/tulo.
std::string defaultRoot()
{
    if (const char* home = std::getenv("TULO_HOME"); home && *home)
        return home;
    std::string userHome;
    if (const char* home = std::getenv("HOME"); home && *home)
        userHome = home;
    else if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        userHome = entry->pw_dir;
    else
        userHome = "/tmp";
    return userHome + "/.local/share/tulo";
}

struct RootState {
    std::mutex mutex;
    std::string root; // Guarded by mutex; empty until first asked or set.
};

RootState& rootState()
{
    // Never destroyed: background blocks still running at exit may ask for a path after static destruction.
    static auto* state = new RootState;
    return *state;
}

// The root is made for the owner alone (its folders and file names, such as a chat account's, tell of the user); a
// root that exists is left as it is, since it may be a folder the person named.
void ensureRoot(const std::string& root)
{
    std::error_code error;
    if (std::filesystem::exists(root, error))
        return;
    // An error here is not checked: if the parent is absent, mkdir below fails as well and that is
    // logged. Parents get the default mode, only the root itself gets 0700.
    std::filesystem::create_directories(std::filesystem::path(root).parent_path(), error);
    // EEXIST is no failure, since another thread or process may have made the folder after the
    // check above.
    if (::mkdir(root.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        Log::warning("sandbox: could not create " + root + ": " + std::strerror(errno));
}

std::string ensureFolder(std::string path)
{
    std::error_code error;
    ensureRoot(Sandbox::root());
    FileIO::createOwnerOnlyDirectories(path, error);
    if (error)
        Log::warning("sandbox: could not create " + FileIO::shownPath(path) + ": " + error.message());
    return path;
}

}

std::string Sandbox::root()
{
    auto& state = rootState();
    std::lock_guard lock(state.mutex);
    // The default is worked out once and kept, so later changes to the environment have no effect.
    // After setRoot("") it is worked out again.
    if (state.root.empty())
        state.root = defaultRoot();
    return state.root;
}

void Sandbox::setRoot(const std::string& path)
{
    auto& state = rootState();
    std::lock_guard lock(state.mutex);
    state.root = path;
    // "/data//" becomes "/data"; the size test keeps a plain "/" from becoming empty, which would
    // mean the default root.
    while (state.root.size() > 1 && state.root.back() == '/')
        state.root.pop_back();
}

std::string Sandbox::homePath() { return ensureFolder(root()); }

std::string Sandbox::documentsPath() { return ensureFolder(root() + "/Documents"); }

std::string Sandbox::libraryPath() { return ensureFolder(root() + "/Library"); }

std::string Sandbox::cachesPath() { return ensureFolder(root() + "/Library/Caches"); }

std::string Sandbox::preferencesPath() { return ensureFolder(root() + "/Library/Preferences"); }

std::string Sandbox::tmpPath() { return ensureFolder(root() + "/tmp"); }

bool Sandbox::removeAppFolders()
{
    auto base = root();
    bool removedAll = true;
    // The folders are named one by one so that anything else in the root survives. A folder that
    // is absent counts as removed, and a failure does not stop the others from being tried.
    for (const char* folder : { "/Documents", "/Library", "/tmp" }) {
        std::error_code error;
        std::filesystem::remove_all(base + folder, error);
        if (error) {
            Log::warning(std::string("sandbox: could not remove ") + base + folder + ": " + error.message());
            removedAll = false;
        }
    }
    return removedAll;
}

std::string NSHomeDirectory() { return Sandbox::homePath(); }

std::string NSTemporaryDirectory() { return Sandbox::tmpPath(); }

std::vector<std::string> NSSearchPathForDirectoriesInDomains(
    NSSearchPathDirectory directory, NSSearchPathDomainMask domains, bool)
{
    // The domains are a bit mask, so a request that includes the user domain among others is still
    // answered.
    if (!(domains & NSUserDomainMask))
        return {};
    switch (directory) {
    case NSLibraryDirectory:
        return { Sandbox::libraryPath() };
    case NSDocumentDirectory:
        return { Sandbox::documentsPath() };
    case NSCachesDirectory:
        return { Sandbox::cachesPath() };
    }
    return {};
}
