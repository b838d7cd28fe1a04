#pragma once

#include "platform/core/Json.h"

// The entries of a reply's list that a screen makes rows of: its dictionaries, in order. An element of another kind
// (a text, a number, null, a nested list) names nothing to show, where a row of it would be a blank cell. Any thread.
namespace ReplyList {

// The dictionaries of the list; an empty list for a value that is no list.
Json objectsOf(const Json& list);

}
