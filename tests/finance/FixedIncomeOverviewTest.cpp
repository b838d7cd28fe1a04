// The fixed-income family against the demo store's finance service: its envelope, the overview data with its row
// heights, the overview's head, buy bar and rows, and the overview screen with its buy check.

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJROrderRecorderVC.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/fixedincome/TLCGSGaiShuBottomView.h"
#include "src/finance/fixedincome/TLCGSGaiShuHeaderView.h"
#include "src/finance/fixedincome/TLFGSAdReq.h"
#include "src/finance/fixedincome/TLFGuShouGaiShuVC.h"
#include "src/finance/fixedincome/TLGSPublicUnit.h"
#include "src/finance/fixedincome/TLMGuShouGaiShuModel.h"
#include "src/finance/fixedincome/TLRGSGaiShuTouZiRequest.h"
#include "src/finance/fixedincome/TLRGuShouGaiShuRequest.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceRecordingBus.h"
#include "tests/finance/FinanceStandIns.h"
#include "tests/finance/p2p/P2PFixture.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Matches a whole string, so an expected text must be a label's full text: "已有18人购买" is found,
// "18人" alone would not be.
bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A missing colour gives false instead of being dereferenced, so a view without a background fails
// the expectation and does not crash the test.
bool sameColor(const Ref<UIColor>& color, int red, int green, int blue)
{
    return color && color->isEqual(*ControlStyle::rgbColor(red, green, blue));
}

// Maps the reply and does nothing more. Activity heights are not measured here, so a test that
// reads fltHeight has to call measureActivities first.
Ref<TLMGuShouGaiShuModel> overviewModel(const Json& reply)
{
    auto model = std::make_shared<TLMGuShouGaiShuModel>();
    model->toSelf(reply);
    return model;
}

