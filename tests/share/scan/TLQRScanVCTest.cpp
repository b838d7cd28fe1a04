/*
 * Drives the scanner screen without a camera: pictures of codes go straight into its reader, and
 * the tests look at what came of them. A read ends in one of three ways, namely a lookup request
 * to the back end, a screen on the navigation stack, or an alert or message. The checks therefore
 * pair the recorded requests with the top screen's class and the words shown. The scanner drops
 * reads while it is busy or an alert waits, so a test has to return to the scanner or clear the
 * alert before feeding the next code. Replies are registered before the read that needs them.
 */
#include "src/ShareModule/scan/TLQRScanVC.h"

#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScan_LoginVC.h"
#include "src/ShareModule/scan/TLQRScan_PayVC.h"
#include "src/ShareModule/scan/TLQRScan_ScanResultVC.h"
#include "src/catalog/goodslist/TLGoodListVC.h"
#include "src/foundation/TLSqlite.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "tests/share/scan/ScanTestSupport.h"

#include "platform/testing/BlankIds.h"
#include "platform/testing/ScreenLint.h"
#include "platform/ui/UIImage.h"

namespace {

// The fixture makes a new scanner for each test, so a busy flag or a login flow left by one test
// cannot reach the next.
class TLQRScanVCTest : public ScanScreenTest {
protected:
    void SetUp() override
    {
        ScanScreenTest::SetUp();
        scanner = std::make_shared<TLQRScanVC>();
        push(scanner);
    }

    // The camera sees a QR code of the text.
    void read(const std::string& text)
    {
        // The frame bypasses the camera and goes to the reader directly, so the decoding of the
        // picture is tested along with what follows it.
        scanner->viewReader_->handleFrame(CodePictures::qrCode(text));
        settle();
    }
    // A code, then the half-second wait of the screens it opens.
    void readAndWait(const std::string& text)
    {
        read(text);
        // 0.6 seconds outlasts the half-second wait; a shorter settle would find the scanner still
        // on top.
        settle(0.6);
    }
    void backToScanner()
    {
        // Popping makes the scanner appear again, which is what clears its busy flag, so the next
        // read is taken.
        navigation->popToViewController(scanner, false);
        settle();
    }

    Ref<TLQRScanVC> scanner;
};

// Builds one entry of a lookup reply's goodsList. goods("P1", "S1") gives the name "GP1", a
// picture ending in "P1.png" and an empty promList; a promType of 0 stands for no promotion.
Json goods(const char* goodsNo, const char* sku, int promType = 0)
{
    Json entry { { "goodsNo", goodsNo }, { "skuID", sku }, { "skuName", "G" + std::string(goodsNo) },
        { "skuThumbImgUrl", "https://img.tulo.test/" + std::string(goodsNo) + ".png" }, { "skuOriginalPrice", 12.5 },
        { "barCode", "690" } };
    // With promType 5 this is [{"promType": 5}], a list of one object.
    entry["promList"] = promType ? Json::array({ { { "promType", promType } } }) : Json::array();
    return entry;
}

}

TEST_F(TLQRScanVCTest, ReadsQRAndEAN13CodesButNotInterleaved2of5)
{
    // A result type of 3 finds nothing and opens no screen, so the codes can follow one another on
    // the scanner.
    reply(barcodePath, { { "isSuccess", "Y" }, { "scanResultType", 3 } });
    // An alert that waits for its answer blocks reading, so each one is tapped away before the
    // next code.
    auto answerAlert = [] { EXPECT_TRUE(AlertPresenter::shared().tapButton("确定")); };
    read("6901234100101");
    settle();
    answerAlert();
    // The picture is made from twelve digits and the reader reports thirteen. The check digit is
    // 4: 14 from the odd places plus 3 times 14 from the even ones is 56, and 4 more make 60.
    scanner->viewReader_->handleFrame(CodePictures::ean13("690123410020"));
    settle();
    answerAlert();
    scanner->viewReader_->handleFrame(CodePictures::interleaved2of5("12345670"));
    settle();
    auto sent = calls(barcodePath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Json { { "barCode", "6901234100101" } }));
    EXPECT_EQ(sent[1], (Json { { "barCode", "6901234100204" } }));
}

