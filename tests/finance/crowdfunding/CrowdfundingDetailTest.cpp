// The crowdfunding project detail: its tier rows, follow, like and support with the login in between, the tier
// check's refusal, the share body and the sponsor page, against the demo store's crowdfunding service.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/crowdfunding/TLFZCSponsorInfMainVC.h"
#include "src/finance/crowdfunding/TLFZCXMXiangQingMainVC.h"
#include "src/finance/crowdfunding/TLZCHPPageListModel.h"
#include "src/finance/crowdfunding/TLZCXQAttentionRequest.h"
#include "src/finance/crowdfunding/TLZCXQDetailCells.h"
#include "src/finance/crowdfunding/TLZCXQInfoModel.h"
#include "src/finance/crowdfunding/TLZCXiangQingMainVC.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/finance/crowdfunding/CrowdfundingFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Ref<TLZCXQGradeInfo> tier(const char* isNoLimit, const char* supportCount, const char* limitCount,
    const char* supportLeftCount, const char* chance, const char* gradeType = "010")
{
    auto made = std::make_shared<TLZCXQGradeInfo>();
    made->isNoLimit = isNoLimit;
    made->supportCount = supportCount;
    made->limitCount = limitCount;
    made->supportLeftCount = supportLeftCount;
    made->chance = chance;
    made->gradeType = gradeType;
    return made;
}

// Builds a cell outside any table. initView has to come before setCellContent, and an empty action
// is enough because the tests using this helper read the button without pressing it.
Ref<TLZCXQDangWeiCell> tierCell()
{
    auto cell = std::make_shared<TLZCXQDangWeiCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLZCXQDangWeiCell");
    cell->initView(TLBControlAction {});
    return cell;
}

// "title enabled|disabled|hidden".
std::string button(const TLZCXQDangWeiCell& cell)
{
    // Hidden wins over title and enabled state, since neither can be seen then; a finished project
    // gives plain "hidden" whatever title the button still carries.
    if (cell.btnDWZhiChi->isHidden())
        return "hidden";
    return cell.btnDWZhiChi->titleForState(UIControlState::Normal)
        + (cell.btnDWZhiChi->isEnabled() ? " enabled" : " disabled");
}

class CrowdfundingDetailTest : public CrowdfundingServiceTest {
protected:
    void SetUp() override
    {
        CrowdfundingServiceTest::SetUp();
        ScreenStandIns::replaceScreen("TLZCFillOrderVC", { "strPackageNo", "strGradeNo", "prop27" });
        // This replaces the description screen when the page under test opens it. The last test
        // constructs that class itself with make_shared and so works on the real one.
        ScreenStandIns::replaceScreen("TLFZCXMXiangQingMainVC", { "strPackageNo", "prop27" });
        ScreenStandIns::reset();
    }
    void TearDown() override
    {
        // The user objects are shared by the whole process. Without this, a test that logged in
        // would leave the next one logged in and break the checks on calls sent without a member.
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        CrowdfundingServiceTest::TearDown();
    }

    void logInDemo()
    {
        // A failing ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    Ref<TLZCXiangQingMainVC> open(const std::string& packageNo = "ZC20260001")
    {
        auto detail = std::make_shared<TLZCXiangQingMainVC>();
        // The package number has to be set before the push, because pushing the page already
        // starts its load.
        detail->strPackageNo = packageNo;
        detail->prop27 = "途洛众筹:首页";
        nav->pushViewController(detail, false);
        settle();
        return detail;
    }
    // Asks the data source for a row of section 0, where the tiers start at row 2: row 3 is the
    // second tier, "G2", and row 5 is gradeInfo[3]. The result is null when the row holds another
    // kind of cell, so callers must pass a tier's row.
    Ref<TLZCXQDangWeiCell> tierRow(TLZCXiangQingMainVC& detail, long row)
    {
        return std::dynamic_pointer_cast<TLZCXQDangWeiCell>(
            detail.tableViewCellForRowAtIndexPath(*detail.sbTableView, NSIndexPath::indexPathForRow(row, 0)));
    }
};

}

