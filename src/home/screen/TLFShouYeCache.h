#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TLMCMSBottomColumnTemplet;
class TLMCMSTopColumnTemplet;

// The home page's files: the last home content reply and shop recommendation, and the installed skins (a
// folder of pictures and a small info file per skin type). Class operations only. Paths are nothing when their
// folder cannot be made; saving then writes nothing and reading gives nothing. Main thread.
class TLFShouYeCache : public NSObject {
    TULO_OBJECT(TLFShouYeCache, NSObject)
public:
    enum SkinType : long long { Top = 0, Bottom = 1 };

    // The replies are kept as the JSON text received, so a reply holding nulls is kept too: `text`, the reply as it
    // came, when given (the reply is its parse), else the reply's own text.
    static bool saveShouYeFloorsData(const Json& reply, std::string_view text = {});
    // The same for a reply handed over, which the cache keeps for the next read rather than a copy of it.
    static bool saveShouYeFloorsData(std::shared_ptr<const Json> reply, std::string_view text);
    // The same for a reply that is `shownReply` (as read here) with what `change` sets: the kept reply takes the
    // change in place when nothing else holds it.
    static bool saveShouYeFloorsDataRepeating(
        std::shared_ptr<const Json> shownReply, const std::function<void(Json&)>& change, std::string_view text);
    // Nothing when absent or unreadable.
    static std::optional<Json> getShouYeFloorsData();
    // The same reply without a copy: the home page reads it on every visit, while the file keeps it unchanged.
    static std::shared_ptr<const Json> sharedShouYeFloorsData();
    // The text of that reply as the file holds it; nothing when absent or unreadable.
    static std::optional<std::string> getShouYeFloorsText();
    static bool saveShouYeShopRecommendData(const Json& reply, std::string_view text = {});
    static std::optional<Json> getShouYeShopRecommendData();
    // The same without a copy.
    static std::shared_ptr<const Json> sharedShouYeShopRecommendData();

    static std::optional<std::string> getSYCacheFilePath();
    static std::optional<std::string> getSYSkinFilePath();
    static std::optional<std::string> getSYSkinDownloadTempPathWithFileName(const std::string& name);
    static std::optional<std::string> getSYSkinDownloadTargetPath();
    static std::optional<std::string> getSYSkinDownloadTargetPathWithFileName(const std::string& name);
    static std::optional<std::string> getSYSkinPathWithFileName(const std::string& name);
    // "SkinTop_<name>" or "SkinBottom_<name>" of the last path component of the address without its extension:
    // always one path component. Nothing for another type or an empty address.
    static std::optional<std::string> getSYSkinFileNameWithDownloadUrl(const std::string& url, long long skinType);
    // The last path component of an address (query and fragment left out); "" when it has none.
    static std::string lastPathComponentOfUrl(const std::string& url);
    // True when the folder exists or has been made, with its intermediate folders.
    static bool createFilePath(const std::string& path);

    static bool saveSYSkinTopInfo(const TLMCMSTopColumnTemplet& column);
    // A column without address when no skin is installed.
    static Ref<TLMCMSTopColumnTemplet> getSYSkinTopInfo();
    static bool saveSYSkinBottomInfo(const TLMCMSBottomColumnTemplet& column);
    static Ref<TLMCMSBottomColumnTemplet> getSYSkinBottomInfo();

    // Errors are ignored: the item is gone or was never there.
    static void deleteFileWithPath(const std::string& path);
    // Removes the installed skin of the type (its folder and its info file).
    static void deleteSYSkinCachesWithType(long long skinType);
    // Removes the folders of the files' older layout.
    static void deleteOldShouYeCachesData();

    // Unpacks a downloaded skin archive beside the installed skins, then, only when the whole archive unpacked
    // (no entry outside its folder, no link, within the size caps), removes the installed skin of the type and
    // puts the new one in its place. A broken archive leaves the installed skin as it was.
    static bool installSYSkinArchive(const std::string& archivePath, const std::string& name, long long skinType);
};
