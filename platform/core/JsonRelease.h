#pragma once

#include "platform/core/Json.h"

namespace JsonDescription {

// Frees the value's tree and leaves it null, as destroying it would, in about half the instructions for a large
// reply: the library's own destructor moves every element through a stack of its own on the heap.
void release(Json& value);

}
