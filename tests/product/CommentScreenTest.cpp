/*
 * Drives the goods comment screen against a fake back end, from typed text, stars and pictures to
 * the submit and the question asked after a failure. The fixture puts an opener at the root of a
 * navigation controller, and a test pushes the screen over it with a list of goods, one table
 * section per goods. The tests act on the cells of a section, by direct calls or simulated taps,
 * then check the parameters the screen would send, the requests the back end recorded, the alerts
 * and toasts, and what the opener was told. Uploads and submits finish asynchronously, so checks
 * on their results come after a wait.
 */
#include "src/product/TLPingLunAndAddPingLunVC.h"

#include "tests/network/ScreenObserver.h"

#include "src/account/TLFUserInfo.h"
#include "src/product/TLFAppraiseImgvCell.h"
#include "src/product/TLPingJiaAddImageCell.h"
#include "src/product/TLPingJiaDianPuCell.h"
#include "src/product/TLPingJiaInputCell.h"
#include "src/product/TLPingJiaStarCell.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImagePickerController.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

namespace {

// One constant serves both the fake route and the filter in submitted(), so a recorded request is
// matched by the path it was answered under.
const char* const commentSubmitPath = "/mobile/product/userOrderGoodsComment.jsp";
const char* const commentUploadPath = "/mobile/profile/appraise/appraisePicUploader.jsp";

// Gives code that asks the application for its window the one the fixture built.
class CommentAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The opener: hears the accepted goods.
class OpenerStandIn : public SBViewController {
    TULO_OBJECT(OpenerStandIn, SBViewController)
public:
    // One entry per message received, in order. A message without a JSON argument is kept as null,
    // so a malformed report still counts and fails the comparison.
    std::vector<Json> reports;
};

}

// Binds the handler to the selector's name, through which the screen reaches its opener. It is the
// one place that fills reports.
TULO_REGISTER_CLASS(OpenerStandIn, TULO_METHOD("deleteCommentgoods:", [](OpenerStandIn& self, const Values& arguments) {
    self.reports.push_back(arguments.empty() || !arguments[0].json() ? Json() : *arguments[0].json());
    return Value();
}))

