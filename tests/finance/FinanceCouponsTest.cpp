// The wealth coupons against the demo store's finance service: the five coupon requests and their replies, the
// user's coupons with their cards, unfolding and menu, the coupon history, and the picker at a purchase.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/coupons/TLCFXComCell.h"
#include "src/finance/coupons/TLCFXCouponAbledCell.h"
#include "src/finance/coupons/TLCFXCouponListV.h"
#include "src/finance/coupons/TLCFXMyAllCouponCell.h"
#include "src/finance/coupons/TLFFXActiveCouponVC.h"
#include "src/finance/coupons/TLFFXHistoryCouponVC.h"
#include "src/finance/coupons/TLFFXMyCouponVC.h"
#include "src/finance/coupons/TLFFXUseCouponVC.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/coupons/TLMFXUseCouponDB.h"
#include "src/finance/coupons/TLMFXYHQFPopView.h"
#include "src/finance/coupons/TLRFXActiveCheckCode.h"
#include "src/finance/coupons/TLRFXActiveCoupon.h"
#include "src/finance/coupons/TLRFXCheckCoupon.h"
#include "src/finance/coupons/TLRFXCouponUse.h"
#include "src/finance/coupons/TLRFXMyAllCoupon.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Drives the wealth coupon requests, cells, screens and loader against the demo store and checks
// the models and views that result. Single requests go through sendAndWait; screens are pushed by
// show, which settles the clock and the network before the test looks at them. Taps on rows are
// mostly made by calling the table methods directly, and cells are built the same way. The user
// lives in shared objects that the requests read, so the fixture fills them at login and clears
// them at teardown.
Json sentParameters(TLBaseDataRequest& request)
{
    // The parameters sit encrypted under encReqInfo and are compared in plain form; a request
    // without that field passes JSON null on.
    return TLJRPublicUnit::getJRResponseDecryptAES(request.getDicParam().value("encReqInfo", Json()));
}

class FinanceCouponsTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        ScreenStandIns::reset();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        // A plain root screen lies under whatever a test pushes, so going back from the tested
        // screen has somewhere to lead.
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
    }
    void TearDown() override
    {
        window->setHidden(true);
        // The user objects are shared by the whole process, so a login left in them would carry
        // over into the next test. The base teardown comes last, after the window and the user are
        // dealt with.
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
        TLFUserInfo::shared()->loginName.clear();
        DemoStoreRunTest::TearDown();
    }
    // Logs in at the store first, then fills the app's own user. Requests take userNo from
    // profileID and loginId from loginName, so both must be set before a test sends anything that
    // depends on them.
    void logInAs(const char* name, const char* profileID)
    {
        ASSERT_TRUE(logIn(name));
        TLFUserInfo::shared()->profileID = profileID;
        TLFUserInfo::shared()->loginName = name;
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    // Pushes without animation and settles, so the requests the screen makes on appearing have had
    // their time when it is returned.
    template <class Screen> Ref<Screen> show(Ref<Screen> screen)
    {
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // Moves the clock before the network settles, for work held back by a delay, and once more
    // afterwards, for what the replies set going. That makes one second of app time per call,
    // which matters to tests that depend on the clock.
    static void settle()
    {
        Clock::advance(0.5);
        TestSupport::settleNetwork();
        Clock::advance(0.5);
    }
    template <class Request> static bool sendAndWait(Request& request)
    {
        // The optional keeps three outcomes apart: no answer yet, success and failure. Without an
        // answer the expectation below fails and the method returns false, the same value as for a
        // refused request.
        std::optional<bool> succeeded;
        request.reqSuccess([&](TLBaseDataRequest&, long long) { succeeded = true; },
            [&](TLBaseDataRequest&, long long) { succeeded = false; }, nullptr);
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }
    // Builds the card through the list's own table method. A coupon takes a section of its own
    // with the card in row 0, so the section is the coupon's index. The result is null when the
    // cell is of another type.
    static Ref<TLCFXMyAllCouponCell> card(FinanceCouponListVC& list, long section)
    {
        return std::dynamic_pointer_cast<TLCFXMyAllCouponCell>(
            list.tableViewCellForRowAtIndexPath(*list.sbTableView, NSIndexPath::indexPathForRow(0, section)));
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

}

TEST_F(FinanceCouponsTest, EachRequestSendsItsParameters)
{
    // Nothing is sent in this test, so the user is set without logging in to the store.
    TLFUserInfo::shared()->profileID = "D100000001";
    TLFUserInfo::shared()->loginName = "tulo_demo";
    auto check = std::make_shared<TLRFXCheckCoupon>();
    check->strPackageNo = "P2P20260002";
    check->strBuyAmount = "2000";
    check->strCouponId = "FX0002";
    auto use = std::make_shared<TLRFXCouponUse>();
    use->strIsReqList = "1";
    use->strPackageNo = "P2P20260002";
    use->strPackageType = "020";
    use->strBuyAmount = "2000";
    // pageFlag and pageSize are expected below although they are not set here: the request adds Y
    // and 10 itself.
    auto list = std::make_shared<TLRFXMyAllCoupon>();
    list->strStartIndex = "2";
    list->strCouponState = "0";
    auto activate = std::make_shared<TLRFXActiveCoupon>();
    activate->strCouponCode = "TULOFX2016";
    activate->strVerifingCode = "7364";
    auto picture = std::make_shared<TLRFXActiveCheckCode>();
    // One request class serves both the picture and the note under the same reqType; isImg decides
    // whether userNo goes along.
    picture->isImg = true;
    auto note = std::make_shared<TLRFXActiveCheckCode>();
    struct Case {
        Ref<TLBaseDataRequest> request;
        Json expected;
    };
    const std::vector<Case> cases {
        { check,
            { { "reqType", "P600000001" }, { "userNo", "D100000001" }, { "packageNo", "P2P20260002" },
                { "buyAmount", "2000" }, { "couponId", "FX0002" } } },
        { use,
            { { "reqType", "P600000002" }, { "userNo", "D100000001" }, { "isReqList", "1" },
                { "packageNo", "P2P20260002" }, { "packageType", "020" }, { "buyAmount", "2000" } } },
        { list,
            { { "reqType", "P600000003" }, { "userNo", "D100000001" }, { "pageFlag", "Y" }, { "startIndex", "2" },
                { "pageSize", "10" }, { "useFlag", "0" } } },
        { activate,
            { { "reqType", "P600000004" }, { "userNo", "D100000001" }, { "couponCode", "TULOFX2016" },
                { "verifingCode", "7364" }, { "loginId", "tulo_demo" } } },
        { picture, { { "reqType", "P600000005" }, { "userNo", "D100000001" } } },
        { note, { { "reqType", "P600000005" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.value("reqType", ""));
        // Whole objects are compared, so a parameter too many fails just as a missing one does.
        EXPECT_EQ(sentParameters(*c.request), c.expected);
    }
}

TEST_F(FinanceCouponsTest, TheNoteAndThePictureOfTheActivation)
{
    logInAs("tulo_demo", "D100000001");
    auto code = std::make_shared<TLRFXActiveCheckCode>();
    // Old texts are put in first, so the checks below pass only if the reply overwrites them.
    code->strTitle = "旧";
    code->strContent = "旧";
    ASSERT_TRUE(sendAndWait(*code));
    EXPECT_EQ(code->strTitle, "如何获得理财券");
    EXPECT_NE(code->strContent.find("兑换码"), std::string::npos);

    // The same object is sent again as a picture request, which shows that its second reply fills
    // imgCode and leaves the title from the first.
    code->isImg = true;
    ASSERT_TRUE(sendAndWait(*code));
    ASSERT_TRUE(code->imgCode);
    // A width above 0 means the reply was turned into a real picture and not just an empty image
    // object.
    EXPECT_GT(code->imgCode->size().width, 0);
    EXPECT_EQ(code->strTitle, "如何获得理财券") << "a picture leaves the note alone";
}

TEST_F(FinanceCouponsTest, TheOfferForAPurchaseAndTheCheckOfACoupon)
{
    logInAs("tulo_demo", "D100000001");
    auto use = std::make_shared<TLRFXCouponUse>();
    use->strIsReqList = "1";
    use->strPackageNo = "P2P20260002";
    use->strPackageType = "020";
    use->strBuyAmount = "2500.00";
    ASSERT_TRUE(sendAndWait(*use));
    // Both pointers are checked with an assertion because the following lines read through them.
    ASSERT_TRUE(use->modCouponUse && use->modCouponUse->couponInfo);
    EXPECT_EQ(use->modCouponUse->couponInfo->couponId, "FX0002");
    // The coupon takes 20.00 off: 2500.00 - 20.00 = 2480.00. The check of the same coupon further
    // down must come to the same amount.
    EXPECT_EQ(use->modCouponUse->payAmount, "2480.00");
    EXPECT_EQ(use->modCouponUse->avaliableList.size(), 2u);
    EXPECT_EQ(use->modCouponUse->unavaliableList.size(), 4u);

    auto check = std::make_shared<TLRFXCheckCoupon>();
    check->strPackageNo = "P2P20260002";
    check->strBuyAmount = "2500.00";
    check->strCouponId = "FX0002";
    ASSERT_TRUE(sendAndWait(*check));
    EXPECT_EQ(check->strOrderAmount, "2500.00");
    EXPECT_EQ(check->strPayAmount, "2480.00");
}

TEST(TLMFXCouponInf, MapsEveryFieldAndAnEmptyListStaysEmpty)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMFXMyAllCoupon",
        Json { { "couponList",
                   Json::array({ { { "couponId", "FX1" }, { "couponNo", "N1" }, { "couponCarrierType", "1" },
                       { "startDate", "2016-12-01" }, { "dueDate", "2017-01-01" }, { "useState", "010" },
                       { "couponType", "1" }, { "resultDesc", "d" }, { "maxValue", "100" }, { "valueType", "1" },
                       { "resultValue", "5元" }, { "title", "t" }, { "extendInfo", Json::array({ "a" }) },
                       { "profitDesc", "p" }, { "couponDesc", "c" }, { "useStateNm", "未使用" } } }) },
            { "totalPage", "1" }, { "startIndex", "1" }, { "totalCount", "1" }, { "couponRulesUrl", "u" } }));
    // One list arrives as [] and the other is left out of the JSON altogether; both must end up
    // empty.
    auto use = std::make_shared<TLMFXUseCoupon>();
    use->toSelf(Json { { "avaliableList", Json::array() }, { "payAmount", "10" } });
    EXPECT_TRUE(use->avaliableList.empty());
    EXPECT_TRUE(use->unavaliableList.empty());
}

TEST(TLCFXMyAllCouponCell, TheArtworkAndStampFollowTheState)
{
    struct Case {
        const char* code;
        const char* artwork;
        const char* stamp;
    };
    // The unknown code 777 falls back to the look of 010, plain artwork without a stamp. 060 and
    // 090 share the greyed artwork name, but the stamp comes with 060 alone.
    for (const auto& c : std::vector<Case> { { "010", "JR_FX_Coupon", "" },
             { "050", "JR_FX_Coupon", "icon_yinzhang02_shiyong" }, { "040", "JR_FX_Coupon", "icon_yinzhang02_shiyong" },
             { "060", "JR_FX_CouponUnable", "icon_yinzhang01_guoqi" }, { "090", "JR_FX_CouponUnable", "" },
             { "777", "JR_FX_Coupon", "" } }) {
        SCOPED_TRACE(c.code);
        // A new cell for each code keeps the artwork or stamp of the previous case from hiding a
        // missing change.
        auto cell = std::make_shared<TLCFXMyAllCouponCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLCFXMyAllCouponCell::reuseIdentifier, false);
        cell->setStateWithCode(c.code);
        ASSERT_TRUE(cell->imgvCoupon->image());
        EXPECT_EQ(cell->imgvCoupon->image()->name(), c.artwork);
        EXPECT_EQ(cell->imgvMark->isHidden(), std::string(c.stamp).empty());
        // A cell without a stamp image counts as an empty name, so a hidden stamp must also have
        // no image left in it.
        EXPECT_EQ(cell->imgvMark->image() ? cell->imgvMark->image()->name() : std::string(), c.stamp);
    }
    auto history = std::make_shared<TLCFXMyAllCouponCell>();
    // The last argument makes it a history card, which hides the triangle because such cards do
    // not unfold.
    history->initWithStyle(UITableViewCellStyle::Default, "history", true);
    EXPECT_TRUE(history->imgvTrangle->isHidden());
}

