/*
 * Checks that the first use of contacts, photos or the camera puts a question to the user, and
 * that the answer reaches the waiting caller and holds afterwards. A service call raises an alert
 * in the shared presenter; tapping one of its buttons settles the stored permission state, and the
 * test then runs until the callback has been heard. Presenter and device profile are shared by all
 * tests here, so the fixture resets both before and after each one. The picker test goes through
 * the same questions, then works the page with touches.
 */
#include "platform/ui/PermissionQuestion.h"

#include "platform/core/DeviceProfile.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/ABAddressBook.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIImagePickerController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class PermissionQuestionTest : public testing::Test {
protected:
    void SetUp() override
    {
        DeviceProfile::resetForTesting();
        AlertPresenter::shared().resetForTesting();
        // The list goes in after the reset, so a test starts with these three kinds whatever the
        // profile held before.
        DeviceProfile::shared().askedPermissions
            = { PermissionKind::Photos, PermissionKind::Camera, PermissionKind::Contacts };
    }
    // GoogleTest runs this after a failed ASSERT as well, so an alert left unanswered by an early
    // return doesn't meet the next test.
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        DeviceProfile::resetForTesting();
    }
};

// Keeps the picker's callbacks as text in the order they came, so comparing the vector checks
// their kind, order and number at once.
struct PickRecorder : UIImagePickerControllerDelegate {
    void imagePickerControllerDidFinishPickingMediaWithInfo(
        UIImagePickerController&, const UIImagePickerInfo& info) override
    {
        auto url = info.find(UIImagePickerControllerReferenceURL);
        // An absent URL and a value that isn't a JSON string both end as "picked " with nothing
        // after it, which fails the comparison instead of throwing.
        auto* text = url == info.end() ? nullptr : url->second.json();
        log.push_back("picked " + (text && text->is_string() ? text->get<std::string>() : std::string()));
    }
    void imagePickerControllerDidCancel(UIImagePickerController&) override { log.push_back("cancel"); }
    std::vector<std::string> log;
};

// A first use of a guarded service: it starts, and `outcome` says what the app heard (nothing yet while waiting).
struct Service {
    // Used only to label failures in the trace.
    const char* name;
    PermissionKind kind;
    const char* question;
    // The callbacks write through this reference after the call has returned, so the caller's
    // optional must live until the answer comes.
    std::function<void(std::optional<bool>& heard)> use;
};

const Service services[] = {
    { "contacts", PermissionKind::Contacts, "“Tulo”想访问您的通讯录",
        [](std::optional<bool>& heard) {
            // The test keeps no reference to the address book, nor to the library below, while the
            // question waits.
            ABAddressBook::create()->requestAccess([&heard](bool granted) { heard = granted; });
        } },
    { "photo library", PermissionKind::Photos, "“Tulo”想访问您的照片",
        [](std::optional<bool>& heard) {
            std::make_shared<ALAssetsLibrary>()->enumerateGroupsWithTypes(
                ALAssetsGroupAll,
                [&heard](const Ref<ALAssetsGroup>& group, bool&) {
                    // The groups themselves are ignored: the null group that ends an enumeration
                    // counts as granted, and the failure block as refused.
                    if (!group)
                        heard = true;
                },
                [&heard](const Error&) { heard = false; });
        } },
};

}

TEST_F(PermissionQuestionTest, AFirstUseAsksAndTheAnswerIsKeptAndHeard)
{
    for (const auto& service : services) {
        for (bool allows : { true, false }) {
            SCOPED_TRACE(std::string(service.name) + (allows ? " allowed" : " refused"));
            // Puts the state back for each round; otherwise the answer of the round before would
            // stand and no question would appear.
            PermissionQuestion::stateOf(service.kind) = PermissionState::NotDetermined;
            std::optional<bool> heard;
            service.use(heard);
            auto question = AlertPresenter::shared().topAlert();
            ASSERT_TRUE(question);
            EXPECT_EQ(question->alertTitle(), service.question);
            EXPECT_EQ(question->alertButtonTitles(), (std::vector<std::string> { "不允许", "好" }));
            // This asks whether the optional is empty, not what it holds: a refusal heard too
            // early would store false and still fail here.
            EXPECT_FALSE(heard) << "nothing before the answer";
            ASSERT_TRUE(AlertPresenter::shared().tapButton(allows ? "好" : "不允许"));
            // The callback need not run inside the tap, so the test waits for it, and must do so
            // before reading the value.
            ASSERT_TRUE(TestSupport::runUntil([&] { return heard.has_value(); }));
            EXPECT_EQ(*heard, allows);
            EXPECT_EQ(PermissionQuestion::stateOf(service.kind),
                allows ? PermissionState::Authorized : PermissionState::Denied);

            // The answer stands: the next use asks nothing.
            heard.reset();
            // The optional was emptied first, or the wait below would end at once on the old
            // answer.
            service.use(heard);
            EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr);
            ASSERT_TRUE(TestSupport::runUntil([&] { return heard.has_value(); }));
            EXPECT_EQ(*heard, allows);
        }
    }
}

