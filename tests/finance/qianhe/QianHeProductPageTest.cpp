// The QianHe product page against the demo store's QianHe service: its loads, periods and SKU reloads, the way to
// the fill order, the share body and the floor; then its period sheet and web detail.

#include "src/ShareModule/TLShareHelper.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/qianhe/TLCQHDetailBottomV.h"
#include "src/finance/qianhe/TLCQHPopView.h"
#include "src/finance/qianhe/TLFQHDetailVC.h"
#include "src/finance/qianhe/TLMFloorImg.h"
#include "src/finance/qianhe/TLMQHDetail.h"
#include "src/finance/qianhe/TLMQHDetailTZTimeDB.h"
#include "src/finance/qianhe/TLMQHTZFS.h"
#include "src/finance/qianhe/TLMQHWebDetailDB.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/finance/qianhe/QianHeServiceFixture.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kind under which the `answer` hook sees the request that fetches the page's floors. The same
// string is searched for in the raw lines the store received, so both uses depend on this one
// spelling.
constexpr const char* detailKey = "fphckwfbfnrtvHsunewiePUG2HUiQJ";

// Each case opens a real page and reads its fields and views. A case changes the service by
// setting the inherited `answer`: a returned reply replaces the demo store's own, and
// `std::nullopt` lets the store answer as usual. Because `answer` is asked at every request, it
// can be set before the page opens or swapped between two loads.
class QianHeProductPage : public QianHeServiceTest {
protected:
    // The ids are set before `showRoot`, since the first load sends them. Callers read the loaded
    // page straight after this returns, without a `settle()` of their own; later reloads do need
    // one.
    Ref<TLFQHDetailVC> openProduct(const std::string& productId, const std::string& skuId)
    {
        auto page = std::make_shared<TLFQHDetailVC>();
        page->strProductId = productId;
        page->strSkuid = skuId;
        // The name of the page the visitor came from. It is reported as `prop27` beside the
        // product page's own name, which replaces it as `prop27` when the fill order opens.
        page->prop27 = "途洛金融:千合:首页";
        showRoot(page);
        return page;
    }
    // Changes the shared user and not a page, so it works before a page opens as well as while one
    // is waiting for a login.
    static void logIn()
    {
        auto user = TLFUserInfo::shared();
        user->profileID = "U1";
        user->baseInfo->isLogined = true;
    }
    // Builds one period in months. The label and amount are derived from the arguments:
    // `period("3", "300.00")` reads "3个月" and costs "300.00元".
    static Json period(const std::string& length, const std::string& amount)
    {
        return { { "investPeriod", length }, { "investPeriodUnit", "M" }, { "periodAndUnit", length + "个月" },
            { "buyMoney_column", amount + "元" }, { "proDesc", "存" + length + "个月" } };
    }
    // A product of the service with the periods given.
    static Json product(const Json& periods)
    {
        // The empty property and SKU lists make these goods without variants, so the bottom button
        // has no sheet to show first. The ids are P9 and S9 whatever the page asked for. There is
        // no `shareItemHref`; a case that needs the web detail adds it.
        return { { "proNm", "测试商品" }, { "productId", "P9" }, { "skuId", "S9" }, { "proStat", "020" },
            { "qianheIsEnough", "Y" }, { "mainProImages", Json::array({ "https://m.tulo.example/p9.png" }) },
            { "periodPeriodunit", periods }, { "salesPropertyList", Json::array() }, { "skuList", Json::array() } };
    }
    // Log entries of the fill order screen in the order they were written: its creation first,
    // then each property it was given. An empty list means the screen was not opened.
    static std::vector<std::string> fillOrders()
    {
        return TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFQHFillOrderVC");
    }
    // Asks the page's table callback directly, so the section need not be scrolled into view.
    // "none" means the header holds no label, which keeps it apart from a label whose text is
    // empty.
    static std::string section2Header(const Ref<TLFQHDetailVC>& page)
    {
        auto header = page->tableViewViewForHeaderInSection(*page->sbTableView, 2);
        auto labels = UIDriver::findAllByClass(header, "TLBLabel");
        return labels.empty() ? "none" : UIDriver::textOf(labels.front());
    }
};

}

