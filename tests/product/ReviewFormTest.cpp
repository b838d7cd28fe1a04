#include "src/product/TLFAppraiseDetailVC.h"

#include "src/ShareModule/TLFAddPhotoImgv.h"
#include "src/ShareModule/TLFAlbumPhotoTool.h"
#include "src/network/RequestFailure.h"
#include "src/product/TLFAppraiseImgvCell.h"
#include "src/product/TLStarView.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/NSFileManager.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const char* const submitPath = "/mobile/product/userOrderGoodsComment.jsp";

class FormAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// Takes the place of the screen that opened the form. It keeps the reported items, so a test can
// tell one report from none or from two.
class ListStandIn : public NSObject, public TLDAppraiseSuccess {
public:
    void appraiseSuccess(const Ref<TLMAppraise>& item) override { reported.push_back(item); }
    std::vector<Ref<TLMAppraise>> reported;
};

class ReviewFormTest : public testing::Test {
protected:
    // The server starts first because baseURL() is read right after it. The delegate gets the same
    // window that toastShown() searches, so code that asks the application for its window works in
    // the one under test.
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        delegate = std::make_shared<FormAppDelegate>();
        delegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(delegate);
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        list = std::make_shared<ListStandIn>();
    }
    // The application delegate and the environment variable outlive the fixture; left in place,
    // the next test would begin with this one's window and server address.
    void TearDown() override
    {
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }

    // Pushes without animation, ends the transition and lays out, so that rows can be fetched by
    // index as soon as this returns. The ids given here come back in the checks: R1, K1 and G1 as
    // parameters, O1 on the picture cell.
    Ref<TLFAppraiseDetailVC> open(const std::string& isBbc = "")
    {
        auto item = std::make_shared<TLMAppraise>();
        item->goodsNo = "G1";
        item->skuID = "K1";
        item->userReviewId = "R1";
        item->orderID = "O1";
        item->shippingID = "S1";
        item->isBbc = isBbc;
        auto form = std::make_shared<TLFAppraiseDetailVC>();
        form->modelAppraise = item;
        form->delegateAppraiseSucess = std::static_pointer_cast<TLDAppraiseSuccess>(list);
        navigation->pushViewController(form, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        return form;
    }

    // Gives null when the row holds another cell type or is not on screen, which is why callers
    // assert the result before using it.
    template <class Cell> static Ref<Cell> row(const Ref<TLFAppraiseDetailVC>& form, long index)
    {
        return std::dynamic_pointer_cast<Cell>(
            form->sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0)));
    }

    // The pictures as uploaded slots with these server URLs.
    static void uploaded(const Ref<TLFAppraiseDetailVC>& form, const std::vector<std::string>& urls)
    {
        // A reference, not a copy: the writes must reach the cell's own slots. The URL list may
        // not be longer than the row's five slots, as the index is not checked.
        auto& slots = form->appraiseImgvCell->maryImgv;
        for (size_t index = 0; index < urls.size(); ++index) {
            slots[index]->strImageAlbumUrl = "/a/" + std::to_string(index);
            slots[index]->strImageServerUrl = urls[index];
            slots[index]->setStatusOfImgv(TLFAddPhotoImgv::uploaded);
        }
    }

    // Lets pending replies finish first, since a toast may be raised by one. The text must match
    // exactly; other toasts still in the window are passed over.
    bool toastShown(const std::string& text)
    {
        TestSupport::settleNetwork();
        for (auto& view : UIDriver::findAllByClass(window, "TLToast")) {
            auto toast = std::static_pointer_cast<TLToast>(view);
            if (toast->textLable && toast->textLable->text() == text)
                return true;
        }
        return false;
    }

    // Takes the first request to the submit path, so loops must clear the requests between rounds.
    // A null result means nothing was submitted; a request without a body field gives an empty
    // object instead.
    Json submitted() const
    {
        for (auto& request : backEnd.requests())
            if (request.path == submitPath)
                return Json::parse(request.field("body").value_or("{}"));
        return nullptr;
    }

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<FormAppDelegate> delegate;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
    Ref<ListStandIn> list;
};

