#pragma once

#include "platform/net/NSURLCache.h"

#include <mutex>
#include <optional>
#include <string>

// The app's shared URL cache: keeps pictures fetched with GET as plain files in "ImageCache" of the caches
// folder, without expiry, and serves them from there; other replies are not kept. The platform's URL loading
// calls the lookup and the store on its own threads; nothing but the folder path lives in memory.
class TLCURLCache : public NSURLCache {
    TULO_OBJECT(TLCURLCache, NSURLCache)
public:
    static constexpr const char* folderName = "ImageCache";

    // Creates the cache folder.
    TLCURLCache();

    // Sets the folder path and creates the folder when it is missing.
    void setSaveDiskPath();
    // Leaves the files in place: the web pages empty the shared cache at memory warnings and when they close.
    void removeAllCachedResponses() override;
    // A file that is empty, unreadable or no picture is a miss, and is removed.
    std::optional<NSCachedURLResponse> cachedResponseForRequest(const NSURLRequest& request) override;
    // Writes the body of a successful (2xx) reply to a GET for a picture, unless its file exists already or the body
    // is empty or no picture.
    void storeCachedResponse(const NSCachedURLResponse& cachedResponse, const NSURLRequest& request) override;

    // Removes the cache folder with everything in it.
    void doRemoveAllCachedResponses();
    // "text/html" for "htm" and "html", else "image/" and the extension as written; "" without one.
    std::string getMineType(const NSURLRequest& request) const;
    // The file name of a picture's URL; "" when the URL names no picture this cache keeps.
    std::string getCachedFileName(const NSURLRequest& request) const;
    // Writes the bytes to the caches folder (inside the named folder when one is given, created when
    // missing), replacing a file of that name; answers the path, or "" when a name would leave its folder or
    // the file cannot be written.
    std::string writeFileToDirWithDirName(
        const std::string& dirName, const std::string& fileName, const std::string& data);
    // Removes the files last modified 7 days ago or earlier (platform clock).
    void clearImageDiskCache();

    // The cache folder; "" before setSaveDiskPath.
    std::string strWebImagePath() const;

private:
    mutable std::mutex _mutex;
    std::string _strWebImagePath; // Guarded by _mutex.
};
