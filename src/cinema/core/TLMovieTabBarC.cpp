/*
 * Builds the cinema root by hand: it collapses the stock tab views, draws its own bar and marker,
 * and gives each of the three tabs a navigation stack. Taps pass through buttonClickAction, which
 * checks the login, while code-driven changes go through jumpToIndex; both move the marker, the
 * selected index and the selected button together. A successful login replaces the third stack's
 * root and then jumps to it. The site settings start from a saved or default copy and are replaced
 * when a usable reply arrives.
 */
#include "src/cinema/core/TLMovieTabBarC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/cinema/api/TLSiteConfigGetRequest.h"
#include "src/cinema/core/MovieLocation.h"
#include "src/cinema/core/TLBaseMovieVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

// The selector strings are matched at run time, so they must stay as they are even if the C++
// methods behind them are renamed.
TULO_REGISTER_CLASS(TLTabBarItem, TULO_PROPERTY(title), TULO_PROPERTY(normalImage), TULO_PROPERTY(highlightedImage))
TULO_REGISTER_CLASS(TLTabBarItemBtn)
TULO_REGISTER_CLASS(TLMovieTabBarC, TULO_PROPERTY(prop27), TULO_PROPERTY(movieShareMessageSetDic),
    TULO_METHOD("jumpToIndex:",
        [](TLMovieTabBarC& root, const Values& arguments) -> Value {
            // A call without arguments, or with one that yields no integer, falls back to index 0,
            // the films tab.
            auto index = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            root.jumpToIndex(JsonNumber::integerOr<long>(index, 0));
            return {};
        }),
    TULO_METHOD("showTabBar",
        [](TLMovieTabBarC& root, const Values&) -> Value {
            root.showTabBar();
            return {};
        }),
    TULO_METHOD("hiddenTabBar",
        [](TLMovieTabBarC& root, const Values&) -> Value {
            root.hiddenTabBar();
            return {};
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLMovieTabBarC& root, const Values&) -> Value {
            root.tldOp_loginSuccessAndWillDismiss();
            return {};
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLMovieTabBarC& root, const Values&) -> Value {
        root.tldOp_noLoginAndCancel();
        return {};
    }))

namespace {

// A row's position is the tab's index everywhere: in the button tag, the image names, the stack
// list and myTicketsIndex. Reordering the rows means changing all of these together.
struct MovieTab {
    const char* title;
    const char* rootClass;
};
constexpr MovieTab movieTabs[] = { { "影片", "TLMovieVC" }, { "影院", "TLYingYuanVC" }, { "我的", "TLMyMovieVC" } };
constexpr long myTicketsIndex = 2;
constexpr double barSlideDuration = 0.35;

CGSize rootScreenSize() { return UIScreen::mainScreen()->bounds().size; }

bool rootIsLoggedIn()
{
    // A missing user record counts as logged out.
    auto info = TLFBaseUserInfo::shared();
    return info && info->isLogined;
}

// The gap between the bar's buttons and at both ends.
double rootButtonGap() { return (rootScreenSize().width - 3 * TLMovieTabBarC::buttonWidth) / 4; }

}

// MARK: - Items and buttons

Ref<TLTabBarItem> TLTabBarItem::tabBarItemWithTitle(
    const std::string& title, const std::string& normalImage, const std::string& highlightedImage)
{
    auto item = std::make_shared<TLTabBarItem>();
    item->title = title;
    item->normalImage = normalImage;
    item->highlightedImage = highlightedImage;
    return item;
}

Ref<TLTabBarItem> TLTabBarItem::tabBarItemWithNormalImage(
    const std::string& normalImage, const std::string& highlightedImage)
{
    return tabBarItemWithTitle("", normalImage, highlightedImage);
}

// The item is read once and not kept, so later changes to it do not reach the button. A null item
// leaves a button with only its frame set.
void TLTabBarItemBtn::initWithFrame(const CGRect& frame, const Ref<TLTabBarItem>& item)
{
    UIButton::initWithFrame(frame);
    if (!item)
        return;
    setTitle(item->title, UIControlState::Normal);
    setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Selected);
    setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Highlighted);
    setImage(UIImage::imageNamed(item->normalImage), UIControlState::Normal);
    auto highlighted = UIImage::imageNamed(item->highlightedImage);
    setImage(highlighted, UIControlState::Highlighted);
    setImage(highlighted, UIControlState::Selected);
}

// MARK: - The root

TLMovieTabBarC::~TLMovieTabBarC()
{
    // The next visit to the module locates afresh and hears of a failure again.
    MovieLocation::leaveModule();
}

Ref<UIViewController> TLMovieTabBarC::makeTabRoot(const char* className)
{
    // The cast gives null both when nothing was created and when the class is not a screen, so
    // either case ends in the plain screen and the caller never gets null.
    if (auto made = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className)))
        return made;
    return std::make_shared<TLBaseMovieVC>();
}

