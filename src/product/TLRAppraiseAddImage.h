#pragma once

#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>

// One review picture to the review picture uploader; the reply's "picUrls" (the first is the stored picture's
// URL) and "goodsNo" come back.
class TLRAppraiseAddImage : public SBRequest {
    TULO_OBJECT(TLRAppraiseAddImage, SBRequest)
public:
    static constexpr const char* path = "/profile/appraise/appraisePicUploader.jsp";

    std::string getStrRequestURL() override;
    // "file": imgLocalPath, used when the caller passes no parameters.
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string imgLocalPath;
    Json aryPicUrls = Json::array(); // The reply's array as given; empty when it has none.
    std::string strGoodsNo;
};