TEST(CrowdfundingTierCell, TheSupportButtonFollowsStateQuotaAndChance)
{
    struct Case {
        Ref<TLZCXQGradeInfo> tier;
        const char* state;
        const char* button;
        bool quotaShown;
        const char* supporters;
    };
    // The arguments are the no-limit flag, supporters, limit, places left, chance and type. "N"
    // gives the unlimited text. With 5 of 5 taken the line says full even where the places left
    // are given as "1", and chance "010" or "020" decides whether the button stays usable. Type
    // "040" stays open at 5 of 5. For one and the same tier, the project states "030", "020" and
    // "040" give an enabled, a disabled and a hidden button.
    const Case cases[] = {
        { tier("N", "3", "0", "0", ""), "030", "去支持 enabled", false, "3位支持者(无限额)" },
        { tier("Y", "5", "5", "1", "010"), "030", "还有机会 enabled", false, "5位支持者(限额已满)" },
        { tier("Y", "5", "5", "1", "020"), "030", "限额已满 disabled", false, "5位支持者(限额已满)" },
        { tier("Y", "2", "5", "3", ""), "030", "去支持 enabled", true, "2位支持者(剩余3位)" },
        { tier("Y", "5", "5", "0", "", "040"), "030", "去支持 enabled", false, "5位支持者(限额已满)" },
        { tier("Y", "2", "5", "3", ""), "020", "敬请期待 disabled", true, "2位支持者(剩余3位)" },
        { tier("Y", "2", "5", "3", ""), "040", "hidden", true, "2位支持者(剩余3位)" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.supporters + std::string(" in ") + row.state);
        // A new cell for each case, so nothing shown for an earlier case can satisfy a later one;
        // reuse has its own test below.
        auto cell = tierCell();
        cell->setCellContent(row.tier, row.state);
        EXPECT_EQ(button(*cell), row.button);
        EXPECT_EQ(!cell->labDWLimitNum->isHidden(), row.quotaShown);
        auto line = cell->labDWZhiChi->attributedText();
        // The line is dereferenced next, so a missing text has to end the test here.
        ASSERT_TRUE(line);
        EXPECT_EQ(line->string(), row.supporters);
    }
}

TEST(CrowdfundingTierCell, PicturesHeightsAndAReusedCell)
{
    auto reward = tier("N", "1", "0", "0", "");
    reward->returnContent = "回报";
    reward->gradeReturn.clear();
    reward->gradeImgList.clear();
    auto kind = reward->gradeType;
    reward->gradeType = "040";
    // Measures the part of the height that depends on texts and fonts. A type "040" tier adds a
    // fixed 112 to it, so taking 112 off gives a base for the other sums; the type is put back
    // right after.
    auto base = TLZCXQDangWeiCell::getCellHeight(reward) - 112;
    reward->gradeType = kind;
    // A reward tier without reward goods listed still shows its sending time, and its supporters line stays inside
    // the cell.
    EXPECT_DOUBLE_EQ(TLZCXQDangWeiCell::getCellHeight(reward), base + 151);
    {
        auto bare = tierCell();
        bare->setCellContent(reward, "030");
        EXPECT_FALSE(bare->labDWHuiBao->isHidden());
        // The height comes from a static calculation and the frames from the filled cell, so the
        // two can drift apart. This ties them together: the lowest line must end within the
        // calculated height.
        EXPECT_LE(CGRectGetMaxY(bare->labDWZhiChi->frame()), TLZCXQDangWeiCell::getCellHeight(reward));
    }
    auto goods = std::make_shared<TLZCXQRepayInfo>();
    goods->goodsCount = "2";
    reward->gradeReturn = { goods };
    reward->gradeImgList.clear();
    // A goods entry without pictures leaves the height where it was, at base plus 151.
    EXPECT_DOUBLE_EQ(TLZCXQDangWeiCell::getCellHeight(reward), base + 151);
    auto picture = std::make_shared<TLMZCGradeImgModel>();
    reward->gradeImgList = { picture, picture };
    // Pictures add 75 points, from 151 to 226.
    EXPECT_DOUBLE_EQ(TLZCXQDangWeiCell::getCellHeight(reward), base + 226);
    reward->gradeType = "040";
    // The type outweighs the lists: goods and pictures are still set, yet the height falls back to
    // base plus 112.
    EXPECT_DOUBLE_EQ(TLZCXQDangWeiCell::getCellHeight(reward), base + 112);

    // One cell is filled three times, as a table does when it recycles rows. What an earlier tier
    // showed has to be hidden again by the next setCellContent.
    auto cell = tierCell();
    reward->gradeType = "010";
    cell->setCellContent(reward, "030");
    EXPECT_FALSE(cell->imgvDWImg2->isHidden());
    EXPECT_TRUE(cell->labDWProductNum->isHidden()) << "two pictures show no count";
    reward->gradeImgList = { picture };
    cell->setCellContent(reward, "030");
    EXPECT_TRUE(cell->imgvDWImg2->isHidden());
    // With a single picture the number of goods is written beside it: goodsCount "2" becomes "x2".
    EXPECT_EQ(cell->labDWProductNum->text(), "x2");
    // The same cell for a tier without goods shows no picture at all.
    reward->gradeType = "040";
    cell->setCellContent(reward, "030");
    EXPECT_TRUE(cell->imgvDWImg1->isHidden());
    EXPECT_TRUE(cell->labDWProductNum->isHidden());
    EXPECT_TRUE(cell->labDWHuiBao->isHidden());
}

