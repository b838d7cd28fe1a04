#pragma once

#include "src/product/Forward.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>

// The ordinary goods page. Openers create it (by name too), set the opening properties and push it; the bottom
// bar and the SKU sheet hand it the tags of the buttons tapped. Main thread only.
class TLFPTGoodsDetailController : public SBViewController {
    TULO_OBJECT(TLFPTGoodsDetailController, SBViewController)
public:
    TLFPTGoodsDetailController();

    // The page-URL entry: "productId", "currentSkuId" and "strModelId" (a missing key or null gives ""); anything
    // but a dictionary changes nothing. The URL is not used.
    void schemeData(const Json& data, const Json& URL);
    // A tapped bottom-bar button's tag (its mask bit).
    virtual void goodsDetailBottomBtnClickWithTag(long long tag);

    // Opens a link from the page (a slogan link) on the current tab's stack: an app page URL natively, any other
    // URL in the in-app web page; an empty URL opens nothing.
    static void adClickedJumpWithUrl(const std::string& url);
    // Pushes the add-on goods list of the promotion on the current tab's stack (the screen is reached by name).
    static void jumpCouDanViewControllerWithPromId(const std::string& promId);

    // Opening properties.
    std::string goodsNo;
    std::string skuId;
    std::string strRecommendPostion; // Sent as "intcmp".
    unsigned long long enumPageSource { 0 }; // 0 default, 1 shop pages, 2 cart and its add-on page, 3 its guesses.
    std::string strZPHActivityId;
    std::string strActivityId;
    bool isYuShou { false };
    std::string strModelId;

    Ref<TLMPTGDModel> modelPTGD;
};
