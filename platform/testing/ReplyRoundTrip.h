#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <gtest/gtest.h>

#include <string_view>

// The check every reply model's test makes: a model declares its fields twice (members, and the property list
// of its registration), and a field missing from the list is silently never mapped.
namespace ReplyRoundTrip {

// Maps the sample, a reply holding every field the model reads, into a new model of the registered class
// through the class's "toSelf:", then writes the model back by its registered properties under their reply
// keys (the renamings its "replaceKeyWithPropertyName" answers), nested models and arrays of models included.
// Fails, naming each one, for every key path of the sample that did not come back with the same value (values
// compare by their description, so a number read into a text property still matches). Null values of the
// sample are not looked for. Main thread.
testing::AssertionResult mapsEveryKey(std::string_view className, const Json& sample);

// The model written back as described above.
Json dictionaryOf(const NSObject& model);

}
