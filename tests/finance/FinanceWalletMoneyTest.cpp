// The wallet's card and money requests (the pairs each sends, the encrypted inputs), the bound-card list and the
// card detail with its unbinding, against the demo store's wallet service.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCWQDCardCustomHeader.h"
#include "src/finance/wallet/TLCWQDMoneyRows.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/finance/wallet/TLFWQDBankCardDetailVC.h"
#include "src/finance/wallet/TLFWQDCardListVC.h"
#include "src/finance/wallet/TLFWQDChargeVC.h"
#include "src/finance/wallet/TLFWQDMingXiReq.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLFWQDResultVC.h"
#include "src/finance/wallet/TLFWQDSetVC.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/finance/wallet/TLWQDGesturePasswordController.h"
#include "src/finance/wallet/TLWQDSSMMTool.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCSwitch.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"
#include "tests/finance/WalletCardsFixture.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Reads the key from the bundle's settings, so the tests decrypt with whatever key is configured
// there and not with a copy of it. The get throws if the setting isn't a string.
std::string fieldKey() { return NSBundle::mainBundle()->setting("TLFWQDPublicUnit.fieldKey").get<std::string>(); }

// The request's own pairs, the envelope's taken away.
Json ownPairs(SBRequest& request)
{
    // The pairs are held in a local value, so erasing the envelope here changes just what the
    // tests compare. "key" has to go with the others because it is a signature over the pairs, and
    // a fixed table of expected pairs can't hold it.
    auto sent = request.getDicParam();
    for (const char* envelope : { "profileID", "version", "systemNo", "key" })
        sent.erase(envelope);
    return sent;
}

// Reduces the pairs to their names, so that a test can check exactly which pairs are sent while
// the encrypted values are decrypted and compared one by one.
std::set<std::string> keysOf(const Json& pairs)
{
    std::set<std::string> keys;
    for (const auto& item : pairs.items())
        keys.insert(item.key());
    return keys;
}

// Reads the transport choice a request made for itself. The field is read through a pointer to the base's member,
// which is valid for any request; the request is never treated as this type.
struct HttpsProbe : SBRequest {
    // Naming the member through the derived struct is what satisfies the access check. The
    // resulting pointer still has the base class's type, since the member is declared there, so it
    // can be applied to any SBRequest without a cast.
    static bool https(const SBRequest& request) { return request.*(&HttpsProbe::isHttpsReq_); }
};

// Gives plain request objects a logged-in user without a store or a screen. The user objects are
// shared by the whole process, so what SetUp writes has to be undone in TearDown, or later tests
// would run as this user.
class WalletMoneyRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    void TearDown() override
    {
        TLFUserInfo::shared()->profileID.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
    }
};

}

// Builds each request with nothing set, checks its own pairs, signature, transport and path from
// one table, then sets a few fields and reads the pairs again. An unset value must still be sent
// as an empty string: leaving the pair out would fail the exact comparison.
TEST_F(WalletMoneyRequestTest, EachRequestSendsItsPairsOnItsPathWithUnsetValuesEmpty)
{
    TLRWQDCardJieBangRequest unbind;
    TLRWQDCheckLimitCardRequest limit;
    TLRWQDChargeRequest charge;
    TLRWQDTiXianViewInfoRequest page;
    TLRWQDTiXianAlertInfoRequest alert;
    TLRWQDTiXianOrderRequest order;
    TLRWQDTradingCodeRequest code;
    // Holds a plain pointer to a request that lives in the test body, so the requests have to be
    // declared before the table and outlive it.
    struct Case {
        SBRequest* request;
        const char* path;
        Json pairs;
    };
    // A braced list of pairs that start with a string becomes a JSON object. The request without
    // pairs of its own needs Json::object(), because empty braces would make a null, which is not
    // equal to an empty object. The one pair that is not empty by default is "opType", which goes
    // as "0".
    const Case cases[] = {
        { &unbind, "unbindbankById.jsp", { { "bankCardId", "" } } },
        { &limit, "bindedAndLimitCard.jsp", Json::object() },
        { &charge, "deposit.jsp",
            { { "bankCardId", "" }, { "bankNo", "" }, { "bankType", "" }, { "amount", "" }, { "password", "" },
                { "verifyCode", "" } } },
        { &page, "queryWithdrawalBaseInfo.jsp",
            { { "opType", "0" }, { "bankId", "" }, { "bankCode", "" }, { "bankType", "" } } },
        { &alert, "queryWithdrawalInfo.jsp",
            { { "bankCode", "" }, { "bankType", "" }, { "bankName", "" }, { "bankCardTailNo", "" }, { "amount", "" },
                { "redeemTypeValue", "" } } },
        { &order, "withDrawal.jsp",
            { { "getType", "" }, { "bankCode", "" }, { "bankCardId", "" }, { "bankType", "" }, { "amount", "" },
                { "password", "" }, { "verifyCode", "" } } },
        { &code, "sendVerifyCode.jsp", { { "type", "" }, { "cardId", "" }, { "bankCode", "" } } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ownPairs(*c.request), c.pairs) << c.path;
        auto sent = c.request->getDicParam();
        EXPECT_EQ(sent.value("profileID", ""), "D100000001") << c.path;
        // The signature is worked out again over pairs that already contain "key". The two can
        // agree only if the signing leaves that pair out of its input, so a change that signs
        // every pair would fail here.
        EXPECT_EQ(sent.value("key", ""), TLFWQDPublicUnit::getWQDSign(sent)) << c.path;
        auto url = c.request->getStrRequestURL();
        EXPECT_TRUE(HttpsProbe::https(*c.request)) << c.path;
        // Looks for the path inside the whole address, so the host and anything after the path are
        // left open. The transport choice is checked separately through the probe.
        EXPECT_NE(url.find(std::string("/mobile/profile/richTreasure/") + c.path), std::string::npos) << url;
    }

    // Set values go as they are; the kind goes as "getType" to the withdrawal and "redeemTypeValue" to its panel.
    page.enumReqType = 1;
    // These assignments come after the loop because the table's pointers refer to the same
    // objects; set earlier, they would change the pairs the table expects.
    page.strBankID = "B01";
    page.StrBankType = "010";
    EXPECT_EQ(ownPairs(page).value("opType", ""), "1");
    EXPECT_EQ(ownPairs(page).value("bankType", ""), "010");
    order.strChooseType = "1";
    alert.strChooseType = "1";
    EXPECT_EQ(ownPairs(order).value("getType", ""), "1");
    EXPECT_EQ(ownPairs(alert).value("redeemTypeValue", ""), "1");
    unbind.strCardID = "C1001";
    EXPECT_EQ(ownPairs(unbind).value("bankCardId", ""), "C1001") << "the unbinding sends the id plain";
}

