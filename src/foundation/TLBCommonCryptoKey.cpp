// The named keys of TLBCommonCrypto.

#include "src/foundation/TLBCommonCrypto.h"

#include "src/foundation/TLBKeyChain.h"

#include "platform/core/Encoding.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"
#include "platform/core/ThreadCache.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <mutex>
#include <utility>

namespace {

constexpr std::string_view className = "TLBCommonCrypto";

// Appends rather than concatenating temporaries, which g++ 12 misreports under -Warray-bounds.
std::string joined(std::string_view first, std::string_view separator, std::string_view second)
{
    std::string result;
    result.reserve(first.size() + separator.size() + second.size());
    result.append(first).append(separator).append(second);
    return result;
}

// The value of a built-in key from the bundle's settings; "" when the setting is missing.
std::string setting(std::string_view name)
{
    auto value = NSBundle::mainBundle()->setting(joined(className, ".", name));
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The keychain keeps run-time keys only in this scrambled form: each byte mixed with a pad drawn from the
// SHA-1 of the item's name, then base64. It keeps the key from being read off the item at a glance; the
// keychain itself is what protects it.
std::string applyPad(std::string bytes, std::string_view itemName)
{
    std::string pad;
    for (unsigned counter = 0; pad.size() < bytes.size(); ++counter) {
        auto block = TLBCommonCrypto::sha1Encrypt(TLBCryptoInput::data(std::string(itemName) + std::to_string(counter)),
            TLBCommonCrypto::CipherEncoding::Hex, TLBCommonCrypto::OutFormat::Data);
        if (!block)
            return {};
        pad += *block;
    }
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ pad[i]);
    return bytes;
}

std::string scramble(const std::string& key, std::string_view itemName)
{
    return Encoding::base64Encode(applyPad(key, itemName));
}

std::optional<std::string> unscramble(const std::string& scrambled, std::string_view itemName)
{
    auto bytes = Encoding::base64Decode(scrambled);
    if (!bytes)
        return std::nullopt;
    auto key = applyPad(std::move(*bytes), itemName);
    if (!Encoding::isValidUtf8(key))
        return std::nullopt;
    return key;
}

// The keys last unscrambled, by item name, with the keychain item's stored bytes each came from and the keychain's
// revision at which they were last read: every signed request asks for its key, and reading the item back and
// unscrambling it cost more than the rest of the signature. While the keychain's revision stays, the key is answered
// as it is; after a change the item is read again, and unscrambled again only when its bytes changed.
struct RememberedKey {
    std::string storedBytes;
    std::string key;
    unsigned long long revision { 0 };
};

struct UnscrambledKeys {
    std::mutex mutex;
    std::map<std::string, RememberedKey, std::less<>> byItem; // Guarded by mutex.
};

UnscrambledKeys& unscrambledKeys()
{
    static UnscrambledKeys keys;
    return keys;
}

std::optional<std::string> keyAtRevision(const std::string& itemName, unsigned long long revision)
{
    auto& keys = unscrambledKeys();
    std::lock_guard lock(keys.mutex);
    auto found = keys.byItem.find(itemName);
    if (found == keys.byItem.end() || found->second.revision != revision)
        return std::nullopt;
    return found->second.key;
}

std::optional<std::string> rememberedKey(
    const std::string& itemName, const std::string& storedBytes, unsigned long long revision)
{
    auto& keys = unscrambledKeys();
    std::lock_guard lock(keys.mutex);
    auto found = keys.byItem.find(itemName);
    if (found == keys.byItem.end() || found->second.storedBytes != storedBytes)
        return std::nullopt;
    found->second.revision = revision;
    return found->second.key;
}

void rememberKey(
    const std::string& itemName, const std::string& storedBytes, const std::string& key, unsigned long long revision)
{
    auto& keys = unscrambledKeys();
    std::lock_guard lock(keys.mutex);
    keys.byItem[itemName] = { storedBytes, key, revision };
}

// A run-time key: the scrambled form cached in the keychain item (TLBKeyChain keeps a value under its key as the
// item's service), else built from the settings and stored.
std::string runtimeKey(
    const std::string& itemName, std::string_view settingName, unsigned long long* readAtRevision = nullptr)
{
    // The key is read from the very bytes it is remembered with; the revision is read first, so that a change
    // made while the item is read leaves the remembered key stale rather than a stale key current.
    auto& keychain = Keychain::shared();
    auto revision = keychain.revision();
    if (readAtRevision)
        *readAtRevision = revision;
    if (auto key = keyAtRevision(itemName, revision))
        return std::move(*key);
    if (auto item = keychain.item(itemName, "")) {
        if (auto key = rememberedKey(itemName, item->data, revision))
            return std::move(*key);
        auto stored = TLBKeyChain::unarchive(item->data);
        if (stored && stored->is_string()) {
            if (auto key = unscramble(stored->get<std::string>(), itemName)) {
                rememberKey(itemName, item->data, *key, revision);
                return *key;
            }
        }
    }
    // Not from the keychain: nothing the revision vouches for.
    if (readAtRevision)
        *readAtRevision = 0;
    auto key = setting(settingName);
    // Without a setting there is nothing to keep; the next call looks again.
    if (key.empty())
        return key;
    // FIXME: a keychain that cannot be written only costs rebuilding the key on the next call.
    TLBKeyChain::setValues(scramble(key, itemName), itemName);
    return key;
}

std::string itemName(std::string_view getter) { return joined(className, "_", getter); }

// The thread's last key read from the keychain, with the keychain's revision it was read at: every signed request
// asks for the same key, and while the revision stays it is answered without the item's name or the shared table.
std::string plainRuntimeKey(std::string_view getter)
{
    struct LastKey {
        std::string getter;
        unsigned long long revision { 0 };
        std::string key;
    };
    LastKey uncached;
    auto* cached = threadCache<LastKey>();
    auto& last = cached ? *cached : uncached;
    auto current = Keychain::shared().revision();
    if (last.revision != 0 && last.revision == current && last.getter == getter)
        return last.key;
    unsigned long long readAt = 0;
    auto key = runtimeKey(itemName(getter), getter, &readAt);
    last.revision = readAt;
    if (readAt != 0) {
        last.getter = getter;
        last.key = key;
    }
    return key;
}

constexpr std::array<std::string_view, 14> plainRuntimeGetters = {
    "keyOfAliPay",
    "keyOfLogin",
    "keyOfActivaion",
    "keyOfMobileExchange",
    "keyOfYYX",
    "keyOfBaiduMap",
    "keyOfQRS",
    "keyOfWQD",
    "KeyOfHTTPS",
    "keyOfAirTicket",
    "keyOfGoodLuck",
    "keyOfMD",
    "keyOfMDYZM",
    "keyOfPublicYQ",
};

}

