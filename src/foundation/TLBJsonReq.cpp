/*
 * Forwards to TuloJSON and adds no rules of its own, so both writers give identical text for one
 * value.
 */
#include "src/foundation/TLBJsonReq.h"

namespace TLBJsonReq {

std::optional<std::string> reqJsonRepresentation(const Json& value) { return TuloJSON::prettyJSONString(value); }

std::optional<std::string> reqStringWithFragment(const Json& value) { return TuloJSON::prettyJSONString(value); }

std::optional<Json> reqJsonRepresentationWithData(std::string_view data)
{
    return TuloJSON::JSONRepresentationWithData(data);
}

}
