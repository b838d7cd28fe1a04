#include "src/home/screen/TLFHomePopView.h"
#include "src/home/screen/TLFSYViewModel.h"
#include "src/home/screen/TLMSYPopHuoDong.h"
#include "tests/home/HomeTestSupport.h"

#include "src/network/ServiceHosts.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIViewController.h"

namespace homePopStandIns {

std::vector<std::string>& popLog()
{
    static std::vector<std::string> entries;
    return entries;
}

// The app delegate's plug-in bus: records what the hybrid plug-in is offered and takes every plug-in id.
class HomePopBusDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(HomePopBusDelegate, NSObject)
};

}

TULO_REGISTER_CLASS(homePopStandIns::HomePopBusDelegate,
    TULO_METHOD("synHandleMethodBackPluginName:MethodName:paramAray:",
        [](homePopStandIns::HomePopBusDelegate&, const Values& arguments) {
            auto* manager = arguments.at(0).json();
            homePopStandIns::popLog().push_back("hybrid " + (manager ? manager->get<std::string>() : std::string()));
            return Value(true);
        }))

namespace {

class HomePopTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        homePopStandIns::popLog().clear();
        UIApplication::sharedApplication()->setDelegate(std::make_shared<homePopStandIns::HomePopBusDelegate>());
        root = std::make_shared<UIViewController>();
        root->view()->setFrame(CGRectMake(0, 0, 320, 568));
        model = std::make_shared<TLFSYViewModel>();
        model->vcRoot = root;
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->setDelegate(nullptr);
        HomeBackEndTest::TearDown();
    }

    // "picture" for each pop-up view on the screen, then the log of the stand-ins.
    std::vector<std::string> shown() const
    {
        auto entries = homePopStandIns::popLog();
        for (auto& view : root->view()->subviews()) {
            if (dynamicCast<TLFHomePopView>(view))
                entries.push_back("picture");
        }
        return entries;
    }

    Ref<UIViewController> root;
    Ref<TLFSYViewModel> model;
};

Ref<TLMSYPopHuoDong> homePop(const Json& fields)
{
    auto pop = std::make_shared<TLMSYPopHuoDong>();
    Json reply = { { "key", "k" }, { "url", "https://m.example/u.html" }, { "pic", "https://img.example/p.png" } };
    reply.merge_patch(fields);
    pop->toSelf(reply);
    return pop;
}

}

TEST_F(HomePopTest, TheRulesDecideWhatShowsAndWhatIsRemembered)
{
    ClassMethodStandIn money("TLMoneyViewModel", "showMoneyViewWithRootVc:msActivityID:", [](const Values& arguments) {
        auto* id = arguments.at(1).json();
        homePopStandIns::popLog().push_back("money " + (id ? id->get<std::string>() : std::string()));
        return Value();
    });
    struct Case {
        const char* name;
        Json usedUpGame; // "HOME_XCTJ_ID"; null for none.
        Json lastOnceOnly; // "HOME_MORE_FIRST"; null for none.
        Json pop;
        std::vector<std::string> shown;
        Json rememberedAfter;
    };
    const Case cases[] = {
        { "money rain not used up", Json(), Json(),
            { { "promotionType", "2" }, { "gameId", "g1" }, { "popType", "10" } }, { "money g1" }, Json() },
        { "money rain used up, a once-only picture", "g1", Json(),
            { { "promotionType", "2" }, { "gameId", "g1" }, { "popType", "10" } }, { "picture" },
            "k_https://m.example/u.html_10" },
        { "the same once-only picture again", Json(), "k_https://m.example/u.html_10", { { "popType", "10" } }, {},
            "k_https://m.example/u.html_10" },
        { "another key shows again", Json(), "k_https://m.example/u.html_10", { { "popType", "10" }, { "key", "k2" } },
            { "picture" }, "k2_https://m.example/u.html_10" },
        { "every time, without a picture", Json(), Json(), { { "popType", "11" }, { "pic", "" } }, {}, Json() },
        { "every time, with a picture", "x", "k_https://m.example/u.html_11", { { "popType", "11" } }, { "picture" },
            "k_https://m.example/u.html_11" },
        { "once-only without a picture is remembered", Json(), Json(), { { "popType", "12" }, { "pic", "" } }, {},
            "k_https://m.example/u.html_12" },
        { "a page every time", Json(), Json(), { { "popType", "21" } }, { "hybrid TLFHybridAppPodManager" }, Json() },
        { "a once-only page", Json(), Json(), { { "popType", "22" }, { "key", nullptr } },
            { "hybrid TLFHybridAppPodManager" }, "_https://m.example/u.html_22" },
        { "an unknown type", Json(), Json(), { { "popType", "30" } }, {}, Json() },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        homePopStandIns::popLog().clear();
        auto views = root->view()->subviews();
        for (auto& view : views)
            view->removeFromSuperview();
        TLBTool::setNSUserDefaultsValue(testCase.usedUpGame, "HOME_XCTJ_ID");
        TLBTool::setNSUserDefaultsValue(testCase.lastOnceOnly, "HOME_MORE_FIRST");
        model->isShowFenQuDao(homePop(testCase.pop));
        EXPECT_EQ(shown(), testCase.shown);
        EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("HOME_MORE_FIRST"), testCase.rememberedAfter);
    }
}

