#pragma once

#include "src/home/content/TLMCMSCommonJumpAction.h"

#include <string>

// A picture of a picture floor.
class TLMImgListItem : public TLMCMSCommonJumpAction {
    TULO_OBJECT(TLMImgListItem, TLMCMSCommonJumpAction)
public:
    std::string startDate;
    std::string endDate;
    std::string profit; // A yield figure shown with a trailing "%".
};
