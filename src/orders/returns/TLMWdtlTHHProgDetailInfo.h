#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The progress detail of one after-sales application. Amounts are the store's texts, shown after "￥" and never
// parsed.

// State and type of the application: type codes "1" and "3" carry a refund; state codes "2", "3", "4" and "10"
// are the approved states.
class TLMWdtlTHHProgHeaderInfo : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgHeaderInfo, SBModel)
public:
    std::string returnRequestState;
    std::string returnRequestType;
    std::string returnRequestTypeCode;
    std::string returnRequestStateCode;
};

// One step of the progress history.
class TLMWdtlTHHProgHistory : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgHistory, SBModel)
public:
    std::string historyName;
    std::string historyDes;
    std::string historyDateTimeStr;
};

// Whether the return shipment is asked for ("isShowFillInRSNumberButton") and whether it is set already.
class TLMWdtlTHHProgHistoryExtInfo : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgHistoryExtInfo, SBModel)
public:
    std::string isShowFillInRSNumberButton;
    std::string isSetRSNumber;
};

// An express company offered for the return shipment; "isSelected" holds the member's choice on this device.
class TLMWdtlTHHProgExpressName : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgExpressName, SBModel)
public:
    std::string name;
    std::string code;
    std::string isSelected;
};

// The companies offered and the shipment already set.
class TLMWdtlTHHProgShipExpressInfo : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgShipExpressInfo, SBModel)
public:
    std::vector<Ref<TLMWdtlTHHProgExpressName>> expressCompaneyMap;
    std::string expressCompaneyCode;
    std::string expressCompaneyName;
    std::string expressNo;
};

// The return method; code "1" is a pick-up.
class TLMWdtlTHHProgRightCommonInfo : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgRightCommonInfo, SBModel)
public:
    std::string returnRequestId;
    std::string returnRequestType;
    std::string returnShipMethod;
    std::string returnShipMethodCode;
};

// The pick-up or mailing address.
class TLMWdtlTHHProgRightAddress : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgRightAddress, SBModel)
public:
    std::string addressDetial;
    std::string mailNum;
    std::string name;
    std::string phoneNum;
};

// A share of the refund and the pay method it goes back to.
class TLMWdtlTHHProgRightpayMethod : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgRightpayMethod, SBModel)
public:
    std::string payMethodName;
    std::string payAmount;
};

// The refund: by pay method, the freight and the total.
class TLMWdtlTHHProgRightRefund : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgRightRefund, SBModel)
public:
    std::string freight;
    std::string refundAmount;
    std::vector<Ref<TLMWdtlTHHProgRightpayMethod>> payMethodList;
};

// The after-sales information: method, address, refund.
class TLMWdtlTHHProgRightInfo : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgRightInfo, SBModel)
public:
    Ref<TLMWdtlTHHProgRightCommonInfo> returnRequestCommonInfo;
    Ref<TLMWdtlTHHProgRightAddress> returnAddress;
    Ref<TLMWdtlTHHProgRightRefund> returnRefundInfoDto;
    std::string returnAddressDesc;
};

// The reply root.
class TLMWdtlTHHProgDetailInfo : public SBModel {
    TULO_OBJECT(TLMWdtlTHHProgDetailInfo, SBModel)
public:
    Ref<TLMWdtlTHHProgHeaderInfo> returnRequestHeadInfo;
    std::vector<Ref<TLMWdtlTHHProgHistory>> returnRequestHistoryList;
    Ref<TLMWdtlTHHProgHistoryExtInfo> roHistoryExtInfo;
    Ref<TLMWdtlTHHProgShipExpressInfo> returnShipExpressInfo;
    Ref<TLMWdtlTHHProgRightInfo> returnRequestRightInfo;

    // Reading helpers: the nested texts, empty where a part is missing.
    std::string headerText(std::string TLMWdtlTHHProgHeaderInfo::*field) const;
    std::string commonText(std::string TLMWdtlTHHProgRightCommonInfo::*field) const;
    std::string addressText(std::string TLMWdtlTHHProgRightAddress::*field) const;
    const std::vector<Ref<TLMWdtlTHHProgExpressName>>* companies() const;
    const TLMWdtlTHHProgRightRefund* refund() const;
    bool isApproved() const;
};
