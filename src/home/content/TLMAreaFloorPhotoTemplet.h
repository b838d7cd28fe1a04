#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMImgListItem;

// The regional picture floor.
class TLMAreaFloorPhotoTemplet : public SBModel {
    TULO_OBJECT(TLMAreaFloorPhotoTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMAreaFloorPhotoTemplet();

    long long imgRowNum { 0 };
    long long templateType { 0 };
    long long borderDisplay { 0 };
    long long templateMargin { 0 };
    std::string provinceId;
    std::vector<Ref<TLMImgListItem>> imgList;
};
