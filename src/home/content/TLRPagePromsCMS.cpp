/*
 * Asks for a slice of one floor's goods and maps the reply into maryGoodsListTagN. The address
 * joins the shared content service base with the slice path that TLRPagePromsCMS_New also uses.
 */
#include "src/home/content/TLRPagePromsCMS.h"

#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLRPagePromsCMS_New.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPagePromsCMS)

std::string TLRPagePromsCMS::getStrRequestURL()
{
    return TLRPromsCMS_New::contentServiceBase() + TLRPagePromsCMS_New::slicePath;
}

Json TLRPagePromsCMS::getDicParam()
{
    Json parameters = Json::object();
    // Pointers to the optionals let an unset field be left out while a field set to an empty text
    // is still sent.
    const std::pair<const char*, const std::optional<std::string>*> fields[]
        = { { "keyProms", &strKeyProms }, { "templetId", &strTempletId }, { "moduleId", &strModuleId },
              { "pageSize", &strPageSize }, { "cityId", &strCityId } };
    for (const auto& [key, value] : fields) {
        if (*value)
            parameters[key] = **value;
    }
    return parameters;
}

void TLRPagePromsCMS::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Cleared before the checks, so an unsuccessful reply leaves an empty list and not the goods
    // of an earlier one.
    maryGoodsListTagN.clear();
    const auto& reply = idHandleredResult;
    // A missing "isSuccess" reads as null, which differs from "Y" and ends here too.
    if (!reply.is_object() || reply.value("isSuccess", Json()) != "Y")
        return;
    auto goods = reply.find("goodsList");
    if (goods == reply.end() || !goods->is_array())
        return;
    for (const auto& element : *goods) {
        auto item = std::make_shared<TLMGoodsListItem>();
        item->toSelf(element);
        maryGoodsListTagN.push_back(std::move(item));
    }
}
