#include "ShellStandIns.h"
#include "ShellTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/shell/TPTabBarItemBtn.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/TPTooBar.h"
#include "src/shell/TPTuloTooBar.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/testing/FileDamage.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using ShellStandIns::entriesStartingWith;

namespace {

using Log = std::vector<std::string>;

Ref<TPTuloTooBar> makeBar()
{
    auto bar = std::make_shared<TPTuloTooBar>();
    bar->init();
    bar->drawNecessaryView();
    return bar;
}

// The names of the images the buttons show in a state, "skin" for one made from a downloaded file.
Log imageNames(const TPTuloTooBar& bar, UIControlState state)
{
    Log names;
    for (auto& button : bar.buttons) {
        auto image = button->imageForState(state);
        names.push_back(!image ? "none" : image->name().empty() ? "skin" : image->name());
    }
    return names;
}

class TabBarTest : public ShellTestFixture {
protected:
    Ref<ShellTestAppDelegate> launch()
    {
        ShellTestSupport::markVersionAsStarted();
        auto delegate
            = std::dynamic_pointer_cast<ShellTestAppDelegate>(ShellTestSupport::launch("ShellTestAppDelegate"));
        EXPECT_TRUE(delegate);
        manager = TPTabBarManager::share();
        bar = std::dynamic_pointer_cast<TPTuloTooBar>(manager->toorBarView);
        EXPECT_TRUE(bar);
        ShellStandIns::reset();
        return delegate;
    }

    void tapTab(long tag)
    {
        auto status = UIDriver::tap(bar->viewWithTag(tag));
        EXPECT_TRUE(status) << (status ? "" : status.error().message);
    }

    long selectedTag() const
    {
        auto selected = bar->selectedBtn.lock();
        return selected ? static_cast<long>(selected->tag) : 0;
    }

    // The navigation views in the window's root view, by tab position.
    std::vector<long> tabViewsShown() const
    {
        std::vector<long> shown;
        auto rootView = manager->rootViewController()->view();
        for (auto& view : rootView->subviews()) {
            for (size_t position = 0; position < manager->controllers.size(); ++position) {
                if (manager->controllers[position]->view() == view)
                    shown.push_back(static_cast<long>(position));
            }
        }
        return shown;
    }

    Ref<TPTabBarManager> manager;
    Ref<TPTuloTooBar> bar;
};

TEST_F(TabBarTest, BarFramesFollowTheScreenWidth)
{
    struct Case {
        double width;
        double height;
        std::vector<double> buttonXs;
        double labelX;
    };
    const Case cases[] = {
        { 320, 568, { 4, 68, 132, 196, 260 }, 234 },
        { 414, 736, { 13, 95.8, 178.6, 261.4, 344.2 }, 299.8 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.width);
        DeviceProfile::shared().screenWidth = row.width;
        DeviceProfile::shared().screenHeight = row.height;
        auto bar = makeBar();
        EXPECT_EQ(bar->frame(), CGRectMake(0, row.height - 59, row.width, 59));
        EXPECT_DOUBLE_EQ(bar->btnWidth, row.width / 5);
        EXPECT_EQ(bar->imgvBg->frame(), CGRectMake(0, 10, row.width, 49));
        ASSERT_EQ(bar->buttons.size(), 5u);
        for (size_t position = 0; position < 5; ++position) {
            auto frame = bar->buttons[position]->frame();
            EXPECT_NEAR(frame.origin.x, row.buttonXs[position], 1e-9);
            EXPECT_EQ(frame.origin.y, 0);
            EXPECT_EQ(frame.size, CGSizeMake(55, 59));
            EXPECT_EQ(bar->buttons[position]->tag, 100 + static_cast<long long>(position));
        }
        EXPECT_NEAR(bar->goodsNumLabel->frame().origin.x, row.labelX, 1e-9);
        auto blur = bar->viewWithTag(TPTuloTooBar::blurViewTag);
        ASSERT_TRUE(blur);
        EXPECT_EQ(blur->frame(), bar->imgvBg->frame());
    }
}

TEST_F(TabBarTest, CartLabelShowsCountsAboveZero)
{
    auto font = UIFont::boldSystemFontOfSize(13);
    auto wide = std::floor(TextMetrics::widthOfText("120", *font) + 10);
    ASSERT_GT(TextMetrics::widthOfText("120", *font), 10);
    ASSERT_LE(TextMetrics::widthOfText("3", *font), 10);
    struct Case {
        const char* name;
        Json value;
        std::string stored;
        bool isShown;
        double width;
    };
    const Case cases[] = {
        { "zero", "0", "0", false, 0 },
        { "negative", "-1", "0", false, 0 },
        { "the lowest 64-bit count", "-9223372036854775808", "0", false, 0 },
        { "a text of no count", "12abc", "0", false, 0 },
        { "empty", "", "0", false, 0 },
        { "a number object", 5, "0", false, 0 },
        { "nothing", Json(), "0", false, 0 },
        { "one digit", "3", "3", true, 18 },
        { "three digits", "120", "120", true, wide },
        { "a count in an exponent form", "1.2e2", "120", true, wide },
    };
    auto bar = makeBar();
    EXPECT_TRUE(bar->goodsNumLabel->isHidden());
    EXPECT_EQ(bar->goodsNumStr(), "0");
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        bar->setGoodsNumStr(Json("7"));
        bar->setGoodsNumStr(row.value);
        EXPECT_EQ(bar->goodsNumStr(), row.stored);
        EXPECT_EQ(!bar->goodsNumLabel->isHidden(), row.isShown);
        if (row.isShown) {
            EXPECT_EQ(bar->goodsNumLabel->text(), row.stored);
            // Inside the bar, below its top line at 10.
            EXPECT_EQ(bar->goodsNumLabel->frame(), CGRectMake(234, 11, row.width, 18));
        }
    }
}

