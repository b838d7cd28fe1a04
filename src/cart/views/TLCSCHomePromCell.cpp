/*
 * Lays out one promotion row from its model, either collapsed, from ready-made frames, or
 * expanded, as up to two promotion lists. setModelGoodsPlug does the whole job on each bind: it
 * drops the old labels, picks the layout, then adds or hides the category extras. Whether the row
 * is expanded is kept in the model as isPromLaunched, not in the cell, so it outlives reuse; the
 * show-all button flips it and binds the same model again. The lists, separator and arrows are
 * made on first use and later only hidden, so a path has to hide what it does not show.
 */
#include "src/cart/views/TLCSCHomePromCell.h"

#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/cart/TLMSCShopPromAddModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/cart/views/TLCSCHomeArrowView.h"
#include "src/cart/views/TLCSCHomePromView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIBezierPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLCSCHomePromCellTriangleView)
TULO_REGISTER_CLASS(TLCSCHomePromCell)

namespace {

// Anything that is not an array counts as 0, whereas Json's own size() gives 1 for a string or
// number and the key count for an object. A result above 0 therefore also means that at(0) is
// valid.
size_t promArraySize(const Json& value) { return value.is_array() ? value.size() : 0; }

}

void TLCSCHomePromCellTriangleView::drawRect(const CGRect&)
{
    double width = bounds().size.width;
    auto path = UIBezierPath::bezierPath();
    // In the 7-point wide view the tip is at (3.5, 4) and the top edge runs from 0 to 7. Only the
    // top 4 of the view's 20 points are painted.
    path->moveToPoint({ width / 2, 4 });
    path->addLineToPoint({ width, 0 });
    path->addLineToPoint({ 0, 0 });
    path->closePath();
    CartViewSupport::cartHex("#ef3030")->setFill();
    path->fill();
}

Ref<TLCSCHomePromCell> TLCSCHomePromCell::scHomePromCellInTableView(UITableView& tableView)
{
    // The cast gives null both for an empty queue and for a cell of another class; a new cell is
    // made in either case.
    if (auto cell
        = std::dynamic_pointer_cast<TLCSCHomePromCell>(tableView.dequeueReusableCellWithIdentifier(identifier())))
        return cell;
    auto cell = std::make_shared<TLCSCHomePromCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier());
    cell->setIsDivider(false);
    return cell;
}

void TLCSCHomePromCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    initialize();
}

void TLCSCHomePromCell::initialize()
{
    using namespace CartViewSupport;
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = cartScreenWidth();
    auto content = contentView();
    // This place is provisional: layoutSubviews moves the button to the bottom right once the
    // content size is known.
    btnShowAll = TLBButton::getWithFrame(CGRectMake(width - 53, 0, 53, 50),
        TLBControlAction { self<TLCSCHomePromCell>(), &TLCSCHomePromCell::btnClickShowAll });
    btnShowAll->setHidden(true);
    btnShowAll->setImage(UIImage::imageNamed("goodsDetail_jiantou_xia"), UIControlState::Normal);
    btnShowAll->setImage(UIImage::imageNamed("goodsDetail_jiantou_xia"), UIControlState::Highlighted);
    btnShowAll->setImageEdgeInsets(UIEdgeInsets { 0, 24, 0, 10 });
    content->addSubview(btnShowAll);
    viewTriangle = TLBView::getWithFrame<TLCSCHomePromCellTriangleView>(CGRectMake(0, 0, 7, 20));
    viewTriangle->setBackgroundColor(UIColor::clearColor());
    viewTriangle->setHidden(true);
    content->addSubview(viewTriangle);
    // Has no height until addCategoryExtras stretches it for a category row.
    viewTriangleLine = TLBView::getWithFrame(CGRectMake(21, 0, 0.5, 0));
    viewTriangleLine->setBackgroundColor(cartRGB(210, 210, 210));
    viewTriangleLine->setHidden(true);
    content->addSubview(viewTriangleLine);
    double h = cartHairline();
    imgvLine = TLBImageView::getWithFrame(CGRectMake(0, 0, width, h));
    imgvLine->setBackgroundColor(cartHex("#d2d2d2"));
    content->addSubview(imgvLine);
}

