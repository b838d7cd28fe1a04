/*
 * Turns Json into text through dump, whose default handler throws on invalid UTF-8 where replace
 * substitutes it.
 */
#include "platform/core/Json.h"

std::string written(const Json& value) { return value.dump(); }
std::string kept(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }
std::string pointed(const Json* value) { return value->dump(); }
// clang-format off
std::string spread(const Json& value)
{
    return value.dump(
        2);
}
// clang-format on
