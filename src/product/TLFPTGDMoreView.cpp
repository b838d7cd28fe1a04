/*
 * Runs a drop-down menu over a dimmed full-screen view. The getters build their views on first
 * use, and init hangs them on one panel that waits a screen height above the top. showInView
 * slides that panel down; a tap on an item goes through closeWithCompletion, which slides it back
 * up and then lets the tap handler pass an index to moreViewBlock. The same close clears the block
 * and removes the menu, so a menu serves for one opening.
 */
#include "src/product/TLFPTGDMoreView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFPTGDMoreView)

namespace {

constexpr double moreSlideSeconds = 0.3;
// The refresh item fills 0 to 94 and the row 94 to 154, which is where the close button starts.
// Its 154 is written out in btnClose, so a change to either height must be carried over there.
constexpr double moreRefreshHeight = 94;
constexpr double moreRowHeight = 60;

Ref<UIColor> moreItemGrey() { return ControlStyle::rgbColor(239, 239, 239); }

}

void TLFPTGDMoreView::init()
{
    initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight()));
    initViews();
}

void TLFPTGDMoreView::initViews()
{
    // The dimming belongs to the menu itself, not to the sliding panel, so it is there at once
    // while the panel is still on its way.
    setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    auto panel = ctrlBg();
    panel->addSubview(btnRefresh());
    panel->addSubview(viewFourBtn());
    panel->addSubview(btnClose());
    addSubview(panel);
}

Ref<UIControl> TLFPTGDMoreView::ctrlBg()
{
    if (!_ctrlBg) {
        double w = ControlStyle::screenWidth();
        double h = ControlStyle::screenHeight();
        _ctrlBg = std::make_shared<UIControl>();
        // The panel is clear and as large as the screen: once showInView has brought y to 0, a tap
        // beside the items lands on it and closes the menu.
        _ctrlBg->initWithFrame(CGRectMake(0, -h, w, h));
        _ctrlBg->setBackgroundColor(UIColor::clearColor());
        // btnClose names both the button's getter and the tap handler; the overload taking a
        // UIControl& is the one meant here.
        _ctrlBg->addTarget(self<TLFPTGDMoreView>(), &TLFPTGDMoreView::btnClose, UIControlEvents::TouchUpInside);
    }
    return _ctrlBg;
}

Ref<TLBButton> TLFPTGDMoreView::btnRefresh()
{
    if (!_btnRefresh) {
        _btnRefresh = TLBButton::getWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), moreRefreshHeight),
            TLBControlAction { self<TLFPTGDMoreView>(), &TLFPTGDMoreView::btnRefreshClick });
        _btnRefresh->setBackgroundColor(moreItemGrey());
        _btnRefresh->setNorImg(UIImage::imageNamed("ptgd_icon_shuaxin"));
        _btnRefresh->setImageEdgeInsets(UIEdgeInsets { 20, 0, 0, 0 });
    }
    return _btnRefresh;
}

Ref<TLBView> TLFPTGDMoreView::viewFourBtn()
{
    if (!_viewFourBtn) {
        double w = ControlStyle::screenWidth();
        _viewFourBtn = TLBView::getWithFrame(CGRectMake(0, moreRefreshHeight, w, moreRowHeight));
        _viewFourBtn->setBackgroundColor(moreItemGrey());
        // The order sets the reported indexes: home 0, categories 1, messages 2, share 3. Refresh
        // reports 4, so a fifth picture here would clash with refreshIndex.
        const char* images[] = { "ptgd_icon_home", "ptgd_icon_fenlei", "ptgd_icon_xiaoxi", "ptgd_icon_share" };
        for (int i = 0; i < 4; ++i) {
            auto item = TLBButton::getWithFrame(CGRectMake(i * w / 4, 0, w / 4, moreRowHeight),
                TLBControlAction { self<TLFPTGDMoreView>(), &TLFPTGDMoreView::btnFourClick });
            item->setNorImg(UIImage::imageNamed(images[i]));
            item->tag = firstItemTag + i;
            _viewFourBtn->addSubview(item);
            if (i == 2)
                item->addSubview(imgvNewMessage());
        }
    }
    return _viewFourBtn;
}

