/*
 * Checks the screen that gives out an order's e-cards after a phone code, and the cell that shows
 * one card. The screen asks for its progress steps when it opens, sends a code and counts down,
 * then lists the cards page by page and can bind them together. SetUp scripts those replies and
 * opens a plain root screen; showCards() pushes the tested screen on it, and enterTheCode() then
 * moves on to the list. The list reply is built on a server thread, so tests change it through
 * listReply.
 */
#include "src/account/prepaid/TLFCheckXDKIDAndKeyVC.h"
#include "src/account/prepaid/TLFCheckXDKCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "tests/account/prepaid/PrepaidTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* eCardProgressPath = "/mobile/profile/memberNewRequire/getEcardProgressBar.jsp";
constexpr const char* eCardCodePath = "/mobile/profile/memberNewRequire/getEcardPhoneCheckResult.jsp";
constexpr const char* eCardListPath = "/mobile/profile/memberNewRequire/getEcardList.jsp";
constexpr const char* eCardBindPath = "/mobile/profile/memberNewRequire/bindEcard.jsp";

const Json orderInfo
    = { { "orderId", "5100000112" }, { "shippingGroupId", "S1" }, { "tuloECardValidateMobileNumber", "138****5678" } };

// A null password leaves the key out, while an empty string keeps it with nothing in it; the
// binding test needs both kinds.
Json eCard(int index, Json password)
{
    Json card { { "cardAmount", "100" }, { "cardCode", "C" + std::to_string(index) }, { "cnStatus", "未绑定" },
        { "startDate", "2026.12.01" }, { "endDate", "2029.11.30" } };
    if (!password.is_null())
        card["cardPassword"] = password;
    return card;
}

// eCards(11, 2) gives C11 and C12 with the passwords P11 and P12, following on from eCards(1, 10).
Json eCards(int first, int count)
{
    Json list = Json::array();
    for (int index = first; index < first + count; ++index)
        list.push_back(eCard(index, "P" + std::to_string(index)));
    return list;
}

class TLFCheckXDKIDAndKeyVCTest : public PrepaidTest {
protected:
    void SetUp() override
    {
        PrepaidTest::SetUp();
        backEnd.route("POST", eCardProgressPath,
            CentreTests::success({ { "progressNodeList",
                Json::array({ { { "name", "获取手机验证码" }, { "active", "Y" } },
                    { { "name", "获取卡号/卡密" }, { "active", "N" } } }) } }));
        backEnd.route("POST", eCardCodePath, CentreTests::success());
        backEnd.route("POST", eCardListPath, [this](const RecordedRequest& request) {
            auto page = CentreTests::bodyOf(request).value("currentPage", 1);
            // Works on a copy taken for each request, so an update made between two pages counts
            // from the next page on.
            Json reply = listReply.get();
            reply["ecardBasicInfoList"] = page == 1 ? eCards(1, 10) : eCards(11, 2);
            return CentreTests::success(reply);
        });
        // The tested screen needs something below it, or there would be nothing to go back to when
        // it is popped.
        open(std::make_shared<UIViewController>());
    }

    void showCards(const Json& info = orderInfo)
    {
        cards = std::make_shared<TLFCheckXDKIDAndKeyVC>();
        // Set before the push, because the screen asks for its steps as soon as it is shown. A
        // failing ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(cards->setValueForKey("dicOrderInfo", Value(info)));
        push(cards);
    }

    void enterTheCode()
    {
        ASSERT_TRUE(UIDriver::typeText(cards->tfVeri, "246810").ok());
        // The keyboard stands over the button below the field: a person closes it first.
        ASSERT_TRUE(UIDriver::hideKeyboard().ok());
        ASSERT_TRUE(UIDriver::tapText(window, "下一步").ok());
        settle();
    }

    std::string codeButtonTitle() const
    {
        // The button has a title for each state, and the countdown is written to the disabled one.
        // Reading the normal title during the countdown would miss it.
        return cards->btnVeri->titleForState(
            cards->btnVeri->isEnabled() ? UIControlState::Normal : UIControlState::Disabled);
    }

    ServerShared<Json> listReply
        = Json { { "pageInfo", { { "totalRecords", 12 } } }, { "isShowEcardBindButton", "Y" } };
    Ref<TLFCheckXDKIDAndKeyVC> cards;
};

}