namespace {

class CommentScreenTest : public testing::Test {
protected:
    // The back end has to run before its base URL is read, and the environment variable has to
    // hold that URL before a screen sends anything. Shared objects are reset here as well as in
    // TearDown, so a test does not start with alerts or photos left by an earlier one.
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        PhotoLibrary::resetForTesting();
        AlertPresenter::shared().resetForTesting();
        // Comes back as the userId field of an upload, which PicturesAndTheirURLs checks.
        TLFUserInfo::shared()->profileID = "u1";
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        delegate = std::make_shared<CommentAppDelegate>();
        delegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(delegate);
        opener = std::make_shared<OpenerStandIn>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(opener);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Uploads succeed unless a test replaces this route. Submits get no default answer, so a
        // test that sends them registers its own.
        answerUploads();
    }
    // Undoes what would outlive the fixture: the shared alerts, the application's delegate, the
    // environment variable and the user info.
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        TLFUserInfo::resetForTesting();
    }

    // Each upload answers the next picture URL after a short while.
    void answerUploads(int delay = 30)
    {
        backEnd.route("POST", commentUploadPath, [this, delay](const RecordedRequest&) {
            auto number = ++served;
            return FakeReply { .body
                = Json { { "isSuccess", "Y" }, { "picUrls", Json::array({ "https://p/" + std::to_string(number) }) } }
                      .dump(),
                .delayMilliseconds = delay };
        });
    }

    // The other IDs are derived from goodsNo: goods("G1", "Y") has skuID KG1 and userReviewId RG1.
    // Shipping group and order are the same for all goods, so a test that needs two orders
    // overwrites them itself. An isBbc of "Y" brings the shop's star row and its three score
    // fields.
    static Json goods(const std::string& goodsNo, const std::string& isBbc)
    {
        return { { "goodsNo", goodsNo }, { "skuID", "K" + goodsNo }, { "userReviewId", "R" + goodsNo },
            { "isBbc", isBbc }, { "productImgURL", "" }, { "shippingID", "S1" }, { "orderID", "O1" } };
    }

    // Mode 0 is a first comment and mode 1 an additional one. List, mode and opener are set before
    // the push, so the screen has them when its view is built. Ending the transition and forcing a
    // layout lets the caller fetch cells at once.
    Ref<TLPingLunAndAddPingLunVC> open(
        Json list = Json::array({ goods("G1", "Y"), goods("G2", "N") }), long long mode = 0)
    {
        auto screen = std::make_shared<TLPingLunAndAddPingLunVC>();
        screen->goodsArray = std::move(list);
        screen->pingLunAndAddPingLun = mode;
        screen->firstVC = opener;
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        return screen;
    }

    // The row's cell, scrolled into view.
    template <class Cell> static Ref<Cell> row(const Ref<TLPingLunAndAddPingLunVC>& screen, long index, long section)
    {
        auto indexPath = NSIndexPath::indexPathForRow(index, section);
        // A table hands out cells for visible rows, so a row further down has to be scrolled in
        // and laid out before it is asked for.
        screen->sbTableView->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::None, false);
        screen->sbTableView->layoutIfNeeded();
        // Null when the row holds a cell of another class, so the cast doubles as a check of which
        // kind of row stands at an index.
        return std::dynamic_pointer_cast<Cell>(screen->sbTableView->cellForRowAtIndexPath(indexPath));
    }

    // The goods' text as typed and handed over when editing ends.
    static void type(const Ref<TLPingLunAndAddPingLunVC>& screen, long section, const std::string& text)
    {
        auto input = row<TLPingJiaInputCell>(screen, 1, section);
        ASSERT_TRUE(input);
        // endEditing ends the edit of the first responder; without this step there would be no
        // edit to end and the text would not be handed over.
        input->textView->becomeFirstResponder();
        input->textView->insertText(text);
        screen->view()->endEditing(true);
    }

    static Ref<UIImage> picture()
    {
        return UIImage::imageWithBitmap(std::make_shared<Bitmap>(120, 90, RGBA { 30, 120, 200, 255 }));
    }

    // A picked picture, shown and prepared; its upload starts.
    static void pick(const Ref<TLPingLunAndAddPingLunVC>& screen, const Ref<TLPingJiaAddImageCell>& cell)
    {
        // Waiting for growth over the earlier size, not for a fixed size, makes the helper fit the
        // fourth picture as well as the first. The picture joins the array before the server's
        // answer decides whether it stays.
        auto before = cell->imageArray.size();
        // Cleared by hand, or a following waitUploads() could pass at once on the flag left by the
        // previous upload.
        screen->requestFinish = false;
        cell->showImage(picture());
        EXPECT_TRUE(TestSupport::runUntil([&] { return cell->imageArray.size() > before; }));
    }

    // Relies on requestFinish having been cleared before the upload began, as pick() does. The
    // flag is set after a success, a failure and a cancelled upload alike, so the caller still has
    // to check which one it was.
    void waitUploads(const Ref<TLPingLunAndAddPingLunVC>& screen) const
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->requestFinish; }));
        // The indicator fades out.
        Clock::advance(1);
        TestSupport::settleNetwork();
    }

    // Bodies of the submits alone, in the order they were recorded; uploads are filtered out. A
    // request without a body field counts as an empty object, so it still shows up in the size.
    std::vector<Json> submitted() const
    {
        std::vector<Json> bodies;
        for (auto& request : backEnd.requests())
            if (request.path == commentSubmitPath)
                bodies.push_back(Json::parse(request.field("body").value_or("{}")));
        return bodies;
    }

    // Lets outstanding replies settle first, so that a toast raised by one can be seen. The check
    // that no toast appeared needs this wait just as much.
    bool toastShown(const std::string& text)
    {
        TestSupport::settleNetwork();
        return ScreenObserver::visibleToasts(window, text) > 0;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<CommentAppDelegate> delegate;
    Ref<OpenerStandIn> opener;
    Ref<UINavigationController> navigation;
    // Shared by all upload routes of a test. Atomic because route handlers do not run on the
    // test's own thread.
    std::atomic<int> served { 0 };
};

