#include "RoutesTestSupport.h"

#include "src/hybrid/web/TLWebViewController.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

namespace {

class TLFSchemeVCTest : public RoutesTest {
protected:
    void SetUp() override
    {
        RoutesTest::SetUp();
        navigation = std::make_shared<UINavigationController>();
        screen = std::make_shared<SBViewController>();
        navigation->initWithRootViewController(screen);
    }

    Ref<UIViewController> open(
        const Ref<NSObject>& controller, const Ref<TLFSchemeModel>& model, const Json& data = Json())
    {
        std::make_shared<TLFSchemeVC>()->initSchemeVC(controller, model, data);
        Clock::advance(UIViewController::transitionDuration);
        return navigation->topViewController();
    }

    Ref<UINavigationController> navigation;
    Ref<SBViewController> screen;
};

Ref<TLFSchemeModel> model(const std::string& URL, const std::string& title = "")
{
    auto made = std::make_shared<TLFSchemeModel>();
    made->strURL = URL;
    made->strTitle = title;
    return made;
}

TEST_F(TLFSchemeVCTest, StorePagesOpenNativelyAndOtherLinksAsWebPages)
{
    // A store page: the native screen, the model's title and share text unused, the data to the table only.
    auto product = model("https://m.tulo.example/product-1-2.html", "标题");
    product->strShareDesc = "分享";
    auto top = open(screen, product, Json { { "k", "v" } });
    EXPECT_TRUE(top->isKindOfClass("TLFPTGoodsDetailController"));
    EXPECT_EQ(ScreenStandIns::log().back(),
        "TLFPTGoodsDetailController schemeData:dataWithURL: {\"currentSkuId\":\"2\",\"productId\":\"1\"} "
        "{\"k\":\"v\"}");

    // Anything else: the web page screen on the screen's navigation controller, with only what the model carries.
    auto page = dynamicCast<TLWebViewController>(open(screen, model("https://other.example/a.html")));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->strCurUrl.substr(0, 27), "https://other.example/a.htm");
    EXPECT_EQ(page->prop27, "");
    EXPECT_FALSE(page->isJDGJ);
    EXPECT_TRUE(page->dicWebBCL.is_null());

    auto full = model("https://other.example/b.html", "活动");
    full->strShareDesc = "好物";
    full->strProp27 = "首页";
    full->strFrom = "banner";
    full->isShowCloseButton = true;
    full->isJDGJ = true;
    full->dicWebBCL = Json { { "pageName", "x" } };
    page = dynamicCast<TLWebViewController>(open(navigation, full));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->shareDesc, "好物");
    EXPECT_EQ(page->prop27, "首页");
    EXPECT_EQ(page->from, "banner");
    EXPECT_TRUE(page->isShowCloseButton);
    EXPECT_TRUE(page->isJDGJ);
    EXPECT_EQ(page->dicWebBCL, (Json { { "pageName", "x" } }));
    EXPECT_EQ(navigation->viewControllers().size(), 4u);

    // Nothing opens without a model, without a URL or without a navigation controller to push on.
    open(screen, nullptr);
    open(screen, model(""));
    open(std::make_shared<NSObject>(), model("https://other.example/c.html"));
    open(std::make_shared<SBViewController>(), model("https://other.example/c.html"));
    EXPECT_EQ(navigation->viewControllers().size(), 4u);
    EXPECT_FALSE(TLFSchemeVC::webViewController(nullptr));
}

TEST_F(TLFSchemeVCTest, TheVisibleScreenIsFoundThroughTabsAndNavigation)
{
    auto tabs = std::make_shared<UITabBarController>();
    tabs->setViewControllers({ navigation });
    EXPECT_EQ(TLFSchemeVC::findViewController(tabs), screen);
    EXPECT_EQ(TLFSchemeVC::findViewController(navigation), screen);
    EXPECT_EQ(TLFSchemeVC::findViewController(screen), screen);
    EXPECT_FALSE(TLFSchemeVC::findViewController(std::make_shared<NSObject>()));
}

}
