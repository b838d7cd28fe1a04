/*
 * Exercises the picture row shared by the review and returns forms: picking, queued uploading,
 * retrying, deleting, and the shrinking of pictures before they are sent. A cell gets its photos
 * through didSelectedPhoto(), uploads them to a fake server, and the tests read the slots' states
 * before, during and after. Most waiting goes through waitSettled(), which runs until no slot is
 * waiting or uploading. Because the queue advances only while the main loop runs, states checked
 * straight after a call show its immediate effect.
 */
#include "src/product/TLFAppraiseImgvCell.h"

#include "src/ShareModule/MWPhotoBrowser.h"
#include "src/ShareModule/TLFAddPhotoImgv.h"
#include "src/ShareModule/TLFAlbumListVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/product/TLRAppraiseAddImage.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace {

// Review pictures go to the first path and returns pictures to the second; the reply differs too,
// with an array "picUrls" in one and a single "imgUrl" in the other.
const char* const uploadPath = "/mobile/profile/appraise/appraisePicUploader.jsp";
const char* const returnsPath = "/mobile/profile/return/newReturnPicUploader.jsp";

using States = std::vector<long long>;

// Every state change redraws the slot's thumbnail from the library's full-size picture on the main thread, and
// each upload first shrinks and encodes its picture there too: seconds of work in the unoptimised test build,
// several times more on a loaded machine. The waits are bounded only so a stuck queue fails instead of hanging.
constexpr double queueSeconds = 60;

// Holds the window, the server and the counters that the route handler updates. The counters are
// atomic because the handler and the test body may touch them from different threads.
class ReviewPicturesTest : public testing::Test {
protected:
    // The address is set before a cell can upload. The profile id "u1" is stored on the shared
    // user object because uploads carry it as both "userId" and "profileID". The default upload
    // route goes in last, and tests replace it when they need another reply.
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        PhotoLibrary::resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        host = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(host);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        TLFUserInfo::shared()->profileID = "u1";
        answerUploads();
    }
    // The user object and the environment variable are shared by the whole process, so both are
    // put back for the next test.
    void TearDown() override
    {
        window->setHidden(true);
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        TLFUserInfo::resetForTesting();
    }

    // Each upload answers the next picture URL and counts how many run at once.
    void answerUploads(int delay = 30)
    {
        backEnd.route("POST", uploadPath, [this, delay](const RecordedRequest&) {
            auto running = ++inFlight;
            maxInFlight = std::max(maxInFlight.load(), running);
            auto number = ++served;
            --inFlight;
            return FakeReply { .body
                = Json { { "isSuccess", "Y" }, { "picUrls", Json::array({ "https://p/" + std::to_string(number) }) } }
                      .dump(),
                .delayMilliseconds = delay };
        });
    }

    // The cell needs superVC to present the picker and push the browser. The order and shipping
    // ids are fixed so that the upload fields can be compared with them.
    Ref<TLFAppraiseImgvCell> makeCell(long long mode = TLFAppraiseImgvCell::fromReview)
    {
        auto cell = std::make_shared<TLFAppraiseImgvCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "Appraise_Image", mode);
        cell->superVC = host;
        cell->strOrderID = "O1";
        cell->strShippingID = "S1";
        host->view()->addSubview(cell);
        return cell;
    }

    // Picks consecutive library assets: photos(3) is assets 1 to 3, while photos(1, 5) is asset 5
    // alone.
    static std::vector<Ref<TLMPhotoCotent>> photos(int count, int first = 1)
    {
        std::vector<Ref<TLMPhotoCotent>> picked;
        for (int index = first; index < first + count; ++index) {
            auto photo = std::make_shared<TLMPhotoCotent>();
            photo->strUrlPhoto = PhotoLibrary::urlOfAsset(index);
            picked.push_back(photo);
        }
        return picked;
    }

    // A snapshot in slot order, compared as plain numbers. In the rows below 16 is waiting, 32
    // uploading, 64 failed and 128 uploaded; 2 is the add slot of an empty row, 4 the add slot
    // behind pictures, and 8 a slot not yet on offer.
    static States states(const TLFAppraiseImgvCell& cell)
    {
        States result;
        for (auto& slot : cell.maryImgv)
            result.push_back(slot->statusOfImgv());
        return result;
    }

    // A failed slot counts as settled, and so do empty ones, so this says that the queue is idle
    // and not that it succeeded. Callers compare the states afterwards.
    static bool settled(const TLFAppraiseImgvCell& cell)
    {
        for (auto state : states(cell))
            if (state == TLFAddPhotoImgv::waiting || state == TLFAddPhotoImgv::uploading)
                return false;
        return true;
    }

    // Uses EXPECT, so after a timeout the test goes on and the state comparison that follows shows
    // where the queue stopped.
    void waitSettled(const Ref<TLFAppraiseImgvCell>& cell)
    {
        EXPECT_TRUE(TestSupport::runUntil([&] { return settled(*cell); }, queueSeconds));
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBViewController> host;
    Ref<UINavigationController> navigation;
    std::atomic<int> inFlight { 0 };
    std::atomic<int> maxInFlight { 0 };
    std::atomic<int> served { 0 };
};

