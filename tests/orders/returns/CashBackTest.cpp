/*
 * Drives the postage cash-back screen against a fake back end: a reply decides the row keys, and
 * the tests then read the rows, toasts, alerts and request bodies that follow from it. The first
 * test needs no screen and puts the fee field's keystroke check to a bare row. The others share a
 * fixture that routes the reply, pushes the screen and waits for its page request. Form values are
 * mostly written straight to the screen and its photo slots, so the submit checks can be stepped
 * through one at a time.
 */
#include "src/orders/returns/TLFWdtlTHHCashBackVC.h"

#include "src/ShareModule/TLFAddPhotoImgv.h"
#include "src/orders/returns/TLFWdtlTHHCashBackFillExpress.h"
#include "src/orders/returns/TLFWdtlTHHCashBackShowPicture.h"
#include "src/orders/returns/TLMWdtlTHHCashBack.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/orders/returns/ReturnsListFixture.h"

#include "platform/core/ClassRegistry.h"

namespace {

const char* const postagePagePath = "/mobile/profile/return/newReturnPostagePage.jsp";
const char* const claimPath = "/mobile/profile/return/newSubmitReturnPostPage.jsp";

Json postage(const char* status, Json extra = Json::object())
{
    // Of the five company entries only the two names are usable; the empty string, the number and
    // the null have to be dropped on the way to maryExpressInfo.
    Json page { { "returnRequestId", "R1" }, { "prodName", "电视" }, { "status", status }, { "md5str", "M5" },
        { "returnDesc", "运费说明" },
        { "expressCompanyList", Json::array({ "顺丰速运", "", 7, nullptr, "圆通速递" }) } };
    // Merged last, so extra can replace a default key as well as add one such as csrExchImages.
    page.update(extra);
    return { { "isSuccess", "Y" }, { "returnPostage", page } };
}

TEST(TLFWdtlTHHCashBackFillExpress, PostageKeystrokesAreCheckedAsTheFieldWillRead)
{
    auto row = std::make_shared<TLFWdtlTHHCashBackFillExpress>();
    row->initWithStyle(UITableViewCellStyle::Default, "TLFWdtlTHHCashBackFillExpress");
    // The field holds before, and typed goes in at index at. The zero-length range makes it a pure
    // insertion: { "12.3", 4, "4" } asks whether the text may become "12.34".
    struct Case {
        const char* before;
        size_t at;
        const char* typed;
        bool allowed;
    };
    // Up to five digits may stand before the point and two after it: "99999.99" passes, while
    // "100000" and "1.234" are refused. A zero may start the text because "0.5" begins with one,
    // but no digit may follow it directly.
    for (auto& entry : { Case { "", 0, "0", true }, Case { "0", 1, ".", true }, Case { "0.", 2, "5", true },
             Case { "12.3", 4, "4", true }, Case { "99999.9", 7, "9", true }, Case { "0", 1, "5", false },
             Case { "10000", 5, "0", false }, Case { "1.23", 4, "4", false }, Case { "", 0, ".", false },
             // "0" typed in front of "12": the text would read "012".
             Case { "12", 0, "0", false }, Case { "12", 2, "0", true } }) {
        SCOPED_TRACE(std::string(entry.before) + " + " + entry.typed + " at " + std::to_string(entry.at));
        row->textFieldExpressFree->setText(entry.before);
        EXPECT_EQ(row->textField(*row->textFieldExpressFree, NSMakeRange(entry.at, 0), entry.typed), entry.allowed);
    }
    // Deleting, and any typing in the waybill field, is never refused.
    row->textFieldExpressFree->setText("05");
    // "05" cannot be typed, since a 5 after "0" is refused above, yet its second character must
    // still be removable.
    EXPECT_EQ(row->textField(*row->textFieldExpressFree, NSMakeRange(1, 1), ""), true);
    EXPECT_EQ(row->textField(*row->textFieldExpressNO, NSMakeRange(0, 0), "."), true);
}

class CashBackTest : public ReturnsListTest {
protected:
    void SetUp() override
    {
        ReturnsListTest::SetUp();
        ScreenStandIns::restoreReplaced();
    }

