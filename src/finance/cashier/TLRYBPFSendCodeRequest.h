#pragma once

#include "src/finance/wallet/TLFWQDPayReq.h"
#include "src/foundation/SBModel.h"

// The first SMS code of a new card: the transaction and the card's serial that the first payment quotes, the
// amount to pay, the resend wait in seconds and the service's time ("yyyyMMddHHmmss"). A refused send keeps only
// the service's words in resDesc.
class TLMYBPFSendCodeModel : public SBModel {
    TULO_OBJECT(TLMYBPFSendCodeModel, SBModel)
public:
    std::string resDesc;
    std::string transNo;
    std::string cardSerial;
    std::string payMoney;
    std::string moneyUnit;
    std::string countDown;
    std::string rtnTime;
};

// Asks the cashier to text the first code for a card not bound yet, to the phone the bank holds for it, with the
// holder's details ("DEFAULT" for the name and ID number the cashier already knows). The card, ID and phone numbers
// and the name travel only sealed inside "reqInfo".
class TLRYBPFSendCodeRequest : public TLFWQDPayBaseReq {
    TULO_OBJECT(TLRYBPFSendCodeRequest, TLFWQDPayBaseReq)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strUserNo;
    std::string strCardNo;
    std::string strCardType;
    std::string strIdCard;
    std::string strPhone;
    std::string strOwner;
    std::string strSupplierNo;
    Ref<TLMYBPFSendCodeModel> modelFSendCode;

protected:
    std::string path() const override;
    std::vector<std::string> pairs() const override;
};
