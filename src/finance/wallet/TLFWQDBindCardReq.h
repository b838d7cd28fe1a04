#pragma once

#include "src/finance/wallet/TLFWQDHomeReq.h"
#include "src/finance/wallet/TLFWQDPayReq.h"
#include "src/foundation/SBModel.h"

#include <string>

class TLMBankCardInfMod;
class TLMBankInfComMod;
class TLMCheckCardModel;

// The binding code's reply: the wait before another code, in seconds, and the application it belongs to.
class TLMWQDCheckCode : public SBModel {
    TULO_OBJECT(TLMWQDCheckCode, SBModel)
public:
    std::string leftSec;
    std::string applicationNo;
};

// One page (20) of the banks a card can be bound with (type 1) or of the user's bound cards (type 2).
class TLFWQDBankAbleReq : public TLFWQDBaseReq {
    TULO_OBJECT(TLFWQDBankAbleReq, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    long long enumWQDReqType { 1 };
    long long intCurrentPage { 1 };
    std::string strPlatformCode;
    std::string strFundCode;
    Ref<TLMBankInfComMod> modWQDBank;

protected:
    std::string path() const override { return "/profile/richTreasure/availableBankListV2.jsp"; }
    Json ownParameters() const override;
};

// The product codes a binding with the bank carries.
class TLFWQDBankInfReq : public TLFWQDBaseReq {
    TULO_OBJECT(TLFWQDBankInfReq, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    std::string strBankId;
    std::string strPlatformCode;
    std::string strFundCode;

protected:
    std::string path() const override { return "/profile/richTreasure/getBankDetail.jsp"; }
    Json ownParameters() const override;
};

// Checks the card and texts a code to the phone the bank holds; the card, identity and phone numbers travel
// encrypted with the wallet field key. A failure keeps the model of the last success.
class TLFWQDKHCheckCodeReq : public TLFWQDBaseReq {
    TULO_OBJECT(TLFWQDKHCheckCodeReq, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;
    // 0 "011" (binding), 1 "009", 2 "010", 3 "012", any other "".
    static std::string codeType(long long type);

    long long enumCodeType { 0 };
    std::string strBankID;
    std::string strBankCode;
    std::string strBankType;
    std::string strBankCardNo;
    std::string strUserName;
    std::string strCerificateNo;
    std::string strMobileNumber;
    Ref<TLMWQDCheckCode> modCheckCode;

protected:
    std::string path() const override { return "/profile/richTreasure/sendVerifyCode.jsp"; }
    Json ownParameters() const override;
};

// Binds the card with the code; the first binding opens the wallet.
class TLFWQDBindCardReq : public TLFWQDBaseReq {
    TULO_OBJECT(TLFWQDBindCardReq, TLFWQDBaseReq)
public:
    Ref<TLMBankCardInfMod> modBank;
    std::string strBankCardNo;
    std::string strUserName;
    std::string strCertificateNo;
    std::string strMobileNumber;
    std::string strVerifyCode;
    std::string strPlatformCode;
    std::string strFundCode;
    std::string strApplicationNo;

protected:
    std::string path() const override { return "/profile/richTreasure/fastBindingBank.jsp"; }
    Json ownParameters() const override;
};

// A card number looked up on the quick-pay cashier (bank, card type, holder), in its envelope. A reply whose
// signature does not hold keeps the earlier model and says "网络请求异常" in strFailReason.
class TLFCheckCardRequest : public TLFWQDPayBaseReq {
    TULO_OBJECT(TLFCheckCardRequest, TLFWQDPayBaseReq)
public:
    void handleReqSuccResult() override;

    std::string strCardNo;
    std::string strCashierCode;
    std::string strPayModel;
    Ref<TLMCheckCardModel> modelCardInf;

protected:
    std::string path() const override { return "/bankmapapi/bankmap.dhtml"; }
    std::vector<std::string> pairs() const override;
};