TEST_F(HomePopTest, APageWaitsForNoAdvertisementAndIsStillRemembered)
{
    TLBAppInfo::shared()->isHaveAppAdImage = true;
    model->isShowFenQuDao(homePop({ { "popType", "20" } }));
    EXPECT_EQ(shown(), std::vector<std::string> {});
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey("HOME_MORE_FIRST"), "k_https://m.example/u.html_20");
    TLBAppInfo::shared()->isHaveAppAdImage = false;
    model->isShowFenQuDao(std::make_shared<TLMSYPopHuoDong>());
    EXPECT_EQ(shown(), std::vector<std::string> {}) << "an empty pop-up has no type";
}

TEST_F(HomePopTest, AKeyIsOnePathSegmentOfTheDigitalPage)
{
    auto host = ServiceHosts::setting("TLComUtil.host.wap.production");
    EXPECT_EQ(TLFSYViewModel::pageUrlOfPop(*homePop({ { "key", "abc" } })), host + "/digital-abc.html");
    EXPECT_EQ(TLFSYViewModel::pageUrlOfPop(*homePop({ { "key", "../a b?c" } })), host + "/digital-..%2Fa%20b%3Fc.html");
    EXPECT_EQ(TLFSYViewModel::pageUrlOfPop(*homePop({ { "key", "" } })), "https://m.example/u.html");
}

TEST_F(HomePopTest, ThePictureIsCentredAndTheViewAppearsOnceItLoads)
{
    backEnd.route("GET", "/pop.png", FakeReply { .contentType = "image/png", .body = HomeTestSupport::onePixelPNG() });
    auto view = std::make_shared<TLFHomePopView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 568), backEnd.baseURL() + "/pop.png", root);
    auto picture = view->viewWithTag(TLFHomePopView::pictureTag);
    ASSERT_TRUE(picture);
    EXPECT_NEAR(picture->frame().size.width, 233.6, 0.001);
    EXPECT_NEAR(picture->frame().size.height, 311.47, 0.01);
    EXPECT_NEAR(picture->frame().origin.x, (320 - 233.6) / 2, 0.001);
    EXPECT_TRUE(view->isHidden()) << "invisible until the picture is there";
    EXPECT_EQ(view->superview(), root->view());

    ASSERT_TRUE(settle([&] { return !view->isHidden(); }));
    EXPECT_EQ(view->alpha(), 1);

    auto failing = std::make_shared<TLFHomePopView>();
    failing->initWithFrame(CGRectMake(0, 0, 320, 568), backEnd.baseURL() + "/missing.png", root);
    settle([&] { return backEnd.requests().size() >= 2; });
    drain();
    EXPECT_TRUE(failing->isHidden());
}

TEST_F(HomePopTest, ThePopUpDoesNotKeepItsScreen)
{
    WeakRef<UIViewController> weakRoot = root;
    auto view = std::make_shared<TLFHomePopView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 568), "", root);
    view->removeFromSuperview();
    root = nullptr;
    model->vcRoot.reset();
    EXPECT_TRUE(weakRoot.expired());
}
