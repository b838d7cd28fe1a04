#pragma once

#include "src/home/content/TLMCMSCommonJumpAction.h"

#include <string>

// A promotion line with its tag word.
class TLMPromoWordListItem : public TLMCMSCommonJumpAction {
    TULO_OBJECT(TLMPromoWordListItem, TLMCMSCommonJumpAction)
public:
    std::string startDate;
    std::string endDate;
    std::string promoWord;
    std::string fontColor;
    std::string tagWord;
};