// The fixed-income screens against the demo store, or a loopback finance service answering as the test says.
class FixedIncomeTest : public P2PTest {
protected:
    void SetUp() override
    {
        P2PTest::SetUp();
        FinanceStandIns::registerNeighbours();
        ScreenStandIns::replaceScreen("TLFGSFillOrderVC", { "strPackageNo", "prop27", "strJYRUserNo" });
        ScreenStandIns::reset();
        UIApplication::sharedApplication()->setDelegate(bus);
    }
    void TearDown() override
    {
        // The delegate belongs to the whole application, so it is taken away here lest the next
        // test send its messages to this test's bus.
        UIApplication::sharedApplication()->setDelegate(nullptr);
        P2PTest::TearDown();
    }
    // An overview reply of a product in `packageStat` with the activities given: three, the last a long one, fold
    // behind their count.
    static Json overviewReply(const std::string& packageStat, Json activities = Json::array())
    {
        // State "06" is the one that alters the figures: soldPro becomes "100" and leftAmount
        // "0.00", while any other state gets "18" and "82000.00". Amounts are strings, as the
        // model is fed them throughout these tests. The two plain strings of packageAttr make a
        // JSON array, not a key with its value.
        Json reply { { "packageNo", "GS20260001" }, { "packageNm", "固收理财1期" }, { "packageStat", packageStat },
            { "packageType", "固定收益" }, { "coopPartner", "途洛资管" }, { "coopPartnerDesc", "专业资产管理机构" },
            { "packageExc", "期限短，收益稳定" }, { "pacakgeInfo", "由途洛资管发行的固定收益类理财产品。" },
            { "unitAmount", "100" }, { "unitAmountUnit", "元" }, { "limitPerTxn", "50000" },
            { "limitPerTxnUnit", "元" }, { "buyTime", "募集期内随时购买" }, { "rateDate", "成立次日起息" },
            { "note", "到期后3个工作日内" }, { "payType", "到期还本付息" }, { "buyRule", "100元起投，按100元递增" },
            { "purpose", "补充流动资金" }, { "packageIssueVal", "100000.00" }, { "packageIssueValUnit", "元" },
            { "buyCount", "18" }, { "buyCountUnit", "人" }, { "totalAmount", "103550.68" },
            { "totalAmountUnit", "元" }, { "soldPro", packageStat == "06" ? "100" : "18" }, { "soldProUnit", "%" },
            { "packageRate", "7.2" }, { "packageRateUnit", "%" }, { "startOverTime", "0" }, { "endOverTime", "0" },
            { "leftAmount", packageStat == "06" ? "0.00" : "82000.00" }, { "leftAmountUnit", "元" },
            { "packagePeriod", "180" }, { "packagePeriodUnit", "天" }, { "packageAttr", { "热销", "稳健" } },
            { "shareDesc", "固收理财1期" }, { "shareDetailHref", "https://m.tulo.example/finance/gs/GS20260001.html" },
            { "serverTime", "20260101120000" } };
        // Without activities both keys are left out instead of being sent as empty lists, which is
        // how the sold-out screen comes to a reply with no activity row to show.
        if (!activities.empty()) {
            reply["activityPackageTitle"] = activities;
            reply["packageActivityExplain"] = Json::array({ { { "aeName", "notice1" }, { "aeShortName", "固收理财到期返现" },
                { "linkSite", "https://m.tulo.example/finance/gs_activity.html" } } });
        }
        return reply;
    }
    // The third short name is the same text that the height test requires to be at least 100
    // points wide, so this activity is measured with its tag on a line of its own and comes out
    // taller than the first.
    static Json threeActivities()
    {
        return Json::array({ { { "atName", "投资满1000元到期返现10元" }, { "atShortName", "返现" }, { "atColor", "#FF9900" } },
            { { "atName", "投资满5000元送50元理财券" }, { "atShortName", "送券" }, { "atColor", "#3399FF" } },
            { { "atName", "活动期间累计投资满10000元，赠送100积分" }, { "atShortName", "积分好礼限时加赠百分百" },
                { "atColor", "#9966CC" } } });
    }
    // Time moves on both before and after the network settles: the first half second lets work
    // already scheduled run, the second lets run what the replies have scheduled in their turn.
    static void settle()
    {
        Clock::advance(0.5);
        TestSupport::settleNetwork();
        Clock::advance(0.5);
    }
    // The package number has to be set before the push, because loading the view sends the
    // overview request with whatever number the screen then holds. The screen returned has already
    // had its reply.
    Ref<TLFGuShouGaiShuVC> showOverview(const std::string& packageNo)
    {
        auto screen = std::make_shared<TLFGuShouGaiShuVC>();
        screen->strPackageNo = packageNo;
        screen->prop27 = "理财列表";
        nav->pushViewController(screen, false);
        settle();
        return screen;
    }
    // The finance calls the store received, each as its decrypted "reqType" line.
    std::vector<std::string> financeCalls(const char* reqType)
    {
        std::vector<std::string> found;
        for (auto& line : store->takeReceivedLines())
            if (line.find(std::string("\"reqType\":\"") + reqType + "\"") != std::string::npos)
                found.push_back(line);
        return found;
    }

    // Serves as the application delegate during a test and keeps the messages sent to it, which
    // the row test compares as text.
    Ref<FinanceRecordingBus> bus { std::make_shared<FinanceRecordingBus>() };
};

}

// MARK: - Envelope

TEST(TLGSPublicUnit, TheEnvelopeSignsTheTimeItCarriesAndNeverTheKey)
{
    Json params { { "reqType", "P300000003" }, { "packageNo", "GS20260001" } };
    auto envelope = TLGSPublicUnit::getGSRequestEncryptDict(params);
    ASSERT_TRUE(envelope.is_object());
    EXPECT_EQ(envelope.value("systemNo", ""), "0002");
    EXPECT_EQ(envelope.value("version", ""), "3.0");
    auto reqTime = envelope.value("reqTime", "");
    auto sealed = envelope.value("encReqInfo", "");
    auto key = TLBCommonCrypto::keyOfJR("md5");
    // An empty key would be found at position 0 of each value and make the loop below fail for the
    // wrong reason, so the test stops here first.
    ASSERT_FALSE(key.empty());
    // The signed text is the system number, the time, the sealed request and the key, joined in
    // that order with nothing between. The time must be the envelope's own: a second reading of
    // the clock would give another signature.
    EXPECT_EQ(envelope.value("sign", ""), TLBCommonCrypto::md5Encrypt(Json("0002" + reqTime + sealed + key)));
    // Counts from the dot to the end: the dot and six digits make 7, so the time must carry
    // fractions of a second to six places.
    EXPECT_EQ(reqTime.size() - reqTime.find('.'), 7u) << reqTime;
    // Opening the sealed part must give back the very parameters that went in, which also shows
    // that nothing was added to them on the way.
    EXPECT_EQ(TLGSPublicUnit::getGSResponseDecryptAES(Json(sealed)), params);
    for (auto& [name, value] : envelope.items())
        EXPECT_EQ(value.get<std::string>().find(key), std::string::npos) << name;

    // Null, a string and an array each give an empty object and not null, so a caller can go on
    // treating the result as a dictionary. Decrypting is different: what cannot be opened comes
    // back as null.
    for (const Json& notADictionary : { Json(), Json("text"), Json::array({ 1 }) })
        EXPECT_EQ(TLGSPublicUnit::getGSRequestEncryptDict(notADictionary), Json::object());
    EXPECT_TRUE(TLGSPublicUnit::getGSResponseDecryptAES(Json()).is_null());
    EXPECT_TRUE(TLGSPublicUnit::getGSResponseDecryptAES(Json("not sealed")).is_null());
}

