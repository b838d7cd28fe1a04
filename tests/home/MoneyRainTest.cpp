#include "src/home/activities/TLMoneyView.h"
#include "src/home/activities/TLMoneyViewModel.h"
#include "tests/home/HomeTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/base/TLToast.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

constexpr const char* drawsPath = "/promotion/luck/app/normal/getUserGoodLuckNum.do";
constexpr const char* drawPath = "/promotion/luck/app/normal/goodLuck.do";
constexpr const char* rulesPath = "/promotion/luck/app/order/getActivityInfo.do";
constexpr const char* captchaPath = "/mobile/profile/pictureCheckCode.jsp";

class MoneyRecorder final : public NSObject, public TLMoneyViewDelegate {
public:
    void tldBtnClickWithType(long long type) override { buttons.push_back(type); }
    void tldYZMWithText(const std::string& text) override { captchas.push_back(text); }
    std::vector<long long> buttons;
    std::vector<std::string> captchas;
};

}

TEST(MoneyRainSigningTest, SortedPairsWithTheKeyAndALowerCaseDigest)
{
    auto key = TLBCommonCrypto::keyOfGoodLuck();
    ASSERT_EQ(key.size(), 32u);
    Json draw { { "promId", "MR2" }, { "mac", "dev-1" }, { "uuid", "dev-1" }, { "captcha", "ab12" }, { "key", key } };
    EXPECT_EQ(TLMoneyViewModel::getpinjieString(draw),
        "captchaSecret=ab12&keySecret=" + key + "&macSecret=dev-1&promIdSecret=MR2&uuidSecret=dev-1");
    auto sent = TLMoneyViewModel::getSortDicMd5(Json { { "promId", "MR1" }, { "mac", "dev-1" } });
    EXPECT_FALSE(sent.contains("key"));
    EXPECT_EQ(sent["promId"], "MR1");
    EXPECT_EQ(
        sent["sign"], TLBCommonCrypto::md5EncryptLower32("keySecret=" + key + "&macSecret=dev-1&promIdSecret=MR1"));
    auto sign = sent["sign"].get<std::string>();
    EXPECT_EQ(sign.size(), 32u);
    EXPECT_EQ(sign.find_first_of("ABCDEF"), std::string::npos);
}

class MoneyRainTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.goodLuck.production", backEnd.baseURL());
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
        ScreenStandIns::reset();
        ScreenStandIns::replaceScreen("TLFSchemeModel", { "strURL", "strTitle" });
        ScreenStandIns::replaceScreen("TLFSchemeVC", {}, { "initSchemeVC:schemeModel:dictData:" });
        TLBTool::setNSUserDefaultsValue(Json(), TLMoneyViewModel::usedUpGameKey);
        model = TLMoneyViewModel::shared();
        model->isCaptcha = false;
    }

    void TearDown() override
    {
        if (model->viewMoney)
            model->viewMoney->removeFromSuperview();
        model->viewMoney = nullptr;
        model->reqGoodLuck = nullptr;
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        HomeBackEndTest::TearDown();
    }

    void start(bool loggedIn)
    {
        TLFBaseUserInfo::shared()->isLogined = loggedIn;
        model->showMoneyViewWithRootVc(root, "MR1");
    }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }

    // Turns the loop, the platform clock moving on meanwhile, until the predicate holds.
    static bool until(const std::function<bool()>& predicate)
    {
        return settle([&] {
            if (predicate())
                return true;
            Clock::advance(0.05);
            return false;
        });
    }

    Ref<UIWindow> window;
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    Ref<TLMoneyViewModel> model;
};

TEST_F(MoneyRainTest, TheDrawsLeftDecideTheNextScreen)
{
    start(false);
    EXPECT_TRUE(shows(" 天上掉红包啦,快登录抢好运吧！"));
    model->refreshMoneyViewType(TLMoneyViewJoin);
    until([this] { return shows(" 天上掉红包啦,快参与抢好运吧！"); });
    EXPECT_TRUE(shows(" 天上掉红包啦,快参与抢好运吧！"));

    reply(drawsPath, { { "isSuccess", "Y" }, { "resp", { { "captchaSwitch", "Y" } } } });
    model->tldBtnClickWithType(TLMoneyBtnJoin);
    until([this] { return shows("请输入验证码") && requestsTo(captchaPath).size() == 1; });
    EXPECT_TRUE(model->isCaptcha);
    ASSERT_TRUE(model->viewMoney->searchView);
    auto body = bodiesTo(drawsPath).at(0);
    EXPECT_EQ(body["promId"], "MR1");
    EXPECT_EQ(body["mac"], "device-1");
    EXPECT_TRUE(body.contains("sign"));
    EXPECT_FALSE(body.contains("key"));

    // A captcha refusal keeps the screen and asks for a new picture.
    reply(captchaPath, { { "isSuccess", "Y" }, { "photoUrl", "/pictures/check.png" } });
    backEnd.clearRequests();
    reply(drawPath, { { "isSuccess", "N" }, { "failReason", "验证码错误" } });
    model->tldYZMWithText("ab12");
    until([this] { return shows("验证码错误") && requestsTo(captchaPath).size() == 1; });
    EXPECT_EQ(bodiesTo(drawPath).at(0)["captcha"], "ab12");
    EXPECT_TRUE(shows("验证码错误"));
    EXPECT_TRUE(model->viewMoney->searchView);

    // A captcha game draws first, then shows the envelope; opening it shows the stored result.
    reply(drawPath,
        { { "isSuccess", "Y" }, { "resp", { { "data", { { "tips", "谢谢参与" }, { "remark", "空奖" } } } } } });
    model->tldYZMWithText("ab12");
    until([this] { return shows("点击打开红包"); });
    model->tldBtnClickWithType(TLMoneyBtnOpen);
    until([this] { return shows("谢谢参与"); });
    EXPECT_TRUE(shows("查看活动说明")) << "no prize";
    EXPECT_EQ(requestsTo(drawPath).size(), 2u);
}