TEST_F(FinanceCouponsTest, MyCouponsShowTheirCardsAndUnfoldOneAtATime)
{
    logInAs("tulo_demo", "D100000001");
    auto coupons = show(std::make_shared<TLFFXMyCouponVC>());
    auto& table = *coupons->sbTableView;
    ASSERT_EQ(coupons->numberOfSectionsInTableView(table), 6);
    EXPECT_FALSE(table.pullUpView->hasMore()) << "one page of six";
    auto first = card(*coupons, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->labYHInf->text(), "+1.0%");
    EXPECT_EQ(first->labState->text(), "未使用");
    // The coupon ends 101 days after the data's day, on the app's clock from 2026-01-01.
    EXPECT_EQ(first->labEndTime->text(), "结束时间：2026-04-12");
    EXPECT_EQ(card(*coupons, 4)->labState->text(), "已过期");

    // Despite its name this gives the row's present height, folded or not: exactly 101 when folded
    // and above 109 when the detail lines show. It asks the table method each time, so it follows
    // every tap.
    auto folded = [&](long section) {
        return *coupons->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, section));
    };
    EXPECT_DOUBLE_EQ(folded(0), 101);
    coupons->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_GT(folded(0), 109);
    coupons->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1));
    EXPECT_DOUBLE_EQ(folded(0), 101) << "the first folds when another unfolds";
    EXPECT_GT(folded(1), 109);
    // Tapping the open card again folds it and opens no other.
    coupons->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1));
    EXPECT_DOUBLE_EQ(folded(1), 101);
    // A coupon without detail lines keeps the folded height when unfolded.
    coupons->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 4));
    EXPECT_DOUBLE_EQ(folded(4), 101);
}

