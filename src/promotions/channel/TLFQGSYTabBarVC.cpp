/*
 * Builds the channel container: the content page is requested through the shared view model, its
 * bottom-column floor becomes one navigation stack per supported column plus the reminders, and a
 * hand-drawn bar goes over the hidden platform bar. Loading runs from viewDidLoad through
 * loadRequest to pageArrived, which either builds the main views or shows a warning whose button
 * starts the load again. A tap on a bar item and an index from outside meet in
 * setSelectedVCWithIndex, which switches the column, moves the highlight and reports the page
 * view. A column's position is the shared key: bottomColumnList, the view controllers and the item
 * tags must keep the same order, with the reminders one past the last content column.
 */
#include "src/promotions/channel/TLFQGSYTabBarVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/home/content/TLMBottomColumnItem.h"
#include "src/home/content/TLMCommonBottomColumnTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/promotions/TLFQGMyRemindVC.h"
#include "src/promotions/channel/TLFQGBrandsVC.h"
#include "src/promotions/channel/TLFQGSYJump.h"
#include "src/promotions/channel/TLFQGSYViewModel.h"
#include "src/promotions/channel/TLFQGShouYeVC.h"
#include "src/promotions/channel/TLFQGTools.h"

#include "src/analytics/tables/TLFQGSYBCL.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(
    TLCQGTabBarItem, TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLCQGTabBarItem& item, const Values&) -> Value {
        item.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

TULO_REGISTER_CLASS(TLFQGSYTabBarVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPageName), TULO_PROPERTY(curPageIndex),
    TULO_METHOD("setIsHiddenTabBar:",
        [](TLFQGSYTabBarVC& screen, const Values& arguments) -> Value {
            // A call without arguments counts as NO, so it brings the bar back rather than hiding
            // it.
            screen.setIsHiddenTabBar(!arguments.empty() && arguments[0].isYes());
            return {};
        }),
    TULO_METHOD("setSelectedVCWithIndex:", [](TLFQGSYTabBarVC& screen, const Values& arguments) -> Value {
        // Without an argument the index is a null Json, for which the fallback 0 selects the first
        // column.
        auto index = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        screen.setSelectedVCWithIndex(JsonNumber::integerOr<long>(index, 0));
        return {};
    }))

namespace {

double tabScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }
double tabScreenHeight() { return UIScreen::mainScreen()->bounds().size.height; }

// Missing user info counts as a guest.
bool tabIsLoggedIn()
{
    auto info = TLFBaseUserInfo::shared();
    return info && info->isLogined;
}

// rfind with start position 0 can match at the very beginning only, so this is a prefix test. It
// is case-sensitive: an address written "HTTP:" would be looked up as a bundle image.
bool tabIsWebAddress(const std::string& text) { return text.rfind("http:", 0) == 0 || text.rfind("https:", 0) == 0; }

}

// MARK: - The bar item

void TLCQGTabBarItem::initWithFrame(const CGRect& frame, const Ref<TLMCommonBottomColumnTemplet>& bottomItem,
    const std::vector<Ref<TLMBottomColumnItem>>& bottomColumnList, long index, const Ref<TLFQGSYTabBarVC>& target)
{
    UIControl::initWithFrame(frame);
    if (!bottomItem)
        return;
    defaultFontColor = bottomItem->defaultFontColor;
    selectFontColor = bottomItem->selectFontColor;
    std::string title;
    // initBottomBar makes one item more than there are columns. With three columns, indexes 0 to 2
    // take their icons and name from the content, and index 3 falls into the else branch and
    // becomes the reminders item.
    if (index >= 0 && index < static_cast<long>(bottomColumnList.size())) {
        auto& column = bottomColumnList[static_cast<size_t>(index)];
        strNormalImg = column ? column->defaultImageUrl : "";
        strSelectImg = column ? column->selectImageUrl : "";
        title = column ? column->promsName : "";
    } else {
        strNormalImg = "myRemindIcon_normal";
        strSelectImg = "myRemindIcon_select";
        title = remindTitle;
    }
    double width = frame.size.width;
    // The icon is centred: in an item 80 wide it starts at x 30. It covers y 5 to 25, which puts
    // the title at 30 to 45, inside the bar's height of 49.
    imgv = TLBImageView::getWithFrame(CGRectMake((width - 20) / 2, 5, 20, 20));
    imgv->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
    imgv->setIsShowPlaceholderImg(false);
    addSubview(imgv);
    setImageWithStrUrl(strNormalImg);
    labTitle = TLBLabel::getWithFrame(CGRectMake(0, CGRectGetMaxY(imgv->frame()) + 5, width, 15));
    labTitle->setFont(UIFont::systemFontOfSize(12));
    labTitle->setTextAlignment(NSTextAlignment::Center);
    labTitle->setTextColor(TLBExtension::tlColorWithHexString(defaultFontColor));
    labTitle->setText(title);
    addSubview(labTitle);
    // The tag carries the column position: index 2 gives 100002. itemAtIndex searches by this
    // value and the tap handler subtracts the base again, so both must use the same offset.
    tag = itemTagBase + index;
    addTarget(self<TLCQGTabBarItem>(), &TLCQGTabBarItem::btnSelectedClick, UIControlEvents::TouchUpInside);
    // Held weakly, because the screen owns the bar and the bar owns this item; a strong reference
    // would close a cycle.
    vcSuper = target;
}

