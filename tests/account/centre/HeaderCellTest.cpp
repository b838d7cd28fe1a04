#include "src/account/centre/TLFShouYeHeaderCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/discovery/TLFProfileTool.h"
#include "src/discovery/TLMShopingCircleModel.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <cmath>

namespace {

class TopTagRecorder final : public NSObject, public TLDTopCellDelegate {
    TULO_OBJECT(TopTagRecorder, NSObject)
public:
    void btnClickTopCell(long long tag) override { tags.push_back(tag); }
    std::vector<long long> tags;
};

std::vector<Ref<NSObject>> tagRecords(const std::vector<std::string>& names)
{
    std::vector<Ref<NSObject>> tags;
    for (auto& name : names) {
        auto tag = std::make_shared<TLMShopingCircleModel>();
        tag->tagName = name;
        tags.push_back(tag);
    }
    return tags;
}

class HeaderCellTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        cell = std::make_shared<TLFShouYeHeaderCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFShouYeHeaderCell::reuseIdentifier);
        recorder = std::make_shared<TopTagRecorder>();
        cell->delegate = recorder;
        screen->view()->addSubview(cell);
        cell->setFrame(CGRectMake(0, 200, UIScreen::mainScreen()->bounds().size.width, 206));
        window->layoutIfNeeded();
    }

    std::vector<Ref<UILabel>> bubbles() const { return { cell->labTag1, cell->labTag2, cell->labTag3, cell->labTag4 }; }

    // The screen's redraw while the table is pulled down by the distance.
    void pull(double distance)
    {
        cell->setFltOffsetY(distance);
        cell->setNeedsDisplay();
        cell->displayIfNeeded();
    }

    Ref<TLFShouYeHeaderCell> cell;
    Ref<TopTagRecorder> recorder;
};

}

TULO_REGISTER_CLASS(TopTagRecorder)

TEST_F(HeaderCellTest, TheUserFillsNameLevelAndFavouriteCounts)
{
    auto user = TLFUserInfo::shared();
    auto flags = TLFBaseUserInfo::shared();
    struct Case {
        const char* name;
        bool isLogined;
        bool isAutoLogin;
        std::string goods;
        std::string shownName;
        std::string level;
        std::string shownGoods;
    };
    ASSERT_TRUE(TLSqlite::updateUserLoginData("buyer01", "pw", "NO"));
    ASSERT_TRUE(TLSqlite::updateUserPhotoData("", "银卡会员", "记住的名字"));
    const Case cases[] {
        { "999 favourites", true, false, "999", "buyer01", "金卡会员", "999" },
        { "1000 favourites", true, false, "1000", "buyer01", "金卡会员", "999+" },
        { "12345 favourites", true, false, "12345", "buyer01", "金卡会员", "999+" },
        // A member's counts that have not come are unknown, never no favourites.
        { "logged in without a profile", true, false, "", "", "", "--" },
        { "a profile whose counts did not come", true, false, "", "buyer01", "金卡会员", "--" },
        { "automatic login under way", false, true, "7", "记住的名字", "银卡会员", "0" },
        { "logged out", false, false, "7", "", "", "0" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        flags->isLogined = row.isLogined;
        flags->isAutoLogin = row.isAutoLogin;
        bool hasProfile = std::string(row.name) != "logged in without a profile";
        user->loginName = hasProfile ? "buyer01" : "";
        user->gradeName = hasProfile ? "金卡会员" : "";
        user->favoritesGoodsNum = row.goods;
        user->favoritesShopsNum = row.goods;
        cell->refreshData();
        EXPECT_EQ(cell->labName->text(), row.shownName);
        EXPECT_EQ(cell->labLevel->text(), row.level);
        EXPECT_EQ(cell->labShangPinNum->text(), row.shownGoods);
        EXPECT_EQ(cell->labDianPuNum->text(), row.shownGoods);
    }
}

TEST_F(HeaderCellTest, FourTagsOrMoreShowTheFirstFourWithTheirLineBreaks)
{
    cell->refreshTagAndStartAnimation(tagRecords({ "数码", "厨房", "运动" }));
    for (auto& bubble : bubbles())
        EXPECT_TRUE(bubble->isHidden());
    EXPECT_FALSE(cell->aryOfTag);

    cell->refreshTagAndStartAnimation(tagRecords({ "数码达人", "运动", "美妆护肤达", "家居", "母婴", "厨房" }));
    std::vector<std::string> shown;
    for (auto& bubble : bubbles()) {
        EXPECT_FALSE(bubble->isHidden());
        shown.push_back(bubble->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string> { "数码\n达人", "运动", "美妆\n护肤达", "家居" }));
    // The fly-out ends on the homes, then the drift starts.
    EXPECT_FALSE(cell->isAnimationAppearEnd);
    Clock::advance(TLFShouYeHeaderCell::flyOutSeconds + 0.01);
    EXPECT_TRUE(cell->isAnimationAppearEnd);
    EXPECT_EQ(cell->labTag1->center(), cell->pointOfLab1);
    EXPECT_TRUE(cell->labTag1->layer()->animationForKey(TLFProfileTool::driftAnimationKey));
}

TEST_F(HeaderCellTest, APullMovesTheBubblesAlongTheirPathsAndRaisesTheButtons)
{
    cell->refreshTagAndStartAnimation(tagRecords({ "一", "二", "三", "四" }));
    Clock::advance(1);
    cell->setIsScrolling(true);
    ASSERT_TRUE(cell->isScrolling());
    const auto& path = cell->maryTransformLab1Path;
    ASSERT_FALSE(path.empty());
    auto count = static_cast<long long>(path.size());
    struct Case {
        double distance;
        long long index;
    };
    const Case cases[] { { 0, 0 }, { 55, static_cast<long long>(float(count) / 110.0f * 55.0f) }, { 110, count - 1 },
        { 200, count - 1 } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.distance);
        pull(row.distance);
        auto point = path[static_cast<size_t>(std::min(row.index, count - 1))];
        EXPECT_EQ(cell->labTag1->center(), point);
        double half = 22.5 - float(22.5 / count * 0.5) * std::min(row.index, count - 1);
        EXPECT_NEAR(cell->labTag1->frame().size.width, 2 * half, 1e-9);
        EXPECT_NEAR(cell->labTag1->layer()->cornerRadius, half, 1e-9);
        auto step = static_cast<long long>(float(count) / 55.0f * float(row.distance));
        EXPECT_EQ(cell->btnMessage->center().y, double(40 - (step * step) / 2));
    }
    // A full pull leaves each bubble next to the avatar at a little over half its size.
    EXPECT_NEAR(cell->labTag1->frame().size.width / 2, 11.25 + 11.25 / count, 1e-3);
    // Letting go puts the bubbles back and starts the drift again.
    cell->setIsScrolling(false);
    EXPECT_EQ(cell->labTag1->center(), cell->pointOfLab1);
    EXPECT_EQ(cell->btnMessage->center().y, 40);
}

