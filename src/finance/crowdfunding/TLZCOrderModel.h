#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// An invoice content type the support order may ask for.
class TLMZCBillTypeModel : public SBModel {
    TULO_OBJECT(TLMZCBillTypeModel, SBModel)
public:
    std::string invoiceContentType;
    std::string invoiceContentTypeNm;
};

// The fill-order information of a crowdfunding project and tier: amounts (decimal texts), reward, goods kind and
// the invoice content types. gradeType "010" to "030" have a fixed price; any other lets the supporter type it.
class TLZCOrderModel : public SBModel {
    TULO_OBJECT(TLZCOrderModel, SBModel)
public:
    TLZCOrderModel();

    std::string resCode;
    std::string resDesc;
    std::string packageNo;
    std::string gradeNo;
    std::string packageNm;
    std::string originateNm;
    std::string backDesc;
    std::string backTm;
    std::string note;
    std::string purchaseAmount;
    std::string sendAmount;
    std::string orderAmount;
    std::string zcDesc;
    std::string gradeType;
    std::string merType; // "0001" to "0004".
    std::string packageSubType;
    std::string donateAmount;
    std::string needInvoice; // "02": no invoice can be asked for.
    std::string donateMinAmount;
    std::string donateMaxAmount;
    std::string riskNote;
    std::vector<Ref<TLMZCBillTypeModel>> invoiceContentTypeList;
};
