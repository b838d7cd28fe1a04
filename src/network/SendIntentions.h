#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

// The id of one intention of the person's, sent with every call as "Idempotency-Key" so that the store carries out
// a call tried again after its answer was lost (a time-out, no network) once: the retry of an order's submit finds
// the order the first send made, a retried seat lock its own lock. The id is made at the first send of a call with
// given choices and kept while sends of that call with those same choices get no answer; once the store answers
// one, the next send is a new intention with a new id, as is a send whose choices changed or one ten minutes after
// the first on the platform clock. An intention also ends once a call sent after it that acts on the same records has
// been answered (the cart looked at, a count changed, an address or a coupon chosen): the person then chooses from
// what that answer shows, so the same call sent next is a new intention even where its parameters did not change
// (a submit names no goods: it orders the checkout). Any thread.
namespace SendIntentions {

inline constexpr const char* headerName = "Idempotency-Key";

// The id for a call of `url` (its query a part of the choices) carrying `choices`: the parameters as sent, JSON or
// form text, null for none. The envelope's own fields that differ from one send to the next (its clock and the
// signature over it, in the body or the query) are not choices, so a retry of the same choices later keeps its id.
std::string keyFor(std::string_view url, std::string_view choices);
std::string keyFor(std::string_view url, const Json& choices);
// The store answered the send that carried `key` (any reply the app could read, refusals included).
void answered(std::string_view key);
// The SHA-256 of the bytes as 64 lower-case hex digits: the choice a file sent stands for, since one path is written
// over for every picture a screen uploads.
std::string digestOf(std::string_view bytes);
void resetForTesting();

}
