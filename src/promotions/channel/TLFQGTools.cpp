/*
 * Stores two dictionaries as property-list files below the caches folder: the goods pages, keyed
 * by slot position and shared by all users, and the reminders, in a subfolder named by the profile
 * id. Changes to entries go through toolsChangeDictionary, which reads the whole file, edits it in
 * memory and writes it back; readers get nothing when the file or its folder is not there.
 * clearCachesKeepingReminders relies on this layout, as it tells reminders from pages by their
 * being in subfolders.
 */
#include "src/promotions/channel/TLFQGTools.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Log.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>

TULO_REGISTER_CLASS(TLFQGTools)

namespace {

// A profile id names a folder: it must stay one component inside the cache folder.
bool isPlainPathComponent(const std::string& name)
{
    // An empty id would name the shared folder itself, ".." the one above it and "a/b" a nested
    // one, and a zero byte would end the path early in C file calls.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

std::optional<std::string> pageCacheFile()
{
    auto folder = TLFQGTools::getQGSYCacheFilePath();
    if (!folder)
        return std::nullopt;
    return *folder + "/" + TLFQGTools::pageCacheFileName;
}

std::optional<std::string> remindFile()
{
    auto folder = TLFQGTools::getQGSYMyRemindCacheFilePath();
    if (!folder)
        return std::nullopt;
    return *folder + "/" + TLFQGTools::remindFileName;
}

std::optional<Json> toolsReadDictionary(const std::string& path)
{
    auto value = PropertyList::readFile(path);
    if (!value || !value->is_object())
        return std::nullopt;
    return value;
}

// Reads the file's dictionary (empty when missing), lets the change work on it and writes it back whole.
void toolsChangeDictionary(const std::optional<std::string>& path, const std::function<void(Json&)>& change)
{
    if (!path)
        return;
    // A file that holds no dictionary counts as empty too, so the next change replaces it.
    Json dictionary = toolsReadDictionary(*path).value_or(Json::object());
    change(dictionary);
    // FIXME: a failed write leaves the old file; the caller has no way to report it and the next change retries.
    PropertyList::writeFile(*path, dictionary);
}

bool toolsIsNonEmptyObject(const Json* value) { return value && value->is_object() && !value->empty(); }

bool toolsIsNonEmptyArray(const Json* value) { return value && value->is_array() && !value->empty(); }

// The result points into the dictionary: it is valid only while that lives and is not changed.
const Json* toolsField(const Json& dictionary, const char* key)
{
    if (!dictionary.is_object())
        return nullptr;
    auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &*found;
}

// A number or numeric text as a real number; nothing for anything else.
std::optional<double> toolsDecimalValue(const Json* value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return value->get<double>();
    if (value->is_string()) {
        auto text = value->get<std::string>();
        char* end = nullptr;
        double number = std::strtod(text.c_str(), &end);
        if (end == text.c_str())
            return std::nullopt;
        return number;
    }
    return std::nullopt;
}

}

std::optional<std::string> TLFQGTools::getQGSYCacheFilePath()
{
    auto path = TLBTool::getFilePathWithTuloCaches() + "/" + cacheFolderName;
    if (!createFilePath(path))
        return std::nullopt;
    return path;
}

std::optional<std::string> TLFQGTools::getQGSYMyRemindCacheFilePath()
{
    // Without a usable profile id there is no reminder file: saving and removing do nothing and
    // hasAddRemind answers false.
    const auto& profileID = TLFUserInfo::shared()->profileID;
    if (!isPlainPathComponent(profileID))
        return std::nullopt;
    auto path = TLBTool::getFilePathWithTuloCaches() + "/" + cacheFolderName + "/" + profileID;
    if (!createFilePath(path))
        return std::nullopt;
    return path;
}

bool TLFQGTools::createFilePath(const std::string& path)
{
    auto manager = NSFileManager::defaultManager();
    bool isDirectory = false;
    if (manager->fileExistsAtPath(path, &isDirectory) && isDirectory)
        return true;
    return manager->createDirectoryAtPath(path);
}

void TLFQGTools::saveNeedRemindData(const Json& record, const std::string& key)
{
    toolsChangeDictionary(remindFile(), [&](Json& reminders) { reminders[key] = record; });
}

void TLFQGTools::removeNeedRemindDataForKey(const std::string& key)
{
    toolsChangeDictionary(remindFile(), [&](Json& reminders) { reminders.erase(key); });
}

std::optional<Json> TLFQGTools::getMyRemindCacheData()
{
    auto path = remindFile();
    return path ? toolsReadDictionary(*path) : std::nullopt;
}

bool TLFQGTools::hasAddRemind(const std::string& key)
{
    if (key.empty())
        return false;
    auto reminders = getMyRemindCacheData();
    return reminders && !reminders->empty() && reminders->contains(key);
}

bool TLFQGTools::isProductTempletWithtemplateDic(const Json& templet)
{
    if (!toolsIsNonEmptyObject(&templet))
        return false;
    auto code = toolsField(templet, "templetCode");
    if (!code || *code != "productTemplet")
        return false;
    // The version may come as a number or as text: 1, 1.0 and "1.0" all pass, "2.0" does not.
    auto version = toolsDecimalValue(toolsField(templet, "templetVerson"));
    return version && *version == 1.0;
}

std::optional<Json> TLFQGTools::getSingleGoodsListWithproductList(const Json& productList)
{
    if (!toolsIsNonEmptyArray(&productList))
        return std::nullopt;
    // Only the last floor is looked at, and it must be a product floor with a whole-number
    // prodRowNum of 1; the text "1" does not count. The goods are returned as found, so the caller
    // checks that they are a list.
    const auto& last = productList.back();
    if (!isProductTempletWithtemplateDic(last))
        return std::nullopt;
    auto goodsTemplet = toolsField(last, "goodsTemplet");
    if (!toolsIsNonEmptyObject(goodsTemplet))
        return std::nullopt;
    auto rows = toolsField(*goodsTemplet, "prodRowNum");
    if (!rows || !rows->is_number_integer() || JsonNumber::integerOr(*rows, 0LL) != 1)
        return std::nullopt;
    auto goods = toolsField(*goodsTemplet, "goodsList");
    if (!goods)
        return std::nullopt;
    return *goods;
}

// Writes the first page of a slot or adds goods to the cached one. Once floors are cached they win
// over the reply's templetList, so a fresh page takes hold only after the old entry is removed.
// Example: a last product floor with 20 goods in single rows and a reply with 10 in goodsList
// leave 30 in that floor.
void TLFQGTools::saveQGSYListData(const Json& reply, long long curTagIndex)
{
    auto key = std::to_string(curTagIndex);
    toolsChangeDictionary(pageCacheFile(), [&](Json& pages) {
        Json oldFloors = Json::array();
        if (auto entry = toolsField(pages, key.c_str()); toolsIsNonEmptyObject(entry)) {
            if (auto floors = toolsField(*entry, "templetList"); floors && floors->is_array())
                oldFloors = *floors;
        }
        Json floors;
        if (!oldFloors.empty()) {
            floors = oldFloors;
            // Searched from the back, because further goods go to the last product floor; the
            // break keeps earlier product floors as they are.
            for (auto floor = floors.rbegin(); floor != floors.rend(); ++floor) {
                if (!isProductTempletWithtemplateDic(*floor))
                    continue;
                Json goods = getSingleGoodsListWithproductList(oldFloors).value_or(Json::array());
                if (!goods.is_array())
                    goods = Json::array();
                if (auto more = toolsField(reply, "goodsList"); toolsIsNonEmptyArray(more)) {
                    for (auto& item : *more)
                        goods.push_back(item);
                }
                // The goods templet is copied and put back whole, so its other fields stay.
                // prodRowNum has to survive, or the next call would not find the goods already
                // collected.
                Json goodsTemplet = (*floor).value("goodsTemplet", Json::object());
                if (!goodsTemplet.is_object())
                    goodsTemplet = Json::object();
                goodsTemplet["goodsList"] = std::move(goods);
                (*floor)["goodsTemplet"] = std::move(goodsTemplet);
                break;
            }
        } else if (auto replyFloors = toolsField(reply, "templetList")) {
            floors = *replyFloors;
        }
        // The entry is built anew: the time and the more-pages flag come from this reply alone,
        // and one that is missing or null is left out, not carried over from the old entry.
        Json entry = Json::object();
        if (!floors.is_null())
            entry["templetList"] = std::move(floors);
        for (const char* name : { "serverTime", "haveMorePage" }) {
            if (auto value = toolsField(reply, name); value && !value->is_null())
                entry[name] = *value;
        }
        pages[key] = std::move(entry);
    });
}

std::optional<Json> TLFQGTools::getAllCacheData()
{
    auto path = pageCacheFile();
    return path ? toolsReadDictionary(*path) : std::nullopt;
}

std::optional<Json> TLFQGTools::getCacheDataWithPageIndex(const std::string& pageIndex)
{
    auto pages = getAllCacheData();
    if (!pages || pages->empty())
        return std::nullopt;
    auto entry = toolsField(*pages, pageIndex.c_str());
    if (!entry)
        return std::nullopt;
    return *entry;
}

void TLFQGTools::removeCatheDataWithPageIndex(long long pageIndex)
{
    toolsChangeDictionary(pageCacheFile(), [&](Json& pages) { pages.erase(std::to_string(pageIndex)); });
}

void TLFQGTools::removeCatheData()
{
    // Deletes the page file alone; the reminders in the profile folders stay.
    if (auto path = pageCacheFile())
        NSFileManager::defaultManager()->removeItemAtPath(*path);
}

// Moves the profile folders to the temporary folder, lets clear run and moves them back. clear may
// wipe the caches folder but must leave the holding folder alone, or the reminders go with it.
void TLFQGTools::clearCachesKeepingReminders(const std::function<void()>& clear)
{
    auto manager = NSFileManager::defaultManager();
    auto folder = TLBTool::getFilePathWithTuloCaches() + "/" + cacheFolderName;
    auto holding = TLBTool::getFilePathWithTuloTemps() + "/" + cacheFolderName + "Reminders";
    manager->removeItemAtPath(holding);
    std::vector<std::string> kept;
    for (const auto& name : manager->contentsOfDirectoryAtPath(folder).value_or(std::vector<std::string> {})) {
        bool isDirectory = false;
        auto path = folder + "/" + name;
        // Only subfolders are moved; the page cache is a plain file here and is left for clear to
        // deal with.
        if (!isPlainPathComponent(name) || !manager->fileExistsAtPath(path, &isDirectory) || !isDirectory)
            continue;
        // The holding folder is made just before the first move. If that fails, nothing has been
        // moved yet and the loop can end.
        if (kept.empty() && !createFilePath(holding))
            break;
        if (manager->moveItemAtPath(path, holding + "/" + name))
            kept.push_back(name);
    }
    if (clear)
        clear();
    if (kept.empty())
        return;
    // The clearing may have removed this folder, and the moves need it as their target.
    auto restored = TLBTool::getFilePathWithTuloCaches() + "/" + cacheFolderName;
    if (!createFilePath(restored))
        Log::warning("Rush-buy reminders: the reminder folder cannot be made again after clearing the caches");
    for (const auto& name : kept) {
        if (!manager->moveItemAtPath(holding + "/" + name, restored + "/" + name))
            Log::warning("Rush-buy reminders: a user's reminders cannot be put back after clearing the caches");
    }
    manager->removeItemAtPath(holding);
}
