#include "src/network/SendIntentions.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <random>
#include <utility>
#include <vector>

namespace {

// Fields of the module envelopes that change with the clock at every send (the cinema's "timeSpan", the finance
// services' "reqTime", the signatures over them).
constexpr std::array sendIntentionVolatileFields { "timeSpan", "reqTime", "sign", "sn", "tsp" };
// Intentions that got no answer are few; the oldest goes once this many wait.
constexpr size_t sendIntentionMostKept = 128;
// A retry follows its time-out within minutes; the same choices sent much later are the person's new intention.
constexpr double sendIntentionLifeSeconds = 600;

struct PendingIntention {
    std::string identity;
    std::string key;
    // What the call acts on (see subjectsOf).
    std::vector<std::string> subjects;
    double madeAt; // On the platform clock.
    // The order of the first send of the intention, and of its latest send, among every send.
    unsigned long long madeOrder;
    unsigned long long lastSentOrder;
};

std::mutex sendIntentionMutex;
std::deque<PendingIntention> sendIntentionPending; // guarded by sendIntentionMutex
unsigned long long sendIntentionSends = 0; // guarded by sendIntentionMutex

// The goods a person buys are the cart's and the checkout's at once: the cart's chosen lines make the checkout, a
// purchase at once replaces it, and every call of either reads or changes what a submit orders. A service's folders
// of these names (or below one of the checkout's) are one subject, the purchase of the folder above them.
constexpr std::array sendIntentionPurchaseFolders { "cart", "checkout", "checkoutV2" };
// Calls elsewhere that change what every purchase of the store orders: the address book and the coupons of the
// wallet.
constexpr std::array sendIntentionPurchaseChanges { "/mobile/profile/saveAddress.jsp",
    "/mobile/profile/removeAddress.jsp", "/mobile/profile/saveDefaultAddress.jsp", "/mobile/profile/activateCoupon.jsp",
    "/mobile/profile/fetchCoupon.jsp", "/mobile/promotion/takeUpAllCoupon.jsp",
    "/mobile/profile/point/pointConvertDiscountCoupon.jsp", "/mobile/profile/point/pointConvertBuleTicket.jsp" };
constexpr std::string_view purchaseSubject = "purchase ";
constexpr std::string_view everyPurchaseSubject = "purchase *";

// What a call of the URL acts on: the folder of its path on its host (a service's calls of one folder read and change
// the same records), the purchase for the cart's and checkout's folders, every purchase for the calls that change
// what they all order.
std::vector<std::string> subjectsOf(std::string_view url)
{
    auto path = url.substr(0, url.find_first_of("?#"));
    auto scheme = path.find("://");
    auto hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    auto pathStart = std::min(path.find('/', hostStart), path.size());
    auto host = path.substr(hostStart, pathStart - hostStart);
    auto localPath = path.substr(pathStart);
    auto folder = localPath.substr(0, localPath.rfind('/') == std::string_view::npos ? 0 : localPath.rfind('/'));
    // Each subject written into its own text at once, not through copies of its parts.
    auto joined = [](std::initializer_list<std::string_view> parts) {
        std::string text;
        size_t size = 0;
        for (auto part : parts)
            size += part.size();
        text.reserve(size);
        for (auto part : parts)
            text += part;
        return text;
    };
    std::vector<std::string> subjects;
    subjects.push_back(joined({ host, folder }));
    // The outermost purchase folder of the path names the purchase.
    for (size_t at = 0; at < folder.size();) {
        auto next = std::min(folder.find('/', at + 1), folder.size());
        auto name = folder.substr(at + 1, next - at - 1);
        if (std::find(sendIntentionPurchaseFolders.begin(), sendIntentionPurchaseFolders.end(), name)
            != sendIntentionPurchaseFolders.end()) {
            subjects.push_back(joined({ purchaseSubject, host, folder.substr(0, at) }));
            break;
        }
        at = next;
    }
    if (std::find(sendIntentionPurchaseChanges.begin(), sendIntentionPurchaseChanges.end(), localPath)
        != sendIntentionPurchaseChanges.end())
        subjects.emplace_back(everyPurchaseSubject);
    return subjects;
}

// Only a purchase's calls end one another's intentions: what a submit or an add orders is the cart's and the
// checkout's, which other calls change. Elsewhere a call of the same folder is mostly a read (a wallet's home after a
// deposit, a cashier's status after a payment), whose answer leaves a lost send to be carried out once when tried
// again.
bool actOnOneThing(const std::vector<std::string>& some, const std::vector<std::string>& others)
{
    auto isPurchase = [](const std::string& subject) { return subject.starts_with(purchaseSubject); };
    for (const auto& one : some) {
        for (const auto& other : others) {
            if (!isPurchase(one) || !isPurchase(other))
                continue;
            if (one == other || one == everyPurchaseSubject || other == everyPurchaseSubject)
                return true;
        }
    }
    return false;
}

std::string newIntentionKey()
{
    static thread_local std::mt19937_64 generator { std::random_device {}() };
    static constexpr char digits[] = "0123456789abcdef";
    std::string key;
    key.reserve(32);
    for (int part = 0; part < 2; ++part) {
        auto value = generator();
        for (int nibble = 0; nibble < 16; ++nibble, value >>= 4)
            key += digits[value & 0xf];
    }
    return key;
}

bool isEnvelopeClockField(std::string_view name)
{
    return std::find(sendIntentionVolatileFields.begin(), sendIntentionVolatileFields.end(), name)
        != sendIntentionVolatileFields.end();
}

// The URL with its query's envelope fields left out. Every call is sent with an id, so the identity is written into
// one text in place rather than through copies of the parameters.
void appendIntentionURL(std::string& identity, std::string_view url)
{
    auto query = url.find('?');
    identity += url.substr(0, query);
    if (query == std::string_view::npos)
        return;
    char separator = '?';
    for (auto rest = url.substr(query + 1); !rest.empty();) {
        auto end = rest.find('&');
        auto field = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (field.empty() || isEnvelopeClockField(field.substr(0, field.find('='))))
            continue;
        identity += separator;
        identity += field;
        separator = '&';
    }
}

// The choices, but for the envelope's clock fields, as canonical JSON (an object's fields sorted, every text quoted and
// escaped): two sends' choices give one text only when they are the same values.
void appendIntentionChoices(std::string& identity, const Json& choices)
{
    if (!choices.is_object() || std::none_of(choices.items().begin(), choices.items().end(),
                                    [](const auto& field) { return isEnvelopeClockField(field.key()); })) {
        identity += JsonDescription::jsonText(choices);
        return;
    }
    Json kept = Json::object();
    for (const auto& field : choices.items()) {
        if (!isEnvelopeClockField(field.key()))
            kept[field.key()] = field.value();
    }
    identity += JsonDescription::jsonText(kept);
}

// The URL is written with its length first, so that no URL and choices run into another pair's.
void appendIntentionURLPart(std::string& identity, std::string_view url)
{
    std::string part;
    appendIntentionURL(part, url);
    identity += std::to_string(part.size());
    identity += ':';
    identity += part;
}

std::string keyForIdentity(std::string identity, std::string_view url)
{
    auto now = Clock::now();
    std::lock_guard lock(sendIntentionMutex);
    auto order = ++sendIntentionSends;
    std::erase_if(sendIntentionPending,
        [now](const PendingIntention& pending) { return now - pending.madeAt > sendIntentionLifeSeconds; });
    for (auto& pending : sendIntentionPending) {
        if (pending.identity == identity) {
            pending.lastSentOrder = order;
            return pending.key;
        }
    }
    if (sendIntentionPending.size() >= sendIntentionMostKept)
        sendIntentionPending.pop_front();
    sendIntentionPending.push_back({ std::move(identity), newIntentionKey(), subjectsOf(url), now, order, order });
    return sendIntentionPending.back().key;
}

}

