#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Decimal.h"

#include <optional>
#include <string>
#include <vector>

// One bank-card offer that can be bound, or one bound card, every field a text as the service gives it. The limits
// are in units of 10,000 yuan; the freeze flags are truth values with their prompts.
class TLMBankCardInfMod : public SBModel {
    TULO_OBJECT(TLMBankCardInfMod, SBModel)
public:
    std::string bankId;
    std::string bankName;
    std::string bankCode;
    std::string bankType;
    std::string bankTypeName;
    std::string limitedAmountDesc;
    std::string timesLimitedAmount;
    std::string dayLimitedAmount;
    std::string monthLimitedAmount;
    std::string mobileNumber;
    std::string bankIcon;
    std::string bankCardNo;
    std::string desc;
    std::string depositFreeze;
    std::string depositFreezePrompt;
    std::string redeemFreeze;
    std::string redeemFreezePrompt;
    std::string bankCardId;
    std::string tailNo;
    std::string provinceCode;
    std::string provinceName;
    std::string cityCode;
    std::string cityName;
    std::string address;
    std::string avaliableAmount;
    // Set from the bank-info reply when the user picks an offer; the list does not deliver them.
    std::string strPlatformCode;
    std::string strFundCode;
    std::string fundName;
};

// The bank offers and the user's bound cards, with the number of pages of 20.
class TLMBankInfComMod : public SBModel {
    TULO_OBJECT(TLMBankInfComMod, SBModel)
public:
    TLMBankInfComMod();

    std::string totalPageCnt;
    std::string bindLimit;
    std::vector<Ref<TLMBankCardInfMod>> fastPaymentBankList;
    std::vector<Ref<TLMBankCardInfMod>> avaliableBankList;
    std::vector<Ref<TLMBankCardInfMod>> bindedBankList;
};

// One bound card's details, with its holder and the day it was bound.
class TLMWQDCardDetailModel : public SBModel {
    TULO_OBJECT(TLMWQDCardDetailModel, SBModel)
public:
    std::string bankName;
    std::string bankCode;
    std::string bankIcon;
    std::string bankType;
    std::string bankTypeName;
    std::string provinceCode;
    std::string provinceName;
    std::string cityCode;
    std::string cityName;
    std::string limitedAmountDesc;
    std::string timesLimitedAmount;
    std::string dayLimitedAmount;
    std::string monthLimitedAmount;
    std::string bankCardId;
    std::string tailNo;
    std::string mobileNumber;
    std::string address;
    std::string desc;
    std::string userName;
    std::string idCardNo;
    std::string bundingDate;
};

// How many cards are bound and how many may be.
class TLMCheckCardLimitModel : public SBModel {
    TULO_OBJECT(TLMCheckCardLimitModel, SBModel)
public:
    long long bindedCount = 0;
    long long limitCount = 0;

    bool canAddCard() const { return bindedCount < limitCount; }
};

// The payment service's answer about a new card number: its holder when known, the bank and the card type ("010"
// debit, "020" credit).
class TLMCheckCardModel : public SBModel {
    TULO_OBJECT(TLMCheckCardModel, SBModel)
public:
    std::string owner;
    std::string idCard;
    std::string bankCode;
    std::string bankName;
    std::string cardNoShort;
    std::string cardType;
    std::string supplierNo;
    std::string rtnTime;
};

// A number as the wallet service writes it, its thousands separators removed ("50,000.00" → "50000.00").
std::string walletPlainNumber(const std::string& text);
// Whether a typed amount is whole yuan or yuan with one or two decimals after a point, its whole part plain or in
// groups of three ("1,000.50"): the one rule of the deposit and the withdrawal.
bool isWalletAmountText(const std::string& text);
// A card limit in units of 10,000 yuan, thousands separators removed; nothing when it is not above 0 (or not a
// number), which means the bank alone sets the limit.
std::optional<Decimal> walletCardLimit(const std::string& limit);
// "单笔限额%0.2f万元，单日限额%0.2f万元" of the two limits, counted in decimals, or "具体限额以银行为准" when either
// has no fixed value.
std::string walletCardLimitText(const std::string& timesLimit, const std::string& dayLimit);