// Walks the card id through three states: unset gives an empty pair, set to the empty string gives
// a ciphertext that decrypts to "", and set to an id gives a ciphertext of that id. Unset and
// empty must therefore stay distinguishable in the field's type.
TEST_F(WalletMoneyRequestTest, TheCardDetailEncryptsItsIdWithTheFieldKeyOnlyWhenSet)
{
    TLRWQDCardDetailRequest detail;
    // The fallback "?" separates a missing pair from an empty one: a missing "bankCardId" would
    // yield "?" and fail, while a pair sent empty yields "".
    EXPECT_EQ(ownPairs(detail).value("bankCardId", "?"), "") << "unset: empty, unencrypted";
    detail.strCardID = "";
    auto sealedEmpty = ownPairs(detail).value("bankCardId", "");
    EXPECT_FALSE(sealedEmpty.empty());
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(sealedEmpty, fieldKey()), "");
    detail.strCardID = "C1001";
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(ownPairs(detail).value("bankCardId", ""), fieldKey()), "C1001");
}

// Shows that the caller encrypts here, unlike the card detail request: the card id and password
// are assigned already sealed and decrypt once with the wallet's own key, so the request must not
// seal them a second time.
TEST_F(WalletMoneyRequestTest, TheCodeRequestSendsItsOptionalPairsOnlyWhenSetAndKeepsThemBetweenSends)
{
    TLRWQDTradingCodeRequest code;
    code.strType = "009";
    code.strCardId = walletSealed("C1001");
    code.strBankCode = "B01";
    code.strAmount = "100";
    code.strPassword = walletSealed("123456");
    auto sent = ownPairs(code);
    EXPECT_EQ(keysOf(sent), (std::set<std::string> { "type", "cardId", "bankCode", "amount", "password" }))
        << "a deposit code has no kind";
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(sent.value("cardId", ""), TLBCommonCrypto::keyOfWQD()), "C1001");
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(sent.value("password", ""), TLBCommonCrypto::keyOfWQD()), "123456");

    // The next send, a withdrawal code, sets the type and kind only: the amount and password go again.
    code.strType = "010";
    // Before this the kind was unset and its pair was absent. Assigning an empty string counts as
    // set, so the pair now goes out with an empty value; testing the field for emptiness instead
    // would drop it.
    code.strGetType = "";
    sent = ownPairs(code);
    EXPECT_EQ(sent.value("type", ""), "010");
    EXPECT_EQ(sent.value("getType", "?"), "") << "a set empty kind is sent";
    EXPECT_EQ(sent.value("amount", ""), "100");
    EXPECT_FALSE(walletSealed("").empty()) << "an empty source is encrypted as the empty text";
}

// Opens the same list in its three modes and checks title, section count, row height and where a
// tap leads. Section 0 is the row that adds a card and sections 1 to 3 are the cards, so section n
// shows maryCardList[n - 1].
TEST_F(WalletCardsTest, EachModeHasItsTitleRowsAndTapTarget)
{
    ScreenStandIns::replaceScreen("TLFWQDChargeVC", { "modChargeBankInfo", "prop27" });
    ScreenStandIns::replaceScreen("TLFWQDTiXianVC", { "modTXBankInfo", "prop27" });
    struct Case {
        long long mode;
        const char* title;
        double cardHeight;
    };
    // The withdrawal list's card rows are 64 high instead of 44 because they have room for a
    // second line, the amount that can be withdrawn.
    for (auto c : { Case { 0, "银行卡管理", 44 }, Case { 1, "存入", 44 }, Case { 2, "取现", 64 } }) {
        auto list = openList(c.mode);
        EXPECT_EQ(list->modeTitle(), c.title);
        EXPECT_EQ(list->numberOfSectionsInTableView(*list->sbTableView), 4) << "the add row and three cards";
        EXPECT_EQ(list->tableViewHeightForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 1)),
            c.cardHeight);
        // Returns to the root before the next list is opened, so that the lists don't pile up on
        // one navigation stack.
        nav->popToRootViewControllerAnimated(false);
    }

    // Management opens the detail; the deposit list stops at the frozen card with its prompt, the withdrawal
    // list does not (its own flag is off).
    auto manage = openList(0);
    tap(manage, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFWQDBankCardDetailVC>(nav->topViewController()));
    nav->popToRootViewControllerAnimated(false);
    auto depositList = openList(1);
    // Empties the log, so that front() below is the first screen created by the taps that follow.
    // The tap on the frozen card comes first and must add nothing, or the entry checked after the
    // second tap would be wrong.
    ScreenStandIns::reset();
    tap(depositList, 3);
    EXPECT_EQ(nav->topViewController(), depositList);
    EXPECT_TRUE(toastShows("该银行卡暂不支持存入"));
    tap(depositList, 1);
    EXPECT_EQ(ScreenStandIns::log().front(), "TLFWQDChargeVC init");
    nav->popToRootViewControllerAnimated(false);
    auto withdrawList = openList(2);
    ScreenStandIns::reset();
    tap(withdrawList, 3);
    ASSERT_FALSE(ScreenStandIns::log().empty());
    EXPECT_EQ(ScreenStandIns::log().front(), "TLFWQDTiXianVC init");

    // The withdrawal row of a card without an amount centres the name; a reused row with an amount shows both.
    auto row = std::dynamic_pointer_cast<TLCWQDTiXianCardListCell>(
        withdrawList->tableViewCellForRowAtIndexPath(*withdrawList->sbTableView, NSIndexPath::indexPathForRow(0, 3)));
    EXPECT_TRUE(row->labTXMoney->isHidden());
    EXPECT_EQ(row->labBankName->frame().origin.y, 24);
    // Hands the first card's model to the cell built for the third card, as a table does when it
    // reuses a row. The update must undo what the card without an amount left behind: the label
    // shows again and the name moves from 24 back up to 15.
    row->updateTiXianCellSubviewsWithModel(withdrawList->maryCardList[0]);
    EXPECT_FALSE(row->labTXMoney->isHidden());
    EXPECT_EQ(row->labTXMoney->text(), "可提现12345.67元");
    EXPECT_EQ(row->labBankName->frame().origin.y, 15);
}

