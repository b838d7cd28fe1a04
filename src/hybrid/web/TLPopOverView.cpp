/*
 * Sizes itself from the number of texts, draws a stretched arrow image and lays a transparent
 * table over it. The table asks this view for its rows, and a tap travels from the table through
 * closeBlock to the owner.
 */
#include "src/hybrid/web/TLPopOverView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLPopOverView)

void TLPopOverView::initWithPoint(
    const CGPoint& point, const std::vector<std::string>& list, std::function<void(long)> clickFinishBlock)
{
    // Stored before the table exists, because the table's row count and texts come from it.
    menuList = list;
    closeBlock = std::move(clickFinishBlock);
    // The menu reaches 70 points left and 22 right of the point. With x = 200 and three texts it
    // starts at 130 and is 3 * 40 + 7 = 127 high.
    initWithFrame(CGRect {
        { point.x - 70, point.y }, { menuWidth, rowHeight * static_cast<double>(list.size()) + arrowHeight } });
    userInteractionEnabled = true;
    setBackgroundColor(UIColor::clearColor());
    // The insets keep the image's edges, the arrow among them, unstretched while the middle grows
    // with the list.
    if (auto image = UIImage::imageNamed("popover.png"))
        setImage(image->resizableImageWithCapInsets(UIEdgeInsets { 11, 6, 5, 21 }));
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRect { { 0, arrowHeight }, { frame().size.width, frame().size.height - arrowHeight } },
        UITableViewStyle::Plain);
    tableView->showsVerticalScrollIndicator = false;
    tableView->showsHorizontalScrollIndicator = false;
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->setClipsToBounds(true);
    tableView->setRowHeight(rowHeight);
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLPopOverView>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLPopOverView>()));
    addSubview(tableView);
    setHidden(true);
}

long TLPopOverView::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(menuList.size()); }

Ref<UITableViewCell> TLPopOverView::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = table.dequeueReusableCellWithIdentifier("POPOVERCELL");
    if (!cell) {
        // Colours and font are set once here, since a reused cell keeps them.
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "POPOVERCELL");
        cell->setBackgroundColor(UIColor::clearColor());
        cell->textLabel()->setTextColor(UIColor::whiteColor());
        cell->textLabel()->setFont(UIFont::systemFontOfSize(14));
        cell->textLabel()->setBackgroundColor(UIColor::clearColor());
    }
    auto row = static_cast<size_t>(indexPath.row());
    // Set on every pass: a reused cell still carries another row's text.
    cell->textLabel()->setText(row < menuList.size() ? menuList[row] : std::string());
    return cell;
}

void TLPopOverView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    if (closeBlock)
        closeBlock(indexPath.row());
}
