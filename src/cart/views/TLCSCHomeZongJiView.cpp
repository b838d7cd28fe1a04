/*
 * Draws the cart's bottom bar, which has a checkout mode and an editing mode, and passes its
 * button taps on through blocks. initWithFrame builds the views for both modes at once;
 * setModelSCInfo fills in total, tax, saving and count, and exchangeStatusOfZongJiView2Editing
 * decides which set is visible. The select-all tick comes from the cart record in checkout mode
 * and from the caller's flag while editing. The bar itself sends no request.
 */
#include "src/cart/views/TLCSCHomeZongJiView.h"

#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <limits>

TULO_REGISTER_CLASS(TLCSCHomeZongJiView)

using namespace CartViewSupport;

namespace {

// Keeps a 7-point border unstretched, so the picture's corners hold their shape at the button's
// size. A missing picture gives null instead of a call on nothing.
Ref<UIImage> checkoutButtonImage(const std::string& name)
{
    auto image = UIImage::imageNamed(name);
    return image ? image->resizableImageWithCapInsets(UIEdgeInsets { 7, 7, 7, 7 }) : nullptr;
}

std::string yuan(const std::string& amount) { return "¥" + TLBMoneyCompute::twoPlacesOrUnknown(amount); }
}

Ref<TLCSCHomeZongJiView> TLCSCHomeZongJiView::zongJiViewWithFrame(const CGRect& frame)
{
    return TLBImageView::getWithFrame<TLCSCHomeZongJiView>(frame);
}

void TLCSCHomeZongJiView::initWithFrame(const CGRect& frame)
{
    TLBImageView::initWithFrame(frame);
    configZongJiView();
    setupZongJiView();
}

void TLCSCHomeZongJiView::configZongJiView()
{
    auto image = UIImage::imageNamed("goodsDetail_bottom");
    setImage(image ? image->resizableImageWithCapInsets(UIEdgeInsets { 0, 5, 0, 5 }) : nullptr);
    // Image views ignore touches by default, and the buttons inside this one would then get none.
    userInteractionEnabled = true;
}

Ref<TLBLabel> TLCSCHomeZongJiView::createCustomLabelWithFrame(const CGRect& frame, const std::string& text,
    double fontSize, const Ref<UIColor>& textColor, NSTextAlignment alignment, const Ref<UIView>& parent)
{
    auto label = TLBLabel::getWithFrame(frame, text, textColor, cartFont(fontSize), alignment);
    label->setBackgroundColor(UIColor::clearColor());
    label->numberOfLines = 1;
    label->adjustsFontSizeToFitWidth = true;
    // Without a floor the label would keep its size and cut the tax and saving line; half its size still reads.
    label->minimumScaleFactor = 0.5;
    if (parent)
        parent->addSubview(label);
    return label;
}

