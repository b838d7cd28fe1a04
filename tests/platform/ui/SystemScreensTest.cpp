/*
 * Presents the contact picker, the mail composer and the movie player over a home screen and works
 * them through their visible texts, as a finger would. The fixture's window carries the taps,
 * while one listener serves as delegate and turns the callbacks into strings, so a test can
 * compare what was told and in which order. Alerts live outside the window's texts here: they are
 * reached through AlertPresenter and tapped with their own driver call. Device profile, alerts and
 * application are shared by the process and are reset before and after a test.
 */
#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/ABPeoplePickerNavigationController.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/MFMailComposeViewController.h"
#include "platform/ui/MPMoviePlayerViewController.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Writes down what the system screens tell the app.
class Listener final : public NSObject,
                       public ABPeoplePickerNavigationControllerDelegate,
                       public MFMailComposeViewControllerDelegate {
public:
    void peoplePickerNavigationControllerDidCancel(ABPeoplePickerNavigationController&) override
    {
        heard.push_back("cancelled");
    }
    void peoplePickerNavigationControllerDidSelectPerson(
        ABPeoplePickerNavigationController&, const ABRecord& person, ABPropertyID, size_t identifier) override
    {
        // The identifier is used as an index into the person's phones, and at() throws if it is
        // past the end. Family name comes first with no space, as Chinese names are written; the
        // number follows after one space.
        heard.push_back(person.lastName + person.firstName + " " + person.phones.at(identifier).second);
    }
    void mailComposeController(MFMailComposeViewController&, MFMailComposeResult result) override
    {
        // The result is written as its number, so the expected strings below read "mail 0", "mail
        // 1" or "mail 2".
        heard.push_back("mail " + std::to_string(static_cast<long>(result)));
    }
    std::vector<std::string> heard;
};

class SystemScreensTest : public testing::Test {
protected:
    void SetUp() override
    {
        DeviceProfile::resetForTesting();
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        home = std::make_shared<UIViewController>();
        window->setRootViewController(home);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        // The window goes first, while the application and the profile it was shown with are still
        // as the test left them.
        window->setHidden(true);
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        DeviceProfile::resetForTesting();
    }
    // Presents without animation and lays out at once, so the screen's texts can be looked up and
    // tapped without moving the clock.
    void show(const Ref<UIViewController>& screen)
    {
        home->presentViewController(screen, false);
        window->layoutIfNeeded();
    }
    bool shows(const std::string& text) const
    {
        auto texts = UIDriver::visibleTexts(window);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    Ref<UIWindow> window;
    Ref<UIViewController> home;
    std::shared_ptr<Listener> listener { std::make_shared<Listener>() };
};

}

// A person's row takes a finger's tap and hands on that person's first phone; a person without one has nothing to
// pick; 取消 in the bar cancels.
TEST_F(SystemScreensTest, TheContactPickersRowsAndItsCancelTakeATap)
{
    // Permission and contacts are in place before the address book is created and asked for
    // access.
    DeviceProfile::shared().contactsPermission = PermissionState::Authorized;
    DeviceProfile::shared().contacts
        = { { "李", "四", { { "mobile", "138 0013 8000" }, { "home", "010-1" } } }, { "钱", "七", {} } };
    auto book = ABAddressBook::create();
    bool answered = false;
    // The flag is captured by reference and only tells that an answer came, not which one;
    // runUntil waits for it before the picker is built.
    book->requestAccess([&answered](bool) { answered = true; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return answered; }));
    auto picker = ABPeoplePickerNavigationController::pickerWithAddressBook(book);
    picker->peoplePickerDelegate = listener;
    show(picker);
    for (const char* text : { "通讯录", "取消", "李四", "138 0013 8000", "钱七" })
        EXPECT_TRUE(shows(text)) << text;

    // The name and the number are two texts of the same row, so both taps report the first phone,
    // "mobile"; the second phone, "home", is not reported.
    EXPECT_TRUE(UIDriver::tapText(window, "李四"));
    EXPECT_TRUE(UIDriver::tapText(window, "138 0013 8000"));
    // A finger may touch the row of a person without a phone; nothing is picked.
    UIDriver::tapText(window, "钱七");
    EXPECT_TRUE(UIDriver::tapText(window, "取消"));
    EXPECT_EQ(listener->heard, (std::vector<std::string> { "李四 138 0013 8000", "李四 138 0013 8000", "cancelled" }));
}

// The mail composer speaks the phone's Chinese: 发送 sends; 取消 asks whether to delete or keep the draft, and its own
// 取消 goes on writing.
TEST_F(SystemScreensTest, TheMailComposerSendsOrAsksBeforeItDropsTheDraft)
{
    auto composer = std::make_shared<MFMailComposeViewController>();
    composer->mailComposeDelegate = listener;
    composer->setSubject("Photo");
    composer->addAttachmentData("data", "png", "Photo.png");
    show(composer);
    for (const char* text : { "取消", "Photo", "发送", "收件人：", "主题：Photo", "Photo.png" })
        EXPECT_TRUE(shows(text)) << text;

    // Sending reports to the delegate but leaves the composer on screen, since the listener does
    // not dismiss it; the cases below go on with the same composer.
    EXPECT_TRUE(UIDriver::tapText(window, "发送"));
    struct Case {
        const char* button;
        const char* heard;
    };
    // The row that goes on writing has no message to expect, so nothing is added for it. The whole
    // run then hears "mail 2" for sending, "mail 1" for the kept draft and "mail 0" for the
    // deleted one.
    const Case cases[] = { { "取消", nullptr }, { "存储草稿", "mail 1" }, { "删除草稿", "mail 0" } };
    std::vector<std::string> expected { "mail 2" };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.button);
        // This 取消 is the one in the composer's bar; the sheet's button of the same name is tapped
        // through tapAlertButton.
        ASSERT_TRUE(UIDriver::tapText(window, "取消"));
        auto sheet = AlertPresenter::shared().topAlert();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->alertButtonTitles(), (std::vector<std::string> { "删除草稿", "存储草稿", "取消" }));
        EXPECT_TRUE(UIDriver::tapAlertButton(row.button));
        Clock::advance(1);
        if (row.heard)
            expected.push_back(row.heard);
    }
    EXPECT_EQ(listener->heard, expected);
}

// The movie player shows the movie it was given and 完成, which closes it.
TEST_F(SystemScreensTest, TheMoviePlayersDoneClosesIt)
{
    auto player = std::make_shared<MPMoviePlayerViewController>();
    player->initWithContentURL("file:///tmp/chat/clip.mp4");
    show(player);
    // The title is the last part of the URL's path, not the whole address.
    EXPECT_TRUE(shows("clip.mp4"));
    EXPECT_TRUE(UIDriver::tapText(window, "完成"));
    // The dismissal is checked after a second of clock time, when the home screen no longer
    // presents anything.
    Clock::advance(1);
    EXPECT_FALSE(home->presentedViewController());
}