TEST_F(QianHeProductPage, TheFirstAnswerShowsTheProductWithItsFirstPeriodAndNamesThePage)
{
    auto page = openProduct("P1001", "1001001");
    EXPECT_EQ(sentQianHeCalls().front()["encReqInfo"],
        Json({ { "proId", "" }, { "productId", "P1001" }, { "skuId", "1001001" } }));
    EXPECT_FALSE(page->sbTableView->isHidden());
    EXPECT_FALSE(page->viewBottom->isHidden());
    EXPECT_FALSE(page->superNavBarView->btnRight()->isHidden());
    ASSERT_TRUE(page->modShowTZInf);
    EXPECT_EQ(page->modShowTZInf->periodAndUnit, "3个月");
    EXPECT_EQ(page->strPageName, "途洛金融:千合:纯棉休闲T恤");
    EXPECT_TRUE(shows("需存放金额"));
    // The last analytics call is the one checked. Its name is the page name with the product in
    // it, while `prop27` still holds the name passed in by `openProduct`.
    auto states = RecordingAnalyticsKit::shared().calls();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().name, "途洛金融:千合:纯棉休闲T恤");
    EXPECT_EQ(states.back().data["prop27"], "途洛金融:千合:首页");
    EXPECT_EQ(states.back().data["products"], ";千合;;;;eVar50=千合|eVar27=P1001");

    // The chosen-variant row has a height only for goods with variants.
    EXPECT_EQ(page->getCellHeightSection0WithIndex(1), 44);
    auto plain = openProduct("S1000", "SK1000");
    EXPECT_EQ(plain->getCellHeightSection0WithIndex(1), 0);
}

TEST_F(QianHeProductPage, AFailedFirstLoadHidesThePageUntilItsReloadAsksForBothAgain)
{
    // Captured by reference, so flipping it later changes the service's behaviour without a new
    // `answer`. Just the product request fails; the floors request is still answered by the store.
    bool failing = true;
    answer = [&](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        return failing && kind == "10000003" ? std::optional(DemoReply { .status = 503 }) : std::nullopt;
    };
    auto page = openProduct("P1001", "1001001");
    EXPECT_TRUE(page->sbTableView->isHidden());
    EXPECT_TRUE(page->viewBottom->isHidden());
    EXPECT_TRUE(page->superNavBarView->btnRight()->isHidden());

    failing = false;
    // Empties the list of received lines, so that the counts below cover the reload alone and not
    // the first load.
    store->takeReceivedLines();
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    EXPECT_FALSE(page->sbTableView->isHidden());
    auto asked = store->takeReceivedLines();
    auto count = [&](const std::string& part) {
        return std::count_if(
            asked.begin(), asked.end(), [&](auto& line) { return line.find(part) != std::string::npos; });
    };
    // One request of each kind: the reload repeats the floors request too, although that one had
    // not failed, and sends neither twice.
    EXPECT_EQ(count("\"reqType\":\"10000003\""), 1);
    EXPECT_EQ(count(detailKey), 1);
}

// The service's refusal is its last word on the product: the page says it, once, and offers no reload that would
// only be refused again.
TEST_F(QianHeProductPage, ARefusedProductSaysTheServicesWordsWithNoReload)
{
    // Unlike the 503 above, a refusal is an answered call that carries the service's own message.
    // The page has to tell the two apart: a failed call offers the reload button, a refusal shows
    // its text in place of the network message.
    answer = [&](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        return kind == "10000003" ? std::optional(refusal("该商品已下架")) : std::nullopt;
    };
    auto page = openProduct("P1001", "1001001");
    EXPECT_TRUE(page->sbTableView->isHidden());
    EXPECT_TRUE(shows("该商品已下架"));
    EXPECT_FALSE(shows("网络请求失败,请检查你的网络"));
    EXPECT_FALSE(UIDriver::findByText(window, "重新加载"));
}