TEST_F(FinanceCouponsTest, AMemberWithoutCouponsIsToldSo)
{
    logInAs("tulo_fresh", "D100000002");
    auto coupons = show(std::make_shared<TLFFXMyCouponVC>());
    // An empty list hides the table and shows a text, whereas a failed first page puts up
    // superViewWarning, as the next test checks.
    EXPECT_TRUE(coupons->sbTableView->isHidden());
    EXPECT_TRUE(UIDriver::findByText(coupons->view(), "您还没有相关理财券"));
}

TEST_F(FinanceCouponsTest, AFailedFirstPageOffersARetryAndALaterOneStepsBack)
{
    logInAs("tulo_demo", "D100000001");
    auto coupons = show(std::make_shared<TLFFXMyCouponVC>());
    // Takes the demo store away, so the requests from here on fail.
    store.reset();
    // Pulling up asks for a further page. Its failure must put intPage back to 1, so that the next
    // pull asks for the same page again, and must leave the six loaded coupons in place.
    coupons->didBeginLoadData(*coupons->sbTableView->pullUpView);
    settle();
    EXPECT_EQ(coupons->intPage, 1);
    EXPECT_EQ(coupons->maryCoupon.size(), 6u);

    // A second screen, opened with the store gone, fails on its very first page and so has nothing
    // to fall back on.
    auto empty = std::make_shared<TLFFXMyCouponVC>();
    show(empty);
    ASSERT_TRUE(empty->superViewWarning);
    EXPECT_TRUE(empty->maryCoupon.empty());
}

