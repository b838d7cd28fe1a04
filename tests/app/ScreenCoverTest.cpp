#include "tests/app/RunnerOverBackEnd.h"

#include "app/AppRunner.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/orders/returns/THHCompanyPicker.h"
#include "src/orders/tracking/TLFDingDanGenZongVC.h"
#include "src/product/TLFPTGDHistoryView.h"
#include "src/promotions/flashsale/CustomAlertView.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CustomPickerView.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLChooseStatuesVIew.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"
#include "platform/core/PacedWork.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

class CoverOwner final : public SBViewController { };

// A sheet with a title and a main area, as the screens build theirs.
Ref<TLCActionSheet> titledSheet(const std::string& title)
{
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(CGRectZero);
    sheet->initTopViewWithTitle(title, 50);
    auto main = std::make_shared<UIView>();
    main->initWithFrame(CGRectMake(0, 0, 320, 200));
    sheet->initMainViewWithView(main);
    return sheet;
}

// The app on its tab bar, over a loopback back end that answers nothing: each row pushes a screen on the tab in front,
// lets it lay its cover over the app, and makes the screen go. The network is paced from the launch on, so that a
// failure's toast comes at its moment on the clock, never between two looks at the screen.
class ScreenCoverTest : public RunnerOverBackEnd {
protected:
    void SetUp() override
    {
        // Each test launches the app anew: nothing of an earlier launch (its windows, its tab bar) stays.
        UIApplication::sharedApplication()->resetForTesting();
        TPTabBarManager::resetForTesting();
        PacedWork::start(pacedAwaitLimitSeconds);
        startRunner(AppRunnerRoot::Shell);
        ASSERT_TRUE(runner);
        // The first start's guide and the home's hint go first, as a new user's walk does.
        for (auto line : { "swipe", "swipe", "swipe", "tap 进入", "tap 首页提示", "wait 2" })
            run(line);
        auto answer = run("tab 1");
        ASSERT_EQ(answer.find("error:"), std::string::npos) << answer;
    }
    void TearDown() override
    {
        RunnerOverBackEnd::TearDown();
        PacedWork::stop();
    }
    static constexpr double pacedAwaitLimitSeconds = 240;
    std::set<UIView*> windowContent() const
    {
        std::set<UIView*> shown;
        for (auto& view : runner->window()->subviews())
            shown.insert(view.get());
        return shown;
    }
    // What lies over the app beyond what it showed before: views laid on its window, a window of its own and a system
    // sheet. A toast goes by itself and is no cover (a failed request of the home may show one at any time).
    std::vector<WeakRef<UIView>> coversSince(const std::set<UIView*>& before) const
    {
        std::vector<WeakRef<UIView>> covers;
        for (auto& view : runner->window()->subviews()) {
            auto isToast = view->isKindOfClass("TLToast")
                || (view->isKindOfClass("MBProgressHUD")
                    && std::static_pointer_cast<MBProgressHUD>(view)->mode() == MBProgressHUDMode::Text);
            if (!before.count(view.get()) && !isToast)
                covers.push_back(view);
        }
        if (auto panel = runner->panelWindow())
            covers.push_back(panel);
        return covers;
    }
    static bool anyShows(const std::vector<WeakRef<UIView>>& covers)
    {
        for (auto& cover : covers) {
            auto shown = cover.lock();
            if (shown && !shown->isHidden() && (shown->superview() || std::dynamic_pointer_cast<UIWindow>(shown)))
                return true;
        }
        return AlertPresenter::shared().topAlert() != nullptr;
    }
};

