/*
 * Drives the voice search screen through a speech kit whose results the tests deliver, and checks
 * the volume bars on their own. The fixture opens the screen inside a navigation controller; tests
 * then send words, errors or taps, step a manual clock and look at the notice, the button state
 * and the recorded kit calls. Heard words wait two seconds, during which a tap or leaving drops
 * the search; after that the words are stored and, half a second later, a result screen is pushed.
 */
#include "tests/catalog/CatalogViewTest.h"

#include "src/catalog/search/SpeechSearchButton.h"
#include "src/catalog/search/TLYuYinRecognizeVC.h"
#include "src/catalog/search/VolumeView.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/kits/IFlySpeechUnderstander.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

namespace {

// Clock, device profile, speech kit and app info are shared by the whole process, so they are
// reset both before and after a test; otherwise a denied microphone or an offline flag would carry
// over.
class VoiceSearchTest : public CatalogViewTest {
protected:
    void SetUp() override
    {
        CatalogViewTest::SetUp();
        // From here on the waits move only through Clock::advance, so the tests can stop just
        // before and just after a deadline.
        Clock::useManual();
        DeviceProfile::resetForTesting();
        DeviceProfile::shared().microphonePermission = PermissionState::Authorized;
        IFlySpeechUnderstander::resetForTesting();
        TLBAppInfo::resetForTesting();
        // Registered with the property to record, so that the log shows both the creation of this
        // screen and the keyword handed to it.
        ScreenStandIns::registerScreen("TLFDPSearchVC", { "strStoreSearchKeyword" });
        ScreenStandIns::reset();
    }
    void TearDown() override
    {
        // Transitions end while the screen and its navigation are still held. Both are then let go
        // before the kit and the clock are reset, since a screen being left still makes calls to
        // the kit.
        UIViewController::finishTransitionsInFlight();
        screen.reset();
        navigation.reset();
        IFlySpeechUnderstander::resetForTesting();
        DeviceProfile::resetForTesting();
        TLBAppInfo::resetForTesting();
        Clock::useReal();
        CatalogViewTest::TearDown();
    }

    static Ref<IFlySpeechUnderstander> kit() { return IFlySpeechUnderstander::sharedInstance(); }

    void open(unsigned long from)
    {
        screen = std::dynamic_pointer_cast<TLYuYinRecognizeVC>(ClassRegistry::shared().create("TLYuYinRecognizeVC"));
        ASSERT_TRUE(screen);
        // Must be set before the push, because the screen starts to listen as soon as it is shown.
        // With 2 the keyword ends up in TLFDPSearchVC.
        ASSERT_TRUE(screen->setValueForKey("Frome", Value(static_cast<long long>(from))));
        // A plain root lies under the voice screen, so the stack holds two here, one after a pop
        // and three once results are pushed.
        auto root = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        window()->setRootViewController(navigation);
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        Clock::advance(0);
    }

    // The kit hears the words: one batch per piece, the last one ending the speech.
    void hear(const std::vector<std::string>& pieces)
    {
        // For two pieces the last-batch flag is false, then true; a single piece ends the speech
        // at once.
        for (size_t index = 0; index < pieces.size(); ++index)
            kit()->deliverText(pieces[index], index + 1 == pieces.size());
        Clock::advance(0);
    }

    std::string notice() const { return screen->noticeLable->text(); }

    Ref<SBNavigationController> navigation;
    Ref<TLYuYinRecognizeVC> screen;
};

}

TEST_F(VoiceSearchTest, ListensAtOnceWithTheKitsSettings)
{
    open(1);
    EXPECT_TRUE(kit()->isListening());
    EXPECT_EQ(kit()->parameterForKey(IFlySpeechConstant::VAD_EOS()), "700");
    EXPECT_EQ(kit()->parameterForKey(IFlySpeechConstant::IFLY_DOMAIN()), "iat");
    // Over these tests the button reads 0 while listening, 1 while recognising, 2 after an error
    // or an offline tap and 4 when the microphone is refused.
    EXPECT_EQ(screen->VoiceBtn->buttonStatu(), 0);
    EXPECT_EQ(notice(), "Hi,请说出您要找的商品/店铺");
}

TEST_F(VoiceSearchTest, ARefusedMicrophoneNeverListens)
{
    // Has to precede open, which would otherwise start listening; the tap afterwards tries the
    // second way to start.
    DeviceProfile::shared().microphonePermission = PermissionState::Denied;
    open(1);
    screen->voiceBtnClick();
    EXPECT_EQ(screen->VoiceBtn->buttonStatu(), 4);
    // Searching backwards from position 0 makes this a prefix test; the rest of the notice is left
    // open.
    EXPECT_EQ(notice().rfind("亲，无法录音！", 0), 0u);
    EXPECT_EQ(std::count(kit()->calls.begin(), kit()->calls.end(), "startListening"), 0);
}

