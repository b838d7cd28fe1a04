#pragma once

#include "src/foundation/TuloJSON.h"

// The JSON writing and reading of the request pipeline: the form "body" is always the pretty-printed text.
namespace TLBJsonReq {

using TuloJSON::JSONStringWithOption;
using TuloJSON::prettyJSONString;

// The pretty-printed text, as prettyJSONString.
std::optional<std::string> reqJsonRepresentation(const Json& value);
std::optional<std::string> reqStringWithFragment(const Json& value);
// The dictionary or array that UTF-8 JSON bytes hold.
std::optional<Json> reqJsonRepresentationWithData(std::string_view data);

}