TEST_F(MoneyRainTest, DrawRepliesAndTheUsedUpGame)
{
    start(true);
    struct Case {
        const char* name;
        Json reply;
        const char* shown;
        Json stored;
    };
    for (auto& each : std::vector<Case> {
             { "a prize",
                 { { "isSuccess", "Y" },
                     { "resp", { { "data", { { "tips", "恭喜获得10元红券" }, { "remark", "10元红券" } } } } } },
                 "查看我的红券", Json() },
             { "no prize",
                 { { "isSuccess", "Y" }, { "resp", { { "data", { { "tips", "再接再厉" }, { "remark", "空奖" } } } } } },
                 "再接再厉", Json() },
             { "used up",
                 { { "isSuccess", "N" }, { "failReason", "机会已用完" }, { "failCode", "user_no_count" },
                     { "resp", { { "promId", "MR1" } } } },
                 "机会已用完", "MR1" },
             { "used up without an id",
                 { { "isSuccess", "N" }, { "failReason", "本机已参与" }, { "failCode", "user_no_count_mac" } },
                 "本机已参与", "" },
             // A draw without an answer ends the spinning envelope on the failure screen, which says the answer
             // came and could not be used.
             { "a success without data", { { "isSuccess", "Y" }, { "resp", Json::object() } },
                 "服务器开小差儿了，请稍后再试", Json() },
             { "an unreadable reply", Json::array(), "服务器开小差儿了，请稍后再试", Json() } }) {
        SCOPED_TRACE(each.name);
        TLBTool::setNSUserDefaultsValue(Json(), TLMoneyViewModel::usedUpGameKey);
        model->viewMoney->changeViewsWithType(TLMoneyViewEnvelope);
        until([this] { return shows("点击打开红包"); });
        reply(drawPath, each.reply);
        model->tldBtnClickWithType(TLMoneyBtnOpen);
        until([&] { return shows(each.shown); });
        EXPECT_TRUE(shows(each.shown));
        EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLMoneyViewModel::usedUpGameKey), each.stored);
    }
    EXPECT_FALSE(bodiesTo(drawPath).back().contains("captcha")) << "no captcha text, no captcha parameter";
}

TEST_F(MoneyRainTest, RulesAndPhoneVerification)
{
    start(true);
    reply(rulesPath, { { "resp", { { "data", { { "promExt", { { "promUrl2", "rules.html" } } } } } } } });
    model->tldBtnClickWithType(TLMoneyBtnRules);
    until([this] { return shows("暂无活动说明"); });
    EXPECT_TRUE(shows("暂无活动说明"));
    reply(rulesPath,
        { { "resp", { { "data", { { "promExt", { { "promUrl2", "https://m.tulo.example/rules.html" } } } } } } } });
    model->tldBtnClickWithType(TLMoneyBtnRules);
    until([] {
        auto& log = ScreenStandIns::log();
        return std::find(log.begin(), log.end(), "TLFSchemeModel.strTitle=活动说明") != log.end();
    });
    auto& log = ScreenStandIns::log();
    EXPECT_NE(std::find(log.begin(), log.end(), "TLFSchemeModel.strURL=https://m.tulo.example/rules.html"), log.end());

    for (auto [mobile, asks] : { std::pair { "1380013800", false }, std::pair { "13800138000", true } }) {
        SCOPED_TRACE(mobile);
        backEnd.clearRequests();
        reply(drawsPath, { { "isSuccess", "N" }, { "failReason", "活动已结束" } });
        model->tldBtnClickWithType(TLMoneyBtnVerifyPhone);
        UIViewController::finishTransitionsInFlight();
        auto verify = std::dynamic_pointer_cast<TLActivateCodeViewController>(navigation->topViewController());
        ASSERT_TRUE(verify);
        EXPECT_TRUE(verify->isFromePush);
        TLFUserInfo::shared()->mobile = mobile;
        navigation->popViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        verify->clickBack();
        drain();
        if (asks) {
            until([this] { return !requestsTo(drawsPath).empty(); });
            EXPECT_EQ(requestsTo(drawsPath).size(), 1u);
        } else {
            EXPECT_TRUE(requestsTo(drawsPath).empty());
            EXPECT_TRUE(shows("您的账号需要手机验证"));
        }
    }
}