// Every kind of cover a screen lays over the whole app goes when its screen goes, whether the screen leaves or is
// covered by another (a notification's 查看), and the tabs answer again; what belongs to the app itself stays, and a
// sheet inside the screen's own view waits for the screen to come back.
TEST_F(ScreenCoverTest, ACoverOverTheAppGoesWithItsScreen)
{
    enum class Goes { Leaves, IsCovered, IsCoveredAndBack };
    struct Row {
        const char* name;
        std::function<Ref<SBViewController>()> owner;
        std::function<void(const Ref<SBViewController>& screen)> show;
        Goes goes;
        bool staysOverApp;
    };
    auto plainScreen = [] { return std::static_pointer_cast<SBViewController>(std::make_shared<CoverOwner>()); };
    Ref<TLCusomAlertView> upgrade;
    Ref<TLCActionSheet> inScreenSheet;
    Ref<TLShareHelper> share;
    Ref<CustomAlertView> reservation;
    Ref<CustomPickerView> companyPicker;
    const Row rows[] {
        { "the shared sheet on the app's window", plainScreen,
            [](const Ref<SBViewController>&) { titledSheet("选择面额")->showInView(nullptr, nullptr); }, Goes::Leaves,
            false },
        { "the shared sheet, its screen covered", plainScreen,
            [](const Ref<SBViewController>&) { titledSheet("选择面额")->showInView(nullptr, nullptr); },
            Goes::IsCovered, false },
        { "the shared alert on the key window", plainScreen,
            [](const Ref<SBViewController>&) {
                auto alert = std::make_shared<TLCusomAlertView>();
                alert->initWithContentView(
                    nullptr, std::string("激活优惠券成功！"), std::string("请至我的优惠券查看"), false, {}, "确定", {});
                alert->show();
            },
            Goes::IsCovered, false },
        { "the status chooser", plainScreen,
            [](const Ref<SBViewController>&) {
                auto chooser = std::make_shared<TLChooseStatuesVIew>();
                chooser->initWithFrame(CGRectZero);
                chooser->setArrDataSource({ "全部", "待支付" });
                chooser->show();
            },
            Goes::Leaves, false },
        { "the reservation dialog", plainScreen,
            [&](const Ref<SBViewController>& screen) {
                reservation = std::make_shared<CustomAlertView>();
                reservation->initWithdelegate(screen, "P1001", "S1001");
                reservation->showView();
            },
            Goes::IsCovered, false },
        { "a picker of a view inside the screen", plainScreen,
            [&](const Ref<SBViewController>& screen) {
                auto form = std::make_shared<UIView>();
                form->initWithFrame(CGRectMake(0, 64, 320, 100));
                screen->view()->addSubview(form);
                THHCompanyPicker::show(form, companyPicker, { "顺丰速运", "圆通速递" }, "", {});
            },
            Goes::Leaves, false },
        { "the share sheet", plainScreen,
            [&](const Ref<SBViewController>& screen) {
                share = std::make_shared<TLShareHelper>();
                share->initWithRootVC(screen, Json::object());
                share->show();
            },
            Goes::IsCovered, false },
        { "the saving indicator", plainScreen, [](const Ref<SBViewController>&) { consigneeShowSavingIndicator(true); },
            Goes::Leaves, false },
        { "the goods page's history panel", plainScreen,
            [](const Ref<SBViewController>&) {
                auto history = std::make_shared<TLFPTGDHistoryView>();
                history->init();
                history->show();
            },
            Goes::Leaves, false },
        { "the tracking's phone sheet",
            [] { return std::static_pointer_cast<SBViewController>(std::make_shared<TLFDingDanGenZongVC>()); },
            [](const Ref<SBViewController>& screen) {
                std::static_pointer_cast<TLFDingDanGenZongVC>(screen)->showPhoneCall("4008-123-123");
            },
            Goes::Leaves, false },
        { "the upgrade prompt, which is the app's own", plainScreen,
            [&](const Ref<SBViewController>&) {
                upgrade = std::make_shared<TLCusomAlertView>();
                upgrade->initWithContentView(
                    nullptr, std::string("发现新版本"), std::string("1.2"), false, {}, "以后再说", { "立即升级" });
                upgrade->showOverApp();
            },
            Goes::Leaves, true },
        { "a sheet inside the screen's own view", plainScreen,
            [&](const Ref<SBViewController>& screen) {
                inScreenSheet = titledSheet("配送至");
                inScreenSheet->showInView(screen->view(), nullptr);
            },
            Goes::IsCoveredAndBack, false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto navigation = runner->navigation();
        ASSERT_TRUE(navigation);
        auto before = windowContent();
        auto screen = row.owner();
        navigation->pushViewController(screen, false);
        run("texts");
        row.show(screen);
        run("texts");
        auto covers = coversSince(before);
        if (row.goes != Goes::IsCoveredAndBack) {
            EXPECT_TRUE(anyShows(covers));
        }

        switch (row.goes) {
        case Goes::Leaves:
            navigation->popViewControllerAnimated(false);
            break;
        case Goes::IsCovered:
            navigation->pushViewController(std::make_shared<CoverOwner>(), false);
            break;
        case Goes::IsCoveredAndBack:
            navigation->pushViewController(std::make_shared<CoverOwner>(), false);
            run("texts");
            navigation->popViewControllerAnimated(false);
            break;
        }
        screen.reset();
        run("texts");

        if (row.staysOverApp) {
            EXPECT_TRUE(anyShows(covers));
            upgrade->dismiss();
        } else if (row.goes == Goes::IsCoveredAndBack) {
            EXPECT_EQ(inScreenSheet->superview(), navigation->topViewController()->view());
            inScreenSheet->closeWithScreen();
        } else {
            EXPECT_FALSE(anyShows(covers)) << run("texts");
            EXPECT_EQ(UIApplication::sharedApplication()->keyWindow(), runner->window());
            auto answer = run("tab 2") + run("tab 1");
            EXPECT_EQ(answer.find("error:"), std::string::npos) << answer;
        }
        navigation->popToRootViewControllerAnimated(false);
        run("texts");
    }
}

}

