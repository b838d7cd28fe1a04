/*
 * A side column that slides in from the right over a dimmed, full-screen backdrop. Setting it up
 * adds the view to the app's window with the column parked just past the right edge; show() slides
 * it in, and a tap beside it, the title bar's button or a drag past half its width slides it out.
 * Every way out goes through disMiss(), which removes the view and then calls blockDidDismiss.
 * Content is added to the column, not to the view itself.
 */
#include "src/chat/screens/TLFBZXKFRightVertorView.h"

#include "src/chat/screens/DXMessageToolBar.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLFBZXKFRightVertorView)

namespace {

CGRect screenBounds() { return UIScreen::mainScreen()->bounds(); }

}

// The frame passed in is not used: the view takes the whole screen, and the width alone shapes the
// column. Without a window the view is still built, but has no superview.
void TLFBZXKFRightVertorView::initWithFrameContentWidth(const CGRect&, double contentWidth)
{
    auto bounds = screenBounds();
    UIView::initWithFrame(bounds);
    fltBgViewWhith = contentWidth;
    setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    auto window = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {}).objectAs<UIWindow>();
    if (window)
        window->addSubview(self<UIView>());

    // The view owns the button and the button keeps its action, so a strong reference here would
    // form a cycle and the view would never be freed.
    WeakRef<TLFBZXKFRightVertorView> weakSelf = self<TLFBZXKFRightVertorView>();
    // Covers just the strip that the open column leaves free: with a screen 375 wide and a column
    // of 300, the left 75 points.
    _btnKongBai = TLBButton::getWithFrame(CGRectMake(0, 0, bounds.size.width - contentWidth, bounds.size.height),
        TLBControlAction([weakSelf](UIControl& sender) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnKongBaiClicked(sender);
        }));
    _btnKongBai->setBackgroundColor(UIColor::clearColor());
    _btnKongBai->accessibilityLabel = "关闭侧栏";
    addSubview(_btnKongBai);

    viewBg = std::make_shared<UIView>();
    viewBg->initWithFrame(CGRectMake(bounds.size.width, 0, contentWidth, bounds.size.height));
    viewBg->setBackgroundColor(UIColor::whiteColor());
    addSubview(viewBg);

    // A recogniser belongs to one view, so the column and the backdrop each get their own; both
    // report to the same handler.
    for (const auto& host : { viewBg, self<UIView>() }) {
        auto pan = std::make_shared<UIPanGestureRecognizer>();
        pan->initWithTarget(self<TLFBZXKFRightVertorView>(), &TLFBZXKFRightVertorView::gespanClick);
        pan->minimumNumberOfTouches = 1;
        pan->maximumNumberOfTouches = 1;
        host->addGestureRecognizer(pan);
    }
}

// The column's x when fully in: 375 - 300 = 75. Both show() and the drag use it, so they agree on
// where open is.
double TLFBZXKFRightVertorView::openX() const { return screenBounds().size.width - fltBgViewWhith; }

void TLFBZXKFRightVertorView::show()
{
    WeakRef<TLFBZXKFRightVertorView> weakSelf = self<TLFBZXKFRightVertorView>();
    UIView::animateWithDuration(slideDuration, [weakSelf] {
        if (auto strongSelf = weakSelf.lock()) {
            auto frame = strongSelf->viewBg->frame();
            frame.origin.x = strongSelf->openX();
            strongSelf->viewBg->setFrame(frame);
        }
    });
}

// The column slides out while the whole view fades. show() restores neither the alpha nor the
// superview, so a dismissed view does not come back by calling it.
void TLFBZXKFRightVertorView::disMiss()
{
    WeakRef<TLFBZXKFRightVertorView> weakSelf = self<TLFBZXKFRightVertorView>();
    UIView::animateWithDuration(
        slideDuration,
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock()) {
                auto frame = strongSelf->viewBg->frame();
                frame.origin.x = screenBounds().size.width;
                strongSelf->viewBg->setFrame(frame);
                strongSelf->setAlpha(0);
            }
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->removeFromSuperview();
            // Called last, when the view has left its superview, and moved into a local first, so
            // that the call does not run from the view's own field.
            if (auto dismissed = std::move(strongSelf->blockDidDismiss))
                dismissed();
        });
}

void TLFBZXKFRightVertorView::addSubVIewInBg(const Ref<UIView>& view) { viewBg->addSubview(view); }