void TLCQGTabBarItem::setImageWithStrUrl(const std::string& url)
{
    if (url.empty() || !imgv)
        return;
    if (tabIsWebAddress(url))
        imgv->setImageURL(url);
    else
        imgv->setImage(UIImage::imageNamed(url));
}

// Swaps icon and title colour along with the control state. A column without a select image keeps
// showing its current icon, since an empty address is ignored, and then only the colour tells the
// state.
void TLCQGTabBarItem::setSelected(bool selected)
{
    UIControl::setSelected(selected);
    setImageWithStrUrl(selected ? strSelectImg : strNormalImg);
    if (labTitle)
        labTitle->setTextColor(TLBExtension::tlColorWithHexString(selected ? selectFontColor : defaultFontColor));
}

void TLCQGTabBarItem::btnSelectedClick(UIControl&)
{
    // A tap on the current column ends here, so it neither switches nor reports a second page
    // view.
    if (isSelected())
        return;
    auto screen = vcSuper.lock();
    // The reminders item is recognised by its title, not its position. For a guest the item stays
    // unselected and hands itself to the login tool, whose success callback repeats the tap.
    if (labTitle && labTitle->text() == remindTitle && !tabIsLoggedIn()) {
        TLFLoginTool::toLoginVCWithCurrentVC(
            screen ? screen->navigationController() : nullptr, self<TLCQGTabBarItem>(), Json(), [] {});
        return;
    }
    // The item highlights itself before telling the screen; setSelectedVCWithIndex then finds it
    // selected and only has to clear the previous one.
    setSelected(true);
    if (screen)
        screen->setSelectedVCWithIndex(tag - itemTagBase);
}

// Runs the whole tap again, including the login test, so the user info must already say logged in
// when this is called; otherwise the login screen would open once more.
void TLCQGTabBarItem::tldOp_loginSuccessAndWillDismiss() { btnSelectedClick(*this); }

// MARK: - The channel

void TLFQGSYTabBarVC::viewDidLoad()
{
    UITabBarController::viewDidLoad();
    view()->setBackgroundColor(UIColor::whiteColor());
    if (auto bar = tabBar())
        bar->setHidden(true);
    bottomColumnList.clear();
    // A temporary navigation bar gives the user a way back while the page loads or after it
    // failed. initMainViews removes it once the columns stand, so it has to exist before
    // loadRequest is called.
    superNavBarView = std::make_shared<SBNavigationBarView>();
    superNavBarView->initWithTitle("zore");
    superNavBarView->createNavLeftBtnWithItem(SBNavItem(std::string()));
    if (auto back = superNavBarView->btnLeft())
        back->setTarget(TLBControlAction { self<TLFQGSYTabBarVC>(), &TLFQGSYTabBarVC::btnClickBack });
    view()->addSubview(superNavBarView);
    loadRequest();
}

void TLFQGSYTabBarVC::viewWillAppear(bool animated)
{
    UITabBarController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLFQGSYTabBarVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFQGSYTabBarVC::loadRequest()
{
    // The view model is shared and holds one finish block, so the screen that loaded last receives
    // the reply. Goods pages are cached by slot index, and a new channel page may put a different
    // slot at the same index, hence the cache is dropped before the request.
    viewModel = TLFQGSYViewModel::shareInstance();
    TLFQGTools::removeCatheData();
    // The shared view model can outlive this screen and keeps the block; capturing the screen
    // strongly would keep it alive after it was popped.
    WeakRef<TLFQGSYTabBarVC> weakSelf = self<TLFQGSYTabBarVC>();
    viewModel->blockReqCMSFinished = [weakSelf](const Ref<TLMPromsCMS>& page) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->pageArrived(page);
    };
    viewModel->requestPromsCMS();
}

