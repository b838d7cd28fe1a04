/*
 * Declares a reply of three levels and the requests that go with it. A TLSYTFenQiPayModel holds
 * lists of banks, and each bank holds the list of its rates. The requests override only their
 * address, except the last, which also handles its reply and keeps the model.
 */
#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// The older instalment requests of the request stack: each binds only its path; its parameters are whatever the
// caller puts into the request's parameters. Nothing in the app sends them.

class TLSYTRateInfosModel : public SBModel {
    TULO_OBJECT(TLSYTRateInfosModel, SBModel)
public:
    std::string available;
    // The initialiser is needed because a plain integer has no value of its own at the start,
    // while the texts start empty.
    long long periods { 0 };
    std::string label;
    // Text and not a bool, like available: a word such as "false" would still be a non-empty text,
    // so compare the value itself.
    std::string selected;
    std::string firstPortion;
    // Kept as raw JSON, as totalAmount is, so its type must be checked before it is read as a
    // number or a text.
    Json eachPortion;
    std::string totalFee;
    Json totalAmount;
};

class TLSYTUserBankInfosModel : public SBModel {
    TULO_OBJECT(TLSYTUserBankInfosModel, SBModel)
public:
    std::string bankId;
    std::string label;
    std::string cardNo;
    std::string selected;
    std::string available;
    std::vector<Ref<TLSYTRateInfosModel>> rateInfos;
};

class TLSYTFenQiPayModel : public SBModel {
    TULO_OBJECT(TLSYTFenQiPayModel, SBModel)
public:
    // Both lists have the same element type, so the compiler does not notice when one is used for
    // the other.
    std::vector<Ref<TLSYTUserBankInfosModel>> userBankInfos;
    std::vector<Ref<TLSYTUserBankInfosModel>> bankInfos;
    Json installmentSummary;
    // This and the texts below belong to the plan as a whole, though the bank entries have fields
    // of the same names.
    std::string bankId;
    std::string label;
    std::string cardNoLabel;
    std::string cardNo;
};

class TLFGetInstallmentPaymentVerifyCode : public SBRequest {
    TULO_OBJECT(TLFGetInstallmentPaymentVerifyCode, SBRequest)
public:
    std::string getStrRequestURL() override;
};

class TLSYTHuoQuYanZhengMaRequest : public SBRequest {
    TULO_OBJECT(TLSYTHuoQuYanZhengMaRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};

class TLFDoInstallmentPay : public SBRequest {
    TULO_OBJECT(TLFDoInstallmentPay, SBRequest)
public:
    std::string getStrRequestURL() override;
};

class TLSYQueRenFuKuanRequest : public SBRequest {
    TULO_OBJECT(TLSYQueRenFuKuanRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};

class TLFUpdateInstallmentPayment : public SBRequest {
    TULO_OBJECT(TLFUpdateInstallmentPayment, SBRequest)
public:
    std::string getStrRequestURL() override;
};

// Keeps the handled reply, mapped, in installmentInfo.
class TLSYTQueRenOrGengGaiRequest : public SBRequest {
    TULO_OBJECT(TLSYTQueRenOrGengGaiRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    // Null until a reply with a result has been handled, so check it before use.
    Ref<TLSYTFenQiPayModel> installmentInfo;
};
