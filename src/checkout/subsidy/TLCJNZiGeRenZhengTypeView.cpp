/*
 * Lists the certificate names in a table and reports the tapped row number as the type. The names
 * come from TLJNZGRZCertificate, so their order there decides which type a row stands for; sorting
 * or filtering aryTypes would break that link.
 */
#include "src/checkout/subsidy/TLCJNZiGeRenZhengTypeView.h"

#include "src/checkout/subsidy/TLMJNZiGeRenZhengModel.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLCJNZiGeRenZhengTypeView)

Ref<TLCJNZiGeRenZhengTypeView> TLCJNZiGeRenZhengTypeView::zgrzTypeView()
{
    auto& device = DeviceProfile::shared();
    auto list = std::make_shared<TLCJNZiGeRenZhengTypeView>();
    // The frame comes first because setupSubViews sizes the table from the bounds, and the names
    // are filled in before the table can ask for its rows.
    list->initWithFrame(CGRectMake(0, 0, device.screenWidth, device.screenHeight * 0.6));
    list->aryTypes = TLJNZGRZCertificate::names();
    list->setupSubViews();
    return list;
}

void TLCJNZiGeRenZhengTypeView::setupSubViews()
{
    auto table = TLBTableView::getWithFrame(bounds(), self<TLCJNZiGeRenZhengTypeView>(), UITableViewStyle::Plain);
    table->setBackgroundColor(UIColor::clearColor());
    // The table follows the view if its container resizes it.
    table->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    addSubview(table);
    tableView = table;
}

long TLCJNZiGeRenZhengTypeView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryTypes.size());
}

Ref<UITableViewCell> TLCJNZiGeRenZhengTypeView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<SBTableViewCell>(table, "TLCJNZiGeRenZhengTypeView");
    auto row = static_cast<size_t>(indexPath.row());
    if (auto label = cell->textLabel()) {
        label->setFont(UIFont::systemFontOfSize(14));
        label->setTextColor(UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1));
        // A row beyond the names gets empty text instead of reading past the end.
        label->setText(row < aryTypes.size() ? aryTypes[row] : std::string());
    }
    // Set for each row, as a reused cell keeps its former divider; the first row has none above
    // it.
    cell->setIsDivider(indexPath.row() != 0);
    cell->isFirstCellFltX0 = false;
    return cell;
}

void TLCJNZiGeRenZhengTypeView::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The block may close the list and release this view, so a reference is held until it returns.
    auto protectedSelf = self<TLCJNZiGeRenZhengTypeView>();
    if (auto block = blockSelectCertificateType)
        block(static_cast<unsigned long>(indexPath.row()));
}