void TLCSCHomeZongJiView::setupZongJiView()
{
    // The first view built serves as the mark that setup has run, so a second call does not add
    // every subview again.
    if (imgvSelectAll)
        return;
    double width = cartScreenWidth();
    auto me = self<TLCSCHomeZongJiView>();
    imgvSelectAll = TLBImageView::getWithFrame(CGRectMake(10, 12, 22, 22));
    imgvSelectAll->setImage(UIImage::imageNamed("icon_duigou0101"));
    addSubview(imgvSelectAll);
    // Leaves the right 200 points to the action buttons: on a screen 320 wide the select-all area
    // is 120 wide.
    btnAllSelected = TLBButton::getWithFrame(
        CGRectMake(0, 0, width - 200, 46), TLBControlAction { me, &TLCSCHomeZongJiView::btnClickSCAllSelected });
    // The button lies over its caption, which shows the text.
    btnAllSelected->accessibilityLabel = "全选";
    addSubview(btnAllSelected);
    labSelectTitle = createCustomLabelWithFrame(
        CGRectMake(38, 16.5, 26, 13), "全选", 13, cartHex("#333333"), NSTextAlignment::Left, me);
    // These three start with an empty frame, because their places depend on the width of the
    // total; setupValues sets them.
    labZongJiTitle = createCustomLabelWithFrame(CGRect {}, "总计:", 15, cartHex("#333333"), NSTextAlignment::Left, me);
    labOrderAmount = createCustomLabelWithFrame(CGRect {}, "", 15, cartHex("#ef3030"), NSTextAlignment::Center, me);
    labDiscountAmount = createCustomLabelWithFrame(CGRect {}, "", 12, cartHex("#666666"), NSTextAlignment::Right, me);

    btnQuJieSuan = TLBButton::getWithFrame(
        CGRectMake(width - 100, 0, 100, 46), TLBControlAction { me, &TLCSCHomeZongJiView::btnClickSCQuJieSuan });
    btnQuJieSuan->setBackgroundImage(checkoutButtonImage("btn_SC_QuJieSuan_normal"), UIControlState::Normal);
    btnQuJieSuan->setBackgroundImage(checkoutButtonImage("btn_SC_QuJieSuan_disable"), UIControlState::Disabled);
    btnQuJieSuan->titleLabel()->setFont(cartFont(15));
    addSubview(btnQuJieSuan);

    btnMove2Collection = TLBButton::getWithFrame(
        CGRectMake(width - 200, 0, 100, 46), TLBControlAction { me, &TLCSCHomeZongJiView::btnClickMove2Collection });
    btnMove2Collection->setTitle("移入收藏", UIControlState::Normal);
    btnMove2Collection->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
    btnMove2Collection->setTitleColor(UIColor::lightGrayColor(), UIControlState::Disabled);
    btnMove2Collection->titleLabel()->setFont(cartFont(15));
    btnMove2Collection->setHidden(true);
    addSubview(btnMove2Collection);

    // Takes the same place as the checkout button. It starts hidden, and the mode switch shows one
    // of the two at a time.
    btnDelete = TLBButton::getWithFrame(
        CGRectMake(width - 100, 0, 100, 46), TLBControlAction { me, &TLCSCHomeZongJiView::btnClickDelete });
    btnDelete->setTitle("删除", UIControlState::Normal);
    btnDelete->setBackgroundImage(checkoutButtonImage("btn_SC_QuJieSuan_normal"), UIControlState::Normal);
    btnDelete->setBackgroundImage(checkoutButtonImage("btn_SC_QuJieSuan_disable"), UIControlState::Disabled);
    btnDelete->titleLabel()->setFont(cartFont(15));
    btnDelete->setHidden(true);
    addSubview(btnDelete);
}

void TLCSCHomeZongJiView::setModelSCInfo(const Ref<TLMSCInfoModel>& info)
{
    _modelSCInfo = info;
    setupValues();
}

// The second line is needed for a saving above zero, for the tax, or for both. Layout and mode
// switch both ask here, so they agree on it.
bool TLCSCHomeZongJiView::showsSecondLine() const
{
    return _modelSCInfo
        && (TLBMoneyCompute::isAboveZero(_modelSCInfo->cartDiscountAmount) || _modelSCInfo->isNeedShowGuanShui);
}

void TLCSCHomeZongJiView::setupValues()
{
    // Without a record the bar keeps the values it last showed.
    if (!_modelSCInfo)
        return;
    auto& info = *_modelSCInfo;
    double width = cartScreenWidth();
    bool allSelected = info.cartIsAllSelected == "Y";
    btnAllSelected->setSelected(allSelected);
    imgvSelectAll->setImage(UIImage::imageNamed(allSelected ? "icon_duigou0102" : "icon_duigou0101"));

    auto total = yuan(info.orderAmount);
    labOrderAmount->setText(total);
    // Measured without a limit, so that the total can grow to the left while its right edge stays
    // 10 points from the checkout button. On a screen 320 wide, a total 60 wide starts at x = 150
    // and its caption at x = 112.
    auto size = TLBUITools::getTextFrameWithText(total, cartFont(15),
        CGSize { std::numeric_limits<float>::max(), std::numeric_limits<float>::max() },
        NSLineBreakMode::ByWordWrapping);
    bool hasSaving = TLBMoneyCompute::isAboveZero(info.cartDiscountAmount);
    // The total moves up to make room for the second line; alone, it sits near the middle of the
    // bar.
    double y = showsSecondLine() ? 7 : 15.5;
    labOrderAmount->setFrame(CGRectMake(width - 110 - size.width, y, size.width, size.height));
    labZongJiTitle->setFrame(CGRectMake(width - 110 - size.width - 38, y, 38, size.height));
    if (showsSecondLine()) {
        labDiscountAmount->setHidden(false);
        // Ends at 74 + width - 184 = width - 110, the same right edge as the total.
        labDiscountAmount->setFrame(CGRectMake(74, 27, width - 184, 12));
        auto tax = "含税费:" + yuan(info.strTotalTariff);
        auto saving = "已省:" + yuan(info.cartDiscountAmount);
        // The last branch needs no test of its own: with no saving, showsSecondLine can only be
        // true because of the tax.
        if (hasSaving && info.isNeedShowGuanShui)
            labDiscountAmount->setText(tax + "  " + saving);
        else if (hasSaving)
            labDiscountAmount->setText(saving);
        else
            labDiscountAmount->setText(tax);
    } else {
        labDiscountAmount->setHidden(true);
        labDiscountAmount->setText("已省:¥0.00");
    }
    btnQuJieSuan->setTitle("去结算(" + std::to_string(info.selectTotalCount) + ")", UIControlState::Normal);
    // With nothing selected there is nothing to check out, so the button is disabled at a count of
    // 0.
    btnQuJieSuan->setEnabled(info.selectTotalCount > 0);
}