void TLCSCHomePromCell::setFrame(const CGRect& frame)
{
    CGRect applied = frame;
    // Widens the cell by 10 points on each side: x 0 and width 320 become -10 and 340. Pass the
    // plain frame, because one read back from the cell and set again would be widened twice.
    if (ControlStyle::systemVersion() < 7 && style != 1) {
        applied.origin.x -= 10;
        applied.size.width += 20;
    }
    SBTableViewCell::setFrame(applied);
}

void TLCSCHomePromCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    // The show-all button and the foot hairline stay pinned to the bottom right.
    auto bounds = contentView()->bounds();
    btnShowAll->setFrame(CGRectMake(bounds.size.width - 53, bounds.size.height - 50, 53, 50));
    auto line = imgvLine->frame();
    // Keeps the line's own size and moves only its origin, so the width set while binding
    // survives.
    imgvLine->setFrame(CGRectMake(
        bounds.size.width - line.size.width, bounds.size.height - line.size.height, line.size.width, line.size.height));
    // Labels and lists are added after the button during binding and would otherwise lie over it
    // and take its taps.
    contentView()->bringSubviewToFront(btnShowAll);
}

void TLCSCHomePromCell::prepareForReuse()
{
    SBTableViewCell::prepareForReuse();
    // Tests the member rather than calling viewPC(), which would build a list just to hide it.
    if (_viewPC)
        _viewPC->setHidden(true);
    if (_viewPN)
        _viewPN->setHidden(true);
}

Ref<TLCSCHomePromView> TLCSCHomePromCell::viewPC()
{
    if (!_viewPC) {
        // Type 1 is the list with choice marks; viewPN uses type 0, the plain one.
        _viewPC = TLCSCHomePromView::scHomePromViewWithType(1);
        _viewPC->setHidden(true);
        contentView()->addSubview(_viewPC);
    }
    return _viewPC;
}

Ref<TLCSCHomePromView> TLCSCHomePromCell::viewPN()
{
    if (!_viewPN) {
        _viewPN = TLCSCHomePromView::scHomePromViewWithType(0);
        _viewPN->setHidden(true);
        contentView()->addSubview(_viewPN);
    }
    return _viewPN;
}

Ref<TLBView> TLCSCHomePromCell::viewLine()
{
    if (!_viewLine) {
        _viewLine = TLBView::getWithFrame(CGRect {});
        _viewLine->setBackgroundColor(CartViewSupport::cartHex("#e6e6e6"));
        _viewLine->setHidden(true);
        // As a child of the choice list the separator disappears with it and uses its coordinates.
        // Asking for the separator also makes that list if there is none yet.
        viewPC()->addSubview(_viewLine);
    }
    return _viewLine;
}

Ref<TLCSCHomeArrowView> TLCSCHomePromCell::viewArrow4Prom()
{
    if (!_viewArrow4Prom) {
        // The cell owns the arrow, so a strong reference in the arrow's block could keep the cell
        // alive for good.
        std::weak_ptr<TLCSCHomePromCell> weakSelf = self<TLCSCHomePromCell>();
        _viewArrow4Prom
            = TLCSCHomeArrowView::scHomeArrowViewWithPoint({ CartViewSupport::cartScreenWidth() - 80, 15 }, [weakSelf] {
                  if (auto strongSelf = weakSelf.lock())
                      strongSelf->linkTapped(1);
              });
        _viewArrow4Prom->setHidden(true);
        contentView()->addSubview(_viewArrow4Prom);
    }
    return _viewArrow4Prom;
}

Ref<TLCSCHomeArrowView> TLCSCHomePromCell::viewArrow4HuanGou()
{
    if (!_viewArrow4HuanGou) {
        std::weak_ptr<TLCSCHomePromCell> weakSelf = self<TLCSCHomePromCell>();
        // The y of 40 is only a start value; addCategoryExtras sets the real one before it shows
        // the link.
        _viewArrow4HuanGou
            = TLCSCHomeArrowView::scHomeArrowViewWithPoint({ CartViewSupport::cartScreenWidth() - 80, 40 }, [weakSelf] {
                  if (auto strongSelf = weakSelf.lock())
                      strongSelf->linkTapped(0);
              });
        _viewArrow4HuanGou->hiddenArrow(true);
        _viewArrow4HuanGou->setHidden(true);
        contentView()->addSubview(_viewArrow4HuanGou);
    }
    return _viewArrow4HuanGou;
}