// MARK: - Data

TEST(TLMGuShouGaiShuModel, ThePartnerTextJoinsWhatIsThere)
{
    struct Case {
        const char* partner;
        const char* description;
        const char* expected;
    };
    // The line break stands just between two texts that are both there; one alone has no break
    // before or after it. With neither, the dashes keep the row from being blank.
    for (auto& row :
        { Case { "A", "", "A" }, Case { "", "", "--" }, Case { "A", "B", "A\nB" }, Case { "", "B", "B" } }) {
        SCOPED_TRACE(std::string(row.partner) + "|" + row.description);
        EXPECT_EQ(TLMGuShouGaiShuModel::coopPartnerText(row.partner, row.description), row.expected);
    }
}

TEST(TLMGuShouGaiShuModel, ActivityHeightsFollowTheirTagsAndTheListLength)
{
    auto width = financeScreenWidth();
    // `left` is the width lost to margins and tag. The height limit of 1e9 is in effect none, so
    // the text wraps as far as it needs and the result is its full height.
    auto lineHeight = [&](const std::string& text, double left) {
        return TLBUITools::getTextFrameWithText(
            text, UIFont::systemFontOfSize(12), CGSize { width - left, 1e9 }, NSLineBreakMode::ByCharWrapping)
            .height;
    };
    auto tagWidth = [&](const std::string& tag) {
        return TLBUITools::getTextFrameWithText(
            tag, UIFont::systemFontOfSize(10), CGSize { width - 30, 12 }, NSLineBreakMode::ByCharWrapping)
            .width;
    };
    const std::string text = "活动期间累计投资满一万元即送积分，多投多送，上不封顶，活动最终解释权归途洛所有";
    const std::string wide = "积分好礼限时加赠百分百";
    // The cases below rest on this tag being wide enough to push the text beneath it. If another
    // font made it narrower than 100 points, the wide cases would be testing the narrow rule, so
    // the test stops.
    ASSERT_GE(tagWidth(wide), 100);
    auto line = [&](const std::string& tag) { return Json { { "atName", text }, { "atShortName", tag } }; };
    struct Case {
        size_t lines;
        bool wideTag;
        double expected;
    };
    // A narrow tag shares the line with the text, which loses the tag's width and 2 + 21 + 15
    // points: for a tag of 20 that is 58. A wide tag gets its own line, so the text loses 30 and
    // the height gains 15. With three activities the text loses 40 points more in both cases, 55
    // for 15 and 70 for 30.
    const Case cases[] {
        { 2, false, lineHeight(text, tagWidth("返现") + 2 + 21 + 15) + 8 + 0.000001 },
        { 2, true, lineHeight(text, 30) + 8 + 15 },
        { 3, false, lineHeight(text, tagWidth("返现") + 2 + 21 + 55) + 8 + 0.000001 },
        { 3, true, lineHeight(text, 70) + 8 + 15 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.lines) + (row.wideTag ? " wide" : " narrow"));
        Json activities = Json::array();
        // The wide tag goes to the first activity alone, because that is the one whose height is
        // compared below.
        for (size_t index = 0; index < row.lines; ++index)
            activities.push_back(line(row.wideTag && index == 0 ? wide : "返现"));
        auto model = overviewModel({ { "activityPackageTitle", activities } });
        TLMGuShouGaiShuModel::measureActivities(model->activityPackageTitle);
        // The tolerance is finer than the 0.000001 in the narrow cases, so leaving that small
        // addition out would fail here.
        EXPECT_NEAR(model->activityPackageTitle[0]->fltHeight, row.expected, 1e-9);
        auto table = model->getDicWithModel();
        // Entry "0" of the table holds three heights: the first row, the activity row folded and
        // the activity row in full. The full one is the sum over all activities plus 19.
        auto all = TLMGuShouGaiShuModel::backCellHeightWithCount(model->activityPackageTitle, row.lines) + 19;
        EXPECT_NEAR(table["0"][2].get<double>(), all, 1e-9);
        // Folding starts at three activities. With two, both heights are the same and opening the
        // row changes nothing; with three, the folded one must be smaller.
        if (row.lines < 3)
            EXPECT_EQ(table["0"][1], table["0"][2]);
        else
            EXPECT_LT(table["0"][1].get<double>(), table["0"][2].get<double>());
    }
    auto none = overviewModel(Json::object())->getDicWithModel();
    // No activities still add up to 0.00001 and not to 0, so both heights are 19.00001. The screen
    // does not use them for an absent row: it answers 0.001, as the sold-out test checks.
    EXPECT_EQ(none["0"], (Json { 44, 0.00001 + 19, 0.00001 + 19 }));
}

