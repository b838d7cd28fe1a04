/*
 * Keeps one of two forms on screen and swaps them when the tab appears. viewWillAppear calls
 * initViews, which asks webFormPage and then takes down the other form before building the chosen
 * one; whatever already stands is reused, so returning to the tab rebuilds nothing. In the native
 * form maryBtn, maryVC and the pager's pages share one index, 0 for the first page and 1 for the
 * second. Scrolling marks the title of the nearer page, and a page not yet in the pager is added
 * when scrolling ends.
 */
#include "src/discovery/TLFJingXiVC.h"

#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/discovery/TLFJXXinFaXianVC.h"
#include "src/foundation/TLBTool.h"
#include "src/home/content/TLMCMSBottomColumnTemplet.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "src/hybrid/web/TLFSearchWapVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFJingXiVC)

namespace {

// Points. The pager starts at this y and loses this much height.
constexpr double barHeight = 64;
// The bottom skin's type and the base name of the discovery tab's pictures in its folder.
constexpr long long bottomSkinType = 1;
constexpr const char* surpriseImageName = "bottom_surprise";

}

void TLFJingXiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
}

void TLFJingXiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    initViews();
}

void TLFJingXiVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(true);
    TLBTool::setStatusBarStyle(UIStatusBarStyle::Default, false);
}

void TLFJingXiVC::initVariable() { }

// Gives the address and title only when every condition holds: a skin with a download address, its
// unpacked folder on disk, both pictures, the web activity type and an address for the page. The
// first one that fails yields nullopt, which initViews takes as the native form.
std::optional<std::pair<std::string, std::string>> TLFJingXiVC::webFormPage() const
{
    auto skin = TLFShouYeCache::getSYSkinBottomInfo();
    if (!skin || skin->skinBottomUrl.empty())
        return std::nullopt;
    auto name = TLFShouYeCache::getSYSkinFileNameWithDownloadUrl(skin->skinBottomUrl, bottomSkinType);
    auto folder = name ? TLFShouYeCache::getSYSkinPathWithFileName(*name) : std::nullopt;
    if (!folder || !NSFileManager::defaultManager()->fileExistsAtPath(*folder))
        return std::nullopt;
    auto base = *folder + "/" + surpriseImageName;
    // Loading the pictures tests more than their presence: a file that can't be read as an image
    // also counts as missing.
    if (!UIImage::imageWithContentsOfFile(base + ".png") || !UIImage::imageWithContentsOfFile(base + "_press.png"))
        return std::nullopt;
    if (skin->bottomActivityType != webActivityType || skin->bottomActivityUrl.empty())
        return std::nullopt;
    return std::make_pair(skin->bottomActivityUrl, skin->title);
}

void TLFJingXiVC::initViews()
{
    auto page = webFormPage();
    if (!page) {
        initMainViews();
        return;
    }
    // The view tree owns the pager, so taking it out releases it once this local reference ends.
    // The weak link is cleared as well, because createScrollView builds a new pager only when
    // scrv() is empty.
    if (auto pager = scrv()) {
        pager->removeFromSuperview();
        _scrv.reset();
    }
    if (viewCategary) {
        viewCategary->removeFromSuperview();
        viewCategary.reset();
    }
    // A web page already standing is kept and not built again on each appearance.
    if (vcSearchWap)
        return;
    // The parent holds its child controllers too, so clearing maryVC alone would leave the native
    // pages alive. An entry can be null when the feed's class could not be created.
    for (auto& child : maryVC) {
        if (child)
            child->removeFromParentViewController();
    }
    maryVC.clear();
    vcSearchWap = std::make_shared<TLFSearchWapVC>();
    // The address has to be set before the first view() call, since that call loads the screen's
    // view.
    vcSearchWap->initWithURL(page->first, page->second);
    vcSearchWap->view()->setFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight()));
    vcSearchWap->dicWebBCL = TLWebBCLParams1503::getCuXiaoListBCL(page->second, nullptr, "主页");
    view()->addSubview(vcSearchWap->view());
    addChildViewController(vcSearchWap);
}

void TLFJingXiVC::initMainViews()
{
    if (vcSearchWap) {
        vcSearchWap->view()->removeFromSuperview();
        vcSearchWap->removeFromParentViewController();
        vcSearchWap.reset();
    }
    // viewCategary doubles as the mark that the bar is built. maryBtn can still hold the buttons
    // of an earlier bar and must be emptied first, or the new ones would start at index 2 and no
    // longer match their pages.
    if (!viewCategary) {
        maryBtn.clear();
        double width = ControlStyle::screenWidth();
        viewCategary = std::make_shared<UIView>();
        viewCategary->initWithFrame(CGRectMake(0, 0, width, barHeight));
        view()->addSubview(viewCategary);
        // Leaves 90 at each side and 32 between the titles. On a width of 375 a button is (375 -
        // 180 - 32) / 2 = 81.5 wide: the first spans 90 to 171.5, the second 203.5 to 285. The
        // first is aligned right and the second left, so both texts sit against the gap.
        double buttonWidth = (width - 180 - 32) / 2;
        auto titleButton = [&](const char* title, double x, void (TLFJingXiVC::*action)(UIControl&),
                               UIControlContentHorizontalAlignment alignment) {
            auto button = TLBButton::getWithFrame(
                CGRectMake(x, 10, buttonWidth, barHeight), TLBControlAction { self<TLFJingXiVC>(), action });
            button->setTitle(title, UIControlState::Normal);
            button->titleLabel()->setFont(UIFont::systemFontOfSize(17));
            button->setTitleColor(ControlStyle::rgbColor(51, 51, 51), UIControlState::Normal);
            button->setTitleColor(ControlStyle::rgbColor(239, 48, 48), UIControlState::Selected);
            button->setContentHorizontalAlignment(alignment);
            viewCategary->addSubview(button);
            maryBtn.push_back(button);
            return button;
        };
        auto newFound
            = titleButton("新发现", 90, &TLFJingXiVC::btnNewFoundClick, UIControlContentHorizontalAlignment::Right);
        titleButton("都在晒", 90 + buttonWidth + 32, &TLFJingXiVC::btnDouZaiShaiClick,
            UIControlContentHorizontalAlignment::Left);
        // Matches a new pager, which starts at offset 0 on the first page.
        newFound->setSelected(true);
        btnSelected = newFound;
        double hairline = TLBUITools::scaleAdaptWidth(0.5);
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(0, barHeight - hairline, width, hairline));
        line->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
        viewCategary->addSubview(line);
    }
    createScrollView();
}

