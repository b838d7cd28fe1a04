/*
 * Shows a goods line's promotions as a list with a single tick and hands the new choice to
 * blockOK2Choice. setAryYouHui sets strSelected, the tick on screen, from selected, the mark the
 * record arrived with, and stores the row heights on the records. Taps move strSelected alone, and
 * the cells are redrawn from it. OK compares the two marks, so the block gets parameters for a
 * moved tick and null otherwise.
 */
#include "src/cart/views/TLCSCHomeYouHuiView.h"

#include "src/cart/TLMShopPromModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <limits>

TULO_REGISTER_CLASS(TLCSCYouHuiCell)
TULO_REGISTER_CLASS(TLCSCHomeYouHuiView)

using namespace CartViewSupport;

Ref<TLCSCYouHuiCell> TLCSCYouHuiCell::youhuiCell(UITableView& tableView, const Ref<TLMShopPromModel>& promotion)
{
    auto cell = std::dynamic_pointer_cast<TLCSCYouHuiCell>(tableView.dequeueReusableCellWithIdentifier(identifier()));
    if (!cell) {
        cell = std::make_shared<TLCSCYouHuiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier());
        // Set once at creation, as no row of this sheet has a divider and a reused cell keeps the
        // setting.
        cell->setIsDivider(false);
    }
    cell->setModel(promotion);
    return cell;
}

Ref<TLBImageView> TLCSCYouHuiCell::imgIcon()
{
    if (!_imgIcon) {
        _imgIcon = TLBImageView::getWithFrame(CGRect {});
        contentView()->addSubview(_imgIcon);
    }
    return _imgIcon;
}

Ref<TLBLabel> TLCSCYouHuiCell::labDesc()
{
    if (!_labDesc) {
        _labDesc = TLBLabel::getWithFrame(CGRect {}, "", cartRGB(51, 51, 51), cartFont(13));
        _labDesc->numberOfLines = 0;
        _labDesc->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        contentView()->addSubview(_labDesc);
    }
    return _labDesc;
}

// Needs the heights and the tick that setAryYouHui puts on the record. A null record leaves the
// views as they were.
void TLCSCYouHuiCell::setModel(const Ref<TLMShopPromModel>& promotion)
{
    _model = promotion;
    if (!promotion)
        return;
    // Tick and text are both centred on the row: in a row of 44 with a 16-high text the tick
    // starts at y = 11 and the text at y = 14.
    imgIcon()->setFrame(CGRectMake(18.5, (promotion->fltCellH - 22) / 2, 22, 22));
    imgIcon()->setImage(UIImage::imageNamed(promotion->strSelected == "Y" ? "icon_duigou0102" : "icon_duigou0101"));
    labDesc()->setFrame(CGRectMake(
        59, (promotion->fltCellH - promotion->fltDescLabelH) / 2, cartScreenWidth() - 69, promotion->fltDescLabelH));
    labDesc()->setText(promotion->promDesc);
}

Ref<TLCSCHomeYouHuiView> TLCSCHomeYouHuiView::scHomeYouHuiView(const std::vector<Ref<NSObject>>& promotions)
{
    auto sheet
        = TLBView::getWithFrame<TLCSCHomeYouHuiView>(CGRectMake(0, 0, cartScreenWidth(), 0.6 * cartScreenHeight()));
    sheet->setAryYouHui(promotions);
    return sheet;
}

// Widens the list to the base type and uses the other overload, so both ways in share the same
// filtering and sizing.
Ref<TLCSCHomeYouHuiView> TLCSCHomeYouHuiView::scHomeYouHuiView(const std::vector<Ref<TLMShopPromModel>>& promotions)
{
    return scHomeYouHuiView(std::vector<Ref<NSObject>>(promotions.begin(), promotions.end()));
}

void TLCSCHomeYouHuiView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    setupSubViews();
}

void TLCSCHomeYouHuiView::setupSubViews()
{
    auto parts = cartSheetListAndOK(*this, self<TLCSCHomeYouHuiView>(),
        TLBControlAction { self<TLCSCHomeYouHuiView>(), &TLCSCHomeYouHuiView::btnClickOK });
    tviewContent = parts.list;
    btnOK = parts.ok;
}

void TLCSCHomeYouHuiView::setAryYouHui(const std::vector<Ref<NSObject>>& promotions)
{
    _aryYouHui.clear();
    for (auto& element : promotions) {
        auto promotion = std::dynamic_pointer_cast<TLMShopPromModel>(element);
        // Skipped elements get no row, so _aryYouHui can be shorter than the list passed in.
        if (!promotion)
            continue;
        // Drops a tick left on the shared record by an earlier sheet whose choice was not taken
        // over.
        promotion->strSelected = promotion->selected;
        double height = cartSheetTextHeight(promotion->promDesc);
        // A text up to 16 high gives a row of 44; one 40 high gives a row of 60, with 10 above and
        // 10 below.
        promotion->fltCellH = height <= 16 ? 44 : height + 20;
        promotion->fltDescLabelH = height <= 16 ? 16 : height;
        _aryYouHui.push_back(promotion);
    }
    tviewContent->reloadData();
}

Json TLCSCHomeYouHuiView::ok2PostData() const
{
    // Only a promotion that is ticked now and arrived unselected counts. Moving the tick from A to
    // B returns B's promId; moving it back to A returns null.
    for (auto& promotion : _aryYouHui) {
        if (promotion->strSelected == "Y" && promotion->selected == "N")
            return Json { { "promotionId", promotion->promId }, { "businessType", "1" } };
    }
    return Json();
}

void TLCSCHomeYouHuiView::btnClickOK(UIControl&)
{
    auto protectedSelf = self<TLCSCHomeYouHuiView>();
    // The block is called for null as well, so its receiver must check for null before using the
    // parameters.
    if (blockOK2Choice)
        blockOK2Choice(ok2PostData());
}

long TLCSCHomeYouHuiView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(_aryYouHui.size());
}

Ref<UITableViewCell> TLCSCHomeYouHuiView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    return TLCSCYouHuiCell::youhuiCell(table, _aryYouHui.at(static_cast<size_t>(indexPath.row())));
}

std::optional<CGFloat> TLCSCHomeYouHuiView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return _aryYouHui.at(static_cast<size_t>(indexPath.row()))->fltCellH;
}

// Exactly the tapped row ends up ticked. Tapping it again keeps the tick, unlike in the warranty
// sheet, so a promotion can be exchanged here but not cleared.
void TLCSCHomeYouHuiView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    for (size_t index = 0; index < _aryYouHui.size(); ++index)
        _aryYouHui[index]->strSelected = index == row ? "Y" : "N";
    table.reloadData();
}