TEST_F(TLQRScanVCTest, IgnoresReadsWhileBusyUntilItAppearsAgain)
{
    // The route needs the "/mobile" prefix that reply and calls do without. The 300 millisecond
    // delay keeps the lookup running while the second frame arrives.
    backEnd.route("POST", std::string("/mobile") + barcodePath,
        FakeReply { .body = R"({"isSuccess":"Y","scanResultType":3})", .delayMilliseconds = 300 });
    scanner->viewReader_->handleFrame(CodePictures::qrCode("690"));
    scanner->viewReader_->handleFrame(CodePictures::qrCode("690"));
    settle();
    EXPECT_EQ(calls(barcodePath).size(), 1u) << "the second read of the same code came while the lookup ran";

    scanner->isLoading_ = true;
    // A different text, so the refusal cannot come from the reader taking it for the same code
    // read again.
    read("691");
    EXPECT_EQ(calls(barcodePath).size(), 1u);
    push(std::make_shared<SBViewController>());
    backToScanner();
    EXPECT_FALSE(scanner->isLoading_) << "coming back clears the busy flag";
    // The first lookup's alert is still open after the return; it has to be answered before "691"
    // can be read.
    EXPECT_TRUE(AlertPresenter::shared().tapButton("确定"));
    read("691");
    EXPECT_EQ(calls(barcodePath).size(), 2u);
}

TEST_F(TLQRScanVCTest, NoCodeIsReadWhileItsAlertWaitsForAnAnswer)
{
    reply(barcodePath, { { "isSuccess", "N" } });
    read("https://elsewhere.example/offer");
    ASSERT_EQ(alert(), "十分抱歉，暂时没有找到符合条件的商品 [确定]");

    // This address would open a goods page without a lookup and the bare number after it would
    // send one, so the two checks below cover both ways a read could slip through.
    readAndWait("https://m.tulo.example/product-P1001-1001001-1-2.html");
    read("6901");
    EXPECT_EQ(topClass(), "TLQRScanVC") << "a goods page opened beneath the unanswered alert";
    EXPECT_EQ(calls(barcodePath).size(), 1u);

    ASSERT_TRUE(AlertPresenter::shared().tapButton("确定"));
    // The very address that was refused above now opens, so the waiting alert was all that held it
    // back.
    readAndWait("https://m.tulo.example/product-P1001-1001001-1-2.html");
    EXPECT_EQ(topClass(), "TLFPTGoodsDetailController") << "once answered, the camera reads again";
}

TEST_F(TLQRScanVCTest, TheAppsOwnAddressOnlySaysTheAppIsOpen)
{
    // This address is recognised before the lookup, so it sends no request although it carries no
    // type.
    read("https://apps.tulo.example/app/id0");
    EXPECT_TRUE(shows("您已经打开APP"));
    EXPECT_TRUE(calls(barcodePath).empty());
    EXPECT_EQ(navigation->topViewController(), scanner);
}

