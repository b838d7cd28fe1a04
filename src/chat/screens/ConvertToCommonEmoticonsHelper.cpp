/*
 * Converts face codes in message text by search and replace, in both directions, with one of two
 * tables. The New variants use pairs from the bundle's property list, which loadedFaceTable has
 * readEmotionFile load and then copies under the lock; the other two walk emojiTable, a constant
 * that needs no lock. Each conversion edits its own copy of the text and applies the pairs in
 * table order.
 */
#include "src/chat/screens/ConvertToCommonEmoticonsHelper.h"

#include "platform/core/NSBundle.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <mutex>
#include <utility>
#include <vector>

namespace {

using FacePairs = std::vector<std::pair<std::string, std::string>>;

std::mutex faceTableLock;
FacePairs faceTable; // Guarded by faceTableLock; common code → app code.
bool isFaceTableLoaded { false }; // Guarded by faceTableLock.

constexpr std::pair<const char*, const char*> emojiTable[] = {
    { "😊", "[):]" },
    { "😃", "[:D]" },
    { "😉", "[;)]" },
    { "😮", "[:-o]" },
    { "😋", "[:p]" },
    { "😎", "[(H)]" },
    { "😡", "[:@]" },
    { "😖", "[:s]" },
    { "😳", "[:$]" },
    { "😞", "[:(]" },
    { "😭", "[:'(]" },
    { "😐", "[:|]" },
    { "😇", "[(a)]" },
    { "😬", "[8o|]" },
    { "😆", "[8-|]" },
    { "😱", "[+o(]" },
    { "🎅", "[<o)]" },
    { "😴", "[|-)]" },
    { "😕", "[*-)]" },
    { "😷", "[:-#]" },
    { "😯", "[:-*]" },
    { "😏", "[^o)]" },
    { "😑", "[8-)]" },
    { "💖", "[(|)]" },
    { "💔", "[(u)]" },
    { "🌙", "[(S)]" },
    { "🌟", "[(*)]" },
    { "🌞", "[(#)]" },
    { "🌈", "[(R)]" },
    { "😚", "[(})]" },
    { "😍", "[({)]" },
    { "💋", "[(k)]" },
    { "🌹", "[(F)]" },
    { "🍂", "[(W)]" },
    { "👍", "[(D)]" },
};

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty pattern matches at every position, so the loop below would never end.
    if (from.empty())
        return;
    // The search resumes behind the inserted text, so a replacement is not searched again: in
    // "a😊b" the match is at byte 1, "[):]" takes 4 bytes and the search goes on at byte 5, the
    // "b".
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

FacePairs loadedFaceTable()
{
    // Must run before the lock is taken: readEmotionFile takes the same mutex, which is not
    // recursive. The copy returned lets callers replace text without holding it.
    ConvertToCommonEmoticonsHelper::readEmotionFile();
    std::lock_guard lock(faceTableLock);
    return faceTable;
}

}

TULO_REGISTER_CLASS(ConvertToCommonEmoticonsHelper)

void ConvertToCommonEmoticonsHelper::readEmotionFile()
{
    std::lock_guard lock(faceTableLock);
    if (isFaceTableLoaded)
        return;
    auto path = NSBundle::mainBundle()->pathForResource("faceInfo_trast", "plist");
    auto table = path.empty() ? std::nullopt : PropertyList::readFile(path);
    // The loaded flag stays false here, so the next conversion tries the file again; until then
    // the table is empty and text passes unchanged.
    if (!table || !table->is_object())
        return;
    for (auto& [common, app] : table->items()) {
        if (app.is_string())
            faceTable.emplace_back(common, app.get<std::string>());
    }
    isFaceTableLoaded = true;
}

std::string ConvertToCommonEmoticonsHelper::convertToCommonEmoticonsNew(const std::optional<std::string>& text)
{
    auto converted = text.value_or("");
    for (auto& [common, app] : loadedFaceTable())
        replaceAll(converted, app, common);
    return converted;
}

std::string ConvertToCommonEmoticonsHelper::convertToSystemEmoticonsNew(const std::optional<std::string>& text)
{
    auto converted = text.value_or("");
    for (auto& [common, app] : loadedFaceTable())
        replaceAll(converted, common, app);
    return converted;
}

std::string ConvertToCommonEmoticonsHelper::convertToCommonEmoticons(const std::string& text)
{
    auto converted = text;
    for (auto [emoji, code] : emojiTable)
        replaceAll(converted, emoji, code);
    return converted;
}

std::string ConvertToCommonEmoticonsHelper::convertToSystemEmoticons(const std::string& text)
{
    auto converted = text;
    for (auto [emoji, code] : emojiTable)
        replaceAll(converted, code, emoji);
    return converted;
}
