#pragma once

#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>

// One picture of an after-sales case to "/profile/return/newReturnPicUploader.jsp": an application picture
// ("uploadImageBusiness" "1") or a waybill photo ("2"). Only the non-empty fields are sent; the reply's "imgUrl"
// comes back in strUrl, null included.
class TLRWDTLTHHUploadImage : public SBRequest {
    TULO_OBJECT(TLRWDTLTHHUploadImage, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newReturnPicUploader.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strOrderId;
    std::string strShippingGroupId;
    std::string strCommerceItemId;
    std::string strCommerceItemDetailId;
    std::string strMd5str;
    std::string strReturnRequestId;
    std::string strUploadImageBusiness;
    std::string imgLocalPath;
    Json strUrl; // Text, null, or nothing when the reply has none.
};