Ref<TLBImageView> TLFPTGDMoreView::imgvNewMessage()
{
    if (!_imgvNewMessage) {
        auto dot = UIImage::imageNamed("diandian");
        CGSize dotSize = dot ? dot->size() : CGSize {};
        // The dot sits at the top right corner of the messages icon, which the item centres in its frame.
        double w = ControlStyle::screenWidth();
        auto icon = UIImage::imageNamed("ptgd_icon_xiaoxi");
        CGSize iconSize = icon ? icon->size() : CGSize {};
        // In the item's own coordinates: on a 320-point screen an item is 80 wide, so a 24-point
        // icon ends at 28 + 24 = 52 and an 8-point dot starts at 44.
        double iconRight = (w / 4 - iconSize.width) / 2 + iconSize.width;
        _imgvNewMessage = TLBImageView::getWithFrame(
            CGRectMake(iconRight - dotSize.width, dotSize.height, dotSize.width, dotSize.height), dot);
        // Nothing in this class shows the dot again; that is left to the menu's holder, through
        // this getter.
        _imgvNewMessage->setHidden(true);
    }
    return _imgvNewMessage;
}

Ref<TLBButton> TLFPTGDMoreView::btnClose()
{
    if (!_btnClose) {
        double w = ControlStyle::screenWidth();
        _btnClose = TLBButton::getWithFrame(CGRectMake((w - 100) / 2, 154, 100, 100),
            TLBControlAction { self<TLFPTGDMoreView>(), &TLFPTGDMoreView::btnClose });
        _btnClose->setNorImg(UIImage::imageNamed("ptgd_icon_cha"));
    }
    return _btnClose;
}

void TLFPTGDMoreView::showInView(const Ref<UIView>& view)
{
    if (!view)
        return;
    view->addSubview(self<TLFPTGDMoreView>());
    auto panel = ctrlBg();
    UIView::animateWithDuration(moreSlideSeconds, [panel] {
        auto frame = panel->frame();
        frame.origin.y = 0;
        panel->setFrame(frame);
    });
}

void TLFPTGDMoreView::closeWithCompletion(std::function<void()> completion)
{
    auto panel = ctrlBg();
    // The animation holds the menu weakly: if it is gone before the slide ends, the completion is
    // not run.
    auto weakSelf = this->weakSelf<TLFPTGDMoreView>();
    UIView::animateWithDuration(
        moreSlideSeconds,
        [panel] {
            auto frame = panel->frame();
            frame.origin.y = -ControlStyle::screenHeight();
            panel->setFrame(frame);
        },
        [weakSelf, completion = std::move(completion)](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The completion comes before the block is cleared, because the tap handlers read
            // moreViewBlock inside it. A second tap during the slide then finds the block empty
            // and reports nothing.
            if (completion)
                completion();
            strongSelf->moreViewBlock = nullptr;
            strongSelf->removeFromSuperview();
        });
}

void TLFPTGDMoreView::btnRefreshClick(UIControl&)
{
    auto weakSelf = this->weakSelf<TLFPTGDMoreView>();
    closeWithCompletion([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->moreViewBlock)
            strongSelf->moreViewBlock(refreshIndex);
    });
}

void TLFPTGDMoreView::btnFourClick(UIControl& sender)
{
    // Read before the slide, since the sender is not kept: tag firstItemTag + 2 gives index 2,
    // messages.
    auto index = static_cast<unsigned long>(sender.tag - firstItemTag);
    auto weakSelf = this->weakSelf<TLFPTGDMoreView>();
    closeWithCompletion([weakSelf, index] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->moreViewBlock)
            strongSelf->moreViewBlock(index);
    });
}

void TLFPTGDMoreView::btnClose(UIControl&) { closeWithCompletion(nullptr); }