// Rows of a section are stars at 0, text at 1, pictures at 2 and, for a goods with isBbc "Y", the
// shop's stars at 3. That extra row is why the default list has 5 rows in section 0 and 4 in
// section 1.
TEST_F(CommentScreenTest, SectionsRowsAndTitles)
{
    auto screen = open();
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 2);
    EXPECT_EQ(screen->sbTableView->numberOfRowsInSection(0), 5);
    EXPECT_EQ(screen->sbTableView->numberOfRowsInSection(1), 4);
    EXPECT_TRUE(row<TLPingJiaDianPuCell>(screen, 3, 0));
    EXPECT_FALSE(row<TLPingJiaDianPuCell>(screen, 3, 1));
    EXPECT_TRUE(UIDriver::findByText(window, "发表评论"));
    EXPECT_EQ(row<TLPingJiaInputCell>(screen, 1, 0)->plholdString, "商品怎么样，给个评价吧~");
    // Back to the opener, so that the second screen is not pushed on top of the first.
    navigation->popToRootViewControllerAnimated(false);

    screen = open(Json::array({ goods("G1", "N") }), 1);
    EXPECT_TRUE(UIDriver::findByText(window, "追加评论"));
    auto input = row<TLPingJiaInputCell>(screen, 1, 0);
    EXPECT_EQ(input->plholdString, "追加评论：该产品怎么样，服务如何，说说看～");
    // In mode 1 this label has its heading and the text box starts 30 points down, in a row 130
    // points high.
    EXPECT_EQ(input->myPingLiaLabel->text(), "我的评价：");
    EXPECT_EQ(input->textView->frame().origin.y, 30);
    EXPECT_EQ(screen->sbTableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0)).size.height, 130);
}

TEST_F(CommentScreenTest, TextChecksAndTheCut)
{
    auto screen = open();
    // The click handler takes its sender by reference, so a bare control stands in for the button.
    auto submit = [&] { screen->submitClick(*std::make_shared<UIControl>()); };
    // Nothing typed; one goods typed; one goods left empty.
    submit();
    EXPECT_TRUE(toastShown("请输入评论，长度在1-200个字之间"));
    type(screen, 0, "好");
    submit();
    EXPECT_TRUE(toastShown("请输入评论，长度在1-200个字之间"));
    // Inserting nothing and ending the edit hands over an empty text, which is refused like a text
    // never typed.
    type(screen, 1, "");
    submit();
    EXPECT_TRUE(toastShown("请输入评论，长度在1-200个字之间"));
    TestSupport::settleNetwork();
    // The texts of all goods are checked before anything is sent: the first goods had a valid
    // text, and still no request went out for it.
    EXPECT_TRUE(submitted().empty());

    // Pasting 300 characters leaves the first 200.
    auto input = row<TLPingJiaInputCell>(screen, 1, 1);
    input->textView->becomeFirstResponder();
    UIDriver::paste(input->textView, std::string(300, 'x'));
    EXPECT_EQ(input->textView->text(), std::string(200, 'x'));
    screen->view()->endEditing(true);
    // The cut text is also what would be sent, not just what the box shows.
    EXPECT_EQ(screen->commentParameters(1)["summary"], std::string(200, 'x'));
}

// Both entries carry goodsNo G1 and skuID KG1 and differ in userReviewId and orderID. Texts or
// scores stored by goods number would overwrite each other here, so the screen has to keep them
// per entry.
TEST_F(CommentScreenTest, OneGoodsBoughtInTwoOrdersIsTwoReviewsWithTextsOfTheirOwn)
{
    backEnd.route("POST", commentSubmitPath,
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "isComment", "Y" } }.dump() });
    auto earlier = goods("G1", "N");
    auto later = goods("G1", "N");
    later["userReviewId"] = "RG1-2";
    later["orderID"] = "O2";
    auto screen = open(Json::array({ earlier, later }));
    type(screen, 0, "第一单的评论");
    // Stars are set for the second entry alone. The first keeps its default of 5, so a score that
    // leaked across would show in bodies[0].
    row<TLPingJiaStarCell>(screen, 0, 1)->starView->resetSelectIndex(3);
    type(screen, 1, "第二单的评论");
    screen->submitClick(*std::make_shared<UIControl>());
    ASSERT_TRUE(TestSupport::runUntil([&] { return submitted().size() == 2; }));
    auto bodies = submitted();
    EXPECT_EQ(bodies[0]["userReviewId"], "RG1");
    EXPECT_EQ(bodies[0]["summary"], "第一单的评论");
    EXPECT_EQ(bodies[0]["score"], 5);
    EXPECT_EQ(bodies[1]["userReviewId"], "RG1-2");
    EXPECT_EQ(bodies[1]["summary"], "第二单的评论");
    EXPECT_EQ(bodies[1]["score"], 3);
}