// With the account status "0" a tap on a card must stay on the list and raise the prompt instead
// of opening the deposit form.
TEST_F(WalletCardsTest, WithoutAPayPasswordTheMoneyListsOfferToSetOne)
{
    TLFUserInfo::shared()->virtualAccountStatus = "0";
    auto list = openList(1);
    tap(list, 1);
    EXPECT_EQ(nav->topViewController(), list);
    auto alert = std::dynamic_pointer_cast<UIAlertView>(AlertPresenter::shared().topAlert());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "您还没有设置支付密码，是否现在设置？");
    // The presenter is shared, so the alert is taken down here instead of being left up when the
    // test ends. Button 0 closes it without going on to set a password.
    alert->dismissWithClickedButtonIndex(0, false);
}

// Loads 25 cards as a page of 20 and a page of 5. After the second page hasMore must be false, and
// a further pull must not reach the store.
TEST_F(WalletCardsTest, TwentyFiveCardsComeInTwoPagesAndTheLimitStopsAdding)
{
    giveCards(25);
    auto list = openList(0);
    EXPECT_EQ(list->maryCardList.size(), 20u);
    EXPECT_TRUE(list->sbTableView->pullUpView->hasMore());
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    settle();
    EXPECT_EQ(list->maryCardList.size(), 25u);
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());
    // Taking the lines also clears them. Without this call the requests of the first two pages
    // would still be in the log and the emptiness check below would fail.
    store->takeReceivedLines();
    list->didBeginLoadData(*list->sbTableView->pullUpView);
    settle();
    EXPECT_TRUE(store->takeReceivedLines().empty()) << "the last page asks for nothing more";

    // Section 0 is the add row. With 25 cards bound the tap is answered by a toast and the list
    // stays on top.
    tap(list, 0);
    EXPECT_EQ(nav->topViewController(), list);
    EXPECT_TRUE(toastShows("您银行卡张数已达到上限，请先解绑银行卡再添加"));
}

// Follows one card from the list to its detail, checks the texts there, then cancels and confirms
// the unbinding and ends back on a reloaded list.
TEST_F(WalletCardsTest, TheDetailShowsItsLimitsAndOneUnbindingTakesTheCardOffTheList)
{
    auto list = openList(0);
    tap(list, 1);
    auto detail = std::dynamic_pointer_cast<TLFWQDBankCardDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail && detail->modelCardDetail);
    EXPECT_EQ(detail->strLimit, "单笔限额5.00万元，单日限额10.00万元");
    EXPECT_EQ(detail->viewHeader->labBankLastNum->text(), "储蓄卡(2222)");
    auto holder = std::dynamic_pointer_cast<TLCWQDCardDetailCell>(
        detail->tableViewCellForRowAtIndexPath(*detail->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_FALSE(holder->labRight->text().empty());
    // The limit row's height follows the measured text plus 30, so a longer limit text makes a
    // taller row. The measured size has to be known before the table asks for heights.
    EXPECT_EQ(detail->tableViewHeightForRowAtIndexPath(*detail->sbTableView, NSIndexPath::indexPathForRow(0, 3)),
        detail->sizeLimit.height + 30);

    UIControl sender;
    detail->btnJieBangClick(sender);
    ASSERT_TRUE(detail->alertPromp);
    // Button 0 cancels, and the same alert is then confirmed below. Cancelling must therefore not
    // mark the unbinding as started, or the confirmations would send nothing.
    detail->customAlertViewClickedButtonAtIndex(*detail->alertPromp, 0);
    store->takeReceivedLines();
    // Both confirmations arrive before settle() lets the reply in, so the second meets a request
    // still on its way. The detail has to remember that one is running; waiting for the reply to
    // close the screen would be too late.
    detail->customAlertViewClickedButtonAtIndex(*detail->alertPromp, 1);
    detail->customAlertViewClickedButtonAtIndex(*detail->alertPromp, 1);
    settle();
    EXPECT_EQ(TestSupport::entriesStartingWith(
                  store->takeReceivedLines(), "POST mobile.tulo.example/mobile/profile/richTreasure/unbindbankById.jsp")
                  .size(),
        1u)
        << "one unbinding however often it is confirmed";
    EXPECT_TRUE(toastShows("解绑成功！"));
    EXPECT_EQ(nav->topViewController(), list);
    EXPECT_EQ(list->maryCardList.size(), 2u) << "the list reloads without the card";
}

TEST_F(WalletCardsTest, TheDetailShowsTheHoldersIdentityNumberMasked)
{
    auto list = openList(0);
    tap(list, 1);
    auto detail = std::dynamic_pointer_cast<TLFWQDBankCardDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail && detail->modelCardDetail);
    // Asks the table for the cell on each call, so the text is built again from the model's
    // current number and not read from an earlier cell.
    auto identityRow = [&] {
        return std::dynamic_pointer_cast<TLCWQDCardDetailCell>(
            detail->tableViewCellForRowAtIndexPath(*detail->sbTableView, NSIndexPath::indexPathForRow(0, 1)))
            ->labRight->text();
    };
    EXPECT_EQ(identityRow(), "320***********1234") << "the store sends it masked";
    // A service that sends the whole number still has it shown masked.
    detail->modelCardDetail->idCardNo = "320102198001011234";
    EXPECT_EQ(identityRow(), "320***********1234");
}

// The limits count in units of ten thousand yuan. A negative value on either side replaces the
// whole text, a grouping comma is dropped ("1,000" gives 1000.00) and an empty limit reads as
// 0.00. Halves round up: 12345678.125 becomes 12345678.13, where formatting a binary double that
// rounds ties to even would print 12345678.12.
TEST(WalletCardDetail, LimitTextsReadDecimalsAndTheBankSetsNegativeLimits)
{
    struct Case {
        const char* times;
        const char* day;
        const char* text;
    };
    for (auto c :
        { Case { "5", "20", "单笔限额5.00万元，单日限额20.00万元" }, Case { "-1", "20", "具体限额以银行为准" },
            Case { "5", "-1", "具体限额以银行为准" }, Case { "1,000", "", "单笔限额1000.00万元，单日限额0.00万元" },
            Case { "0.005", "12345678.125", "单笔限额0.01万元，单日限额12345678.13万元" } })
        EXPECT_EQ(walletCardDetailLimitText(c.times, c.day), c.text) << c.times << " " << c.day;
}