// Switches the visible set of views and stores the state that btnClickSCAllSelected reads later.
// Outside editing, the tick and the second line come from the cart record, so that should be set
// first. isAnyoneSelected enables or disables the action buttons of both modes, hidden ones
// included.
void TLCSCHomeZongJiView::exchangeStatusOfZongJiView2Editing(bool editing, bool allSelected, bool isAnyoneSelected)
{
    isEditing = editing;
    isAllSelected = allSelected;
    btnQuJieSuan->setEnabled(isAnyoneSelected);
    btnMove2Collection->setEnabled(isAnyoneSelected);
    btnDelete->setEnabled(isAnyoneSelected);
    bool ticked = editing ? allSelected : (_modelSCInfo && _modelSCInfo->cartIsAllSelected == "Y");
    imgvSelectAll->setImage(UIImage::imageNamed(ticked ? "icon_duigou0102" : "icon_duigou0101"));
    labDiscountAmount->setHidden(editing || !showsSecondLine());
    labZongJiTitle->setHidden(editing);
    labOrderAmount->setHidden(editing);
    btnQuJieSuan->setHidden(editing);
    btnMove2Collection->setHidden(!editing);
    btnDelete->setHidden(!editing);
}

// Hiding the picture and caption does not stop the separate button from taking touches, so it is
// disabled as well.
void TLCSCHomeZongJiView::setHiddenQuanXuan(bool hidden)
{
    imgvSelectAll->setHidden(hidden);
    labSelectTitle->setHidden(hidden);
    btnAllSelected->setEnabled(!hidden);
}

void TLCSCHomeZongJiView::btnClickSCAllSelected(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeZongJiView>();
    if (isEditing) {
        // Reports the state the user wants. isAllSelected stays as it is until the caller passes
        // the new value to exchangeStatusOfZongJiView2Editing.
        if (blockSCAllSelectedForEditing)
            blockSCAllSelectedForEditing(!isAllSelected);
        return;
    }
    // Read before the record is flipped below, since the parameters depend on the old state. The
    // tick picture is not redrawn here; it follows with the next setupValues or mode switch.
    bool wasAllSelected = _modelSCInfo && _modelSCInfo->cartIsAllSelected == "Y";
    btnAllSelected->setSelected(!btnAllSelected->isSelected());
    if (_modelSCInfo)
        _modelSCInfo->cartIsAllSelected = wasAllSelected ? "N" : "Y";
    // Select-all takes in the ordinary cart only; clearing clears both carts.
    Json params = { { "checkStatus", wasAllSelected ? 0 : 1 } };
    // From all selected, both parameter sets carry checkStatus 0 and the flag is false. Otherwise
    // the first carries 1, this one is null and the flag is true.
    Json overseas = wasAllSelected ? Json { { "checkStatus", 0 } } : Json();
    if (blockSCAllSelected)
        blockSCAllSelected(params, overseas, !wasAllSelected);
}

void TLCSCHomeZongJiView::btnClickMove2Collection(UIControl&)
{
    // As in the other tap handlers, keeps the bar alive while the block runs, even if the block
    // removes it from the screen.
    auto protectedSelf = self<TLCSCHomeZongJiView>();
    if (blockMove2Collection)
        blockMove2Collection();
}

void TLCSCHomeZongJiView::btnClickDelete(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeZongJiView>();
    if (blockDelete)
        blockDelete();
}

// Passes no count or amount along; the receiver has to take them from the cart itself.
void TLCSCHomeZongJiView::btnClickSCQuJieSuan(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeZongJiView>();
    if (blockSCQuJieSuan)
        blockSCQuJieSuan();
}