TEST_F(TLQRScanVCTest, DispatchesTypedCodesToTheirScreens)
{
    struct Row {
        std::string query;
        std::string screen; // Empty: nothing opens.
        // The calls ScreenStandIns recorded for the row. It stays empty for the screens that are
        // the real classes, such as TLQRScan_LoginVC.
        std::vector<std::string> log;
    };
    // A known type still opens nothing when the value it needs is absent: "t=2" has no n and the
    // second "t=100" no merchantId. Types 0 and 11 and the word "abc" lead nowhere either.
    const std::vector<Row> rows = {
        { "t=2&n=K1", "TLQRScan_LoginVC", {} },
        { "t=2", "", {} },
        { "t=4&productId=P1&skuNo=S1", "TLFPTGoodsDetailController", {} },
        { "t=5", "TLWebViewController", {} },
        { "t=6&groupbuyId=G1", "TLGroupDetailVC1405",
            { "TLGroupDetailVC1405 init", "TLGroupDetailVC1405.salePromoItemId=G1" } },
        { "t=7", "TLFTGShouYeVC", { "TLFTGShouYeVC init" } },
        { "t=8&rushbuyId=R1", "TLFQGDetailVC", { "TLFQGDetailVC init", "TLFQGDetailVC.strRushBuyId=R1" } },
        { "t=9", "TLFQGSYTabBarVC", { "TLFQGSYTabBarVC init" } },
        { "t=100&merchantId=M1", "TLDPHomeVC", { "TLDPHomeVC init", "TLDPHomeVC initWithMerchantId: M1" } },
        { "t=100", "", {} },
        { "t=0", "", {} },
        { "t=11", "", {} },
        { "t=abc", "", {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.query);
        // Without the reset the log would still hold the calls of the rows before.
        ScreenStandIns::reset();
        readAndWait("https://m.tulo.example/c?" + row.query);
        EXPECT_EQ(topClass(), row.screen.empty() ? std::string("TLQRScanVC") : row.screen);
        EXPECT_EQ(ScreenStandIns::log(), row.log);
        backToScanner();
    }
    EXPECT_TRUE(calls(barcodePath).empty()) << "typed codes are not looked up";
    // The real screens leave no log, so what they were given is read from their fields.
    readAndWait("https://m.tulo.example/c?t=2&n=K1");
    EXPECT_EQ(std::static_pointer_cast<TLQRScan_LoginVC>(navigation->topViewController())->strKey, "K1");
    backToScanner();
    readAndWait("https://m.tulo.example/c?t=4&productId=P1&skuNo=S1");
    auto page = std::static_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    // One joined text compares three fields at once; the brackets make the empty prop27 visible.
    EXPECT_EQ(page->goodsNo + " " + page->skuId + " [" + page->prop27 + "]", "P1 S1 []");
}

TEST_F(TLQRScanVCTest, AnEmptyTypeIsLookedUpAndAProductAddressNeedsFiveParts)
{
    reply(barcodePath, { { "isSuccess", "Y" }, { "scanResultType", 3 } });
    // A t without a value counts as no type at all, so the whole address is looked up like a
    // barcode.
    read("https://m.tulo.example/c?t=");
    EXPECT_EQ(calls(barcodePath).size(), 1u);
    alert();
    // Brings the scanner back by hand to where it can read: no alert waiting and the busy flag
    // down.
    AlertPresenter::shared().resetForTesting();
    scanner->isLoading_ = false;

    // Split at the hyphens, these addresses have four and six parts, "product" included. The one
    // opened below has exactly five, the second being the goods number and the third the SKU.
    for (auto* text :
        { "https://m.tulo.example/product-P1-S1-1.html", "https://m.tulo.example/product-P1-S1-1-2-3.html" }) {
        readAndWait(text);
        EXPECT_EQ(topClass(), "TLQRScanVC") << text;
    }
    readAndWait("https://m.tulo.example/product-P1001-1001001-1-2.html");
    auto page = std::static_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    EXPECT_EQ(page->goodsNo + " " + page->skuId, "P1001 1001001");
    // Opening a product address writes a search record, and the newest record comes first.
    auto records = TLSqlite::queryBarCodeSearchlInfo();
    ASSERT_TRUE(records);
    EXPECT_EQ((*records)[0]["barCode"], "https://m.tulo.example/product-P1001-1001001-1-2.html");
    EXPECT_EQ((*records)[0]["dataDict"], "") << "a product address has no reply to keep";
    EXPECT_EQ(calls(barcodePath).size(), 1u);
}

TEST_F(TLQRScanVCTest, TheGoodsListTakesTheFilterKeywordAndStore)
{
    reply("/product/o2o/o2oShopTwoDimensionCodeInfo.jsp",
        { { "isSuccess", "Y" },
            { "shopInfos",
                Json::array({ { { "storeProvinceId", "1" }, { "storeProvinceName", "北京" }, { "storeCityId", "2" },
                    { "storeCityName", "北京市" }, { "storeDistrictId", "3" },
                    { "storeDistrictName", "朝阳区" } } }) } });
    struct Row {
        std::string query;
        // The name the list page gives itself: with a key_word it is the search list followed by
        // the decoded word, %E8%8C%B6 being 茶; without one it is the third-level list.
        std::string eVar45;
    };
    // The second store code decodes to "S1&x=1", which would put a parameter of its own into the
    // area request; the third row has no store. Both must open the list without asking for an
    // area.
    const Row rows[] = {
        { "t=3&filter_val_list=5-12&key_word=%E8%8C%B6&storeId=S-1", "二维码:实体店:搜索列表页:茶" },
        { "t=3&filter_val_list=5&categoryId=C9&storeId=S1%26x%3D1", "二维码:实体店:三级列表页" },
        { "t=3&filter_val_list=5-12-3&stock_state=1", "二维码:实体店:三级列表页" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.query);
        readAndWait("https://m.tulo.example/c?" + row.query);
        auto list = std::dynamic_pointer_cast<TLGoodListVC>(navigation->topViewController());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->eVar45, row.eVar45);
        backToScanner();
    }
    auto stores = 0;
    for (auto& request : backEnd.requests()) {
        if (request.path == "/mobile/product/o2o/o2oShopTwoDimensionCodeInfo.jsp") {
            ++stores;
            // The whole query is compared, so an extra parameter would fail too. The hyphen in
            // "S-1" still counts as plain.
            EXPECT_EQ(request.query, "questShopInfo=1&shopCode=S-1");
        }
    }
    EXPECT_EQ(stores, 1) << "only a code with a plain store code asks for its area";
}

