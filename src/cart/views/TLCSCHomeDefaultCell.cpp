/*
 * Shows the free-mail tip of the cart as a tappable row, or serves as a blank filler for other
 * models. Binding a model decides which: a tip row makes its label, lines and button on first use
 * and shows them, while anything else hides those already made and drops the tap event. The owner
 * therefore sets the event block after binding, and again when a filler becomes a tip row.
 */
#include "src/cart/views/TLCSCHomeDefaultCell.h"

#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLCSCHomeDefaultCell)

Ref<TLCSCHomeDefaultCell> TLCSCHomeDefaultCell::scHomeDefaultCellInTableView(UITableView& tableView)
{
    auto cell = reusableCell<TLCSCHomeDefaultCell>(tableView, identifier());
    // Reset on each fetch, as a reused cell would otherwise keep the value from its former row.
    cell->isFirstCellFltX0 = false;
    return cell;
}

void TLCSCHomeDefaultCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    initialize();
}

void TLCSCHomeDefaultCell::initialize()
{
    setBackgroundColor(UIColor::whiteColor());
    setIsDivider(false);
}

// On systems before 7, styles other than 1 are widened by 10 points on each side: x 0 and width
// 320 become -10 and 340. The shift is added to whatever is passed in, so callers give the plain
// frame.
void TLCSCHomeDefaultCell::setFrame(const CGRect& frame)
{
    CGRect applied = frame;
    if (ControlStyle::systemVersion() < 7 && style != 1) {
        applied.origin.x -= 10;
        applied.size.width += 20;
    }
    SBTableViewCell::setFrame(applied);
}

// The button spans the full tip row. On the first binding it is made after the label and both
// lines, so it lies on top of them.
Ref<TLBButton> TLCSCHomeDefaultCell::btn2Detail()
{
    if (!_btn2Detail) {
        double width = CartViewSupport::cartScreenWidth();
        _btn2Detail = TLBButton::getWithFrame(CGRectMake(0, 0, width, height4Freight()),
            TLBControlAction { self<TLCSCHomeDefaultCell>(), &TLCSCHomeDefaultCell::loginBtnClicked });
        auto arrow = TLBImageView::getWithFrame(CGRectMake(width - 28, 6, 21, 21));
        arrow->setImage(CartViewSupport::cartBundleImage("icon_jiantou_small"));
        _btn2Detail->addSubview(arrow);
        contentView()->addSubview(_btn2Detail);
    }
    return _btn2Detail;
}

Ref<TLBLabel> TLCSCHomeDefaultCell::labTip()
{
    if (!_labTip) {
        _labTip = TLBLabel::getWithFrame(CGRectMake(10, 10.5, CartViewSupport::cartScreenWidth() - 40, 12), "",
            CartViewSupport::cartHex("#ff8000"), CartViewSupport::cartFont(12));
        contentView()->addSubview(_labTip);
    }
    return _labTip;
}

Ref<TLBImageView> TLCSCHomeDefaultCell::imgLongLine()
{
    if (!_imgLongLine) {
        // The line's own thickness is taken off the row height, so that it ends exactly at the
        // row's foot.
        double h = CartViewSupport::cartHairline();
        _imgLongLine
            = TLBImageView::getWithFrame(CGRectMake(0, height4Freight() - h, CartViewSupport::cartScreenWidth(), h));
        _imgLongLine->setBackgroundColor(CartViewSupport::cartHex("#d2d2d2"));
        contentView()->addSubview(_imgLongLine);
    }
    return _imgLongLine;
}

Ref<TLBImageView> TLCSCHomeDefaultCell::imgShortLine()
{
    if (!_imgShortLine) {
        double h = CartViewSupport::cartHairline();
        _imgShortLine = TLBImageView::getWithFrame(
            CGRectMake(10, height4Freight() - h, CartViewSupport::cartScreenWidth() - 10, h));
        _imgShortLine->setBackgroundColor(CartViewSupport::cartHex("#e6e6e6"));
        contentView()->addSubview(_imgShortLine);
    }
    return _imgShortLine;
}

void TLCSCHomeDefaultCell::setModelGoodsPlug(const Ref<TLFSCGoodsPlugModel>& model)
{
    if (!model || model->enumModelType != TLFSCGoodsPlugModel::freeMailTipRow) {
        // A reused tip row becomes a filler: nothing shows and a tap must not open the freight page.
        _modelGoodsPlug = nullptr;
        // Reads the fields, not the accessors, which would build the views just to hide them.
        for (const Ref<UIView>& view :
            { Ref<UIView>(_imgShortLine), Ref<UIView>(_imgLongLine), Ref<UIView>(_labTip), Ref<UIView>(_btn2Detail) }) {
            if (view)
                view->setHidden(true);
        }
        block2FreightDetail = nullptr;
        return;
    }
    _modelGoodsPlug = model;
    labTip()->setText(model->strFreeMailTip);
    // The two lines take opposite values, so exactly one shows at the foot of the row.
    imgShortLine()->setHidden(!model->isNeedShortSeparateLine);
    imgLongLine()->setHidden(model->isNeedShortSeparateLine);
    // Undoes the hiding left by an earlier use as a filler.
    btn2Detail()->setHidden(false);
    labTip()->setHidden(false);
}

void TLCSCHomeDefaultCell::loginBtnClicked(UIControl&)
{
    // The receiver may let go of the cell while handling the event; this reference keeps it alive
    // until the call ends.
    auto protectedSelf = self<TLCSCHomeDefaultCell>();
    if (block2FreightDetail)
        block2FreightDetail();
}
