// The crowdfunding home: how the advertising reply becomes rows, the rows themselves, the project cards with their
// cities bubble, and the home against the demo store's crowdfunding service.

#include "src/account/TLFUserInfo.h"
#include "src/finance/crowdfunding/TLFZCHPAdRequest.h"
#include "src/finance/crowdfunding/TLFZCHomePage20150820VC.h"
#include "src/finance/crowdfunding/TLFZCHomePageActiveCell.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdDetailModel.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"
#include "src/finance/crowdfunding/TLFZCHomePageKuaiJieCell.h"
#include "src/finance/crowdfunding/TLFZCHomePageShouJiaoCell.h"
#include "src/finance/crowdfunding/TLFZCListMapView.h"
#include "src/finance/crowdfunding/TLFZCSearchResaultRequest.h"
#include "src/finance/crowdfunding/TLZCHPPageListModel.h"
#include "src/finance/crowdfunding/TLZCHPPageModel.h"
#include "src/finance/crowdfunding/TLZCHomePageCell.h"
#include "src/finance/crowdfunding/TLZCPublicUnit.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/finance/crowdfunding/CrowdfundingFixture.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds one advertising position. position("020", 2) holds pictures "020-0.png" and "020-1.png",
// both with content "content-020" and type "010"; with 0 items the position exists but is empty.
Ref<TLFZCHomePageAdItemModel> position(const std::string& location, size_t items = 1)
{
    auto model = std::make_shared<TLFZCHomePageAdItemModel>();
    model->advertSubList.clear();
    for (size_t index = 0; index < items; ++index) {
        auto item = std::make_shared<TLFZCHomePageAdDetailModel>();
        item->imgPath = location + "-" + std::to_string(index) + ".png";
        item->advertContent = "content-" + location;
        item->advertType = "010";
        model->advertSubList.push_back(item);
    }
    model->setLocation(location);
    return model;
}

// "banner", "shortcuts", "activity(030,050)" or "type2(060)" for each row.
std::vector<std::string> rowsOf(const std::vector<Ref<TLFZCHomePageAdItemModel>>& rows)
{
    std::vector<std::string> names;
    for (auto& row : rows) {
        if (row->enumPageType == 0)
            names.push_back("banner");
        else if (row->enumPageType == 1)
            names.push_back("shortcuts");
        else if (!row->activityList.empty()) {
            // Activity rows are told by their filled activityList, not by their type, and list the
            // merged locations in order. A row of the same type without activities gets the "type"
            // form with its own location.
            std::string locations;
            for (auto& activity : row->activityList)
                locations += (locations.empty() ? "" : ",") + activity->location;
            names.push_back("activity(" + locations + ")");
        } else
            names.push_back("type" + std::to_string(row->enumPageType) + "(" + row->location + ")");
    }
    return names;
}

// Gives the tracked actions of the crowdfunding home since the last call, in order. It settles
// first so that pending work is recorded, and resets the recording so that the next call starts
// empty. An action without eVar39 still counts, as an empty string.
std::vector<std::string> homeActions()
{
    TestSupport::settleNetwork();
    std::vector<std::string> actions;
    for (const auto& call : RecordingAnalyticsKit::shared().calls())
        if (call.kind == AnalyticsCallKind::TrackAction && call.name == "途洛众筹:首页")
            actions.push_back(call.data.count("eVar39") ? call.data.at("eVar39") : "");
    RecordingAnalyticsKit::shared().resetForTesting();
    return actions;
}

}

TEST(CrowdfundingHomeRows, PositionsBecomeRowsInLocationOrder)
{
    struct Case {
        std::vector<std::pair<std::string, size_t>> positions;
        std::vector<std::string> rows;
    };
    // In the first case 050, 010, 030, 020 sort to 010, 020, 030, 050; the first two become rows
    // of their own and the last two share one activity row.
    Case cases[] = {
        { { { "050", 1 }, { "010", 1 }, { "030", 1 }, { "020", 1 } }, { "banner", "shortcuts", "activity(030,050)" } },
        { { { "010", 1 }, { "060", 1 } }, { "banner", "type2(060)" } },
        // Whatever sorted after the first activity position is not shown.
        { { { "010", 1 }, { "030", 1 }, { "060", 1 } }, { "banner", "activity(030)" } },
        { { { "030", 1 }, { "050", 1 } }, { "activity(030,050)" } },
        // A position without items never shows, an activity one neither.
        { { { "010", 1 }, { "030", 0 }, { "020", 0 } }, { "banner" } },
        { {}, {} },
    };
    for (const auto& row : cases) {
        auto request = std::make_shared<TLFZCHPAdRequest>();
        request->model = std::make_shared<TLFZCHomePageAdListModel>();
        // Emptied first so that the list holds just the positions of this case.
        request->model->advertList.clear();
        for (const auto& [location, items] : row.positions)
            request->model->advertList.push_back(position(location, items));
        // Rewrites advertList in place, so the rows are read back from the list the positions went
        // into.
        request->reSortModel();
        EXPECT_EQ(rowsOf(request->model->advertList), row.rows);
    }
}