namespace {

// Builds the wallet state the settings screen is opened with. The card count given here is what
// the screen shows until the limit reply arrives, so a test can make the two differ on purpose.
Ref<TLMWQDHomeMod> homeModel(const char* state, int cards, const char* activeMobile, const char* payPassword)
{
    auto home = std::make_shared<TLMWQDHomeMod>();
    home->vezAccountState = state;
    home->bankCardNumber = cards;
    home->isActivatityMobile = activeMobile;
    home->mobileNumber = "13800138000";
    home->isHavePayPwd = payPassword;
    home->name = "途洛";
    return home;
}

// Flattens the three sections into one list of "title|content", with "|>" added where the row
// leads further. A row without content keeps both bars, as in "手势密码管理||>", so a missing content
// can't be mistaken for a missing arrow.
std::vector<std::string> rowTitles(TLFWQDSetVC& settings)
{
    std::vector<std::string> rows;
    for (long section = 0; section < 3; ++section)
        for (long row = 0; row < settings.tableViewNumberOfRowsInSection(*settings.sbTableView, section); ++row) {
            auto item = settings.rowAt(section, row);
            rows.push_back(item.title + "|" + item.content + (item.hasMore ? "|>" : ""));
        }
    return rows;
}

}

// Checks the rows after the limit reply for one wallet, then for two further wallets straight from
// their home model, and taps the first row each time to see which screen it opens.
TEST_F(WalletCardsTest, SettingsRowsFollowTheWalletAndCountCardsFromTheLimitReply)
{
    auto settings = std::make_shared<TLFWQDSetVC>();
    settings->modWQDInf = homeModel("2", 2, "Y", "Y");
    nav->pushViewController(settings, false);
    // The screen's appearance is reported by hand, and settle() lets the limit reply arrive before
    // the rows are read. Without the reply the first row would still show the home model's two
    // cards.
    settings->viewDidAppear(false);
    settle();
    EXPECT_EQ(rowTitles(*settings),
        (std::vector<std::string> {
            "银行卡管理|3张|>", "手机号|138****8000", "支付密码|已设置", "手势密码管理||>", "稳钱袋帮助||>" }))
        << "three cards by the limit reply, the home said two";
    settings->tableViewDidSelectRowAtIndexPath(*settings->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    auto list = std::dynamic_pointer_cast<TLFWQDCardListVC>(nav->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->enumCardList, 0);
    nav->popToRootViewControllerAnimated(false);

    struct Case {
        Ref<TLMWQDHomeMod> home;
        std::vector<std::string> rows;
        bool firstBind;
    };
    // State "2" has no verification row, so the first row is the card management; with no cards it
    // opens the binding form as an ordinary binding. State "1" puts the verification row first,
    // and the same tap then opens the form as a first binding.
    const Case cases[] = {
        { homeModel("2", 0, "Y", "N"),
            { "银行卡管理|未绑定|>", "手机号|138****8000", "支付密码|未设置|>", "手势密码管理||>", "稳钱袋帮助||>" },
            false },
        { homeModel("1", 0, "N", "N"),
            { "开户验证|立即认证|>", "银行卡管理|未绑定|>", "手机号|未绑定|>", "支付密码|未设置|>", "手势密码管理||>",
                "稳钱袋帮助||>" },
            true },
    };
    for (const auto& c : cases) {
        auto screen = std::make_shared<TLFWQDSetVC>();
        screen->modWQDInf = c.home;
        nav->pushViewController(screen, false);
        // Read without settling first: the rows come from the home model's zero cards, although
        // the store holds three.
        EXPECT_EQ(rowTitles(*screen), c.rows);
        screen->tableViewDidSelectRowAtIndexPath(*screen->sbTableView, NSIndexPath::indexPathForRow(0, 0));
        auto bind = std::dynamic_pointer_cast<TLFWQDBangCardVC>(nav->topViewController());
        ASSERT_TRUE(bind);
        EXPECT_EQ(bind->isFirstBind, c.firstBind);
        nav->popToRootViewControllerAnimated(false);
    }
}

// Takes the gesture lock through a refused switch-off, a change of gesture and a successful
// switch-off. Each goes through the pay password alert, where button 0 cancels and button 1
// submits.
TEST_F(WalletCardsTest, TheLockTurnsOffBehindThePayPasswordAndAChangeResetsTheTries)
{
    TLWenQianDaiSecret::changePassword("0124");
    TLWenQianDaiSecret::setShouShiSwitch(true);
    // Uses up one gesture try beforehand, so that the count of 5 checked after the right pay
    // password shows a reset and not an untouched counter.
    TLWenQianDaiSecret::reduceSecretNumber();
    auto lock = std::make_shared<TLFWQDSetShouShiVC>();
    nav->pushViewController(lock, false);
    settle();
    EXPECT_EQ(lock->tableViewNumberOfRowsInSection(*lock->sbTableView, 0), 2);
    // Building the switch row's cell is what makes lock->swit available, so it has to happen
    // before the switch is used.
    lock->tableViewCellForRowAtIndexPath(*lock->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    ASSERT_TRUE(lock->swit->isOn());

    // Off: the pay password, empty first, then wrong, then "取消" keeps the lock on.
    lock->swit->setIsOn(false);
    lock->switchValueChanged(*lock->swit);
    ASSERT_TRUE(lock->alertSwitch);
    // Keeps its own reference to the alert, so its label can still be read after the screen has
    // handled a button, whatever the screen does with its member.
    auto alert = lock->alertSwitch;
    store->takeReceivedLines();
    lock->customAlertViewClickedButtonAtIndex(*alert, 1);
    EXPECT_EQ(alert->subTitleLabel()->text(), "支付密码不能为空");
    // An empty password is refused on the device: the alert shows the text and no request goes
    // out. The wrong password after it does reach the store, whose count of remaining tries is
    // separate from the gesture's.
    EXPECT_TRUE(store->takeReceivedLines().empty());
    alert->textField->setText("000000");
    lock->customAlertViewClickedButtonAtIndex(*alert, 1);
    settle();
    EXPECT_EQ(alert->subTitleLabel()->text(), "支付密码错误，还可输入4次");
    EXPECT_TRUE(lock->swit->isOn()) << "the stored switch is still on";
    lock->customAlertViewClickedButtonAtIndex(*alert, 0);
    EXPECT_TRUE(lock->swit->isOn());
    EXPECT_TRUE(TLWenQianDaiSecret::getShouShiSwitch());

    // Changing the gesture: the right password resets the tries and opens the lock in reset mode.
    lock->tableViewDidSelectRowAtIndexPath(*lock->sbTableView, NSIndexPath::indexPathForRow(1, 0));
    ASSERT_TRUE(lock->alertSwitch);
    lock->alertSwitch->textField->setText("135790");
    lock->customAlertViewClickedButtonAtIndex(*lock->alertSwitch, 1);
    settle();
    // The count returns to 5 as soon as the pay password is accepted, before a new gesture has
    // been drawn.
    EXPECT_EQ(TLWenQianDaiSecret::getShengYuShuRuCiShu(), 5);
    auto shown = std::dynamic_pointer_cast<TLWQDGesturePasswordController>(lock->presentedViewController());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isResetSecret);
    lock->dismissViewControllerAnimated(false);
    settle();

    // Off with the right password: "关闭成功", the change row goes and the gesture is deleted.
    lock->swit->setIsOn(false);
    lock->switchValueChanged(*lock->swit);
    lock->alertSwitch->textField->setText("135790");
    lock->customAlertViewClickedButtonAtIndex(*lock->alertSwitch, 1);
    settle();
    EXPECT_TRUE(toastShows("关闭成功"));
    EXPECT_FALSE(TLWenQianDaiSecret::getShouShiSwitch());
    // Turning the lock off deletes the gesture as well as the setting, and the table drops from
    // two rows to one because there is nothing left to change.
    EXPECT_FALSE(TLWenQianDaiSecret::exist());
    EXPECT_EQ(lock->tableViewNumberOfRowsInSection(*lock->sbTableView, 0), 1);
}

// Drives the requests directly against the store: a deposit without a code, the code, the same
// deposit again, then the records. The later checks depend on that one deposit having moved the
// balance, so the order matters.
TEST_F(WalletCardsTest, ADepositNeedsItsCodeMovesTheBalanceAndListsATradeRecord)
{
    auto code = std::make_shared<TLRWQDTradingCodeRequest>();
    auto charge = std::make_shared<TLRWQDChargeRequest>();
    bool succeeded = false;
    // Clears the flag before sending, so a request that answers neither block counts as failed
    // instead of keeping the previous result. settle() runs the reply before the lambda returns,
    // which lets the blocks capture locals by reference.
    auto send = [&](SBRequest& request) {
        succeeded = false;
        request.reqSuccess([&](TLBaseDataRequest&, long long) { succeeded = true; },
            [&](TLBaseDataRequest&, long long) { succeeded = false; }, nullptr);
        settle();
        return succeeded;
    };
    charge->strBankCardID = walletSealed("C0001");
    charge->strBankCardNo = walletSealed("");
    charge->strBankType = "010";
    charge->strAmount = "100.50";
    charge->strPassword = walletSealed("135790");
    charge->strVerifyCode = NSBundle::mainBundle()->setting("DemoStore.walletBindCode").get<std::string>();
    // The code is the right one, but the store refuses it because none was requested. Knowing the
    // value is not enough; a code request has to come before the deposit.
    EXPECT_FALSE(send(*charge)) << "no code was asked for";
    EXPECT_EQ(charge->strChargeError, "验证码错误或已失效");

    code->strType = "009";
    code->strCardId = walletSealed("C0001");
    code->strBankCode = "TLB";
    code->strAmount = "100.50";
    code->strPassword = walletSealed("135790");
    ASSERT_TRUE(send(*code));
    EXPECT_EQ(code->strLeftSec, "60");
    ASSERT_TRUE(send(*charge)) << "the same request, sent again";
    ASSERT_TRUE(charge->modelResult);
    EXPECT_EQ(charge->modelResult->desc, "存入成功");
    EXPECT_EQ(charge->strChargeError, "验证码错误或已失效") << "a success leaves the last failure text";

    std::string balance;
    // The callback gives access to the store's state and is used here just to read it. The balance
    // is a decimal text: 12345.67 plus 100.50 must give exactly "12446.17".
    store->changeState([&](DemoState& state) {
        balance = state.section("financeWallet")["wallets"]["tulo_demo"].value("balance", "");
    });
    EXPECT_EQ(balance, "12446.17");

    auto trades = std::make_shared<TLFWQDMoneyMIngXiReq>();
    // Type 3 asks for withdrawals and type 2 for deposits. The empty list for 3 shows that the
    // store filters by type; the deposit then appears under 2 with a plus sign.
    trades->intTradeType = 3;
    auto sent = trades->getDicParam();
    EXPECT_EQ(sent["currentPage"], 1);
    EXPECT_EQ(sent["pageSize"], 20);
    EXPECT_EQ(sent["tradeType"], 3);
    ASSERT_TRUE(send(*trades));
    EXPECT_TRUE(trades->modMingXiList->tradeDetailList.empty()) << "no withdrawal yet";
    trades->intTradeType = 2;
    trades->intDateRangeType = 1;
    ASSERT_TRUE(send(*trades));
    ASSERT_EQ(trades->modMingXiList->tradeDetailList.size(), 1u);
    EXPECT_EQ(trades->modMingXiList->tradeDetailList[0]->value, "+100.50");
    auto income = std::make_shared<TLFWQDSYMingXiReq>();
    EXPECT_FALSE(income->getDicParam().contains("tradeType"));
    ASSERT_TRUE(send(*income));
    EXPECT_EQ(income->modSYList->incomeDetailList.size(), 1u);

    // Listed after the deposit, a card offers what the wallet now holds, as the withdrawal form will.
    openList(2);
    auto shown = UIDriver::visibleTexts(window);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "可提现12446.17元"), 2) << "both cards that take withdrawals";
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "可提现12345.67元"), 0);
    // The deposit form names the phone its code goes to.
    tap(openList(1), 1);
    auto form = std::dynamic_pointer_cast<TLFWQDChargeVC>(nav->topViewController());
    ASSERT_TRUE(form);
    auto footer
        = std::dynamic_pointer_cast<TLCWQDCodeFooterView>(form->tableViewViewForFooterInSection(*form->sbTableView, 2));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->labPhone->attributedText()->string(), "发送到手机号码：138****8000");
}

