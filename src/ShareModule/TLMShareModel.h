#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <string>
#include <vector>

// What one share sends: a title, a text, a link, the text for channels without a link and thumbnails, each a
// picture (an object) or a picture's address (a text).
class TLMShareModel final : public NSObject {
    TULO_OBJECT(TLMShareModel, NSObject)
public:
    std::string strTitle;
    std::string strPlaceHolder;
    std::string strShareUrl;
    std::string strStrNoShareUrlPlaceHolder;
    std::vector<Value> aryThumbImgUrlSet;
};