void TLCSCHomePromCell::setModelGoodsPlug(const Ref<TLFSCGoodsPlugModel>& model)
{
    _modelGoodsPlug = model;
    auto content = contentView();
    // Loops over a copy, since removing a view changes the content view's own list.
    auto subviews = content->subviews();
    for (auto& view : subviews) {
        // Catches the tags and descriptions that drawFrameEntry added for the last model. Labels
        // inside the lists or arrows are not direct children and stay.
        if (std::dynamic_pointer_cast<TLBLabel>(view))
            view->removeFromSuperview();
    }
    if (!model)
        return;
    bool isShopRow = model->enumModelType == TLFSCGoodsPlugModel::shopPromotionRow;
    if (isShopRow && model->isPromLaunched) {
        layoutExpandedShopRow();
        // Shown whatever the number of promotions, because this button is the way back to the
        // collapsed row.
        btnShowAll->setHidden(false);
        btnShowAll->imageView()->setTransform(CGAffineTransformMakeRotation(M_PI));
        btnShowAll->setImageEdgeInsets(UIEdgeInsets { 10, 24, 0, 10 });
    } else {
        layoutCollapsed();
        // Undoes the half turn that an expanded row may have left on this button, whether in this
        // row or before reuse.
        btnShowAll->imageView()->setTransform(CGAffineTransformIdentity);
        btnShowAll->setImageEdgeInsets(UIEdgeInsets { 0, 24, 0, 10 });
    }
    if (model->enumModelType == TLFSCGoodsPlugModel::categoryPromotionRow) {
        addCategoryExtras();
    } else {
        // A category row hides this line and may have used the triangle and arrows, so each other
        // kind puts the line back and hides the rest. The arrows are tested first so that none is
        // made just to be hidden.
        auto line = imgvLine->frame();
        line.size.width = CartViewSupport::cartScreenWidth();
        imgvLine->setFrame(line);
        imgvLine->setHidden(false);
        viewTriangle->setHidden(true);
        viewTriangleLine->setHidden(true);
        if (_viewArrow4Prom)
            _viewArrow4Prom->setHidden(true);
        if (_viewArrow4HuanGou)
            _viewArrow4HuanGou->setHidden(true);
    }
    // The row's height may differ now, so the button and the hairline have to be pinned again.
    setNeedsLayout();
}

bool TLCSCHomePromCell::drawFrameEntry(const Json& entry, bool isSeveral, bool isShopRow)
{
    using namespace CartViewSupport;
    auto content = contentView();
    auto tagText = JsonField::text(entry, "strLabel");
    bool withTag = !tagText.empty();
    if (withTag) {
        // Positions come from the model as rectangles in text form; nothing is measured here.
        auto tag = TLBLabel::getWithFrame(CGRectFromString(JsonField::text(entry, "rectNLabel")), tagText,
            UIColor::whiteColor(), cartFont(12), NSTextAlignment::Center);
        tag->layer()->cornerRadius = 2;
        tag->layer()->masksToBounds = true;
        tag->setBackgroundColor(cartRGB(255, 0, 0));
        content->addSubview(tag);
        // Among several promotions a tagged entry shows its tag alone and never counts as long. An
        // entry without a tag goes on to its description.
        if (isSeveral)
            return false;
    }
    auto rect = CGRectFromString(JsonField::text(entry, "rectNDesc"));
    auto text = JsonField::text(entry, "strDesc");
    auto description = TLBLabel::getWithFrame(rect, text, cartRGB(51, 51, 51), cartFont(13));
    description->setBackgroundColor(UIColor::clearColor());
    description->numberOfLines = isShopRow ? 1 : 0;
    content->addSubview(description);
    // Measures the full text at the label's width with ample height, so it counts the lines the
    // text needs, not the one line a shop row shows. A text of three lines answers true.
    return TLBUITools::getTextAllRowWithText(
               text, cartFont(13), CGSize { rect.size.width, 10000 }, NSLineBreakMode::ByCharWrapping)
        > 1;
}