// A null page is how the view model reports a failed load. The floor loop has no break, so if
// several bottom-column floors came, the last one would supply both the columns and the bar
// picture. Without such a floor on a first load, the reminders are the only column.
void TLFQGSYTabBarVC::pageArrived(const Ref<TLMPromsCMS>& page)
{
    if (!page) {
        showWarningView();
        return;
    }
    modelCMS = page;
    for (auto& floor : page->templetList) {
        if (floor && floor->templetCode == "commonBottomColumnTemplet") {
            bottomColumnTemplet = floor->commonBottomColumnTemplet;
            backImgUrl = floor->backImgUrl;
        }
    }
    initMainViews();
}

void TLFQGSYTabBarVC::showWarningView()
{
    if (warningView)
        warningView->removeFromSuperview();
    auto size = view()->bounds().size;
    auto host = std::make_shared<UIView>();
    // The top 64 points stay free so that the temporary navigation bar and its back button remain
    // reachable: a view 568 high leaves 504 for the warning.
    host->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64));
    auto warning = std::make_shared<TLCWarningView>();
    WeakRef<TLFQGSYTabBarVC> weakSelf = self<TLFQGSYTabBarVC>();
    warning->initWarningViewWithIcon(
        UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), host, [weakSelf](long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The reference is dropped before loading again, so a second failure builds a new
            // warning instead of handling this one.
            strongSelf->warningView = nullptr;
            strongSelf->loadRequest();
        });
    warning->setFrame(CGRectMake(0, 64, size.width, size.height - 64));
    warning->setAryBtns({ NSBundle::mainBundle()->localizedStringForKey("WarningNoNet.Button", "", "WarningView") });
    warningView = warning;
    view()->addSubview(warning);
}

void TLFQGSYTabBarVC::initMainViews()
{
    // The order matters: initAllVCs fills bottomColumnList, initBottomBar sizes and fills the bar
    // from it, and the selection needs both the view controllers and the items.
    initAllVCs();
    initBottomBar();
    setSelectedVCWithIndex(curPageIndex);
    if (superNavBarView) {
        superNavBarView->removeFromSuperview();
        superNavBarView = nullptr;
    }
}

void TLFQGSYTabBarVC::initAllVCs()
{
    // Emptied first, because a repeated build would otherwise append its columns to those of the
    // earlier one.
    bottomColumnList.clear();
    std::vector<Ref<UIViewController>> screens;
    // Each column gets a navigation stack of its own, so screens pushed in one column stay there
    // when the user switches to another.
    auto wrap = [](const Ref<UIViewController>& root) {
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(root);
        navigation->setNavigationBarHidden(true);
        return navigation;
    };
    if (bottomColumnTemplet) {
        for (auto& column : bottomColumnTemplet->bottomColumnList) {
            if (!column)
                continue;
            Ref<UIViewController> screen;
            if (column->promsType == 52) {
                auto home = std::make_shared<TLFQGShouYeVC>();
                home->modelCMS = modelCMS;
                // The view model picks the slot before it calls the finish block, so curTagIndex
                // already names the running or next slot here.
                home->curTagIndex = viewModel ? viewModel->curTagIndex : 0;
                home->pageName = column->promsName;
                if (viewModel)
                    viewModel->rootVC = home;
                screen = home;
            } else if (column->promsType == 53) {
                screen = std::make_shared<TLFQGBrandsVC>();
            } else {
                continue;
            }
            // Screen and column are added together, and an unsupported type adds neither, which
            // keeps positions equal. Types 52, 60, 53 give home at 0, brand sales at 1 and the
            // reminders at 2.
            screens.push_back(wrap(screen));
            bottomColumnList.push_back(column);
            // Counted after unsupported types were skipped, so they do not use up the limit. With
            // the reminders there are at most five view controllers.
            if (static_cast<long>(bottomColumnList.size()) == maxContentColumns)
                break;
        }
    }
    auto remind = std::make_shared<TLFQGMyRemindVC>();
    // The same condition under which initBottomBar returns without drawing a bar.
    remind->setHasBottomBar(!bottomColumnList.empty());
    screens.push_back(wrap(remind));
    setViewControllers(screens, true);
}