TEST_F(CommentScreenTest, ScoresAndParameters)
{
    auto screen = open();
    type(screen, 0, "好");
    type(screen, 1, "不错");
    // Untouched stars: "score" the number 5, the shop's three "5".
    EXPECT_EQ(screen->commentParameters(0),
        (Json { { "userReviewId", "RG1" }, { "skuID", "KG1" }, { "goodsNo", "G1" }, { "score", 5 }, { "summary", "好" },
            { "sharePicturePath", "" }, { "shopLevel", "5" }, { "deliverySpeed", "5" }, { "serviceScore", "5" } }));
    // A star row changes only its own field and goods.
    row<TLPingJiaDianPuCell>(screen, 3, 0)->starViews[1]->resetSelectIndex(2);
    row<TLPingJiaStarCell>(screen, 0, 1)->starView->resetSelectIndex(3);
    auto first = screen->commentParameters(0);
    EXPECT_EQ(first["serviceScore"], "2");
    EXPECT_EQ(first["shopLevel"], "5");
    EXPECT_EQ(first["score"], 5);
    auto second = screen->commentParameters(1);
    EXPECT_EQ(second["score"], 3);
    // For a goods with isBbc "N" the shop's fields are left out altogether, not sent empty.
    EXPECT_FALSE(second.contains("shopLevel"));
    EXPECT_FALSE(second.contains("serviceScore"));
}

TEST_F(CommentScreenTest, OneRequestPerGoodsAndTheReport)
{
    // The second goods is refused once, then accepted.
    std::atomic<int> refusals { 1 };
    backEnd.route("POST", commentSubmitPath, [&](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"));
        // The counter is touched for G2 alone, because && stops early for G1. The first G2 request
        // finds 1 and is refused; the repeated one finds 0 and passes.
        bool refuse = body.value("goodsNo", "") == "G2" && refusals-- > 0;
        // isComment decides separately from isSuccess: "N" is a refusal although the request
        // itself succeeded, and "A" counts as accepted.
        return FakeReply { .body = Json { { "isSuccess", "Y" }, { "isComment", refuse ? "N" : "A" } }.dump() };
    });
    auto screen = open();
    type(screen, 0, "好");
    type(screen, 1, "不错");
    screen->submitClick(*std::make_shared<UIControl>());
    // A second tap while the goods are sent sends nothing more.
    screen->submitClick(*std::make_shared<UIControl>());
    ASSERT_TRUE(TestSupport::runUntil([&] { return AlertPresenter::shared().topAlert() != nullptr; }));
    auto bodies = submitted();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["goodsNo"], "G1");
    EXPECT_EQ(bodies[1]["goodsNo"], "G2");
    // Told once, by the alert that offers to send again.
    EXPECT_FALSE(toastShown("评论发表失败"));
    // Only the accepted goods is reported.
    ASSERT_EQ(opener->reports.size(), 1u);
    // The report is an array holding the goods exactly as they were given to the screen, not just
    // their numbers.
    EXPECT_EQ(opener->reports[0], Json::array({ goods("G1", "Y") }));
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertMessage(), "评论发表失败，是否重新提交");

    // "是" sends only the goods not yet accepted, then leaves.
    backEnd.clearRequests();
    // The record was emptied just before, so the bodies read below belong to the second round
    // alone.
    ASSERT_TRUE(UIDriver::tapAlertButton("是"));
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == opener; }));
    UIViewController::finishTransitionsInFlight();
    bodies = submitted();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["goodsNo"], "G2");
    EXPECT_TRUE(toastShown("评论发表成功"));
    // Each round reports what it got accepted: G1 in the first, G2 in the second. G1 is not
    // reported twice.
    ASSERT_EQ(opener->reports.size(), 2u);
    EXPECT_EQ(opener->reports[1], Json::array({ goods("G2", "N") }));
}

TEST_F(CommentScreenTest, NoLeavesAndDeletesTheTemporaries)
{
    // A failed request leads to the same question as a refusal in the reply.
    backEnd.route("POST", commentSubmitPath, FakeReply { .status = 500, .body = "" });
    auto screen = open(Json::array({ goods("G1", "N") }));
    auto cell = row<TLPingJiaAddImageCell>(screen, 2, 0);
    pick(screen, cell);
    waitUploads(screen);
    auto folder = TLFAppraiseImgvCell::uploadFolderPath();
    // The prepared picture is still on disk after its upload ended; it goes when the screen is
    // left, not when the reply comes.
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(folder + "/image.png"));
    type(screen, 0, "好");
    screen->submitClick(*std::make_shared<UIControl>());
    ASSERT_TRUE(TestSupport::runUntil([&] { return AlertPresenter::shared().topAlert() != nullptr; }));
    EXPECT_TRUE(opener->reports.empty());
    ASSERT_TRUE(UIDriver::tapAlertButton("否"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), opener);
    // The folder itself has to be gone, not just the picture inside it.
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(folder));
}