namespace {

struct RunKeyOfAliPay {
    std::mutex mutex;
    std::string key; // Guarded by mutex.
    std::function<std::string()> makeKey; // Guarded by mutex; cleared once it has made `key`.
};

RunKeyOfAliPay& runKeyOfAliPay()
{
    static RunKeyOfAliPay holder;
    return holder;
}

}

void TLBCommonCrypto::setKeyOfAliPayForRun(const std::string& publicKey)
{
    auto& holder = runKeyOfAliPay();
    std::lock_guard lock(holder.mutex);
    holder.key = publicKey;
    holder.makeKey = nullptr;
}

void TLBCommonCrypto::setKeyOfAliPayForRun(std::function<std::string()> makeKey)
{
    auto& holder = runKeyOfAliPay();
    std::lock_guard lock(holder.mutex);
    holder.key.clear();
    holder.makeKey = std::move(makeKey);
}

std::string TLBCommonCrypto::keyOfAliPay()
{
    {
        auto& holder = runKeyOfAliPay();
        std::lock_guard lock(holder.mutex);
        if (holder.makeKey)
            holder.key = std::exchange(holder.makeKey, nullptr)();
        if (!holder.key.empty())
            return holder.key;
    }
    return plainRuntimeKey("keyOfAliPay");
}
std::string TLBCommonCrypto::keyOfLogin() { return plainRuntimeKey("keyOfLogin"); }
std::string TLBCommonCrypto::keyOfActivaion() { return plainRuntimeKey("keyOfActivaion"); }
std::string TLBCommonCrypto::keyOfMobileExchange() { return plainRuntimeKey("keyOfMobileExchange"); }
std::string TLBCommonCrypto::keyOfYYX() { return plainRuntimeKey("keyOfYYX"); }
std::string TLBCommonCrypto::keyOfBaiduMap() { return plainRuntimeKey("keyOfBaiduMap"); }
std::string TLBCommonCrypto::keyOfQRS() { return plainRuntimeKey("keyOfQRS"); }
std::string TLBCommonCrypto::keyOfWQD() { return plainRuntimeKey("keyOfWQD"); }
std::string TLBCommonCrypto::KeyOfHTTPS() { return plainRuntimeKey("KeyOfHTTPS"); }
std::string TLBCommonCrypto::keyOfAirTicket() { return plainRuntimeKey("keyOfAirTicket"); }
std::string TLBCommonCrypto::keyOfGoodLuck() { return plainRuntimeKey("keyOfGoodLuck"); }
std::string TLBCommonCrypto::keyOfMD() { return plainRuntimeKey("keyOfMD"); }
std::string TLBCommonCrypto::keyOfMDYZM() { return plainRuntimeKey("keyOfMDYZM"); }
std::string TLBCommonCrypto::keyOfPublicYQ() { return plainRuntimeKey("keyOfPublicYQ"); }

