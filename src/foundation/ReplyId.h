#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// The id a success reply names (an order, a lock, a trade, a payment, a ticket), which the caller goes on with:
// the text of a string that is not blank, as sent, or the digits of an integral number. Nothing for a missing key,
// a blank string, null, a boolean, a fraction, a dictionary or a list, and nothing for a number, or a string that
// reads as one, of 0 or less: no id is 0 or negative, and a success that names nothing is a failure. Any thread.
namespace ReplyId {

std::optional<std::string> idText(const Json& value);
// A text a success reply names that is no id (an address, a link): a string that is not blank, as sent; nothing
// for any other kind.
std::optional<std::string> namedText(const Json& value);
// The id under the key of a dictionary; nothing when the reply is no dictionary.
std::optional<std::string> idOf(const Json& reply, std::string_view key);

}
