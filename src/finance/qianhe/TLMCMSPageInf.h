#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The facts of a content page: its key, name, remark, dates and what sharing it shows.
class TLMCMSPageInf : public SBModel {
    TULO_OBJECT(TLMCMSPageInf, SBModel)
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
