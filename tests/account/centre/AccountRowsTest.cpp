/*
 * Builds the rows of the account centre one at a time, without a table, and checks what they show
 * for given user data. The order, wallet and grid rows draw on the shared TLFUserInfo, the grid
 * also on TLBAppInfo, so these are filled before makeCell sets the identifier that fills the row.
 * Subviews are found by a base tag plus an index. The wallet row's icon-to-number change depends
 * on the clock, and the grid's taps are collected by a recorder acting as its delegate.
 */
#include "src/account/centre/TLFShouYeBtnCell.h"
#include "src/account/centre/TLFShouYeNormalCell.h"
#include "src/account/centre/TLFShouYeOrderCell.h"
#include "src/account/centre/TLFShouYeWeathCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

namespace {

// The tags the cells report, in the order of their taps.
class TagRecorder final : public NSObject, public TLDBtnCellDelegate {
    TULO_OBJECT(TagRecorder, NSObject)
public:
    void btnClickBtnCell(long long tag) override { tags.push_back(tag); }
    std::vector<long long> tags;
};

// Setting the identifier is the step that builds the content, so data changed after this call
// needs another setStrCellId to show.
template <class Cell> Ref<Cell> makeCell(const std::string& identifier)
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row");
    cell->setStrCellId(identifier);
    return cell;
}

double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

std::string labelText(UIView& cell, long long tag)
{
    auto label = std::dynamic_pointer_cast<UILabel>(cell.viewWithTag(tag));
    return label ? label->text() : "<none>";
}

using AccountRowsTest = AccountTest;

}

TULO_REGISTER_CLASS(TagRecorder)

TEST_F(AccountRowsTest, OrderCountsShowInBubblesSizedToTheirText)
{
    // The counts arrive as text and are read leniently: "1.2e2" is 120, and " 7件" is 7 despite the
    // space and the trailing character. Text without a number hides the bubble just as 0 does.
    struct Case {
        std::string count;
        bool isShown;
        std::string text;
    };
    // A count past its bound is the bound, never its first digits (ten times less), and none is below zero.
    const Case cases[] { { "0", false, "" }, { "", false, "" }, { "abc", false, "" }, { "-3", false, "" },
        { "-9223372036854775808", false, "" }, { "-9.223372036854776e+18", false, "" },
        { "9223372036854775808", true, "2147483647" }, { "1.2e2", true, "120" }, { " 7件", true, "7" }, { "5", true, "5" },
        { "12", true, "12" }, { "123456", true, "123456" } };
    // Must be the font the count is drawn with, as the expected widths below are measured from it.
    auto font = UIFont::systemFontOfSize(12);
    for (auto& row : cases) {
        SCOPED_TRACE(row.count);
        TLFUserInfo::shared()->waitPayOrderNum = row.count;
        auto cell = makeCell<TLFShouYeOrderCell>("订单选择");
        auto bubble = cell->viewWithTag(TLFShouYeOrderCell::bubbleTag);
        auto count = cell->viewWithTag(TLFShouYeOrderCell::countTag);
        EXPECT_EQ(!bubble->isHidden(), row.isShown);
        EXPECT_EQ(!count->isHidden(), row.isShown);
        if (!row.isShown)
            continue;
        EXPECT_EQ(labelText(*cell, TLFShouYeOrderCell::countTag), row.text);
        double textWidth = TextMetrics::sizeWithFont(row.text, font).width;
        // Text up to 11 points wide gets a fixed bubble of 14, and wider text gets 5 points of
        // room: a text of 20 points makes a bubble of 25.
        EXPECT_EQ(count->frame().size.width, textWidth > 11 ? textWidth + 5 : 14);
        EXPECT_EQ(bubble->frame(), count->frame());
        // The bubble sits on the icon's top right corner.
        auto icon = cell->viewWithTag(TLFShouYeOrderCell::iconTag)->frame();
        EXPECT_EQ(count->frame().origin.x, CGRectGetMaxX(icon) - 7);
        EXPECT_EQ(count->frame().origin.y, icon.origin.y);
    }
    // The counts read back as written numbers.
    EXPECT_EQ(TLFUserInfo::shared()->waitPayOrderNum, "123456");
}

