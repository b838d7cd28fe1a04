#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The result of a deposit: its headline and explanation.
class TLMWQDChargeResultModel : public SBModel {
    TULO_OBJECT(TLMWQDChargeResultModel, SBModel)
public:
    std::string desc;
    std::string advice;
    std::string tradeNo;
    std::string amount;
    std::string status;
};

// One withdrawal kind: its button title, its code ("1" the fast withdrawal with a minimum) and its rules.
class TLMWQDTiXianChooseInfoModel : public SBModel {
    TULO_OBJECT(TLMWQDTiXianChooseInfoModel, SBModel)
public:
    std::string available;
    std::string desc;
    std::string redeemTypeLabe;
    std::string redeemTypeValue;
    std::string selected;
};

// The withdrawal page: the most that can be withdrawn, the SMS number, the kinds offered and the fast kind's least.
class TLMWQDTiXianInfoModel : public SBModel {
    TULO_OBJECT(TLMWQDTiXianInfoModel, SBModel)
public:
    TLMWQDTiXianInfoModel();

    std::string availableAmount;
    std::string smsFlag;
    std::string mobileNumber;
    std::vector<Ref<TLMWQDTiXianChooseInfoModel>> redeemTypeList;
    std::string leastAmount;
};

// What a withdrawal will do, shown before it is confirmed.
class TLMWQDTiXianAlertModel : public SBModel {
    TULO_OBJECT(TLMWQDTiXianAlertModel, SBModel)
public:
    std::string amount;
    std::string bankCardTailNo;
    std::string bankCode;
    std::string bankName;
    std::string bankType;
    std::string expectedReceiveTime;
};

// The result of a withdrawal: its headline and when the money arrives.
class TLMWQDTiXianResultModel : public SBModel {
    TULO_OBJECT(TLMWQDTiXianResultModel, SBModel)
public:
    std::string advice;
    std::string expectedReceiveTimeDesc;
    std::string expectedReceiveTime;
    std::string bankDesc;
    std::string status;
};

// The wallet's SMS code for a payment: the transaction it belongs to, the resend wait in seconds and the server
// time ("yyyyMMddHHmmss") the wait starts at.
class TLMWQDCheckCodeMod : public SBModel {
    TULO_OBJECT(TLMWQDCheckCodeMod, SBModel)
public:
    std::string transNo;
    std::string countDown;
    std::string rtnTime;
};

// The wallet as the cashier offers it: open ("isOpen" "Y"), its balance in yuan, its bank code and phone.
class TLMWQDInf : public SBModel {
    TULO_OBJECT(TLMWQDInf, SBModel)
public:
    std::string isOpen;
    std::string balance;
    std::string bankCode;
    std::string telephone;
    std::string bankIma;
    std::string limitShow;
    std::string isNotPass;
};
