/*
 * Tests the discovery tab from the parsing of a channel reply up to the screens that a tap opens.
 * Small builders make the JSON; the first tests hand it straight to the request, the records and
 * the cells, without a window. The NewDiscoveryTest fixture can serve a reply from the loopback
 * back end, show the tab and give access to the rows of its first page. Results are read from the
 * views and from shared recorders, so a test empties a recorder before the action it measures.
 * Expected positions are worked out from a 320-point width, apart from a wider case in the height
 * test.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/discovery/TLFJXChaoDianVC.h"
#include "src/discovery/TLFJXXinFaXianVC.h"
#include "src/discovery/TLFJingXiVC.h"
#include "src/discovery/TLXFXBaseCell.h"
#include "src/discovery/TLXFXChaoDianCell.h"
#include "src/discovery/TLXFXCtrol.h"
#include "src/discovery/TLXFXFaXianXingCell.h"
#include "src/discovery/TLXFXLiWuTaoCell.h"
#include "src/discovery/TLXFXRequest.h"
#include "src/discovery/TLXFXRuKouCell.h"
#include "src/discovery/TLXFXShouFaCell.h"
#include "src/home/content/TLMCMSBottomColumnTemplet.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "src/hybrid/web/TLFSearchWapVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/discovery/DiscoveryTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/testing/ScreenLint.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The type is taken as JSON because replies carry it both as a number and as a string, as in 5 and
// "8". The three fixed keys overwrite any of the same name in extra.
Json entry(Json type, const std::string& name, Json extra = Json::object())
{
    extra["type"] = type;
    extra["name"] = name;
    extra["imgUrl"] = "";
    return extra;
}

// The shape of data depends on the channel: the tests give an object for "cd" and "lwt" and a list
// for "xpsf". With an empty name the rows are expected to show their own default title.
Json channel(const std::string& name, const std::string& url, Json data)
{
    return { { "name", name }, { "inTip", "" }, { "bgColor", "" }, { "url", url }, { "imgUrl", "" },
        { "data", std::move(data) } };
}

// Makes the given number of goods without a picture address, so the layout depends on their count
// and on the tags alone.
Json giftsData(int goods, Json tags = Json::array())
{
    Json list = Json::array();
    for (int index = 0; index < goods; ++index)
        list.push_back({ { "skuThumbImgUrl", "" } });
    return { { "goods", list }, { "tags", tags } };
}

// The default address gives the tag a page to open, which the tap test relies on.
Json tag(const std::string& name, const std::string& url = "https://m.tulo.example/tag.html")
{
    return { { "tagName", name }, { "url", url } };
}

// A channel reply: entries, then blocks in the sort order given.
Json channelReply(Json entries, Json sort, Json blocks)
{
    // The order travels inside the same object as the channels it sorts, under the key "sort". It
    // is passed as plain JSON so that a test can also send something that is no list.
    blocks["sort"] = sort;
    return { { "isSuccess", "Y" }, { "fastIns", entries }, { "subChannels", blocks } };
}

// Comparing class names checks the kind, the number and the order of the records in one
// expectation.
std::vector<std::string> classesOf(const std::vector<Ref<SBModel>>& records)
{
    std::vector<std::string> names;
    for (auto& record : records)
        names.push_back(record->className());
    return names;
}

// Runs the parsing step without a network: the reply is put where the request keeps its handled
// result, and the records are read from mary afterwards.
std::vector<Ref<SBModel>> parsed(const Json& reply)
{
    auto request = std::make_shared<TLXFXRequest>();
    request->idHandleredResult = reply;
    request->handleReqSuccResult();
    return request->mary;
}

}

TEST(TLXFXRequest, QuickEntriesNeedThreeUsableOnesAndBlocksFollowTheSortOrder)
{
    auto usable = Json::array({ entry(5, "充值"), entry("8", "电影"), entry(7, "旧的") });
    // An empty object is enough for a "cd" record, while the empty list of "xpsf" and the list
    // under "fxx" give none. Of the six sort keys below, "cd", "lwt" and the second "cd" therefore
    // remain: a repeated key repeats its record.
    Json blocks { { "lwt", channel("", "", giftsData(1)) }, { "cd", channel("", "", Json::object()) },
        { "xpsf", channel("", "", Json::array()) }, { "fxx", channel("", "", Json::array()) } };
    // Two usable entries and one of type 7: no entry row; empty or mistyped blocks and unknown keys give none.
    EXPECT_EQ(classesOf(parsed(channelReply(usable, { "cd", "xpsf", "nope", "lwt", "fxx", "cd" }, blocks))),
        (std::vector<std::string> { "TLXFXChaoDianModel", "TLXFXLiWuTaoModel", "TLXFXChaoDianModel" }));
    // The entry of type 999 is the third usable one, so the entry row appears, ahead of the sorted
    // blocks. Type 7 stays dropped, which moves "更多" from index 3 of the reply to index 2 of
    // fastIns.
    usable.push_back(entry(999, "更多"));
    auto records = parsed(channelReply(usable, { "lwt" }, blocks));
    ASSERT_EQ(classesOf(records), (std::vector<std::string> { "TLXFXRuKouModel", "TLXFXLiWuTaoModel" }));
    auto quick = std::dynamic_pointer_cast<TLXFXRuKouModel>(records[0]);
    EXPECT_EQ(quick->fastIns.size(), 3u);
    EXPECT_EQ(quick->fastIns[2]["name"], "更多");
    // A reply that is a list instead of an object gives no records and must not fail.
    EXPECT_TRUE(parsed(Json::array()).empty());
    EXPECT_TRUE(parsed(channelReply(usable, "lwt", blocks)).size() == 1) << "a sort that is no list: entries only";
}

TEST(TLXFXBaseCell, RecordsPickTheirRowAndHeight)
{
    DeviceProfile::shared().screenWidth = 320;
    auto gifts = std::make_shared<TLXFXLiWuTaoModel>();
    gifts->data = giftsData(3, { tag("生日"), tag("纪念日") });
    auto quick = std::make_shared<TLXFXRuKouModel>();
    quick->fastIns = Json::array({ entry(5, "a"), entry(6, "b"), entry(8, "c") });
    // One third of the width between the margins, 290 / 3 or about 96.67, plus 48 and 50 makes
    // about 194.67. The 50 includes a single line of tags.
    EXPECT_DOUBLE_EQ(TLXFXBaseCell::getCellHeightWithSBModel(gifts), (320.0 - 30) / 3 + 48 + 50);
    // Three entries fit on one page: 50 + 25 + 12 = 87. More than four need the taller last part
    // checked further down.
    EXPECT_DOUBLE_EQ(TLXFXBaseCell::getCellHeightWithSBModel(quick), 50 + 25 + 12);
    EXPECT_DOUBLE_EQ(TLXFXBaseCell::getCellHeightWithSBModel(std::make_shared<TLXFXShouFaModel>()), 234 + 48 + 13.5);
    EXPECT_DOUBLE_EQ(TLXFXBaseCell::getCellHeightWithSBModel(std::make_shared<TLXFXChaoDianModel>()), 205);
    // A plain SBModel belongs to no row kind and gets height zero.
    EXPECT_DOUBLE_EQ(TLXFXBaseCell::getCellHeightWithSBModel(std::make_shared<SBModel>()), 0);
    // Five tags, the third too wide for the first line: the row grows by 30.
    gifts->data = giftsData(1, { tag("生日"), tag("纪念日"), tag("给爸爸妈妈的贴心礼物"), tag("情人"), tag("朋友") });
    EXPECT_DOUBLE_EQ(TLXFXBaseCell::getCellHeightWithSBModel(gifts), (320.0 - 30) / 3 + 48 + 80);
    // The tablet's wider screen.
    DeviceProfile::shared().screenWidth = 768;
    // This row scales as a whole with the screen: 768 * 205 / 320 = 492.
    EXPECT_DOUBLE_EQ(
        TLXFXBaseCell::getCellHeightWithSBModel(std::make_shared<TLXFXChaoDianModel>()), 768.0 * 205 / 320);
    quick->fastIns.push_back(entry(14, "d"));
    quick->fastIns.push_back(entry(17, "e"));
    // Five entries take more than one page, so the last part is 32 instead of 12. Only the 50
    // scales with the width: 120 + 25 + 32 = 177.
    EXPECT_DOUBLE_EQ(TLXFXBaseCell::getCellHeightWithSBModel(quick), 768.0 * 50 / 320 + 25 + 32);
    // This test has no fixture to restore the shared profile, so the width is put back by hand for
    // the tests that follow.
    DeviceProfile::shared().screenWidth = 320;
}

TEST(TLXFXFaXianXingCell, ALongDescriptionGrowsTheRowAndKeepsToThreeLinesEndingInAnEllipsis)
{
    DeviceProfile::shared().screenWidth = 320;
    std::string theme;
    std::string description;
    for (int sentence = 0; sentence < 12; ++sentence) {
        theme += "一副耳机的旅行";
        description += "降噪耳机陪你走过城市与山野，安静只属于你。";
    }
    auto record = std::make_shared<TLXFXFaXianXingModel>();
    record->data = { { "theme", theme }, { "skuShortDesc", description } };
    auto cell = std::make_shared<TLXFXFaXianXingCell>();
    // No root controller is given: the test looks at layout and opens nothing.
    cell->initWithStyleReuseIdentifierRootVC(UITableViewCellStyle::Default, "TLXFXFaXianXing", nullptr);
    cell->setModel(record);
    double text = cell->labSmallTitle->frame().size.height;
    EXPECT_GT(text, 3 * UIFont::systemFontOfSize(12)->lineHeight()) << "the description is longer than three lines";
    // The height is computed from the record alone, while the text height above comes from the
    // cell that was filled. The two must agree, or the row would not fit its own description.
    double height = TLXFXBaseCell::getCellHeightWithSBModel(record);
    // The picture takes the 290 points between the margins at a ratio of 31 to 17, about 159
    // points high; the text height and the fixed 48 and 60 are added to it.
    EXPECT_DOUBLE_EQ(height, text + (320.0 - 30) * 17 / 31 + 48 + 60);
    // The theme's one line and the description's three are the row's design, not texts cut where they were put.
    cell->setFrame(CGRectMake(0, 0, 320, height));
    for (const auto& finding : ScreenLint::findingsOf(cell, CGSizeMake(320, 568)))
        EXPECT_NE(finding.rule, "cut-text") << finding.path;
}

// Keeps the opened tab, its first page and the navigation controller around it. The three stay
// null until openTab has run, so tests that build a cell directly can use the fixture without it.
class NewDiscoveryTest : public DiscoveryTest {
protected:
    void TearDown() override
    {
        page.reset();
        tab.reset();
        navigation.reset();
        DiscoveryTest::TearDown();
    }

    // The tab as the shell makes it, its first page loaded from the reply.
    void openTab(Json reply)
    {
        // The route must stand before the tab is shown, because the page sends its request while
        // it loads. Routing the same path again later changes the answer to the next request.
        backEnd.route("POST", newDiscoveryPath, FakeReply { .body = reply.dump() });
        tab = std::make_shared<TLFJingXiVC>();
        navigation = show(tab);
        page = std::dynamic_pointer_cast<TLFJXXinFaXianVC>(tab->maryVC.at(0));
        ASSERT_TRUE(page);
        settle();
    }

    // Gives null when the row at that index is of another class, so callers assert the result
    // before using it.
    template <class Cell> Ref<Cell> rowAt(long row)
    {
        return std::dynamic_pointer_cast<Cell>(page->tabV->cellForRowAtIndexPath(NSIndexPath(0, row)));
    }

    Ref<TLFJingXiVC> tab;
    Ref<TLFJXXinFaXianVC> page;
    Ref<UINavigationController> navigation;
};

TEST_F(NewDiscoveryTest, TheTabShowsTheNewDiscoveryPageAndLoadsTheFeedPageWhenFirstShown)
{
    openTab(channelReply(Json::array(), { "cd" }, { { "cd", channel("", "", Json::object()) } }));
    auto texts = UIDriver::visibleTexts(window);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "新发现"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "都在晒"), texts.end());
    EXPECT_TRUE(tab->maryBtn[0]->isSelected());
    EXPECT_EQ(backEnd.requestsTo(newDiscoveryPath).size(), 1u);
    auto feed = tab->maryVC.at(1);
    ASSERT_TRUE(feed);
    EXPECT_FALSE(feed->isViewLoaded()) << "the second page waits until the pager rests on it";

    // The title button selects at once; the highlight follows the nearer page while the pager moves.
    ASSERT_TRUE(UIDriver::tapText(window, "都在晒"));
    EXPECT_TRUE(tab->maryBtn[1]->isSelected());
    auto pager = tab->scrv();
    // A page is 320 wide, so the highlight changes at 160: an offset of 100 is nearer the first
    // page, and 170 is nearer the second.
    pager->setContentOffset(CGPointMake(100, 0));
    EXPECT_TRUE(tab->maryBtn[0]->isSelected());
    pager->setContentOffset(CGPointMake(170, 0));
    EXPECT_TRUE(tab->maryBtn[1]->isSelected());
    pager->setContentOffset(CGPointMake(320, 0));
    // The end of the scroll is reported by hand here. After it the second page must be loaded and
    // lie one screen width to the right inside the pager.
    tab->scrollViewDidEndScrollingAnimation(*pager);
    EXPECT_TRUE(feed->isViewLoaded());
    EXPECT_EQ(feed->view()->superview(), pager);
    EXPECT_DOUBLE_EQ(feed->view()->frame().origin.x, 320);
}

TEST_F(NewDiscoveryTest, APullDownRefreshesWithoutTheCentralIndicatorAndFailuresKeepTheRows)
{
    Json blocks { { "cd", channel("潮电", "", { { "likeCount", 3 } }) }, { "lwt", channel("", "", giftsData(1)) } };
    openTab(channelReply(Json::array(), { "cd", "lwt" }, blocks));
    ASSERT_EQ(page->maryData.size(), 2u);

    // An empty success keeps the rows; a refresh asks without the page's view as indicator view.
    // Each reply is held while the indicator is looked at, however slow the machine.
    backEnd.route("POST", newDiscoveryPath, FakeReply { .body = Json { { "isSuccess", "Y" } }.dump(), .isHeld = true });
    auto sent = [&] { return backEnd.requestsTo(newDiscoveryPath).size(); };
    // Opening the tab has already sent a request, so the later waits count from this number
    // instead of from zero.
    auto before = sent();
    // An indicator that is still in the view tree but not visible does not count as shown.
    auto showsIndicator = [&] {
        for (auto& indicator : UIDriver::findAllByClass(page->view(), "MBProgressHUD")) {
            if (UIDriver::isVisible(indicator))
                return true;
        }
        return false;
    };
    // The argument true means a refresh. The wait below lasts until the request has reached the
    // back end, where the held reply keeps the loading state in place for the check.
    page->req_URL_XFX(true);
    ASSERT_TRUE(TestSupport::runUntil([&] { return sent() == before + 1; }));
    EXPECT_FALSE(showsIndicator());
    backEnd.releaseHeldReplies();
    settle();
    EXPECT_EQ(page->maryData.size(), 2u);
    page->req_URL_XFX(false);
    ASSERT_TRUE(TestSupport::runUntil([&] { return sent() == before + 2; }));
    TestSupport::runUntil(showsIndicator);
    EXPECT_TRUE(showsIndicator()) << "a first load or retry shows it";
    backEnd.releaseHeldReplies();
    settle();

    // A failed refresh keeps the rows on screen and says so.
    backEnd.route("POST", newDiscoveryPath, FakeReply { .status = 500 });
    page->req_URL_XFX(true);
    settle();
    EXPECT_EQ(page->maryData.size(), 2u);
    // Neither the no-network view nor the warning view may appear, as the rows are still there to
    // be shown; the failure is told by the message below instead.
    EXPECT_FALSE(page->view()->viewWithTag(SBViewController::noNetViewTag) || page->superViewWarning);
    EXPECT_TRUE(TestSupport::runUntil(
        [&] { return UIDriver::findByText(window, "服务器开小差儿了，请稍后再试") != nullptr; }, 2));
}

TEST_F(NewDiscoveryTest, ThePagesHoldTheTabWeakly)
{
    openTab(channelReply(Json::array(), Json::array(), Json::object()));
    WeakRef<TLFJingXiVC> weakTab = tab;
    // The references from the navigation controller, the fixture and the window all have to go
    // before the tab can expire. The fixture still holds the page, so a strong reference from the
    // page to the tab would keep it alive and fail the test.
    navigation.reset();
    tab.reset();
    window->setRootViewController(screen);
    settle();
    EXPECT_TRUE(weakTab.expired());
    EXPECT_FALSE(page->vcRoot());
}

TEST_F(NewDiscoveryTest, GiftRowsWrapTheirTagsAndEveryTapIsTrackedFirst)
{
    Json blocks { { "lwt",
        channel("", "",
            giftsData(1, { tag("生日"), tag("纪念日"), tag("给爸爸妈妈的贴心礼物"), tag("情人"), tag("朋友") })) } };
    openTab(channelReply(Json::array(), { "lwt" }, blocks));
    auto row = rowAt<TLXFXLiWuTaoCell>(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labTitle->text(), "礼物淘");
    EXPECT_EQ(row->ctrlSbTitle->lableText->text(), "贴心礼物攻略");
    EXPECT_TRUE(row->ctrlSbTitle->isHidden()) << "no page to open";
    // With a picture height of about 96.67 the second line of tags lies at about 189.67 and the
    // first 30 points higher. The wide third tag opens the second line and the fourth follows it
    // there.
    double lineTwo = (320.0 - 30) / 3 + 48 + 45;
    // The view tags count from one, so 4 is the tag named "情人".
    auto fourth = std::dynamic_pointer_cast<TLBButton>(row->contentView()->viewWithTag(4));
    ASSERT_TRUE(fourth);
    EXPECT_DOUBLE_EQ(fourth->frame().origin.y, lineTwo);
    EXPECT_DOUBLE_EQ(row->contentView()->viewWithTag(3)->frame().origin.y, lineTwo);
    EXPECT_DOUBLE_EQ(row->contentView()->viewWithTag(2)->frame().origin.y, lineTwo - 30);
    // Drops what was recorded up to here, so the next call returns the tap on the tag alone.
    takeTaps();
    fourth->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    settle();
    EXPECT_EQ(takeTaps(), std::vector<std::string> { "惊喜::情人" });
    EXPECT_EQ(navigation->viewControllers().size(), 2u) << "the tag's page opens";
    // A picture without a page still records the tap of the first good.
    navigation->popToRootViewControllerAnimated(false);
    // There is one good, which the left picture shows. The tap on the centre picture has no good
    // behind it and must add no record, hence one entry for two taps.
    row->ctrlL->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    row->ctrlC->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(takeTaps(), std::vector<std::string> { "惊喜::1" });
}

TEST_F(NewDiscoveryTest, NewProductsPageByTheArrowsAndShowPricesAsBadges)
{
    // The second product has no price on purpose: its picture, found below by view tag 2, must
    // carry no badge.
    Json items = Json::array({ { { "promImg", "" }, { "promPrice", "99" } }, { { "promImg", "" } },
        { { "promImg", "" }, { "promPrice", "1" } } });
    openTab(channelReply(Json::array(), { "xpsf" }, { { "xpsf", channel("", "", items) } }));
    auto row = rowAt<TLXFXShouFaCell>(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labTitle->text(), "新品抢先");
    auto badges = UIDriver::findAllByText(row->scrV, "￥99");
    EXPECT_EQ(badges.size(), 1u);
    EXPECT_FALSE(row->scrV->viewWithTag(2)->viewWithTag(TLXFXShouFaCell::badgeTag)) << "no price, no badge";
    // Three products of 320 points each give the offsets 0, 320 and 640. The left arrow is hidden
    // at the first, the right one at the last, and both show in between.
    EXPECT_TRUE(row->butL->isHidden());
    row->butRClicked(*row->butR);
    EXPECT_FALSE(row->butL->isHidden());
    EXPECT_FALSE(row->butR->isHidden());
    row->butRClicked(*row->butR);
    EXPECT_TRUE(row->butR->isHidden());
    EXPECT_DOUBLE_EQ(row->scrV->contentOffset().x, 640);
    row->butLClicked(*row->butL);
    row->butLClicked(*row->butL);
    EXPECT_TRUE(row->butL->isHidden());
    EXPECT_DOUBLE_EQ(row->scrV->contentOffset().x, 0);
}

TEST_F(NewDiscoveryTest, TrendShopRowsOpenTheFeedFromEveryTouch)
{
    // One count is a number and the other a string; both must end up as plain text in the labels.
    openTab(channelReply(Json::array(), { "cd" },
        { { "cd", channel("", "", { { "userName", "小明" }, { "likeCount", 12 }, { "commentCount", "3" } }) } }));
    auto row = rowAt<TLXFXChaoDianCell>(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->labTitle->text(), "潮电");
    EXPECT_EQ(row->ctrlSbTitle->lableText->text(), "去看看");
    EXPECT_FALSE(row->ctrlSbTitle->isHidden());
    EXPECT_EQ(row->labNumberOne->text(), "12");
    EXPECT_EQ(row->labNumberTwo->text(), "3");
    // The feed page opened by the tap asks for its list, so its reply has to be ready before the
    // row is selected.
    backEnd.route("POST", "/api//photo/getList", trendReply());
    takeTaps();
    ASSERT_TRUE(UIDriver::selectRow(page->tabV, NSIndexPath(0, 0)));
    settle();
    auto feed = std::dynamic_pointer_cast<TLFJXChaoDianVC>(navigation->topViewController());
    ASSERT_TRUE(feed);
    // The feed page receives the same text that names the tracked action, the one takeTaps filters
    // by.
    EXPECT_EQ(feed->prop27, "惊喜:新发现:频道列表");
    EXPECT_EQ(takeTaps(), std::vector<std::string> { "惊喜::1" });
}

TEST_F(NewDiscoveryTest, QuickEntriesPageFourAtATime)
{
    struct Case {
        int count;
        double contentWidth;
        long pages;
        double firstX;
        double lastX;
    };
    // Icons 50 wide: four to a page with gaps of 24, fewer than four spread with gaps of 42.5.
    for (auto& row : { Case { 3, 320, 0, 42.5, 42.5 * 3 + 100 }, Case { 4, 320, 0, 24, 24 * 4 + 150 },
             Case { 9, 960, 3, 24, 24 * (8 + 1 + 2) + 50 * 8 } }) {
        SCOPED_TRACE(row.count);
        auto record = std::make_shared<TLXFXRuKouModel>();
        for (int index = 0; index < row.count; ++index)
            record->fastIns.push_back(entry(5, "入口名字很长的" + std::to_string(index)));
        auto cell = std::make_shared<TLXFXRuKouCell>();
        cell->initWithStyleReuseIdentifierRootVC(UITableViewCellStyle::Default, "TLXFXRuKou", nullptr);
        cell->setModel(record);
        // Three or four entries stay within one screen and show no page dots. Nine need three
        // pages of four, so the content is 3 * 320 = 960 wide.
        EXPECT_DOUBLE_EQ(cell->scrV->contentSize().width, row.contentWidth);
        EXPECT_EQ(cell->pageCtrl->numberOfPages(), row.pages);
        auto first = std::dynamic_pointer_cast<TLXFXCtrol>(cell->scrV->viewWithTag(1));
        auto last = std::dynamic_pointer_cast<TLXFXCtrol>(cell->scrV->viewWithTag(row.count));
        ASSERT_TRUE(first && last);
        // The free width is shared out evenly: (320 - 150) / 4 = 42.5 for three icons and (320 -
        // 200) / 5 = 24 for four. The ninth icon opens the third page, at 640 + 24 = 664, which
        // equals 24 * 11 + 50 * 8.
        EXPECT_DOUBLE_EQ(first->frame().origin.x, row.firstX);
        EXPECT_DOUBLE_EQ(last->frame().origin.x, row.lastX);
        EXPECT_EQ(first->lableText->text(), "入口名字很") << "captions keep five characters";
        if (row.pages == 3) {
            // The page dots must follow the offset: one width of 320 selects page 1, counted from
            // zero.
            cell->scrV->setContentOffset(CGPointMake(320, 0));
            EXPECT_EQ(cell->pageCtrl->currentPage(), 1);
        }
    }
}

TEST_F(NewDiscoveryTest, QuickEntriesOpenByTypeAndAskForTheLoginWhereNeeded)
{
    // The position in this list matters, since the taps below go by index: 4, 5 and 9 are the
    // orders, the favourites and the points.
    auto entries = Json::array({ entry(5, "充值"), entry("8", "电影"), entry(13, "钱包"), entry(14, "摇一摇"),
        entry(15, "订单"), entry(16, "收藏"), entry(17, "足迹"), entry(19, "机票"), entry(21, "众筹"),
        entry(30, "积分"), entry(31, "领券", { { "ext", "A31" } }), entry(33, "金融"), entry(999, "更多") });
    openTab(channelReply(entries, Json::array(), Json::object()));
    auto row = rowAt<TLXFXRuKouCell>(0);
    ASSERT_TRUE(row);
    ScreenStandIns::log().clear();
    // Calls the row's jump handler directly and returns to the root afterwards, so that each entry
    // starts from the tab and not from the page opened before it.
    auto tap = [&](long index) {
        row->quickMenuJumpWithArray(row->modelRuKou->fastIns, index, tab, nullptr);
        settle();
        navigation->popToRootViewControllerAnimated(false);
        settle();
    };
    for (long index = 0; index < 13; ++index)
        tap(index);
    // Nine of the thirteen entries show up here. Orders, favourites, history and points leave no
    // line, as they go through the account pages or the login. The "ext" value of the coupon entry
    // arrives as activityId.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLMMCManager pushMobileChargeVCFromNav:pro27: <UINavigationController> 主页",
            "TLMMovieManager pushMovieTabBarVCFromNav:pro27: <UINavigationController> 主页",
            "TLFJRPodManager pushToMyTulosWenQianDai:prop27: <TLFJingXiVC> 主页", "TLYaoYaoXingVC1406 init",
            "TLYaoYaoXingVC1406.prop27=主页",
            "TLMAirTicketManager pushJPHomeVCFromNav:pro27: <UINavigationController> 主页",
            "TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: <TLFJingXiVC> 主页", "TLLingQuYouHuiQuanVC init",
            "TLLingQuYouHuiQuanVC.activityId=A31", "TLFJRPodManager podPushJRHomeVCFromNav:Pro27: <TLFJingXiVC> 主页",
            "TLGengDuoFuWuVC init", "TLGengDuoFuWuVC.prop27=主页" }));
    // Logged out, only the history opens; orders, favourites and points ask for the login.
    std::vector<std::string> pages;
    // The log can hold other calls as well, so the account page lines are picked out by their
    // prefix.
    for (auto& line : log()) {
        if (line.rfind("account page", 0) == 0)
            pages.push_back(line);
    }
    EXPECT_EQ(pages, std::vector<std::string> { "account page 105 nav" });
    auto taps = takeTaps();
    // The tap is recorded even for the entries that led to the login instead of a page.
    ASSERT_EQ(taps.size(), 13u);
    EXPECT_EQ(taps.front(), "惊喜:快捷入口:充值");

    // Logged in, the account pages open by their codes; points open after a login started from the entry.
    logIn();
    // Without this the history page opened above would be counted again.
    AccountCallLog::shared().clear();
    for (long index : { 4, 5, 9 })
        tap(index);
    // The login callback is run while the user still counts as logged out. The row must
    // nevertheless open the points page, the last entry tapped, which gives the second 306.
    TLFUserInfo::shared()->baseInfo->isLogined = false;
    row->tldOp_loginSuccessAndWillDismiss();
    pages.clear();
    for (auto& line : log()) {
        if (line.rfind("account page", 0) == 0)
            pages.push_back(line);
    }
    EXPECT_EQ(pages,
        (std::vector<std::string> {
            "account page 205 nav", "account page 106 nav", "account page 306 nav", "account page 306 nav" }));
}

TEST_F(NewDiscoveryTest, ASkinWithAnActivityPageTakesTheTabOver)
{
    openTab(channelReply(Json::array(), Json::array(), Json::object()));
    EXPECT_FALSE(tab->vcSearchWap) << "no skin";
    constexpr const char* skinURL = "https://cms.tulo.example/skin/bottom.zip";
    // The folder name is derived from the download address, so the skin saved below must use the
    // same skinURL for its pictures to be found.
    auto folder
        = *TLFShouYeCache::getSYSkinPathWithFileName(*TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(skinURL, 1));
    NSFileManager::defaultManager()->createDirectoryAtPath(folder);
    // Any readable picture will do for the skin. A failed read becomes an empty string, which the
    // assertion below catches.
    auto picture = FileIO::readFile(NSBundle::mainBundle()->resourcePath() + "/images/divider@2x.png").value_or("");
    ASSERT_FALSE(picture.empty());
    struct Case {
        const char* name;
        long long type;
        bool hasPressedImage;
        const char* url;
        bool isWeb;
    };
    // The first case meets the conditions for the web page: type 10, a pressed picture and an
    // address. The next three each take one of them away. The last repeats the first, to show that
    // the same tab also changes back from the native form.
    for (auto& row : { Case { "activity", 10, true, "https://m.tulo.example/act.html", true },
             Case { "one picture", 10, false, "https://m.tulo.example/act.html", false },
             Case { "another type", 9, true, "https://m.tulo.example/act.html", false },
             Case { "no page", 10, true, "", false },
             Case { "activity again", 10, true, "https://m.tulo.example/act.html", true } }) {
        SCOPED_TRACE(row.name);
        // The folder is kept from case to case, so the pressed picture has to be removed
        // explicitly where a case goes without it.
        FileIO::writeFileAtomically(folder + "/bottom_surprise.png", picture);
        if (row.hasPressedImage)
            FileIO::writeFileAtomically(folder + "/bottom_surprise_press.png", picture);
        else
            NSFileManager::defaultManager()->removeItemAtPath(folder + "/bottom_surprise_press.png");
        TLMCMSBottomColumnTemplet skin;
        skin.skinBottomUrl = skinURL;
        skin.bottomActivityType = row.type;
        skin.bottomActivityUrl = row.url;
        skin.title = "双十二";
        TLFShouYeCache::saveSYSkinBottomInfo(skin);
        // The skin is saved before this call because the tab chooses its form on appearing.
        tab->viewWillAppear(false);
        settle();
        EXPECT_EQ(static_cast<bool>(tab->vcSearchWap), row.isWeb);
        // Exactly one of the two forms exists at a time: the web page or the native category view.
        EXPECT_EQ(static_cast<bool>(tab->viewCategary), !row.isWeb);
        if (!row.isWeb) {
            // The native form comes back anew at its first page.
            ASSERT_TRUE(tab->scrv());
            EXPECT_DOUBLE_EQ(tab->scrv()->contentOffset().x, 0);
            EXPECT_TRUE(tab->maryBtn.at(0)->isSelected());
        }
    }
}
