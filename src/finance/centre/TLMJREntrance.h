#pragma once

#include "src/foundation/SBModel.h"

#include <string>

class UIImage;

// One entrance of a finance page's icon grid: the menu code the dispatcher acts on, its caption and picture, and
// for entrances that open a web page, the address and the risk notice shown first.
class TLMJREntrance : public SBModel {
    TULO_OBJECT(TLMJREntrance, SBModel)
public:
    std::string menuCode;
    std::string menuName;
    std::string menuImg;
    std::string menuLink;
    std::string extendContent;
    std::string plugId;
    std::string risktip;
    std::string scheme;
    // Never filled from a reply: set by code that builds entrances itself, and shown in place of menuImg.
    Ref<UIImage> imgIcon;
};
