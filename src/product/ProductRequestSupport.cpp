/*
 * Builds request parameters in which absent values leave no key, and reads reply members without
 * throwing when the reply has another shape.
 */
#include "src/product/ProductRequestSupport.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/foundation/ModelVusk.h"
#include "src/foundation/ModelVuskTaking.h"

#include <nlohmann/json.hpp>

namespace ProductRequestSupport {

void addAreaParams(Json& params, const TLAddressModel* area)
{
    if (!area)
        return;
    const std::pair<const char*, const std::optional<std::string>*> levels[] = {
        { "provinceId", &area->addressLevelCode1 },
        { "cityId", &area->addressLevelCode2 },
        { "districtId", &area->addressLevelCode3 },
    };
    for (const auto& [key, code] : levels) {
        if (code->has_value())
            params[key] = **code;
    }
    if (area->addressLevelCode4 && !area->addressLevelCode4->empty())
        params["townId"] = *area->addressLevelCode4;
}

Json goodsParams(const std::optional<std::string>& goodsNo, const std::optional<std::string>& skuID)
{
    // Starting from an object keeps the result a dictionary, {} rather than null, when both values
    // are missing.
    Json params = Json::object();
    if (goodsNo)
        params["goodsNo"] = *goodsNo;
    if (skuID)
        params["skuID"] = *skuID;
    return params;
}

std::string replyText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    // A boolean is not a number to the JSON library, so true falls through to the empty text.
    if (value.is_number())
        return JsonDescription::describe(value);
    return {};
}

bool isFilledDictionary(const Json& value) { return value.is_object() && !value.empty(); }

const Json& memberOf(const Json& dictionary, const char* key)
{
    // The shared null lives as long as the program, so returning a reference to it is valid. A
    // found member refers into the dictionary, so the caller must keep that alive and not pass a
    // temporary.
    static const Json missing;
    if (!dictionary.is_object())
        return missing;
    auto found = dictionary.find(key);
    return found == dictionary.end() ? missing : *found;
}

void toSelfTakingMember(ModelVusk& model, Json& reply, const char* key)
{
    auto found = reply.is_object() ? reply.find(key) : reply.end();
    if (found == reply.end())
        model.toSelf(Json());
    else
        toSelfTakingReply(model, *found);
}

}