void TLFBZXKFRightVertorView::gespanClick(UIPanGestureRecognizer& pan)
{
    // Keeps the view alive to the end of the handler, whatever the calls below let go of.
    auto protectedSelf = self<TLFBZXKFRightVertorView>();
    auto touched = pan.view();
    // Movement is measured in the superview of the touched view, as the column itself moves with
    // the finger. For the column that is this view, for the backdrop its own superview.
    auto reference = touched ? touched->superview() : nullptr;
    auto width = screenBounds().size.width;
    auto frame = viewBg->frame();
    switch (pan.state()) {
    case UIGestureRecognizerState::Began:
        return;
    case UIGestureRecognizerState::Changed: {
        auto translation = pan.translationInView(reference).x;
        auto x = frame.origin.x + translation;
        // The column never goes further left than open.
        if (translation <= 0 && x <= width - frame.size.width)
            x = openX();
        // The frame moves by the step since the last call, which is why the translation is set
        // back to zero below; otherwise earlier movement would be added again. With open at 75, a
        // step of -10 from 80 would give 70 and is held at 75.
        frame.origin.x = x;
        viewBg->setFrame(frame);
        pan.setTranslation(CGPointZero, reference);
        return;
    }
    // Every other state lands here, a cancelled drag as well as a finished one, so the column is
    // not left halfway.
    default:
        // Past half its width the column closes: with a screen of 375 and a column of 300 the
        // limit is 225, so 226 closes it and 225 slides back to open.
        if (frame.origin.x > width - frame.size.width / 2) {
            disMiss();
        } else {
            WeakRef<TLFBZXKFRightVertorView> weakSelf = protectedSelf;
            UIView::animateWithDuration(slideDuration, [weakSelf] {
                if (auto strongSelf = weakSelf.lock()) {
                    auto open = strongSelf->viewBg->frame();
                    open.origin.x = strongSelf->openX();
                    strongSelf->viewBg->setFrame(open);
                }
            });
        }
        return;
    }
}

void TLFBZXKFRightVertorView::btnKongBaiClicked(UIControl&) { disMiss(); }

void TLFBZXKFRightVertorView::sendTextToOwningScreen(const std::string& text)
{
    auto screen = ViewController::viewController(*this);
    // A missing screen, or one that is no tool bar delegate, gives null here and the text is
    // dropped. The delegate is also asked whether it answers this event before it is called.
    auto* sender = dynamic_cast<DXMessageToolBarDelegate*>(screen.get());
    if (sender && sender->toolBarAnswers(DXMessageToolBarDelegate::Event::SendText))
        sender->didSendText(text);
}

// Adds a header 64 points high at the top of the column, as wide as the column, so the width must
// be set first. Each call adds another header.
void TLFBZXKFRightVertorView::addTitleBar(const std::string& title)
{
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, fltBgViewWhith, 64));
    header->setBackgroundColor(UIColor::clearColor());
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(17, 20, 200, 44));
    label->setFont(UIFont::systemFontOfSize(18));
    label->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
    label->setText(title);
    header->addSubview(label);
    WeakRef<TLFBZXKFRightVertorView> weakSelf = self<TLFBZXKFRightVertorView>();
    // Placed from the right edge with a margin of 10: in a column of 300 the button starts at x
    // 260.
    auto close = TLBButton::getWithFrame(
        CGRectMake(fltBgViewWhith - 10 - 30, 27, 30, 30), TLBControlAction([weakSelf](UIControl&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->disMiss();
        }));
    close->setImage(UIImage::imageNamed("ZXKF_guanbi_zuijinliulan"), UIControlState::Normal);
    close->accessibilityLabel = "关闭";
    header->addSubview(close);
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 63.5, fltBgViewWhith, 1));
    line->setImage(UIImage::imageNamed("line"));
    header->addSubview(line);
    addSubVIewInBg(header);
}

Ref<UITableViewCell> TLFBZXKFRightVertorView::emptyCell(
    UITableView& tableView, const std::string& text, double fontSize, const Ref<UIColor>& colour)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier("EmptycellId");
    // Text, font and colour are set only when a cell is made. A reused one keeps what it had and
    // ignores the arguments, so one table should pass the same values each time.
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "EmptycellId");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->textLabel()->setTextAlignment(NSTextAlignment::Center);
        cell->textLabel()->setFont(UIFont::systemFontOfSize(fontSize));
        cell->textLabel()->setTextColor(colour);
        cell->textLabel()->setText(text);
    }
    return cell;
}