// Being signed in changes the meaning of an empty count. The test above hides the bubble for it,
// while a member sees "--" in a visible bubble. The three counts fill indexes 0, 1 and 2 in the
// order in which they are set here.
TEST_F(AccountRowsTest, AMembersOrderCountThatDidNotComeIsUnknownAndNotWrittenBackAsZero)
{
    TLFBaseUserInfo::shared()->isLogined = true;
    auto user = TLFUserInfo::shared();
    user->waitPayOrderNum = "";
    user->readyConfirmOrderNum = "0";
    user->waitEvaluateGoodsNum = "2";
    auto cell = makeCell<TLFShouYeOrderCell>("订单选择");
    EXPECT_EQ(labelText(*cell, TLFShouYeOrderCell::countTag), "--");
    EXPECT_FALSE(cell->viewWithTag(TLFShouYeOrderCell::bubbleTag)->isHidden());
    EXPECT_TRUE(cell->viewWithTag(TLFShouYeOrderCell::bubbleTag + 1)->isHidden()) << "none pending is a known 0";
    EXPECT_EQ(labelText(*cell, TLFShouYeOrderCell::countTag + 2), "2");
    EXPECT_EQ(user->waitPayOrderNum, "") << "a later profile fills it; a 0 written now would stand for it";
}

TEST_F(AccountRowsTest, WalletValuesAreShortenedAndTheBalanceShownAsOneDecimal)
{
    struct Case {
        std::string delivered;
        std::string balance;
        std::string count;
    };
    // The two texts treat the same figure differently. The balance keeps "1280.50" as delivered,
    // while the count cuts it to "1280". The balance writes "1e3" out as "1000.00", and 0.009 is
    // too small to show and becomes "0". The count goes up to 99999, and from 100000 on it reads
    // "99999+".
    const Case cases[] {
        // A figure that did not come is unknown, neither blank nor 0.
        { "", "--", "--" },
        { "0.00", "0", "0" },
        { "0.009", "0", "0" },
        // Neither a balance nor a count is below zero, however the reply writes it.
        { "-3.50", "0", "0" },
        { "-9223372036854775808", "0", "0" },
        { "abc", "--", "--" },
        { "1280.50", "1280.50", "1280" },
        { "1e3", "1000.00", "1000" },
        { "9.223372036854776e+18", "9223372036854776000.00", "99999+" },
        { "99999", "99999", "99999" },
        { "100000", "100000", "99999+" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.delivered);
        EXPECT_EQ(TLFShouYeWeathCell::balanceText(row.delivered), row.balance);
        EXPECT_EQ(TLFShouYeWeathCell::countText(row.delivered), row.count);
    }
}

TEST_F(AccountRowsTest, NumbersReplaceTheIconsOneAfterAnotherAndStayAcrossReloads)
{
    auto user = TLFUserInfo::shared();
    user->balance = "1280.50";
    user->couponNum = "6";
    user->shanxingAmount = "100000";
    user->xdkcounts = "2";
    auto cell = makeCell<TLFShouYeWeathCell>("财富选择");
    auto valueHeight
        = [&](int index) { return cell->viewWithTag(TLFShouYeWeathCell::valueTag + index)->frame().size.height; };
    // The value labels already hold their texts at this point, but with a height of 0 they can't
    // be seen.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(valueHeight(index), 0) << index;
    EXPECT_EQ(labelText(*cell, TLFShouYeWeathCell::valueTag + 2), "99999+");

    cell->animateNumber();
    // After a tenth of a second just the first value has opened. The others follow one by one, and
    // the fourth is open after 1.6 seconds at the latest.
    Clock::advance(0.1);
    EXPECT_EQ(valueHeight(0), 30);
    EXPECT_EQ(valueHeight(1), 0);
    Clock::advance(1.5);
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(valueHeight(index), 30) << index;
    EXPECT_FALSE(cell->isShowPic);
    // A rebuild of the row keeps the numbers until the screen asks for icons again.
    cell->setStrCellId("财富选择");
    EXPECT_EQ(valueHeight(3), 30);
    EXPECT_EQ(cell->viewWithTag(TLFShouYeWeathCell::iconTag)->frame().size.height, 0);
    // Rebuilding alone isn't enough to get the icons back: the flag must be set first, and the
    // rebuild then closes the values.
    cell->isShowPic = true;
    cell->setStrCellId("财富选择");
    EXPECT_EQ(valueHeight(3), 0);
    // A cell that goes stops its pending changes.
    cell->animateNumber();
    // Once the test lets go of the cell, nothing else may keep it alive. The clock runs past the
    // whole animation, so that a change still pending would have had its turn.
    WeakRef<TLFShouYeWeathCell> weakCell = cell;
    cell.reset();
    Clock::advance(2);
    EXPECT_TRUE(weakCell.expired());
}

