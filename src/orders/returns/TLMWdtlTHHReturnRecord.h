#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The item of an after-sales application.
class TLMWdtlTHHReturnProduct : public SBModel {
    TULO_OBJECT(TLMWdtlTHHReturnProduct, SBModel)
public:
    std::string skuid;
    std::string prodName;
    std::string productid;
    std::string quantity;
    std::string imageurl;
};

// An operation the store offers on an application; its caption (`value`) also chooses the operation.
class TLMWdtlTHHReturnButton : public SBModel {
    TULO_OBJECT(TLMWdtlTHHReturnButton, SBModel)
public:
    std::string name;
    std::string value;
};

// One after-sales application of the member, with its state text and the operations offered in display order.
class TLMWdtlTHHReturnRecord : public SBModel {
    TULO_OBJECT(TLMWdtlTHHReturnRecord, SBModel)
public:
    std::string returnRequestId;
    std::string returnRequestType;
    std::string exchangeType;
    std::string returnOrderId;
    std::string shipId;
    std::string shipDetailUrl;
    std::string requestDateTime;
    std::string returnRequestState;
    std::vector<Ref<TLMWdtlTHHReturnButton>> requestButtonList;
    Ref<TLMWdtlTHHReturnProduct> orderProduct;
};