TEST_F(TLQRScanVCTest, AProductCodeWithoutGoodsSaysParameterFault)
{
    // The product type needs the skuNo as well; with productId alone the scanner stays and shows
    // the message.
    readAndWait("https://m.tulo.example/c?t=4&productId=P1");
    EXPECT_TRUE(shows("参数错误"));
    EXPECT_EQ(topClass(), "TLQRScanVC");
}

TEST_F(TLQRScanVCTest, AnActivityOpensOnlyWebAddresses)
{
    // The type alone is not enough: this text carries t=10 too, but its scheme is not a web one.
    readAndWait("javascript:alert(1)?t=10");
    EXPECT_EQ(topClass(), "TLQRScanVC");
    readAndWait("https://sale.tulo.example/act/1.html?t=10");
    auto page = std::dynamic_pointer_cast<TLWebViewController>(navigation->topViewController());
    ASSERT_TRUE(page) << topClass();
    EXPECT_NE(page->strCurUrl.find("sale.tulo.example/act/1.html"), std::string::npos) << page->strCurUrl;
    backToScanner();
    // Another site's page, even one whose name merely ends like the store's, opens nothing and says so.
    for (auto* address : { "https://other.example/act/1.html?t=10", "https://eviltulo.example/act/1.html?t=10" }) {
        // "eviltulo.example" ends in the very letters of "tulo.example", so the host has to match
        // at a dot and not just at its tail.
        SCOPED_TRACE(address);
        readAndWait(address);
        EXPECT_EQ(topClass(), "TLQRScanVC");
        EXPECT_TRUE(shows("该二维码不是途洛的活动页面，无法打开"));
    }
}

