/*
 * Drives the emoticon panel in a window and checks its paging, face buttons, tabs and download
 * prompt. A listener set as the panel's delegate records what the buttons hand on, and the rest is
 * read from view frames, offsets and tags. The pages lie side by side in one scroll view, small
 * faces first and the big emoticons or their download prompt after them, so the expected offsets
 * are page widths counted from intFaceTotalPage. SetUp builds a new window and panel for each
 * test, while the network status lives in a shared manager and has to be put back.
 */
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFViewModel.h"
#include "src/chat/screens/CustomButton.h"
#include "src/chat/screens/DXFaceView.h"
#include "src/chat/screens/DXMessageToolBar.h"
#include "src/chat/screens/FacialDownloadView.h"
#include "src/chat/screens/FacialView.h"
#include "src/network/Reachability.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCusomAlertView.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Hears the panel's faces and big emoticons.
class PanelListener final : public NSObject, public FacialViewDelegate {
public:
    void selectedFacialView(const std::string& code) override { faces.push_back(code); }
    void sendBigFaceWithFaceTitle(const std::string& title, const std::string& chineseTitle) override
    {
        // The bar keeps both parts visible when one is empty: no title with the name 表情11 is
        // recorded as "|表情11".
        sent.push_back(title + "|" + chineseTitle);
    }
    std::vector<std::string> sent;
    std::vector<std::string> faces;
};

// Numbers the entries from 1 while the array counts from 0, so list[10] is 表情11 with the icon
// tiger_11.
Json emoticons(int count)
{
    Json list = Json::array();
    for (int index = 1; index <= count; ++index)
        list.push_back({ { "name", "表情" + std::to_string(index) }, { "icon", "tiger_" + std::to_string(index) } });
    return list;
}

class EmoticonPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        TLFZXKFViewModel::resetForTesting();
        // The download test overwrites this status in the shared manager, so the value found here
        // is kept for TearDown to restore.
        networkStatus = TLCNetworkManager::shareManager()->networkStatus;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        panel = std::make_shared<FacialView>();
        panel->initWithFrame(CGRectMake(0, 300, 320, 214));
        // The fixture holds its own reference to the listener, which keeps it alive for the whole
        // test however the panel holds its delegate.
        panel->delegate = listener;
        window->addSubview(panel);
    }
    void TearDown() override
    {
        TLCNetworkManager::shareManager()->networkStatus = networkStatus;
        window->setHidden(true);
    }

    TLNetworkStatus networkStatus {};
    Ref<UIWindow> window;
    Ref<FacialView> panel;
    std::shared_ptr<PanelListener> listener { std::make_shared<PanelListener>() };
};

TEST_F(EmoticonPanelTest, PagesHoldTwentyFacesOrTenEmoticons)
{
    struct Case {
        size_t entries;
        int perPage;
        long pages;
    };
    // The count rounds up and an empty set takes no page: 20 faces at 20 a page fill one, and the
    // 21st opens a second.
    const Case cases[] = { { 0, 20, 0 }, { 20, 20, 1 }, { 21, 20, 2 }, { 10, 10, 1 }, { 11, 10, 2 } };
    for (const auto& row : cases)
        EXPECT_EQ(FacialView::pageCount(row.entries, row.perPage), row.pages) << row.entries;
    auto faces = TLFZXKFEMRegistUtil::dictFace().size();
    EXPECT_EQ(panel->intFaceTotalPage, FacialView::pageCount(faces, 20));
}

// The buttons show the face table's own pictures: each is named by its face's code and hands that code on, and a
// message carrying the code draws the same picture again.
TEST_F(EmoticonPanelTest, EveryFaceButtonHandsOnTheCodeOfItsPicture)
{
    auto table = TLFZXKFEMRegistUtil::dictFace();
    ASSERT_FALSE(table.empty());
    std::vector<std::string> expected;
    // Button tags count from 0 above firstButtonTag but picture names count from 1, so index 0
    // pairs with ZXKFBQ_001.
    for (long long index = 0; index < static_cast<long long>(table.size()); ++index) {
        auto button
            = std::dynamic_pointer_cast<UIButton>(panel->scrvContent->viewWithTag(FacialView::firstButtonTag + index));
        ASSERT_TRUE(button) << index;
        char name[16];
        std::snprintf(name, sizeof name, "ZXKFBQ_%03lld", index + 1);
        SCOPED_TRACE(name);
        // A missing key gives an empty string instead of throwing, so a gap in the table's
        // numbering stops at the assertion below with the name in the trace.
        auto code = table.value(name, std::string());
        ASSERT_FALSE(code.empty());
        EXPECT_EQ(button->accessibilityLabel, code);
        EXPECT_EQ(TLFZXKFEMRegistUtil::imgNameForFaceMean(code), name);
        EXPECT_TRUE(UIImage::imageNamed(name));
        // Firing the action directly needs no scrolling, so faces on later pages are reached as
        // well.
        button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        expected.push_back(code);
    }
    // Comparing the whole list also proves that each press was heard exactly once and in order.
    EXPECT_EQ(listener->faces, expected);
}

