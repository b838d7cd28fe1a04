#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMBigSmallImg;
class TLMCMSImgInf;
class TLMFloorImg;

// One templet (block) of a QianHe content page: its code says which of its floors or pictures it carries.
class TLMTempletInf : public SBModel {
    TULO_OBJECT(TLMTempletInf, SBModel)
public:
    // The list of pictures starts with one default element, the prototype a mapped reply replaces.
    TLMTempletInf();

    std::string templetCode;
    std::string templetVerson; // The reply spells it so.
    std::string templetId;
    std::string displayName;
    std::string templetPromo;
    std::string logoImgUrl;
    std::string keyProms;
    std::string promsUrl;
    std::vector<Ref<TLMCMSImgInf>> focusPhotoListTemplet;
    Ref<TLMFloorImg> floorPhotoTemplet;
    Ref<TLMBigSmallImg> bigSmallTemplet;
};
