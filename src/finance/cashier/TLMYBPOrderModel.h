#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMWQDInf;

// A card bound for quick pay at the cashier; "cardType" "010" debit, "020" credit. Every field is a text.
class TLMBankCardModel : public SBModel {
    TULO_OBJECT(TLMBankCardModel, SBModel)
public:
    std::string bankCode;
    std::string bankIma;
    std::string limitShow;
    std::string cardNoShort;
    std::string cardType;
    std::string telephone;
    std::string cardSerial;
    std::string isValidate;
    std::string bankName;
};

// The cashier's pay order: what to pay, the cards bound for quick pay in the cashier's order and, when the
// cashier offers it, the wallet. payMode "070" is wallet only.
class TLMYBPOrderModel : public SBModel {
    TULO_OBJECT(TLMYBPOrderModel, SBModel)
public:
    TLMYBPOrderModel();

    std::string orderNo;
    std::string cashierNo;
    std::string cashierCode;
    std::string payMoney;
    std::string moneyUnit;
    std::string payMode;
    std::vector<Ref<TLMBankCardModel>> bindCard;
    std::vector<Ref<TLMBankCardModel>> stagingCard;
    Ref<TLMWQDInf> wqdInfo;
    std::string rtnTime;
};