TEST_F(VoiceSearchTest, OfflineAndTooShortTapsStartNothing)
{
    open(1);
    // Nothing has been heard yet, so a tap while listening counts as too short a speech and
    // cancels the kit.
    screen->voiceBtnClick();
    EXPECT_EQ(notice(), "亲，您说的话太短了\n请击话筒重新开始！");
    EXPECT_EQ(kit()->calls.back(), "cancel");

    DeviceProfile::shared().reachabilityFlags.reachable = false;
    // Opening has already caused a start, so the count is taken now and compared instead of
    // expecting zero.
    auto starts = std::count(kit()->calls.begin(), kit()->calls.end(), "startListening");
    screen->voiceBtnClick();
    EXPECT_EQ(notice(), "亲，网络不通畅，请您稍后重试！");
    EXPECT_EQ(screen->VoiceBtn->buttonStatu(), 2);
    EXPECT_EQ(std::count(kit()->calls.begin(), kit()->calls.end(), "startListening"), starts);
}

TEST_F(VoiceSearchTest, JoinedBatchesAreSearchedAfterTheWait)
{
    open(1);
    hear({ "蓝牙", "耳机" });
    EXPECT_EQ(notice(), "语音识别中...");
    EXPECT_EQ(screen->VoiceBtn->buttonStatu(), 1);
    // The wait is two seconds: at 1.9 nothing is stored, and the next 0.1 reaches the deadline.
    Clock::advance(1.9);
    EXPECT_EQ(TLSqlite::querySearchlInfo(), std::nullopt);
    Clock::advance(0.1);
    EXPECT_EQ(notice(), "正在为您搜索:\n蓝牙耳机");
    EXPECT_EQ(TLSqlite::querySearchlInfo(), (std::vector<std::string> { "蓝牙耳机" }));
    // The button is off between the announcement and the push, so a tap cannot restart in that
    // half second.
    EXPECT_FALSE(screen->VoiceBtn->isEnabled());
    Clock::advance(0.5);
    UIViewController::finishTransitionsInFlight();
    ASSERT_EQ(navigation->viewControllers().size(), 3u);
    EXPECT_NE(navigation->viewControllers().back(), screen);
}

TEST_F(VoiceSearchTest, ATapDuringTheWaitRestartsAndCancelsThatSearchOnce)
{
    open(2);
    hear({ "茶" });
    Clock::advance(1.5);
    screen->voiceBtnClick();
    EXPECT_EQ(screen->VoiceBtn->buttonStatu(), 0);
    EXPECT_TRUE(kit()->isListening());
    // The clock is now 2.5 seconds past the first words, beyond the moment when their search was
    // due.
    Clock::advance(1);
    EXPECT_EQ(TLSqlite::querySearchlInfo(), std::nullopt) << "the restart swallowed the pending search";

    hear({ "茶叶" });
    // Two seconds of waiting plus the half second before the push. The log must hold exactly one
    // screen, with the new words, which shows that the restart cancelled the first search and not
    // this one as well.
    Clock::advance(2.5);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFDPSearchVC init", "TLFDPSearchVC.strStoreSearchKeyword=茶叶" }));
}

TEST_F(VoiceSearchTest, LeavingDuringTheWaitDropsTheSearch)
{
    open(1);
    hear({ "手机" });
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    // The order counts: the kit is cancelled, then loses its delegate, then is destroyed.
    EXPECT_EQ(std::vector<std::string>(kit()->calls.end() - 3, kit()->calls.end()),
        (std::vector<std::string> { "cancel", "setDelegate:nil", "destroy" }));
    // Goes past both the wait and the push delay, so a timer that survived the pop would show up
    // here.
    Clock::advance(3);
    EXPECT_EQ(TLSqlite::querySearchlInfo(), std::nullopt);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(VoiceSearchTest, KitErrorsEndInIdle)
{
    open(0);
    kit()->deliverError(10118);
    Clock::advance(0);
    EXPECT_EQ(screen->VoiceBtn->buttonStatu(), 2);
    EXPECT_EQ(notice(), "亲，未识别出您说话\n请点击话筒重新开始！");
    EXPECT_TRUE(screen->isCanceled);
}

TEST(VolumeView, BarsFollowTheVolume)
{
    auto view = std::make_shared<VolumeView>();
    view->initWithFrame(CGRectMake(0, 0, 261, 30));
    auto shown = [&] {
        // Counts the bars that are not hidden, over the whole list, so a bar left on from an
        // earlier volume is noticed.
        int count = 0;
        for (const auto& bar : view->rightVolumeImagAry)
            count += bar->isHidden() ? 0 : 1;
        return count;
    };
    // Volumes 0 and 5 both show one bar, 13 shows three and 30 shows seven; a negative volume
    // shows none, unlike zero. One view serves all rows, so going from 30 to -1 also proves that
    // bars are hidden again.
    struct Case {
        int volume;
        int bars;
    } cases[] = { { 0, 1 }, { 5, 1 }, { 13, 3 }, { 30, 7 }, { -1, 0 } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.volume);
        view->changVolumeWithdata(row.volume);
        EXPECT_EQ(shown(), row.bars);
    }
}