void TLFJingXiVC::createScrollView()
{
    // An existing pager keeps its pages and its position.
    if (scrv())
        return;
    auto bounds = view()->bounds();
    auto pager = std::make_shared<UIScrollView>();
    pager->initWithFrame(CGRectMake(0, barHeight, bounds.size.width, bounds.size.height - barHeight));
    pager->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLFJingXiVC>()));
    pager->showsHorizontalScrollIndicator = false;
    pager->showsVerticalScrollIndicator = false;
    pager->bounces = false;
    pager->setContentInset(UIEdgeInsetsZero);
    pager->pagingEnabled = true;
    // Two pages wide; the height of 0 rules out vertical scrolling.
    pager->setContentSize(CGSizeMake(2 * bounds.size.width, 0));
    _scrv = pager;
    view()->addSubview(pager);
    // Must come last: addSubVC fetches the pager through scrv() and uses it without a null test.
    addSubVC();
}

void TLFJingXiVC::addSubVC()
{
    for (auto& child : maryVC) {
        if (child)
            child->removeFromParentViewController();
    }
    maryVC.clear();
    auto pager = scrv();
    auto newDiscovery = std::make_shared<TLFJXXinFaXianVC>();
    // This first view() call runs the page's viewDidLoad and so starts its request, before the
    // root is set. The page reads its root only when it makes a cell, which needs a loaded row.
    newDiscovery->view()->setFrame(CGRectMake(0, 0, pager->frame().size.width, pager->frame().size.height));
    newDiscovery->setVcRoot(self<TLFJingXiVC>());
    pager->addSubview(newDiscovery->view());
    addChildViewController(newDiscovery);
    maryVC.push_back(newDiscovery);
    // The shared-orders feed is reached by name; its view is made only when the pager first rests on it.
    auto shared = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFJXDouZaiShaiVC"));
    if (shared)
        addChildViewController(shared);
    // Added even when null, so that index 1 stays the feed's place; code that goes through maryVC
    // has to test the entry.
    maryVC.push_back(shared);
}

void TLFJingXiVC::select(const Ref<UIButton>& button)
{
    // Clearing comes first, so choosing the title that is already selected leaves it selected.
    if (btnSelected)
        btnSelected->setSelected(false);
    button->setSelected(true);
    btnSelected = button;
}

void TLFJingXiVC::btnNewFoundClick(UIControl&)
{
    if (maryBtn.empty())
        return;
    select(maryBtn[0]);
    if (auto pager = scrv())
        pager->setContentOffset(CGPointMake(0, 0), true);
}

void TLFJingXiVC::btnDouZaiShaiClick(UIControl&)
{
    if (maryBtn.size() < 2)
        return;
    select(maryBtn[1]);
    if (auto pager = scrv())
        pager->setContentOffset(CGPointMake(pager->frame().size.width, 0), true);
}

void TLFJingXiVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto pager = scrv();
    if (pager.get() != &scrollView || pager->frame().size.width <= 0)
        return;
    // Adding 0.5 rounds to the nearer page, so the title changes halfway. With a width of 375,
    // offset 187 gives 0 and 188 gives 1.
    auto index = static_cast<long>(std::floor(scrollView.contentOffset().x / pager->frame().size.width + 0.5));
    if (index >= 0 && index < static_cast<long>(maryBtn.size()))
        select(maryBtn[index]);
}

// A swipe that coasts ends here, while the animated scroll started by a title tap ends in the next
// method; both are needed to bring in the second page.
void TLFJingXiVC::scrollViewDidEndDecelerating(UIScrollView& scrollView) { showPageAtRest(scrollView); }

void TLFJingXiVC::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) { showPageAtRest(scrollView); }

void TLFJingXiVC::showPageAtRest(UIScrollView& scrollView)
{
    auto pager = scrv();
    if (pager.get() != &scrollView || pager->frame().size.width <= 0)
        return;
    auto size = pager->frame().size;
    // Rounds down, unlike the title's index: with a width of 375 only an offset of 375 or more
    // gives page 1, and 374 still gives page 0.
    auto index = static_cast<long>(std::floor(scrollView.contentOffset().x / size.width));
    if (index < 0 || index >= static_cast<long>(maryVC.size()) || !maryVC[index])
        return;
    auto page = maryVC[index]->view();
    // A page already in the pager needs nothing more; the first page is there from addSubVC on.
    if (page->superview().get() == pager.get())
        return;
    page->setFrame(CGRectMake(static_cast<double>(index) * size.width, 0, size.width, size.height));
    pager->addSubview(page);
}