namespace SendIntentions {

std::string keyFor(std::string_view url, const Json& choices)
{
    std::string identity;
    identity.reserve(url.size() + 256);
    appendIntentionURLPart(identity, url);
    appendIntentionChoices(identity, choices);
    return keyForIdentity(std::move(identity), url);
}

std::string keyFor(std::string_view url, std::string_view choices)
{
    // A JSON text that holds an envelope's clock field is read, so that its fields are compared as values without
    // that one; any other text (most bodies: the mobile API's envelope signs beside its body) is compared as it is,
    // as reading every body sent cost more than the rest of carrying its id.
    auto holdsClockField = [&] {
        return std::any_of(sendIntentionVolatileFields.begin(), sendIntentionVolatileFields.end(), [&](const char* field) {
            for (auto at = choices.find(field); at != std::string_view::npos; at = choices.find(field, at + 1)) {
                auto end = at + std::char_traits<char>::length(field);
                if (at > 0 && choices[at - 1] == '"' && end < choices.size() && choices[end] == '"')
                    return true;
            }
            return false;
        });
    };
    if (!choices.empty() && choices.front() == '{' && holdsClockField()) {
        if (auto parsed = JsonDescription::parse(choices))
            return keyFor(url, *parsed);
    }
    std::string identity;
    identity.reserve(url.size() + choices.size() + 1);
    appendIntentionURLPart(identity, url);
    identity += choices;
    return keyForIdentity(std::move(identity), url);
}

void answered(std::string_view key)
{
    std::lock_guard lock(sendIntentionMutex);
    auto found = std::find_if(sendIntentionPending.begin(), sendIntentionPending.end(),
        [key](const PendingIntention& pending) { return pending.key == key; });
    if (found == sendIntentionPending.end())
        return;
    // What the answer shows (or changed) of what the call acts on is what the person chooses from next: every
    // intention on it made before that send is over, whether it was carried out or not.
    auto answeredOne = std::move(*found);
    sendIntentionPending.erase(found);
    std::erase_if(sendIntentionPending, [&answeredOne](const PendingIntention& pending) {
        return pending.madeOrder < answeredOne.lastSentOrder && actOnOneThing(pending.subjects, answeredOne.subjects);
    });
}

std::string digestOf(std::string_view bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return {};
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned index = 0; index < length; ++index) {
        text += digits[digest[index] >> 4];
        text += digits[digest[index] & 0xf];
    }
    return text;
}

void resetForTesting()
{
    std::lock_guard lock(sendIntentionMutex);
    sendIntentionPending.clear();
}

}
