/*
 * Shows the ticket-buying notice as a panel that slides down from under the navigation bar and
 * back up. The tab button's tag holds the state, 0 closed and 1 open: toggle flips it and then
 * starts showView or hiddenView, which only move the panel and manage the backdrop. A tap on the
 * tab goes through descriptionBtnClicked and can open or close, while a tap on the panel or the
 * backdrop goes through tapClick and only closes. showView needs the panel to be inside a view
 * controller's view already, since the backdrop is added there.
 */
#include "src/cinema/vouchers/TLGouPiaoXuZhiView.h"

#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/ViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"

TULO_REGISTER_CLASS(TLGouPiaoXuZhiView)

namespace {

// The panel is measured from the main screen, not from a superview, so its frame can be worked out
// before it is added anywhere.
CGSize noticeScreen() { return UIScreen::mainScreen()->bounds().size; }

}

const char* TLGouPiaoXuZhiView::noticeText()
{
    return "1.电子券自购买之日起3-6个自然月内有效，具体有效期请以短信为准，有效期内可到影院票台兑换购买版本的电影票。\n\n"
           "2.电子券分2D和3D版本，分别支持兑换2D和3D电影，请购买对应版的电子券。\n\n"
           "3.兑换特殊影片（超长片、特殊限价片、特殊3D影片）等，以影院公告为准，部分影片兑换需要在影院票台补差价。\n\n"
           "4.兑换特殊场次（如法定节日、电影节、首映式、情人节2.14、平安夜12.24、圣诞节12.25）、VIP厅、情侣厅等，以影院公告为准。\n\n"
           "5.影院会根据自身的价格体系打印出票，可能存在打印价格与您订购的价格不符情况。\n\n"
           "6.影讯仅供参考，如有变更以影院现场公告为准。电影票属于特殊商品，售出后不予退换。";
}

// The panel is screen height - 64 tall, so this y puts its bottom edge at 114, 50 points below the
// bar's edge at 64. On a 568-point screen: 114 - 504 = -390, and -390 + 504 = 114.
double TLGouPiaoXuZhiView::closedY() { return 114 - (noticeScreen().height - 64); }

void TLGouPiaoXuZhiView::initWithFrame(const CGRect&)
{
    auto size = noticeScreen();
    UIView::initWithFrame(CGRectMake(0, closedY(), size.width, size.height - 64));
    setBackgroundColor(UIColor::clearColor());
    scllorView = std::make_shared<UIScrollView>();
    // The scroll view leaves the panel's last 50 points free for the tab, so in the closed
    // position it ends exactly at y 64 and none of it shows below the bar.
    scllorView->initWithFrame(CGRectMake(0, 0, size.width, size.height - 64 - 50));
    scllorView->setBackgroundColor(UIColor::colorWithWhite(0.1, 0.8));
    scllorView->showsVerticalScrollIndicator = false;
    addSubview(scllorView);
    auto title = std::make_shared<UILabel>();
    title->initWithFrame(CGRectMake(0, 0, size.width, 25));
    title->setFont(UIFont::boldSystemFontOfSize(18));
    title->setTextColor(UIColor::whiteColor());
    title->setTextAlignment(NSTextAlignment::Center);
    title->setText("购票须知");
    scllorView->addSubview(title);
    auto text = std::make_shared<UILabel>();
    auto font = UIFont::systemFontOfSize(15);
    // Measured with the same text, font and width as the label below; if one of them changes
    // alone, the last lines may be cut off. The 100000 is just a height limit that the text does
    // not reach, and the 20 adds room at the end.
    double height = TextMetrics::sizeWithFont(noticeText(), font, CGSizeMake(size.width - 40, 100000),
                        NSLineBreakMode::ByWordWrapping)
                        .height
        + 20;
    text->initWithFrame(CGRectMake(20, 25, size.width - 40, height));
    text->setFont(font);
    text->setTextColor(UIColor::whiteColor());
    text->numberOfLines = 0;
    text->setText(noticeText());
    scllorView->addSubview(text);
    // The 25 is the title's height, which the text starts under.
    scllorView->setContentSize(CGSizeMake(size.width, 25 + height));

    descriptionBtn = UIButton::buttonWithType(UIButtonType::Custom);
    // The tab fills the 50-point strip under the scroll view, its right edge 7 points from the
    // screen's (width - 40 + 33).
    descriptionBtn->setFrame(CGRectMake(size.width - 40, size.height - 64 - 50, 33, 50));
    descriptionBtn->setBackgroundImage(UIImage::imageNamed("movie_biaoqian"), UIControlState::Normal);
    descriptionBtn->accessibilityIdentifier = "movie_biaoqian";
    descriptionBtn->tag = 0;
    descriptionBtn->addTarget(
        self<TLGouPiaoXuZhiView>(), &TLGouPiaoXuZhiView::descriptionBtnClicked, UIControlEvents::TouchUpInside);
    addSubview(descriptionBtn);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLGouPiaoXuZhiView>(), &TLGouPiaoXuZhiView::tapClick);
    // The delegate keeps this recognizer off the tab; see gestureRecognizerShouldReceiveTouch.
    tap->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(self<TLGouPiaoXuZhiView>());
    addGestureRecognizer(tap);
}

