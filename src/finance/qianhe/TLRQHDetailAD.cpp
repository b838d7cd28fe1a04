/*
 * Reads a content page for its first floor photo and the two texts beside it. The success handler
 * empties the three fields, then fills them from the first matching templet and stops.
 */
#include "src/finance/qianhe/TLRQHDetailAD.h"

#include "src/finance/qianhe/QianHeSupport.h"
#include "src/finance/qianhe/TLMFloorImg.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRQHDetailAD)

TLRQHDetailAD::TLRQHDetailAD() { strKeyProms = "fphckwfbfnrtvHsunewiePUG2HUiQJ"; }

void TLRQHDetailAD::handleReqSuccResult()
{
    // Calls SBRequest directly, past TLRQHHomeAD's handler, so modQHAD is not filled here.
    SBRequest::handleReqSuccResult();
    modQHDetailFloor = nullptr;
    strTitle.clear();
    strCXDesc.clear();
    auto templets = idHandleredResult.is_object() ? idHandleredResult.value("templetList", Json()) : Json();
    if (!templets.is_array())
        return;
    for (const auto& templet : templets) {
        // Compared as Json, so a missing or non-text code simply differs.
        if (!templet.is_object() || templet.value("templetCode", Json()) != Json("floorPhotoTemplet"))
            continue;
        auto floor = std::make_shared<TLMFloorImg>();
        floor->toSelf(templet.value("floorPhotoTemplet", Json()));
        modQHDetailFloor = floor;
        strTitle = qianHeText(templet.value("displayName", Json()));
        strCXDesc = qianHeText(templet.value("templetPromo", Json()));
        return;
    }
}
