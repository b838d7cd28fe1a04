#pragma once

#include "src/home/content/TLMCMSCommonJumpAction.h"

#include <string>

// A banner or a daily picture.
class TLMFocusPhotoListItem : public TLMCMSCommonJumpAction {
    TULO_OBJECT(TLMFocusPhotoListItem, TLMCMSCommonJumpAction)
public:
    std::string startDate;
    std::string endDate;
};