TEST(TLMGuShouGaiShuModel, AnEmptyValueIsOneLineOfDashes)
{
    // The value column takes 3.2 fifths of the width inside the 30 points of margin. On a screen
    // 320 wide that is 290 * 3.2 / 5 = 185.6 points. The 28 added below is the row's space around
    // the text.
    auto oneLine = TLBUITools::getTextFrameWithText("--", UIFont::systemFontOfSize(13),
        CGSize { (financeScreenWidth() - 30) * 3.2 / 5, 1e9 }, NSLineBreakMode::ByCharWrapping)
                       .height;
    EXPECT_EQ(TLMGuShouGaiShuModel::getHeightWithString(""), oneLine + 28);
    // Two hundred digits have no space to break at, so the row grows only because wrapping goes by
    // character.
    EXPECT_GT(TLMGuShouGaiShuModel::getHeightWithString(std::string(200, '8')), oneLine + 28);
}

// The reply handler maps, composes and measures on the pipeline's queue; the sanitizer run watches it there.
TEST_F(FixedIncomeTest, TheOverviewReplyIsMappedAndMeasuredBeforeTheScreenSeesIt)
{
    useLoopbackService();
    answer("P300000003", overviewReply("05", threeActivities()), { { "serverTime", "20260101120000" } });
    auto request = std::make_shared<TLRGuShouGaiShuRequest>();
    request->strPackageNo = "GS20260001";
    // Stays empty until one of the two callbacks runs, so the wait can tell an unanswered request
    // from a failed one.
    std::optional<bool> succeeded;
    request->reqVirtualWithView(
        nullptr, 0, [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
    ASSERT_TRUE(*succeeded);
    auto model = request->modelGSGaiShu;
    ASSERT_TRUE(model);
    EXPECT_EQ(model->packageStat, "05");
    EXPECT_EQ(model->serverTime.size(), 14u);
    EXPECT_EQ(model->strCoopPartner, "途洛资管\n专业资产管理机构");
    ASSERT_EQ(model->activityPackageTitle.size(), 3u);
    EXPECT_GT(model->activityPackageTitle[2]->fltHeight, model->activityPackageTitle[0]->fltHeight);
    EXPECT_EQ(model->dicCellHeight.size(), 7u);
    // The row is measured from the joined two-line text, so composing it must come before
    // measuring; the other order would leave the row too low for its text.
    EXPECT_EQ(model->cellHeight(3, 2), TLMGuShouGaiShuModel::getHeightWithString(model->strCoopPartner));
    auto sent = sentOf("P300000003");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].value("packageNo", ""), "GS20260001") << sent[0].dump();
}

// MARK: - Head and buy bar