TEST_F(PermissionQuestionTest, APermissionTheDeviceDoesNotAskForKeepsItsScriptedAnswer)
{
    // With no kind left to ask about, the profile's own contacts permission decides, and that is
    // still undetermined after the reset.
    DeviceProfile::shared().askedPermissions.clear();
    std::optional<bool> heard;
    services[0].use(heard);
    EXPECT_EQ(AlertPresenter::shared().topAlert(), nullptr);
    ASSERT_TRUE(TestSupport::runUntil([&] { return heard.has_value(); }));
    EXPECT_FALSE(*heard) << "an undecided address book stays closed";
    // The refusal the app heard isn't written back: the state stays undetermined rather than
    // denied.
    EXPECT_EQ(DeviceProfile::shared().contactsPermission, PermissionState::NotDetermined);
}

TEST_F(PermissionQuestionTest, ThePickerOffersNothingButCancelUntilItIsLetIn)
{
    // Each picker fills a window of its own, where a finger reaches its page.
    auto shown = [](const Ref<UIImagePickerController>& picker) {
        // The window is returned so that a local of the test holds it for as long as the page is
        // being touched.
        auto window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->setRootViewController(picker);
        window->makeKeyAndVisible();
        return window;
    };
    auto library = std::make_shared<UIImagePickerController>();
    // The source is chosen before the picker is shown, because the question is already up when the
    // window has been made visible.
    library->sourceType = UIImagePickerControllerSourceType::PhotoLibrary;
    auto libraryWindow = shown(library);
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    EXPECT_FALSE(library->isShowingPictures());
    EXPECT_FALSE(library->pickPhotoAtIndex(0)) << "the question is still waiting";
    ASSERT_TRUE(AlertPresenter::shared().tapButton("好"));
    EXPECT_TRUE(library->isShowingPictures());
    // Let in, the page shows the library's photos, which a finger picks.
    auto listener = std::make_shared<PickRecorder>();
    library->delegate = listener;
    auto second = UIDriver::findByAccessibilityLabel(library->view(), "照片 2");
    ASSERT_TRUE(second);
    EXPECT_FALSE(UIDriver::findByAccessibilityLabel(library->view(), "照片 7")) << "the video is no photo";
    ASSERT_TRUE(UIDriver::tap(second).ok());
    EXPECT_EQ(listener->log, (std::vector<std::string> { "picked " + PhotoLibrary::urlOfAsset(2) }));

    auto camera = std::make_shared<UIImagePickerController>();
    camera->sourceType = UIImagePickerControllerSourceType::Camera;
    auto cameraWindow = shown(camera);
    // The camera is a kind of its own, so the yes given for photos doesn't cover it and a second
    // question appears.
    ASSERT_TRUE(AlertPresenter::shared().topAlert());
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "“Tulo”想访问您的相机");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("不允许"));
    EXPECT_FALSE(camera->isShowingPictures());
    EXPECT_FALSE(camera->takePicture());
    // Refused, the page says where to let the app in, and its cancel is the way out.
    EXPECT_EQ(UIDriver::visibleTexts(camera->view()),
        (std::vector<std::string> { "取消", "此应用没有权限访问您的相机。", "您可以在“设置-隐私-相机”中启用访问。" }));
    camera->delegate = listener;
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByText(camera->view(), "取消")).ok());
    // The listener is shared with the first picker and its log already holds the pick, so only the
    // last entry is compared.
    EXPECT_EQ(listener->log.back(), "cancel");
}
