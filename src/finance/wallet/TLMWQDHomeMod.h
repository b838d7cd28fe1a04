#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One advertising picture of the wallet home and the web page a tap opens.
class TLMWQDHomeAdMod : public SBModel {
    TULO_OBJECT(TLMWQDHomeAdMod, SBModel)
public:
    std::string picUrl;
    std::string relId;
    std::string displayName;
    std::string relUrl;
};

// The wallet account home: the holder, the balances and yields as decimal texts in yuan, and the account's
// switches ("vezAccountState" "2" is an open account; "Y" flags the bound mobile and the pay password).
class TLMWQDHomeMod : public SBModel {
    TULO_OBJECT(TLMWQDHomeMod, SBModel)
public:
    TLMWQDHomeMod();

    int bankCardNumber = 0;
    std::vector<Ref<TLMWQDHomeAdMod>> picSorll;
    std::string loginState;
    std::string vezAccountState;
    std::string fundIncomeRate;
    std::string idCardNo;
    std::string name;
    std::string identificationDate;
    std::string frozenAmount;
    std::string availableAmount;
    std::string totalAmount;
    std::string lastDayIncomeAmount;
    std::string totalUpIncomeAmount;
    std::string times;
    std::string dayOfSevenRate;
    std::string isActivatityMobile;
    std::string mobileNumber;
    std::string isBindingIDCard;
    std::string smsFlag;
    std::string isHavePayPwd;
};

// One row of a trade or income statement; "value" is a signed decimal amount.
class TLMWQDMingXiInfMod : public SBModel {
    TULO_OBJECT(TLMWQDMingXiInfMod, SBModel)
public:
    std::string tradeNo;
    std::string date;
    std::string tradeTypeCode;
    std::string tradeType;
    std::string status;
    std::string belongsName;
    std::string belongNoDesc;
    std::string value;
    std::string whereFrom;
};

// A page of statements: the trade request fills the first list, the income request the second.
class TLMWQDMingXiMod : public SBModel {
    TULO_OBJECT(TLMWQDMingXiMod, SBModel)
public:
    TLMWQDMingXiMod();

    std::vector<Ref<TLMWQDMingXiInfMod>> tradeDetailList;
    std::vector<Ref<TLMWQDMingXiInfMod>> incomeDetailList;
};
