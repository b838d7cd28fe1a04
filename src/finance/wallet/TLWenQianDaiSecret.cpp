/*
 * Stores each user's gesture, remaining tries and lock switch as separately encrypted texts in one
 * JSON object in the user defaults. The public methods go through the record helpers, which build
 * a key from a prefix and the current profile ID. Without a profile ID nothing is written and the
 * getters return their defaults.
 */
#include "src/finance/wallet/TLWenQianDaiSecret.h"

#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* storeKey = "keyallkeywordsecret";
constexpr const char* gesturePrefix = "keycurrentsecret";
constexpr const char* counterPrefix = "keycurrentsecretnum";
constexpr const char* switchPrefix = "keycurrentsecretstatue";
constexpr int startTries = 5;

std::string walletProfileID() { return TLFUserInfo::shared()->profileID; }

Json records()
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey(storeKey);
    // Anything but an object is replaced by an empty one, since value() throws on other JSON
    // types.
    return stored.is_object() ? stored : Json::object();
}

// The plain text of the user's record; nothing when it is missing, not text, empty or does not open.
std::optional<std::string> readRecord(const char* prefix)
{
    auto all = records();
    auto record = all.value(prefix + walletProfileID(), Json());
    if (!record.is_string() || record.get<std::string>().empty())
        return std::nullopt;
    return TLBCommonCrypto::desDecrypt(record.get<std::string>(), TLBCommonCrypto::keyOfLogin());
}

// Tells a missing record from one that does not decrypt. The counter needs this: missing means 5
// tries, unreadable means 0.
bool hasRecord(const char* prefix)
{
    auto record = records().value(prefix + walletProfileID(), Json());
    return record.is_string() && !record.get<std::string>().empty();
}

// Rewrites the whole object with one entry changed, so other users' records survive. No text
// erases the entry, and nothing is saved if there was none.
void writeRecord(const char* prefix, const std::optional<std::string>& plain)
{
    auto all = records();
    auto key = prefix + walletProfileID();
    if (plain)
        all[key] = TLBCommonCrypto::desEncrypt(*plain, TLBCommonCrypto::keyOfLogin()).value_or("");
    else if (all.contains(key))
        all.erase(key);
    else
        return;
    TLBTool::setNSUserDefaultsValue(all, storeKey);
}

bool hasUser() { return !walletProfileID().empty(); }

}

std::optional<std::string> TLWenQianDaiSecret::getPassWord()
{
    if (!hasUser())
        return std::nullopt;
    auto plain = readRecord(gesturePrefix);
    auto object = plain ? JsonDescription::parse(*plain) : std::nullopt;
    if (!object || !object->is_object())
        return std::nullopt;
    // The gesture is wrapped under the profile ID inside the encrypted text too: for user "42" and
    // sequence "1236" it is {"42":"1236"}. Without a member for the current user there is no
    // gesture.
    auto member = object->value(walletProfileID(), Json());
    if (!member.is_string() || member.get<std::string>().empty())
        return std::nullopt;
    return member.get<std::string>();
}

bool TLWenQianDaiSecret::exist() { return getPassWord().has_value(); }

bool TLWenQianDaiSecret::changePassword(const std::optional<std::string>& sequence)
{
    if (!hasUser())
        return true;
    Json object = Json::object();
    // Without a sequence an empty object is stored, which getPassWord reads as no gesture.
    if (sequence)
        object[walletProfileID()] = *sequence;
    writeRecord(gesturePrefix, JsonDescription::jsonText(object));
    return true;
}

void TLWenQianDaiSecret::clear()
{
    changePassword(std::nullopt);
    removeSecretNumber();
}

int TLWenQianDaiSecret::getShengYuShuRuCiShu()
{
    if (!hasUser())
        return startTries;
    if (!hasRecord(counterPrefix)) {
        // Reading has a side effect: the first call stores the starting count.
        writeRecord(counterPrefix, std::to_string(startTries));
        return startTries;
    }
    // A counter that does not open reads as no try left.
    auto plain = readRecord(counterPrefix);
    return plain ? JsonDescription::intValue(Json(*plain)) : 0;
}

// Returns whether a try was left to use up. Starting with no counter, five calls store 4, 3, 2, 1
// and 0 and return true; the sixth returns false and writes nothing.
bool TLWenQianDaiSecret::reduceSecretNumber()
{
    if (!hasUser())
        return false;
    if (!hasRecord(counterPrefix)) {
        writeRecord(counterPrefix, std::to_string(startTries - 1));
        return true;
    }
    auto plain = readRecord(counterPrefix);
    auto left = plain ? JsonDescription::intValue(Json(*plain)) : 0;
    if (left < 1)
        return false;
    writeRecord(counterPrefix, std::to_string(left - 1));
    return true;
}

// Erasing is enough to restore all tries, because a missing counter counts as 5.
void TLWenQianDaiSecret::removeSecretNumber()
{
    if (hasUser())
        writeRecord(counterPrefix, std::nullopt);
}

bool TLWenQianDaiSecret::getShouShiSwitch()
{
    if (!hasUser())
        return false;
    if (!hasRecord(switchPrefix)) {
        // A user without a record starts with the lock off, and that is stored at once.
        writeRecord(switchPrefix, "0");
        return false;
    }
    auto plain = readRecord(switchPrefix);
    return plain && JsonDescription::intValue(Json(*plain)) != 0;
}

bool TLWenQianDaiSecret::setShouShiSwitch(bool on)
{
    if (hasUser())
        writeRecord(switchPrefix, on ? "1" : "0");
    return true;
}
