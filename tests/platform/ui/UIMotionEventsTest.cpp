/*
 * Shakes a window whose root is a navigation controller and checks which screens hear it and
 * whether the delivery counts as taken. The fixture builds the window and a recording root screen;
 * the tests add a second screen or a text field, shake, and read what was heard. The last test
 * needs no fixture: it creates and plays sounds and reads them back from the shared audio record.
 */
#include "platform/ui/UIMotionEvents.h"

#include "platform/core/Registration.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/AudioServices.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A screen that records the shakes it hears; it takes them only when it can become first responder.
class ShakeRecordingScreen : public UIViewController {
    TULO_OBJECT(ShakeRecordingScreen, UIViewController)
public:
    bool canBecomeFirstResponder() const override { return canBecome; }
    void motionEnded(long subtype, const UIEvent* event) override
    {
        heard.push_back(subtype);
        UIViewController::motionEnded(subtype, event);
    }
    bool canBecome { true };
    std::vector<long> heard;
};

}

TULO_REGISTER_CLASS(ShakeRecordingScreen)

namespace {

class UIMotionEventsTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        navigation = std::make_shared<UINavigationController>();
        root = std::make_shared<ShakeRecordingScreen>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Ends transitions still under way, so that a test starts from a settled root screen.
        UIViewController::finishTransitionsInFlight();
    }

    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    Ref<ShakeRecordingScreen> root;
};

}

TEST_F(UIMotionEventsTest, AShakeReachesTheTopScreenThatCanTakeIt)
{
    auto top = std::make_shared<ShakeRecordingScreen>();
    navigation->pushViewController(top, false);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(UIMotionEvents::topVisibleController(window), top);
    EXPECT_TRUE(UIMotionEvents::deliverShake(window));
    EXPECT_EQ(top->heard, std::vector<long> { UIResponder::motionShake });
    EXPECT_TRUE(root->heard.empty());

    // A screen that cannot become first responder passes the shake up to the screens that hold it: none here.
    top->canBecome = false;
    EXPECT_FALSE(UIMotionEvents::deliverShake(window));
    // Still the one shake from before: the refused one never reached motionEnded.
    EXPECT_EQ(top->heard.size(), 1u);
}

TEST_F(UIMotionEventsTest, TheFirstResponderHearsItFirstAndPassesItUpItsChain)
{
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(0, 100, 100, 30));
    // Lying in root's view puts root on the field's responder chain, which is how the shake gets
    // there.
    root->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(UIMotionEvents::deliverShake(window));
    EXPECT_EQ(root->heard, std::vector<long> { UIResponder::motionShake }) << "up from the field to its screen";
    field->resignFirstResponder();
}

TEST(AudioServices, CreatedSoundsRecordTheirFile)
{
    // The record is shared, so sounds played earlier would otherwise show up in the list compared
    // at the end.
    AudioServicesRecord::resetForTesting();
    auto path = (TestSupport::sandboxRoot() / "ding.wav").string();
    // The temporary stream closes at the end of this statement, so the file is written before a
    // sound is made from it.
    std::ofstream(path) << "RIFF";
    SystemSoundID sound = 0;
    ASSERT_EQ(AudioServicesCreateSystemSoundID(path, &sound), 0);
    EXPECT_GE(sound, 4096u);
    EXPECT_EQ(AudioServicesRecord::fileOfSound(sound), path);
    // A value below the range of created ids shows that a failed creation leaves the caller's
    // variable alone.
    SystemSoundID missing = 7;
    EXPECT_EQ(AudioServicesCreateSystemSoundID(path + ".gone", &missing), kAudioServicesSystemSoundUnspecifiedError);
    EXPECT_EQ(missing, 7u);
    AudioServicesPlaySystemSound(sound);
    // This id came from no creation here, so it is listed by its number instead of a file name.
    AudioServicesPlaySystemSound(5001);
    EXPECT_EQ(AudioServicesRecord::playedDescriptions(), (std::vector<std::string> { "ding.wav", "5001" }));
}