TEST(CrowdfundingHomeRows, CodesMapToRowsTargetsAndBubbleStates)
{
    // A location without a code of its own, even an empty one, falls back to type 2.
    for (auto [location, type] : std::vector<std::pair<std::string, long long>> {
             { "010", 0 }, { "020", 1 }, { "030", 2 }, { "", 2 }, { "999", 2 } })
        EXPECT_EQ(TLFZCHomePageAdItemModel::pageTypeOfLocation(location), type) << location;
    TLFZCHomePageAdDetailModel item;
    // Here the fallback is 1, the target of "020": the unlisted "050" and an empty type both end
    // there.
    for (auto [advertType, target] : std::vector<std::pair<std::string, long long>> {
             { "010", 0 }, { "020", 1 }, { "030", 2 }, { "040", 3 }, { "050", 1 }, { "", 1 } }) {
        item.advertType = advertType;
        EXPECT_EQ(item.enumAdDetailType(), target) << advertType;
    }

    // The list reply: a project's cities decide its bubble, and the filter columns keep their kinds.
    auto request = std::make_shared<TLFZCSearchResaultRequest>();
    // "Y" makes the reply fill the filter columns; further down the same reply handled with "N"
    // leaves them empty.
    request->strTypeFlag = "Y";
    // Wraps business data in a successful reply, encrypted with the app's own request encryption
    // so that the reply handler can decrypt it.
    auto sealed = [](const Json& data) {
        return Json { { "isSuccess", "Y" }, { "resDesc", "成功" },
            { "encReqInfo", *TLZCPublicUnit::getZCRequestEncryptStr(data.dump()) } };
    };
    request->idHandleredResult = sealed({ { "packageList",
                                              { { { "packageNo", "A" }, { "supportCity", "北京" } },
                                                  { { "packageNo", "B" }, { "supportCity", "" } } } },
        { "sortTypeList", { { { "sortTypeNo", "010" }, { "sortTypeName", "最新" } } } },
        { "packageStatList", Json::array() } });
    request->handleReqSuccResult();
    auto& page = *request->modelDate;
    ASSERT_EQ(page.packageList.size(), 2u);
    // The bubble state is 0 for a project without cities, 2 for a closed bubble and 1 for an open
    // one, so a project with cities starts closed.
    EXPECT_EQ(page.packageList[0]->enumShowMap, 2);
    EXPECT_EQ(page.packageList[1]->enumShowMap, 0);
    EXPECT_EQ(page.packageList[0]->enumPageType, 3);
    // No category list: the one column is the sort column, never sent as a category.
    ASSERT_EQ(page.aryTitleList.size(), 1u);
    EXPECT_EQ(page.aryTitleList[0].kind, TLZCHPPageModel::FilterKind::Sort);
    // The sort entries' sortTypeNo and sortTypeName come out as typeNo and typeName.
    EXPECT_EQ(page.aryTitleList[0].entries, (Json { { { "typeNo", "010" }, { "typeName", "最新" } } }));

    // The sealed reply is still in the request, so only the flag differs between the two runs.
    request->strTypeFlag = "N";
    request->handleReqSuccResult();
    EXPECT_TRUE(request->modelDate->aryTitleList.empty());
    // A success without data: no projects, nothing to show.
    request->idHandleredResult = Json { { "isSuccess", "Y" } };
    // The model must be a fresh empty one here, not the two projects of the earlier reply.
    request->handleReqSuccResult();
    EXPECT_TRUE(request->modelDate->packageList.empty());
}

