#include "src/promotions/flashsale/TLCQGPopMenuView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLCPopMenu.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCQGPopMenuButton)
TULO_REGISTER_CLASS(TLCQGPopMenuView)

Ref<TLCQGPopMenuButton> TLCQGPopMenuButton::qgPopMenuButtonWithFrame(
    const CGRect& frame, const TLBControlAction& action)
{
    auto button = TLBButton::getWithFrame<TLCQGPopMenuButton>(frame, action);
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    button->titleLabel()->setFont(UIFont::boldSystemFontOfSize(12));
    button->titleLabel()->setTextAlignment(NSTextAlignment::Left);
    return button;
}

CGRect TLCQGPopMenuButton::imageRectForContentRect(const CGRect&) const { return CGRectMake(9, 8, 21, 21); }

CGRect TLCQGPopMenuButton::titleRectForContentRect(const CGRect& contentRect) const
{
    return CGRectMake(40, 8, contentRect.size.width - 50, 21);
}

void TLCQGPopMenuView::qgPopMenuFromView(
    const Ref<UIView>& anchor, const Ref<UIView>& host, Callback shouYe, Callback myTulo, Callback share)
{
    // The shared pop menu ignores a second menu while one shows.
    if (TLCPopMenu::cover())
        return;
    auto menu = TLBView::getWithFrame<TLCQGPopMenuView>(CGRectMake(0, 0, menuWidth, menuHeight));
    menu->setupQGPopMenu();
    menu->blockBtnClick2ShouYe = std::move(shouYe);
    menu->blockBtnClick2MyTulo = std::move(myTulo);
    menu->blockBtnClick2Share = std::move(share);
    TLCPopMenu::popFrom(anchor, host, menu, nullptr);
}

void TLCQGPopMenuView::setupQGPopMenu()
{
    auto panel = TLBView::getWithFrame(CGRectMake(0, 7, menuWidth, menuHeight - 7));
    panel->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    addSubview(panel);
    addSubview(TLBImageView::getWithFrame(CGRectMake(86, 0, 13, 7), UIImage::imageNamed("Home_Triangle")));

    struct Entry {
        const char* title;
        const char* image;
        void (TLCQGPopMenuView::*action)(UIControl&);
        double y;
    };
    const Entry entries[] = {
        { "首页", "Home_icon", &TLCQGPopMenuView::btnClick2ShouYe, 7 },
        { "我的途洛", "Home_tulo", &TLCQGPopMenuView::btnClick2MyTulo, 44 },
        { "分享", "Home_share", &TLCQGPopMenuView::btnClick2Share, 81 },
    };
    auto self = this->self<TLCQGPopMenuView>();
    for (const auto& entry : entries) {
        auto button = TLCQGPopMenuButton::qgPopMenuButtonWithFrame(
            CGRectMake(0, entry.y, menuWidth, 36), TLBControlAction { self, entry.action });
        button->setTitle(entry.title, UIControlState::Normal);
        button->setImage(UIImage::imageNamed(entry.image), UIControlState::Normal);
        button->setImage(UIImage::imageNamed(entry.image), UIControlState::Highlighted);
        addSubview(button);
    }
    for (double y : { 43.0, 80.0 }) {
        auto line = TLBView::getWithFrame(CGRectMake(0, y, menuWidth, 1));
        line->setBackgroundColor(UIColor::colorWithWhite(1, 0.5));
        addSubview(line);
    }
}

void TLCQGPopMenuView::runThenClose(const Callback& callback)
{
    auto protectedSelf = self<TLCQGPopMenuView>();
    if (callback) {
        auto block = callback;
        block();
    }
    TLCPopMenu::removeAllViews();
}

void TLCQGPopMenuView::btnClick2ShouYe(UIControl&) { runThenClose(blockBtnClick2ShouYe); }

void TLCQGPopMenuView::btnClick2MyTulo(UIControl&) { runThenClose(blockBtnClick2MyTulo); }

void TLCQGPopMenuView::btnClick2Share(UIControl&) { runThenClose(blockBtnClick2Share); }
