#include "src/home/content/TLMCMSTopColumnTemplet.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "src/ui/controls/TLCommonSearchBar.h"
#include "tests/home/HomeScreenFixture.h"
#include "tests/home/MessageDotCases.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSFileManager.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/FileDamage.h"
#include "platform/testing/HostilePictures.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIImage.h"

namespace {

using namespace HomeScreenFixture;

constexpr const char* navBarMessagePath = "/mobile/profile/userMsgCenter.jsp";
constexpr const char* navBarSkinUrl = "https://mobile.tulo.example/home/skins/SkinTop2026.zip";

std::string imageName(const Ref<UIImage>& image) { return image ? image->name() : std::string("none"); }

class HomeNavBarTest : public HomeScreenTest {
protected:
    void SetUp() override
    {
        HomeScreenTest::SetUp();
        reply(cmsPagePath, homePage(Json::array({ photoFloor("a") })));
        RecordingAnalyticsKit::shared().resetForTesting();
    }
    void TearDown() override
    {
        RecordingAnalyticsKit::shared().resetForTesting();
        HomeScreenTest::TearDown();
    }

    // The element paths of the bar's tracking actions.
    static std::vector<std::string> barTaps()
    {
        std::vector<std::string> taps;
        for (const auto& call : RecordingAnalyticsKit::shared().calls())
            for (const auto& [key, value] : call.data)
                if (call.kind == AnalyticsCallKind::TrackAction && key == "eVar3" && value.starts_with("sy-top1-"))
                    taps.push_back(value);
        return taps;
    }

    // The skin folder of the skin address, made with the named pictures.
    static std::string skinFolder(const std::vector<std::string>& pictures)
    {
        auto column = std::make_shared<TLMCMSTopColumnTemplet>();
        column->skinTopUrl = navBarSkinUrl;
        TLFShouYeCache::saveSYSkinTopInfo(*column);
        auto folder = *TLFShouYeCache::getSYSkinPathWithFileName(
            *TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(navBarSkinUrl, TLFShouYeCache::Top));
        NSFileManager::defaultManager()->createDirectoryAtPath(folder);
        for (auto& name : pictures)
            FileIO::writeFileAtomically(folder + "/" + name + ".png", HomeTestSupport::onePixelPNG());
        return folder;
    }
};

}

// A picture of the installed skin found damaged (a folder from a package's entry "top_bg.png/", a read that fails, a
// cut or noisy file) shows the bar's own pictures, at the start and at a later repaint over a shown skin.
TEST_F(HomeNavBarTest, ADamagedSkinPictureShowsTheBarsOwn)
{
    for (const char* picture : { "top_bg", "top_message", "top_scan" }) {
        for (auto damage : FileDamages::all()) {
            SCOPED_TRACE(std::string(picture) + ", " + FileDamages::nameOf(damage));
            auto folder = skinFolder({ "top_bg", "top_message", "top_scan" });
            open();
            ASSERT_NE(screen->superNavBarView->imgvBackGround->image(), nullptr);
            ASSERT_TRUE(FileDamages::apply(folder + "/" + picture + ".png", damage));
            for (const char* when : { "repaint", "start" }) {
                SCOPED_TRACE(when);
                if (std::string(when) == "start")
                    open();
                else
                    screen->updateNavBarImages();
                EXPECT_EQ(imageName(screen->btnScanQRCode->imageForState(UIControlState::Normal)), "shouye_icon_saoma");
                EXPECT_EQ(imageName(screen->btnMessage->imageForState(UIControlState::Normal)), "shouye_icon_xiaoxi");
                EXPECT_EQ(screen->superNavBarView->imgvBackGround->image(), nullptr);
            }
            ASSERT_TRUE(NSFileManager::defaultManager()->removeItemAtPath(folder));
        }
    }
}

// A skin left by an earlier version of pictures made to hurt the decoder ends no start, however many: the bar shows its
// own pictures each time.
TEST_F(HomeNavBarTest, ASkinOfPicturesThatDoNotDecodeEndsNoStart)
{
    auto folder = skinFolder({ "top_scan" });
    FileIO::writeFileAtomically(folder + "/top_bg.png", HostilePictures::jpegWithOversizedHuffmanTable());
    FileIO::writeFileAtomically(folder + "/top_message.png", HostilePictures::pngWithEmptyImageData());
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        open();
        EXPECT_EQ(imageName(screen->btnScanQRCode->imageForState(UIControlState::Normal)), "shouye_icon_saoma");
        EXPECT_EQ(imageName(screen->btnMessage->imageForState(UIControlState::Normal)), "shouye_icon_xiaoxi");
        EXPECT_EQ(screen->superNavBarView->imgvBackGround->image(), nullptr);
    }
}

TEST_F(HomeNavBarTest, TheVoiceButtonFollowsTheSettingAndTheFieldKeepsItsPlace)
{
    for (bool isSupported : { false, true }) {
        SCOPED_TRACE(isSupported ? "voice on" : "voice off");
        TLBAppInfo::shared()->setIsSupportedVoiceSearch(isSupported);
        open();
        EXPECT_EQ(screen->btnYuYin->isHidden(), !isSupported);
        auto width = UIScreen::mainScreen()->bounds().size.width;
        EXPECT_EQ(screen->searchBar->frame(), (CGRect { 44, 27, width - 88, 30 }));
        EXPECT_EQ(CGRectGetMaxX(screen->btnYuYin->frame()), CGRectGetMaxX(screen->searchBar->frame()));
    }
}

