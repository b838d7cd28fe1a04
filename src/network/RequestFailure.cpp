/*
 * Sorts a failed send into network, refused or unreadable, and picks the words for it. The failure
 * a callback is reporting lives in one shared value, which a Reporting scope sets and puts back,
 * and which ofAnswer consults before and after it looks at the reply.
 */
#include "src/network/RequestFailure.h"

#include "platform/core/Text.h"

#include <utility>

namespace {

// Main thread only, as the callbacks it describes.
RequestFailure& requestFailureBeingReported()
{
    // Allocated once and never freed, so it is still there for a callback that runs while the
    // program's static objects are torn down.
    static auto* failure = new RequestFailure;
    return *failure;
}

}

RequestFailure RequestFailure::ofReply(const Json& reply)
{
    auto reason = JsonField::text(reply, "failReason");
    // Trimming serves only the test for blank words; the reason is passed on as the store wrote
    // it.
    if (Text::trimWhitespaceAndNewlines(reason).empty())
        return { Kind::Unreadable, {} };
    return { Kind::Refused, std::move(reason) };
}

RequestFailure RequestFailure::ofAnswer(const Json& reply, const char* reasonKey)
{
    // A request keeps its last reply when the next send gets none: the network's failure comes first.
    auto reported = beingReported();
    if (reported.kind == Kind::Network)
        return reported;
    // An empty object counts as no reply, so it falls through to the failure being reported.
    if (reply.is_object() && !reply.empty()) {
        auto reason = JsonField::plainDescription(reply, reasonKey);
        if (!Text::trimWhitespaceAndNewlines(reason).empty())
            return { Kind::Refused, std::move(reason) };
        return { Kind::Unreadable, {} };
    }
    if (reported.kind != Kind::None)
        return reported;
    return { Kind::Unreadable, {} };
}

RequestFailure RequestFailure::ofFailedSend(int statusCode, const std::optional<Json>& body)
{
    if (statusCode <= 0)
        return network();
    return body && body->is_object() ? ofReply(*body) : unreadable();
}

std::string RequestFailure::message() const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Network:
        return networkMessage;
    case Kind::Refused:
        return reason;
    case Kind::Unreadable:
        return unreadableMessage;
    }
    return {};
}

bool RequestFailure::readAgainIfLost(const std::function<void()>& readAgain) const
{
    if (!isAnswerLost())
        return false;
    if (readAgain)
        readAgain();
    return true;
}

std::string RequestFailure::messageOr(const std::string& ownWords) const
{
    return kind == Kind::Network || kind == Kind::Refused ? message() : ownWords;
}

RequestFailure RequestFailure::beingReported() { return requestFailureBeingReported(); }

// The exchange puts the new failure in place and keeps the old one, so when an inner scope ends
// the outer one's failure is reported again.
RequestFailure::Reporting::Reporting(RequestFailure failure)
    : _previous(std::exchange(requestFailureBeingReported(), std::move(failure)))
{
}

RequestFailure::Reporting::~Reporting() { requestFailureBeingReported() = std::move(_previous); }
