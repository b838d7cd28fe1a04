#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The upload of one local picture file as the form field "file" (multipart). Its callers read "isSuccess" and the
// reply's picture URLs themselves; the request keeps only the base handling.
class TLUpLoadFileRequest : public SBRequest {
    TULO_OBJECT(TLUpLoadFileRequest, SBRequest)
public:
    static constexpr const char* path = "/profile/appraise/appraisePicUploader.jsp";

    // The review picture uploader of the mobile API; callers may send elsewhere with a URL of their own.
    std::string getStrRequestURL() override;
    // "file": imgLocalPath, used when the caller passes no parameters.
    Json getDicParam() override;

    std::string imgLocalPath;
};
