/*
 * Checks the parts of an order card in the list (header, goods strip, button bar with countdown)
 * and the swipeable cell that holds them. Models are filled from JSON as a reply would fill them,
 * handed to a view through one of its setters, and the resulting labels, frames and hidden flags
 * are read back. One view usually takes several models in a row, as a reused list cell does, so
 * each case also checks that nothing of the previous one remains. Gift orders go through the same
 * header, strip and bar with setters of their own.
 */
#include "src/orders/list/TLDZFCell.h"
#include "src/orders/list/TLFOrderListMiddleView.h"
#include "src/orders/list/TLFOrderListTopView.h"
#include "src/orders/list/TLHSZOrderListModel.h"
#include "src/orders/list/TLOrderBottomMenu.h"
#include "src/orders/list/TLOrderListBaseModel.h"
#include "src/orders/list/TLOrderTimeLab.h"

#include "src/promotions/gifts/TLFGiftReceiveModel.h"
#include "src/promotions/gifts/TLFGiftSendModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBImageView.h"
#include "tests/orders/OrderDetailViews.h"

#include "platform/core/Clock.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UISwipeGestureRecognizer.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace OrderDetailViews;

namespace {

template <class View> Ref<View> makeView(const CGRect& frame)
{
    auto view = std::make_shared<View>();
    view->initWithFrame(frame);
    return view;
}

// Fields are set through toSelf, so the tests depend on the reply's key names and on the texts "Y"
// and "N", not on members set by hand.
Ref<TLOrderListBaseModel> olderOrder(const Json& reply)
{
    auto order = std::make_shared<TLOrderListBaseModel>();
    order->toSelf(reply);
    return order;
}

// The titles of the buttons shown, from the right edge leftwards, with their x positions.
std::vector<std::string> shownTitles(const TLOrderBottomMenu& menu)
{
    std::vector<std::string> titles;
    // The bar holds its buttons weakly, so each is locked first; one that is gone or hidden is
    // left out. The x position is cut to a whole number, giving entries such as "再次购买@233".
    for (auto& each : menu.marrBaoGuoBtns) {
        auto button = each.lock();
        if (button && !button->isHidden())
            titles.push_back(button->currentTitle() + "@" + std::to_string(static_cast<int>(button->frame().origin.x)));
    }
    return titles;
}

TEST(TLOrderBottomMenu, ButtonsFollowTheOrdersFlagsFromTheRight)
{
    struct Case {
        const char* name;
        Json order;
        std::vector<std::string> titles;
    };
    // The bar is 320 wide: buttons 72 wide, 15 from the right, 8 apart.
    const Case cases[] = {
        { "pay beats the rest", { { "isShowPayDepositButton", "Y" }, { "isShowReBuyButton", "Y" } }, { "立即支付@233" } },
        { "buy again, then tracking",
            { { "isShowReBuyButton", "Y" }, { "isShowOrderHistoryButton", "Y" } }, { "再次购买@233", "订单跟踪@153" } },
        { "nothing set", Json::object(), {} },
    };
    // One bar serves all cases. The first button starts at 320 - 15 - 72 = 233 and each further
    // one 72 + 8 = 80 more to the left, at 153 and then 73. The last case sets no flag, so the
    // buttons of the case before must disappear.
    auto menu = makeView<TLOrderBottomMenu>(CGRectMake(0, 0, 320, 57));
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        menu->setModel(olderOrder(each.order));
        EXPECT_EQ(shownTitles(*menu), each.titles);
    }

    // The first button placed takes the red look, also when it is a grey one by birth.
    auto ship = std::make_shared<TLShip>();
    // All three flags are set, so the expected list fixes the order of the buttons as well as
    // their presence. Activation comes with its address next to the flag.
    ship->toSelf(Json { { "isShowActivationButton", "Y" }, { "activationUrl", "https://a.example" },
        { "isShowConfirmOrderButton", "Y" }, { "isShowReBuyButton", "Y" } });
    menu->setModelShip(ship);
    EXPECT_EQ(shownTitles(*menu), (std::vector<std::string> { "去激活@233", "确认收货@153", "再次购买@73" }));
    // Index 0 is the rightmost button. It must be red and the one after it dark grey, so the look
    // follows the place in the bar and not the title.
    auto first = menu->marrBaoGuoBtns[0].lock();
    EXPECT_TRUE(first->titleColorForState(UIControlState::Normal)->isEqual(*UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1)));
    EXPECT_TRUE(menu->marrBaoGuoBtns[1].lock()->titleColorForState(UIControlState::Normal)->isEqual(
        *UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1)));

    // The bin: restore first for an order, delete for good first for a group.
    menu->setModelTrash(std::make_shared<TLHSZOrderListModel>());
    // The two bin setters offer the same pair of buttons in opposite order, so a change shared by
    // both must keep each order.
    EXPECT_EQ(shownTitles(*menu), (std::vector<std::string> { "还原@233", "永久删除@153" }));
    menu->setModelTrashShipGroup(std::make_shared<TLShipGroup>());
    EXPECT_EQ(shownTitles(*menu), (std::vector<std::string> { "永久删除@233", "还原@153" }));
}

