/*
 * Exercises single rows of the order detail without a table or screen around them. For each row a
 * model is made from the sample reply with a few values changed, the cell class works out the
 * height, and the filled cell is read through its controls. Taps are sent straight to the buttons
 * and come back through the cell's DDXQBlock, which a test has to set first. A height of 0 stands
 * for a row with nothing to show.
 */
#include "tests/orders/OrderDetailSamples.h"

#include "src/orders/detail/TLFDDXQDianPuCell.h"
#include "src/orders/detail/TLFDDXQOnlinesServiceCell.h"
#include "src/orders/detail/TLFOrderNumCell.h"
#include "src/orders/detail/TLFTuloBeanInfoCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/Text.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

using OrderDetailSamples::modelWith;

// Prepares a cell in a fixed order: init with the class name as reuse identifier, then
// setupCellModel with the height the class computes for the same model. Cell must therefore offer
// staticClassName and getCellHeightModel as static methods.
template <class Cell> Ref<Cell> filled(const Ref<NSObject>& model)
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, Cell::staticClassName());
    cell->setupCellModel(model, Cell::getCellHeightModel(model));
    return cell;
}

TEST(OrderDetailRowsTest, TheOrderNumberRowGrowsWithTheShippingGroupAndCopiesTheNumber)
{
    struct Case {
        const char* orderId;
        const char* groupId;
        double height;
        std::vector<std::string> captions;
    };
    // The order number alone takes 57, and a shipping group adds 25 to make 82. With a group but
    // no order number just those 25 remain; its empty caption list marks a case checked for height
    // alone.
    const Case cases[] = {
        { "O1", "", 57, { "订单编号:", "下单时间:" } },
        { "O1", "S1", 82, { "订单编号:", "配送单号:", "下单时间:" } },
        { "", "S1", 25, {} },
    };
    for (auto& test : cases) {
        auto model = modelWith({ { "/orderInfo/orderId", test.orderId }, { "/orderInfo/sgId", test.groupId } });
        EXPECT_EQ(TLFOrderNumCell::getCellHeightModel(model), test.height) << test.orderId << test.groupId;
        if (test.captions.empty())
            continue;
        auto cell = filled<TLFOrderNumCell>(model);
        std::vector<std::string> captions;
        // The visible texts hold values as well as captions. The closing colon picks out the
        // captions, and a time such as 10:00:00 does not end in one.
        for (auto& text : UIDriver::visibleTexts(cell->contentView()))
            if (text.ends_with(":"))
                captions.push_back(text);
        EXPECT_EQ(captions, test.captions);
    }
    // A model of another class gives height 0 rather than a failed cast.
    EXPECT_EQ(TLFOrderNumCell::getCellHeightModel(std::make_shared<NSObject>()), 0);

    // The copy toast is looked for in this window, so it has to be key and visible before the tap.
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto cell = filled<TLFOrderNumCell>(modelWith({}));
    cell->btnCopy->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(UIPasteboard::generalPasteboard()->string(), std::optional<std::string>("O1"));
    // The number is on the pasteboard as soon as the tap returns, but the toast is looked for
    // after one turn of the run loop.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(UIDriver::findByText(window, "复制成功"));
    window->setHidden(true);
}

