#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The postage page of one after-sales application: "status" "0" no claim yet, "1" to "3" a claim made. The
// company list and the photo list arrive as arrays of texts.
class TLMWdtlTHHCashBack : public SBModel {
    TULO_OBJECT(TLMWdtlTHHCashBack, SBModel)
public:
    std::string returnRequestId;
    std::string productid;
    std::string skuid;
    std::string prodName;
    std::string imageUrl;
    std::string sellType;
    Json expressCompanyList;
    std::string expressCompany;
    std::string expressNo;
    std::string expressFee;
    std::string extenedWarranty;
    Json csrExchImages;
    std::string returnDesc;
    std::string status;
    std::string md5str;
};

// A company the member may choose, made by the screen from the page's names.
class TLMWdtlTHHCashBackExpressInfo : public SBModel {
    TULO_OBJECT(TLMWdtlTHHCashBackExpressInfo, SBModel)
public:
    std::string name;
    std::string code;
    std::string isSelected;
};
