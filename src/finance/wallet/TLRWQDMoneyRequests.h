#pragma once

#include "src/finance/wallet/TLFWQDHomeReq.h"

#include <optional>
#include <string>

class TLMCheckCardLimitModel;
class TLMWQDCardDetailModel;
class TLMWQDChargeResultModel;
class TLMWQDTiXianAlertModel;
class TLMWQDTiXianInfoModel;
class TLMWQDTiXianResultModel;

// The wallet's card and money requests, each in the wallet envelope over HTTPS. A request is kept by its screen
// and sent again and again: inputs keep their values between sends, a success replaces the result model, a failure
// leaves it and replaces the failure text (the reply's "failReason", empty without one). The card, number and
// password inputs arrive encrypted by the screen (walletSealed); every other input is plain.

// One bound card's details; the card id travels encrypted with the wallet field key.
class TLRWQDCardDetailRequest : public TLFWQDBaseReq {
    TULO_OBJECT(TLRWQDCardDetailRequest, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    // Unset: "bankCardId" goes as "", unencrypted.
    std::optional<std::string> strCardID;
    Ref<TLMWQDCardDetailModel> model;

protected:
    std::string path() const override { return "/profile/richTreasure/bankDetail.jsp"; }
    Json ownParameters() const override;
};

// Unbinds a card; its id travels as it was set.
class TLRWQDCardJieBangRequest : public TLFWQDBaseReq {
    TULO_OBJECT(TLRWQDCardJieBangRequest, TLFWQDBaseReq)
public:
    void handleReqFailResult() override;

    std::string strCardID;
    std::string strError;

protected:
    std::string path() const override { return "/profile/richTreasure/unbindbankById.jsp"; }
    Json ownParameters() const override;
};

// How many cards are bound and how many may be; the envelope's pairs alone.
class TLRWQDCheckLimitCardRequest : public TLFWQDBaseReq {
    TULO_OBJECT(TLRWQDCheckLimitCardRequest, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    Ref<TLMCheckCardLimitModel> modelCardLimit;

protected:
    std::string path() const override { return "/profile/richTreasure/bindedAndLimitCard.jsp"; }
};

// A deposit from a bound card with the pay password and the SMS code.
class TLRWQDChargeRequest : public TLFWQDBaseReq {
    TULO_OBJECT(TLRWQDChargeRequest, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strBankCardID;
    std::string strBankCardNo;
    std::string strBankType;
    std::string strAmount;
    std::string strPassword;
    std::string strVerifyCode;
    Ref<TLMWQDChargeResultModel> modelResult;
    std::string strChargeError;

protected:
    std::string path() const override { return "/profile/richTreasure/deposit.jsp"; }
    Json ownParameters() const override;
};

// The withdrawal page of a card: what is available, the kinds and the fast kind's least amount.
class TLRWQDTiXianViewInfoRequest : public TLFWQDBaseReq {
    TULO_OBJECT(TLRWQDTiXianViewInfoRequest, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    long long enumReqType { 0 };
    std::string strBankID;
    std::string strBankCode;
    std::string StrBankType;
    Ref<TLMWQDTiXianInfoModel> modelTiXian;

protected:
    std::string path() const override { return "/profile/richTreasure/queryWithdrawalBaseInfo.jsp"; }
    Json ownParameters() const override;
};

// What a withdrawal will do, for its confirmation panel.
class TLRWQDTiXianAlertInfoRequest : public TLFWQDBaseReq {
    TULO_OBJECT(TLRWQDTiXianAlertInfoRequest, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    std::string strBankCode;
    std::string strBankType;
    std::string strBankName;
    std::string strTailNo;
    std::string strAmount;
    std::string strChooseType;
    Ref<TLMWQDTiXianAlertModel> modelAlert;

protected:
    std::string path() const override { return "/profile/richTreasure/queryWithdrawalInfo.jsp"; }
    Json ownParameters() const override;
};

// The withdrawal itself, of the chosen kind.
class TLRWQDTiXianOrderRequest : public TLFWQDBaseReq {
    TULO_OBJECT(TLRWQDTiXianOrderRequest, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strChooseType;
    std::string strBankCode;
    std::string strBankCardId;
    std::string strBankType;
    std::string strTiXianAmount;
    std::string strPassword;
    std::string strTiXianVerifyCode;
    Ref<TLMWQDTiXianResultModel> modelTiXianResult;
    std::string strTiXianError;

protected:
    std::string path() const override { return "/profile/richTreasure/withDrawal.jsp"; }
    Json ownParameters() const override;
};

// The SMS code of a deposit ("009") or a withdrawal ("010"); the amount, kind and password go only when set.
class TLRWQDTradingCodeRequest : public TLFWQDBaseReq {
    TULO_OBJECT(TLRWQDTradingCodeRequest, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strType;
    std::string strCardId;
    std::string strBankCode;
    std::optional<std::string> strAmount;
    std::optional<std::string> strGetType;
    std::optional<std::string> strPassword;
    // The seconds until another code may be asked for, as the reply gives them.
    std::string strLeftSec;
    std::string strError;

protected:
    std::string path() const override { return "/profile/richTreasure/sendVerifyCode.jsp"; }
    Json ownParameters() const override;
};

// A card id, card number or pay password as the money requests carry it: DES under the wallet key; "" seals as "".
std::string walletSealed(const std::string& value);
