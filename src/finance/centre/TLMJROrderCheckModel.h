#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The finance service's check of an order before it is paid: failType "1" payable, "2" out of time; reqInfo is the
// cashier request prepared for the order, still sealed for the cashier service, handed on unchanged.
class TLMJROrderCheckModel : public SBModel {
    TULO_OBJECT(TLMJROrderCheckModel, SBModel)
public:
    std::string siteAccount;
    std::string reqInfo;
    std::string note;
    std::string leftTime;
    std::string oderStat; // The reply spells it so.
    std::string failType;
};

// The fields of the prepared cashier request, once opened.
class TLMJROrderInfModel : public SBModel {
    TULO_OBJECT(TLMJROrderInfModel, SBModel)
public:
    std::string notifyUrl;
    std::string orderMoney;
    std::string orderNo;
    std::string orderType;
    std::string pageBackUrl;
    std::string payMoney;
    std::string securitySign;
    std::string siteAccount;
    std::string userNo;
    std::string version;
};
