#pragma once

#include "src/foundation/SBModel.h"

#include <vector>

class TLMCMSImgInf;

// A photo floor: its pictures in rows.
class TLMFloorImg : public SBModel {
    TULO_OBJECT(TLMFloorImg, SBModel)
public:
    // Every list of models starts with one default element, the prototype a mapped reply replaces.
    TLMFloorImg();

    int rowNum { 0 };
    int imgRowNum { 0 };
    std::vector<Ref<TLMCMSImgInf>> imgList;
};