TEST(TLCGSGaiShuBottomView, EachStateHasItsTitleColourAndAvailability)
{
    struct Case {
        const char* state;
        bool enabled;
        const char* title;
    };
    // "05" and "A1" are the two states that can be tapped; the others grey the button out. "04" is
    // given here without a time or a remaining count, so it shows zeros and starts no timer.
    const Case cases[] { { "05", true, "立即投资" }, { "A1", true, "还有机会" }, { "06", false, "已投满" },
        { "B1", false, "未满到期" }, { "04", false, "即将开始 00:00:00" }, { "07", false, "还款中" },
        { "08", false, "已还款" }, { "03", false, "收益中" }, { "09", false, "已结束" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.state);
        auto bar = std::make_shared<TLCGSGaiShuBottomView>();
        bar->initWithFrame(CGRect { 0, 0, 320, 53 });
        // The button and the timer are used right after this call, so it has to come before
        // setBtnState. The action is empty because nothing is tapped here.
        bar->initFooterViewWithTarget(TLBControlAction());
        bar->setBtnState(row.state);
        EXPECT_EQ(bar->btnTouZi->isEnabled(), row.enabled);
        EXPECT_EQ(bar->btnTouZi->currentTitle(), row.title);
        EXPECT_TRUE(row.enabled ? sameColor(bar->btnTouZi->backgroundColor(), 239, 48, 48)
                                : sameColor(bar->btnTouZi->backgroundColor(), 210, 210, 210));
        EXPECT_FALSE(bar->timer->isStart());
    }
}

TEST(TLCGSGaiShuBottomView, ASaleAboutToStartCountsDownFromTheServersTimeAndOpens)
{
    auto bar = std::make_shared<TLCGSGaiShuBottomView>();
    bar->initWithFrame(CGRect { 0, 0, 320, 53 });
    bar->initFooterViewWithTarget(TLBControlAction());
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, hence 01:02:05. Five seconds
    // later 3720 are left, hence 01:02:00.
    bar->setBtnState("04", "20261219100000", "yyyyMMddHHmmss", "3725");
    EXPECT_EQ(bar->btnTouZi->currentTitle(), "即将开始 01:02:05");
    Clock::advance(5);
    EXPECT_EQ(bar->btnTouZi->currentTitle(), "即将开始 01:02:00");
    EXPECT_FALSE(bar->btnTouZi->isEnabled());
    // 3720 seconds remain, so this goes five past the end: the bar must open and stop its timer,
    // not count below zero.
    Clock::advance(3725);
    EXPECT_TRUE(bar->btnTouZi->isEnabled());
    EXPECT_EQ(bar->btnTouZi->currentTitle(), "立即投资");
    // Opening by countdown paints 255, 0, 0, while state "05" set directly paints 239, 48, 48. The
    // title is the same for both, so the colour tells which way the bar was opened.
    EXPECT_TRUE(sameColor(bar->btnTouZi->backgroundColor(), 255, 0, 0));
    EXPECT_FALSE(bar->timer->isStart());

    auto once = std::make_shared<TLCGSGaiShuBottomView>();
    once->initWithFrame(CGRect { 0, 0, 320, 53 });
    once->initFooterViewWithTarget(TLBControlAction());
    // With no server time the remaining seconds are written into the title once and no timer
    // starts, so the title is unchanged five seconds later and the button does not open by itself.
    once->setBtnState("04", "", "yyyyMMddHHmmss", "3725");
    Clock::advance(5);
    EXPECT_EQ(once->btnTouZi->currentTitle(), "即将开始 01:02:05");
    EXPECT_FALSE(once->timer->isStart());
}