TEST_F(CommentScreenTest, PicturesAndTheirURLs)
{
    auto screen = open();
    auto cell = row<TLPingJiaAddImageCell>(screen, 2, 0);
    ASSERT_TRUE(cell);
    pick(screen, cell);
    waitUploads(screen);
    pick(screen, cell);
    waitUploads(screen);
    // The URLs are joined with "|" in the order the pictures were picked.
    EXPECT_EQ(screen->commentParameters(0)["sharePicturePath"], "https://p/1|https://p/2");
    // With two pictures, buttons 0 and 1 show them with delete badges, button 2 is the free one
    // for adding, and button 3 stays hidden.
    EXPECT_FALSE(cell->imageButton(1)->isHidden());
    EXPECT_FALSE(cell->deleteBadge(1)->isHidden());
    EXPECT_FALSE(cell->imageButton(2)->isHidden());
    EXPECT_TRUE(cell->imageButton(3)->isHidden());
    // The sent body: only the row's own file, the order's fields and the user.
    auto uploads = backEnd.requests();
    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back().field("orderId"), "O1");
    EXPECT_EQ(uploads.back().field("shippingGroupId"), "S1");
    EXPECT_EQ(uploads.back().field("userId"), "u1");

    // Deleting the first picture removes the first URL; the second moves left.
    cell->deleteImageAtPosition(1);
    EXPECT_EQ(screen->commentParameters(0)["sharePicturePath"], "https://p/2");
    EXPECT_EQ(cell->imageSelectNums, 1);
    EXPECT_FALSE(cell->deleteBadge(0)->isHidden());
    EXPECT_TRUE(cell->deleteBadge(1)->isHidden());
    EXPECT_FALSE(cell->imageButton(1)->isHidden());
    EXPECT_TRUE(cell->imageButton(2)->isHidden());
    // The only picture gone: the first button shows the camera again, without a border.
    cell->deleteImageAtPosition(1);
    EXPECT_EQ(cell->imageSelectNums, 0);
    EXPECT_EQ(cell->imageButton(0)->imageForState(UIControlState::Normal), UIImage::imageNamed("Details_photo"));
    EXPECT_TRUE(cell->imageButton(1)->isHidden());
    EXPECT_EQ(screen->commentParameters(0)["sharePicturePath"], "");

    // A success that names no address fails as a refusal does: the picture goes, and a later one keeps its URL.
    for (auto* body : { R"({"isSuccess":"Y"})", R"({"isSuccess":"Y","picUrls":[""]})",
             R"({"isSuccess":"Y","picUrls":["  "]})", R"({"isSuccess":"Y","picUrls":[7]})" }) {
        // The four bodies have no picUrls at all, an empty string, a string of blanks, and a
        // number in place of a string. The trace names the one that fails.
        SCOPED_TRACE(body);
        backEnd.route("POST", commentUploadPath, FakeReply { .body = body });
        auto sent = backEnd.requestCount();
        screen->requestFinish = false;
        cell->showImage(picture());
        waitUploads(screen);
        // Shows that an upload really went out; an empty array alone would also result from a
        // picture that was never taken in.
        EXPECT_EQ(backEnd.requestCount(), sent + 1);
        EXPECT_TRUE(cell->imageArray.empty());
    }
    answerUploads();
    pick(screen, cell);
    waitUploads(screen);
    EXPECT_EQ(cell->imageArray.size(), 1u);
    // A URL kept from one of the failed uploads would stand in front of this one or shift it away
    // from its picture.
    EXPECT_EQ(screen->commentParameters(0)["sharePicturePath"], "https://p/3");
    cell->deleteImageAtPosition(1);
    EXPECT_EQ(screen->commentParameters(0)["sharePicturePath"], "");
}