TEST_F(FinanceCouponsTest, TheMenuOpensActivationHistoryAndRules)
{
    logInAs("tulo_demo", "D100000001");
    auto coupons = show(std::make_shared<TLFFXMyCouponVC>());
    // One more load runs before the menu is used, so the reload after the activation has to start
    // over and not add to what is there.
    coupons->didBeginLoadData(*coupons->sbTableView->pullUpView);
    settle();
    // The first menu entry is called by its selector name with a wrapped index, so the
    // registration of that name is covered too; the second entry is called directly below.
    coupons->performSelector("moreOptionClickWithIndex:", { Value(Json(0)) });
    settle();
    auto activation = std::dynamic_pointer_cast<TLFFXActiveCouponVC>(nav->topViewController());
    ASSERT_TRUE(activation);
    // Leaving without activating still reloads the list from the first page.
    coupons->intPage = 5;
    UIControl sender;
    activation->btnClickBack(sender);
    settle();
    EXPECT_EQ(nav->topViewController(), coupons);
    EXPECT_EQ(coupons->intPage, 1);
    // Six and not twelve: the reload replaced the coupons.
    EXPECT_EQ(coupons->maryCoupon.size(), 6u);

    coupons->moreOptionClickWithIndex(1);
    settle();
    auto history = std::dynamic_pointer_cast<TLFFXHistoryCouponVC>(nav->topViewController());
    ASSERT_TRUE(history);
    auto& table = *history->sbTableView;
    ASSERT_EQ(history->numberOfSectionsInTableView(table), 2);
    EXPECT_DOUBLE_EQ(*history->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 101);
    // A tap on a history card changes nothing, so the height stays at 101 before and after it.
    history->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_DOUBLE_EQ(*history->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 101);
    EXPECT_TRUE(card(*history, 0)->imgvTrangle->isHidden());
}

TEST_F(FinanceCouponsTest, ActivationNeedsBothCodesAndAFailureAsksForANewPicture)
{
    logInAs("tulo_demo", "D100000001");
    auto activation = show(std::make_shared<TLFFXActiveCouponVC>());
    ASSERT_TRUE(activation->btnTJ);
    EXPECT_FALSE(activation->btnTJ->isEnabled());
    EXPECT_EQ(activation->labYHQReaderTitle->text(), "如何获得理财券");

    // An empty scan and a missing one are both ignored, so strDHQ stays empty.
    activation->creditsScannerWithCode(std::string());
    activation->creditsScannerWithCode(std::nullopt);
    EXPECT_EQ(activation->strDHQ, "");
    activation->creditsScannerWithCode(std::string("TULOFX2016"));
    EXPECT_EQ(activation->strDHQ, "TULOFX2016");
    EXPECT_FALSE(activation->btnTJ->isEnabled()) << "a scan alone does not enable submitting";
    // The first argument tells the two inputs apart: false brings the exchange code, true the
    // check code. Submitting is enabled once both are filled in.
    activation->getCellContentWith(false, "TULOFX2016");
    EXPECT_FALSE(activation->btnTJ->isEnabled());
    // The button looks at whether a check code is there and not at its value, so the wrong 0000
    // enables it and the refusal comes from the store.
    activation->getCellContentWith(true, "0000");
    EXPECT_TRUE(activation->btnTJ->isEnabled());

    UIControl sender;
    activation->btnTiJiaoClick(sender);
    settle();
    // After a refusal the check code is used up: it is emptied, which disables the button until a
    // new one is typed, while the longer exchange code need not be entered again.
    EXPECT_EQ(activation->strCheckCode, "");
    EXPECT_FALSE(activation->btnTJ->isEnabled());
    EXPECT_EQ(activation->strDHQ, "TULOFX2016") << "the exchange code stays";

    bool left = false;
    // The block is set after the refused attempt, so it can report nothing but the second
    // submission.
    activation->blockActiveSuccess = [&left] { left = true; };
    activation->getCellContentWith(true, "7364");
    activation->btnTiJiaoClick(sender);
    activation->btnTiJiaoClick(sender);
    TestSupport::settleNetwork();
    // The success block need not run together with the reply, so the test waits for its flag as
    // well as for the network.
    TestSupport::runUntil([&left] { return left; }, 2);
    TestSupport::settleNetwork();
    Clock::advance(0.4);
    EXPECT_TRUE(left);
    // A second tap while the first ran sent nothing: the last reply is the success, not a refusal of the used code.
    EXPECT_EQ(activation->reqActive->idHandleredResult.value("isSuccess", ""), "Y");
    // Asks the store itself and not a screen: the six coupons of this member have become seven,
    // with the activated one in front. Seven fit on the first page, which holds ten.
    auto list = std::make_shared<TLRFXMyAllCoupon>();
    list->strStartIndex = "1";
    list->strCouponState = "1";
    ASSERT_TRUE(sendAndWait(*list));
    ASSERT_EQ(list->modCouponList->couponList.size(), 7u);
    EXPECT_EQ(list->modCouponList->couponList[0]->couponId, "FX0101");
}