TEST(TLCGSGaiShuHeaderView, CaptionsFooterTagsAndTheRefreshFollowTheState)
{
    auto model = [](const char* state, const Json& tags) {
        return overviewModel({ { "packageStat", state }, { "leftAmount", "5000" }, { "leftAmountUnit", "元" },
            { "packageIssueVal", "100000" }, { "packageIssueValUnit", "元" }, { "soldPro", "95" },
            { "soldProUnit", "%" }, { "packageAttr", tags } });
    };
    auto open = std::make_shared<TLCGSGaiShuHeaderView>();
    open->initHeadViewWithModel(model("09", Json::array({ "热销", "稳健", "新手" })));
    EXPECT_EQ(open->labKeTouJinE->text(), "可投金额");
    EXPECT_EQ(open->labKeTouJinEValue->text(), "5000 元");
    // 45 points more than the 166 of state "06" below, which has no footer.
    EXPECT_EQ(open->frame().size.height, 211);
    EXPECT_EQ(open->labJinDu->text(), "已投：95%");
    // Three tags were given and two are shown; the third is dropped.
    EXPECT_EQ(open->viewP2PTag->subviews().size(), 2u);

    auto starting = std::make_shared<TLCGSGaiShuHeaderView>();
    // An empty first tag ends the row of tags: the second one, though it has text, is not shown
    // either.
    starting->initHeadViewWithModel(model("04", Json::array({ "", "稳健" })));
    EXPECT_EQ(starting->labKeTouJinE->text(), "项目总额");
    EXPECT_EQ(starting->labKeTouJinEValue->text(), "100000 元");
    EXPECT_TRUE(starting->viewHeadFooter);
    EXPECT_TRUE(starting->viewP2PTag->subviews().empty());
    auto answer = std::make_shared<TLMGSTouZiInfoModel>();
    answer->toSelf(
        { { "leftAmount", "3000" }, { "leftAmountUnit", "元" }, { "soldPro", "97" }, { "soldProUnit", "%" } });
    // Writes the amount and the progress from the small buy-check answer and leaves the caption
    // alone. In state "04" the value goes from the issue amount, 100000, to the answer's
    // leftAmount, 3000, and the caption stays.
    starting->setPartContentValue(answer);
    EXPECT_EQ(starting->labKeTouJinE->text(), "项目总额");
    EXPECT_EQ(starting->labKeTouJinEValue->text(), "3000 元");
    EXPECT_EQ(starting->labJinDu->text(), "已投：97%");

    auto closed = std::make_shared<TLCGSGaiShuHeaderView>();
    // Forty wide letters do not fit beside the first tag, so that tag is left out whole and one
    // remains.
    closed->initHeadViewWithModel(model("06", Json::array({ "热销", std::string(40, 'W') })));
    EXPECT_EQ(closed->frame().size.height, 166);
    EXPECT_FALSE(closed->viewHeadFooter);
    EXPECT_EQ(closed->viewP2PTag->subviews().size(), 1u);
}

// MARK: - Overview screen

TEST_F(FixedIncomeTest, OnSaleTheCountRowsGiveWayToTheFooterAndTheActivitiesFold)
{
    useLoopbackService();
    answer("P300000003", overviewReply("05", threeActivities()), { { "serverTime", "20260101120000" } });
    auto screen = showOverview("GS20260001");
    ASSERT_TRUE(screen->sbTableView);
    auto& table = *screen->sbTableView;
    // Section 1 has no rows while the product is on sale, and its header shrinks to 0.00001 so
    // that no gap is left. Sold out, the section has its two rows again.
    EXPECT_EQ(screen->tableViewNumberOfRowsInSection(table, 1), 0);
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(table, 1), 0.00001);
    EXPECT_EQ(screen->tableViewHeightForHeaderInSection(table, 0), 10);
    auto texts = UIDriver::visibleTexts(window);
    for (auto* text : { "年化收益率", "可投金额", "交易记录", "已有18人购买" })
        EXPECT_TRUE(contains(texts, text)) << text;
    auto activities = screen->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(UIDriver::findAllByClass(activities, "TLCJRActiveMessageView").size(), 2u);
    auto collapsed = *screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    // Selecting the row unfolds it. The cell and the height are asked for anew afterwards, since
    // the cell fetched before still holds two messages.
    screen->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    activities = screen->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(UIDriver::findAllByClass(activities, "TLCJRActiveMessageView").size(), 3u);
    EXPECT_GT(*screen->tableViewHeightForRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 0)), collapsed);

    // The loopback answers by service code and not by package number, so the new answer must be in
    // place before the second screen loads.
    answer("P300000003", overviewReply("06"), { { "serverTime", "20260101120000" } });
    auto soldOut = showOverview("GS20260008");
    auto& soldOutTable = *soldOut->sbTableView;
    EXPECT_EQ(soldOut->tableViewNumberOfRowsInSection(soldOutTable, 1), 2);
    EXPECT_EQ(soldOut->tableViewHeightForRowAtIndexPath(soldOutTable, NSIndexPath::indexPathForRow(0, 0)), 0.001);
    EXPECT_EQ(soldOut->tableViewHeightForRowAtIndexPath(soldOutTable, NSIndexPath::indexPathForRow(1, 0)), 0.001);
    EXPECT_FALSE(soldOut->tableViewViewForHeaderInSection(soldOutTable, 0));
    EXPECT_TRUE(contains(UIDriver::visibleTexts(window), "已投满"));
}