void TLCSCHomePromCell::layoutCollapsed()
{
    auto& model = *_modelGoodsPlug;
    if (_viewPC)
        _viewPC->setHidden(true);
    if (_viewPN)
        _viewPN->setHidden(true);
    if (model.enumModelType == TLFSCGoodsPlugModel::shopPromotionRow) {
        size_t frames = promArraySize(model.aryDianPuPromFrames);
        // With isTuloProm set only the number of frames counts. Otherwise two choosable promotions
        // are enough, so a shop with one frame and three choosable promotions still gets the
        // button.
        bool wanted = model.isTuloProm ? frames > 1 : (promArraySize(model.aryDianPuSelectProm) >= 2 || frames > 1);
        bool isLong = false;
        if (model.aryDianPuPromFrames.is_array()) {
            // The call has to stand left of the ||. The other way round, the first long entry
            // would short-circuit the rest and they would not be drawn.
            for (const auto& entry : model.aryDianPuPromFrames)
                isLong = drawFrameEntry(entry, frames > 1, true) || isLong;
        }
        btnShowAll->setHidden(!(wanted || isLong));
        return;
    }
    // Only the first frame is drawn. Passing false twice gives it both tag and description, with
    // no limit on lines.
    if (model.enumModelType == TLFSCGoodsPlugModel::categoryPromotionRow && promArraySize(model.aryPinLeiFrames) > 0)
        drawFrameEntry(model.aryPinLeiFrames.at(0), false, false);
    btnShowAll->setHidden(true);
}

void TLCSCHomePromCell::showList(const Ref<TLCSCHomePromView>& list, double y)
{
    // Must come before the height is asked for, since the list measures the rows it takes from
    // this model. The frame then has the full height of the rows.
    list->setModelGoodsPlug(_modelGoodsPlug);
    list->setFrame(CGRectMake(0, y, CartViewSupport::cartScreenWidth(), list->calculateHeigth()));
    list->setHidden(false);
    std::weak_ptr<TLCSCHomePromCell> weakSelf = self<TLCSCHomePromCell>();
    // The weak reference avoids a cycle, as the cell owns the list that holds this block.
    // isHaiWaiGou is read at the time of the tap, from the model the cell has then.
    list->blockBtnClickSelectedProm = [weakSelf](const Json& params) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->blockBtnClickSelectedProm)
            return;
        bool isHaiWaiGou = strongSelf->_modelGoodsPlug && strongSelf->_modelGoodsPlug->isHaiWaiGou;
        strongSelf->blockBtnClickSelectedProm(params, isHaiWaiGou);
    };
}

void TLCSCHomePromCell::layoutExpandedShopRow()
{
    auto& model = *_modelGoodsPlug;
    double width = CartViewSupport::cartScreenWidth();
    double y = 0;
    bool showPlain = false;
    bool showChoice = false;
    bool showSeparator = false;
    size_t gifts = promArraySize(model.aryDianPuManZengProm());
    size_t choosable = promArraySize(model.aryDianPuSelectProm);
    if (model.isTuloProm) {
        showPlain = promArraySize(model.aryDianPuProm) > 0;
        if (showPlain) {
            showList(viewPN(), 0);
            y = CartViewSupport::cartBottomOf(viewPN()->frame());
        }
    } else if (gifts == 0 && choosable == 0) {
        showChoice = true;
        showList(viewPC(), 0);
        y = CartViewSupport::cartBottomOf(viewPC()->frame());
    } else {
        // A single choosable promotion is no choice and gets no list. With two or more the choice
        // list comes first: if it is 80 high and the gift list 50, the gifts start at 80, the
        // separator lies at 79.5 and y ends at 130.
        if (choosable >= 2) {
            showChoice = true;
            showList(viewPC(), 0);
            y = viewPC()->frame().size.height;
            if (gifts > 0) {
                showSeparator = true;
                viewLine()->setFrame(CGRectMake(10, y - 0.5, width - 10, 0.5));
            }
        }
        if (gifts > 0) {
            showPlain = true;
            showList(viewPN(), y);
            y += viewPN()->frame().size.height;
        }
    }
    // A list left over from an earlier bind is hidden here. Reading the members keeps this from
    // creating one.
    if (_viewPC && !showChoice)
        _viewPC->setHidden(true);
    if (_viewPN && !showPlain)
        _viewPN->setHidden(true);
    if (_viewLine)
        _viewLine->setHidden(!showSeparator);
    // Hands the height of the lists back through the model; it is 0 when no list was shown.
    model.fltDianPuPromNormal = y;
}