TEST(TLOrderBottomMenu, CountdownShowsForUpToTwoHoursLeft)
{
    struct Case {
        Json order;
        bool shows;
    };
    // The limits are exact: 7200 seconds still shows and 7201 does not, while zero and negative
    // times hide the countdown. In the third case the deposit's 60 seconds count although the
    // other time is over the limit. Without the flag no time shows at all.
    const Case cases[] = {
        { { { "isShowPayExpiryTime", "Y" }, { "payRemainTime", "7200" } }, true },
        { { { "isShowPayExpiryTime", "Y" }, { "payRemainTime", "7201" } }, false },
        { { { "isShowPayExpiryTime", "Y" }, { "payRemainTime", "7201" }, { "payDepositRemainTime", "60" } }, true },
        { { { "isShowPayExpiryTime", "Y" }, { "payRemainTime", "0" } }, false },
        { { { "isShowPayExpiryTime", "Y" }, { "payRemainTime", "-5" } }, false },
        { { { "isShowPayExpiryTime", "N" }, { "payRemainTime", "60" } }, false },
    };
    // Showing and hiding cases follow each other on the same bar, so a setter that only showed the
    // label, or only hid it, would fail.
    auto menu = makeView<TLOrderBottomMenu>(CGRectMake(0, 0, 320, 57));
    for (auto& each : cases) {
        SCOPED_TRACE(each.order.dump());
        menu->setModel(olderOrder(each.order));
        EXPECT_EQ(!menu->timeLabel->isHidden(), each.shows);
        EXPECT_EQ(!menu->labPayTime.lock()->isHidden(), each.shows);
    }
    // The last case left the countdown hidden, so this order must bring it back before its place
    // is measured.
    menu->setModel(olderOrder({ { "isShowPayExpiryTime", "Y" }, { "payRemainTime", "60" } }));
    EXPECT_EQ(menu->timeLabel->frame(), CGRectMake(320 - 166, 21, 70, 15));

    // The label changes only the boxes its text has parts for.
    menu->timeLabel->setText("01:02:03");
    // "04:05" has two parts, which go to the hour and minute boxes. The seconds box keeps 03 from
    // the text before, hence "040503".
    menu->timeLabel->setText("04:05");
    EXPECT_EQ(menu->timeLabel->labHour->text() + menu->timeLabel->labMinute->text() + menu->timeLabel->labSecond->text(),
        "040503");
}

TEST(TLOrderBottomMenu, TapsCallTheBlockOfTheButtonsTitle)
{
    auto menu = makeView<TLOrderBottomMenu>(CGRectMake(0, 0, 320, 57));
    // The taps need the bar inside a window; the variable keeps that window alive until the test
    // ends.
    auto window = windowHolding(menu);
    menu->setModel(olderOrder({ { "isShowReBuyButton", "Y" }, { "isShowOrderHistoryButton", "Y" } }));
    std::vector<std::string> calls;
    menu->buyAgainBlock = [&] { calls.push_back("buy again"); };
    ASSERT_TRUE(UIDriver::tapText(menu, "再次购买").ok());
    // An unset block makes the tap do nothing.
    ASSERT_TRUE(UIDriver::tapText(menu, "订单跟踪").ok());
    // Both taps reached a button, but buyAgainBlock is the only block set, so one call is logged.
    EXPECT_EQ(calls, (std::vector<std::string> { "buy again" }));
}

TEST(TLFOrderListTopView, BadgeNumberAndStatusOfAnOrder)
{
    struct Case {
        const char* type;
        const char* badge;
        double badgeWidth;
    };
    // The badge is 16 wide for each character, so 预售 takes 32. Type "1" and an empty type both
    // fall back to 普.
    const Case cases[] = { { "3", "团", 16 }, { "4", "抢", 16 }, { "5", "预售", 32 }, { "11", "惠", 16 }, { "1", "普", 16 },
        { "", "普", 16 } };
    auto header = makeView<TLFOrderListTopView>(CGRectMake(0, 12, 320, 45));
    for (auto& each : cases) {
        SCOPED_TRACE(each.type);
        header->setOrder(olderOrder({ { "ordertype", each.type }, { "orderId", "88001" }, { "orderStatus", "等待付款" } }));
        auto badge = header->btnOrderType.lock();
        EXPECT_EQ(badge->currentTitle(), each.badge);
        EXPECT_EQ(badge->frame(), CGRectMake(15, 14.5, each.badgeWidth, 16));
        // The text moves with the badge: it starts at 15 + 16 + 7 = 38 after one character and at
        // 54 after two.
        EXPECT_EQ(header->labOrderText.lock()->frame().origin.x, 15 + each.badgeWidth + 7);
        EXPECT_EQ(header->labOrderID.lock()->text(), "88001");
    }
    auto status = header->labOrderStatus.lock();
    EXPECT_EQ(status->text(), "等待付款");
    // The status is right-aligned and ends 15 before the header's edge, at 305.
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(status->frame()), 320 - 15);

    // A split order shows the status of its last shipment.
    header->setChaiDanOrder(olderOrder({ { "orderId", "2" },
        { "ships", Json::array({ { { "shipStatus", "已出库" } }, { { "shipStatus", "已签收" } } }) } }));
    EXPECT_EQ(status->text(), "已签收");
}

