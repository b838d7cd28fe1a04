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
    for (int part = 0; part < 2; ++part) {
        auto value = generator();
        for (int nibble = 0; nibble < 16; ++nibble, value >>= 4)
            key += digits[value & 0xf];
    }
    return key;
}

std::string choicesWithoutEnvelopeClock(Json choices)
{
    if (choices.is_object()) {
        for (const char* field : sendIntentionVolatileFields)
            choices.erase(field);
    }
    return JsonDescription::jsonText(choices);
}

bool isEnvelopeClockField(std::string_view name)
{
    return std::find(sendIntentionVolatileFields.begin(), sendIntentionVolatileFields.end(), name)
        != sendIntentionVolatileFields.end();
}

// The URL with its query's envelope fields left out, then the choices.
std::string intentionIdentity(std::string_view url, const std::string& choices)
{
    auto query = url.find('?');
    std::string identity(url.substr(0, query));
    if (query != std::string_view::npos) {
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
    identity += '\n';
    identity += choices;
    return identity;
}

}

namespace SendIntentions {

std::string keyFor(std::string_view url, const Json& choices)
{
    auto identity = intentionIdentity(url, choicesWithoutEnvelopeClock(choices));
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

std::string keyFor(std::string_view url, std::string_view choices)
{
    // A JSON text's fields are compared as values, so the envelope's clock can be left out; form text as it is.
    if (auto parsed = JsonDescription::parse(choices))
        return keyFor(url, *parsed);
    return keyFor(url, Json(std::string(choices)));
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