std::optional<bool> TLGouPiaoXuZhiView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    // Touches on a button are left to the button. Otherwise one tap on the tab could run both
    // tapClick and descriptionBtnClicked, and the second would undo the first.
    return !std::dynamic_pointer_cast<UIButton>(touch.view());
}

void TLGouPiaoXuZhiView::bringBarToFront()
{
    auto owner = std::dynamic_pointer_cast<SBViewController>(ViewController::viewController(*this));
    if (owner && owner->superNavBarView)
        owner->view()->bringSubviewToFront(owner->superNavBarView);
}

void TLGouPiaoXuZhiView::showView()
{
    auto size = noticeScreen();
    scllorView->setContentOffset(CGPointMake(0, 0));
    auto owner = ViewController::viewController(*this);
    if (owner) {
        // A backdrop can still be here when the panel is reopened before the closing slide has
        // ended, as hiddenView removes it only in its completion.
        if (backView)
            backView->removeFromSuperview();
        backView = std::make_shared<UIView>();
        backView->initWithFrame(CGRectMake(0, 0, size.width, size.height));
        backView->setBackgroundColor(UIColor::colorWithWhite(0.2, 0.7));
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLGouPiaoXuZhiView>(), &TLGouPiaoXuZhiView::tapClick);
        backView->addGestureRecognizer(tap);
        owner->view()->addSubview(backView);
        // The order from back to front must be backdrop, panel, bar: the backdrop has just been
        // added above the panel, so the panel is raised over it and then the bar over both.
        owner->view()->bringSubviewToFront(self<TLGouPiaoXuZhiView>());
    }
    bringBarToFront();
    layer()->removeAllAnimations();
    WeakRef<TLGouPiaoXuZhiView> weakSelf = self<TLGouPiaoXuZhiView>();
    UIView::animateWithDuration(0.5, [weakSelf, size] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setFrame(CGRectMake(0, 64, size.width, size.height - 64));
    });
}

void TLGouPiaoXuZhiView::hiddenView()
{
    auto size = noticeScreen();
    WeakRef<TLGouPiaoXuZhiView> weakSelf = self<TLGouPiaoXuZhiView>();
    UIView::animateWithDuration(
        0.5,
        [weakSelf, size] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->setFrame(CGRectMake(0, closedY(), size.width, size.height - 64));
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The backdrop stays until the slide has ended, so it dims the page and takes taps
            // during the whole half second.
            strongSelf->bringBarToFront();
            if (strongSelf->backView)
                strongSelf->backView->removeFromSuperview();
            strongSelf->backView = nullptr;
        });
}

void TLGouPiaoXuZhiView::toggle()
{
    if (descriptionBtn->tag == 1) {
        descriptionBtn->tag = 0;
        hiddenView();
    } else {
        descriptionBtn->tag = 1;
        showView();
    }
}

void TLGouPiaoXuZhiView::descriptionBtnClicked(UIControl&) { toggle(); }

void TLGouPiaoXuZhiView::tapClick(UIGestureRecognizer&)
{
    // Setting the tag to open first makes toggle take its closing branch, whatever the state was.
    // On a closed panel this just animates to the frame it already has.
    descriptionBtn->tag = 1;
    toggle();
}