TEST_F(TabBarTest, BelowSystem7TheBarIsLightGreyInsteadOfBlurred)
{
    DeviceProfile::shared().systemVersion = "6.1";
    auto bar = makeBar();
    EXPECT_FALSE(bar->viewWithTag(TPTuloTooBar::blurViewTag));
    ASSERT_TRUE(bar->imgvBg->backgroundColor());
    EXPECT_NEAR(bar->imgvBg->backgroundColor()->alpha(), 0.9, 1e-9);
}

TEST_F(TabBarTest, LaunchBuildsFiveTabsUnderTheBarWithTheBundleIcons)
{
    auto delegate = launch();
    auto window = delegate->window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isKeyWindow());
    ASSERT_EQ(manager->controllers.size(), 5u);
    EXPECT_TRUE(manager->controllers[0]->topViewController()->isKindOfClass("TLFShouYeVC"));
    EXPECT_EQ(delegate->defalutSCVC.lock(), manager->controllers[3]->topViewController());
    EXPECT_EQ(selectedTag(), 100);
    EXPECT_EQ(manager->curNavControllerIndex, 0);
    EXPECT_EQ(tabViewsShown(), (std::vector<long> { 0 }));
    EXPECT_EQ(manager->rootViewController()->view()->subviews().back(), bar) << "the bar lies on top";
    EXPECT_EQ(imageNames(*bar, UIControlState::Normal),
        (Log { "tabr_01_up", "tabr_02_up", "tabr_03_up", "tabr_04_up", "tabr_05_up" }));
    EXPECT_EQ(imageNames(*bar, UIControlState::Selected),
        (Log { "tabr_01_down", "tabr_02_down", "tabr_03_down", "tabr_04_down", "tabr_05_down" }));
    // Each image rests on its button's bottom edge.
    auto button = bar->buttons[1];
    button->layoutIfNeeded();
    auto imageFrame = button->imageView()->frame();
    EXPECT_DOUBLE_EQ(imageFrame.origin.y + imageFrame.size.height, 59);
    // The home screen is the presenting screen.
    EXPECT_EQ(manager->pushRootVC, manager->controllers[0]->topViewController());
}

TEST_F(TabBarTest, TabsSwapOneViewAtATime)
{
    launch();
    auto home = manager->controllers[0];
    home->pushViewController(std::make_shared<SBViewController>(), false);
    tapTab(101);
    EXPECT_EQ(manager->curNavControllerIndex, 1);
    EXPECT_EQ(manager->lastSelectedTabIndex, 0);
    EXPECT_EQ(tabViewsShown(), (std::vector<long> { 1 }));
    EXPECT_EQ(manager->pushRootVC, manager->controllers[1]->topViewController()) << "the shown tab's screen appeared";
    tapTab(103);
    EXPECT_EQ(tabViewsShown(), (std::vector<long> { 3 }));
    EXPECT_FALSE(TLBAppInfo::shared()->isFromNavPush);
    // A tag outside the tabs selects home, which is popped to its root.
    manager->jumpToNav(99);
    EXPECT_EQ(manager->curNavControllerIndex, 0);
    EXPECT_EQ(selectedTag(), 100);
    EXPECT_EQ(tabViewsShown(), (std::vector<long> { 0 }));
    EXPECT_EQ(home->viewControllers().size(), 1u);
    EXPECT_EQ(manager->rootViewController()->view()->subviews().back(), bar);
    EXPECT_EQ(entriesStartingWith("TLFShouYeBCL"),
        (Log { "TLFShouYeBCL SYBottomViewBCLWithIndex: 2", "TLFShouYeBCL SYBottomViewBCLWithIndex: 4",
            "TLFShouYeBCL SYBottomViewBCLWithIndex: 1" }));
}

