#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <optional>
#include <string>

class TLZCOrderModel;

// Submits a crowdfunding support order ("10000006") and keeps its order number. A value never set leaves its key
// out; "payType" is always "0001" (the payment is chosen later).
class TLZCGetOderNORequest : public TLZCBaseRequest {
    TULO_OBJECT(TLZCGetOderNORequest, TLZCBaseRequest)
public:
    using Text = std::optional<std::string>;

    // Keeps the model and copies its project, tier, amounts, remark and goods kind.
    void setModelXMInf(const Ref<TLZCOrderModel>& model);
    // Keeps the consignee address and copies its fields; name, address and id are "" when missing.
    void setDicAddress(const Json& address);
    void handleReqSuccResult() override;

    Ref<TLZCOrderModel> modelXMInf;
    Json dicAddress;
    Text needInvoice; // "01" an invoice, "02" none.
    Text headType; // "1" personal, "0" company.
    Text invoiceTitle;
    Text invoiceContentType;
    Text note;
    Text strOrderNo;
    Text packageNo;
    Text gradeNo;
    Text purchaseAmount;
    Text sendAmount;
    Text orderAmount;
    Text merType;
    Text consignerNm;
    Text consignerMobile;
    Text consignerEamil;
    Text zipCode;
    Text provinceCode;
    Text provinceNm;
    Text cityCode;
    Text cityNm;
    Text countyCode;
    Text countyNm;
    Text address4Code;
    Text address4Nm;
    Text consignerAddr;
    Text consigneeId;

protected:
    std::string reqType() const override { return "10000006"; }
    Json ownParams() const override;
};