TEST(CrowdfundingHomeRows, ShortcutsPageInEightsOfTwoRows)
{
    auto width = UIScreen::mainScreen()->bounds().size.width;
    // A shortcut's height without its extra 10 points: 41 scaled from a 320-point width, plus a
    // fixed 28. At 320 points that is 69, so a control in the last row is 79 high.
    auto unit = width / 320 * 41 + 28;
    auto cell = std::dynamic_pointer_cast<TLFZCHomePageKuaiJieCell>(
        TLFZCHomePageBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLFZCHomePageKuaiJieCell", nullptr));
    ASSERT_TRUE(cell);
    struct Case {
        size_t shortcuts;
        double contentHeight;
        long pages;
        double firstRowHeight;
    };
    // Four shortcuts fill one row, the fifth starts a second row, and the ninth needs a second
    // page because a page holds eight. The same cell takes the three cases in turn, so growing
    // from earlier content is covered too.
    for (auto row : { Case { 4, 82, 1, unit + 10 }, Case { 5, 136, 1, unit }, Case { 9, 136, 2, unit } }) {
        SCOPED_TRACE(row.shortcuts);
        cell->setContent(position("020", row.shortcuts));
        ASSERT_EQ(cell->aryKuaiJie.size(), row.shortcuts);
        EXPECT_DOUBLE_EQ(cell->scrollView->contentSize().height, row.contentHeight);
        // Each page is as wide as the screen, so nine shortcuts give twice the width.
        EXPECT_DOUBLE_EQ(cell->scrollView->contentSize().width, row.pages * width);
        EXPECT_EQ(cell->pageControl->numberOfPages(), row.pages);
        EXPECT_DOUBLE_EQ(cell->aryKuaiJie[0]->frame().size.height, row.firstRowHeight);
        // Index 4 is the first control of the second row, which exists only beyond four shortcuts.
        // The extra 10 points move to that row, while the first keeps the plain height.
        if (row.shortcuts > 4) {
            EXPECT_DOUBLE_EQ(cell->aryKuaiJie[4]->frame().size.height, unit + 10);
        }
    }
    // The ninth opens the second page, at its first column and row.
    EXPECT_EQ(cell->aryKuaiJie[8]->frame().origin, (CGPoint { width, 0 }));
    // Going back to fewer keeps the first controls and drops the rest.
    auto first = cell->aryKuaiJie[0];
    cell->setContent(position("020", 2));
    EXPECT_EQ(cell->aryKuaiJie.size(), 2u);
    // Compares the pointers: the control must be the same object, not an equal new one.
    EXPECT_EQ(cell->aryKuaiJie[0], first);
}

TEST(CrowdfundingHomeRows, TapsReportTheirTargetAndAreTracked)
{
    // The recording is shared by the whole process, so calls left by earlier tests are dropped
    // first.
    RecordingAnalyticsKit::shared().resetForTesting();
    std::vector<std::string> heard;
    auto record = [&heard](const std::string& content, long long type) {
        heard.push_back(content + " " + std::to_string(type));
    };

    auto banner = std::dynamic_pointer_cast<TLFZCHomePageShouJiaoCell>(
        TLFZCHomePageBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLFZCHomePageShouJiaoCell", nullptr));
    banner->setContent(position("010", 2));
    // No blockAd is set yet, so this tap is neither reported nor tracked; the expected lists hold
    // a single banner entry.
    banner->loopScrollViewDidSelectIndex(1);
    banner->blockAd = record;
    banner->loopScrollViewDidSelectIndex(1);
    // Two items have indexes 0 and 1, so index 2 is out of range and must be ignored. The tracked
    // number counts from 1, which makes index 1 "首焦2".
    banner->loopScrollViewDidSelectIndex(2);

    auto active = std::dynamic_pointer_cast<TLFZCHomePageActiveCell>(
        TLFZCHomePageBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLFZCHomePageActiveCell", nullptr));
    active->blockAd = record;
    auto row = std::make_shared<TLFZCHomePageAdItemModel>();
    row->activityList = { position("030"), position("050") };
    active->setContent(row);
    // The featured page's own positions are searched first; the home row's still answer for the rest.
    auto own = position("030");
    // Content and type both differ from the home row's 030, so the heard text shows which of the
    // two lists answered.
    own->advertSubList[0]->advertContent = "featured";
    own->advertSubList[0]->advertType = "020";
    active->setAryZCAd({ own });
    // Left takes 030 from the featured page and right bottom takes 050 from the home row. Right
    // top has no position in either list, so its tap leaves no trace, yet the numbering goes by
    // picture: right bottom stays "广告3".
    for (auto& picture : { active->imgvLeft, active->imgvRightTop, active->imgvRightBottom })
        active->tapClick(*picture->gestureRecognizers().front());

    EXPECT_EQ(heard, (std::vector<std::string> { "content-010 0", "featured 1", "content-050 0" }));
    EXPECT_EQ(homeActions(), (std::vector<std::string> { "众筹首页:首焦2", "众筹首页:广告1", "众筹首页:广告3" }));
}

TEST(CrowdfundingHomeRows, TheCitiesBubbleOpensClosesAndFollowsItsProject)
{
    // With a manual clock the bubble's time runs out only when the test moves it on.
    Clock::useManual(1767225600);
    auto card = std::dynamic_pointer_cast<TLZCNewHomePageCell>(
        TLFZCHomePageBaseCell::getCellWithStyle(UITableViewCellStyle::Default, "TLZCNewHomePageCell", nullptr));
    ASSERT_TRUE(card);
    auto width = UIScreen::mainScreen()->bounds().size.width;
    // The card's height follows its width: at 320 points it is 192 + 108 = 300.
    card->setFrame(CGRect { 0, 0, width, width * 0.6 + 108 });

    auto project = std::make_shared<TLZCHPPageListModel>();
    // "020" shows the hot mark; the change to "030" below hides it.
    project->packageStat = "020";
    project->packagePro = "85";
    project->packageFinishAmount = "1200";
    project->leftTm = "7";
    project->showInfo = std::make_shared<TLZCHPShowMsgModel>();
    project->showInfo->packageProUnit = "%";
    project->showInfo->packageFinishAmountUnit = "¥";
    project->showInfo->leftTmUnit = "天";
    project->setSupportCity("");
    card->setContent(project);
    // The name's position is set by layout, so it has to run before the frames are read.
    card->layoutIfNeeded();
    EXPECT_TRUE(card->btnMap->isHidden());
    EXPECT_DOUBLE_EQ(card->labName->frame().origin.x, 10);
    EXPECT_FALSE(card->imgvHot->isHidden());
    // The currency unit stands before its number, the other two units after theirs.
    EXPECT_EQ(card->labSupNumber->text() + " " + card->labRaiseNumber->text() + " " + card->labLeftDays->text(),
        "85% ¥1200 7天");

    project->setSupportCity("北京、上海");
    project->packageStat = "030";
    card->setContent(project);
    card->layoutIfNeeded();
    EXPECT_FALSE(card->btnMap->isHidden());
    // The name moves from 10 to 35 points, leaving room for the cities button.
    EXPECT_DOUBLE_EQ(card->labName->frame().origin.x, 35);
    EXPECT_TRUE(card->imgvHot->isHidden());

    // The handler does not depend on its sender, so a bare control will do.
    UIControl sender;
    card->btnMapClick(sender);
    ASSERT_TRUE(card->viewMap);
    EXPECT_EQ(card->viewMap->superview(), card->contentView());
    // The bubble overlaps the bottom of the button by 5 points.
    EXPECT_DOUBLE_EQ(card->viewMap->frame().origin.y, CGRectGetMaxY(card->btnMap->frame()) - 5);
    EXPECT_EQ(project->enumShowMap, 1);
    // A second tap closes it.
    card->btnMapClick(sender);
    EXPECT_EQ(project->enumShowMap, 2);
    EXPECT_FALSE(card->btnMap->isSelected());

    // Open, then the card is reused for another project and back: the bubble follows the project.
    card->btnMapClick(sender);
    // This project has cities too, so the card keeps a cities button while the first project's
    // open bubble must still be closed.
    auto other = std::make_shared<TLZCHPPageListModel>();
    other->setSupportCity("上海");
    card->setContent(other);
    EXPECT_EQ(project->enumShowMap, 2) << "a closed bubble leaves its project closed";
    // Marking the project open by hand shows that setContent restores the bubble from the
    // project's state, without a tap.
    project->enumShowMap = 1;
    card->setContent(project);
    ASSERT_TRUE(card->viewMap);
    EXPECT_TRUE(card->btnMap->isSelected());

    // After five seconds it goes by itself.
    Clock::advance(TLFZCListMapView::showSeconds + 0.1);
    // Advancing goes just past the display time; settling then lets the due work run before the
    // checks.
    TestSupport::settleNetwork();
    EXPECT_FALSE(card->viewMap->superview());
    // Running out of time must also write the closed state back to the project, or the next
    // setContent would open the bubble again.
    EXPECT_EQ(project->enumShowMap, 2);
    EXPECT_FALSE(card->btnMap->isSelected());
}

TEST(TLFZCListMapView, ALongListOfCitiesEndsInAnEllipsisWithinTheCard)
{
    auto card = std::make_shared<UIView>();
    card->initWithFrame(CGRectMake(0, 0, 320, 300));
    // The short list takes the width of its text. The long one is limited by the card: 320 less 12
    // points on either side leaves 296.
    for (auto [cities, width] : { std::pair<const char*, double> { "北京、上海", 66 },
             { "北京、上海、广州、深圳、杭州、成都、武汉、西安、南京、重庆", 296 } }) {
        SCOPED_TRACE(cities);
        auto bubble = std::make_shared<TLFZCListMapView>();
        // Starts with no width; the bubble works it out from its title and the card, so the title
        // is set and the bubble added before layout runs.
        bubble->initWithFrame(CGRectMake(12, 30, 0, 24));
        bubble->setTitle(cities);
        card->addSubview(bubble);
        bubble->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(bubble->frame().size.width, width);
        // A list cut at the card's width is cut with an ellipsis the label asks for, not clipped by its frame.
        EXPECT_TRUE(bubble->labTitle->truncatesOnPurpose());
        EXPECT_TRUE(bubble->image());
        bubble->removeFromSuperview();
    }
}

namespace {

class CrowdfundingHomeTest : public CrowdfundingServiceTest {
protected:
    // Pushes a new home and waits for its first load. prop27 is set before the push, and a test
    // that wants that load to fail must set `failing` before calling this.
    Ref<TLFZCHomePage20150820VC> open()
    {
        auto home = std::make_shared<TLFZCHomePage20150820VC>();
        home->prop27 = "途洛金融:精选";
        nav->pushViewController(home, false);
        settle();
        return home;
    }
};

}

TEST_F(CrowdfundingHomeTest, TheHomeShowsTheAdvertisingRowsThenTheRecommendedProjects)
{
    auto home = open();
    auto& table = *home->sbTableView;
    // One section for the advertising plus one for each of ten projects.
    ASSERT_EQ(home->numberOfSectionsInTableView(table), 11);
    EXPECT_EQ(home->tableViewNumberOfRowsInSection(table, 0), 3) << "banner, shortcuts and the activity block";
    // The advertising section has next to no header, the first project section carries the title,
    // and later ones get a 10-point gap without a view.
    EXPECT_EQ(home->tableViewHeightForHeaderInSection(table, 0), 0.01);
    EXPECT_EQ(home->tableViewHeightForHeaderInSection(table, 1), 34);
    EXPECT_EQ(home->tableViewHeightForHeaderInSection(table, 2), 10);
    EXPECT_TRUE(UIDriver::findByText(home->tableViewViewForHeaderInSection(table, 1), "热门推荐"));
    EXPECT_FALSE(home->tableViewViewForHeaderInSection(table, 2));
    ASSERT_TRUE(table.tableFooterView());
    EXPECT_TRUE(UIDriver::findByText(table.tableFooterView(), "点击查看更多产品"));

    // The second section holds the first project; its tap is tracked with its section.
    home->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1));
    EXPECT_EQ(homeActions(), (std::vector<std::string> { "众筹首页:众筹商品:1" }));
    // The log is compared whole and in order, so an extra screen or a missing property fails the
    // test as well.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLZCXiangQingMainVC init", "TLZCXiangQingMainVC.strPackageNo=ZC20260001",
            "TLZCXiangQingMainVC.prop27=途洛众筹:首页" }));
}

