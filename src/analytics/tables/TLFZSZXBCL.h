#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the exclusive-zone page of the home tab ("掌上专享"): its view and the taps on its floors and category
// bar.
class TLFZSZXBCL final : public NSObject {
    TULO_OBJECT(TLFZSZXBCL, NSObject)
public:
    static void zszxStateBCLWithProp27(const Json& prop27);
    // The template names the floor ("focusPhotoListTemplet", "goodsCarouselTemplet", "<n>-floorPhotoTemplet") or,
    // for the category bar, the tab's title; the position is a decimal text.
    static void zszxActionBCLwithTemplateName(const Json& templateName, const Json& andPosition);
};
