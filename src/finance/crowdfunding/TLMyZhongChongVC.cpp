/*
 * Lays out a titled page whose scroll bar switches between the supported and the followed
 * projects. viewDidLoad builds the title bar and then the scroll bar with its two child
 * controllers, which do their own loading.
 */
#include "src/finance/crowdfunding/TLMyZhongChongVC.h"

#include "src/finance/crowdfunding/TLMZCNoticeVC.h"
#include "src/finance/crowdfunding/TLMZCSupportVC.h"

#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLMyZhongChongVC, TULO_PROPERTY(prop27))

void TLMyZhongChongVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
}

void TLMyZhongChongVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Runs at each appearance, so the bottom view is hidden again on return from a pushed page.
    TLBUITools::showBottomView(false);
}

void TLMyZhongChongVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLMyZhongChongVC::initNavView()
{
    createNavBarViewWithTitle("我的众筹");
    createNavLeftBtnWithItem(std::string(), { self<TLMyZhongChongVC>(), &TLMyZhongChongVC::btnClickBack });
}

void TLMyZhongChongVC::initMainViews() { createScrollView(); }

void TLMyZhongChongVC::createScrollView()
{
    auto bounds = UIScreen::mainScreen()->bounds();
    scrollBar = TLCategaryScrollBar::categaryScrollBar();
    // The 64 is both the top offset and the cut in height, so the frame ends at the screen's
    // bottom: a height of 568 gives 504.
    scrollBar->setFrame(CGRectMake(0, 64, bounds.size.width, bounds.size.height - 64));
    view()->addSubview(scrollBar);
    scrollBar->categaryBarTitle({ "支持的项目", "关注的项目" }, false);
    supportVC = std::make_shared<TLMZCSupportVC>();
    noticeVC = std::make_shared<TLMZCNoticeVC>();
    // Being children gives both lists a parent, through which TLMZCSupportVC finds the navigation
    // controller for its pushes.
    addChildViewController(supportVC);
    addChildViewController(noticeVC);
    // The order must match the titles above: supported first, followed second.
    scrollBar->setMaryVC({ supportVC, noticeVC });
}

void TLMyZhongChongVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