TEST_F(TLFCheckXDKIDAndKeyVCTest, WithoutAShippingGroupTheStepsAreAskedWithNoParameters)
{
    showCards(Json::object());
    // Without the ids the request still goes out, with an empty object and no empty fields.
    EXPECT_EQ(bodiesTo(eCardProgressPath), std::vector<Json> { Json::object() });
    EXPECT_EQ(cards->lblPhone->text(), "");

    // The older order detail hands its info over by selector and its title by name.
    cards = std::make_shared<TLFCheckXDKIDAndKeyVC>();
    ASSERT_TRUE(cards->setValueForKey("prop27", Value(std::string("订单详情"))));
    ClassRegistry::shared().performOn(*cards, "setDicOrderInfo:", { Value(orderInfo) });
    push(cards);
    EXPECT_EQ(cards->prop27, "订单详情");
    // The phone number in the order info is for display and is not sent.
    EXPECT_EQ(bodiesTo(eCardProgressPath).back(), (Json { { "orderId", "5100000112" }, { "shippingGroupId", "S1" } }));
    EXPECT_TRUE(shows("138****5678"));
    ASSERT_TRUE(UIDriver::tapText(window, "获取验证码").ok());
    settle();
    // The code is asked for with the same two ids as the steps.
    EXPECT_EQ(bodiesTo(eCardCodePath), std::vector<Json> { bodiesTo(eCardProgressPath).back() });
    EXPECT_TRUE(toasts("发送成功"));
}

TEST_F(TLFCheckXDKIDAndKeyVCTest, TheCodeButtonCountsDownAndComesBack)
{
    backEnd.route("POST", eCardCodePath, FakeReply { .body = R"({"isSuccess":"N","failReason":"发送失败"})" });
    showCards();
    ASSERT_TRUE(UIDriver::tapText(window, "获取验证码").ok());
    settle();
    // A failed send keeps the countdown: the member may have an earlier code.
    EXPECT_TRUE(toasts("发送失败"));
    // The tap itself does not disable the button; the first tick, one second later, does.
    EXPECT_TRUE(cards->btnVeri->isEnabled());
    Clock::advance(1);
    EXPECT_FALSE(cards->btnVeri->isEnabled());
    // After n seconds the title shows 121 - n: 120 after one second and 1 after 120. The tick
    // after that brings the button back.
    EXPECT_EQ(codeButtonTitle(), "120秒后重新获取");
    Clock::advance(119);
    EXPECT_EQ(codeButtonTitle(), "1秒后重新获取");
    Clock::advance(1);
    EXPECT_TRUE(cards->btnVeri->isEnabled());
    EXPECT_EQ(codeButtonTitle(), "获取验证码");

    ASSERT_TRUE(UIDriver::tap(cards->btnVeri).ok());
    Clock::advance(5);
    // 121 - 5 = 116, so the second countdown started from the full time and not from where the
    // first one ended.
    EXPECT_EQ(codeButtonTitle(), "116秒后重新获取");
    // Leaving by the back item stops the countdown at once: the count is full again, the button
    // enabled and the timer gone.
    cards->btnBackClick(*cards->btnVeri);
    EXPECT_EQ(cards->countdown, TLFCheckXDKIDAndKeyVC::countdownSeconds);
    EXPECT_TRUE(cards->btnVeri->isEnabled());
    EXPECT_FALSE(cards->timerVeri);
}

TEST_F(TLFCheckXDKIDAndKeyVCTest, TheCountdownLetsAClosedScreenGo)
{
    showCards();
    ASSERT_TRUE(UIDriver::tapText(window, "获取验证码").ok());
    settle();
    // Weak references are taken while both objects live, so they can tell later whether something
    // still holds them.
    WeakRef<TLFCheckXDKIDAndKeyVC> weakScreen = cards;
    WeakRef<NSTimer> weakTimer = cards->timerVeri;
    // Leaving without the back item (a pop by the system): the timer holds no one.
    navigation->popViewControllerAnimated(false);
    // The fixture's own reference has to go too, or the screen would live on whatever the timer
    // does.
    cards = nullptr;
    settle();
    // Lets the timer come due with its screen gone; neither of the two may be left after that.
    Clock::advance(2);
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakTimer.expired());
}