TEST_F(CommentScreenTest, AFailedUploadRemovesItsPictureAndADeletionCancelsOne)
{
    backEnd.route("POST", commentUploadPath, FakeReply { .body = R"({"isSuccess":"N","failReason":"x"})" });
    auto screen = open();
    auto cell = row<TLPingJiaAddImageCell>(screen, 2, 1);
    pick(screen, cell);
    waitUploads(screen);
    EXPECT_TRUE(cell->imageArray.empty());
    EXPECT_EQ(cell->imageSelectNums, 0);
    // The failure path has to clear the indicator as the success path does.
    EXPECT_FALSE(screen->superHUD);

    // The picture deleted while it goes up: the upload is called off and its late reply adds nothing.
    answerUploads(400);
    // The reply takes 400 milliseconds, which leaves time to delete the picture while its upload
    // is still running.
    pick(screen, cell);
    // Without this the deletion might come after the reply, and the test would say nothing about
    // cancelling.
    ASSERT_FALSE(screen->requestFinish);
    cell->deleteImageAtPosition(1);
    // Deleting sets the flag itself, without waiting for the reply, so the screen does not stay in
    // its uploading state.
    EXPECT_TRUE(screen->requestFinish);
    TestSupport::settleNetwork();
    EXPECT_EQ(screen->commentParameters(1)["sharePicturePath"], "");
    EXPECT_TRUE(cell->imageArray.empty());
}

TEST_F(CommentScreenTest, TheSourceSheetTheDeleteQuestionAndThePicker)
{
    auto screen = open();
    auto cell = row<TLPingJiaAddImageCell>(screen, 2, 0);
    // While button 0 holds no picture, a tap on it asks for the source. Further down, with a
    // picture on it, the same button asks about deleting.
    ASSERT_TRUE(UIDriver::tap(cell->imageButton(0)));
    auto sheet = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->alertTitle(), "选择来源");
    ASSERT_TRUE(UIDriver::tapAlertButton("相册"));
    UIViewController::finishTransitionsInFlight();
    auto picker = std::dynamic_pointer_cast<UIImagePickerController>(screen->presentedViewController());
    ASSERT_TRUE(picker);
    ASSERT_TRUE(picker->pickPhotoAtIndex(0));
    UIViewController::finishTransitionsInFlight();
    // Picking a photo closes the picker; the test does not dismiss it.
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_TRUE(TestSupport::runUntil([&] { return cell->imageArray.size() == 1; }));
    waitUploads(screen);
    EXPECT_EQ(screen->commentParameters(0)["sharePicturePath"], "https://p/1");

    // A shown picture asks before it goes; "否" keeps it, "是" deletes it.
    auto tapped = UIDriver::tap(cell->imageButton(0));
    ASSERT_TRUE(tapped) << tapped.error().message;
    auto question = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->alertTitle(), "删除");
    EXPECT_EQ(question->alertMessage(), "确定删除？");
    ASSERT_TRUE(UIDriver::tapAlertButton("否"));
    EXPECT_EQ(cell->imageArray.size(), 1u);
    // The badge asks the same question as the picture itself.
    ASSERT_TRUE(UIDriver::tap(cell->deleteBadge(0)));
    ASSERT_TRUE(UIDriver::tapAlertButton("是"));
    EXPECT_TRUE(cell->imageArray.empty());

    // Four shown: the fifth button opens the source sheet.
    for (int index = 0; index < 4; ++index) {
        pick(screen, cell);
        waitUploads(screen);
    }
    // Four pictures fill buttons 0 to 3, so index 4 is the free one.
    ASSERT_TRUE(UIDriver::tap(cell->imageButton(4)));
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "选择来源");
}

TEST_F(CommentScreenTest, PreparingThePicture)
{
    auto big = UIImage::imageWithBitmap(std::make_shared<Bitmap>(1600, 1200, RGBA { 200, 40, 40, 255 }));
    // The method returns encoded data, so it is decoded again to measure it. 1600 by 1200 comes
    // out as 800 by 600: both sides are halved and the proportions stay.
    auto sent = UIImage::imageWithData(TLPingJiaAddImageCell::getUpLoadImage(*big));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->size().width, 800);
    EXPECT_EQ(sent->size().height, 600);
    // 600000 gives 2 * 204800 / 600000, about 0.68. By the same formula 300000 would give about
    // 1.37 and 1000 would give 409.6, and both come out as 1, the upper limit.
    EXPECT_FLOAT_EQ(TLPingJiaAddImageCell::uploadQuality(600000), 2 * (204800.0f / 600000.0f));
    EXPECT_FLOAT_EQ(TLPingJiaAddImageCell::uploadQuality(300000), 1.0f);
    EXPECT_FLOAT_EQ(TLPingJiaAddImageCell::uploadQuality(1000), 1.0f);
}

}