TEST_F(ReviewPicturesTest, AddedPicturesUploadOneAfterAnother)
{
    auto cell = makeCell();
    EXPECT_EQ(states(*cell), (States { 2, 8, 8, 8, 8 }));
    cell->didSelectedPhoto(photos(3));
    // Checked before the main loop runs: the first picture is marked as uploading at once, two
    // wait, and the add slot moves behind them.
    EXPECT_EQ(states(*cell), (States { 32, 16, 16, 4, 8 }));
    // Each picture waits for the one before it.
    std::vector<States> seen { states(*cell) };
    // The condition doubles as a recorder: whenever the row differs from the last snapshot it is
    // stored, so the steps between start and end can be checked afterwards.
    EXPECT_TRUE(TestSupport::runUntil(
        [&] {
            if (seen.back() != states(*cell))
                seen.push_back(states(*cell));
            return settled(*cell);
        },
        queueSeconds));
    // The last snapshot is the settled row, because the condition stores a change before it tests
    // for the end.
    EXPECT_EQ(seen.back(), (States { 128, 128, 128, 4, 8 }));
    for (auto& step : seen)
        EXPECT_LE(std::count(step.begin(), step.end(), TLFAddPhotoImgv::uploading), 1);
    EXPECT_EQ(maxInFlight.load(), 1);
    // The second slot holds the second URL served, so pictures were sent in slot order.
    EXPECT_EQ(cell->maryImgv[1]->strImageServerUrl, "https://p/2");

    // The form's fields, the JPEG file under "file" and the signed form.
    auto request = backEnd.requests().at(0);
    EXPECT_EQ(request.field("userId"), "u1");
    EXPECT_EQ(request.field("profileID"), "u1");
    EXPECT_EQ(request.field("orderId"), "O1");
    EXPECT_EQ(request.field("shippingGroupId"), "S1");
    EXPECT_EQ(request.field("type"), "jpg");
    EXPECT_TRUE(request.field("key").has_value());
    EXPECT_TRUE(request.queryField("sn").has_value());
    ASSERT_EQ(request.files.size(), 1u);
    // A JPEG file starts with the byte 0xFF. The cast is needed because a plain char may be signed
    // and would then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(request.files[0].data[0]), 0xFF);
}

TEST_F(ReviewPicturesTest, FullRowDeletingAndTheOnlyPicture)
{
    auto cell = makeCell();
    cell->didSelectedPhoto(photos(5));
    waitSettled(cell);
    EXPECT_EQ(states(*cell), (States { 128, 128, 128, 128, 128 }));
    // Five pictures fill the row, so there is no add slot and nothing left to offer.
    EXPECT_EQ(cell->obtainLeftImgvNum(), 0);
    // Read before the deletion, because the later pictures then move one slot to the left.
    auto fourth = cell->maryImgv[3]->strImageServerUrl;
    // Removes the third of five: pictures 4 and 5 move up with both their URLs, and the freed
    // fifth slot becomes the add slot.
    cell->deleteImage(PhotoLibrary::urlOfAsset(3));
    EXPECT_EQ(states(*cell), (States { 128, 128, 128, 128, 4 }));
    EXPECT_EQ(cell->maryImgv[2]->strImageServerUrl, fourth);
    EXPECT_EQ(cell->maryImgv[2]->strImageAlbumUrl, PhotoLibrary::urlOfAsset(4));
    // The last picture of a full row leaves the add slot in its place.
    cell->deleteImage(PhotoLibrary::urlOfAsset(5));
    EXPECT_EQ(states(*cell), (States { 128, 128, 128, 4, 8 }));
    // A reference no slot holds changes nothing.
    cell->deleteImage("assets-library://asset/asset.JPG?id=99&ext=JPG");
    EXPECT_EQ(states(*cell), (States { 128, 128, 128, 4, 8 }));

    // A fresh cell for the other edge: deleting the only picture brings back the starting row with
    // 2 in front, not the 4 used behind pictures, and clears the album reference.
    auto single = makeCell();
    single->didSelectedPhoto(photos(1));
    waitSettled(single);
    single->deleteImage(PhotoLibrary::urlOfAsset(1));
    EXPECT_EQ(states(*single), (States { 2, 8, 8, 8, 8 }));
    EXPECT_TRUE(single->maryImgv[0]->strImageAlbumUrl.empty());
}

