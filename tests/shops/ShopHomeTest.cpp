/*
 * Checks a shop's home screen: which links it follows itself and which open another screen, how
 * page messages feed the share and chat buttons, and how search, the category panel, login and a
 * failed load behave. The fixture pushes the screen and waits for its categories, so tests start
 * with two of them present. Most tests call the screen's delegate methods directly and then look
 * at the navigation stack or the buttons; follow() and opened() form a pair for links, the second
 * also putting the stack back for the next one.
 */
#include "tests/shops/ShopTestSupport.h"

#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/shops/ShopValues.h"
#include "src/shops/TLDPHomeVC.h"
#include "src/shops/TLDianPuGoodsListVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITextField.h"

namespace {

class ShopHomeTest : public ShopScreenTest {
protected:
    void SetUp() override
    {
        ShopScreenTest::SetUp();
        backEnd.route("POST", "/mobile/mall/shopAllCategorys.jsp", [this](const RecordedRequest&) {
            if (categoriesFail)
                return FakeReply { .status = 500 };
            return FakeReply { .body = R"({"isSuccess":"Y","firstLevelCategories":[
                {"goodsTypeId":"c1","goodsTypeName":"手机"},{"goodsTypeId":"c2","goodsTypeName":"电脑"}]})" };
        });
        // Answers the goods lists that links and searches open, with no goods, so that they have a
        // reply to their first query.
        backEnd.route("POST", "/p/wapSearch", FakeReply { .body = R"({"isSuccess":"Y","goodsList":[]})" });
        home = std::make_shared<TLDPHomeVC>();
        home->initWithMerchantId("80001");
        push(home);
        awaitCalls("/mobile/mall/shopAllCategorys.jsp", 1);
    }

    Ref<UIViewController> top() const { return navigation->topViewController(); }

    // The page asks to load the address; answers whether the web view may.
    bool follow(const std::string& URL)
    {
        NSURLRequest request;
        request.URL = URL;
        // Asks the delegate directly, so only its decision is tested and the address itself is not
        // fetched here. The transition is finished afterwards so that a newly pushed screen is
        // already on top.
        bool loads = home->webViewShouldStartLoadWithRequest(
            *home->webvContent, request, UIWebViewNavigationType::LinkClicked);
        UIViewController::finishTransitionsInFlight();
        return loads;
    }

    // What the top screen is, after a link: its class and the values it was opened with.
    std::string opened()
    {
        auto screen = top();
        if (screen == home)
            return "-";
        std::string text;
        // Each kind of screen is described by the values it was opened with, so one string
        // comparison covers both the class and its arguments. A web address is cut at its first
        // '&', which leaves out further parameters; with no '&' it stays whole.
        if (auto product = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(screen))
            text = "product " + product->goodsNo + "/" + product->skuId + " " + std::to_string(product->enumPageSource);
        else if (auto list = std::dynamic_pointer_cast<TLDianPuGoodsListVC>(screen))
            text = "list " + list->categoryId.value_or("") + " " + list->NavTitle + " " + std::to_string(list->sort)
                + " " + std::to_string(list->promoType);
        else if (auto page = std::dynamic_pointer_cast<TLWebViewController>(screen))
            text = "web " + page->strCurUrl.substr(0, page->strCurUrl.find('&'));
        else
            text = screen ? screen->className() : "none";
        // Puts the stack back to the root and the shop, so that each link is followed from the
        // same place.
        navigation->setViewControllers({ navigation->viewControllers().front(), home }, false);
        UIViewController::finishTransitionsInFlight();
        return text;
    }

    Ref<TLDPHomeVC> home;
    bool categoriesFail { false };
};

TEST_F(ShopHomeTest, LinksOpenWhatTheyName)
{
    struct Row {
        std::string URL;
        bool loads;
        std::string opened;
    };
    // A product link without a goods number neither loads nor opens anything, and one without a
    // second part opens with an empty skuId. On the other host, skipType=2 opens a product from
    // product_details.html but not from a.html. For skipType=3, a sortBy that is missing or 0
    // becomes 3, while 2 is kept.
    const Row rows[] = {
        { "https://m.tulo.example/product-G1-S1.html", false, "product G1/S1 1" },
        { "https://m.tulo.example/product-G2.html", false, "product G2/ 1" },
        { "https://m.tulo.example/product.html", false, "-" },
        { "https://m.tulo.example/shop-80002.html", true, "-" },
        { "https://other.example/a.html?skipType=2&No=G3&sId=S3", true, "-" },
        { "https://other.example/product_details.html?skipType=2&No=G3&sId=S3", false, "product G3/S3 1" },
        { "https://other.example/g.html?skipType=3&catId=c9", false, "list c9 全部商品 3 0" },
        { "https://other.example/g.html?skipType=3&catId=c9&sortBy=0&promoType=6", false, "list c9 全部商品 3 6" },
        { "https://other.example/g.html?skipType=3&catId=c9&sortBy=2", false, "list c9 全部商品 2 0" },
        { "https://m.tulo.example/act/demo.html?skipType=4", false,
            "web https://m.tulo.example/act/demo.html?skipType=4" },
        { "https://other.example/plain.html?skipType=1", true, "-" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.URL);
        EXPECT_EQ(follow(row.URL), row.loads);
        EXPECT_EQ(opened(), row.opened);
    }
}

