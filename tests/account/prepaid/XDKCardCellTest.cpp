/*
 * Each test here builds a JSON reply, turns it into a card model through `card`, hands the model
 * to a table cell and reads back the texts, fonts, images and frames the cell ends up with. The
 * available and the spent cell are created by hand with `initWithStyle`, which has to run before a
 * model is set. Several tests give one cell a series of cards, so whatever an earlier card left
 * behind would show up in the next check.
 */
#include "src/account/prepaid/TLFXDKAvaliableBDCell.h"
#include "src/account/prepaid/TLFXDKAvaliableCell.h"
#include "src/account/prepaid/TLFXDKExpiredCell.h"
#include "src/account/prepaid/TLMXDKItemModel.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "tests/account/prepaid/PrepaidTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

// Keys missing from the reply are simply not set by the test, which is how the cases below
// describe an incomplete card.
Ref<TLMXDKItemModel> card(const Json& reply)
{
    auto model = std::make_shared<TLMXDKItemModel>();
    model->toSelf(reply);
    return model;
}

// The font of the balance's character at the UTF-16 index.
Ref<UIFont> fontAt(const TLBLabel& label, size_t index)
{
    // Null when the label has no attributed text or the character carries no font, so callers
    // assert the result before they dereference it.
    auto text = label.attributedText();
    return text ? text->attributeAtIndex(NSFontAttributeName, index).objectAs<UIFont>() : nullptr;
}

class XDKCardCellTest : public PrepaidTest { };

}

TEST_F(XDKCardCellTest, TheCardRecordMapsEveryKey)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMXDKItemModel",
        { { "status", 3 }, { "title", "途洛星点卡" }, { "remainsAmount", "58" }, { "totalAmount", "100" },
            { "startDate", "2026.01.01" }, { "endDate", "2029.12.31" } }));
}

TEST_F(XDKCardCellTest, TheCardHeightFollowsTheScreenWidthBetween375And700)
{
    struct Case {
        double width;
        double height;
    };
    // Inside the range the height is 132 × width / 375, rounded down: 414 gives 145.7 and so 145,
    // 699 gives 246.05 and so 246. Below 375 it stays at 132 instead of shrinking, and at 700 it
    // drops back to 132.
    for (auto [width, height] : { Case { 320, 132 }, Case { 375, 132 }, Case { 414, 145 }, Case { 699, 246 },
             Case { 700, 132 }, Case { 768, 132 } }) {
        SCOPED_TRACE(width);
        EXPECT_EQ(XDKCardCell::cardHeight(width), height);
    }
}

TEST_F(XDKCardCellTest, TheBalanceShowsTwoDecimalsWithTheWholeYuanLarge)
{
    auto cell = std::make_shared<TLFXDKAvaliableCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "strAvaliableCell");
    cell->setModelAvaliableXDK(card({ { "remainsAmount", "58" }, { "totalAmount", "100" },
        { "startDate", "2026.01.01" }, { "endDate", "2029.12.31" }, { "title", "途洛星点卡" } }));
    // The indexes used next count UTF-16 units: ¥ is 0, the blank 1, the digits 2 and 3, the point
    // 4 and the decimals 5 and 6.
    EXPECT_EQ(cell->lblYuE->text(), "¥ 58.00");
    // "¥ 58" in Arial 25, the point in the body text style, "00" in Arial 12.
    for (size_t index : { 0, 2, 3 }) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(fontAt(*cell->lblYuE, index));
        EXPECT_EQ(fontAt(*cell->lblYuE, index)->pointSize(), 25);
        EXPECT_EQ(fontAt(*cell->lblYuE, index)->fontName(), "Arial");
    }
    ASSERT_TRUE(fontAt(*cell->lblYuE, 5));
    EXPECT_EQ(fontAt(*cell->lblYuE, 5)->pointSize(), 12);
    EXPECT_EQ(fontAt(*cell->lblYuE, 6)->pointSize(), 12);
    EXPECT_EQ(cell->lblAllMoney->text(), "总额:100元");
    EXPECT_EQ(cell->lblTime->text(), "有效期: 2026.01.01－2029.12.31");

    // Amounts are read as decimals, so no float rounding creeps in.
    cell->setModelAvaliableXDK(card({ { "remainsAmount", "0.285" } }));
    // The nearest double to 0.285 lies slightly below it and would round to 0.28. The expected
    // 0.29 needs decimal arithmetic with the half rounded up.
    EXPECT_EQ(cell->lblYuE->text(), "¥ 0.29");
    cell->setModelAvaliableXDK(card({ { "remainsAmount", "12345678.905" } }));
    EXPECT_EQ(cell->lblYuE->text(), "¥ 12345678.91");
}

