/*
 * Registers the three models of a content page and gives their lists a prototype element each. A
 * page holds templets, and a templet holds its pictures, message lines, floors and entrance grid.
 */
#include "src/finance/centre/TLMJRCMS.h"

#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJRADMessageMod.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/finance/qianhe/TLMBigSmallImg.h"
#include "src/finance/qianhe/TLMCMSPageInf.h"
#include "src/finance/qianhe/TLMFloorImg.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJRCMSEntranceList, TULO_PROPERTY(platformType), TULO_PROPERTY(shortcutList))

TULO_REGISTER_CLASS(TLMJRCMSTempleInf, TULO_PROPERTY(templetCode), TULO_PROPERTY(templetId),
    TULO_PROPERTY(templetVerson), TULO_PROPERTY(displayName), TULO_PROPERTY(templetPromo), TULO_PROPERTY(logoImgUrl),
    TULO_PROPERTY(keyProms), TULO_PROPERTY(promsUrl), TULO_PROPERTY(focusPhotoListTemplet),
    TULO_PROPERTY(promoWordListTemplet), TULO_PROPERTY(floorPhotoTemplet), TULO_PROPERTY(bigSmallTemplet),
    TULO_PROPERTY(tagShortcutTemplet))

TULO_REGISTER_CLASS(TLMJRCMS, TULO_PROPERTY(pageInfo), TULO_PROPERTY(templetList))

TLMJRCMSEntranceList::TLMJRCMSEntranceList()
    : shortcutList { std::make_shared<TLMJREntrance>() }
{
}

// Both lists start with one element, so a templet built in code and never mapped looks to
// TLMJRAdDB::praiseAdDate like one that carries a picture. The floors and the grid start null.
TLMJRCMSTempleInf::TLMJRCMSTempleInf()
    : focusPhotoListTemplet { std::make_shared<TLMJRADImgMod>() }
    , promoWordListTemplet { std::make_shared<TLMJRADMessageMod>() }
{
}

TLMJRCMS::TLMJRCMS()
    : templetList { std::make_shared<TLMJRCMSTempleInf>() }
{
}