TEST_F(QianHeProductPage, ASkuReloadKeepsThePeriodOfTheSameLengthOrTakesTheFirst)
{
    auto page = openProduct("P1001", "1001001");
    // Opening the sheet is what creates `viewPop`, which the SKU choice below goes through.
    page->showQHMoreSkuInf();
    // Index 1 is the six-month period. It must not be the first one, or keeping the length could
    // not be told from falling back to the first.
    page->changeTZTimeAndUpdatePriceInf(page->modQHGoonInf->periodPeriodunit[1]);
    // Reports a complete choice the way the sheet does, which makes the page load the product
    // again for the new SKU.
    page->viewPop->skuChosen(std::string("1001005"), "", "", 120);
    settle();
    EXPECT_EQ(sentQianHeCalls().back()["encReqInfo"]["skuId"], "1001005");
    ASSERT_TRUE(page->modShowTZInf);
    EXPECT_EQ(page->modShowTZInf->periodAndUnit, "6个月");
    // The amount shows that the period was taken from the new SKU's list: the same length was
    // looked up again, and the old period object was not simply kept.
    EXPECT_EQ(page->modShowTZInf->buyMoney_column, "4450.00元") << "the white shirt's own amount";
    EXPECT_EQ(page->viewPop->strPrice, "4450.00元");

    // A SKU without that length falls back to its first period.
    answer = [](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        // The page holds six months here and the reply offers one and two, so no length matches
        // and the first, "1个月", is taken.
        return kind == "10000003"
            ? std::optional(qianHeReply(product(Json::array({ period("1", "100.00"), period("2", "50.00") }))))
            : std::nullopt;
    };
    page->req_URL_QHGoodInf(true);
    settle();
    EXPECT_EQ(page->modShowTZInf->periodAndUnit, "1个月");

    // A failed reload leaves the page, and hands the sheet the product it had.
    answer = [](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        return kind == "10000003" ? std::optional(refusal("服务繁忙")) : std::nullopt;
    };
    // Kept as a reference, so the comparison below asks for the very same period object after the
    // refusal and not merely an equal one.
    auto shown = page->modShowTZInf;
    page->req_URL_QHGoodInf(true);
    settle();
    EXPECT_EQ(page->modShowTZInf, shown);
    EXPECT_EQ(page->viewPop->modQHGoodInf, page->modQHGoonInf);
}

TEST_F(QianHeProductPage, AnIncompleteSheetChoiceIsShownUntilTheSheetClosesOnThePagesSku)
{
    auto page = openProduct("P1001", "1001001");
    // The page's row, also while the sheet lies over it out of sight.
    auto chosen = [&] {
        window->layoutIfNeeded();
        std::string found;
        for (const auto& view : UIDriver::findAllByClass(window, "UIView")) {
            auto text = UIDriver::textOf(view);
            if (UIDriver::isVisible(view) && text.rfind("已选：", 0) == 0)
                found = text;
        }
        return found;
    };
    // The row's text before the sheet opens, which names the SKU the page was opened with. It must
    // not be empty, or the final comparison would prove nothing.
    auto held = chosen();
    ASSERT_FALSE(held.empty());
    page->showQHMoreSkuInf();
    Clock::advance(1);
    // What a tap that drops the colour chip reports: no SKU, the values still lit, the colour to choose.
    page->viewPop->skuChosen(std::nullopt, "XL", "颜色", 120);
    window->layoutIfNeeded();
    EXPECT_EQ(chosen(), "已选： XL") << "the page follows the chips that are lit";
    // Closing drops the incomplete choice. No SKU was reported, so the page still holds its
    // earlier one and its row goes back to that text.
    page->viewPop->close(nullptr);
    Clock::advance(1);
    settle();
    window->layoutIfNeeded();
    EXPECT_EQ(chosen(), held) << "closed, the page names the SKU it holds";
}

