#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// Facts of a content page; the pages carry them unread.
class TLMPromsCMSPageInfo : public SBModel {
    TULO_OBJECT(TLMPromsCMSPageInfo, SBModel)
public:
    std::string keyProms;
    std::string promoName;
    std::string promoRemark;
    std::string startDate;
    std::string endDate;
    std::string shareImgUrl;
    std::string sharePromo;
    std::string shareUrl;
    std::string publishDate;
    std::string updateDate;
};