namespace {

// The tab bar stands over the foot of a tab's screen: a text there is brought above it by a scroll, as a person does,
// and what keeps a finger from the bar is named as the person sees it: a pop-up laid over it by its pictures, a screen
// pushed without the bar or presented over the tabs by its title.
TEST_F(ScreenCoverTest, TheTabBarCoversTheFootOfATabsScreenAndASheetCoversTheBar)
{
    auto screen = std::make_shared<CoverOwner>();
    screen->title = "商品详情";
    runner->navigation()->pushViewController(screen, false);
    run("texts");
    auto foot = UIButton::buttonWithType(UIButtonType::Custom);
    foot->setFrame(CGRectMake(10, 540, 300, 24));
    foot->setTitle("底部按钮", UIControlState::Normal);
    screen->view()->addSubview(foot);
    auto underTheBar = run("tap 底部按钮");
    EXPECT_NE(underTheBar.find("error: \"底部按钮\" lies under the tab bar: scroll to bring it above the bar\n"),
        std::string::npos)
        << underTheBar;
    // A picture there is under the bar as a text is, rather than under the bar's own pictures.
    foot->removeFromSuperview();
    auto pictured = UIButton::buttonWithType(UIButtonType::Custom);
    pictured->setFrame(CGRectMake(10, 540, 40, 24));
    pictured->setImage(UIImage::imageNamed("guanbi"), UIControlState::Normal);
    screen->view()->addSubview(pictured);
    auto pictureUnderTheBar = run("tap guanbi");
    EXPECT_NE(pictureUnderTheBar.find("error: \"guanbi\" lies under the tab bar: scroll to bring it above the bar\n"),
        std::string::npos)
        << pictureUnderTheBar;
    pictured->removeFromSuperview();

    // A pop-up of pictures over the whole window, as the home page lays its own over the bar.
    auto popUp = std::make_shared<UIView>();
    popUp->initWithFrame(UIScreen::mainScreen()->bounds());
    popUp->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    auto close = UIButton::buttonWithType(UIButtonType::Custom);
    close->setFrame(CGRectMake(140, 500, 40, 40));
    close->setImage(UIImage::imageNamed("guanbi"), UIControlState::Normal);
    popUp->addSubview(close);
    runner->window()->addSubview(popUp);
    auto underThePopUp = run("tab 2");
    EXPECT_NE(
        underThePopUp.find(
            "error: the tab bar lies under what shows the picture guanbi, which takes the touch: close that first\n"),
        std::string::npos)
        << underThePopUp;
    popUp->removeFromSuperview();

    TPTabBarManager::share()->showBottomView(false, false);
    auto hidden = run("tab 2");
    EXPECT_NE(
        hidden.find(
            "error: the tab bar does not show on the screen \"商品详情\": go back to the tab's first screen first\n"),
        std::string::npos)
        << hidden;
    TPTabBarManager::share()->showBottomView(true, false);

    auto sheet = std::make_shared<UINavigationController>();
    auto login = std::make_shared<SBViewController>();
    login->title = "登录";
    sheet->initWithRootViewController(login);
    runner->navigation()->presentViewController(sheet, false, nullptr);
    auto tab = run("tab 2");
    EXPECT_NE(tab.find("error: the tab bar lies under the screen \"登录\" presented over it: close that first\n"),
        std::string::npos)
        << tab;
    sheet->dismissViewControllerAnimated(false, nullptr);
}

}
