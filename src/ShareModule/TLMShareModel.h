#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <string>
#include <vector>

// What one share sends: a title, a text, a link and pictures, each a picture (an object) or a picture's address
// (a text); only the first is sent.
class TLMShareModel final : public NSObject {
    TULO_OBJECT(TLMShareModel, NSObject)
public:
    std::string strTitle;
    std::string strPlaceHolder;
    std::string strShareUrl;
    std::vector<Value> aryThumbImgUrlSet;
};