TEST_F(CrowdfundingDetailTest, TheProjectShowsItsTiersAndLikesNeedNoLogin)
{
    auto detail = open();
    ASSERT_TRUE(detail->sbTableView);
    EXPECT_EQ(detail->tableViewNumberOfRowsInSection(*detail->sbTableView, 0), 7);
    EXPECT_EQ(button(*tierRow(*detail, 4)), "还有机会 enabled");
    EXPECT_EQ(button(*tierRow(*detail, 5)), "限额已满 disabled");
    // Drops the calls made while the page loaded, so at(0) below is the like itself.
    sentCrowdfundingCalls();

    UIControl sender;
    detail->zanBtnClick(sender);
    settle();
    auto like = sentCrowdfundingCalls().at(0);
    EXPECT_EQ(like["operationType"], "020");
    // Logged out, the key is left out altogether and not sent as an empty text.
    EXPECT_FALSE(like.contains("userNo"));
    EXPECT_EQ(like["recodeNo"], "***") << "the device id, masked in the store's log";
    EXPECT_EQ(detail->modelZCXQInfo->clickCount, "37");
    EXPECT_TRUE(shows("点赞成功"));

    // Opening the description from the pictures.
    detail->loopScrollViewDidSelectIndex(1);
    // Comparing the complete log also rules out that the like before it opened another screen.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFZCXMXiangQingMainVC init", "TLFZCXMXiangQingMainVC.strPackageNo=ZC20260001",
            "TLFZCXMXiangQingMainVC.prop27=途洛众筹:项目详情:智能手环第二代" }));
}

TEST_F(CrowdfundingDetailTest, AFollowOrASupportWaitsForTheLoginAndIsForgottenOnCancel)
{
    auto detail = open();
    UIControl sender;
    detail->attentionBtnClick(sender);
    // loginSuccessType remembers what to resume after the login: 1 for a follow, 2 for a support,
    // 0 for nothing. A cancel has to reset it, or a later login would carry out a follow the
    // person had given up.
    EXPECT_EQ(detail->loginSuccessType, 1);
    detail->tldOp_noLoginAndCancel();
    EXPECT_EQ(detail->loginSuccessType, 0);

    // A support of the tier at row 3 while logged out: after the login that tier is checked and its fill order opens.
    auto cell = tierRow(*detail, 3);
    detail->zhichiBtnClick(*cell->btnDWZhiChi);
    EXPECT_EQ(detail->loginSuccessType, 2);
    // The login has to be in place before the callback below, which resumes the support at once as
    // that member.
    logInDemo();
    sentCrowdfundingCalls();
    // The login callbacks are called by hand, in place of a login screen closing.
    detail->tldOp_loginSuccessAndWillDismiss();
    settle();
    auto check = sentCrowdfundingCalls().at(0);
    EXPECT_EQ(check["reqType"], "10000023");
    EXPECT_EQ(check["gradeNo"], "G2");
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLZCFillOrderVC init", "TLZCFillOrderVC.strPackageNo=ZC20260001",
            "TLZCFillOrderVC.strGradeNo=G2", "TLZCFillOrderVC.prop27=途洛众筹:项目详情:智能手环第二代" }));

    // A follow while logged in: counted once, a second one refused with the service's text. The lists showing the
    // project hear the new count, and a card of it takes it.
    std::vector<Json> posted;
    // The observer's block writes into a local vector, so it is removed again inside this test,
    // and before the ASSERT on the vector's size, whose early return would otherwise leave it
    // registered with a dangling reference.
    auto listener = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(listener, TLZCProjectFollowersChanged, nullptr,
        [&](const NSNotification& note) { posted.push_back(note.userInfo); });
    // The support above left the fill order on top; the follow belongs to the detail page beneath
    // it.
    nav->popToViewController(detail, false);
    detail->attentionBtnClick(sender);
    settle();
    NSNotificationCenter::defaultCenter().removeObserver(listener.get());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], (Json { { "packageNo", "ZC20260001" }, { "attentionCount", "128457" } }));
    auto card = std::make_shared<TLZCHPPageListModel>();
    card->packageNo = "ZC20260001";
    card->attentionCount = "128456";
    auto other = std::make_shared<TLZCHPPageListModel>();
    other->packageNo = "ZC20260002";
    other->attentionCount = "74";
    // Cards are matched by package number and a null entry is passed over. The result tells
    // whether a count changed, not whether a card matched, which is why the same note gives false
    // the second time.
    EXPECT_TRUE(takeProjectFollowers({ card, other, nullptr }, posted[0]));
    EXPECT_EQ(card->attentionCount, "128457");
    EXPECT_EQ(other->attentionCount, "74");
    EXPECT_FALSE(takeProjectFollowers({ card, other }, posted[0])) << "nothing changes twice";
    EXPECT_EQ(detail->modelZCXQInfo->attentionCount, "128457");
    // The badge over the pictures and the button both count the new follower.
    auto texts = UIDriver::visibleTexts(detail->view());
    // Compares complete texts, so the badge "128457人关注" cannot stand in for the button's plain
    // "128457".
    auto has = [&](const char* text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(has("128457人关注"));
    EXPECT_TRUE(has("128457"));
    EXPECT_FALSE(has("128456")) << testing::PrintToString(texts);
    detail->attentionBtnClick(sender);
    settle();
    EXPECT_TRUE(shows("您已关注过该项目"));
    EXPECT_EQ(detail->modelZCXQInfo->attentionCount, "128457");
}

