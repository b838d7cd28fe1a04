/*
 * The account page is driven here against a fake back end, from a row's selection through alerts,
 * pickers and the camera to the request sent and the shared user that results. The fixture logs in
 * a shared user and answers the profile and modify paths; a test then changes replies, permissions
 * or user fields and calls `open`. The page loads the profile when it is shown, so a test that
 * counts profile requests starts from one. Replies arrive asynchronously, so checks follow
 * `settle` or a wait.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/profile/TLFMTZhangHuVC.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSFileManager.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* modifyPath = "/mobile/profile/modifyUserInfo.jsp";
constexpr const char* profilePath = "/mobile/profile/userProfileA.jsp";
constexpr const char* uploadPath = "/mobile/profile/userImageUploader.jsp";

// The page reads its state from process-wide objects: the shared user, the device profile and the
// photo library. Setting them up for each test, and resetting the last two afterwards, keeps one
// test's permissions and pictures out of the next.
class AccountInfoPageTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
        TLFBaseUserInfo::shared()->isLogined = true;
        auto user = TLFUserInfo::shared();
        user->loginName = "tulo_demo";
        // Level 4 has no word of its own, so the security row shows its bare caption until a test
        // sets another level, such as 3 for 高.
        user->profileCecurityLevel = "4";
        // The handler reads `profileReply` at each request, so a test can change the answer while
        // the page is already open. Success is added here, and tests give just the fields they
        // care about.
        backEnd.route("POST", profilePath, [this](const RecordedRequest&) {
            Json reply = profileReply.get();
            reply["isSuccess"] = "Y";
            return FakeReply { .body = reply.dump() };
        });
        backEnd.route("POST", modifyPath, CentreTests::success());
        // The camera takes a small picture: an avatar's square is encoded twice on a background queue, which for a
        // picture of thousands of pixels takes seconds in the test build and outlasts the waits on a loaded machine.
        PhotoLibrary::shared().setCameraPicture(
            UIImage::imageWithBitmap(std::make_shared<Bitmap>(600, 400, RGBA { 30, 160, 90, 255 })));
    }

    void TearDown() override
    {
        PhotoLibrary::resetForTesting();
        DeviceProfile::resetForTesting();
        AccountTest::TearDown();
    }

    void open()
    {
        // Every call builds a new page and replaces the one held before, so a test may open the
        // page repeatedly.
        page = std::make_shared<TLFMTZhangHuVC>();
        navigation = CentreTests::show(window, page);
        CentreTests::settle();
        window->layoutIfNeeded();
    }

    void select(long row, long section = 0)
    {
        // Calls the table's delegate method directly, so the row need not be scrolled into view.
        // Finishing the transitions lets the next line work on whatever the row presented. Row 0
        // is the avatar, 3 the gender and 4 the birthday.
        page->tableViewDidSelectRowAtIndexPath(*page->sbTableView, NSIndexPath::indexPathForRow(row, section));
        UIViewController::finishTransitionsInFlight();
    }

    std::string alertTitle()
    {
        // Looks at the alert shown last. No alert at all and a top alert of another class both
        // give an empty string.
        auto& alerts = AlertPresenter::shared().visibleAlerts();
        auto alert = alerts.empty() ? nullptr : std::dynamic_pointer_cast<UIAlertView>(alerts.back());
        return alert ? alert->title : std::string();
    }

    CentreBackEnd backEnd;
    ServerShared<Json> profileReply = Json::object();
    Ref<TLFMTZhangHuVC> page;
    Ref<UINavigationController> navigation;
};

}

TEST_F(AccountInfoPageTest, RowsReadTheSharedUser)
{
    open();
    for (auto* text : { "头像", "tulo_demo", "未填写", "未选择", "完善可得100成长值", "收货地址管理", "安全等级:" })
        EXPECT_TRUE(CentreTests::showsText(window, text)) << text;
    EXPECT_EQ(backEnd.requestsTo(profilePath).size(), 1u);

    auto user = TLFUserInfo::shared();
    user->userNikeName = "小演";
    user->gender = "女";
    user->birthday = "1990-03-01";
    user->profileCecurityLevel = "3";
    // The test wrote to the shared user behind the page's back, so the rows have to be rebuilt
    // before they can show the new values.
    page->sbTableView->reloadData();
    window->layoutIfNeeded();
    for (auto* text : { "小演", "女", "1990-03-01", "安全等级:高" })
        EXPECT_TRUE(CentreTests::showsText(window, text)) << text;
}

TEST_F(AccountInfoPageTest, GenderIsSentAsItsCodeAndShownAfterTheReply)
{
    open();
    // The code sent is not the text shown: 男 goes out as 2 and 女 as 1, under field flag 2. The
    // shared user keeps the text.
    for (auto [choice, code] : { std::pair { "男", "2" }, std::pair { "女", "1" } }) {
        SCOPED_TRACE(choice);
        select(3);
        ASSERT_TRUE(UIDriver::tapAlertButton(choice));
        CentreTests::settle();
        EXPECT_EQ(backEnd.lastBodyTo(modifyPath), (Json { { "fieldFlag", "2" }, { "fieldValue", code } }));
        EXPECT_EQ(TLFUserInfo::shared()->gender, choice);
        EXPECT_TRUE(CentreTests::showsText(window, choice));
    }

    // A refused change keeps the row and the user as they were.
    backEnd.route(
        "POST", modifyPath, FakeReply { .body = Json { { "isSuccess", "N" }, { "failReason", "系统繁忙" } }.dump() });
    // The loop ended on 女, so asking for 男 makes a wrongly applied change visible. The refusal's
    // reason is not shown as a toast either.
    select(3);
    ASSERT_TRUE(UIDriver::tapAlertButton("男"));
    CentreTests::settle();
    EXPECT_EQ(TLFUserInfo::shared()->gender, "女");
    EXPECT_TRUE(AccountScreens::toasts(window).empty());
}

TEST_F(AccountInfoPageTest, TheBirthdayIsSetOnceAfterTheProfileSaysItMayBe)
{
    open();
    // Selecting the row first asks for confirmation, because the birthday can be set just once;
    // the date picker exists after 确定 is tapped.
    select(4);
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    ASSERT_TRUE(page->dataPick);
    NSDateFormatter format;
    format.setDateFormat("yyyy-MM-dd");
    ASSERT_TRUE(UIDriver::pickDate(page->dataPick, *format.dateFromString("1990-03-01")));
    UIControl sender;
    page->btnClickDateConfirm(sender);
    CentreTests::settle();
    // Opening the page made the first profile request. Confirming the date makes the second, which
    // checks that no birthday has been set meanwhile, and the modify request follows that reply.
    EXPECT_EQ(backEnd.requestsTo(profilePath).size(), 2u);
    EXPECT_EQ(backEnd.lastBodyTo(modifyPath), (Json { { "fieldFlag", "3" }, { "fieldValue", "1990-03-01" } }));
    EXPECT_EQ(TLFUserInfo::shared()->birthday, "1990-03-01");
    // The profile reply in this test has no such field, so the flag comes from the successful
    // save. It is what locks the row for the selection below.
    EXPECT_EQ(TLFUserInfo::shared()->isBirthdaySetupFinally, "Y");

    // Set: the row no longer reacts.
    select(4);
    EXPECT_FALSE(UIDriver::findByText(window, "生日一旦设置将不支持修改，是否确认设置？"));
}

TEST_F(AccountInfoPageTest, ABirthdayTheServerAlreadyHasIsNotSentAgain)
{
    open();
    select(4);
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    // Changed after the page has loaded, so the page still believes the birthday is open and
    // learns otherwise from the second profile request, made on confirming.
    profileReply = Json { { "birthday", "1988-08-08" }, { "isBirthdaySetupFinally", "Y" } };
    UIControl sender;
    page->btnClickDateConfirm(sender);
    CentreTests::settle();
    EXPECT_TRUE(backEnd.requestsTo(modifyPath).empty());
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(std::dynamic_pointer_cast<UIAlertView>(alerts.back())->message, "不能重复设置生日");
}

TEST_F(AccountInfoPageTest, MissingPermissionsExplainThemselves)
{
    open();
    // Denied and Restricted are different states, and each has to lead to the explanation instead
    // of a picker. They are spread over the two sources to cover both.
    DeviceProfile::shared().cameraPermission = PermissionState::Denied;
    DeviceProfile::shared().photosPermission = PermissionState::Restricted;
    select(0);
    ASSERT_TRUE(UIDriver::tapAlertButton("拍照"));
    CentreTests::settle();
    EXPECT_EQ(alertTitle(), "未获得授权使用相机");
    // Each alert is dismissed before the next attempt, since `alertTitle` would otherwise read the
    // old one and a missing new alert could go unnoticed.
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    select(0);
    ASSERT_TRUE(UIDriver::tapAlertButton("选择照片"));
    CentreTests::settle();
    EXPECT_EQ(alertTitle(), "未获得授权使用照片");
    EXPECT_FALSE(page->presentedViewController());

    // A device without a camera is refused the same way.
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    DeviceProfile::shared().cameraPermission = PermissionState::Authorized;
    DeviceProfile::shared().hasCamera = false;
    select(0);
    ASSERT_TRUE(UIDriver::tapAlertButton("拍照"));
    CentreTests::settle();
    EXPECT_EQ(alertTitle(), "未获得授权使用相机");
}

TEST_F(AccountInfoPageTest, TheAvatarGoesUpAsASquareOf160Pixels)
{
    // A 3000 × 2000 crop is centred on a 3000 × 3000 canvas: bands of 500 above and below.
    auto crop = UIImage::imageWithBitmap(std::make_shared<Bitmap>(3000, 2000, RGBA { 30, 160, 90, 255 }));
    auto square = TLFMTZhangHuVC::squareAvatarCanvas(*crop);
    ASSERT_TRUE(square);
    EXPECT_EQ(square->size(), CGSizeMake(3000, 3000));
    auto pixels = ImagePixels::pixelsOf(*square);
    // These rows sit on the borders: 499 is the last of the upper band, 500 the first of the
    // picture and 2500, which is 500 + 2000, the first of the lower band. The bands are a faint
    // black, not fully clear.
    EXPECT_EQ(pixels.pixel(10, 499), (RGBA { 0, 0, 0, 13 }));
    EXPECT_EQ(pixels.pixel(10, 500), (RGBA { 30, 160, 90, 255 }));
    EXPECT_EQ(pixels.pixel(10, 2500), (RGBA { 0, 0, 0, 13 }));
    // The quality is 204800 divided by the size, capped at 1. So 409600 gives 0.5, one above
    // 204800 falls just short of 1, and 1000 would give 204.8 without the cap.
    EXPECT_EQ(TLFMTZhangHuVC::avatarQuality(409600), 0.5f);
    EXPECT_EQ(TLFMTZhangHuVC::avatarQuality(204801), 204800.0f / 204801.0f);
    EXPECT_EQ(TLFMTZhangHuVC::avatarQuality(204800), 1.0f);
    EXPECT_EQ(TLFMTZhangHuVC::avatarQuality(1000), 1.0f);

    // The upload route and the permission are in place before the avatar row is selected, because
    // that selection already decides whether the camera may open.
    backEnd.route("POST", uploadPath, CentreTests::success());
    DeviceProfile::shared().cameraPermission = PermissionState::Authorized;
    open();
    select(0);
    ASSERT_TRUE(UIDriver::tapAlertButton("拍照"));
    UIViewController::finishTransitionsInFlight();
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(page->presentedViewController());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType, UIImagePickerControllerSourceType::Camera);
    ASSERT_TRUE(picker->takePicture());
    UIViewController::finishTransitionsInFlight();
    // The crop screen is pushed inside the picker, so it is found on the picker's own stack and
    // not on the page.
    auto cropView = std::dynamic_pointer_cast<ImageCropViewController>(picker->topViewController());
    ASSERT_TRUE(cropView);
    EXPECT_TRUE(cropView->blurredBackground);
    cropView->crop();
    // The picture is encoded on a background queue, so the test waits for the request itself and
    // settles afterwards for the reply.
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(uploadPath).empty(); }));
    CentreTests::settle();
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(page->presentedViewController());

    auto upload = backEnd.requestsTo(uploadPath).back();
    // The only part is the file: no "type" or "key" fields; the signature rides in the URL.
    EXPECT_TRUE(upload.formFields.empty());
    ASSERT_EQ(upload.files.size(), 1u);
    EXPECT_EQ(upload.files[0].name, "file");
    EXPECT_TRUE(upload.queryField("sn"));
    auto sent = UIImage::imageWithData(upload.files[0].data);
    ASSERT_TRUE(sent);
    // The camera picture set up by the fixture is 600 × 400. It arrives as a 160 × 160 square,
    // which shows that squaring and scaling both took place.
    EXPECT_EQ(sent->size(), CGSizeMake(160, 160));
    // A successful upload makes the page load the profile again: one request from opening, one
    // from here.
    ASSERT_TRUE(waitFor([&] { return backEnd.requestsTo(profilePath).size() == 2; }));
    EXPECT_TRUE(AccountScreens::toasts(window).empty());
}

TEST_F(AccountInfoPageTest, APictureThatCannotBeWrittenStartsNoUpload)
{
    backEnd.route("POST", uploadPath, CentreTests::success());
    // A file where the picture's folder belongs: the folder cannot be made.
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(
        TLBTool::getFilePathWithTuloCaches() + "/commentSizeImages", "in the way"));
    DeviceProfile::shared().cameraPermission = PermissionState::Authorized;
    open();
    select(0);
    ASSERT_TRUE(UIDriver::tapAlertButton("拍照"));
    UIViewController::finishTransitionsInFlight();
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(page->presentedViewController());
    ASSERT_TRUE(picker && picker->takePicture());
    UIViewController::finishTransitionsInFlight();
    std::dynamic_pointer_cast<ImageCropViewController>(picker->topViewController())->crop();
    // The failure is found in the background too, hence the wait. Settling after the toast gives a
    // wrongly started upload time to reach the back end before the check that there was none.
    ASSERT_TRUE(waitFor([&] { return AccountScreens::hasToast(window, "上传失败！"); }));
    CentreTests::settle();
    EXPECT_TRUE(backEnd.requestsTo(uploadPath).empty());
}

// The page keeps its profile request and the request its blocks: ten visits, each answered, leave no page behind.
TEST_F(AccountInfoPageTest, TenAnsweredVisitsLeaveNoPageBehind)
{
    // Weak references, so that the list does not itself keep the pages alive.
    std::vector<WeakRef<TLFMTZhangHuVC>> visited;
    for (int visit = 0; visit < 10; ++visit) {
        open();
        // The request must still be held by the page at this point, or the visit would not
        // exercise the ownership this test is about.
        ASSERT_TRUE(page->reqProfileA);
        visited.push_back(page);
        // The fixture's own reference and the navigation stack both hold the page. Dropping the
        // one and replacing the other leaves nothing in the test that keeps it alive.
        page = nullptr;
        navigation = CentreTests::show(window, std::make_shared<UIViewController>());
        CentreTests::settle();
    }
    EXPECT_EQ(backEnd.requestsTo(profilePath).size(), 10u);
    // Work still queued for a visit (a reply's last hop, a delayed block) may hold it a moment longer, never for good.
    auto allGone
        = [&] { return std::all_of(visited.begin(), visited.end(), [](auto& weak) { return weak.expired(); }); };
    // Returns as soon as the last page is gone or the limit is reached. The loop after it then
    // reports each page that is still held.
    TestSupport::runUntil(allGone, 5);
    for (auto& weak : visited)
        EXPECT_TRUE(weak.expired());
}