TEST_F(XDKCardCellTest, LongEmptyOrMissingTitlesShowTheDefault)
{
    struct Case {
        Json title;
        const char* shown;
    };
    // The limit counts characters, not bytes: 23 of them still fit, and the 24th replaces the
    // whole title with the default instead of cutting it.
    const Case cases[] = {
        { "生日礼卡", "生日礼卡" },
        { "一二三四五六七八九十一二三四五六七八九十一二三", "一二三四五六七八九十一二三四五六七八九十一二三" },
        { "一二三四五六七八九十一二三四五六七八九十一二三四", XDKCardCell::defaultTitle },
        { "", XDKCardCell::defaultTitle },
        { nullptr, XDKCardCell::defaultTitle },
    };
    auto cell = std::make_shared<TLFXDKExpiredCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "strExpiredXDKCell");
    for (const auto& [title, shown] : cases) {
        SCOPED_TRACE(title.dump());
        Json reply { { "status", 3 } };
        // A null case leaves the key out of the reply, so it tests a missing title and not a JSON
        // null.
        if (!title.is_null())
            reply["title"] = title;
        cell->setModelExpiredXDK(card(reply));
        EXPECT_EQ(cell->lblTitle->text(), shown);
    }
    // The spent look drops the blank after the caption.
    cell->setModelExpiredXDK(card({ { "startDate", "2025.01.01" }, { "endDate", "2025.12.31" } }));
    EXPECT_EQ(cell->lblTime->text(), "有效期:2025.01.01－2025.12.31");
}

TEST_F(XDKCardCellTest, AReusedSpentCellShowsOnlyTheStampOfItsCard)
{
    auto cell = std::make_shared<TLFXDKExpiredCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "strExpiredXDKCell");
    struct Case {
        long long status;
        const char* stamp;
    };
    // The order matters: statuses without a stamp come right after ones that have one, 1 after 2
    // and 0 after 4, so an image that was not cleared would be caught.
    for (auto [status, stamp] : { Case { 2, "xingdianka_yidongjie" }, Case { 1, nullptr },
             Case { 3, "xingdianka_yiyongguang" }, Case { 4, "xingdianka_yiguoqi" }, Case { 0, nullptr } }) {
        SCOPED_TRACE(status);
        cell->setModelExpiredXDK(card({ { "status", status } }));
        if (stamp) {
            ASSERT_TRUE(cell->img->image());
            EXPECT_EQ(cell->img->image()->name(), stamp);
        } else {
            EXPECT_FALSE(cell->img->image());
        }
    }
}

TEST_F(XDKCardCellTest, TheTitlePillSitsCentredUnderTheBalance)
{
    auto cell = std::make_shared<TLFXDKAvaliableCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "strAvaliableCell");
    cell->setFrame(CGRectMake(0, 0, 300, 132));
    cell->setModelAvaliableXDK(card({ { "title", "途洛星点卡" } }));
    cell->layoutIfNeeded();
    auto pill = cell->lblTitle->frame();
    auto balance = cell->lblYuE->frame();
    // The pill hangs 8 points below the balance and shares its centre line, whatever width its
    // title needs.
    EXPECT_DOUBLE_EQ(pill.origin.y, balance.origin.y + balance.size.height + 8);
    EXPECT_DOUBLE_EQ(pill.origin.x + pill.size.width / 2, balance.origin.x + balance.size.width / 2);
    // Half the height as radius gives fully round ends, so the radius has to follow the laid-out
    // height.
    EXPECT_DOUBLE_EQ(cell->lblTitle->layer()->cornerRadius, pill.size.height / 2);
    // A second pass does not grow it.
    cell->setNeedsLayout();
    // The layout has to be marked as needed first, or this call would have nothing to do and the
    // comparison would prove nothing.
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->lblTitle->frame(), pill);
}

TEST_F(XDKCardCellTest, TheBindRowCallsItsBlockWhenTapped)
{
    auto row = std::make_shared<TLFXDKAvaliableBDCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "");
    row->setFrame(CGRectMake(10, 100, 300, 35));
    // The driver looks for the row by its text and taps it, so the row is placed in a window and
    // laid out before the first tap.
    window->addSubview(row);
    window->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tapText(row, "绑定星点卡").ok()); // No block yet: nothing to call.
    int taps = 0;
    row->setTapClick([&taps] { ++taps; });
    ASSERT_TRUE(UIDriver::tapText(row, "绑定星点卡").ok());
    EXPECT_EQ(taps, 1);
}
