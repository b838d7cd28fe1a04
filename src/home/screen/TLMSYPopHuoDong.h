#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The home pop-up a reply announces: money rain, a picture or a page.
class TLMSYPopHuoDong : public SBModel {
    TULO_OBJECT(TLMSYPopHuoDong, SBModel)
public:
    std::string title;
    std::string pic;
    std::string key; // Key of a digital promotion page; decides the page address when present.
    std::string url;
    std::string gameId;
    std::string popType; // Two digits: the form, then how often.
    std::string promotionType; // "2": the money-rain game.
    std::string plugId;
};