TEST(TLFOrderListMiddleView, GoodsStripAndTheOverseasTag)
{
    auto strip = makeView<TLFOrderListMiddleView>(CGRectMake(0, 57, 320, 90));
    auto products = [](int count) {
        Json list = Json::array();
        for (int index = 0; index < count; ++index)
            list.push_back({ { "prodName", "商品" + std::to_string(index) }, { "imageurl", "" } });
        return list;
    };
    // Type 14 with a single product is the case that shows both the overseas tag and the product's
    // name.
    strip->setOrderNormal(olderOrder({ { "ordertype", "14" }, { "orderProducts", products(1) } }));
    EXPECT_FALSE(strip->imgvSea->isHidden());
    EXPECT_FALSE(strip->goodsName.lock()->isHidden());
    EXPECT_EQ(strip->goodsName.lock()->text(), "商品0");

    // The type stays the same and one product more hides both, so the tag depends on the number of
    // goods too.
    strip->setOrderNormal(olderOrder({ { "ordertype", "14" }, { "orderProducts", products(2) } }));
    EXPECT_TRUE(strip->imgvSea->isHidden());
    EXPECT_TRUE(strip->goodsName.lock()->isHidden());

    strip->setOrderNormal(olderOrder({ { "ordertype", "1" }, { "orderProducts", products(5) } }));
    auto goods = strip->viewGoods.lock();
    EXPECT_EQ(goods->frame(), CGRectMake(15, 15, 288, 60));
    ASSERT_EQ(goods->subviews().size(), 5u);
    // The fifth picture starts at 288, four steps of 72 (60 wide and 12 apart). That is the right
    // edge of the strip, so the first four fill its width and the fifth lies outside it.
    EXPECT_EQ(goods->subviews()[4]->frame(), CGRectMake(288, 0, 60, 60));
}

TEST(TLDZFCell, BarAndSwipeFollowTheOrderAndItsLastShipment)
{
    // The same cell is used to the end of the test, as the list reuses it; the bar, the recognizer
    // and the open state must each follow the newest model.
    auto cell = makeCell<TLDZFCell>(256.5);
    // Only the last shipment has a flag: the bar shows, but the order's own buttons are none.
    cell->setModel(olderOrder({ { "isCanBedelete", "N" }, { "ships", Json::array({ { { "isShowConfirmOrderButton", "Y" } } }) } }));
    EXPECT_FALSE(cell->menu->isHidden());
    EXPECT_TRUE(shownTitles(*cell->menu).empty());
    EXPECT_FALSE(cell->recognizer->isEnabled());
    // With no flag on the order and no shipment to look at, the whole bar is hidden, not merely
    // empty.
    cell->setModel(olderOrder({ { "ships", Json::array() } }));
    EXPECT_TRUE(cell->menu->isHidden());

    // A deletable order opens by a left swipe; the next order put into the cell closes it.
    cell->setModel(olderOrder({ { "isCanBedelete", "Y" } }));
    ASSERT_TRUE(cell->recognizer->isEnabled());
    // The handler is called directly. The move is animated, so the clock has to pass swipeSeconds
    // before the shift of 70 to the left is read.
    cell->swipeLeft(*cell->recognizer);
    Clock::advance(TLDZFCell::swipeSeconds);
    EXPECT_EQ(cell->middleView.lock()->transform(), CGAffineTransformMakeTranslation(-70, 0));
    cell->setModel(olderOrder({ { "isCanBedelete", "N" } }));
    // The clock is not advanced here: the new order must close the cell at once, or it would
    // appear with the last order's delete button open.
    EXPECT_EQ(cell->middleView.lock()->transform(), CGAffineTransformIdentity);

    // Through its last shipment, the shipment's flag counts; a bin order never opens.
    cell->setModelChaDan(olderOrder({ { "isCanBedelete", "N" },
        { "ships", Json::array({ { { "isCanBedelete", "N" } }, { { "isCanBedelete", "Y" }, { "isShowReBuyButton", "Y" } } }) } }));
    EXPECT_TRUE(cell->recognizer->isEnabled());
    EXPECT_EQ(shownTitles(*cell->menu), (std::vector<std::string> { "再次购买@233" }));
    // The swipe was enabled just before, so the bin's setter has to switch it off itself.
    cell->setModelTrash(std::make_shared<TLHSZOrderListModel>());
    EXPECT_FALSE(cell->recognizer->isEnabled());

    // The delete button calls its block when one is set, and nothing otherwise.
    auto remove = cell->deleteBtn.lock();
    remove->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    int deletions = 0;
    cell->deleteBtnClick = [&] { ++deletions; };
    remove->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // One deletion from two taps: the first came before the block was set and had nothing to call.
    EXPECT_EQ(deletions, 1);
}

