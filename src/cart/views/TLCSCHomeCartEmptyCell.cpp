/*
 * Shows the empty cart: a picture, a fixed text and buttons that depend on the promotion and the
 * login state. The factory stores the cell height first, and setModelSCEmptyProm then centres the
 * group in it, so that order has to be kept. Subviews are made on first use by their getters and
 * kept for reuse; the model setter places them and shows or hides the optional ones. Taps end in
 * the owner's callbacks.
 */
#include "src/cart/views/TLCSCHomeCartEmptyCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLCSCHomeCartEmptyCell)

using namespace CartViewSupport;

namespace {

constexpr const char* emptyCartText = "此处略冷清...";

// A missing user or missing base info counts as logged out.
bool emptyCartIsLoggedIn()
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

}

Ref<TLCSCHomeCartEmptyCell> TLCSCHomeCartEmptyCell::scHomeCartEmptyCellInTableView(
    UITableView& tableView, double cellHeight)
{
    auto cell = reusableCell<TLCSCHomeCartEmptyCell>(tableView, identifier());
    // Set on each request, because a reused cell may still hold another height.
    cell->fltCellHeight = cellHeight;
    return cell;
}

void TLCSCHomeCartEmptyCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    setIsDivider(false);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
}

// The parent of the other views. Its frame is empty until setModelSCEmptyProm sets it, since the
// height depends on the model.
Ref<TLBView> TLCSCHomeCartEmptyCell::viewBg()
{
    if (!_viewBg) {
        _viewBg = TLBView::getWithFrame(CGRect {});
        _viewBg->setBackgroundColor(UIColor::clearColor());
        contentView()->addSubview(_viewBg);
    }
    return _viewBg;
}

Ref<TLBImageView> TLCSCHomeCartEmptyCell::imgvBaoBei()
{
    if (!_imgvBaoBei) {
        // Centred by hand: on a 320-point screen x is (320 - 170) / 2 = 75.
        _imgvBaoBei = TLBImageView::getWithFrame(CGRectMake((cartScreenWidth() - 170) / 2, 0, 170, 170));
        _imgvBaoBei->setImage(UIImage::imageNamed("bj_baobei"));
        viewBg()->addSubview(_imgvBaoBei);
    }
    return _imgvBaoBei;
}

Ref<TLBLabel> TLCSCHomeCartEmptyCell::labelTipEmpty()
{
    if (!_labelTipEmpty) {
        _labelTipEmpty = TLBLabel::getWithFrame(CGRectMake(50, 190, cartScreenWidth() - 100, 14), emptyCartText,
            cartRGB(153, 153, 153), cartFont(14), NSTextAlignment::Center);
        viewBg()->addSubview(_labelTipEmpty);
    }
    return _labelTipEmpty;
}

Ref<TLBLabel> TLCSCHomeCartEmptyCell::labelTip()
{
    if (!_labelTip) {
        // Built without a frame or text; both depend on the model.
        _labelTip = TLBLabel::getWithFrame(CGRect {}, "", cartHex("#ff8000"), cartFont(14), NSTextAlignment::Center);
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLCSCHomeCartEmptyCell>(), &TLCSCHomeCartEmptyCell::tapTip);
        _labelTip->addGestureRecognizer(tap);
        viewBg()->addSubview(_labelTip);
    }
    return _labelTip;
}

Ref<TLBButton> TLCSCHomeCartEmptyCell::btnCuXiao()
{
    if (!_btnCuXiao) {
        // Shares btnClickQG with the "立即抢购" button, so the small arrow beside the hint leads to
        // the same place.
        _btnCuXiao = TLBButton::getWithFrame(
            CGRect {}, TLBControlAction { self<TLCSCHomeCartEmptyCell>(), &TLCSCHomeCartEmptyCell::btnClickQG });
        _btnCuXiao->setImage(UIImage::imageNamed("gwc_icon_jiatou"), UIControlState::Normal);
        _btnCuXiao->setImage(UIImage::imageNamed("gwc_icon_jiatou"), UIControlState::Highlighted);
        viewBg()->addSubview(_btnCuXiao);
    }
    return _btnCuXiao;
}

Ref<TLBButton> TLCSCHomeCartEmptyCell::btnQG()
{
    if (!_btnQG) {
        _btnQG = TLBButton::getTypeB30WithFrame(CGRect {},
            TLBControlAction { self<TLCSCHomeCartEmptyCell>(), &TLCSCHomeCartEmptyCell::btnClickQG }, "立即抢购");
        viewBg()->addSubview(_btnQG);
    }
    return _btnQG;
}

Ref<TLBButton> TLCSCHomeCartEmptyCell::btnKanShouCang()
{
    if (!_btnKanShouCang) {
        _btnKanShouCang = TLBButton::getTypeB30WithFrame(CGRect {},
            TLBControlAction { self<TLCSCHomeCartEmptyCell>(), &TLCSCHomeCartEmptyCell::btnClickKanShouCang },
            "看收藏");
        viewBg()->addSubview(_btnKanShouCang);
    }
    return _btnKanShouCang;
}

Ref<TLBButton> TLCSCHomeCartEmptyCell::btnXianGG()
{
    if (!_btnXianGG) {
        _btnXianGG = TLBButton::getTypeB30WithFrame(CGRect {},
            TLBControlAction { self<TLCSCHomeCartEmptyCell>(), &TLCSCHomeCartEmptyCell::btnClickXianGG }, "先逛逛");
        viewBg()->addSubview(_btnXianGG);
    }
    return _btnXianGG;
}