TEST(TLCFXComCell, AContentLineMakesTheRowTaller)
{
    // A row without a content line is 45 high; with one it must grow by more than 13, that is,
    // beyond 58.
    EXPECT_DOUBLE_EQ(TLCFXComCell::getCellHeightWithContent(""), 45);
    EXPECT_GT(TLCFXComCell::getCellHeightWithContent("预计多赚8.33元"), 45 + 13);
    auto cell = std::make_shared<TLCFXComCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "coupon");
    // The description is placed from the title's width, so the title is set first. A title
    // starting at 15 and 100 wide, for instance, would put the description at 128.
    cell->setStrTitle("理财券（2张可用）");
    cell->setStrDesc("抵扣20.00元");
    auto title = cell->labTitle->frame();
    EXPECT_DOUBLE_EQ(cell->labDesc->frame().origin.x, title.origin.x + title.size.width + 13);
    // The description fills the room up to the arrow and stops 15 short of it.
    EXPECT_DOUBLE_EQ(
        cell->labDesc->frame().origin.x + cell->labDesc->frame().size.width + 15, cell->imgvRight->frame().origin.x);
}

TEST(TLMFXYHQFPopView, WidensToItsTextsWithinTheScreenAndOnlyAnOutsideTapCloses)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto host = std::make_shared<UIView>();
    host->initWithFrame(window->bounds());
    window->addSubview(host);
    // A short and a long text: the long one pushes the list beyond the 100 of its anchor.
    const std::vector<std::string> texts { "返现5.00元", "加息券1.0%加息收益12.00元到期后发放至稳钱袋账户" };

    auto end = std::make_shared<TLMFXYHQFPopView>();
    end->showInfEndWithInf(texts, CGRect { 20, 100, 100, 50 }, true, host);
    ASSERT_TRUE(end->tabvList);
    auto frame = end->tabvList->frame();
    // Two texts give a height of 60, so 30 for each line.
    EXPECT_DOUBLE_EQ(frame.size.height, 60);
    EXPECT_LE(frame.size.width, 200);
    EXPECT_GT(frame.size.width, 100);
    EXPECT_DOUBLE_EQ(frame.origin.x, 10) << "never left of 10 when anchored at its end";
    end->hiddenAllFloatView();

    auto start = std::make_shared<TLMFXYHQFPopView>();
    start->showInfEndWithInf(texts, CGRect { 250, 100, 100, 50 }, false, host);
    ASSERT_TRUE(start->tabvList);
    frame = start->tabvList->frame();
    // Starting at 250 and wider than 100, the list would run past 350. It is shifted left instead,
    // until its right edge lies at 310.
    EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width, 310);

    ASSERT_TRUE(UIDriver::tap(start->tabvList).ok());
    EXPECT_TRUE(start->tabvList) << "a tap on the list keeps it";
    // With its right edge at 310 and a width of 200 at most, the list begins at 110 or further
    // right, so a tap at x 20 lands outside it.
    ASSERT_TRUE(UIDriver::tapAt(start, CGPoint { 20, 400 }).ok());
    EXPECT_FALSE(start->tabvList);
    EXPECT_FALSE(start->superview());

    auto none = std::make_shared<TLMFXYHQFPopView>();
    // Without texts there is nothing to show, and the view is not added to the host at all.
    none->showInfEndWithInf({}, CGRect { 20, 100, 100, 50 }, true, host);
    EXPECT_FALSE(none->superview());
    // This test has no fixture to hide its window, so it does that itself.
    window->setHidden(true);
}

