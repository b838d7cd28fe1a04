#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMImgListItem;

// A big-and-small picture floor of three to five pictures.
class TLMBigSmallTemplet : public SBModel {
    TULO_OBJECT(TLMBigSmallTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMBigSmallTemplet();

    long long seqType { 0 }; // 1 puts the big picture first, any other value last.
    long long imgNum { 0 };
    long long templateType { 0 };
    long long borderDisplay { 0 };
    long long templateMargin { 0 };
    std::string startDate;
    std::string endDate;
    std::vector<Ref<TLMImgListItem>> bigImgList;
    std::vector<Ref<TLMImgListItem>> smallImgList;
    std::vector<Ref<TLMImgListItem>> imgList;
};