TEST_F(AccountRowsTest, TheGridFollowsTheClubSettingAndTheStoreMembership)
{
    struct Case {
        const char* name;
        std::string clubUrl;
        bool isShowMemberClub;
        std::string isStoreMember;
        std::vector<std::string> top;
        std::vector<std::string> bottom;
    };
    // The club entry needs both an address and the switch, and each of the last two rows lacks one
    // of them. Store membership separately adds "门店积分" to the bottom line.
    const Case cases[] {
        { "club shown, member", "https://m.tulo.example/club.html", true, "Y",
            { "会员俱乐部", "领券中心", "分享收益", "礼物购" }, { "闪星商城", "我的预约", "拼团", "门店积分" } },
        { "club switched off", "https://m.tulo.example/club.html", false, "N", { "领券中心", "分享收益", "礼物购" },
            { "闪星商城", "我的预约", "拼团" } },
        { "no club address", "", true, "N", { "领券中心", "分享收益", "礼物购" }, { "闪星商城", "我的预约", "拼团" } },
    };
    // The second list is the first without the club's tag, moved up by one place. Its final 0 is
    // padding and never expected, because the number of visible titles limits what is read.
    const long long topTags[][4] { { 1508111721, 1508111728, 1508111722, 1508111730 },
        { 1508111728, 1508111722, 1508111730, 0 } };
    const long long bottomTags[] { 1508111726, 1508111723, 1508111724, 1508111729 };
    double width = screenWidth();
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        TLBAppInfo::shared()->memberClubUrl = row.clubUrl;
        TLBAppInfo::shared()->isShowMemberClub = row.isShowMemberClub;
        TLFUserInfo::shared()->isStoreMember = row.isStoreMember;
        auto cell = makeCell<TLFShouYeBtnCell>("其他选择");
        auto recorder = std::make_shared<TagRecorder>();
        cell->delegate = recorder;
        // There are five top buttons, more than any row here shows, so the hidden ones are checked
        // too.
        for (size_t index = 0; index < 5; ++index) {
            auto button = std::dynamic_pointer_cast<UIButton>(cell->viewWithTag(TLFShouYeBtnCell::buttonTag + index));
            ASSERT_TRUE(button);
            EXPECT_EQ(!button->isHidden(), index < row.top.size()) << index;
            if (index >= row.top.size())
                continue;
            EXPECT_EQ(labelText(*cell, TLFShouYeBtnCell::titleTag + index), row.top[index]);
            // The visible top buttons share the full width: a quarter each for four, a third each
            // for three. The bottom ones keep a quarter even when three are shown.
            EXPECT_EQ(button->frame().size.width, width / row.top.size());
            button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        }
        for (size_t index = 0; index < 4; ++index) {
            auto button
                = std::dynamic_pointer_cast<UIButton>(cell->viewWithTag(TLFShouYeBtnCell::bottomButtonTag + index));
            EXPECT_EQ(!button->isHidden(), index < row.bottom.size()) << index;
            if (index >= row.bottom.size())
                continue;
            EXPECT_EQ(labelText(*cell, TLFShouYeBtnCell::bottomTitleTag + index), row.bottom[index]);
            EXPECT_EQ(button->frame().size.width, width / 4);
            button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        }
        // The taps were made from left to right, top line first, so the expected tags are joined
        // in that order.
        std::vector<long long> expected;
        auto& top = topTags[row.top.size() == 4 ? 0 : 1];
        expected.insert(expected.end(), top, top + row.top.size());
        expected.insert(expected.end(), bottomTags, bottomTags + row.bottom.size());
        EXPECT_EQ(recorder->tags, expected);
    }
}

TEST_F(AccountRowsTest, ThePlainRowShowsItsIdentifierWithASubtitleForSome)
{
    const std::pair<std::string, std::string> cases[] { { "全部订单", "查看全部订单" },
        { "我的钱包", "稳钱袋、理财、众筹" }, { "会员俱乐部", "签到领闪星" }, { "其他", "" } };
    // One cell serves the four identifiers, so the last one also shows that an earlier subtitle is
    // cleared.
    auto cell = makeCell<TLFShouYeNormalCell>("全部订单");
    for (auto& [identifier, subtitle] : cases) {
        SCOPED_TRACE(identifier);
        cell->setStrCellId(identifier);
        EXPECT_EQ(cell->labTittleMaim->text(), identifier);
        EXPECT_EQ(cell->labTittleSub->text(), subtitle);
        // The title of "全部订单" starts at 15, while the others start at 44.
        EXPECT_EQ(cell->labTittleMaim->frame().origin.x, identifier == "全部订单" ? 15 : 44);
    }
}