// Each case gives the text before the key, the range the key replaces, the key itself and the
// form: 1 for the deposit, 2 for the withdrawal. A third decimal is refused with the form's
// message; the other refusals, such as a second point, a ninth character, a letter or a pasted
// "1.5", are silent.
TEST(WalletMoneyRows, TheAmountKeyTakesTwoDecimalsAndEightCharacters)
{
    struct Case {
        const char* text;
        NSRange range;
        const char* key;
        long long type;
        bool accepted;
        const char* message;
    };
    const char* deposit = "转入金额数值必须为整数或小数，小数点后不超过2位";
    const char* withdrawal = "提现金额数值必须为整数或小数，小数点后不能超过2位";
    // Traced: "5" at {3, 0} turns "1.2" into "1.25", which is accepted; "3" at {4, 0} would give
    // "1.253", which is refused. An empty key over {3, 1} deletes the last digit and must pass,
    // otherwise a full field couldn't be corrected.
    const Case cases[] = {
        { "1.2", { 3, 0 }, "5", 1, true, "" },
        { "1.25", { 4, 0 }, "3", 1, false, deposit },
        { "1.25", { 4, 0 }, "3", 2, false, withdrawal },
        { "1.2", { 3, 0 }, "7", 1, true, "" }, // 1.25 with its last digit deleted
        { "1.25", { 0, 0 }, "9", 1, true, "" }, // a digit before the point keeps two decimals
        { "1.25", { 3, 1 }, "", 1, true, "" },
        { "", { 0, 0 }, ".", 1, true, "" },
        { "1.2", { 3, 0 }, ".", 1, false, "" },
        { "1234567", { 7, 0 }, "8", 1, true, "" },
        { "12345678", { 8, 0 }, "9", 1, false, "" },
        { "12", { 2, 0 }, "a", 1, false, "" },
        { "12", { 2, 0 }, "-", 1, false, "" },
        { "", { 0, 0 }, "1.5", 1, false, "" },
    };
    for (const auto& c : cases) {
        auto key = walletAmountKey(c.text, c.range, c.key, c.type);
        EXPECT_EQ(key.accepted, c.accepted) << c.text << " + " << c.key;
        EXPECT_EQ(key.message, c.message) << c.text << " + " << c.key;
    }
}

