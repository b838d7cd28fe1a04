/*
 * Registers the address record and its list reply, and turns a record into the dictionary that
 * screens exchange. The dictionary is built by walking the registered properties, so the
 * registration decides which fields are handed over.
 */
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"

#include "platform/core/Registration.h"
#include "platform/core/Value.h"

TULO_REGISTER_CLASS(TLMMTShouHuoDiZhiListModel, TULO_PROPERTY(address), TULO_PROPERTY(cityId), TULO_PROPERTY(cityName),
    TULO_PROPERTY(consignee), TULO_PROPERTY(districtId), TULO_PROPERTY(districtName), TULO_PROPERTY(email),
    TULO_PROPERTY(ID), TULO_PROPERTY(mobile), TULO_PROPERTY(phone), TULO_PROPERTY(name), TULO_PROPERTY(provinceId),
    TULO_PROPERTY(provinceName), TULO_PROPERTY(townId), TULO_PROPERTY(townName), TULO_PROPERTY(zipCode),
    TULO_PROPERTY(isDefault), TULO_PROPERTY(createTime), TULO_PROPERTY(modifyTime))
TULO_REGISTER_CLASS(TLMMTShouHuoDiZhiModel, TULO_PROPERTY(addressList))

std::optional<std::map<std::string, std::string>> TLMMTShouHuoDiZhiListModel::replaceKeyWithPropertyName() const
{
    return std::map<std::string, std::string> { { "ID", "id" } };
}

Json TLMMTShouHuoDiZhiListModel::addressDictionary(const TLMMTShouHuoDiZhiListModel& record)
{
    Json dictionary = Json::object();
    for (auto& property : ModelVusk::properties(record.className())) {
        // The envelope fields of every reply model are not part of an address.
        if (property.srcClass == SBModel::staticClassName())
            continue;
        auto value = record.valueForKey(property.name);
        // A value with no JSON form, or a null one, becomes "", so readers find every registered
        // field as a key.
        auto* json = value.json();
        dictionary[property.name] = json && !json->is_null() ? *json : Json("");
    }
    // Has to follow the loop, which fills "ID". A record with ID "7" ends up with both "ID" and
    // "id" as "7"; the editors look for "id" when they save.
    dictionary["id"] = dictionary.value("ID", Json(""));
    return dictionary;
}

TLMMTShouHuoDiZhiModel::TLMMTShouHuoDiZhiModel()
    : addressList { std::make_shared<TLMMTShouHuoDiZhiListModel>() }
{
}
