#pragma once

#include "src/network/SBRequest.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class TLMWQDCheckCodeMod;

// The two wallet payments of the finance cashier, spoken in the quick-pay cashier's envelope on its host: the SMS
// code for a payment, then its confirmation with that code and the pay password, which travel only sealed inside
// "reqInfo". Without the session's cashier keys nothing is sent and the request fails with "网络请求异常"; a reply
// whose signature does not hold leaves the earlier result and says the same in strFailReason. Start on the main
// thread with send (the request mode and HTTPS are set here; the caller picks the HTTP type and the toast).
class TLFWQDPayBaseReq : public SBRequest {
    TULO_OBJECT(TLFWQDPayBaseReq, SBRequest)
public:
    TLFWQDPayBaseReq();

    std::string getStrRequestURL() override;
    // Nothing: "reqInfo" is in the URL.
    Json getDicParam() override;
    // The sealed pairs; nothing without the session's keys.
    virtual std::optional<std::string> reqInfo() const;
    // reqSuccess, unless no envelope can be made: then strFailReason and the failure block, without a send.
    void send(RequestTagBlock success, RequestTagBlock failed, RequestBlock cancel);

    std::string strSiteAccount;
    std::string strCashierNo;
    std::string strBankCode;
    std::string strFailReason;

protected:
    virtual std::string path() const { return {}; }
    // The "name=value" pairs in the service's order, empty values left out.
    virtual std::vector<std::string> pairs() const { return {}; }
    // The reply's fields the signature covers after the envelope's own, or nothing when it does not hold; nothing
    // too, with the same failure, when the fields do not name each of the ids the payment goes on with.
    std::optional<Json> checkedReply(
        const std::vector<std::string>& signedFields, std::initializer_list<const char*> namedIds = {});
};

// Asks the pay service to text a code to the wallet's phone; the reply's transaction number and resend wait.
class TLFWQDPaySendCodeReq : public TLFWQDPayBaseReq {
    TULO_OBJECT(TLFWQDPaySendCodeReq, TLFWQDPayBaseReq)
public:
    void handleReqSuccResult() override;

    Ref<TLMWQDCheckCodeMod> modWQDCheckCode;

protected:
    std::string path() const override;
    std::vector<std::string> pairs() const override;
};

// Confirms a wallet payment with the transaction of the last code, the typed code and the pay password.
class TLFWQDPayReq : public TLFWQDPayBaseReq {
    TULO_OBJECT(TLFWQDPayReq, TLFWQDPayBaseReq)
public:
    void handleReqSuccResult() override;

    std::string strValidateCode;
    std::string strTransNo;
    std::string strPayPassword;
    bool isSuccess { false };

protected:
    std::string path() const override;
    std::vector<std::string> pairs() const override;
};