TEST(WalletMoneyRows, TheViewsFilterTheirKeysAndReportOnlyWhenEditingEnds)
{
    // Records the texts instead of showing them, so the test can check both the wording and that a
    // single refused key prompts once.
    struct Prompts : FillMoneyDeleget {
        void popupPromptsWhileMoneyChargeWithString(const std::string& text) override { shown.push_back(text); }
        std::vector<std::string> shown;
    };
    auto prompts = std::make_shared<Prompts>();
    auto money = std::make_shared<TLCWQDFillMoneyView>();
    money->initWithFrame(CGRect { 0, 0, 320, 44 }, "请输入存入金额");
    money->deleget = prompts;
    std::vector<std::string> reported;
    money->blockBackString = [&](const std::string& text) { reported.push_back(text); };
    auto& field = *money->textfFillMoney;
    field.setText("1.25");
    // The filter just answers whether the key may go in and doesn't change the field, which is why
    // the report at the end of editing is still "1.25".
    EXPECT_EQ(money->textField(field, NSRange { 4, 0 }, "3"), false);
    EXPECT_EQ(prompts->shown, std::vector<std::string> { "转入金额数值必须为整数或小数，小数点后不超过2位" });
    EXPECT_TRUE(reported.empty()) << "nothing while typing";
    money->textFieldDidEndEditing(field);
    EXPECT_EQ(reported, std::vector<std::string> { "1.25" });

    auto password = std::make_shared<TLCWQDFillPasswordView>();
    password->initWithFrame(CGRect { 0, 0, 320, 44 }, "请输入稳钱袋账户支付密码");
    // Twenty characters is the password's limit: a further character is refused, while deleting
    // one from the full field is allowed. The code field below stops at six in the same way.
    password->textfFillPass->setText(std::string(20, 'a'));
    EXPECT_EQ(password->textField(*password->textfFillPass, NSRange { 20, 0 }, "b"), false);
    EXPECT_EQ(password->textField(*password->textfFillPass, NSRange { 19, 1 }, ""), true);
    auto code = std::make_shared<TLCWQDCodeFooterView>();
    code->initWithFrame(CGRect { 0, 0, 320, 98 });
    code->viewYanZM->textfFillCode->setText("123456");
    EXPECT_EQ(code->viewYanZM->textField(*code->viewYanZM->textfFillCode, NSRange { 6, 0 }, "7"), false);
    code->showThebringPhoneNumber("13812345678");
    EXPECT_EQ(code->labPhone->text(), "发送到手机号码：138****5678");
    // An empty number leaves the bare prefix. The masking has to cope with a text too short to
    // hide digits in.
    code->showThebringPhoneNumber("");
    EXPECT_EQ(code->labPhone->text(), "发送到手机号码：");
    UIControl sender;
    code->viewYanZM->countdownButtonPressed(sender); // no delegate: nothing happens

    auto available = std::make_shared<TLCWQDTiXianMoneyCell>();
    available->initWithStyle(UITableViewCellStyle::Default, "available");
    available->showRedMoneyStringWithMoney("100.00");
    EXPECT_EQ(available->labShowMoney->text(), "当前可提现金额：100.00元");
}

TEST(WalletDeposit, AmountAndPasswordChecksReadDecimals)
{
    struct Case {
        const char* amount;
        const char* limit;
        const char* error;
    };
    const Case cases[] = {
        { "", "5", "请输入存入金额" },
        { "0.5", "5", "单笔存入金额>=1元，建议持有100元以上" },
        { "1", "5", nullptr },
        { "50000", "5", nullptr },
        { "50000.01", "5", "转入金额数值必须在1到50000.00之间" },
        { "1,000.00", "0.1", nullptr },
        { "1000.51", "0.1", "转入金额数值必须在1到1000.00之间" },
        { "1.255", "5", "转入金额数值必须为整数或小数，小数点后不超过2位" },
        { "5x50", "5", "转入金额数值必须为整数或小数，小数点后不超过2位" },
        { "1,000,50", "50", "转入金额数值必须为整数或小数，小数点后不超过2位" },
        { "900000", "-1", nullptr },
        { "900000", "0", nullptr },
        { "900000", "", nullptr },
        { "900000", "1,000", nullptr },
    };
    for (const auto& c : cases) {
        auto error = walletDepositAmountError(c.amount, c.limit);
        // No error is mapped to "none" on both sides, so an unexpected error shows its text when
        // the comparison fails.
        EXPECT_EQ(error.value_or("none"), c.error ? c.error : "none") << c.amount << " against " << c.limit;
    }
    EXPECT_EQ(walletPayPasswordError("").value_or(""), "请输入稳钱袋账户支付密码");
    // The bounds are inclusive: 6 characters pass, 5 and 21 are refused, and an empty password
    // gets its own text instead of the length message.
    EXPECT_EQ(walletPayPasswordError("12345").value_or(""), "支付密码应为6~20位");
    EXPECT_EQ(walletPayPasswordError(std::string(21, '1')).value_or(""), "支付密码应为6~20位");
    EXPECT_FALSE(walletPayPasswordError("123456"));

    EXPECT_EQ(walletDepositLimitsLine("5", "20", "货币基金"),
        "单笔限额5.00万元,单日限额20.00万元(申购货币基金，具体限额以银行为准)");
    // A negative limit drops the figures and keeps the fund and the bank's note, while an empty
    // limit gives an empty line. Here empty therefore means not known, not zero.
    EXPECT_EQ(walletDepositLimitsLine("-1", "20", "货币基金"), "申购货币基金，具体限额以银行为准");
    EXPECT_EQ(walletDepositLimitsLine("", "20", "货币基金"), "");
}