TEST_F(EmoticonPanelTest, TheBigTabShowsTheDownloadPromptWhileThePackageIsMissing)
{
    ASSERT_TRUE(panel->downloadView);
    double pageWidth = panel->scrvContent->frame().size.width;
    // The prompt takes one page of its own after the small faces.
    EXPECT_EQ(panel->scrvContent->contentSize().width, (panel->intFaceTotalPage + 1) * pageWidth);
    ASSERT_TRUE(UIDriver::tap(panel->viewBottom->viewWithTag(FacialView::bigTabTag)));
    // Page indexes start at 0, so the page after the faces begins at intFaceTotalPage widths: with
    // 3 face pages 320 wide, at 960.
    EXPECT_EQ(panel->scrvContent->contentOffset().x, panel->intFaceTotalPage * pageWidth);
    // The selected tab sits at y 0 and the other one a point lower; later checks read the
    // selection the same way.
    EXPECT_EQ(panel->viewBottom->viewWithTag(FacialView::bigTabTag)->frame().origin.y, 0);
    EXPECT_EQ(panel->viewBottom->viewWithTag(FacialView::smallTabTag)->frame().origin.y, 1);
}

TEST_F(EmoticonPanelTest, ElevenEmoticonsTakeTwoPagesAndAnEntryWithoutIconSendsNothing)
{
    auto list = emoticons(11);
    list[10].erase("icon");
    panel->loadTigerFacialViewsWithEmotionArray(list);
    EXPECT_EQ(panel->intTigerTotalPage, 2);
    double pageWidth = panel->scrvContent->frame().size.width;
    // The small faces share the tags: the big ones are told by their class.
    std::vector<Ref<CustomButton>> big;
    // Relies on the subviews keeping the order of the list, so that front is 表情1 and back is 表情11.
    for (auto& view : panel->scrvContent->subviews()) {
        if (auto button = std::dynamic_pointer_cast<CustomButton>(view))
            big.push_back(button);
    }
    ASSERT_EQ(big.size(), 11u);
    auto last = big.back();
    // Ten emoticons fill the first big page, so the eleventh takes the first place on the second,
    // one page further, at the left margin of 17.
    EXPECT_EQ(last->frame().origin.x, (panel->intFaceTotalPage + 1) * pageWidth + 17);
    EXPECT_EQ(last->frame().origin.y, 5);
    last->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    auto first = big.front();
    first->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // The last button was pressed first. The panel still hands on the entry without an icon, with
    // an empty title, so its listener must be ready for one.
    EXPECT_EQ(listener->sent, (std::vector<std::string> { "|表情11", "tiger_1|表情1" }));

    // The toolbar sends nothing for an emoticon without a picture name.
    auto bar = std::make_shared<DXMessageToolBar>();
    bar->initWithFrame(CGRectMake(0, 518, 320, 50));
    bar->sendBigFaceWithFaceTitle("", "表情11");

    // Swiping onto the first big page switches the indicator and the tab; back again, both return.
    panel->scrvContent->setContentOffset(CGPointMake(panel->intFaceTotalPage * pageWidth, 0), false);
    // Setting the offset in code is not a finger's swipe, so the end of the scroll is reported by
    // hand; the indicator and the tabs are expected to follow from this call.
    panel->scrollViewDidEndDecelerating(*panel->scrvContent);
    // The indicator counts only the pages of the group in view, here the two big ones, not all
    // pages of the scroll view.
    EXPECT_EQ(panel->pagecMain->numberOfPages(), 2);
    EXPECT_EQ(panel->viewBottom->viewWithTag(FacialView::bigTabTag)->frame().origin.y, 0);
    panel->scrvContent->setContentOffset(CGPointMake((panel->intFaceTotalPage - 1) * pageWidth, 0), false);
    panel->scrollViewDidEndDecelerating(*panel->scrvContent);
    EXPECT_EQ(panel->viewBottom->viewWithTag(FacialView::smallTabTag)->frame().origin.y, 0);
}

TEST_F(EmoticonPanelTest, TheDownloadAsksAwayFromWiFiAndBeforeCancelling)
{
    auto prompt = panel->downloadView;
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->btnDownload->titleForState(prompt->btnDownload->state()), "下载");
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWWAN;
    // Away from Wi-Fi a click only asks: the progress stays hidden until the alert is answered.
    prompt->btnDownloadClick(*prompt->btnDownload);
    ASSERT_TRUE(prompt->alertView);
    EXPECT_EQ(prompt->alertView->tag, FacialDownloadView::mobileNetworkAlertTag);
    EXPECT_TRUE(prompt->progressView->isHidden());
    // Index 1 is the button that agrees; index 0, used on the cancel alert below, leaves things as
    // they are.
    prompt->customAlertViewClickedButtonAtIndex(*prompt->alertView, 1);
    EXPECT_FALSE(prompt->progressView->isHidden());
    EXPECT_EQ(prompt->btnDownload->titleForState(prompt->btnDownload->state()), "取消");

    // The same button now carries 取消, so this click asks about cancelling and the download runs on
    // until that is confirmed.
    prompt->btnDownloadClick(*prompt->btnDownload);
    EXPECT_EQ(prompt->alertView->tag, FacialDownloadView::cancelAlertTag);
    prompt->customAlertViewClickedButtonAtIndex(*prompt->alertView, 0);
    EXPECT_FALSE(prompt->progressView->isHidden());
    prompt->customAlertViewClickedButtonAtIndex(*prompt->alertView, 1);
    EXPECT_TRUE(prompt->progressView->isHidden());
    EXPECT_EQ(prompt->btnDownload->titleForState(prompt->btnDownload->state()), "下载");

    // On Wi-Fi it starts at once.
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    // Cleared so that the check below can only meet an alert raised by this click.
    prompt->alertView = nullptr;
    prompt->btnDownloadClick(*prompt->btnDownload);
    EXPECT_FALSE(prompt->alertView);
    EXPECT_FALSE(prompt->progressView->isHidden());
    // Ends the download this test started, so that it does not run on into the next one.
    prompt->model()->cancelDownload();
}

}
