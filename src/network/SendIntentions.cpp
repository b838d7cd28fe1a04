#include "src/network/SendIntentions.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <random>
#include <utility>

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
    double madeAt; // On the platform clock.
};

std::mutex sendIntentionMutex;
std::deque<PendingIntention> sendIntentionPending; // guarded by sendIntentionMutex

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

// The choices, but for the envelope's clock fields: an object's fields in their (sorted) order, each name and value
// apart; the text only has to tell two sends' choices apart, not be read back.
void appendIntentionChoices(std::string& identity, const Json& choices)
{
    if (!choices.is_object()) {
        identity += JsonDescription::jsonText(choices);
        return;
    }
    for (const auto& field : choices.items()) {
        if (isEnvelopeClockField(field.key()))
            continue;
        identity += field.key();
        identity += '\x1f';
        // A text as it is (a value's kind told by its first byte), so that a long value costs no text of its own.
        if (const auto& value = field.value(); value.is_string()) {
            identity += 's';
            identity += value.get_ref<const std::string&>();
        } else {
            identity += JsonDescription::jsonText(value);
        }
        identity += '\x1e';
    }
}

std::string keyForIdentity(std::string identity)
{
    auto now = Clock::now();
    std::lock_guard lock(sendIntentionMutex);
    std::erase_if(sendIntentionPending,
        [now](const PendingIntention& pending) { return now - pending.madeAt > sendIntentionLifeSeconds; });
    for (const auto& pending : sendIntentionPending) {
        if (pending.identity == identity)
            return pending.key;
    }
    if (sendIntentionPending.size() >= sendIntentionMostKept)
        sendIntentionPending.pop_front();
    sendIntentionPending.push_back({ std::move(identity), newIntentionKey(), now });
    return sendIntentionPending.back().key;
}

}

namespace SendIntentions {

std::string keyFor(std::string_view url, const Json& choices)
{
    std::string identity;
    identity.reserve(url.size() + 256);
    appendIntentionURL(identity, url);
    identity += '\n';
    appendIntentionChoices(identity, choices);
    return keyForIdentity(std::move(identity));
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
    appendIntentionURL(identity, url);
    identity += '\n';
    identity += choices;
    return keyForIdentity(std::move(identity));
}

void answered(std::string_view key)
{
    std::lock_guard lock(sendIntentionMutex);
    std::erase_if(sendIntentionPending, [key](const PendingIntention& pending) { return pending.key == key; });
}

void resetForTesting()
{
    std::lock_guard lock(sendIntentionMutex);
    sendIntentionPending.clear();
}

}