TEST_F(FixedIncomeTest, AVisitorsBuyChecksOnceAfterTheLoginAndOpensTheFillOrder)
{
    auto screen = showOverview("GS20260001");
    // Called for its side effect: it throws away the lines the page load left in the store, so the
    // counts below concern the buy alone.
    financeCalls("");
    UIControl sender;
    screen->btnGSClickTouZi(sender);
    settle();
    // Without a login no check goes out; the login screen is put up first, inside a navigation
    // controller of its own.
    EXPECT_TRUE(financeCalls("P300000005").empty());
    auto sheet = screen->presentedViewController();
    ASSERT_TRUE(sheet);
    auto sheetNav = std::dynamic_pointer_cast<UINavigationController>(sheet);
    ASSERT_TRUE(sheetNav && sheetNav->topViewController());
    EXPECT_STREQ(sheetNav->topViewController()->className(), "TLFLoginVC");
    screen->dismissViewControllerAnimated(false);
    settle();
    logInAsDemo();
    ScreenStandIns::reset();
    // The message comes twice on purpose. The first uses up the waiting buy, so the second must
    // send nothing, and one check is counted below.
    screen->tldOp_loginSuccessAndWillDismiss();
    screen->tldOp_loginSuccessAndWillDismiss();
    settle();
    auto checks = financeCalls("P300000005");
    ASSERT_EQ(checks.size(), 1u);
    // The store's record shows the user number masked, while the fill-order screen must get the
    // real one. That is why the number is checked in the log below and not here.
    EXPECT_NE(checks[0].find(R"("userNo":"***")"), std::string::npos) << checks[0];
    // The whole log is compared, so the order in which the properties are set counts too. prop27
    // is built afresh and ends with the product's name; the "理财列表" given to the overview is not
    // passed on.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFGSFillOrderVC init", "TLFGSFillOrderVC.strPackageNo=GS20260001",
            "TLFGSFillOrderVC.prop27=途洛金融:固收理财:固收理财1期", "TLFGSFillOrderVC.strJYRUserNo=D100000001" }));
}

TEST_F(FixedIncomeTest, ARefusedBuyCheckStampsTheBarAndSaysWhy)
{
    logInAsDemo();
    auto screen = showOverview("GS20260003");
    auto before = nav->viewControllers().size();
    // The product sold out after the page was loaded.
    screen->strPackageNo = "GS20260008";
    UIControl sender;
    screen->btnGSClickTouZi(sender);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), before);
    // The title and the disabled button come from the refusal, since the loaded page was for
    // another product. They match state "06" of the bar.
    EXPECT_EQ(screen->viewBottom->btnTouZi->currentTitle(), "已投满");
    EXPECT_FALSE(screen->viewBottom->btnTouZi->isEnabled());
    EXPECT_TRUE(contains(UIDriver::visibleTexts(window), "该产品已投满"));
}