TEST_F(FinanceCouponsTest, TheLoaderHandsOverTheOfferInOrderAndOnlyTheLatestCheck)
{
    logInAs("tulo_demo", "D100000001");
    auto screen = show(std::make_shared<SBViewController>());
    auto loader = std::make_shared<TLMFXUseCouponDB>();
    // The loader is given a plain screen, which keeps requests of a real coupon screen out of the
    // test.
    loader->initWithSupeVC(screen);

    std::vector<std::string> offer;
    loader->reqGetCouponInfWithHubView(screen->view(), "1", "P2P20260002", "2500.00", "020",
        [&](const std::string& count, const std::vector<Ref<TLMFXCouponInf>>& usable,
            const std::vector<Ref<TLMFXCouponInf>>& unusable, const std::string& notes, const std::string& pay,
            const Ref<TLMFXCouponInf>& forward) {
            // The callback's values are put in one list of strings, with empty text for missing
            // notes or a missing coupon, so a single comparison covers their order as well.
            offer = { count, std::to_string(usable.size()), std::to_string(unusable.size()),
                notes.empty() ? "" : "notes", pay, forward ? forward->couponId : "" };
        });
    ASSERT_TRUE(TestSupport::runUntil([&] { return !offer.empty(); }));
    EXPECT_EQ(offer, (std::vector<std::string> { "2", "2", "4", "notes", "2480.00", "FX0002" }));

    // Two checks in a row: only the second reports; a refused check gives no result.
    std::vector<std::string> checks;
    auto record = [&](const std::string& order, const std::string& pay) { checks.push_back(order + "/" + pay); };
    loader->reqCheckCouponWithHubView(screen->view(), "P2P20260002", "2500.00", "FX0002", record);
    // Keeps the earlier request so that it can be compared with the one the second check creates.
    auto first = loader->reqCheckCoupon;
    loader->reqCheckCouponWithHubView(screen->view(), "P2P20260002", "3000.00", "FX0002", record);
    EXPECT_NE(loader->reqCheckCoupon, first);
    settle();
    settle();
    // 3000.00 - 20.00 = 2980.00. Had the first check reported as well, 2500.00/2480.00 would stand
    // in the list too.
    EXPECT_EQ(checks, (std::vector<std::string> { "3000.00/2980.00" }));

    loader->reqCheckCouponWithHubView(screen->view(), "P2P20260002", "2500.00", "NOSUCH", record);
    settle();
    settle();
    // The count is still 1 because a refusal does not call record, not even with empty amounts.
    EXPECT_EQ(checks.size(), 1u);
}

namespace {

// Prepares a picker for one purchase. The purchase fields must be set before the screen is shown,
// because the offer is asked for with them. An empty chosenId leaves the picker without a choice.
Ref<TLFFXUseCouponVC> makePicker(const std::string& amount, const std::string& chosenId)
{
    auto picker = std::make_shared<TLFFXUseCouponVC>();
    picker->strPackageType = "020";
    picker->strPackageNo = "P2P20260002";
    picker->strBuyAmount = amount;
    if (!chosenId.empty()) {
        // The opener's own copy of the coupon: found in the list by its id only.
        picker->modSelectedYHQ = std::make_shared<TLMFXCouponInf>();
        picker->modSelectedYHQ->couponId = chosenId;
    }
    return picker;
}

// Works for the usable and the unusable list alike. A row that holds no coupon, such as the
// activation row, gives null.
Ref<TLCFXCouponAbledCell> couponRow(TLCFXCouponListV& list, long row)
{
    return std::dynamic_pointer_cast<TLCFXCouponAbledCell>(
        list.tableViewCellForRowAtIndexPath(*list.tabvList, NSIndexPath::indexPathForRow(row, 0)));
}

// Builds the cell of each coupon anew and reads its tick, so the answer shows the list's present
// choice and not what an older cell displayed. The rows are counted from maryCouponList, which
// leaves out the activation row.
std::vector<bool> ticks(TLCFXCouponListV& list)
{
    std::vector<bool> shown;
    for (long row = 0; row < static_cast<long>(list.maryCouponList.size()); ++row)
        shown.push_back(couponRow(list, row)->isSelected);
    return shown;
}

}