TEST_F(QianHeProductPage, TheBottomButtonShowsTheSheetFirstOnlyForVariantsNotYetChosen)
{
    logIn();
    auto page = openProduct("P1001", "1001001");
    // Logged in and with variants on offer, the first tap opens the sheet and no order screen.
    page->btnQHTouZi(nullptr);
    EXPECT_TRUE(page->viewPop) << "goods with variants choose first";
    EXPECT_TRUE(fillOrders().empty());
    // No chip is touched between the taps, so the second one orders what the page already holds:
    // SKU 1001001 with its first period, 3 and M.
    page->btnQHTouZi(nullptr);
    EXPECT_EQ(fillOrders(),
        (std::vector<std::string> { "TLFQHFillOrderVC init", "TLFQHFillOrderVC.strInvestPeriod=3",
            "TLFQHFillOrderVC.strInvestPeriodUnit=M", "TLFQHFillOrderVC.strSkuID=1001001",
            "TLFQHFillOrderVC.strProductId=P1001", "TLFQHFillOrderVC.prop27=途洛金融:千合:纯棉休闲T恤" }));

    // Goods without variants and without periods go straight on, with empty periods.
    answer = [](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        return kind == "10000003" ? std::optional(qianHeReply(product(Json::array()))) : std::nullopt;
    };
    // Clears the order entries of the first product, so the exact list below belongs to the second
    // page alone.
    ScreenStandIns::reset();
    auto plain = openProduct("P9", "S9");
    // With no periods there is no chosen one. The order screen must then still be given both
    // period properties, as empty strings.
    EXPECT_FALSE(plain->modShowTZInf);
    plain->btnQHTouZi(nullptr);
    EXPECT_EQ(fillOrders(),
        (std::vector<std::string> { "TLFQHFillOrderVC init", "TLFQHFillOrderVC.strInvestPeriod=",
            "TLFQHFillOrderVC.strInvestPeriodUnit=", "TLFQHFillOrderVC.strSkuID=S9", "TLFQHFillOrderVC.strProductId=P9",
            "TLFQHFillOrderVC.prop27=途洛金融:千合:测试商品" }));
}

// The login sheet may report one login twice: the tap that opened it goes on once.
TEST_F(QianHeProductPage, ALoginReportedTwiceGoesOnOnce)
{
    // This product has no variants, so the tap meets the login check at once and not the sheet.
    auto page = openProduct("S1000", "SK1000");
    page->btnQHTouZi(nullptr);
    EXPECT_TRUE(fillOrders().empty()) << "nobody is logged in";
    logIn();
    // The callback is called directly, twice in a row. The first call uses up the waiting tap, so
    // the second finds nothing to continue.
    page->tldOp_loginSuccessAndWillDismiss();
    page->tldOp_loginSuccessAndWillDismiss();
    // Counts the creation entries alone, since a single order screen also logs a line for each
    // property it is given.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLFQHFillOrderVC init").size(), 1u);

    // A login this page did not ask for goes nowhere.
    ScreenStandIns::reset();
    // The user is still logged in here, so it is the missing tap, not a missing login, that keeps
    // the order screen closed.
    page->tldOp_loginSuccessAndWillDismiss();
    EXPECT_TRUE(fillOrders().empty());
}

TEST_F(QianHeProductPage, TheShareSheetTakesTheProductsTexts)
{
    auto page = openProduct("P1001", "1001001");
    page->btnRightShare(*page->superNavBarView->btnRight());
    ASSERT_TRUE(page->shareDB);
    // The whole body is compared, so an added or missing key fails as well. The product's link
    // appears twice, inside the message text and on its own as `shareUrl`; the adjacent literals
    // join into one message.
    EXPECT_EQ(page->shareDB->bodyDict(),
        Json({ { "title", "千合" },
            { "placeHolder",
                "我在 @途洛在线 "
                "发现这个东东不错~，快来看看吧！【纯棉休闲T恤】https://m.tulo.example/qianhe/P1001.html\r\n"
                "下载途洛在线iPhone客户端:https://m.tulo.example" },
            { "shareUrl", "https://m.tulo.example/qianhe/P1001.html" }, { "goodName", "纯棉休闲T恤" },
            { "thumbImgUrlSet", "https://m.tulo.example/pictures/product/P1001-black.png" },
            { "productId", "P1001" } }));
}