TEST_F(TLQRScanVCTest, TheFiveLookupRepliesOpenWhatTheyFound)
{
    auto answer = [&](const Json& body) { reply(barcodePath, body); };
    // A result type of 1 with a single goods skips the result list and opens the goods page
    // directly.
    answer({ { "isSuccess", "Y" }, { "scanResultType", 1 }, { "goodsList", Json::array({ goods("P1", "S1") }) } });
    read("6901");
    auto page = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->goodsNo + " " + page->skuId, "P1 S1");
    backToScanner();

    // The same type with several goods opens the list. The price 12.5 is shown with two decimals,
    // and promType 5 picks the picture "cuxiao5", which must appear once.
    answer({ { "isSuccess", "Y" }, { "scanResultType", 1 },
        { "goodsList", Json::array({ goods("P1", "S1", 1), goods("P2", "S2", 5), goods("P3", "S3", 99) }) } });
    read("6902");
    auto list = std::dynamic_pointer_cast<TLQRScan_ScanResultVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->dataArray.size(), 3u);
    EXPECT_TRUE(shows("扫描结果 ( 3 )"));
    EXPECT_TRUE(shows("¥ 12.50"));
    EXPECT_EQ(UIDriver::findAllByImageName(window, "cuxiao5").size(), 1u);
    backToScanner();

    // A result type of 2 carries suggestions instead of a match: the same list screen apologises
    // and puts them under a heading.
    answer({ { "isSuccess", "Y" }, { "scanResultType", 2 }, { "gscnProductName", "矿泉水" },
        { "goodsList", Json::array({ goods("P4", "S4") }) } });
    read("6903");
    EXPECT_TRUE(shows("抱歉，没有找到相关扫描结果"));
    EXPECT_TRUE(shows("同类推荐"));
    backToScanner();

    AlertPresenter::shared().resetForTesting();
    answer({ { "isSuccess", "Y" }, { "scanResultType", 3 } });
    read("6904");
    EXPECT_EQ(alert(), "十分抱歉，暂时没有找到符合条件的商品 [确定]");
    EXPECT_EQ(topClass(), "TLQRScanVC");
    AlertPresenter::shared().resetForTesting();

    // The failReason is not shown; a refusal gives the same words as a lookup that found nothing.
    answer({ { "isSuccess", "N" }, { "failReason", "查询失败" } });
    read("6905");
    EXPECT_EQ(alert(), "十分抱歉，暂时没有找到符合条件的商品 [确定]");
    AlertPresenter::shared().resetForTesting();

    auto records = TLSqlite::queryBarCodeSearchlInfo();
    ASSERT_TRUE(records);
    std::vector<std::string> kept;
    for (auto& record : *records)
        kept.push_back(record["barCode"].get<std::string>() + " " + record["imagePath"].get<std::string>());
    // Five codes were looked up and 6905 was refused, leaving four records. The newest comes
    // first, so kept[3] is 6901 and kept[0] is 6904. The assertion also guards the indexes below.
    ASSERT_EQ(kept.size(), 4u) << "a refused lookup writes no record";
    EXPECT_EQ(kept[3], "6901 https://img.tulo.test/P1.png") << "one goods keeps its thumbnail as the picture";
    EXPECT_TRUE(kept[0].ends_with("/ImageCache/6904")) << kept[0];
}

