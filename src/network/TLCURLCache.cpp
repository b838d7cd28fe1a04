#include "src/network/TLCURLCache.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/URLPath.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cctype>

TULO_REGISTER_CLASS(TLCURLCache)

namespace {

constexpr double keepSeconds = 604800; // 7 days.
constexpr std::string_view pictureExtensions = ".png.jpg.gif.bmp.ico";

std::string lowercased(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

// The extension of the URL's full text as a file path reads it: after the last "." of the last component, so
// a query or fragment after it belongs to it. Nothing when there is none.
std::optional<std::string> pathExtension(std::string_view text)
{
    while (text.size() > 1 && text.back() == '/')
        text.remove_suffix(1);
    auto component = text.substr(text.rfind('/') == std::string_view::npos ? 0 : text.rfind('/') + 1);
    auto dot = component.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == component.size())
        return std::nullopt;
    return std::string(component.substr(dot + 1));
}

// The scheme of a URL text in lower case; "" when the text starts with none.
std::string schemeOf(std::string_view text)
{
    auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    auto scheme = text.substr(0, colon);
    bool valid = std::isalpha(static_cast<unsigned char>(scheme.front()))
        && std::ranges::all_of(
            scheme, [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
    return valid ? lowercased(scheme) : std::string();
}

// Whether the bytes decode as a picture the app can show: only such a body is worth keeping.
bool isPicture(const std::string& bytes) { return !bytes.empty() && UIImage::imageWithData(bytes) != nullptr; }

// A name that stays one entry inside its folder.
bool isSafeName(std::string_view name)
{
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos && name != "."
        && name != "..";
}

}

TLCURLCache::TLCURLCache()
    : NSURLCache()
{
    setSaveDiskPath();
}

void TLCURLCache::setSaveDiskPath()
{
    auto path = TLBTool::getFilePathWithTuloCaches() + "/" + folderName;
    auto files = NSFileManager::defaultManager();
    if (!files->fileExistsAtPath(path))
        files->createDirectoryAtPath(path);
    std::lock_guard lock(_mutex);
    _strWebImagePath = std::move(path);
}

std::string TLCURLCache::strWebImagePath() const
{
    std::lock_guard lock(_mutex);
    return _strWebImagePath;
}

void TLCURLCache::removeAllCachedResponses() { }

std::optional<NSCachedURLResponse> TLCURLCache::cachedResponseForRequest(const NSURLRequest& request)
{
    if (request.HTTPMethod != "GET")
        return NSURLCache::cachedResponseForRequest(request);
    auto scheme = schemeOf(request.URL);
    if (scheme != "http" && scheme != "https" && scheme != "ftp")
        return NSURLCache::cachedResponseForRequest(request);

    auto folder = strWebImagePath();
    auto name = getCachedFileName(request);
    if (folder.empty() || name.empty())
        return std::nullopt;
    auto path = folder + "/" + name;
    auto data = FileIO::readFile(path);
    if (!data || !isPicture(*data)) {
        // An empty or damaged file (a cut write, a bad block, a folder in its place) would blank the picture for good:
        // it goes, and the next load fetches the picture again.
        if (NSFileManager::defaultManager()->attributesOfItemAtPath(path))
            NSFileManager::defaultManager()->removeItemAtPath(path);
        return std::nullopt;
    }
    NSCachedURLResponse cached;
    cached.response.URL = request.URL;
    cached.response.MIMEType = getMineType(request);
    cached.response.expectedContentLength = static_cast<long long>(data->size());
    cached.data = std::move(*data);
    return cached;
}

void TLCURLCache::storeCachedResponse(const NSCachedURLResponse& cachedResponse, const NSURLRequest& request)
{
    int status = cachedResponse.response.statusCode;
    if (request.HTTPMethod != "GET" || status < 200 || status > 299)
        return;
    // An empty body or one that is no picture (an error page answered with 200) is not kept: served from the file,
    // it would stand for the picture until the caches are cleared.
    if (!isPicture(cachedResponse.data)) {
        if (!cachedResponse.data.empty())
            Log::warning("picture cache: refused, what came is no picture that decodes");
        return;
    }
    auto folder = strWebImagePath();
    auto name = getCachedFileName(request);
    if (folder.empty() || name.empty() || NSFileManager::defaultManager()->fileExistsAtPath(folder + "/" + name))
        return;
    writeFileToDirWithDirName(folderName, name, cachedResponse.data);
}

void TLCURLCache::doRemoveAllCachedResponses()
{
    auto folder = strWebImagePath();
    if (!folder.empty())
        NSFileManager::defaultManager()->removeItemAtPath(folder);
}

std::string TLCURLCache::getMineType(const NSURLRequest& request) const
{
    auto extension = pathExtension(request.URL);
    if (!extension)
        return {};
    if (*extension == "htm" || *extension == "html")
        return "text/html";
    return "image/" + *extension;
}

std::string TLCURLCache::getCachedFileName(const NSURLRequest& request) const
{
    auto extension = pathExtension(request.URL);
    if (!extension || pictureExtensions.find(lowercased(*extension)) == std::string_view::npos)
        return {};
    auto key = URLPath::imageCacheKey(request.URL);
    if (!key)
        return {};
    return TLBCommonCrypto::md5Encrypt(*key).value_or("");
}

std::string TLCURLCache::writeFileToDirWithDirName(
    const std::string& dirName, const std::string& fileName, const std::string& data)
{
    if (fileName.empty() || !isSafeName(fileName) || !isSafeName(dirName))
        return {};
    auto root = TLBTool::getFilePathWithTuloCaches();
    auto files = NSFileManager::defaultManager();
    std::string path;
    if (!dirName.empty()) {
        auto folder = root + "/" + dirName;
        if (!files->fileExistsAtPath(folder) && !files->createDirectoryAtPath(folder))
            return {};
        path = folder + "/" + fileName;
    } else {
        path = root + "/" + fileName;
    }
    return files->createFileAtPath(path, data) ? path : std::string();
}

void TLCURLCache::clearImageDiskCache()
{
    auto folder = strWebImagePath();
    if (folder.empty())
        return;
    auto files = NSFileManager::defaultManager();
    auto entries = files->subpathsAtPath(folder);
    if (!entries)
        return;
    double cutOff = Clock::now() - keepSeconds;
    for (const auto& entry : *entries) {
        auto path = folder + "/" + entry;
        auto attributes = files->attributesOfItemAtPath(path);
        if (attributes && attributes->modificationDate <= cutOff)
            files->removeItemAtPath(path);
    }
}