void TLMovieTabBarC::viewDidLoad()
{
    UITabBarController::viewDidLoad();
    auto size = rootScreenSize();
    // Must run before the custom bar is added, or the bar would be collapsed to a zero frame as
    // well. The loop walks a copy of the list, so changes to the view tree cannot invalidate it.
    for (auto& subview : std::vector<Ref<UIView>>(view()->subviews())) {
        if (subview->isKindOfClass("UITransitionView"))
            subview->setFrame(CGRectMake(0, 0, size.width, size.height));
        else
            subview->setFrame(CGRectZero);
    }

    baseBottomView = std::make_shared<UIImageView>();
    baseBottomView->initWithFrame(CGRectMake(0, size.height - barHeight, size.width, barHeight));
    // UIKit image views ignore touches by default; without this the buttons inside the bar would
    // get no taps.
    baseBottomView->userInteractionEnabled = true;
    baseBottomView->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.8));
    view()->addSubview(baseBottomView);

    double gap = rootButtonGap();
    tabBtnArray.clear();
    for (long index = 0; index < 3; ++index) {
        auto item = TLTabBarItem::tabBarItemWithTitle(movieTabs[index].title, "movie_0" + std::to_string(index) + "_up",
            "movie_0" + std::to_string(index) + "_down.png");
        auto button = std::make_shared<TLTabBarItemBtn>();
        // On a screen 375 wide the gap is (375 - 276) / 4 = 24.75, so the buttons start at 24.75,
        // 141.5 and 258.25.
        button->initWithFrame(CGRectMake(buttonWidth * index + (index + 1) * gap, 0, buttonWidth, barHeight), item);
        // buttonClickAction gets the index back by subtracting firstButtonTag: tag 1002 is tab 2.
        button->tag = firstButtonTag + index;
        button->addTarget(self<TLMovieTabBarC>(), &TLMovieTabBarC::buttonClickAction, UIControlEvents::TouchUpInside);
        tabBtnArray.push_back(button);
        baseBottomView->addSubview(button);
    }

    lineImage = std::make_shared<UIImageView>();
    lineImage->initWithFrame(CGRectMake(0, 0, 65, 2));
    lineImage->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48));
    // A height of 2 centred at 48 covers 47 to 49, the bottom edge of the bar, under the first
    // button.
    lineImage->setCenter(CGPointMake(gap + buttonWidth / 2, 48));
    baseBottomView->addSubview(lineImage);

    movieVC = makeTabRoot(movieTabs[0].rootClass);
    yingYuanVC = makeTabRoot(movieTabs[1].rootClass);
    // When logged out the third tab still gets a plain screen, so the stack list has three entries
    // and index 2 stays valid until a login replaces that root.
    myMovieVC = rootIsLoggedIn() ? makeTabRoot(movieTabs[myTicketsIndex].rootClass) : std::make_shared<TLBaseMovieVC>();
    std::vector<Ref<UIViewController>> stacks;
    for (auto& root : { movieVC, yingYuanVC, myMovieVC }) {
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        navigation->setNavigationBarHidden(true);
        navigation->delegate = std::static_pointer_cast<UINavigationControllerDelegate>(self<TLMovieTabBarC>());
        stacks.push_back(navigation);
    }
    setViewControllers(stacks);
    selectButton(tabBtnArray.front());
    // Comes last because the request shows its progress on this view, and because the tabs are
    // already in place if an answer comes at once.
    loadSiteConfig();
}

void TLMovieTabBarC::viewWillAppear(bool animated)
{
    UITabBarController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

// The selected button stops taking touches, so tapping the current tab again does nothing; it
// takes them again once another is selected. The button must not be null.
void TLMovieTabBarC::selectButton(const Ref<TLTabBarItemBtn>& button)
{
    auto previous = selectedBtn.lock();
    if (previous == button)
        return;
    if (previous) {
        previous->userInteractionEnabled = true;
        previous->setSelected(false);
    }
    selectedBtn = button;
    button->setSelected(true);
    button->userInteractionEnabled = false;
}

// Setting a one-element list drops whatever was open on the third stack. If the stacks are not
// built yet, only the field changes.
void TLMovieTabBarC::makeMyMovieTheThirdRoot()
{
    myMovieVC = makeTabRoot(movieTabs[myTicketsIndex].rootClass);
    auto& stacks = viewControllers();
    if (stacks.size() <= static_cast<size_t>(myTicketsIndex))
        return;
    if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(stacks[myTicketsIndex]))
        navigation->setViewControllers({ myMovieVC }, false);
}