TEST_F(TabBarTest, APopUpOfATabsScreenLiesOverTheBarAndUnderWhatLayOverTheBarBefore)
{
    launch();
    auto rootView = manager->rootViewController()->view();
    auto hint = std::make_shared<UIView>();
    hint->initWithFrame(rootView->bounds());
    rootView->addSubview(hint);
    auto popUp = std::make_shared<UIView>();
    popUp->initWithFrame(CGRectMake(0, 0, 10, 10));
    manager->layPopUpOver(popUp, manager->controllers[0]->topViewController()->view());
    auto& views = rootView->subviews();
    auto at = [&](const Ref<UIView>& view) { return std::find(views.begin(), views.end(), view) - views.begin(); };
    EXPECT_EQ(at(popUp), at(bar) + 1);
    EXPECT_LT(at(popUp), at(hint));
    EXPECT_EQ(popUp->frame().size.height, rootView->bounds().size.height);
    // A finger on the bar meets the pop-up.
    EXPECT_FALSE(UIDriver::tap(bar->viewWithTag(104)));

    // A screen outside the tabs, or the tabs with their bar hidden, keeps it on its own view.
    auto other = std::make_shared<UIView>();
    other->initWithFrame(CGRectMake(0, 0, 320, 400));
    auto elsewhere = std::make_shared<UIView>();
    elsewhere->initWithFrame(CGRectZero);
    manager->layPopUpOver(elsewhere, other);
    EXPECT_EQ(elsewhere->superview(), other);
    EXPECT_EQ(elsewhere->frame().size.height, 400);
    manager->showBottomView(false, false);
    auto underHiddenBar = std::make_shared<UIView>();
    underHiddenBar->initWithFrame(CGRectZero);
    auto screenView = manager->controllers[0]->topViewController()->view();
    manager->layPopUpOver(underHiddenBar, screenView);
    EXPECT_EQ(underHiddenBar->superview(), screenView);
}

TEST_F(TabBarTest, RepeatedTapsPopAndScrollHomeToTheTop)
{
    launch();
    auto category = manager->controllers[1];
    tapTab(101);
    category->pushViewController(std::make_shared<SBViewController>(), false);
    ShellStandIns::reset();
    tapTab(101);
    EXPECT_EQ(category->viewControllers().size(), 1u);
    EXPECT_EQ(ShellStandIns::log(), (Log { "TLFShouYeBCL SYBottomViewBCLWithIndex: 2" }));

    tapTab(100);
    manager->controllers[0]->pushViewController(std::make_shared<SBViewController>(), false);
    ShellStandIns::reset();
    tapTab(100);
    EXPECT_EQ(manager->controllers[0]->viewControllers().size(), 1u);
    EXPECT_EQ(
        ShellStandIns::log(), (Log { "TLFShouYeBCL SYBottomViewBCLWithIndex: 1", "TLFShouYeVC homePageScrollToTop" }));
}

TEST_F(TabBarTest, DiscoveryIsTrackedOnlyWhenChosenFromAnotherTab)
{
    launch();
    tapTab(102);
    tapTab(102);
    EXPECT_EQ(entriesStartingWith("TLXFXBCL"), (Log { "TLXFXBCL xinFaXianBCL" }));
}

TEST_F(TabBarTest, TheAccountTabAsksForALoginOverThePreviousTab)
{
    auto delegate = launch();
    tapTab(101);
    ShellStandIns::reset();
    tapTab(104);
    EXPECT_EQ(ShellStandIns::log(),
        (Log { "TLFShouYeBCL SYBottomViewBCLWithIndex: 5",
            "TLFLoginTool toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion: <SBNavigationController> "
            "<ShellTestAppDelegate> nil <block>" }));
    EXPECT_EQ(selectedTag(), 101) << "the highlight returns";
    EXPECT_EQ(manager->curNavControllerIndex, 1);
    EXPECT_EQ(manager->lastSelectedTabIndex, 1);
    EXPECT_EQ(tabViewsShown(), (std::vector<long> { 1 }));
    EXPECT_TRUE(delegate->isGoToWoDeTuLuo);
    EXPECT_TRUE(TLFUserInfo::shared()->isAppearLoginView);
}