TEST_F(ShopHomeTest, ALoginLinkAsksForALoginAndReloadsTheShopPageOnce)
{
    std::string page = home->strCurUrl;
    EXPECT_EQ(page, TLComUtilReqURL::wapDefaultUrl() + "/shop-80001.html");
    EXPECT_FALSE(follow("https://m.tulo.example/coupon.html?nlg=1"));
    EXPECT_TRUE(home->presentedViewController());
    // Two reloads in a row: an address that was escaped or extended at each reload would no longer
    // equal page.
    home->tldOp_loginSuccessAndWillDismiss();
    home->tldOp_loginSuccessAndWillDismiss();
    EXPECT_EQ(home->strCurUrl, page) << "escaped once, when the address was built";
    EXPECT_EQ(home->webvContent->request().URL, page);
}

TEST(TLDPHomeVC, AMerchantIdIsOnePathSegment)
{
    // An empty second value means that no address may be built. The space and the percent sign are
    // escaped (%20 and %25), whereas an id containing a slash is refused, since it would reach
    // beyond its own path segment.
    const std::pair<const char*, const char*> rows[]
        = { { "80001", "/shop-80001.html" }, { "a b%", "/shop-a%20b%25.html" }, { "../admin", "" }, { "1/2", "" } };
    for (auto [id, path] : rows) {
        auto screen = std::make_shared<TLDPHomeVC>();
        screen->initWithMerchantId(id);
        // Builds the address without showing the screen, so this test needs neither a window nor a
        // back end.
        screen->initVariable();
        EXPECT_EQ(screen->strCurUrl, *path ? TLComUtilReqURL::wapDefaultUrl() + path : std::string()) << id;
    }
}

TEST_F(ShopHomeTest, PageMessagesFillTheShareAndAskTheChatEachTime)
{
    std::vector<std::string> asked;
    std::function<void(bool, bool)> answer;
    // Takes the place of the chat lookup. It notes the four text arguments and keeps the callback,
    // so that the test can answer later and more than once. The variables it captures are declared
    // before it and therefore outlive it.
    ClassMethodStandIn chat("TLFZXKFPodManager",
        "getJumpMethodClassFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
        [&](const Values& arguments) {
            asked.push_back(ShopValues::textArgument(arguments, 1) + " " + ShopValues::textArgument(arguments, 2) + " "
                + ShopValues::textArgument(arguments, 3) + " " + ShopValues::textArgument(arguments, 4));
            auto callback = arguments[5];
            answer = [callback](bool online, bool available) { callback.call({ Value(online), Value(available) }); };
            return Value();
        });
    // Until a page message arrives there is no link or thumbnail to share, and the share button is
    // disabled.
    Json before = home->shareBody();
    EXPECT_EQ(before["shareUrl"], "");
    EXPECT_FALSE(before.contains("thumbImgUrlSet"));
    EXPECT_FALSE(home->viewBar->btnShare->isEnabled());

    home->handleDefaultMessage(Json(R"({"docObject":[{"share_desc":"好店","link":"L","image_url":"I","title":"T"}]})"));
    home->handleDefaultMessage(Json(R"({"docObject":[{"share_desc":"","title":7,"link":"L2"}]})"));
    // Text that is not JSON, an empty docObject and an entry that is not an object must change
    // nothing and must not ask the chat, hence two entries in asked after five messages.
    for (const auto& wrong : { Json("not json"), Json(R"({"docObject":[]})"), Json(R"({"docObject":["x"]})") })
        home->handleDefaultMessage(wrong);
    Json body = home->shareBody();
    EXPECT_EQ(body["placeHolder"],
        "我在 @途洛在线 好店L2\r\n下载途洛在线iPhone客户端:" + TLComUtilReqURL::wapDefaultUrl() + "/m");
    EXPECT_EQ(body["shareUrl"], "L2");
    EXPECT_EQ(body["goodName"], "T");
    EXPECT_EQ(body["thumbImgUrlSet"], Json::array({ "I" }));
    EXPECT_TRUE(home->viewBar->btnShare->isEnabled());
    EXPECT_EQ(asked, (std::vector<std::string> { "1 店铺:T 3 80001", "1 店铺:T 3 80001" }));

    ASSERT_TRUE(answer);
    // The first flag chooses between the online and offline image. The second says whether there
    // is a chat at all: without it the button is hidden and the share button takes the full width.
    answer(true, true);
    EXPECT_TRUE(home->viewBar->btnKF->isEnabled());
    EXPECT_EQ(home->viewBar->btnKF->imageForState(UIControlState::Normal)->name(), "kefu_xiangqingye-min");
    answer(false, true);
    EXPECT_EQ(home->viewBar->btnKF->imageForState(UIControlState::Normal)->name(), "ZXKF_kefu_xiangqingyelixianFoot");
    answer(false, false);
    EXPECT_TRUE(home->viewBar->btnKF->isHidden());
    EXPECT_EQ(home->viewBar->btnShare->frame().size.width, UIScreen::mainScreen()->bounds().size.width);
}

