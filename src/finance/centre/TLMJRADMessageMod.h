#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A scrolling message line of a finance page and where a tap on it goes.
class TLMJRADMessageMod : public SBModel {
    TULO_OBJECT(TLMJRADMessageMod, SBModel)
public:
    long long promsType { 0 }; // The jump kind.
    std::string keyProms;
    std::string promsUrl;
    std::string promoWord; // The line's text.
    std::string startDate;
    std::string endDate;
    std::string fontColor;
    std::string plugId;
    std::string tagWord;
};
