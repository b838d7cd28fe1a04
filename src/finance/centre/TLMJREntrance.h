#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class UIImage;

// The tag an entrance shows: its text and colour, and when it applies.
class TLMJREntranceCXInf : public SBModel {
    TULO_OBJECT(TLMJREntranceCXInf, SBModel)
public:
    std::string menuPromo;
    std::string markColor;
    std::string startDate;
    std::string endDate;
};

// One entrance of a finance page's icon grid: the menu code the dispatcher acts on, its caption and picture, and
// for entrances that open a web page, the address and the risk notice shown first.
class TLMJREntrance : public SBModel {
    TULO_OBJECT(TLMJREntrance, SBModel)
public:
    // The tag list starts with one default element, the prototype a mapped reply replaces.
    TLMJREntrance();

    std::string menuCode;
    std::string menuName;
    std::string menuImg;
    std::string menuLink;
    std::string extendContent;
    std::string plugId;
    std::string risktip;
    std::string scheme;
    // The first, when there is one, is shown as the entrance's tag.
    std::vector<Ref<TLMJREntranceCXInf>> promoList;
    // Never filled from a reply: set by code that builds entrances itself, and shown in place of menuImg.
    Ref<UIImage> imgIcon;
};
