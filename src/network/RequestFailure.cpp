#include "src/network/RequestFailure.h"

#include "platform/core/Text.h"

RequestFailure RequestFailure::ofReply(const Json& reply)
{
    auto reason = JsonField::text(reply, "failReason");
    if (Text::trimWhitespaceAndNewlines(reason).empty())
        return { Kind::Unreadable, {} };
    return { Kind::Refused, std::move(reason) };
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
