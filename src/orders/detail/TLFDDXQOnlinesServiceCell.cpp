/*
 * Lays out two half-width buttons with a thin divider between them and reports taps on either
 * through one block. setupCellModel creates the buttons and the divider on its first pass, then
 * only re-frames and re-adds them, so the chat button's state survives a re-layout. The two
 * service setters change a button that setupCellModel must have made first; before that they do
 * nothing. Both buttons share one action method, and the tag alone tells the receiver which was
 * tapped.
 */
#include "src/orders/detail/TLFDDXQOnlinesServiceCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFDDXQOnlinesServiceCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFDDXQOnlinesServiceCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

double TLFDDXQOnlinesServiceCell::getCellHeightModel(const Ref<NSObject>&) { return 55; }

void TLFDDXQOnlinesServiceCell::setupCellModel(const Ref<NSObject>&, double height)
{
    // A zero height takes the views off the row, but the members still hold them. The next layout
    // with a real height puts the same buttons back.
    if (height == 0) {
        removeSubViews();
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // With the row's own height of 55 the buttons are 45 high, and the divider below starts at (45
    // - 20) / 2 = 12.5.
    double buttonHeight = height - 10;
    auto make = [&](Ref<TLBButton>& button, const char* title, const char* picture, long tag, double x) {
        if (!button) {
            button = TLBButton::getWithFrame(CGRectZero,
                TLBControlAction { self<TLFDDXQOnlinesServiceCell>(), &TLFDDXQOnlinesServiceCell::actionSerice });
            button->setBackgroundColor(UIColor::clearColor());
            button->setTitle(title, UIControlState::Normal);
            button->setTitleColor(rgb(51, 51, 51), UIControlState::Normal);
            button->titleLabel()->setFont(systemFont(13));
            button->setImage(UIImage::imageNamed(picture), UIControlState::Normal);
            button->setImageEdgeInsets(UIEdgeInsets { 0, -5, 0, 0 });
            button->setTitleEdgeInsets(UIEdgeInsets { 0, 5, 0, 0 });
            button->tag = tag;
        }
        button->setFrame(CGRectMake(x, 0, width / 2, buttonHeight));
        contentView()->addSubview(button);
    };
    // Read before make fills btnOnline, since afterwards the pointer is set either way. Only a new
    // button is hidden, so a later layout does not undo what setServiceIsOpen has shown.
    bool isNew = !btnOnline;
    make(btnOnline, "在线客服", "xiangqing_icon_kefu", chatTag, 0);
    make(btnPhone, "客服电话", "xiangqing_icon_phone", phoneTag, width / 2);
    if (isNew)
        btnOnline->setHidden(true);

    if (!viewLine)
        viewLine = plainView(CGRectZero, UIColor::colorWithWhite(0.902, 1));
    viewLine->setFrame(CGRectMake(width / 2, (buttonHeight - 20) / 2, onePixel(), 20));
    contentView()->addSubview(viewLine);
    showViewGapSpace(true, height);
}

void TLFDDXQOnlinesServiceCell::actionSerice(TLBButton& sender)
{
    // Holds a reference for the length of the call, so the cell outlives a block that drops the
    // last other one.
    auto protectedSelf = self<TLFDDXQOnlinesServiceCell>();
    if (DDXQBlock)
        DDXQBlock(Value(static_cast<long long>(sender.tag)));
}

void TLFDDXQOnlinesServiceCell::setServiceIsOpen(bool isOpen)
{
    if (btnOnline)
        btnOnline->setHidden(!isOpen);
}

void TLFDDXQOnlinesServiceCell::setServiceIsOnline(bool isOnline)
{
    if (!btnOnline)
        return;
    btnOnline->setEnabled(isOnline);
    btnOnline->setImage(
        UIImage::imageNamed(isOnline ? "xiangqing_icon_kefu" : "xiangqing_icon_kefu_disable"), UIControlState::Normal);
    auto grey = isOnline ? 0.2 : 0.8;
    // 0.2 of white equals the 51 of 255 given at creation, so an enabled button returns to its
    // first colour. The colour is set for the disabled state too, because that is the state the
    // button shows after setEnabled(false).
    btnOnline->setTitleColor(UIColor::colorWithWhite(grey, 1), UIControlState::Normal);
    btnOnline->setTitleColor(UIColor::colorWithWhite(grey, 1), UIControlState::Disabled);
}
