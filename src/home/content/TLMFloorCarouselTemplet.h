#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMImgListItem;

// A picture carousel floor with its fixed picture.
class TLMFloorCarouselTemplet : public SBModel {
    TULO_OBJECT(TLMFloorCarouselTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMFloorCarouselTemplet();

    long long seqType { 0 };
    Ref<TLMImgListItem> imgInfo;
    std::vector<Ref<TLMImgListItem>> imgList;
};