TEST_F(ReviewPicturesTest, ThePickerIsOfferedTheFreeSlots)
{
    auto cell = makeCell();
    cell->didSelectedPhoto(photos(2));
    // With two pictures in the row the third slot is the add slot, so tapping it opens the picker.
    cell->maryImgv[2]->tapMain(*std::make_shared<UIGestureRecognizer>());
    UIViewController::finishTransitionsInFlight();
    auto picker = std::dynamic_pointer_cast<UINavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(picker);
    // The picker first holds the album list and then gets the grid pushed on top; both must be
    // there before the first and the top controller are read.
    EXPECT_TRUE(TestSupport::runUntil([&] { return picker->viewControllers().size() == 2; }, queueSeconds));
    UIViewController::finishTransitionsInFlight();
    auto album = std::dynamic_pointer_cast<TLFAlbumListVC>(picker->viewControllers().front());
    ASSERT_TRUE(album);
    // Five slots less two pictures leaves three, although those two may still be uploading.
    EXPECT_EQ(album->intLeftCont, 3);
    // Mode 2 opens the camera roll's grid; the grid refuses more than the free count.
    auto grid = std::dynamic_pointer_cast<TLFPhotoListVC>(picker->topViewController());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->strAlbumName, "相机胶卷");
    // Four taps against a limit of three: the fourth is refused, so three stay selected and the
    // label reads "3/3".
    for (size_t item = 1; item <= 4; ++item)
        grid->clickedItem(item);
    EXPECT_EQ(grid->marySelectPhotoContent.size(), 3u);
    EXPECT_EQ(grid->labLeftCount->text(), "3/3");
    grid->btnClickOK(*grid->btnOK);
    UIViewController::finishTransitionsInFlight();
    // The picked photos take their slots as soon as the picker confirms, before they are uploaded.
    EXPECT_EQ(cell->obtainLeftImgvNum(), 0);
    waitSettled(cell);
    EXPECT_EQ(states(*cell), (States { 128, 128, 128, 128, 128 }));
}

TEST_F(ReviewPicturesTest, UploadEndingsThatAreNotAURL)
{
    struct Case {
        const char* name;
        FakeReply reply;
        long long state;
        const char* url;
    };
    // Four replies without a usable URL: an accepted one with an empty list, a refusal, a server
    // error and an ended session. They all leave state 64 and an empty server URL.
    const Case cases[] = {
        { "no URL", { .body = R"({"isSuccess":"Y","picUrls":[]})" }, 64, "" },
        { "refused", { .body = R"({"isSuccess":"N","failReason":"x"})" }, 64, "" },
        { "network", { .status = 500 }, 64, "" },
        { "expired session", { .body = R"({"isSuccess":"N","isSessionExpired":"Y"})" }, 64, "" },
    };
    for (auto& each : cases) {
        SCOPED_TRACE(each.name);
        backEnd.route("POST", uploadPath, each.reply);
        auto cell = makeCell();
        // Two photos, so that the second reaching an end state proves the first failure did not
        // stop the queue.
        cell->didSelectedPhoto(photos(2));
        waitSettled(cell);
        // The queue goes on after the first, whatever became of it.
        EXPECT_EQ(states(*cell), (States { each.state, each.state, 4, 8, 8 }));
        EXPECT_EQ(cell->maryImgv[0]->strImageServerUrl, each.url);
        // The busy flag must be down again after a failure, or a later picture would find the
        // queue occupied.
        EXPECT_FALSE(cell->isUploadingImg);
    }
}

