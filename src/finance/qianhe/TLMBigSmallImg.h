#pragma once

#include "src/foundation/SBModel.h"

#include <vector>

class TLMCMSImgInf;

// A floor of one big picture beside small ones.
class TLMBigSmallImg : public SBModel {
    TULO_OBJECT(TLMBigSmallImg, SBModel)
public:
    // Every list of models starts with one default element, the prototype a mapped reply replaces.
    TLMBigSmallImg();

    int seqType { 0 };
    int imgNum { 0 };
    std::vector<Ref<TLMCMSImgInf>> bigImgList;
    std::vector<Ref<TLMCMSImgInf>> smallImgList;
    std::vector<Ref<TLMCMSImgInf>> imgList;
};
