#pragma once

#include "src/foundation/SBModel.h"

#include <string>

class UINavigationController;

// What a screen asks of the account centre's page-code jump: the page code, where to push the page and the
// tracking source to hand it. A plain value object, never filled from a reply.
class TLMJumpToMyTuloParam : public SBModel {
    TULO_OBJECT(TLMJumpToMyTuloParam, SBModel)
public:
    // Handed to the opened page as its prop27 when not empty.
    std::string strProp27;
    // The navigation controller to push on; nullptr means the account tab's own.
    Ref<UINavigationController> nav;
    long long jumpToMyTuloVCType { 0 };
    // The kind of the calling screen; only "SYTSongLiWuPaySuc" is read.
    std::string strFormVCType;
};