TEST_F(TLFCheckXDKIDAndKeyVCTest, TheCardsArePagedByTheTotalAndBoundWithTheirPasswords)
{
    showCards();
    ASSERT_TRUE(UIDriver::tapText(window, "下一步").ok());
    settle();
    EXPECT_TRUE(toasts("请输入验证码"));
    // Without a code the request is not sent, so the message comes from the screen and not from
    // the store.
    EXPECT_TRUE(backEnd.requestsTo(eCardListPath).empty());

    enterTheCode();
    EXPECT_EQ(bodiesTo(eCardListPath).back(),
        (Json { { "currentPage", 1 }, { "orderId", "5100000112" }, { "validateCode", "246810" } }));
    EXPECT_TRUE(cards->isList);
    EXPECT_EQ(cards->mArrInfo.size(), 10u);
    auto table = cards->sbTableView;
    EXPECT_TRUE(table->isPullDownValid);
    EXPECT_TRUE(table->isPullUpValid);
    // Ten cards of a total of 12 are shown, so there is more to load. The next page makes it 10 +
    // 2 = 12 and ends the paging.
    EXPECT_TRUE(table->pullUpView->hasMore());
    EXPECT_TRUE(shows("获取卡号/卡密"));
    EXPECT_TRUE(shows("一键绑卡"));
    // The bind button takes 46 from the table's height, leaving 458. Without the button the next
    // test expects 504.
    EXPECT_DOUBLE_EQ(table->frame().size.height, 568 - 64 - 46);

    cards->didBeginLoadData(*table->pullUpView);
    settle();
    EXPECT_EQ(bodiesTo(eCardListPath).back().value("currentPage", 0), 2);
    EXPECT_EQ(cards->mArrInfo.size(), 12u);
    EXPECT_FALSE(table->pullUpView->hasMore());

    // One card without a password and one with an empty one: neither leaves an entry.
    cards->mArrInfo.push_back(eCard(13, nullptr));
    // Put straight into the screen's list, since the scripted pages give every card a password.
    cards->mArrInfo.push_back(eCard(14, ""));
    // Cards without a usable password are skipped before joining, so the text has no doubled comma
    // and none at its end.
    EXPECT_EQ(cards->cardPasswordArrays(), "P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,P11,P12");
    backEnd.route("POST", eCardBindPath, CentreTests::success());
    ASSERT_TRUE(UIDriver::tapText(window, "一键绑卡").ok());
    settle();
    EXPECT_EQ(bodiesTo(eCardBindPath).back(),
        (Json { { "cardPasswordArrays", "P1,P2,P3,P4,P5,P6,P7,P8,P9,P10,P11,P12" }, { "orderId", "5100000112" } }));
    ASSERT_TRUE(UIDriver::tapAlertButton("确定").ok());
    settle();
    // Confirming the alert closes the screen, and the plain root is what remains.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(TLFCheckXDKIDAndKeyVCTest, AllCardsOnTheFirstPageOrNoPagingLeaveLoadMoreAlone)
{
    // The total equals the ten cards of the first page, so pull-up is never switched on.
    listReply.update([&](Json& value) { value["pageInfo"]["totalRecords"] = 10; });
    listReply.update([&](Json& value) { value["isShowEcardBindButton"] = "N"; });
    showCards();
    enterTheCode();
    auto table = cards->sbTableView;
    EXPECT_FALSE(table->isPullUpValid);
    EXPECT_FALSE(shows("一键绑卡"));
    EXPECT_DOUBLE_EQ(table->frame().size.height, 568 - 64);

    // A page without paging leaves the footer as it was.
    listReply.update([&](Json& value) { value.erase("pageInfo"); });
    // The first page left load more off, so it is switched on by hand. If it is still on after the
    // load, a reply without pageInfo did not touch it.
    table->setFuncIsPullDownValid(true, true);
    table->pullUpView->setHasMore(true);
    cards->didBeginLoadData(*table->pullUpView);
    settle();
    EXPECT_TRUE(table->pullUpView->hasMore());
    // The two cards of page 2 are added even though the reply has no total.
    EXPECT_EQ(cards->mArrInfo.size(), 12u);
}

TEST_F(TLFCheckXDKIDAndKeyVCTest, CopyingSaysWhetherThePasswordStuck)
{
    // The cell is used by itself, without the screen; its toasts still appear in the fixture's
    // window.
    auto cell = std::make_shared<TLFCheckXDKCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "identifierXDK");
    cell->setupWithDic(eCard(1, "P1"));
    EXPECT_EQ(cell->lblAmount->text(), "￥100");
    EXPECT_EQ(cell->lblValidity->text(), "2026.12.01  至\n2029.11.30");
    cell->actionCopy(*cell->btnCopy);
    settle();
    EXPECT_TRUE(toasts("复制成功"));
    Clock::advance(3);
    // From here a write to the pasteboard does not last, so the message has to depend on what the
    // pasteboard holds afterwards and not on the tap alone.
    TestSupport::setPasteboardWritesStick(false);
    cell->setupWithDic(eCard(2, "P2"));
    cell->actionCopy(*cell->btnCopy);
    settle();
    EXPECT_TRUE(toasts("复制失败，请重试"));
    // A card without an amount shows the sign alone.
    cell->setupWithDic(Json::object());
    // The cell is the one filled twice before, so this also shows that an earlier card's ￥100 does
    // not stay behind when a cell is reused.
    EXPECT_EQ(cell->lblAmount->text(), "￥");
}
