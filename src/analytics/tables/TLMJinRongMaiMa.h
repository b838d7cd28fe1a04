#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the finance centre: its five tabs, the product lists, bookings, the gold entrance, the shared
// order-success page and the one-yuan draw's pay-success page. Null texts are written as empty texts.
class TLMJinRongMaiMa final : public NSObject {
    TULO_OBJECT(TLMJinRongMaiMa, NSObject)
public:
    // The flag is not recorded.
    static void stateJinRongHomeProp27(const Json& prop27, bool isFromSY);
    static void stateJinRongLiCaiProp27(const Json& prop27);
    static void stateJROneWinningMainViewName(const Json& viewName, const Json& prop27);
    static void stateMyJinRongPageMaiMa(const Json& prop27);
    static void ZCHomePageStateMaiMa(const Json& prop27);
    // The list title names the page.
    static void stateJRVipShouYeName(const Json& name, const Json& prop27);
    // The path: area word, template word, the floor name when it is a non-empty text, the index's integer value
    // when an index is given; sent under strPageName.
    static void actionJRVipHomeVCAllClickEventTemplet(const Json& templet, const Json& actionPageName,
        const Json& floorName, const Json& index, const Json& strPageName);
    // The gold entrance records its path under the lower-case key "evar39".
    static void actionJRGoldMaiMaPageName(const Json& pageName, const Json& evar39);
    static void stateJinRongBookPageMaiMa(const Json& prop27);
    static void stateMyJRBookOrdersPageMaiMa(const Json& prop27);
    // The purchase of a family's order; a non-empty text product id is added to the products value.
    static void stateJinRongOrderSuccessPageMaiMa(const Json& prop27, const Json& packageType, const Json& productID,
        const Json& money, const Json& orderID, const Json& evar50);
    // The card text is the pay way, unchanged.
    static void stateYBPPaySuccessWithProp27(const Json& prop27, const Json& orderType, const Json& bankCard);
};