    Ref<TLFWdtlTHHCashBackVC> open(const Json& reply)
    {
        // The route must be there before the push, which sets off the page request that
        // settleMore(1) waits for. It stays in force for later requests until a test routes the
        // path again.
        backEnd.route("POST", postagePagePath, FakeReply { .body = reply.dump() });
        auto screen = dynamicCast<TLFWdtlTHHCashBackVC>(ClassRegistry::shared().create("TLFWdtlTHHCashBackVC"));
        screen->performSelector("setStrReturnRequestId:", { Value("R1") });
        screen->performSelector("setProp27:", { Value("我的途洛:退换货:退款/售后:进度查询列表") });
        push(screen);
        settleMore(1);
        return screen;
    }

    template <class Row> static Ref<Row> row(const Ref<TLFWdtlTHHCashBackVC>& screen, const std::string& key)
    {
        // The key's position in maryCellKey serves as the row number in section 0, so this relies
        // on the table showing one row for each key, in the same order. A key that is not there
        // gives null.
        auto& keys = screen->maryCellKey;
        auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end())
            return nullptr;
        auto indexPath = NSIndexPath::indexPathForRow(0, found - keys.begin());
        // A table hands out cells for visible rows only, hence the scroll and the layout pass
        // before the cell is asked for.
        screen->sbTableView->scrollToRowAtIndexPath(indexPath, UITableViewScrollPosition::Top, false);
        screen->sbTableView->layoutIfNeeded();
        return dynamicCast<Row>(screen->sbTableView->cellForRowAtIndexPath(indexPath));
    }

    // The navigation bar's back button.
    static void back(const Ref<TLFWdtlTHHCashBackVC>& screen)
    {
        auto button = TLBButton::getWithFrame(CGRectMake(0, 0, 1, 1));
        screen->btnClickBack(*button);
    }

    // The form filled: the first company chosen, the texts handed over, the photo slots in the given states.
    static void fill(const Ref<TLFWdtlTHHCashBackVC>& screen, std::vector<long long> states = {})
    {
        screen->maryExpressInfo.at(0)->isSelected = "Y";
        screen->setStrExpressNO("SF1");
        screen->setStrExpressFree("8");
        // The photo row is brought on screen before the slots are read. With no slots the loop
        // below would set nothing and report nothing.
        row<UITableViewCell>(screen, "uploadPicture");
        auto slots = screen->imageSlots();
        for (size_t index = 0; index < states.size() && index < slots.size(); ++index) {
            // The state goes in by position, and whatever it is, the slot also gets an address
            // numbered the same way, so the order of photos in a claim can be read from the file
            // names.
            slots[index]->setStatusOfImgv(states[index]);
            slots[index]->strImageServerUrl = "https://img.test/w" + std::to_string(index) + ".jpg";
        }
    }
};

