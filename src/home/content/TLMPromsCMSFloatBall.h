#pragma once

#include "src/home/content/TLMCMSCommonJumpAction.h"

#include <string>

// The floating ball of a content page: its picture and its target.
class TLMPromsCMSFloatBall : public TLMCMSCommonJumpAction {
    TULO_OBJECT(TLMPromsCMSFloatBall, TLMCMSCommonJumpAction)
public:
};