TEST_F(CrowdfundingHomeTest, AdvertisingAndButtonsOpenTheirTargets)
{
    auto home = open();
    ScreenStandIns::reset();
    home->jumpFromAd("m.tulo.example/act/demo.html", 1);
    home->jumpFromAd("http://m.tulo.example/a.html", 1);
    // Target 3 opens nothing: "ZC1" does not appear in the log below.
    home->jumpFromAd("ZC1", 3);
    home->jumpFromAd("ZCT02", 2);
    // This page number opens nothing either, and "x" is not in the log; the opening with page 2
    // and no category belongs to the button below.
    home->jumpToSearchResaultPage(4, "x");
    UIControl sender;
    home->btnLoadMoreClick(sender);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLFJRPodManager pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn: "
            "<TLFZCHomePage20150820VC> https://m.tulo.example/act/demo.html 广告 nil true",
            "TLFJRPodManager pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn: "
            "<TLFZCHomePage20150820VC> http://m.tulo.example/a.html 广告 nil true",
            "TLFZCSearchResaultVC init", "TLFZCSearchResaultVC.enumFromPage=1",
            "TLFZCSearchResaultVC.strCategoryNo=ZCT02", "TLFZCSearchResaultVC.prop27=途洛众筹:首页",
            "TLFZCSearchResaultVC init", "TLFZCSearchResaultVC.enumFromPage=2",
            "TLFZCSearchResaultVC.prop27=途洛众筹:首页" }));

    // A shortcut with a category opens its list; the last one names none and opens the category list bare.
    ScreenStandIns::reset();
    auto& table = *home->sbTableView;
    // Row 1 of the advertising section is the shortcut grid, between the banner and the activity
    // block.
    auto grid = std::dynamic_pointer_cast<TLFZCHomePageKuaiJieCell>(
        home->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0)));
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->aryKuaiJie.size(), 9u);
    grid->kuaiJieClick(*grid->aryKuaiJie[1]);
    // Index 8 is the last of the nine shortcuts and the only one on the second page.
    grid->kuaiJieClick(*grid->aryKuaiJie[8]);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFZCSearchResaultVC init", "TLFZCSearchResaultVC.enumFromPage=1",
            "TLFZCSearchResaultVC.strCategoryNo=ZCT02", "TLFZCSearchResaultVC.prop27=途洛众筹:首页",
            "TLFZCSearchResaultVC init", "TLFZCSearchResaultVC.enumFromPage=1",
            "TLFZCSearchResaultVC.prop27=途洛众筹:首页" }));
    EXPECT_EQ(homeActions(),
        (std::vector<std::string> { "众筹首页:查看更多产品", "众筹首页:生活美学", "众筹首页:全部项目" }));

    // The search box takes no typing: a tap opens the keyword search.
    nav->popToViewController(home, false);
    settle();
    ScreenStandIns::reset();
    ASSERT_TRUE(UIDriver::tap(home->btnSearch));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFZCSearchResaultVC init", "TLFZCSearchResaultVC.enumFromPage=0",
            "TLFZCSearchResaultVC.prop27=途洛众筹:首页" }));
}