TEST_F(ShopHomeTest, SearchOpensTheListAndABlankSearchKeepsTheBoxOpen)
{
    home->searchTextShouldBegin(*home->searchView, "");
    EXPECT_TRUE(home->isSearchView);
    home->searchTextFinish(*home->searchView, "  ");
    drain();
    EXPECT_TRUE(home->isSearchView);
    // The box gets its text first, so that finding it empty afterwards shows that the search
    // cleared it.
    home->searchView->searchTextField->setText("耳机");
    home->searchTextFinish(*home->searchView, "耳机");
    UIViewController::finishTransitionsInFlight();
    EXPECT_FALSE(home->isSearchView);
    EXPECT_EQ(home->searchView->searchTextField->text(), "");
    auto list = std::dynamic_pointer_cast<TLDianPuGoodsListVC>(top());
    ASSERT_TRUE(list);
    // A typed search covers the whole shop: category "0", with the default sort 3.
    EXPECT_EQ(list->keyWord.value_or(""), "耳机");
    EXPECT_EQ(list->categoryId.value_or(""), "0");
    EXPECT_EQ(list->sort, 3);
}

TEST_F(ShopHomeTest, VoiceSearchLeavesNoVoiceScreenOnTheStack)
{
    // Created by its registered class name and placed between the shop and the coming list, as it
    // would be after a spoken search. The delegate call has to remove it while opening the list.
    auto voice = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLYuYinRecognizeVC"));
    ASSERT_TRUE(voice);
    navigation->setViewControllers({ navigation->viewControllers().front(), home, voice }, false);
    UIViewController::finishTransitionsInFlight();
    home->yuYinRecognizeVCDelegateSeachContent("茶叶");
    UIViewController::finishTransitionsInFlight();
    for (auto& screen : navigation->viewControllers())
        EXPECT_FALSE(screen->isKindOfClass("TLYuYinRecognizeVC"));
    EXPECT_TRUE(std::dynamic_pointer_cast<TLDianPuGoodsListVC>(top()));
}

TEST_F(ShopHomeTest, TheCategoryPanelOpensAndAFailedRequestEmptiesIt)
{
    EXPECT_EQ(home->viewCl->categoryArray().size(), 2u);
    ASSERT_TRUE(home->superNavBarView->btnRight());
    // The same method opens and closes the panel. Opening moves the content 270 points to the left
    // and lets the mask take touches, so that a tap on the mask closes it again.
    home->showSort(*home->superNavBarView->btnRight());
    EXPECT_EQ(home->viewContent->frame().origin.x, -270);
    EXPECT_TRUE(home->controlMask->userInteractionEnabled);
    home->showSort(*home->controlMask);
    EXPECT_EQ(home->viewContent->frame().origin.x, 0);

    // Set before the request goes out. The two categories from SetUp are still held at this point,
    // so an empty array shows that the failure cleared them.
    categoriesFail = true;
    home->loadHomeInfoData();
    awaitCalls("/mobile/mall/shopAllCategorys.jsp", 2);
    EXPECT_TRUE(home->viewCl->categoryArray().empty());
}

}

TEST_F(ShopHomeTest, AShopPageThatDidNotComeShowsTheNetworkViewOverThePageAndReloadsIt)
{
    backEnd.route("GET", "/shop-80001.html", FakeReply { .dropsConnection = true });
    // Points the screen at the fake back end, where the connection for this path is dropped.
    home->strCurUrl = backEnd.baseURL() + "/shop-80001.html";
    home->wapLoad();
    ASSERT_TRUE(NSRunLoop::mainRunLoop().runUntil([&] { return home->superViewWarning != nullptr; }, 5));
    EXPECT_TRUE(UIDriver::findByText(home->superViewWarning, "网络请求失败,请检查你的网络"));
    EXPECT_EQ(home->superViewWarning->frame(), home->webvContent->frame()) << "the bar below stays";

    // The same path now answers, so the retry button can succeed with the address unchanged.
    backEnd.route("GET", "/shop-80001.html",
        FakeReply { .contentType = "text/html; charset=utf-8", .body = "<html><body>数码家电</body></html>" });
    ASSERT_TRUE(UIDriver::tapText(home->view(), "重新加载"));
    ASSERT_TRUE(NSRunLoop::mainRunLoop().runUntil(
        [&] { return UIDriver::findByText(home->webvContent, "数码家电") != nullptr; }, 5));
    EXPECT_FALSE(home->superViewWarning);
}
