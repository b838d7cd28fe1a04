#pragma once

#include "platform/core/Json.h"

#include <string>

// What the QianHe rows share.

// The first text of a list of picture addresses; empty when there is none.
std::string qianHeFirstImage(const Json& images);
// A reply value as text: a text as it is, anything else (missing, null, a number) as the empty text.
std::string qianHeText(const Json& value);
