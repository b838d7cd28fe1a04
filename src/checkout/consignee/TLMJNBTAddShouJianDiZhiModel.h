/*
 * Holds one delivery address as plain text: receiver and mobile, four region levels, each with a
 * name and an id, then the postcode and the street line.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The energy-subsidy order's delivery address, as "/order/checkoutV2/allowance/addressInfo.jsp" answers it.
class TLMJNBTAddShouJianDiZhiModel : public SBModel {
    TULO_OBJECT(TLMJNBTAddShouJianDiZhiModel, SBModel)
public:
    std::string name;
    std::string mobile;
    std::string provinceName;
    std::string provinceId;
    std::string cityName;
    std::string cityId;
    std::string districtName;
    std::string districtId;
    std::string townName;
    std::string townId;
    std::string zipCode;
    std::string address;
};