TEST_F(ReviewPicturesTest, ASuccessWhoseAddressIsNoTextFailsInEveryMode)
{
    // Raw JSON fragments pasted into the reply as they stand: an empty text, a blank text, and
    // values of the wrong type. None may be stored as an address.
    const char* addresses[] = { R"("")", R"("  ")", "null", "7", "{}", "[]", "true" };
    struct Mode {
        long long mode;
        const char* path;
        std::string (*body)(const std::string& address);
    };
    // The body builders capture nothing, which lets them convert to the plain function pointer in
    // Mode. The review reply wraps the fragment in an array; the returns reply uses it directly.
    const Mode modes[] = {
        { TLFAppraiseImgvCell::fromReview, uploadPath,
            [](const std::string& address) { return R"({"isSuccess":"Y","picUrls":[)" + address + "]}"; } },
        { TLFAppraiseImgvCell::fromReturns, returnsPath,
            [](const std::string& address) { return R"({"isSuccess":"Y","imgUrl":)" + address + "}"; } },
    };
    for (auto& mode : modes) {
        for (auto* address : addresses) {
            SCOPED_TRACE(std::to_string(mode.mode) + " " + address);
            backEnd.route("POST", mode.path, FakeReply { .body = mode.body(address) });
            auto cell = makeCell(mode.mode);
            cell->didSelectedPhoto(photos(1));
            waitSettled(cell);
            EXPECT_EQ(cell->maryImgv[0]->statusOfImgv(), TLFAddPhotoImgv::failed);
            EXPECT_EQ(cell->maryImgv[0]->strImageServerUrl, "");
        }
    }
}

TEST_F(ReviewPicturesTest, APictureTheAlbumCannotGiveFailsAndIsRetriedAlone)
{
    auto cell = makeCell();
    auto missing = std::make_shared<TLMPhotoCotent>();
    missing->strUrlPhoto = "/nowhere/missing.png";
    auto pictures = photos(1);
    // Put in front so that the picture that cannot be loaded comes first and the good one has to
    // get past it.
    pictures.insert(pictures.begin(), missing);
    cell->didSelectedPhoto(pictures);
    waitSettled(cell);
    EXPECT_EQ(states(*cell), (States { 64, 128, 4, 8, 8 }));

    // A failed upload retried: only that picture goes again.
    backEnd.route("POST", uploadPath, FakeReply { .status = 500 });
    // Asset 2 lands in the third slot, behind one failed and one uploaded picture; the failed
    // first slot is not tried again.
    cell->didSelectedPhoto(photos(1, 2));
    waitSettled(cell);
    EXPECT_EQ(states(*cell), (States { 64, 128, 64, 4, 8 }));
    // The working route is restored and the records cleared, so the count below covers the retry
    // alone.
    answerUploads();
    backEnd.clearRequests();
    // Tapping a failed slot uploads it again, whereas the same tap on an add slot opens the picker
    // and on an uploaded picture the browser.
    cell->maryImgv[2]->tapMain(*std::make_shared<UIGestureRecognizer>());
    waitSettled(cell);
    EXPECT_EQ(states(*cell), (States { 64, 128, 128, 4, 8 }));
    // One request: the first slot is still at 64 and was not taken along.
    EXPECT_EQ(backEnd.requestCount(), 1u);
}

TEST_F(ReviewPicturesTest, TheBrowserPausesTheQueueAndDeletes)
{
    auto cell = makeCell();
    cell->didSelectedPhoto(photos(4));
    waitSettled(cell);
    // Adds the fifth picture without waiting, so its upload has begun when the browser opens.
    cell->didSelectedPhoto(photos(1, 5));
    // The browser opened on the fourth picture; the running upload waits again.
    cell->maryImgv[3]->tapMain(*std::make_shared<UIGestureRecognizer>());
    UIViewController::finishTransitionsInFlight();
    auto browser = std::dynamic_pointer_cast<MWPhotoBrowser>(navigation->topViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->currentIndex(), 3u);
    // Back from uploading to waiting: opening the browser interrupts the upload but keeps the
    // picture in the queue.
    EXPECT_EQ(cell->maryImgv[4]->statusOfImgv(), TLFAddPhotoImgv::waiting);
    EXPECT_TRUE(browser->photoAtIndex(3));
    // The browser's own delete, confirmed.
    auto confirm = std::make_shared<UIAlertView>();
    confirm->tag = MWPhotoBrowser::deleteAlertTag;
    browser->alertViewClickedButtonAtIndex(*confirm, 1);
    // The fourth picture is gone and the fifth has moved into its slot. It stays at 16 because the
    // browser is still open.
    EXPECT_EQ(cell->maryImgv[3]->strImageAlbumUrl, PhotoLibrary::urlOfAsset(5));
    EXPECT_EQ(states(*cell), (States { 128, 128, 128, 16, 4 }));
    // Leaving the browser resumes the queue.
    browser->btnClickBack(*std::make_shared<UIControl>());
    waitSettled(cell);
    EXPECT_EQ(states(*cell), (States { 128, 128, 128, 128, 4 }));
}