void TLFQGSYTabBarVC::initBottomBar()
{
    if (bottomColumnList.empty())
        return;
    double width = tabScreenWidth();
    // The background and its line are made once; a later call reuses them and replaces just the
    // items.
    if (!viewBG) {
        viewBG = TLBImageView::getWithFrame(CGRectMake(0, tabScreenHeight() - barHeight, width, barHeight));
        // Image views ignore touches by default, and then the items inside would not receive taps
        // either.
        viewBG->userInteractionEnabled = true;
        viewBG->setIsShowPlaceholderImg(false);
        viewBG->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
        // The bar's picture comes from the content page: only the image loader may fetch it.
        if (auto escaped = TLBExtension::tlChangeToURL(backImgUrl); escaped && tabIsWebAddress(*escaped))
            viewBG->setImageURL(*escaped);
        viewLine = std::make_shared<UIView>();
        viewLine->initWithFrame(CGRectMake(0, 0, width, 0.5));
        viewLine->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
        viewBG->addSubview(viewLine);
        view()->addSubview(viewBG);
    }
    // Loops over a copy of the list, since removeFromSuperview changes the original during the
    // walk. The cast spares the separator line.
    for (auto& subview : std::vector<Ref<UIView>>(viewBG->subviews()))
        if (std::dynamic_pointer_cast<TLCQGTabBarItem>(subview))
            subview->removeFromSuperview();
    // One more for the reminders: two content columns on a screen 375 wide give three items of
    // 125.
    long count = static_cast<long>(bottomColumnList.size()) + 1;
    double itemWidth = width / static_cast<double>(count);
    for (long index = 0; index < count; ++index) {
        auto item = std::make_shared<TLCQGTabBarItem>();
        item->initWithFrame(CGRectMake(itemWidth * static_cast<double>(index), 1, itemWidth, barHeight),
            bottomColumnTemplet, bottomColumnList, index, self<TLFQGSYTabBarVC>());
        if (index == curPageIndex)
            item->setSelected(true);
        viewBG->addSubview(item);
    }
}

// Gives null before the bar exists, when no content column came, or for a position without an
// item; callers then skip the highlight.
Ref<TLCQGTabBarItem> TLFQGSYTabBarVC::itemAtIndex(long index) const
{
    if (!viewBG)
        return nullptr;
    for (auto& subview : viewBG->subviews())
        if (auto item = std::dynamic_pointer_cast<TLCQGTabBarItem>(subview))
            if (item->tag == TLCQGTabBarItem::itemTagBase + index)
                return item;
    return nullptr;
}

// Before the columns exist the call is dropped, not remembered; the opening column comes from
// curPageIndex. A negative index is treated like one that is too large: with three view
// controllers, both -1 and 7 become 2 for a logged-in user and 0 for a guest.
void TLFQGSYTabBarVC::setSelectedVCWithIndex(long index)
{
    long count = static_cast<long>(viewControllers().size());
    if (count == 0)
        return;
    // An index beyond the columns selects the last, the reminders; but the reminders need a login, which an index
    // from outside (a push's page index) must not pass by: a guest gets the first column instead.
    if (index >= count || index < 0)
        index = tabIsLoggedIn() ? count - 1 : 0;
    long previous = selectedIndex();
    if (previous != index)
        if (auto item = itemAtIndex(previous))
            item->setSelected(false);
    if (auto item = itemAtIndex(index); item && !item->isSelected())
        item->setSelected(true);
    setSelectedIndex(index);
    // Takes the old page name before trackStateBCL overwrites strPageName; in the other order both
    // would name the new page.
    prop27 = strPageName;
    trackStateBCL(index);
}

// The index must not be negative, because it is cast to an unsigned position;
// setSelectedVCWithIndex has corrected it by then. Page type 0 is reported for the home, 1 for
// brand sales and 3 for the reminders, which are recognised by an index past the columns.
void TLFQGSYTabBarVC::trackStateBCL(long index)
{
    std::string name;
    long pageType = 3;
    if (index < static_cast<long>(bottomColumnList.size())) {
        auto& column = bottomColumnList[static_cast<size_t>(index)];
        name = column ? column->promsName : "";
        pageType = column && column->promsType == 53 ? 1 : 0;
    } else {
        name = TLCQGTabBarItem::remindTitle;
    }
    strPageName = "抢购:" + name;
    TLFQGSYJump::shareInstance()->pageType = pageType;
    TLFQGSYBCL::qiangGouSYTrackStateBCLWithPageType(
        pageType, Json(name), Json(viewModel ? viewModel->curTagName : ""), Json("首页"));
}

void TLFQGSYTabBarVC::setIsHiddenTabBar(bool hidden)
{
    // Hidden in both cases: showing the channel's bar again must not bring the platform bar back
    // beneath it.
    if (auto bar = tabBar())
        bar->setHidden(true);
    if (!viewBG)
        return;
    double height = tabScreenHeight();
    auto frame = viewBG->frame();
    // On a screen 667 high the bar rests at 618 and slides to 667, just below the edge.
    frame.origin.y = hidden ? height : height - barHeight;
    // The animation holds the bar itself, not the screen, so it can finish without keeping the
    // screen alive.
    UIView::animateWithDuration(0.25, [bar = viewBG, frame] { bar->setFrame(frame); });
}