TEST_F(FixedIncomeTest, RowsOpenTheirPagesAndTheShareKeepsItsFirstBody)
{
    auto screen = showOverview("GS20260001");
    auto& table = *screen->sbTableView;
    // Row first, then section: this is row 1 of section 6. The comparison takes in the bus's whole
    // list, so a second message would fail it.
    screen->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(1, 6));
    EXPECT_EQ(bus->messages,
        (std::vector<std::string> {
            "TLFJRPodManager pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn: "
            "<TLFGuShouGaiShuVC> https://m.tulo.example/fixedgain_user_agreement.html 用户协议 "
            "nil true" }));
    screen->tableViewDidSelectRowAtIndexPath(table, NSIndexPath::indexPathForRow(0, 2));
    auto records = std::dynamic_pointer_cast<TLFJROrderRecorderVC>(nav->topViewController());
    ASSERT_TRUE(records);
    EXPECT_EQ(records->enum_Recorder, 3);
    EXPECT_EQ(records->strPackageNo, "GS20260001");
    // Returns to the overview, so that sharing starts from the screen on top.
    nav->popViewControllerAnimated(false);
    settle();

    UIControl sender;
    screen->btnRightShare(sender);
    auto first = screen->shareDB;
    ASSERT_TRUE(first);
    // The dictionary is copied, so the last comparison is against the first body and not against
    // the live one.
    auto body = first->bodyDict();
    EXPECT_EQ(body.value("title", ""), "固收理财1期");
    EXPECT_EQ(body.value("productId", ""), "GS20260001");
    // A body built again would now carry the title "changed". The same object and the same body
    // after a second tap show that the first one is reused.
    screen->modGaiShu->packageNm = "changed";
    screen->btnRightShare(sender);
    EXPECT_EQ(screen->shareDB, first);
    EXPECT_EQ(screen->shareDB->bodyDict(), body);
}

TEST_F(FixedIncomeTest, ALinkWithoutAProductStillLoadsAndALateReplyFindsNoScreen)
{
    auto screen = std::make_shared<TLFGuShouGaiShuVC>();
    screen->strPackageNo = "kept";
    // Null parameters leave the number as it was. A dictionary replaces it even when it has
    // nothing to give: a null value and a missing key both end in an empty string. The number is
    // set back to "kept" in between, or the last case would prove nothing.
    screen->schemeData(Json(), "tulo://gs_detail");
    EXPECT_EQ(screen->strPackageNo, "kept");
    screen->schemeData(Json { { "strPackageNo", nullptr } }, "tulo://gs_detail");
    EXPECT_EQ(screen->strPackageNo, "");
    screen->strPackageNo = "kept";
    screen->schemeData(Json::object(), "tulo://gs_detail");
    EXPECT_EQ(screen->strPackageNo, "");
    nav->pushViewController(screen, false);
    settle();
    auto sent = financeCalls("P300000003");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("packageNo":"")"), std::string::npos) << sent[0];

    WeakRef<TLFGuShouGaiShuVC> weakScreen;
    {
        auto closed = std::make_shared<TLFGuShouGaiShuVC>();
        weakScreen = closed;
        // Asking for the view loads it and sends the request without a push. The end of the block
        // then drops the last strong reference held here while the reply is still to come, so the
        // expired reference below shows that the request does not keep the screen alive.
        closed->view();
    }
    settle();
    EXPECT_TRUE(weakScreen.expired());
}

// MARK: - Banner

TEST(TLFGSAdReq, OnlyAFirstFocusTempletGivesPictures)
{
    Json picture { { "imgPath", "https://mobile.tulo.example/home/pictures/banner1.png" }, { "promsType", 3 } };
    struct Case {
        const char* name;
        Json reply;
        size_t pictures;
    };
    // The first templet decides: it must hold a focus list, and a floor list in its place gives no
    // pictures. A list that is a string is treated as empty instead of failing. The two equal
    // pictures in the last case count as two, so repeats are kept.
    const Case cases[] {
        { "empty", { { "templetList", Json::array() } }, 0 },
        { "not an array", { { "templetList", "focusPhotoListTemplet" } }, 0 },
        { "no focus templet first",
            { { "templetList", Json::array({ { { "floorPhotoTemplet", Json::array({ picture }) } } }) } }, 0 },
        { "focus templet first",
            { { "templetList", Json::array({ { { "focusPhotoListTemplet", Json::array({ picture, picture }) } } }) } },
            2 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto banner = std::make_shared<TLFGSAdReq>();
        EXPECT_EQ(banner->getDicParam(), (Json { { "keyProms", "hppzwddidrrrgOQyB0AKSCBW" } }));
        // The reply is put straight where the handler reads it, so no network is needed; it must
        // be set before the handler runs.
        banner->idHandleredResult = row.reply;
        banner->handleReqSuccResult();
        EXPECT_EQ(banner->maryImgs.size(), row.pictures);
    }
}