// Lays out one of three cases: promotion, logged in, or logged out. Each case sets the visibility
// of the optional views again, because a reused cell may come from another one. A null model
// counts as no promotion.
void TLCSCHomeCartEmptyCell::setModelSCEmptyProm(const Ref<TLMSCEmptyPromModel>& model)
{
    _modelSCEmptyProm = model;
    double width = cartScreenWidth();
    bool hasPromotion = model && model->hasPrometion == "Y";
    // The extra 34 points hold the hint row. With it the buttons start at 284 - 36 = 248, without
    // it at 250 - 36 = 214, where the hint would be.
    double group = hasPromotion ? 284 : 250;
    // In a cell 484 high, a group of 284 starts at y = 100. A cell lower than the group gives a
    // negative y, and the group sticks out equally above and below.
    viewBg()->setFrame(CGRectMake(0, (fltCellHeight - group) / 2, width, group));
    imgvBaoBei();
    labelTipEmpty();
    // The hint line's text follows the model in both cases; only a promotion shows it.
    labelTip()->setText(model && !model->markedWords.empty() ? model->markedWords : emptyCartText);

    if (hasPromotion) {
        auto tip = labelTip();
        auto size = TLBUITools::getTextFrameWithText(
            tip->text(), cartFont(14), CGSize { width - 100, 14 }, NSLineBreakMode::ByWordWrapping);
        // Rounded up, so that a fraction lost in the frame does not clip the last character.
        double tipWidth = std::ceil(size.width);
        double tipHeight = std::ceil(size.height);
        // Measured again with practically no width limit: the first measurement is bounded by
        // width - 100 and cannot tell whether the text would need more than one row.
        auto fullSize = TLBUITools::getTextFrameWithText(
            tip->text(), cartFont(14), CGSize { 100000, 14 }, NSLineBreakMode::ByWordWrapping);
        if (fullSize.width > width - 100) {
            auto trunk = TLBUITools::getTrunkStringForMore(tip->text(), "", width - 100, 14, 1);
            tip->setText(JsonField::text(trunk, "str"));
            // The width measured before belonged to the uncut text, so the cut one gets the full
            // allowed width.
            tipWidth = width - 100;
        }
        // Moves the hint 6 points left of centre to make room for the arrow: at 320, a text 140
        // wide starts at (320 - 140 - 12) / 2 = 84. The arrow's frame is derived from this one, so
        // it has to be set first.
        tip->setFrame(CGRectMake((width - tipWidth - 12) / 2, 214, tipWidth, tipHeight));
        tip->setHidden(false);
        // Labels take no touches by default, and the hint's tap recognizer would stay silent
        // without this.
        tip->userInteractionEnabled = true;
        btnCuXiao()->setFrame(CGRectMake(cartRightOf(tip->frame()) + 4, 216, 14, 14));
        btnCuXiao()->setHidden(false);
        btnQG()->setFrame(CGRectMake((width - 112) / 2, group - 36, 112, 36));
        btnQG()->setHidden(false);
        btnKanShouCang()->setHidden(true);
        btnXianGG()->setHidden(true);
        return;
    }
    // Undoes what the promotion case did to a cell that is now reused.
    labelTip()->setFrame(CGRect {});
    labelTip()->setHidden(true);
    labelTip()->userInteractionEnabled = false;
    btnCuXiao()->setHidden(true);
    btnQG()->setHidden(true);
    // Read while the model is being set, so a cell already on screen changes after a login only
    // when the model is set again.
    if (emptyCartIsLoggedIn()) {
        // 236 is two 112-point buttons with a gap of 12, which also gives the 124 below. At 320
        // they start at 42 and 166.
        float left = static_cast<float>((width - 236) / 2);
        btnKanShouCang()->setFrame(CGRectMake(left, group - 36, 112, 36));
        btnKanShouCang()->setHidden(false);
        btnXianGG()->setFrame(CGRectMake(left + 124, group - 36, 112, 36));
    } else {
        btnKanShouCang()->setHidden(true);
        // Alone, "先逛逛" is centred, and this also moves it back from the right-hand place it has
        // when logged in.
        btnXianGG()->setFrame(CGRectMake((width - 112) / 2, group - 36, 112, 36));
    }
    btnXianGG()->setHidden(false);
}

void TLCSCHomeCartEmptyCell::tapTip(UIGestureRecognizer&)
{
    // The owner's callback may reload the table and release this cell; the reference keeps it
    // alive until the call ends. The button handlers below do the same.
    auto protectedSelf = self<TLCSCHomeCartEmptyCell>();
    if (blockBtnQG)
        blockBtnQG();
}

void TLCSCHomeCartEmptyCell::btnClickQG(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCartEmptyCell>();
    if (blockBtnQG)
        blockBtnQG();
}

void TLCSCHomeCartEmptyCell::btnClickKanShouCang(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCartEmptyCell>();
    if (blockBtnKanShouCang)
        blockBtnKanShouCang();
}

void TLCSCHomeCartEmptyCell::btnClickXianGG(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeCartEmptyCell>();
    if (blockBtnXianGG)
        blockBtnXianGG();
}
