#pragma once

#include "src/checkout/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One consignee address as the address replies carry it; every field is text, "" when the reply lacks it.
class TLMMTShouHuoDiZhiListModel : public SBModel {
    TULO_OBJECT(TLMMTShouHuoDiZhiListModel, SBModel)
public:
    std::string address; // Street line below the region levels.
    std::string cityId;
    std::string cityName;
    std::string consignee;
    std::string districtId;
    std::string districtName;
    std::string email;
    std::string ID; // Reply key "id".
    std::string mobile;
    std::string phone;
    std::string name;
    std::string provinceId;
    std::string provinceName;
    std::string townId; // "" where the address has no fourth level.
    std::string townName;
    std::string zipCode;
    std::string isDefault; // "true" for the default address.
    std::string createTime;
    std::string modifyTime;

    std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const override;

    // The consignee address dictionary screens hand to one another: every field of the record by its name, in
    // declaration order, plus "id" with the value of "ID".
    static Json addressDictionary(const TLMMTShouHuoDiZhiListModel& record);
};

// The account address list reply; a new wrapper holds one prototype record.
class TLMMTShouHuoDiZhiModel : public SBModel {
    TULO_OBJECT(TLMMTShouHuoDiZhiModel, SBModel)
public:
    TLMMTShouHuoDiZhiModel();

    std::vector<Ref<TLMMTShouHuoDiZhiListModel>> addressList;
};
