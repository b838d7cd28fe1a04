#pragma once

#include "src/product/Forward.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class ModelVusk;

// What the goods page's requests share in building parameters and reading replies.
namespace ProductRequestSupport {

// "provinceId", "cityId" and "districtId" from the area's first three codes, each left out when absent (an empty
// code is sent as it is), and "townId" only when the fourth code has text. Nothing without an area.
void addAreaParams(Json& params, const TLAddressModel* area);
// "goodsNo" and "skuID", a missing value leaving its key out.
Json goodsParams(const std::optional<std::string>& goodsNo, const std::optional<std::string>& skuID);
// A reply value as text: a text as it is, a number as its decimal text, anything else "".
std::string replyText(const Json& value);
// A dictionary with at least one key.
bool isFilledDictionary(const Json& value);
// The member of a dictionary where it lies, JSON null when the value is no dictionary or lacks the key: a reply's
// part is mapped from the reply itself rather than from a copy of it.
const Json& memberOf(const Json& dictionary, const char* key);
// Maps a member of a reply nothing reads once its model is mapped, taking the member's texts and values rather than
// copying them; a missing member maps as null does.
void toSelfTakingMember(ModelVusk& model, Json& reply, const char* key);

}
