#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One expected annual yield of a booking period: the code sent back and the text shown; "1" in isDefault marks
// the preselected one.
class TLMBookSYLInf : public SBModel {
    TULO_OBJECT(TLMBookSYLInf, SBModel)
public:
    std::string userYield;
    std::string userYieldNm;
    std::string isDefault;
};

// One investment period of a bookable product type, with the yields offered for it.
class TLMBookTimeInf : public SBModel {
    TULO_OBJECT(TLMBookTimeInf, SBModel)
public:
    TLMBookTimeInf();

    std::string period;
    std::string periodNm;
    std::string isDefault;
    std::vector<Ref<TLMBookSYLInf>> ratioList;
};

// One bookable product type ("000" any product, "010" bills, "020" P2P, "030" crowdfunding, "040" fixed income),
// with its periods.
class TLMBookGoodInf : public SBModel {
    TULO_OBJECT(TLMBookGoodInf, SBModel)
public:
    TLMBookGoodInf();

    std::string packageNm;
    std::string packageType;
    std::string isDefault;
    std::vector<Ref<TLMBookTimeInf>> periodList;
};

// The wallet as the booking form sees it. accountStat: "1" not opened, "2" open (accountDesc comes before the
// balance), "3" the account needs the customer service at serviceTel.
class TLMBookWQDInf : public SBModel {
    TULO_OBJECT(TLMBookWQDInf, SBModel)
public:
    std::string availableAmount;
    std::string availableAmountUnit;
    std::string accountStat;
    std::string mobile;
    std::string accountDesc;
    std::string serviceTel;
};

// The booking form's data: the product types that can be booked, in display order, the message strip's texts,
// the wallet and the form's notes and limits (display texts).
class TLMJRBookInf : public SBModel {
    TULO_OBJECT(TLMJRBookInf, SBModel)
public:
    TLMJRBookInf();

    std::vector<Ref<TLMBookGoodInf>> packageList;
    // As the reply gives it; only non-empty texts are shown.
    Json dealList;
    Ref<TLMBookWQDInf> wqdInfo;
    std::string descUrl;
    std::string protocolUrl;
    std::string orderDesc;
    std::string minAmount;
    std::string maxAmount;
    std::string validity;
};