TEST_F(TabBarTest, ARefusedSelectionByProgramKeepsTheHighlight)
{
    launch();
    manager->jumpToNav(104);
    EXPECT_EQ(selectedTag(), 100);
    EXPECT_EQ(manager->curNavControllerIndex, 0);
    EXPECT_EQ(entriesStartingWith("TLFLoginTool").size(), 1u);
}

TEST_F(TabBarTest, TheAccountTabOpensDuringAnAutomaticLoginAndRepeatsWithoutASheet)
{
    launch();
    auto account = manager->controllers[4];
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    tapTab(104);
    EXPECT_EQ(manager->curNavControllerIndex, 4);
    EXPECT_EQ(selectedTag(), 104);
    EXPECT_EQ(tabViewsShown(), (std::vector<long> { 4 }));

    // The session expired meanwhile: a second tap only pops.
    TLFBaseUserInfo::shared()->isAutoLogin = false;
    account->pushViewController(std::make_shared<SBViewController>(), false);
    tapTab(104);
    EXPECT_EQ(account->viewControllers().size(), 1u);
    EXPECT_TRUE(entriesStartingWith("TLFLoginTool").empty());
    EXPECT_EQ(manager->curNavControllerIndex, 4);
}

TEST_F(TabBarTest, ALoggedInUserOpensTheAccountTab)
{
    launch();
    TLFBaseUserInfo::shared()->isLogined = true;
    tapTab(104);
    EXPECT_EQ(manager->curNavControllerIndex, 4);
    EXPECT_TRUE(entriesStartingWith("TLFLoginTool").empty());
}

TEST_F(TabBarTest, WithoutADelegateTheManagerDecidesAlone)
{
    launch();
    manager->delegate.reset();
    auto category = manager->controllers[1];
    manager->jumpToNav(101);
    EXPECT_EQ(manager->curNavControllerIndex, 1);
    EXPECT_EQ(tabViewsShown(), (std::vector<long> { 1 }));
    category->pushViewController(std::make_shared<SBViewController>(), false);
    manager->jumpToNav(101);
    EXPECT_EQ(category->viewControllers().size(), 1u);
    EXPECT_TRUE(entriesStartingWith("TLFShouYeBCL").empty());
    EXPECT_EQ(manager->getNavControllerByIndex(105), nullptr);
    EXPECT_EQ(manager->getNavControllerByIndex(99), nullptr);
    manager->setVCArray({});
    EXPECT_EQ(manager->controllers.size(), 5u);
}

TEST_F(TabBarTest, HidingAndShowingTheBarOnTheClock)
{
    launch();
    manager->showBottomView(false, true);
    EXPECT_EQ(bar->frame().origin.y, 568 + 20);
    EXPECT_FALSE(bar->isHidden()) << "hidden once the move ends";
    Clock::advance(0.29);
    EXPECT_FALSE(bar->isHidden());
    Clock::advance(0.01);
    EXPECT_TRUE(bar->isHidden());

    manager->showBottomView(true, true);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(bar->frame().origin.y, 568 - 59);
    Clock::advance(0.3);
    EXPECT_FALSE(bar->isHidden());

    // A show that overtakes a hide leaves the bar shown.
    manager->showBottomView(false, true);
    manager->showBottomView(true, true);
    Clock::advance(0.3);
    EXPECT_FALSE(bar->isHidden());

    manager->showBottomView(false, false);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->frame(), CGRectMake(0, 588, 320, 59));
}

// The bottom skin: a folder of pictures the home page downloaded, found through its cache by name.
class BottomSkinTest : public TabBarTest {
protected:
    void SetUp() override
    {
        TabBarTest::SetUp();
        folder = Sandbox::libraryPath() + "/Skins/SkinBottom_spring";
        ShellStandIns::answers()["TLFShouYeCache getSYSkinBottomInfo"] = [](const Values&) {
            return Value(Json { { "skinBottomUrl", "http://cdn/skins/spring.zip" } });
        };
        ShellStandIns::answers()["TLFShouYeCache getSYSkinFileNameWithDownloadUrl:skinType:"]
            = [](const Values&) { return Value("SkinBottom_spring"); };
        ShellStandIns::answers()["TLFShouYeCache getSYSkinPathWithFileName:"]
            = [this](const Values&) { return Value(folder); };
        picture = *FileIO::readFile(NSBundle::mainBundle()->resourcePath() + "/images/tabr_01_down@2x.png");
    }