void TLMovieTabBarC::buttonClickAction(UIControl& sender)
{
    auto button = std::dynamic_pointer_cast<TLTabBarItemBtn>(sender.self<UIControl>());
    if (!button)
        return;
    long index = static_cast<long>(button->tag - firstButtonTag);
    if (index == myTicketsIndex) {
        if (!rootIsLoggedIn()) {
            // Returns before anything is selected, so the current tab stays if the user cancels.
            // On success tldOp_loginSuccessAndWillDismiss makes the jump.
            TLFLoginTool::toLoginVCWithCurrentVC(self<TLMovieTabBarC>(), self<TLMovieTabBarC>(), Json(), [] {});
            return;
        }
        // Tells the plain logged-out screen from the real one by class name; string_view makes
        // this compare characters, not pointers.
        if (!myMovieVC || std::string_view(myMovieVC->className()) != movieTabs[myTicketsIndex].rootClass)
            makeMyMovieTheThirdRoot();
    }
    lineImage->setCenter(CGPointMake(button->center().x, lineImage->center().y));
    auto& stacks = viewControllers();
    // The tapped tab is popped to its root before it is shown, without animation, so the user does
    // not see its old screens.
    if (index >= 0 && index < static_cast<long>(stacks.size()))
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(stacks[static_cast<size_t>(index)]))
            navigation->popToRootViewControllerAnimated(false);
    setSelectedIndex(index);
    selectButton(button);
}

void TLMovieTabBarC::jumpToIndex(long index)
{
    // The button list is empty until viewDidLoad, so an early call stops here and never touches
    // the missing marker.
    if (index < 0 || index >= static_cast<long>(tabBtnArray.size()))
        return;
    auto button = tabBtnArray[static_cast<size_t>(index)];
    lineImage->setCenter(CGPointMake(button->center().x, lineImage->center().y));
    setSelectedIndex(index);
    selectButton(button);
}

void TLMovieTabBarC::showTabBar()
{
    if (!baseBottomView)
        return;
    // Unhidden before the animation, or the slide up would not be seen.
    baseBottomView->setHidden(false);
    auto size = rootScreenSize();
    UIView::animateWithDuration(barSlideDuration, [bar = baseBottomView, size] {
        auto frame = bar->frame();
        frame.origin = CGPointMake(0, size.height - barHeight);
        bar->setFrame(frame);
    });
}

void TLMovieTabBarC::hiddenTabBar()
{
    if (!baseBottomView)
        return;
    auto size = rootScreenSize();
    WeakRef<UIImageView> weakBar = baseBottomView;
    UIView::animateWithDuration(
        barSlideDuration,
        [bar = baseBottomView, size] {
            auto frame = bar->frame();
            // The target is one bar height below the screen's edge: on a height of 667 the top
            // moves from 618 to 716.
            frame.origin = CGPointMake(0, size.height + barHeight);
            bar->setFrame(frame);
        },
        [weakBar](bool) {
            // Hidden only when the slide ends, so that the movement stays visible.
            if (auto bar = weakBar.lock())
                bar->setHidden(true);
        });
}

void TLMovieTabBarC::tldOp_loginSuccessAndWillDismiss()
{
    // The root is replaced first so that the jump shows the real screen, and the notification goes
    // out last so that its observers find the third tab already selected. jumpToIndex asks for no
    // second login.
    makeMyMovieTheThirdRoot();
    jumpToIndex(myTicketsIndex);
    NSNotificationCenter::defaultCenter().postNotificationName(loginNotification);
}

// MARK: - Site settings

void TLMovieTabBarC::loadSiteConfig()
{
    // Gives the screens inside usable settings before the reply arrives. A saved copy that is not
    // a JSON object is passed over for the defaults.
    if (auto saved = TLBaseMovieVC::getDataInFileName(TLSiteConfigGetRequest::savedCopyName);
        saved && saved->is_object())
        movieShareMessageSetDic = *saved;
    else
        movieShareMessageSetDic = TLSiteConfigGetRequest::defaultSettings();
    // Cancels an earlier request before its pointer is replaced, so that a repeated load does not
    // leave two running.
    if (requestSiteConfig)
        requestSiteConfig->cancelRequest();
    requestSiteConfig = std::make_shared<TLSiteConfigGetRequest>();
    requestSiteConfig->setNetHUDShowView(view());
    requestSiteConfig->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLMovieTabBarC>()));
}

void TLMovieTabBarC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    request.isLoading = false;
    if (request.method != "site_Config_get")
        return;
    // A reply without usable settings leaves the saved or default ones in force.
    if (auto settings = TLSiteConfigGetRequest::settingsFromReply(result))
        movieShareMessageSetDic = *settings;
}

// The settings chosen in loadSiteConfig stay in use after a failure.
void TLMovieTabBarC::requestFail(const Json&, TLFMovieBaseReq& request) { request.isLoading = false; }