class MoneyViewTest : public HomeBackEndTest {
protected:
    void SetUp() override
    {
        HomeBackEndTest::SetUp();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        view = std::make_shared<TLMoneyView>();
        view->initWithType(TLMoneyViewJoin);
        recorder = std::make_shared<MoneyRecorder>();
        view->delegate = std::static_pointer_cast<TLMoneyViewDelegate>(recorder);
        window->addSubview(view);
    }

    void TearDown() override
    {
        view->removeFromSuperview();
        window->setHidden(true);
        HomeBackEndTest::TearDown();
    }

    Ref<UIView> keyed(const std::string& key)
    {
        for (auto& subview : std::vector(view->viewMoneyBg->subviews()))
            if (subview->layer()->animationForKey(key))
                return subview;
        return nullptr;
    }

    // Turns the loop, the platform clock moving on meanwhile, until the predicate holds.
    static bool until(const std::function<bool()>& predicate)
    {
        return settle([&] {
            if (predicate())
                return true;
            Clock::advance(0.05);
            return false;
        });
    }

    Ref<UIView> firstWithImage(const char* name)
    {
        auto found = UIDriver::findAllByImageName(view, name);
        return found.empty() ? nullptr : found.front();
    }

    Ref<UIWindow> window;
    Ref<TLMoneyView> view;
    Ref<MoneyRecorder> recorder;
};

TEST_F(MoneyViewTest, CaptchaInputIsCheckedBeforeItIsSent)
{
    view->noAnimationChangeViewsWithType(TLMoneyViewCaptcha);
    ASSERT_TRUE(view->searchView);
    EXPECT_FALSE(view->viewMoneyBg->viewWithTag(TLMoneyView::actionButtonTag));
    struct Case {
        const char* text;
        const char* toast;
    };
    for (auto& each : std::vector<Case> { { "abc", "请输入正确验证码" }, { "abcde", "请输入正确验证码" },
             { "    ", "请输入验证码" }, { "a😀b", nullptr }, { "7364", nullptr } }) {
        SCOPED_TRACE(each.text);
        for (auto& subview : std::vector(view->viewMoneyBg->subviews()))
            if (dynamic_cast<TLToast*>(subview.get()))
                subview->removeFromSuperview();
        auto before = recorder->captchas.size();
        view->searchTextFinish(*view->searchView, each.text);
        if (each.toast) {
            EXPECT_TRUE(UIDriver::findByText(view, each.toast));
            EXPECT_EQ(recorder->captchas.size(), before);
        } else {
            ASSERT_EQ(recorder->captchas.size(), before + 1);
            EXPECT_EQ(recorder->captchas.back(), each.text);
        }
    }
}

TEST_F(MoneyViewTest, EnvelopeAnimationsTheTailAndTheOneTimeOpenButton)
{
    view->changeViewsWithType(TLMoneyViewEnvelope);
    until([this] { return UIDriver::findByText(view, "点击打开红包") != nullptr; });
    // The fade-ins go when done; the blinking hint, the flight and the sweeps stay on their layers.
    for (auto* key : { "labDJCKHB", "ivMoneygod_fly", "ivRedzuoshang", "ivRedzuoxia", "ivRedyoubig", "ivRedyoulittle" })
        EXPECT_TRUE(keyed(key)) << key;
    auto flight = view->ivMoneygod_fly->layer()->animationForKey("ivMoneygod_fly");
    ASSERT_TRUE(flight);
    EXPECT_DOUBLE_EQ(flight->duration, 0.3);
    EXPECT_EQ(view->ivWeiba->alpha(), 0);
    view->animationDidStop(*flight, false);
    EXPECT_EQ(view->ivWeiba->alpha(), 0) << "a flight cut short shows no tail";
    view->animationDidStop(*flight, true);
    until([this] { return view->ivWeiba->alpha() == 1; });
    EXPECT_EQ(view->ivWeiba->alpha(), 1);

    auto open = std::dynamic_pointer_cast<UIButton>(firstWithImage("money_up"));
    ASSERT_TRUE(open);
    UIDriver::tap(open);
    UIDriver::tap(open);
    EXPECT_EQ(recorder->buttons, (std::vector<long long> { TLMoneyBtnOpen }));
    EXPECT_TRUE(open->layer()->animationForKey("money_up"));

    auto close = std::dynamic_pointer_cast<UIButton>(firstWithImage("btn_close_up"));
    ASSERT_TRUE(close);
    UIDriver::tap(close);
    EXPECT_FALSE(view->superview());
    EXPECT_FALSE(open->layer()->animationForKey("money_up"));
    EXPECT_FALSE(view->ivMoneygod_fly->layer()->animationForKey("ivMoneygod_fly"));
}