TEST_F(HomeNavBarTest, ASkinShowsWholeOrNotAtAll)
{
    auto folder = skinFolder({ "top_bg", "top_message" });
    open();
    EXPECT_EQ(imageName(screen->btnScanQRCode->imageForState(UIControlState::Normal)), "shouye_icon_saoma");
    EXPECT_EQ(imageName(screen->btnMessage->imageForState(UIControlState::Normal)), "shouye_icon_xiaoxi");
    EXPECT_EQ(screen->superNavBarView->imgvBackGround->image(), nullptr);

    FileIO::writeFileAtomically(folder + "/top_scan.png", HomeTestSupport::onePixelPNG());
    screen->updateNavBarImages();
    auto scan = screen->btnScanQRCode->imageForState(UIControlState::Normal);
    EXPECT_EQ(scan ? scan->path() : std::string(), folder + "/top_scan.png");
    EXPECT_NE(screen->superNavBarView->imgvBackGround->image(), nullptr);

    NSFileManager::defaultManager()->removeItemAtPath(folder);
    screen->updateNavBarImages();
    EXPECT_EQ(imageName(screen->btnScanQRCode->imageForState(UIControlState::Normal)), "shouye_icon_saoma");
    EXPECT_EQ(imageName(screen->btnMessage->imageForState(UIControlState::Normal)), "shouye_icon_xiaoxi");
    EXPECT_EQ(screen->superNavBarView->imgvBackGround->image(), nullptr);
}

TEST_F(HomeNavBarTest, TheNewMessageDotFollowsTheLoginTheChatAndTheMessageCentre)
{
    open();
    forEachMessageDotCase([&](const MessageDotCase& row) {
        backEnd.route("POST", navBarMessagePath, row.summary);
        backEnd.clearRequests();
        // The dot starts the wrong way round.
        screen->imgvNewMessage->setHidden(row.isDotShown);
        screen->refreshNewMessage();
        if (row.isLoggedIn)
            ASSERT_TRUE(settle([&] {
                // The check ends after its promotion step, which follows a summary that found nothing new.
                auto& check = screen->reqXiaoXi;
                return !requestsTo(navBarMessagePath).empty() && check && !check->reqXiaoXiJiHe
                    && !check->reqXiaoXiYouHuiCuXiao;
            }));
        else
            EXPECT_TRUE(requestsTo(navBarMessagePath).empty());
        EXPECT_EQ(!screen->imgvNewMessage->isHidden(), row.isDotShown);
    });
}

TEST_F(HomeNavBarTest, MessagesAskForALoginFirstThenOpenTheCentre)
{
    ScreenStandIns::registerScreen("TLFMTXiaoXiVC", { "prop27" });
    open();
    ScreenStandIns::reset();
    screen->btnMessageClicked();
    auto presented = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(presented) << "the login sheet";
    EXPECT_TRUE(presented->topViewController()->isKindOfClass("TLFLoginVC"));
    EXPECT_TRUE(ScreenStandIns::log().empty());
    EXPECT_TRUE(barTaps().empty());

    TLFBaseUserInfo::shared()->isLogined = true;
    auto login = std::dynamic_pointer_cast<TLFLoginVC>(presented->topViewController());
    ASSERT_TRUE(login && login->loginSuccessBlock);
    login->loginSuccessBlock();
    EXPECT_EQ(ScreenStandIns::log(), (std::vector<std::string> { "TLFMTXiaoXiVC init", "TLFMTXiaoXiVC.prop27=主页" }));
    EXPECT_EQ(barTaps(), std::vector<std::string> { "sy-top1-4" });
}

TEST_F(HomeNavBarTest, ASearchResultOpensTheGoodsListWithTheHotSearchFlagOnce)
{
    ScreenStandIns::registerScreen("TLSearchModuleVC", { "delegate" }, { "initWithFromTableBar:" });
    ScreenStandIns::registerScreen("TLGoodListVC", { "isFromHotSearch" }, { "initWithCatId:keyWord:isFromSearch:" });
    open();
    ScreenStandIns::reset();
    screen->btnSearchClicked(*screen->btnScanQRCode);
    auto search = navigation->topViewController();
    ASSERT_TRUE(search->isKindOfClass("TLSearchModuleVC"));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLSearchModuleVC init", "TLSearchModuleVC initWithFromTableBar: false",
            "TLSearchModuleVC.delegate=<TLFShouYeVC>" }));

    ScreenStandIns::reset();
    TLBAppInfo::shared()->isFromHotSearch = true;
    ClassRegistry::shared().performOn(
        *screen, "searchModuleFinish:keyword:withCatId:", { Value(search), Value("保温杯"), Value() });
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLGoodListVC init",
            "TLGoodListVC initWithCatId:keyWord:isFromSearch: nil 保温杯 true", "TLGoodListVC.isFromHotSearch=true" }));
    EXPECT_FALSE(TLBAppInfo::shared()->isFromHotSearch);
    EXPECT_TRUE(navigation->topViewController()->isKindOfClass("TLGoodListVC"));
    EXPECT_EQ(barTaps(), std::vector<std::string> { "sy-top1-2" });
}

TEST_F(HomeNavBarTest, ARefusedCameraIsExplainedAndStillTracked)
{
    ScreenStandIns::registerScreen("TLQRScanVC", {});
    DeviceProfile::shared().cameraPermission = PermissionState::Denied;
    open();
    ScreenStandIns::reset();
    screen->btnScanQRCodeClicked(*screen->btnScanQRCode);
    Clock::advance(0);
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->alertTitle(), "未获得授权使用相机");
    EXPECT_TRUE(ScreenStandIns::log().empty());
    EXPECT_EQ(barTaps(), std::vector<std::string> { "sy-top1-1" });
    UIDriver::tapAlertButton("确定");
    DeviceProfile::resetForTesting();
}