TEST_F(CashBackTest, TheRowsFollowTheStatus)
{
    struct Case {
        const char* name;
        Json reply;
        std::vector<std::string> keys;
        bool failed;
    };
    // Status 0 gives the form, 2 and 3 show a claim, and the picture row comes only with photos in
    // the reply. An unknown status and a reply without returnPostage end alike: no rows and the
    // load-failed view.
    Case cases[] = {
        { "form", postage("0"), { "order", "fillExpress", "uploadPicture", "Submit" }, false },
        { "claim without photos", postage("2"), { "order", "showExpress" }, false },
        { "claim with photos", postage("3", { { "csrExchImages", Json::array({ "a", "b", "c" }) } }),
            { "order", "showExpress", "showPicture" }, false },
        { "unknown status", postage("4"), {}, true },
        { "no page", Json { { "isSuccess", "Y" } }, {}, true },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto screen = open(entry.reply);
        EXPECT_EQ(screen->maryCellKey, entry.keys);
        EXPECT_EQ(static_cast<bool>(screen->superViewWarning), entry.failed);
        if (entry.failed) {
            EXPECT_EQ(screen->superViewWarning->warningViewType(), 1u);
        }
        // Each case pushes its own screen, so the last one is popped and its transition finished
        // before the next opens.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
    EXPECT_TRUE(tracked("我的途洛:退换货:邮费返现"));

    // A later reply without a page keeps the rows of the earlier one under the load-failed view.
    auto screen = open(postage("0"));
    backEnd.route("POST", postagePagePath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    screen->req_CashBack();
    settleMore(1);
    EXPECT_EQ(screen->maryCellKey, (std::vector<std::string> { "order", "fillExpress", "uploadPicture", "Submit" }));
    EXPECT_TRUE(screen->superViewWarning);
}

TEST_F(CashBackTest, TheChecksStopInOrderAndTheClaimCarriesThePhotosInSlotOrder)
{
    auto screen = open(postage("0"));
    std::vector<std::string> names;
    for (auto& company : screen->maryExpressInfo) {
        names.push_back(company->name);
        EXPECT_EQ(company->isSelected, "N");
    }
    EXPECT_EQ(names, (std::vector<std::string> { "顺丰速运", "圆通速递" }));

    // Each call submits and compares the newest toast. Putting one value right lets the next check
    // speak, in the order company, waybill number, fee, photos.
    auto expectToast = [&](const char* text) {
        screen->btnClickSubmit(nullptr);
        EXPECT_EQ(toasts().back(), text);
    };
    expectToast("请选择快递公司");
    screen->maryExpressInfo[1]->isSelected = "Y";
    expectToast("请输入正确快递单号");
    // Sixteen characters are one too many. The fifteen set next pass, and the toast moves on to
    // the fee.
    screen->setStrExpressNO("1234567890123456");
    expectToast("请输入正确快递单号");
    screen->setStrExpressNO("123456789012345");
    expectToast("请输入快递费用");
    // Postage of nothing is no claim.
    for (const char* nothing : { "0.00", "0", "." }) {
        SCOPED_TRACE(nothing);
        // These texts are not empty, so they get past the check for a missing fee and fail on
        // their value, with a different toast.
        screen->setStrExpressFree(nothing);
        expectToast("请输入正确快递费用");
    }
    screen->setStrExpressFree("12.");
    fill(screen, { TLFAddPhotoImgv::uploaded, TLFAddPhotoImgv::failed });
    // fill chose the first company and overwrote both texts, so this test's values are put back.
    // That leaves 圆通速递 as the only choice and "12." as the fee, which passes in spite of its
    // trailing point.
    screen->maryExpressInfo[0]->isSelected = "N";
    screen->setStrExpressNO("123456789012345");
    screen->setStrExpressFree("12.");
    // A failed picture waits for the person, not the network: the toast says what to do with it.
    expectToast(TLFAddPhotoImgv::failedUploadMessage);
    // Neither slot now counts as holding a picture, although both keep the addresses from fill, as
    // the claim below shows. The check has to go by state, not by address.
    screen->imageSlots()[1]->setStatusOfImgv(TLFAddPhotoImgv::addNext);
    screen->imageSlots()[0]->setStatusOfImgv(TLFAddPhotoImgv::addFirst);
    expectToast("请上传快递面单照片");
    EXPECT_TRUE(bodies(claimPath).empty());

    screen->imageSlots()[0]->setStatusOfImgv(TLFAddPhotoImgv::uploaded);
    screen->imageSlots()[1]->setStatusOfImgv(TLFAddPhotoImgv::uploaded);
    backEnd.route("POST", claimPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    screen->btnClickSubmit(nullptr);
    screen->btnClickSubmit(nullptr);
    settleRequests(backEnd.requestCount() + 1);
    auto claims = bodies(claimPath);
    ASSERT_EQ(claims.size(), 1u) << "a second claim while the first is on its way is not sent";
    // The claim names the selected company, takes md5str from the page reply, joins the photo
    // addresses with commas and sends the fee as typed, point included.
    EXPECT_EQ(claims[0],
        (Json { { "returnRequestId", "R1" }, { "userId", "" }, { "expressCompany", "圆通速递" },
            { "expressNo", "123456789012345" }, { "md5str", "M5" },
            { "csrExchImagesStr", "https://img.test/w0.jpg,https://img.test/w1.jpg" }, { "expressFee", "12." } }));
    EXPECT_EQ(toasts().back(), "提交成功");

    // The page is asked again 1.5 seconds later, and not at all once the screen has gone.
    auto pages = bodies(postagePagePath).size();
    // 1.4 seconds must bring no request; the further 0.2 makes 1.6 and passes the delay.
    Clock::advance(1.4);
    TestSupport::settleNetwork();
    EXPECT_EQ(bodies(postagePagePath).size(), pages);
    Clock::advance(0.2);
    settleRequests(backEnd.requestCount());
    EXPECT_TRUE(TestSupport::runUntil([&] { return bodies(postagePagePath).size() == pages + 1; }));
}

TEST_F(CashBackTest, TheReloadAfterAClaimHoldsTheScreenWeakly)
{
    auto screen = open(postage("0"));
    fill(screen, { TLFAddPhotoImgv::uploaded });
    backEnd.route("POST", claimPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    screen->btnClickSubmit(nullptr);
    settleMore(1);
    // Watches the screen once the pop and the reset below have dropped the other references. A
    // pending reload that owned the screen would keep it alive and ask for the page again within
    // the two seconds.
    WeakRef<TLFWdtlTHHCashBackVC> weakScreen = screen;
    navigation->popToRootViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    screen = nullptr;
    auto pages = bodies(postagePagePath).size();
    Clock::advance(2);
    TestSupport::settleNetwork();
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_EQ(bodies(postagePagePath).size(), pages);
}

TEST_F(CashBackTest, LeavingAsksOnlyWithAnUploadedPhoto)
{
    auto screen = open(postage("0"));
    // An upload still under way does not count as uploaded, so the screen leaves at once and no
    // alert appears.
    fill(screen, { TLFAddPhotoImgv::uploading });
    back(screen);
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    EXPECT_NE(navigation->topViewController(), screen);

    screen = open(postage("0"));
    fill(screen, { TLFAddPhotoImgv::uploaded });
    back(screen);
    EXPECT_TRUE(TestSupport::runUntil([] { return AlertPresenter::shared().topAlert() != nullptr; }));
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertTitle(), "确认放弃操作？");
    // 否 declines to give up the form, so the same screen must still be on top.
    ASSERT_TRUE(AlertPresenter::shared().tapButton("否"));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(CashBackTest, AClaimShowsTwoOfItsPhotosAndTheBrowserPagesThroughThem)
{
    // Status 1 shows a claim too. Three photos arrive, the first of them null, but only two are
    // shown.
    auto screen = open(postage("1",
        { { "expressCompany", "顺丰速运" }, { "expressNo", "SF1" }, { "expressFee", "12.50" },
            { "csrExchImages", Json::array({ nullptr, "https://img.test/2.jpg", "https://img.test/3.jpg" }) } }));
    auto photos = row<TLFWdtlTHHCashBackShowPicture>(screen, "showPicture");
    ASSERT_TRUE(photos);
    EXPECT_FALSE(photos->maryImgv[0]->isHidden()) << "a null entry keeps its view, without a picture";
    EXPECT_FALSE(photos->maryImgv[1]->isHidden());
    EXPECT_EQ(photos->maryImgv[1]->tag, 20167001);
    ASSERT_TRUE(UIDriver::tap(photos->maryImgv[1]));
    UIViewController::finishTransitionsInFlight();
    auto browser = dynamicCast<MWPhotoBrowser>(navigation->topViewController());
    ASSERT_TRUE(browser);
    // The browser gets the two shown places, not the three in the reply. The null one keeps its
    // index, so tapping the second picture opens at 1 and photoAtIndex(0) has nothing to give.
    EXPECT_EQ(browser->numberOfPhotos(), 2u);
    EXPECT_EQ(browser->photoBrowser_From, MWPhotoBrowser::fromDark);
    EXPECT_EQ(browser->currentIndex(), 1u);
    EXPECT_FALSE(browser->photoAtIndex(0));
    EXPECT_TRUE(browser->photoAtIndex(1));
}

TEST_F(CashBackTest, TheWaybillFieldKeepsFifteenCharacters)
{
    auto screen = open(postage("0"));
    auto form = row<TLFWdtlTHHCashBackFillExpress>(screen, "fillExpress");
    ASSERT_TRUE(form);
    UIDriver::paste(form->textFieldExpressNO, "12345678901234567890");
    EXPECT_EQ(form->textFieldExpressNO->text(), "123456789012345");
    form->textFieldExpressNO->setText("");
    // The emoji takes two UTF-16 units, the 15th and 16th. A cut at 15 would split it, so it goes
    // whole and fourteen digits remain.
    UIDriver::paste(form->textFieldExpressNO, "12345678901234😀5");
    EXPECT_EQ(form->textFieldExpressNO->text(), "12345678901234");
}

}
