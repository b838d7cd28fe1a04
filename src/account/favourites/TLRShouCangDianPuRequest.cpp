/*
 * Requests one page of favourite shops and turns the reply into shop models and a total kept as
 * text. strCurrentPage has to be set before the parameters are built, since it is sent as it
 * stands.
 */
#include "src/account/favourites/TLRShouCangDianPuRequest.h"

#include "src/account/favourites/TLMShouCangDianPuModel.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRShouCangDianPuRequest, TULO_PROPERTY(strCurrentPage), TULO_PROPERTY(strTotalCount))

std::string TLRShouCangDianPuRequest::countText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number())
        return JsonDescription::describe(value);
    return {};
}

std::optional<Json> TLRShouCangDianPuRequest::netWorkURL() { return Json(TLComUtilReqURL::getDefaultUrl() + path); }

std::optional<Json> TLRShouCangDianPuRequest::netWorkParameters()
{
    return Json { { "currentPage", strCurrentPage }, { "pageSize", "5" } };
}

void TLRShouCangDianPuRequest::netWorkSuccessPreHandle()
{
    const auto& reply = responseObject();
    // Cleared before the shape check, so a reply that is no object leaves no shops from an earlier
    // one.
    maryDianPu.clear();
    if (!reply.is_object())
        return;
    if (auto shops = reply.find("shopsList"); shops != reply.end())
        maryDianPu = ModelVusk::instanceArrayWithKeyValuesArray<TLMShouCangDianPuModel>(*shops).value_or(
            std::vector<Ref<TLMShouCangDianPuModel>> {});
    // A null total is present and so becomes empty text.
    if (auto total = reply.find("totalCount"); total != reply.end())
        strTotalCount = countText(*total);
}