TEST_F(TLQRScanVCTest, TheLoginWaitsBeforeTheTypedFlowsThatNeedIt)
{
    logIn(false);
    reply(
        "/pay/barcodepay/barcodePay.jsp", { { "isSuccess", "Y" }, { "pentityId", "PE1" }, { "orderAmount", "1.00" } });
    // The code arrives while logged out. The scanner has to hold on to it, because nothing reads
    // it a second time after the login.
    read("https://m.tulo.example/c?t=1&p=PE1&r=20261218&s=store");
    EXPECT_TRUE(alert().empty()) << "the pay code asks for the login without a message";
    auto sheet = navigation->presentedViewController();
    ASSERT_TRUE(sheet);
    navigation->dismissViewControllerAnimated(false, nullptr);
    // The login state changes before the callback, since the callback resumes the held flow at
    // once.
    logIn(true);
    scanner->tldOp_loginSuccessAndWillDismiss();
    settle(0.6);
    // p became pentityId, r the timestamp and s the source. The list has one entry, so the scan
    // before the login sent nothing.
    EXPECT_EQ(calls("/pay/barcodepay/barcodePay.jsp"),
        (std::vector<Json> {
            { { "pentityId", "PE1" }, { "profileID", "D1" }, { "source", "store" }, { "timestamp", "20261218" } } }));
    EXPECT_EQ(topClass(), "TLQRScan_PayVC");
    backToScanner();

    logIn(false);
    // Unlike the pay code, the computer login explains itself first, and its sheet opens from the
    // alert's button.
    read("https://m.tulo.example/c?t=2&n=K2");
    EXPECT_EQ(alert(), "您还未登录，请登录后再扫描登录到电脑 [确定]");
    EXPECT_TRUE(UIDriver::tapAlertButton("确定"));
    settle();
    EXPECT_TRUE(navigation->presentedViewController()) << "the alert's button opens the login sheet";
    navigation->dismissViewControllerAnimated(false, nullptr);
    logIn(true);
    scanner->tldOp_loginSuccessAndWillDismiss();
    settle();
    EXPECT_EQ(topClass(), "TLQRScan_LoginVC");
}

TEST_F(TLQRScanVCTest, APayCodeWhoseOrderTheStoreDoesNotNameOpensNoPayScreen)
{
    logIn(true);
    for (const auto& row : BlankIds::rows()) {
        SCOPED_TRACE(row.name);
        // Each row puts another form of pentityId into an otherwise successful reply; a row with
        // an id is one the pay screen must accept.
        reply("/pay/barcodepay/barcodePay.jsp",
            BlankIds::with({ { "isSuccess", "Y" }, { "orderAmount", "1.00" } }, "pentityId", row));
        // A code of its own each time: the reader takes a code read again at once for the same read.
        auto before = calls("/pay/barcodepay/barcodePay.jsp").size();
        readAndWait("https://m.tulo.example/c?t=1&p=PE1&r=20261218&s=" + row.name);
        // The pay screen waits half a second more after the reply.
        settle(0.6);
        // One request per row whether or not the reply is usable, so a screen that stays closed is
        // due to the reply and not to an unread code.
        ASSERT_EQ(calls("/pay/barcodepay/barcodePay.jsp").size(), before + 1);
        if (row.id) {
            ASSERT_EQ(topClass(), "TLQRScan_PayVC");
            auto pay = std::dynamic_pointer_cast<TLQRScan_PayVC>(navigation->topViewController());
            EXPECT_EQ(JsonField::textOrNumber(pay->dicOrderInfo, "pentityId"), *row.id);
            backToScanner();
        } else {
            EXPECT_EQ(topClass(), "TLQRScanVC");
            EXPECT_TRUE(shows("服务器开小差儿了，请稍后再试")) << "the store answered without an order";
            // No screen opened, so no return to the scanner clears the flag; the failed reply
            // itself has to.
            EXPECT_FALSE(scanner->isLoading_) << "the next code is read";
        }
        // The pause gives this row's message time to go, so the next row cannot pass on a message
        // left over.
        settle(3);
    }
}

TEST_F(TLQRScanVCTest, TheOverlaysWhiteWordsLieOnTheDarkCameraPicture)
{
    // Only the contrast rule's findings are gathered. Comparing lists instead of a count makes a
    // failure print the path of each faint text.
    std::vector<std::string> faint;
    for (auto& finding : ScreenLint::findingsOf(scanner->view(), CGSizeMake(320, 568))) {
        if (finding.rule == "low-contrast")
            faint.push_back(finding.path + " " + finding.detail);
    }
    EXPECT_EQ(faint, std::vector<std::string> {});
}
