#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMBigSmallImg;
class TLMCMSPageInf;
class TLMFloorImg;
class TLMJRADImgMod;
class TLMJRADMessageMod;
class TLMJREntrance;

// The entrance grid of a finance content page; platformType 2 marks the grid meant for this app.
class TLMJRCMSEntranceList : public SBModel {
    TULO_OBJECT(TLMJRCMSEntranceList, SBModel)
public:
    TLMJRCMSEntranceList();

    int platformType { 0 };
    std::vector<Ref<TLMJREntrance>> shortcutList;
};

// One templet (block) of a finance content page: the pictures, message lines, floors or entrances it carries.
class TLMJRCMSTempleInf : public SBModel {
    TULO_OBJECT(TLMJRCMSTempleInf, SBModel)
public:
    TLMJRCMSTempleInf();

    std::string templetCode;
    std::string templetId;
    std::string templetVerson; // The reply spells it so.
    std::string displayName;
    std::string templetPromo;
    std::string logoImgUrl;
    std::string keyProms;
    std::string promsUrl;
    std::vector<Ref<TLMJRADImgMod>> focusPhotoListTemplet;
    std::vector<Ref<TLMJRADMessageMod>> promoWordListTemplet;
    Ref<TLMFloorImg> floorPhotoTemplet;
    Ref<TLMBigSmallImg> bigSmallTemplet;
    Ref<TLMJRCMSEntranceList> tagShortcutTemplet;
};

// A finance content page as the content service sends it; the product families' banner requests read it too.
class TLMJRCMS : public SBModel {
    TULO_OBJECT(TLMJRCMS, SBModel)
public:
    // Every list of models starts with one default element, the prototype a mapped reply replaces.
    TLMJRCMS();

    Ref<TLMCMSPageInf> pageInfo;
    std::vector<Ref<TLMJRCMSTempleInf>> templetList;
};