TEST_F(CrowdfundingDetailTest, ARefusedTierIsRefreshedBeforeTheToast)
{
    logInDemo();
    auto detail = open();
    // Row 5 is a tier already full. Its handler is called directly, so the button's disabled look
    // does not stop the check from being sent.
    auto closed = tierRow(*detail, 5);
    // The service fills the tier after the page loaded: its counts and the state come back with the refusal.
    detail->modelZCXQInfo->gradeInfo[3]->supportLeftCount = "4";
    // Outdated numbers are written into the model on purpose. Finding "0" places left afterwards
    // shows that the refusal's own data replaced them.
    detail->modelZCXQInfo->gradeInfo[3]->supportCount = "16";
    detail->zhichiBtnClick(*closed->btnDWZhiChi);
    settle();
    EXPECT_EQ(detail->modelZCXQInfo->gradeInfo[3]->supportLeftCount, "0");
    EXPECT_EQ(detail->modelZCXQInfo->supportCount, "120") << "the project's supporters now";
    // The remembered row is dropped with the refusal, so no support stays pending.
    EXPECT_FALSE(detail->indexPath);
    EXPECT_TRUE(shows("该档位已满额"));
    EXPECT_TRUE(ScreenStandIns::log().empty()) << "no fill order";
}

TEST_F(CrowdfundingDetailTest, TheShareBodyAndAReplacedLoad)
{
    // The page is neither pushed nor loaded yet, so the body has to be built without a project: an
    // empty name between the brackets, an empty address and a general title.
    auto detail = std::make_shared<TLZCXiangQingMainVC>();
    auto body = detail->shareBody();
    EXPECT_EQ(body["placeHolder"],
        "为您推荐一个非常好玩的众筹项目《》，下载途洛在线 APP获取众筹大趴，更多新奇好玩等你来哦~~");
    EXPECT_EQ(body["shareUrl"], "");
    EXPECT_EQ(body["title"], "众筹产品");

    detail->strPackageNo = "ZC20260002";
    nav->pushViewController(detail, false);
    // The push has already created a request, and the next line starts another before the first is
    // answered. The first is held so that the two can be told apart by address.
    auto first = detail->requestZCXQInfo;
    detail->req_ZCXQInfo_URL();
    settle();
    EXPECT_NE(detail->requestZCXQInfo, first);
    EXPECT_EQ(detail->modelZCXQInfo->packageSnm, "手工粗陶茶具");
    EXPECT_EQ(detail->shareBody()["shareUrl"], "https://m.tulo.example/zc/ZC20260002.html");
}

