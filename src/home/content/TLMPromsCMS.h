#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMGoodsListItem;
class TLMPromsCMSFloatBall;
class TLMPromsCMSPageInfo;
class TLMPromsCMSTempletItem;

// A content page: its facts, the floating ball, the floors in order and, for paged channels, goods.
class TLMPromsCMS : public SBModel {
    TULO_OBJECT(TLMPromsCMS, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMPromsCMS();

    Ref<TLMPromsCMSPageInfo> pageInfo;
    Ref<TLMPromsCMSFloatBall> floatBall; // Absent: the page shows no floating ball.
    std::vector<Ref<TLMPromsCMSTempletItem>> templetList;
    std::vector<Ref<TLMGoodsListItem>> goodsList;
    bool haveMorePage { false };
};