    void writeSkin(std::initializer_list<const char*> files)
    {
        ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(folder));
        for (auto* file : files)
            ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(folder + "/" + file, picture));
    }

    // Launches, then repaints with the skin as the home page does after a download.
    void paintWithSkin()
    {
        auto scripted = ShellStandIns::answers();
        auto delegate = launch();
        ShellStandIns::answers() = scripted;
        delegate->updateBottomViewImages();
    }

    bool isBlurred() const { return bar->viewWithTag(TPTuloTooBar::blurViewTag) != nullptr; }

    std::string folder;
    std::string picture;
};

TEST_F(BottomSkinTest, AMissingFolderPaintsTheBundleIcons)
{
    paintWithSkin();
    EXPECT_EQ(imageNames(*bar, UIControlState::Normal),
        (Log { "tabr_01_up", "tabr_02_up", "tabr_03_up", "tabr_04_up", "tabr_05_up" }));
    EXPECT_TRUE(isBlurred());
    EXPECT_EQ(bar->imgvBg->image(), nullptr);
}

TEST_F(BottomSkinTest, ASkinWithoutItsBackgroundGivesOnlyTheDiscoveryIcon)
{
    writeSkin({ "bottom_surprise.png", "bottom_surprise_press.png", "bottom_home.png", "bottom_home_press.png" });
    paintWithSkin();
    EXPECT_EQ(imageNames(*bar, UIControlState::Normal),
        (Log { "tabr_01_up", "tabr_02_up", "skin", "tabr_04_up", "tabr_05_up" }));
    EXPECT_EQ(imageNames(*bar, UIControlState::Selected),
        (Log { "tabr_01_down", "tabr_02_down", "skin", "tabr_04_down", "tabr_05_down" }));
    EXPECT_EQ(bar->buttons[2]->imageForState(UIControlState::Normal)->scale(), 3);
    EXPECT_TRUE(isBlurred());
}

TEST_F(BottomSkinTest, ASkinMissingAPairKeepsTheBackground)
{
    writeSkin({ "bottom_surprise.png", "bottom_surprise_press.png", "bottom_bg.png", "bottom_home.png",
        "bottom_home_press.png", "bottom_cat.png", "bottom_card.png", "bottom_card_press.png", "bottom_tulo.png",
        "bottom_tulo_press.png" });
    paintWithSkin();
    EXPECT_EQ(imageNames(*bar, UIControlState::Normal),
        (Log { "tabr_01_up", "tabr_02_up", "skin", "tabr_04_up", "tabr_05_up" }));
    EXPECT_TRUE(isBlurred()) << "the background stays as it was";
    EXPECT_EQ(bar->imgvBg->image(), nullptr);
}

TEST_F(BottomSkinTest, ACompleteSkinPaintsEverythingOnItsBackground)
{
    writeSkin({ "bottom_surprise.png", "bottom_surprise_press.png", "bottom_bg.png", "bottom_home.png",
        "bottom_home_press.png", "bottom_cat.png", "bottom_cat_press.png", "bottom_card.png", "bottom_card_press.png",
        "bottom_tulo.png", "bottom_tulo_press.png" });
    paintWithSkin();
    EXPECT_EQ(imageNames(*bar, UIControlState::Normal), (Log(5, "skin")));
    EXPECT_EQ(imageNames(*bar, UIControlState::Selected), (Log(5, "skin")));
    EXPECT_FALSE(isBlurred());
    ASSERT_TRUE(bar->imgvBg->image());
    EXPECT_EQ(bar->imgvBg->image()->path(), folder + "/bottom_bg.png");
}