// Goes through the deposit form in the order a user would: submit without a code, request the
// code, cancel, fail with a wrong code, then succeed. Each stage relies on the state the previous
// one left in the form.
TEST_F(WalletCardsTest, ADepositAsksForTheCodeFirstLocksTheAmountAndSendsOneOrderPerConfirmation)
{
    auto list = openList(1);
    tap(list, 1);
    auto charge = std::dynamic_pointer_cast<TLFWQDChargeVC>(nav->topViewController());
    ASSERT_TRUE(charge);
    // The form keeps its cells in members that are filled when the table asks for them. Sections
    // 0, 1 and 3 give the cells, and section 2's footer gives the code field, so all are requested
    // before the form is driven.
    for (long section : { 0, 1, 3 })
        charge->tableViewCellForRowAtIndexPath(*charge->sbTableView, NSIndexPath::indexPathForRow(0, section));
    charge->tableViewViewForFooterInSection(*charge->sbTableView, 2);
    ASSERT_TRUE(charge->cellJinE && charge->cellMiMa && charge->cellOrder && charge->viewCZYanZM);
    // Each call takes all waiting lines, also those of other routes. It therefore counts what was
    // sent since the previous call, and two routes can't be counted from the same stretch.
    auto sent = [&](const char* route) {
        return TestSupport::entriesStartingWith(
            store->takeReceivedLines(), std::string("POST mobile.tulo.example/mobile/profile/richTreasure/") + route)
            .size();
    };
    auto amountField = charge->cellJinE->viewFillMoney->textfFillMoney;

    charge->strChargeMoney = "100";
    charge->strPassword = "135790";
    charge->strCZYanZM = "246135";
    store->takeReceivedLines();
    charge->SubmittedProcessingLogic();
    settle();
    EXPECT_TRUE(toastShows("请先获取验证码")) << "all three filled, but no code asked for";
    EXPECT_FALSE(charge->alertConfirm);

    charge->sendCodeStartTheCountdown();
    settle();
    EXPECT_EQ(sent("sendVerifyCode.jsp"), 1u);
    ASSERT_TRUE(charge->reqChargeCode);
    EXPECT_EQ(charge->reqChargeCode->strType, "009");
    EXPECT_FALSE(charge->reqChargeCode->strGetType);
    EXPECT_TRUE(toastShows("验证码已发送至手机"));
    EXPECT_FALSE(amountField->isEnabled()) << "the amount of the code stays while it is fresh";
    EXPECT_TRUE(charge->viewCZYanZM->viewYanZM->btnVerification->isCounting());

    // A wrong code can't be told on the device: the form still asks for confirmation and the store
    // refuses. The confirmation comes before the request, so cancelling it costs nothing.
    charge->strCZYanZM = "000000";
    charge->SubmittedProcessingLogic();
    ASSERT_TRUE(charge->alertConfirm);
    charge->customAlertViewClickedButtonAtIndex(*charge->alertConfirm, 0);
    settle();
    EXPECT_EQ(sent("deposit.jsp"), 0u) << "取消 sends nothing";
    charge->customAlertViewClickedButtonAtIndex(*charge->alertConfirm, 1);
    settle();
    EXPECT_EQ(sent("deposit.jsp"), 1u);
    EXPECT_TRUE(amountField->isEnabled()) << "a failed deposit frees the amount";
    EXPECT_EQ(nav->topViewController(), charge);

    // The right code is accepted after the wrong one without a new code request, so one failed
    // deposit must not make the form forget that a code was asked for.
    charge->strCZYanZM = "246135";
    charge->SubmittedProcessingLogic();
    charge->customAlertViewClickedButtonAtIndex(*charge->alertConfirm, 1);
    // Sent before the first reply has arrived. The failed deposit above had to release whatever
    // stops this second one, or the first confirmation would have been blocked too.
    charge->customAlertViewClickedButtonAtIndex(*charge->alertConfirm, 1);
    settle();
    EXPECT_EQ(sent("deposit.jsp"), 1u) << "one deposit however often it is confirmed";
    auto result = std::dynamic_pointer_cast<TLFWQDResultVC>(nav->topViewController());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->enumSuccessType, 1);
}

TEST_F(WalletCardsTest, TheDepositFormLiftsItsCodeFieldClearOfTheKeyboard)
{
    auto list = openList(1);
    tap(list, 1);
    auto charge = std::dynamic_pointer_cast<TLFWQDChargeVC>(nav->topViewController());
    ASSERT_TRUE(charge);
    // Laying out the table builds the visible rows, which is what fills viewCZYanZM; here the rows
    // come from the real layout and not from direct calls.
    charge->sbTableView->layoutIfNeeded();
    ASSERT_TRUE(charge->viewCZYanZM);
    auto code = charge->viewCZYanZM->viewYanZM->textfFillCode;
    ASSERT_TRUE(code->window()) << "the code row is on screen";
    ASSERT_TRUE(code->becomeFirstResponder());
    // Lets the keyboard's animation run, then lays the table out again, so the field is measured
    // in its final place and not halfway.
    Clock::advance(0.3);
    charge->sbTableView->layoutIfNeeded();
    ASSERT_TRUE(Keyboard::shared().isVisible());
    // A null target view converts to window coordinates, which the keyboard's frame is compared
    // in. y grows downwards, so the field's lower edge must not exceed the keyboard's upper edge.
    auto shown = code->convertRectToView(code->bounds(), nullptr);
    EXPECT_LE(CGRectGetMaxY(shown), Keyboard::shared().frame().origin.y) << "the code field sits above the keyboard";
    // The keyboard is shared between tests, so the field gives up focus instead of leaving it on
    // screen.
    code->resignFirstResponder();
}