TEST_F(HeaderCellTest, APullBeforeTheFlyOutEndsMovesNoBubble)
{
    cell->refreshTagAndStartAnimation(tagRecords({ "一", "二", "三", "四" }));
    cell->setIsScrolling(true);
    EXPECT_FALSE(cell->isScrolling());
    pull(110);
    EXPECT_EQ(cell->labTag1->center(), cell->pointOfLab1);
    // The corner buttons follow every pull.
    EXPECT_LT(cell->btnMessage->center().y, 0);
    // Paths without points leave the bubbles and buttons where they are.
    cell->resetAllLabel();
    cell->maryTransformLab1Path.clear();
    Clock::advance(1);
    cell->setIsScrolling(true);
    pull(80);
    EXPECT_EQ(cell->labTag1->center(), cell->pointOfLab1);
    EXPECT_EQ(cell->btnMessage->center().y, 40);
}

TEST_F(HeaderCellTest, ATapFindsADriftingBubbleWhereItIsDrawn)
{
    cell->refreshTagAndStartAnimation(tagRecords({ "一", "二", "三", "四" }));
    Clock::advance(1);
    // Part way into the drift the bubble is drawn away from its home.
    Clock::advance(7.3);
    auto drawn = cell->labTag1->layer()->presentationLayer();
    CGPoint shown = drawn->position;
    ASSERT_NE(shown, cell->pointOfLab1);
    auto windowPoint = cell->viewTag->convertPointToView(shown, window);
    auto hit = window->layer()->presentationLayer()->hitTest(windowPoint);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit, drawn);
    EXPECT_EQ(hit->modelLayer(), cell->labTag1->layer());
}

TEST_F(HeaderCellTest, ATapBesideTheBubblesOpensTheAccountInformation)
{
    cell->refreshTagAndStartAnimation(tagRecords({ "一", "二", "三", "四" }));
    Clock::advance(1);
    // The container's middle is the avatar, which no bubble covers.
    ASSERT_TRUE(UIDriver::tap(cell->viewTag).ok());
    EXPECT_EQ(recorder->tags, std::vector<long long> { TLFShouYeHeaderCell::accountTag });
}

TEST_F(HeaderCellTest, ButtonsReportTheirTagsAndStoppingTwiceIsStoppingOnce)
{
    for (long long tag : { 1507311542LL, 1507311545LL, 1507311548LL, 1507311549LL, 1507311550LL }) {
        auto button = std::dynamic_pointer_cast<UIButton>(cell->viewWithTag(tag));
        ASSERT_TRUE(button) << tag;
        button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    }
    EXPECT_EQ(recorder->tags, (std::vector<long long> { 1507311542, 1507311545, 1507311548, 1507311549, 1507311550 }));

    cell->refreshTagAndStartAnimation(tagRecords({ "一", "二", "三", "四" }));
    Clock::advance(1);
    cell->setIsScrolling(true);
    cell->setFltOffsetY(60);
    cell->stopAllAnimation();
    cell->stopAllAnimation();
    EXPECT_TRUE(cell->isClose);
    EXPECT_FALSE(cell->isScrolling());
    EXPECT_FALSE(cell->isAnimationAppearEnd);
    EXPECT_EQ(cell->fltOffsetY, 0);
    EXPECT_TRUE(cell->labTag1->layer()->animationKeys().empty());
    // Shown again, the bubbles come home and drift once the tags are handed over anew.
    cell->resetAllLabel();
    cell->refreshTagAndStartAnimation(tagRecords({ "一", "二", "三", "四" }));
    Clock::advance(0.3);
    EXPECT_FALSE(cell->isClose);
    EXPECT_TRUE(cell->labTag2->layer()->animationForKey(TLFProfileTool::driftAnimationKey));
}