TEST_F(FinanceCouponsTest, ThePickerTicksTheChosenCouponByIdAndHandsTheChoiceBackOnce)
{
    logInAs("tulo_demo", "D100000001");
    auto picker = makePicker("2500.00", "FX0002");
    std::vector<std::string> handedBack;
    // No choice reaches the block as a null coupon and is noted as none, which differs from the
    // block not being called.
    picker->blockSelected
        = [&](const Ref<TLMFXCouponInf>& coupon) { handedBack.push_back(coupon ? coupon->couponId : "none"); };
    show(picker);
    // The titles carry the size of each list, 2 and 4.
    EXPECT_EQ(picker->categaryBarVC->maryTitle, (std::vector<std::string> { "可用理财券(2)", "不可用理财券(4)" }));
    auto& usable = *picker->vcAble;
    EXPECT_EQ(ticks(usable), (std::vector<bool> { false, true }));
    // A coupon that cannot be used has no tick to show, so the tick image is hidden in its row.
    EXPECT_TRUE(couponRow(*picker->vcUnable, 0)->imgvSelected->isHidden());
    EXPECT_EQ(couponRow(usable, 1)->labTime->text(), "有效期至" + usable.maryCouponList[1]->dueDate);

    // The unusable list ignores taps.
    picker->vcUnable->tableViewDidSelectRowAtIndexPath(*picker->vcUnable->tabvList, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(picker->modSelectedYHQ->couponId, "FX0002");
    // Another coupon moves the tick; a reload finds it again by id.
    usable.tableViewDidSelectRowAtIndexPath(*usable.tabvList, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(picker->modSelectedYHQ->couponId, "FX0001");
    // The offer is asked for again while FX0001 is chosen, so the tick must be found by id in the
    // newly loaded list.
    picker->loadOffer();
    settle();
    EXPECT_EQ(ticks(usable), (std::vector<bool> { true, false }));
    // A second tap on the ticked coupon chooses none.
    usable.tableViewDidSelectRowAtIndexPath(*usable.tabvList, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_FALSE(picker->modSelectedYHQ);
    EXPECT_EQ(ticks(usable), (std::vector<bool> { false, false }));

    UIControl sender;
    picker->btnBackClick(sender);
    // The second back tap comes before anything settles, so it arrives while the picker is still
    // leaving. The single none below shows that the choice is not handed over twice.
    picker->btnBackClick(sender);
    settle();
    EXPECT_EQ(handedBack, (std::vector<std::string> { "none" }));
    EXPECT_NE(nav->topViewController(), picker);
}

TEST_F(FinanceCouponsTest, ThePickerShowsEachListsEmptyTextAndReloadsAfterTheActivation)
{
    logInAs("tulo_fresh", "D100000002");
    auto picker = show(makePicker("2500.00", "FX0002"));
    EXPECT_EQ(picker->categaryBarVC->maryTitle, (std::vector<std::string> { "可用理财券(0)", "不可用理财券(0)" }));
    auto& usable = *picker->vcAble;
    auto& table = *usable.tabvList;
    // In an empty list row 0 holds the empty text at a height of 225 and row 1 the activation
    // entry at 45.
    EXPECT_DOUBLE_EQ(*usable.tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0)), 225);
    EXPECT_LT(*usable.tableViewHeightForHeaderInSection(table, 0), 1);
    EXPECT_DOUBLE_EQ(*usable.tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1)), 45);
    // Row 0 is built in both lists before their viewEmpty is searched for its text.
    usable.tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 0));
    picker->vcUnable->tableViewCellForRowAtIndexPath(*picker->vcUnable->tabvList, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_TRUE(UIDriver::findByText(picker->vcAble->viewEmpty, "此订单暂无可用理财券"));
    EXPECT_TRUE(UIDriver::findByText(picker->vcUnable->viewEmpty, "此订单暂无理财券"));
    // The unusable list keeps one section even without coupons, as its empty text needs a row.
    EXPECT_EQ(picker->vcUnable->numberOfSectionsInTableView(*picker->vcUnable->tabvList), 1);

    // The activation row opens the activation; leaving it, even without activating, asks for the offer again.
    usable.tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 1));
    settle();
    auto activation = std::dynamic_pointer_cast<TLFFXActiveCouponVC>(nav->topViewController());
    ASSERT_TRUE(activation);
    // Both titles would read the same before and after the reload, so a false title is put in
    // first; its disappearance proves that the offer was loaded again.
    picker->categaryBarVC->setCategaryTitle("stale", 0);
    UIControl sender;
    activation->btnClickBack(sender);
    settle();
    EXPECT_EQ(picker->categaryBarVC->maryTitle[0], "可用理财券(0)");
    // The offer has no FX0002 for this member, yet the choice the picker was opened with survives
    // both loads.
    EXPECT_EQ(picker->modSelectedYHQ->couponId, "FX0002") << "a coupon not on offer is handed back unchanged";
}
