#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMImgListItem;

// A picture floor, also the guess-you-like topic floor (templateType 2).
class TLMFloorPhotoTemplet : public SBModel {
    TULO_OBJECT(TLMFloorPhotoTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMFloorPhotoTemplet();

    long long rowNum { 0 };
    long long imgRowNum { 0 };
    long long templateType { 0 }; // 1: for new users only; 2: the guess-you-like topic floor.
    long long borderDisplay { 0 };
    long long templateMargin { 0 }; // 0: a margin row precedes the floor.
    std::string imgScale; // Width "*" height of one picture.
    std::string startDate;
    std::string endDate;
    std::vector<Ref<TLMImgListItem>> imgList;
};