TEST(OrderCardViews, GiftOrders)
{
    auto header = makeView<TLFOrderListTopView>(CGRectMake(0, 12, 320, 45));
    auto strip = makeView<TLFOrderListMiddleView>(CGRectMake(0, 57, 320, 90));
    auto menu = makeView<TLOrderBottomMenu>(CGRectMake(0, 0, 320, 57));
    // The gift is a mystery one each time and only its state changes, so the differences below
    // come from the state.
    auto received = [](const char* state) {
        auto gift = std::make_shared<TLFGiftReceiveModel>();
        gift->toSelf(Json { { "orderShipid", "S1" }, { "orderState", state }, { "giftType", "2" },
            { "mysteriousGiftDes", "神秘礼物，签收后揭晓" }, { "submitTime", "2026-12-01" },
            { "isShowConfirmOrderButton", "Y" }, { "productInfos", Json::array({ { { "name", "保温杯" } } }) } });
        return gift;
    };
    // An unopened mystery gift shows its description in orange; once done, the goods itself.
    strip->setModelReceiveGift(received("待收货"));
    // The same label is read again after the second model, which must replace the description with
    // the goods' name.
    auto name = strip->goodsName.lock();
    EXPECT_EQ(name->text(), "神秘礼物，签收后揭晓");
    EXPECT_TRUE(name->textColor()->isEqual(*UIColor::colorWithRed(1, 128 / 255.0, 0, 1)));
    EXPECT_EQ(strip->labTele.lock()->text(), "领取时间:2026-12-01");
    strip->setModelReceiveGift(received("已完成"));
    EXPECT_EQ(name->text(), "保温杯");
    header->setModelReceiveGift(received("已完成"));
    EXPECT_EQ(header->labOrderText.lock()->text(), "配送单号:");
    EXPECT_EQ(header->labOrderID.lock()->text(), "S1");
    // The header keeps the 神秘 badge even for a finished gift, while the strip already names the
    // goods.
    EXPECT_EQ(header->btnOrderType.lock()->currentTitle(), "神秘");
    menu->setModelReceiveGift(received("待收货"));
    EXPECT_EQ(shownTitles(*menu), (std::vector<std::string> { "确认收货@233" }));

    // A sent gift's counts: none without a total; without a split only the total.
    struct Case {
        const char* total;
        const char* split;
        std::vector<bool> shown; // Total, remaining, received.
    };
    // The total follows its own amount, hidden at 0 and shown at 5. The remaining and received
    // counts follow the split flag, so in the second case they show while the total is hidden.
    const Case cases[] = { { "0", "N", { false, false, false } }, { "0", "Y", { false, true, true } },
        { "5", "N", { true, false, false } } };
    for (auto& each : cases) {
        SCOPED_TRACE(std::string(each.total) + each.split);
        auto gift = std::make_shared<TLFGiftSendModel>();
        gift->toSelf(Json { { "totalAmount", each.total }, { "remainAmount", "2" }, { "receiptorAmount", "3" },
            { "isSplit", each.split }, { "isShowPayButton", "Y" }, { "isShowPayExpiryTime", "Y" }, { "payExpiryTime", "90" } });
        strip->setModelSendGift(gift);
        EXPECT_EQ((std::vector<bool> { !strip->labTotalNum->isHidden(), !strip->labRemindNum->isHidden(),
                      !strip->labReceivedNum->isHidden() }),
            each.shown);
        menu->setModelSendGift(gift);
        EXPECT_EQ(shownTitles(*menu), (std::vector<std::string> { "立即支付@233" }));
        // The gift's time comes under the key payExpiryTime, unlike an order's payRemainTime, and
        // its 90 seconds show in the same label.
        EXPECT_FALSE(menu->timeLabel->isHidden());
    }
    EXPECT_EQ(strip->labTotalNum->text(), "共5份");
    // The last case has no split, so the remaining count is hidden, but its frame still starts 5
    // after the total's right edge.
    EXPECT_EQ(strip->labRemindNum->frame().origin.x, CGRectGetMaxX(strip->labTotalNum->frame()) + 5);
}

}