std::string TLBCommonCrypto::keyOfJR(std::string_view kind)
{
    auto pieces = Text::componentsSeparatedByString(kind, "_");
    if (pieces.empty() || pieces.back().empty())
        return {};
    auto last = Text::lowercase(pieces.back());
    if (last != "aes" && last != "md5")
        return {};
    std::string algorithm = last == "aes" ? "AES" : "MD5";
    std::string environment = pieces.size() == 1 ? "Pro" : "Uat";
    return runtimeKey(
        itemName("keyOfJR:") + "_" + algorithm + "_" + environment, "keyOfJR." + algorithm + "." + environment);
}

std::string TLBCommonCrypto::keyOfZC(std::string_view kind)
{
    if (kind != "aes" && kind != "md5")
        return {};
    std::string algorithm = kind == "aes" ? "AES" : "MD5";
    return runtimeKey(itemName("keyOfZC:") + "_" + algorithm, "keyOfZC." + algorithm);
}

std::string TLBCommonCrypto::keyOf3DES() { return setting("keyOf3DES"); }
std::string TLBCommonCrypto::keyOfPhone() { return setting("keyOfPhone"); }
std::string TLBCommonCrypto::keyOfZGRZ() { return setting("keyOfZGRZ"); }
std::string TLBCommonCrypto::AESkeyOfYuE() { return setting("AESkeyOfYuE"); }
std::string TLBCommonCrypto::MD5keyOfZGRZ() { return setting("MD5keyOfZGRZ"); }
std::string TLBCommonCrypto::AESkeyOfRegister() { return setting("AESkeyOfRegister"); }
std::string TLBCommonCrypto::MD5keyOfRegister() { return setting("MD5keyOfRegister"); }
std::string TLBCommonCrypto::hmacHybridDownLoadKey() { return setting("hmacHybridDownLoadKey"); }
std::string TLBCommonCrypto::keyOfLoginSign() { return setting("keyOfLoginSign"); }
std::string TLBCommonCrypto::keyOfLoginSignSuffix() { return setting("keyOfLoginSignSuffix"); }

void TLBCommonCrypto::deleAllMs()
{
    for (auto getter : plainRuntimeGetters)
        TLBKeyChain::deleteForKey(itemName(getter));
    for (auto name : { "AES_Pro", "AES_Uat", "MD5_Pro", "MD5_Uat" })
        TLBKeyChain::deleteForKey(itemName("keyOfJR:") + "_" + name);
    for (auto name : { "AES", "MD5" })
        TLBKeyChain::deleteForKey(itemName("keyOfZC:") + "_" + name);
}

std::string TLBCommonCrypto::keyOfDeviceFingerprint() { return setting("keyOfDeviceFingerprint"); }

std::string TLBCommonCrypto::keyOfRecoverySign() { return setting("keyOfRecoverySign"); }