TEST_F(QianHeProductPage, TheFloorIsTheFirstFloorPhotoWithItsTitleOrTheDefault)
{
    auto page = openProduct("P1001", "1001001");
    ASSERT_TRUE(page->modFloorImgs);
    EXPECT_EQ(page->modFloorImgs->imgList.size(), 2u) << "the first floor photo of the page";
    EXPECT_EQ(section2Header(page), "    大家还在千合");
    EXPECT_EQ(page->tableViewHeightForHeaderInSection(*page->sbTableView, 2), 55);

    // A floor of the right kind whose title is empty, so the header has to fall back to the
    // default text while its picture list is still used.
    Json floor { { "templetCode", "floorPhotoTemplet" }, { "displayName", "" },
        { "floorPhotoTemplet",
            { { "rowNum", 1 }, { "imgRowNum", 1 },
                { "imgList",
                    Json::array({ { { "promsType", 47 }, { "imageUrl", "https://m.tulo.example/p.png" } } }) } } } };
    Json page2 { { "isSuccess", "Y" }, { "templetList", Json::array({ floor }) } };
    // `page2` is captured by reference, so emptying its template list further down changes what
    // the next page receives without setting `answer` again.
    answer = [&](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        return kind == detailKey ? std::optional(DemoReply::json(page2)) : std::nullopt;
    };
    auto untitled = openProduct("P1001", "1001001");
    EXPECT_EQ(section2Header(untitled), "    热门推荐");

    page2["templetList"] = Json::array();
    auto bare = openProduct("P1001", "1001001");
    EXPECT_EQ(bare->tableViewHeightForRowAtIndexPath(*bare->sbTableView, NSIndexPath::indexPathForRow(0, 2)), 0);
    // Without a floor the row's height is exactly 0, but the header's is a tiny positive number.
    // Both are compared exactly, so a header height of 0 would fail here.
    EXPECT_EQ(bare->tableViewHeightForHeaderInSection(*bare->sbTableView, 2), 0.0001);
    EXPECT_EQ(section2Header(bare), "none");
}

// The period sheet.

TEST_F(QianHeProductPage, APickedPeriodReachesThePageClosesTheSheetAndStaysHighlightedByPosition)
{
    auto page = openProduct("P1001", "1001001");
    page->modTZTimeDB->showTimeSelectView();
    Clock::advance(1);
    EXPECT_TRUE(shows("可选时间"));
    // Row 2 is the twelve-month period. Selecting it through the table runs the same path as a
    // tap: the page takes the period and the sheet closes.
    ASSERT_TRUE(UIDriver::selectRow(page->modTZTimeDB->tabvTime, NSIndexPath::indexPathForRow(2, 0)));
    Clock::advance(1);
    EXPECT_EQ(page->modShowTZInf->periodAndUnit, "12个月");
    EXPECT_FALSE(shows("可选时间"));

    // New periods keep the highlighted position, whatever the page then shows.
    answer = [](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        // Three periods, so that position 2 still exists, and none of twelve months. The page
        // therefore falls back to the first, "1个月", while the sheet keeps position 2, now "4个月".
        // The two differ on purpose.
        return kind == "10000003" ? std::optional(
                   qianHeReply(product(Json::array({ period("1", "1.00"), period("2", "2.00"), period("4", "4.00") }))))
                                  : std::nullopt;
    };
    page->req_URL_QHGoodInf(true);
    settle();
    EXPECT_EQ(page->modShowTZInf->periodAndUnit, "1个月");
    EXPECT_EQ(page->modTZTimeDB->intSelected, 2);
    auto table = page->modTZTimeDB->tabvTime;
    // Cells are asked for directly from the sheet's data source, so the sheet need not be open
    // again.
    auto highlighted = page->modTZTimeDB->tableViewCellForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(2, 0));
    auto other = page->modTZTimeDB->tableViewCellForRowAtIndexPath(*table, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(highlighted->textLabel()->text(), "4个月");
    EXPECT_TRUE(highlighted->textLabel()->textColor()->isEqual(*UIColor::redColor()));
    // A second row is checked because red on every row would also satisfy the line above.
    EXPECT_FALSE(other->textLabel()->textColor()->isEqual(*UIColor::redColor()));
}

// The web detail.