TEST_F(CrowdfundingHomeTest, FailuresOfTheFirstLoadARefreshAndTheList)
{
    // The first load fails: the no-network view, whose retry loads again.
    failing = [](int) { return true; };
    // The table is not built until a load succeeds, which is why it is still null below.
    auto home = open();
    EXPECT_TRUE(home->superViewWarning && UIDriver::isVisible(home->superViewWarning));
    EXPECT_FALSE(home->sbTableView);
    // Cleared before the tap, so that the retry reaches the store.
    failing = nullptr;
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    ASSERT_TRUE(home->sbTableView);
    EXPECT_EQ(home->maryList_.size(), 11u);

    // A refresh whose advertising fails keeps the rows and shows nothing more.
    failing = [](int) { return true; };
    // Handing a pull-down view to the handler stands for the user's gesture; the same view serves
    // both refreshes.
    auto pull = std::make_shared<PullRefreshView>();
    pull->initWithPullType(PullRefreshView::pullDown, 320);
    home->didBeginLoadData(*pull);
    settle();
    // Every call was refused, yet the advertising entry and the ten projects of the earlier load
    // stay.
    EXPECT_EQ(home->maryList_.size(), 11u);

    // A refresh whose list fails keeps the new advertising alone, without the footer, and says why.
    int first = calls + 1;
    // A refresh asks for the advertising first and the list second, so only the second call is
    // refused. If 4 calls were made so far, `first` is 5 and call 6 fails. `first` is captured by
    // value because `calls` keeps counting.
    failing = [first](int call) { return call == first + 1; };
    home->didBeginLoadData(*pull);
    settle();
    // Only the advertising entry is left: the ten old projects are dropped, not kept beside the
    // new advertising.
    EXPECT_EQ(home->maryList_.size(), 1u);
    EXPECT_FALSE(home->sbTableView->tableFooterView());
    // The text is the reason given in the refused reply, so the service's own words reach the
    // user.
    EXPECT_TRUE(shows("服务繁忙"));
}