TEST_F(ReviewPicturesTest, TheDeleteQuestionCancelsAndResumes)
{
    auto cell = makeCell();
    cell->didSelectedPhoto(photos(2));
    // Asking the question already pauses the queue: the first picture falls back from 32 to 16 and
    // both wait for the answer.
    cell->maryImgv[0]->btnDelete->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(states(*cell), (States { 16, 16, 4, 8, 8 }));
    auto alert = std::make_shared<UIAlertView>();
    alert->tag = TLFAppraiseImgvCell::deleteAlertTag;
    // Button 1 confirms. Asset 2 moves into the first slot, and the queue then goes on with it
    // without another tap.
    cell->alertViewClickedButtonAtIndex(*alert, 1);
    EXPECT_EQ(cell->maryImgv[0]->strImageAlbumUrl, PhotoLibrary::urlOfAsset(2));
    waitSettled(cell);
    EXPECT_EQ(states(*cell), (States { 128, 4, 8, 8, 8 }));
}

TEST_F(ReviewPicturesTest, PreparingThePicture)
{
    // Twice the expected width: 1600 by 1200 comes out as 800 by 600, with the proportions kept.
    // The 300 wide picture below is not enlarged.
    auto big = UIImage::imageWithBitmap(std::make_shared<Bitmap>(1600, 1200, RGBA { 200, 40, 40, 255 }));
    auto sent = UIImage::imageWithData(TLFAppraiseImgvCell::getUpLoadImage(*big));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->size().width, 800);
    EXPECT_EQ(sent->size().height, 600);
    auto small = UIImage::imageWithBitmap(std::make_shared<Bitmap>(300, 200, RGBA { 0, 0, 0, 255 }));
    EXPECT_EQ(UIImage::imageWithData(TLFAppraiseImgvCell::getUpLoadImage(*small))->size().width, 300);
    // The quality is 204800 divided by the byte count, so 300000 bytes give about 0.68, and
    // exactly 204800 bytes give 1.
    EXPECT_FLOAT_EQ(TLFAppraiseImgvCell::uploadQuality(300000), 204800.0f / 300000.0f);
    EXPECT_FLOAT_EQ(TLFAppraiseImgvCell::uploadQuality(204800), 1.0f);
}

TEST_F(ReviewPicturesTest, ReturnsModesTitlesAndBodies)
{
    backEnd.route("POST", returnsPath, FakeReply { .body = R"({"isSuccess":"Y","imgUrl":"https://r/1"})" });
    struct Case {
        long long mode;
        size_t slots;
        const char* title;
        const char* business;
    };
    // Mode 2 has five slots and sends business "1"; mode 3 has two slots, another title and
    // business "2".
    for (auto each : { Case { 2, 5, "上传图片", "1" }, Case { 3, 2, "上传快递面单照片", "2" } }) {
        SCOPED_TRACE(each.title);
        // Both modes use the same path, so without this the first recorded request would be that
        // of the mode before.
        backEnd.clearRequests();
        auto cell = makeCell(each.mode);
        // The ids are filled in for both modes, so a field missing from the request is the mode's
        // choice and not a missing value.
        cell->strCommerceItemId = "C1";
        cell->strReturnRequestId = "RR1";
        cell->strMd5str = "m5";
        EXPECT_EQ(cell->maryImgv.size(), each.slots);
        EXPECT_EQ(cell->labTitle->text(), each.title);
        cell->didSelectedPhoto(photos(1));
        waitSettled(cell);
        EXPECT_EQ(cell->maryImgv[0]->strImageServerUrl, "https://r/1");
        auto request = backEnd.requests().at(0);
        EXPECT_EQ(request.field("uploadImageBusiness"), each.business);
        EXPECT_EQ(request.field("md5str"), "m5");
        // Mode 2 identifies the picture by order and item, mode 3 by the return request; the two
        // sets do not mix.
        EXPECT_EQ(request.field("orderId").has_value(), each.mode == 2);
        EXPECT_EQ(request.field("commerceItemId").has_value(), each.mode == 2);
        EXPECT_EQ(request.field("returnRequestId").has_value(), each.mode == 3);
    }
}

}