TEST_F(QianHeProductPage, APullPastTheEndOpensTheWebDetailOnceAndAPullDownPastSeventyLeavesIt)
{
    auto page = openProduct("P1001", "1001001");
    auto table = page->sbTableView;
    // The furthest offset the table reaches without being pulled. It is held at 0 for content
    // shorter than the table, where the difference would be negative.
    auto end = std::max(0.0, table->contentSize().height - table->frame().size.height);
    store->takeReceivedLines();
    table->setContentOffset(CGPoint { 0, end + 50 });
    EXPECT_FALSE(page->modWebDetailDB->isShowDetail()) << "50 points are not enough";
    table->setContentOffset(CGPoint { 0, end + 70 });
    // A further scroll step after the threshold was passed, as one drag reports many offsets. It
    // must not open the detail again, which the count of one load below confirms.
    table->setContentOffset(CGPoint { 0, end + 90 });
    Clock::advance(1);
    settle();
    auto web = page->modWebDetailDB->webvDetail;
    ASSERT_TRUE(web);
    EXPECT_TRUE(page->modWebDetailDB->isShowDetail());
    // The table has moved up by its own height, which leaves the screen to the web view.
    EXPECT_EQ(table->frame().origin.y, -table->frame().size.height);
    auto loads = store->takeReceivedLines();
    EXPECT_EQ(std::count_if(loads.begin(), loads.end(),
                  [](auto& line) { return line.find("/qianhe/detail/P1001.html") != std::string::npos; }),
        1);
    EXPECT_TRUE(shows("图文详情"));

    // From 30 points above the page's top a hint; past 70 the product page comes back.
    web->scrollView()->setContentOffset(CGPoint { 0, -40 });
    ASSERT_TRUE(page->modWebDetailDB->labTopTS);
    EXPECT_EQ(UIDriver::textOf(page->modWebDetailDB->labTopTS), "下拉返回商品详情");
    EXPECT_TRUE(page->modWebDetailDB->isShowDetail());
    web->scrollView()->setContentOffset(CGPoint { 0, -80 });
    Clock::advance(1);
    EXPECT_FALSE(page->modWebDetailDB->isShowDetail());
    EXPECT_EQ(table->frame().origin.y, 64);
}

TEST_F(QianHeProductPage, AWebDetailThatFailsHidesTheIndicatorAndItsBackButtonStillReturnsToTheTop)
{
    answer = [](const std::string& kind, const Json&) -> std::optional<DemoReply> {
        if (kind != "10000003")
            return std::nullopt;
        auto failing = product(Json::array({ period("3", "300.00") }));
        // A loopback address on a port where no server is expected, so the load fails quickly and
        // without any outside network.
        failing["shareItemHref"] = "http://127.0.0.1:9/closed.html";
        return qianHeReply(failing);
    };
    auto page = openProduct("P9", "S9");
    // Scrolls the product page away from the top first, so that the offset of 0 at the end shows
    // that the back button really moved it.
    page->sbTableView->setContentOffset(CGPoint { 0, 200 });
    // Opens the detail directly, without the pull, using the address the product reply carried.
    page->modWebDetailDB->showQHDetailViewWithURL(page->modQHGoonInf->shareItemHref);
    Clock::advance(1);
    settle();
    auto web = page->modWebDetailDB->webvDetail;
    ASSERT_TRUE(web);
    EXPECT_FALSE(web->isLoading());
    // Holds if the page never made an indicator, or if it made one and has taken it off its parent
    // view.
    EXPECT_FALSE(page->superHUD && page->superHUD->superview()) << "the indicator went with the failure";
    EXPECT_FALSE(web->scalesPageToFit);

    ASSERT_TRUE(page->modWebDetailDB->btnBackToTop);
    page->modWebDetailDB->backToTopClick(*page->modWebDetailDB->btnBackToTop);
    Clock::advance(1);
    EXPECT_FALSE(page->modWebDetailDB->isShowDetail());
    EXPECT_EQ(page->sbTableView->frame().origin.y, 64);
    EXPECT_EQ(page->sbTableView->contentOffset().y, 0);

    // Only web addresses load.
    page->modWebDetailDB->showQHDetailViewWithURL("javascript:alert(1)");
    // Time for a load to start if one were going to. The web view's request must still be the
    // earlier address, which shows that the script address was dropped and not loaded.
    Clock::advance(1);
    EXPECT_EQ(web->request().URL, "http://127.0.0.1:9/closed.html");
}
