#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The captions and units of a crowdfunding project card's three figures (support progress, amount raised, time
// left), worded by the server.
class TLHPShowMsgModel : public SBModel {
    TULO_OBJECT(TLHPShowMsgModel, SBModel)
public:
    std::string packageProTitle;
    std::string packageProUnit;
    std::string finishAmountTitle;
    std::string finishAmountUnit;
    std::string leftTmTitle;
    std::string leftTmUnit;
};