TEST_F(ReviewFormTest, RowsByMarketplace)
{
    // "Y" adds the shop rating as a fourth row; "N" and an empty flag both leave three. The
    // picture cell with its five slots is there in each case.
    for (auto [isBbc, rows] : { std::pair { "Y", 4L }, std::pair { "N", 3L }, std::pair { "", 3L } }) {
        SCOPED_TRACE(isBbc);
        auto form = open(isBbc);
        EXPECT_EQ(form->sbTableView->numberOfRowsInSection(0), rows);
        EXPECT_TRUE(form->appraiseImgvCell);
        EXPECT_EQ(form->appraiseImgvCell->strOrderID, "O1");
        EXPECT_EQ(form->appraiseImgvCell->maryImgv.size(), 5u);
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(ReviewFormTest, ChecksInOrderAndTheParameters)
{
    // Opened with "Y" because the shop row at index 3 is needed further down.
    auto form = open("Y");
    form->submitComment();
    EXPECT_TRUE(toastShown("请输入1-500个字评价哦"));
    // One character over the limit of 500, and it gets the same message as no text at all.
    form->setStrAppraiseContent(std::string(501, 'a'));
    form->submitComment();
    EXPECT_TRUE(toastShown("请输入1-500个字评价哦"));
    form->setStrAppraiseContent("很好");
    // With the text now valid, the picture check is reached: this picture has been added but has
    // not finished uploading.
    form->appraiseImgvCell->addImage("/a/x");
    form->submitComment();
    EXPECT_TRUE(toastShown("您有未上传完成的图片，请稍后"));
    // Covers the three submissions above together: none of the refused ones got as far as the
    // server.
    EXPECT_TRUE(submitted().is_null());

    // Untouched stars send 5; the 物流服务 line changes "deliverySpeed" only; the grade sends its text.
    form->appraiseImgvCell->resetStatus();
    auto shop = row<TLCAppraiseShopCell>(form, 3);
    ASSERT_TRUE(shop);
    // Index 2 is the line behind "deliverySpeed", so 3 appears there while "shopLevel" and
    // "serviceScore" keep 5.
    shop->starViews[2]->resetSelectIndex(3);
    row<TLCAppraiseGradeCell>(form, 0)->starView->resetSelectIndex(4);
    // Builds the parameters without sending them, so no reply has to be arranged.
    auto params = form->submitParameters();
    EXPECT_EQ(params,
        (Json { { "userReviewId", "R1" }, { "skuID", "K1" }, { "goodsNo", "G1" }, { "score", "4" },
            { "summary", "很好" }, { "sharePicturePath", "" }, { "shopLevel", "5" }, { "deliverySpeed", "3" },
            { "serviceScore", "5" } }));
}

TEST_F(ReviewFormTest, SharePicturePathJoinsTheUploadedURLs)
{
    auto form = open();
    struct Case {
        std::vector<std::string> urls;
        const char* path;
    };
    for (auto& each : { Case { {}, "" }, Case { { "https://p/1" }, "https://p/1" },
             Case { { "https://p/1", "https://p/2" }, "https://p/1|https://p/2" },
             Case { { "", "https://p/2" }, "https://p/2" } }) {
        // One form serves the four cases, so the slots are emptied first; otherwise URLs of the
        // previous case would be joined in.
        form->appraiseImgvCell->resetStatus();
        uploaded(form, each.urls);
        EXPECT_EQ(form->submitParameters()["sharePicturePath"], each.path);
    }
    // This form was opened without the marketplace flag, so the shop ratings are left out of the
    // parameters rather than sent empty.
    EXPECT_FALSE(form->submitParameters().contains("shopLevel"));
}

TEST_F(ReviewFormTest, TheTextIsCutAt500AndCounted)
{
    auto form = open();
    auto content = row<TLCAppraiseContentCell>(form, 1);
    ASSERT_TRUE(content);
    // The field must hold the focus before typing, and endEditing() below needs an edit in
    // progress to end.
    content->textViewContent->becomeFirstResponder();
    content->textViewContent->insertText(std::string(501, 'x'));
    EXPECT_EQ(content->textViewContent->text().size(), 500u);
    auto counter = content->labWordNum->attributedText();
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->string(), "500/500");
    // In "500/500" index 0 is the first digit of the count and index 3 is the slash, so the two
    // samples fall in differently coloured parts.
    auto red = counter->attributesAtIndex(0).at(NSForegroundColorAttributeName).objectAs<UIColor>();
    auto black = counter->attributesAtIndex(3).at(NSForegroundColorAttributeName).objectAs<UIColor>();
    EXPECT_FALSE(red->isEqual(*black));
    // Ending editing hands the text over.
    form->view()->endEditing(true);
    EXPECT_EQ(form->strAppraiseContent->size(), 500u);
}

TEST_F(ReviewFormTest, AcceptedAndRefusedReplies)
{
    // "isSuccess" is "Y" in all four replies, so "isComment" alone decides: "Y" and "A" are
    // accepted, "N" and an empty value are refused.
    for (auto [isComment, accepted] :
        { std::pair { "Y", true }, std::pair { "A", true }, std::pair { "N", false }, std::pair { "", false } }) {
        SCOPED_TRACE(isComment);
        backEnd.clearRequests();
        list->reported.clear();
        backEnd.route(
            "POST", submitPath, FakeReply { .body = Json { { "isSuccess", "Y" }, { "isComment", isComment } }.dump() });
        auto form = open();
        form->setStrAppraiseContent("好");
        form->submitComment();
        // The request reaching the server does not mean its reply has been handled, so the network
        // is settled next, and then the transition that an accepted review starts.
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; }));
        TestSupport::settleNetwork();
        UIViewController::finishTransitionsInFlight();
        EXPECT_EQ(submitted()["score"], "5");
        EXPECT_EQ(list->reported.size(), accepted ? 1u : 0u);
        // An accepted review closes the form; a refused one leaves it on top with the text still
        // there to send again.
        EXPECT_EQ(navigation->topViewController() == form, !accepted);
        EXPECT_TRUE(toastShown(accepted ? "评价成功" : "评论发表失败"));
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(ReviewFormTest, AFailureIsToldInItsOwnWords)
{
    // Nothing came back: the network's text; the store's refusal: its words; neither: the form's own.
    const std::pair<FakeReply, std::string> rows[] = {
        { FakeReply { .dropsConnection = true }, RequestFailure::networkMessage },
        { FakeReply { .body = R"({"isSuccess":"N","failReason":"您已评价过该商品"})" }, "您已评价过该商品" },
        { FakeReply { .status = 500, .body = "<html>500</html>" }, "评论发表失败" },
    };
    // The connection drop has no reply to quote and the status 500 body is no JSON, so the two end
    // in different fixed texts; the middle reply supplies its own.
    for (const auto& [reply, said] : rows) {
        SCOPED_TRACE(said);
        backEnd.clearRequests();
        backEnd.route("POST", submitPath, reply);
        auto form = open();
        form->setStrAppraiseContent("好");
        form->submitComment();
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() >= 1; }));
        TestSupport::settleNetwork();
        EXPECT_TRUE(toastShown(said));
        EXPECT_EQ(navigation->topViewController(), form);
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(ReviewFormTest, GivingUpAsksAndDeletesTheCapturedFiles)
{
    // The file has to exist before the form closes, as its disappearance is what shows that
    // closing cleans up.
    auto captured = TLFAlbumPhotoTool::saveCaptureImage(std::string("png"));
    ASSERT_TRUE(captured);
    auto form = open();
    // Nothing entered: the form closes at once.
    form->btnClickBack(*std::make_shared<UIControl>());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(*captured));

    // An uploaded picture asks first; "取消" stays, "确定" leaves.
    captured = TLFAlbumPhotoTool::saveCaptureImage(std::string("png"));
    form = open();
    uploaded(form, { "https://p/1" });
    form->btnClickBack(*std::make_shared<UIControl>());
    // The handler goes by the tag and the button index, so a bare alert with the right tag stands
    // for the one on screen.
    auto alert = std::make_shared<UIAlertView>();
    alert->tag = TLFAppraiseDetailVC::giveUpAlertTag;
    form->alertViewClickedButtonAtIndex(*alert, 0);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), form);
    form->alertViewClickedButtonAtIndex(*alert, 1);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(*captured));
}

}