TEST_F(CrowdfundingDetailTest, TheSponsorPageLoadsItsSponsor)
{
    auto sponsor = std::make_shared<TLFZCSponsorInfMainVC>();
    sponsor->strCompanyNo = "C001";
    nav->pushViewController(sponsor, false);
    settle();
    EXPECT_EQ(sponsor->scrvMain->labFqrHeadName_->text(), "途洛创新工坊");
    EXPECT_EQ(sponsor->scrvMain->labFqrDetail_->text(),
        "专注智能硬件与生活美学的众筹发起团队。\n电话：400-820-0000\n邮箱：zc@tulo.example");

    // A sponsor the service does not know leaves the page with its warning view. The pointer is
    // tested first because the view may not exist.
    auto unknown = std::make_shared<TLFZCSponsorInfMainVC>();
    unknown->strCompanyNo = "C404";
    nav->pushViewController(unknown, false);
    settle();
    EXPECT_TRUE(unknown->superViewWarning && UIDriver::isVisible(unknown->superViewWarning));
}

TEST_F(CrowdfundingDetailTest, TheDescriptionHandsItsScrollingToThePageAndBack)
{
    auto early = std::make_shared<TLFZCXMXiangQingMainVC>();
    EXPECT_EQ(early->shareBody()["placeHolder"],
        "为您推荐一个非常好玩的众筹项目《》，下载途洛在线 APP获取众筹大趴，更多新奇好玩等你来哦~~")
        << "sharing before the load offers empty parts";

    auto page = std::make_shared<TLFZCXMXiangQingMainVC>();
    page->strPackageNo = "ZC20260001";
    nav->pushViewController(page, false);
    settle();
    // A reference into the page's own view; it stays valid because page is held to the end of the
    // test.
    auto& content = *page->viewXiangQing;
    EXPECT_EQ(content.viewTop->labXQName->text(), "智能手环第二代");
    EXPECT_EQ(content.viewTop->labFaQi->text(), "发起 12");
    // The title's height and the web view's height are taken before any scrolling. The hand-over
    // parks the outer view at the title's height and makes the web view taller by as much, so both
    // serve as the measure below.
    auto title = content.viewTop->getTitleHight();
    auto webHeight = content.webvDetail->frame().size.height;

    // A small drag only bounces; a longer one hands the scrolling over.
    content.scrvXiangQing->setContentOffset(CGPoint { 0, 8 });
    // Sets the offset and then calls the scroll callback by hand. An offset of 8 has to leave the
    // outer view scrolling, while 20 is enough to hand over.
    content.scrollViewDidScroll(*content.scrvXiangQing);
    EXPECT_TRUE(content.scrvXiangQing->scrollEnabled);
    content.scrvXiangQing->setContentOffset(CGPoint { 0, 20 });
    content.scrollViewDidScroll(*content.scrvXiangQing);
    // The switch completes only after handOffSeconds, so the clock goes a little past it before
    // the state is read.
    Clock::advance(TLCZCXMXiangQingView::handOffSeconds + 0.1);
    TestSupport::settleNetwork();
    EXPECT_FALSE(content.scrvXiangQing->scrollEnabled);
    EXPECT_TRUE(content.webvDetail->scrollView()->scrollEnabled);
    // With a title of 40 and a web view of 400, the outer offset would now be 40 and the web view
    // 440 high.
    EXPECT_DOUBLE_EQ(content.scrvXiangQing->contentOffset().y, title);
    EXPECT_DOUBLE_EQ(content.webvDetail->frame().size.height, webHeight + title);

    // Pulled past its top, the page hands it back.
    content.webvDetail->scrollView()->setContentOffset(CGPoint { 0, -5 });
    content.scrollViewDidScroll(*content.webvDetail->scrollView());
    Clock::advance(TLCZCXMXiangQingView::handOffSeconds + 0.1);
    TestSupport::settleNetwork();
    EXPECT_TRUE(content.scrvXiangQing->scrollEnabled);
    EXPECT_FALSE(content.webvDetail->scrollView()->scrollEnabled);
    // The extra height is taken off again; otherwise the web view would grow by the title with
    // each hand-over.
    EXPECT_DOUBLE_EQ(content.webvDetail->frame().size.height, webHeight);

    // The sponsor block opens the sponsor.
    UIControl sender;
    content.viewTop->btnFaQiClick(sender);
    auto sponsor = std::dynamic_pointer_cast<TLFZCSponsorInfMainVC>(nav->topViewController());
    ASSERT_TRUE(sponsor);
    EXPECT_EQ(sponsor->strCompanyNo, "C001");

    // A page that is no web address is never loaded: a blank page, scrollable.
    content.wapLoadViewWithUrlString("javascript:alert(1)");
    settle();
    // Checks the request the web view ended up with, so the refused address must not have reached
    // it.
    EXPECT_NE(content.webvDetail->request().URL, "javascript:alert(1)");
}