// A picture of the skin found damaged counts as missing: the bar paints what it has, never an empty button.
TEST_F(BottomSkinTest, ADamagedPictureCountsAsMissing)
{
    const Log bundleIcons { "tabr_01_up", "tabr_02_up", "tabr_03_up", "tabr_04_up", "tabr_05_up" };
    const Log withDiscovery { "tabr_01_up", "tabr_02_up", "skin", "tabr_04_up", "tabr_05_up" };
    const std::pair<const char*, Log> cases[] = {
        { "bottom_surprise.png", bundleIcons },
        { "bottom_bg.png", withDiscovery },
        { "bottom_cat_press.png", withDiscovery },
    };
    for (const auto& [file, icons] : cases) {
        for (auto damage : FileDamages::all()) {
            SCOPED_TRACE(std::string(file) + ", " + FileDamages::nameOf(damage));
            writeSkin({ "bottom_surprise.png", "bottom_surprise_press.png", "bottom_bg.png", "bottom_home.png",
                "bottom_home_press.png", "bottom_cat.png", "bottom_cat_press.png", "bottom_card.png",
                "bottom_card_press.png", "bottom_tulo.png", "bottom_tulo_press.png" });
            ASSERT_TRUE(FileDamages::apply(folder + "/" + file, damage));
            paintWithSkin();
            EXPECT_EQ(imageNames(*bar, UIControlState::Normal), icons);
            EXPECT_TRUE(isBlurred());
            ASSERT_TRUE(NSFileManager::defaultManager()->removeItemAtPath(folder));
        }
    }
}

TEST(TPTooBar, ItemsFromTheShortestListsAndAnIndicatorThatFollowsTaps)
{
    auto bar = std::make_shared<TPTooBar>();
    bar->init();
    bar->isHasFootLine = true;
    bar->aryTitle = std::vector<std::string> { "首页", "分类", "我的" };
    bar->aryUnSelectImages = std::vector<std::string> { "tabr_01_up", "tabr_02_up", "tabr_05_up", "tabr_04_up" };
    bar->arySelectImages = std::vector<std::string> { "tabr_01_down", "tabr_02_down" };
    bar->drawNecessaryView();
    ASSERT_EQ(bar->buttons.size(), 2u);
    EXPECT_EQ(bar->buttons[1]->frame(), CGRectMake(160, 0, 160, 59));
    EXPECT_EQ(bar->buttons[1]->tag, 101);
    EXPECT_EQ(bar->buttons[0]->titleForState(UIControlState::Normal), "首页");
    EXPECT_EQ(bar->buttons[0]->imageForState(UIControlState::Selected)->name(), "tabr_01_down");
    ASSERT_TRUE(bar->viewLine);
    EXPECT_EQ(bar->viewLine->frame(), CGRectMake(0, 0, 320, 0.5));

    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->addSubview(bar);
    window->makeKeyAndVisible();
    auto findIndicator = [&] {
        for (auto& view : bar->subviews()) {
            if (view->frame().size.height == 2)
                return view;
        }
        return Ref<UIView>();
    };
    auto indicator = findIndicator();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->center().x, 80);
    ASSERT_TRUE(UIDriver::tap(bar->buttons[1]));
    EXPECT_EQ(indicator->center().x, 240);
    EXPECT_EQ(bar->selectedBtn.lock(), bar->buttons[1]);
    window->setHidden(true);

    // Without titles, the two image lists decide.
    auto plain = std::make_shared<TPTooBar>();
    plain->init();
    plain->aryUnSelectImages = bar->aryUnSelectImages;
    plain->arySelectImages = std::vector<std::string> { "a", "b", "c" };
    plain->drawNecessaryView();
    EXPECT_EQ(plain->buttons.size(), 3u);
    EXPECT_EQ(plain->buttons[0]->titleForState(UIControlState::Normal), "");
}

TEST(TPTuloTooBar, TheSecondSkinFormPaintsFromImageBytes)
{
    auto picture = *FileIO::readFile(NSBundle::mainBundle()->resourcePath() + "/images/tabr_02_up@2x.png");
    Json images = Json::array();
    for (int index = 0; index < 6; ++index)
        images.push_back(Json { { "nomal", picture }, { "click", index == 2 ? std::string() : picture } });
    images[0]["color"] = "#FF0000";
    auto bar = makeBar();
    bar->changBottomImageWithBtnImages(images);
    EXPECT_EQ(imageNames(*bar, UIControlState::Normal), (Log(5, "skin")));
    // The middle button took the sixth pair, not the third (whose selected image is missing).
    EXPECT_NE(bar->buttons[2]->imageForState(UIControlState::Selected), nullptr);
    ASSERT_TRUE(bar->backgroundColor());
    EXPECT_DOUBLE_EQ(bar->backgroundColor()->red(), 1.0);

    auto untouched = makeBar();
    untouched->changBottomImageWithBtnImages(Json::array({ Json::object() }));
    EXPECT_EQ(imageNames(*untouched, UIControlState::Normal), (Log(5, "none")));
}

}