void TLCSCHomePromCell::addCategoryExtras()
{
    auto& model = *_modelGoodsPlug;
    imgvLine->setHidden(true);
    // Points into the model's own array, so the array must not change while entry is in use.
    const Json* entry = promArraySize(model.aryPinLeiFrames) > 0 ? &model.aryPinLeiFrames.at(0) : nullptr;
    if (entry && entry->is_object() && !entry->empty()) {
        auto tag = CGRectFromString(JsonField::text(*entry, "rectNLabel"));
        double tagBottom = CartViewSupport::cartBottomOf(tag);
        auto triangle = viewTriangle->frame();
        viewTriangle->setFrame(CGRectMake(18, tagBottom, triangle.size.width, triangle.size.height));
        viewTriangle->setHidden(false);
        viewTriangle->setNeedsDisplay();
        // Runs from the triangle's tip, 4 points below the tag, to fltDianPuPromNormal. With a tag
        // bottom of 31 and a value of 90 it starts at 35 and is 55 high; max keeps the height from
        // going negative when the tag reaches lower.
        viewTriangleLine->setFrame(
            CGRectMake(21, tagBottom + 4, 0.5, std::max(0.0, model.fltDianPuPromNormal - tagBottom - 4)));
        viewTriangleLine->setHidden(false);
    } else {
        viewTriangle->setHidden(true);
        viewTriangleLine->setHidden(true);
    }
    // Only the first general promotion supplies links. An empty list and a null first entry end
    // the same way, with both arrows hidden.
    auto general = model.aryGeneralPromotions.empty() ? nullptr : model.aryGeneralPromotions.front();
    if (!general) {
        if (_viewArrow4Prom)
            _viewArrow4Prom->setHidden(true);
        if (_viewArrow4HuanGou)
            _viewArrow4HuanGou->setHidden(true);
        return;
    }
    viewArrow4Prom()->setTitle(Json(general->promFlag));
    viewArrow4Prom()->setHidden(false);
    if (general->huangouLists.empty()) {
        if (_viewArrow4HuanGou)
            _viewArrow4HuanGou->setHidden(true);
        return;
    }
    auto exchange = viewArrow4HuanGou();
    auto frame = exchange->frame();
    // Placed from the bottom up: with fltDianPuPromNormal at 90 the link lies at y 74.
    frame.origin.y = model.fltDianPuPromNormal - 16;
    exchange->setFrame(frame);
    exchange->setTitle(Json(general->huangouFlag));
    exchange->setHidden(false);
}

void TLCSCHomePromCell::linkTapped(long kind)
{
    // Keeps the cell alive through the event, whose handler may rebuild the table and let go of
    // it.
    auto protectedSelf = self<TLCSCHomePromCell>();
    if (!blockSelectYouHuiCouDan || !_modelGoodsPlug || _modelGoodsPlug->aryGeneralPromotions.empty())
        return;
    // Looked up at the tap rather than stored with the link, so the event matches the model bound
    // now.
    auto general = _modelGoodsPlug->aryGeneralPromotions.front();
    if (!general)
        return;
    if (kind == 1)
        blockSelectYouHuiCouDan(1, general->promId, general->promFlag);
    else
        blockSelectYouHuiCouDan(0, "", general->huangouFlag);
}

void TLCSCHomePromCell::btnClickShowAll(UIControl&)
{
    auto protectedSelf = self<TLCSCHomePromCell>();
    if (!_modelGoodsPlug)
        return;
    _modelGoodsPlug->isPromLaunched = !_modelGoodsPlug->isPromLaunched;
    // Binding the same model again redraws the row in its new state. The event follows, so after
    // an expansion its handler already finds the new list height in fltDianPuPromNormal.
    setModelGoodsPlug(_modelGoodsPlug);
    if (blockShowAllProm)
        blockShowAllProm();
}