TEST_F(WalletCardsTest, AFailureWithoutAReasonIsToldOnceAsAnUnreadableReplyNeverAnEmptyToast)
{
    // Makes the store answer a path with a plain refusal that carries no message. The answer stays
    // in place for the rest of the test, so a step has to do everything that needs the normal
    // reply before calling this.
    auto refuseWithoutReason = [this](const char* path) {
        store->route("POST", std::string("/mobile/profile/richTreasure/") + path, DemoStore::Access::LoggedIn,
            [](const DemoCall&, DemoState&) {
                return DemoReply::json({ { "isSuccess", "N" } });
            });
    };
    auto toastTexts = [this] {
        std::vector<std::string> texts;
        for (auto& view : UIDriver::findAllByClass(window, "TLToast"))
            if (auto toast = std::dynamic_pointer_cast<TLToast>(view))
                texts.push_back(toast->textLable->text());
        return texts;
    };
    // A refusal without words is no network failure: the pipeline's text for a reply it could not read says it.
    const std::string unreadable = "服务器开小差儿了，请稍后再试";
    UIControl sender;
    // Each step brings a screen to the point where its request fails. An ASSERT inside a step
    // returns from that lambda alone, so the loop below still runs its check and the trace names
    // the step.
    struct Step {
        const char* name;
        std::function<void()> fail;
    } steps[] = {
        { "the card unbinding",
            [&] {
                auto list = openList(0);
                tap(list, 1);
                auto detail = std::dynamic_pointer_cast<TLFWQDBankCardDetailVC>(nav->topViewController());
                ASSERT_TRUE(detail);
                refuseWithoutReason("unbindbankById.jsp");
                detail->btnJieBangClick(sender);
                ASSERT_TRUE(detail->alertPromp);
                detail->customAlertViewClickedButtonAtIndex(*detail->alertPromp, 1);
            } },
        { "the deposit's code request",
            [&] {
                auto list = openList(1);
                tap(list, 1);
                auto charge = std::dynamic_pointer_cast<TLFWQDChargeVC>(nav->topViewController());
                ASSERT_TRUE(charge);
                charge->strChargeMoney = "100";
                charge->strPassword = "135790";
                refuseWithoutReason("sendVerifyCode.jsp");
                charge->sendCodeStartTheCountdown();
            } },
        { "the deposit",
            [&] {
                auto list = openList(1);
                tap(list, 1);
                auto charge = std::dynamic_pointer_cast<TLFWQDChargeVC>(nav->topViewController());
                ASSERT_TRUE(charge);
                for (long section : { 0, 1, 3 })
                    charge->tableViewCellForRowAtIndexPath(
                        *charge->sbTableView, NSIndexPath::indexPathForRow(0, section));
                charge->tableViewViewForFooterInSection(*charge->sbTableView, 2);
                charge->strChargeMoney = "100";
                charge->strPassword = "135790";
                charge->strCZYanZM = "246135";
                // After the previous step the store refuses code requests, so the flag is set
                // directly. Without it the submission would stop at the toast that asks for a code
                // and no deposit would be sent.
                charge->isClickYZM = true;
                refuseWithoutReason("deposit.jsp");
                charge->SubmittedProcessingLogic();
                ASSERT_TRUE(charge->alertConfirm);
                charge->customAlertViewClickedButtonAtIndex(*charge->alertConfirm, 1);
            } },
    };
    for (auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.fail();
        settle();
        // The pipeline and the screen both tell the failure: one toast says it.
        EXPECT_EQ(toastTexts(), std::vector<std::string> { unreadable });
        nav->popToRootViewControllerAnimated(false);
        // Lets the toast run out before the next step, whose check would otherwise count it as a
        // second one.
        Clock::advance(3);
        settle();
    }
}

// A deposit whose session expired on the way answers neither block; once logged in again, the next confirmation
// deposits, once.
TEST_F(WalletCardsTest, ADepositThatMetAnExpiredSessionCanBeConfirmedAgain)
{
    auto list = openList(1);
    tap(list, 1);
    auto charge = std::dynamic_pointer_cast<TLFWQDChargeVC>(nav->topViewController());
    ASSERT_TRUE(charge);
    for (long section : { 0, 1, 3 })
        charge->tableViewCellForRowAtIndexPath(*charge->sbTableView, NSIndexPath::indexPathForRow(0, section));
    charge->tableViewViewForFooterInSection(*charge->sbTableView, 2);
    auto deposits = [&] {
        return TestSupport::entriesStartingWith(
            store->takeReceivedLines(), "POST mobile.tulo.example/mobile/profile/richTreasure/deposit.jsp")
            .size();
    };
    charge->strChargeMoney = "100";
    charge->strPassword = "135790";
    charge->sendCodeStartTheCountdown();
    settle();
    charge->strCZYanZM = "246135";
    store->takeReceivedLines();

    // Ends the session in the store alone. The form still believes it is logged in, so the
    // confirmation below sends its deposit and meets the refusal.
    store->changeState([](DemoState& state) { state.logOut(); });
    charge->SubmittedProcessingLogic();
    ASSERT_TRUE(charge->alertConfirm);
    charge->customAlertViewClickedButtonAtIndex(*charge->alertConfirm, 1);
    settle();
    // The deposit did go out, and the form stays where it is. Since neither block runs, whatever
    // marks a deposit as being on its way has to be released by some other route than the two
    // replies.
    EXPECT_EQ(deposits(), 1u);
    EXPECT_EQ(nav->topViewController(), charge);

    ASSERT_TRUE(logIn("tulo_demo"));
    // Submits again with the same amount, password and code, without asking for a new code. The
    // two confirmations that follow must again produce a single deposit, so the guard has to work
    // after being released as well.
    charge->SubmittedProcessingLogic();
    ASSERT_TRUE(charge->alertConfirm);
    charge->customAlertViewClickedButtonAtIndex(*charge->alertConfirm, 1);
    charge->customAlertViewClickedButtonAtIndex(*charge->alertConfirm, 1);
    settle();
    EXPECT_EQ(deposits(), 1u);
}
