/*
 * Builds the cart's shop header from a JSON reply, lays it out for a chosen login, editing and
 * section state, and reads back frames, visibility, pictures and events. shopOf parses the reply
 * into a model, and layOut binds that model to a header whose callbacks write to a string log.
 * Taps then change the model, the log or both, and the tests compare the two. Because every Laid
 * owns its own log, events of one header never mix with those of another in the same test.
 */
#include "src/cart/views/TLCSCHomeCellHeaderView.h"

#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/TLMShopInfoModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/cart/CartRowsTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace CartRowsTest;

namespace {

// Filling the model through its own toSelf makes the tests depend on the reply's real field names,
// so a renamed key shows up here as well as in the view.
Ref<TLMSCShopInfoModel> shopOf(const Json& reply)
{
    auto shop = std::make_shared<TLMSCShopInfoModel>();
    shop->toSelf(reply);
    return shop;
}

struct Laid {
    Ref<TLCSCHomeCellHeaderView> header;
    std::vector<std::string> log;
};

// A header laid out for a logged-in user in normal mode unless told otherwise; every event is logged.
std::unique_ptr<Laid> layOut(const Ref<TLMSCShopInfoModel>& shop, long section = 1, bool isEditing = false,
    bool isLoggedIn = true, bool isCartEmpty = false)
{
    // Laid lives on the heap because the callbacks keep the raw address of its log. Returning the
    // unique_ptr moves only the pointer, so that address holds for as long as the caller keeps the
    // result. Returned by value, the log could move and leave the callbacks writing to a dead
    // address.
    auto laid = std::make_unique<Laid>();
    auto header = std::make_shared<TLCSCHomeCellHeaderView>();
    header->initHeaderView(static_cast<unsigned long>(section));
    header->modelSCShopInfo = shop;
    auto* log = &laid->log;
    // The suffix is added only for a true flag, so a plain shop in section 1 that is ticked ends
    // in "1 Y" and one with the flag set ends in "1 Y hwg".
    header->blockAllSelected = [log](const std::string& params, long at, bool selected, bool isHaiWaiGou) {
        log->push_back(
            "all " + params + " " + std::to_string(at) + (selected ? " Y" : " N") + (isHaiWaiGou ? " hwg" : ""));
    };
    header->blockAllSelectedForEditing = [log](long at, bool selected, bool) {
        log->push_back("editing " + std::to_string(at) + (selected ? " Y" : " N"));
    };
    header->blockTapGestureGoToShop = [log](long kind, const std::string& target, const std::string& name) {
        log->push_back("shop " + std::to_string(kind) + " " + target + " " + name);
    };
    header->blockLingQuan = [log](const std::string& shopId) { log->push_back("coupon " + shopId); };
    header->blockPushLoginView = [log] { log->push_back("login"); };
    // The setup takes isCartEmpty first, while layOut takes it last. Most of these arguments are
    // bools, so a swapped pair would still compile and lay out another state.
    header->setupPuTongShoppingCartCellHeaderViewWithStatus(isCartEmpty, isLoggedIn, section, isEditing, false, false);
    laid->header = header;
    return laid;
}

// Calls the handler directly and so bypasses userInteractionEnabled. It shows which event a tap
// raises, not whether a finger could reach the label; other tests check the flag itself. The label
// must already carry a gesture recognizer, as front() needs one.
void tapName(TLCSCHomeCellHeaderView& header)
{
    header.tapGestureGoToShop(*header.labShopName->gestureRecognizers().front());
}

// The shop starts ticked, so the first tap on its tick is an untick. Tests that need a variation
// change a copy or the parsed model.
const Json marketplace = { { "shippingId", "SH1" }, { "canFetchCoupon", "Y" }, { "shopIsAllSelected", "Y" },
    { "shopInfo", { { "bbcShopId", "80001" }, { "bbcShopName", "云川数码" } } } };

TEST(TLCSCHomeCellHeaderView, LoginBannerAboveAnEmptyCartOrTheFirstShop)
{
    auto empty = layOut(nullptr, 0, false, false, true);
    EXPECT_EQ(frameOf(empty->header->viewBg()), "{{0, 0}, {320, 44}}");
    ASSERT_TRUE(UIDriver::findByText(empty->header, "立即登录，同步电脑和手机购物车中的商品"));
    EXPECT_FALSE(empty->header->labShopName) << "the banner alone";
    auto button = std::dynamic_pointer_cast<UIControl>(UIDriver::findByClass(empty->header, "TLBButton"));
    ASSERT_TRUE(button);
    tap(button);
    EXPECT_EQ(empty->log, (std::vector<std::string> { "login" }));
    // Setting up the same header twice must replace the banner instead of stacking a second one,
    // hence the count of exactly one.
    empty->header->setupPuTongShoppingCartCellHeaderViewWithStatus(true, false, 0, false, false, false);
    EXPECT_EQ(UIDriver::findAllByText(empty->header, "立即登录，同步电脑和手机购物车中的商品").size(), 1u);

    // Logged out with goods in the cart, section 0 stacks the 44 high banner on the 50 high shop
    // bar, which gives 94. A later section has a 10 high gap above its bar instead, which gives
    // 60.
    auto first = layOut(shopOf(marketplace), 0, false, false);
    EXPECT_EQ(frameOf(first->header), "{{0, 0}, {320, 94}}");
    EXPECT_TRUE(first->header->viewWeiDengLu());
    auto bar = first->header->viewBg()->viewWithTag(TLCSCHomeCellHeaderView::shopBarTagBase);
    EXPECT_EQ(frameOf(bar), "{{0, 44}, {320, 50}}");

    auto later = layOut(shopOf(marketplace), 2);
    EXPECT_EQ(frameOf(later->header), "{{0, 0}, {320, 60}}");
    EXPECT_EQ(frameOf(later->header->viewBg()), "{{0, 10}, {320, 50}}");
    EXPECT_FALSE(later->header->viewWeiDengLu());
}

TEST(TLCSCHomeCellHeaderView, ShopKindsDecideNameCouponArrowAndTick)
{
    // The reply allows coupons, yet the button stays hidden: isTulo outranks canFetchCoupon. The
    // name is a fixed text, as this reply carries no shopInfo to take one from.
    auto own = layOut(shopOf({ { "isTulo", "Y" }, { "canFetchCoupon", "Y" }, { "shippingId", "SH0" } }));
    EXPECT_EQ(own->header->labShopName->text(), "途洛在线");
    EXPECT_FALSE(isShown(own->header->btnLingQuan));
    EXPECT_FALSE(own->header->labShopName->userInteractionEnabled);
    EXPECT_FALSE(own->header->imgvArrow);
    EXPECT_TRUE(own->header->btnSelectedAll) << "the tick works";

    // With no tick to make room for, the name starts at 10 instead of 44.
    auto promotionShop = layOut(
        shopOf({ { "shopInfo", { { "bbcShopId", "1" }, { "bbcShopName", "活动店" }, { "isKdpPromShop", "Y" } } } }));
    EXPECT_FALSE(promotionShop->header->btnSelectedAll);
    EXPECT_EQ(promotionShop->header->labShopName->frame().origin.x, 10);
    EXPECT_FALSE(promotionShop->header->labShopName->userInteractionEnabled);
    EXPECT_FALSE(promotionShop->header->imgvArrow);

    auto shop = layOut(shopOf(marketplace));
    EXPECT_TRUE(isShown(shop->header->btnLingQuan));
    EXPECT_EQ(frameOf(shop->header->btnLingQuan), "{{260, 11}, {50, 28}}");
    ASSERT_TRUE(shop->header->imgvArrow);
    auto name = shop->header->labShopName->frame();
    EXPECT_EQ(shop->header->imgvArrow->frame().origin.x, 44 + name.size.width + 6);
    EXPECT_TRUE(shop->header->viewWithTag(TLCSCHomeCellHeaderView::fullSeparatorTag));
    // The log is compared at the end of the test, where this tap must still be its single entry.
    tap(shop->header->btnLingQuan);

    // Sixty wide letters overrun the bar, so the name is cut at 320 - 164 = 156. The arrow then
    // starts at 44 + 156 + 6 = 206, left of the coupon button at 260.
    auto longName = marketplace;
    longName["shopInfo"]["bbcShopName"] = std::string(60, 'W');
    auto cut = layOut(shopOf(longName));
    EXPECT_EQ(cut->header->labShopName->frame().size.width, 320 - 164);
    EXPECT_EQ(cut->header->imgvArrow->frame().origin.x, 44 + 156 + 6);

    auto editing = layOut(shopOf(marketplace), 1, true);
    EXPECT_FALSE(isShown(editing->header->btnLingQuan));
    EXPECT_FALSE(isShown(editing->header->imgvArrow));
    EXPECT_FALSE(editing->header->labShopName->userInteractionEnabled);
    auto shortShop = shopOf(marketplace);
    shortShop->isNeedShortSeparateLine = true;
    EXPECT_TRUE(layOut(shortShop)->header->viewWithTag(TLCSCHomeCellHeaderView::shortSeparatorTag));
    EXPECT_TRUE(layOut(shortShop, 1, true)->header->viewWithTag(TLCSCHomeCellHeaderView::fullSeparatorTag))
        << "editing always draws the full line";
    EXPECT_EQ(shop->log, (std::vector<std::string> { "coupon 80001" }));
}

TEST(TLCSCHomeCellHeaderView, TickAndNameTapsRaiseTheirEvents)
{
    auto shop = shopOf(marketplace);
    shop->isHaiWaiGou = true;
    auto laid = layOut(shop, 3);
    // Going from "Y" to "N" sends checkStatus 2, and going back sends 3. Model and picture change
    // within the tap itself, without waiting for a reply.
    tap(laid->header->btnSelectedAll);
    EXPECT_EQ(shop->shopIsAllSelected, "N");
    EXPECT_EQ(imageNameOf(laid->header->imgvSelectedBg->image()), "icon_duigou0101");
    // Refreshing the picture between the taps must not undo the flip: the second tap still goes
    // from "N" to "Y".
    laid->header->imageViewBackgroundAccrodingStatus();
    tap(laid->header->btnSelectedAll);
    EXPECT_EQ(shop->shopIsAllSelected, "Y");
    EXPECT_EQ(laid->log,
        (std::vector<std::string> {
            R"(all {"checkStatus":"2","shopChecked":[{"shippingId":"SH1","shopNo":"80001"}]} 3 N hwg)",
            R"(all {"checkStatus":"3","shopChecked":[{"shippingId":"SH1","shopNo":"80001"}]} 3 Y hwg)" }));

    // Without a shipping id the picture changes and nothing is sent; without a shop id "shopNo" is left out.
    auto noShipping = shopOf({ { "shopIsAllSelected", "N" }, { "shopInfo", { { "bbcShopName", "x" } } } });
    auto quiet = layOut(noShipping);
    tap(quiet->header->btnSelectedAll);
    EXPECT_TRUE(quiet->log.empty());
    EXPECT_EQ(imageNameOf(quiet->header->imgvSelectedBg->image()), "icon_duigou0102");
    auto noShopId = layOut(shopOf({ { "shippingId", "SH2" }, { "shopIsAllSelected", "N" } }));
    tap(noShopId->header->btnSelectedAll);
    EXPECT_EQ(noShopId->log,
        (std::vector<std::string> { R"(all {"checkStatus":"3","shopChecked":[{"shippingId":"SH2"}]} 1 Y)" }));

    // Editing flips the local tick only.
    auto editingShop = shopOf(marketplace);
    auto editing = layOut(editingShop, 1, true);
    tap(editing->header->btnSelectedAll);
    EXPECT_TRUE(editingShop->isAllSelectedForEditing);
    EXPECT_EQ(editingShop->shopIsAllSelected, "Y");
    EXPECT_EQ(editing->log, (std::vector<std::string> { "editing 1 Y" }));

    // A null event means that the tap must log nothing. The rows show the fallback: a filled
    // fnShopUrl gives kind 1 with the address, an empty one gives kind 0 with the shop id, and
    // with neither of them no event is raised.
    struct NameTap {
        Json shopInfo;
        const char* event;
    };
    const NameTap taps[] = {
        { { { "isFnShop", "Y" }, { "fnShopUrl", "https://shop.example/1" }, { "bbcShopId", "7" },
              { "bbcShopName", "店" } },
            "shop 1 https://shop.example/1 店" },
        { { { "isFnShop", "Y" }, { "fnShopUrl", "" }, { "bbcShopId", "7" }, { "bbcShopName", "店" } }, "shop 0 7 店" },
        { { { "isFnShop", "Y" }, { "bbcShopName", "店" } }, nullptr },
    };
    for (auto& test : taps) {
        SCOPED_TRACE(test.shopInfo.dump());
        auto named = layOut(shopOf({ { "shopInfo", test.shopInfo } }));
        tapName(*named->header);
        EXPECT_EQ(named->log, test.event ? std::vector<std::string> { test.event } : std::vector<std::string> {});
    }
}

}