TEST(OrderDetailRowsTest, TheShopRowNamesAndOpensOnlyAShopThatShowsItsName)
{
    struct Case {
        const char* isTulo;
        const char* showShopName;
        Json shopName;
        const char* picture;
        std::string title;
        bool tappable;
    };
    // The shop's own name and the tap depend on showShopName alone. The picture changes when
    // isTulo is "N" and the name is shown. A null name gives an empty title, yet the row stays
    // tappable.
    const Case cases[] = {
        { "Y", "Y", "店铺", "list_icon_logo", "店铺", true },
        { "Y", "N", "店铺", "list_icon_logo", "途洛在线", false },
        { "N", "Y", nullptr, "list_icon_dianpu", "", true },
        { "N", "N", "店铺", "list_icon_logo", "途洛在线", false },
    };
    for (auto& test : cases) {
        auto model = modelWith({ { "/orderDetailInfoModel/isTulo", test.isTulo },
            { "/orderDetailInfoModel/shopInfo/showShopName", test.showShopName },
            { "/orderDetailInfoModel/shopInfo/bbcShopName", test.shopName } });
        EXPECT_EQ(TLFDDXQDianPuCell::getCellHeightModel(model), 55);
        auto cell = filled<TLFDDXQDianPuCell>(model);
        int taps = 0;
        cell->DDXQBlock = [&](const Value&) { ++taps; };
        ASSERT_TRUE(cell->imgvShop->image());
        EXPECT_EQ(cell->imgvShop->image()->name(), test.picture);
        EXPECT_EQ(cell->labTitle->text(), test.title);
        // The arrow is taken out of the view tree, not hidden, so its superview is what tells.
        EXPECT_EQ(cell->imgvArrow->superview() != nullptr, test.tappable);
        EXPECT_EQ(cell->btnShop->isEnabled(), test.tappable) << test.isTulo << test.showShopName;
        // Sending the action directly gets past the disabled state, which is why the count is 1 in
        // the untappable cases too. What stops a user's tap is the isEnabled value checked above.
        cell->btnShop->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        EXPECT_EQ(taps, 1);
    }
}

TEST(OrderDetailRowsTest, ThePointsRowShowsTheCountAndItsWorthInRed)
{
    EXPECT_EQ(TLFTuloBeanInfoCell::getCellHeightModel(modelWith({ { "/headInfo/orderHeadInfo/tuloBeanSendCount", 0 } })), 0);
    // 250 points read as 2.50 yuan, a hundred points to the yuan.
    auto model = modelWith({ { "/headInfo/orderHeadInfo/tuloBeanSendCount", 250 } });
    EXPECT_GT(TLFTuloBeanInfoCell::getCellHeightModel(model), 0);
    auto cell = filled<TLFTuloBeanInfoCell>(model);
    auto sentence = cell->labSentence->attributedText();
    ASSERT_TRUE(sentence);
    EXPECT_EQ(sentence->string(), "订单赠 250 闪星(相当于 2.50 元)");
    // Reads the colour at the first character of the part. For " 250 " that is the leading space,
    // so the red has to cover the spaces around the number.
    auto colourAt = [&](const std::string& part) {
        auto range = Text::rangeOfString(sentence->string(), part);
        return sentence->attributeAtIndex(NSForegroundColorAttributeName, range.location).objectAs<UIColor>();
    };
    auto red = UIColor::colorWithRed(239.0 / 255, 48.0 / 255, 48.0 / 255, 1);
    EXPECT_TRUE(colourAt(" 250 ")->isEqual(*red));
    EXPECT_TRUE(colourAt(" 2.50 ")->isEqual(*red));
    EXPECT_FALSE(colourAt("订单赠")->isEqual(*red));
    EXPECT_EQ(cell->labTip->text(), "返闪星");
}

TEST(OrderDetailRowsTest, TheServiceRowShowsChatOnlyOnceOpenAndIgnoresItWhileOffline)
{
    auto cell = filled<TLFDDXQOnlinesServiceCell>(modelWith({}));
    std::vector<long long> taps;
    cell->DDXQBlock = [&](const Value& tag) { taps.push_back(tag.json()->get<long long>()); };
    // The sample reply has isOnline true and isOpen false: being online does not bring up the chat
    // button while the service is closed.
    EXPECT_TRUE(cell->btnOnline->isHidden());
    EXPECT_FALSE(cell->btnPhone->isHidden());
    cell->setServiceIsOpen(true);
    cell->setServiceIsOnline(false);
    EXPECT_FALSE(cell->btnOnline->isHidden());
    EXPECT_FALSE(cell->btnOnline->isEnabled());
    cell->setServiceIsOnline(true);
    // Both buttons report through the same block and differ in the number they pass: 69990 for
    // chat, 69991 for phone.
    cell->btnOnline->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    cell->btnPhone->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(taps, (std::vector<long long> { 69990, 69991 }));
}

}
