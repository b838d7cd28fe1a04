/*
 * Shows a two-row table over a dimmed control that fills the view, and reports the row chosen. The
 * current row is read from the shared query once, at creation, and the table marks its cells by
 * it. Choosing a row stores it, redraws the table, calls the select block and closes; a tap on the
 * background only closes. The query is not written here.
 */
#include "src/catalog/goodslist/TLFGoodsListRecomItemView.h"

#include "src/catalog/goodslist/TLFGoodsListRecomItemCell.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ReusableCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"

TULO_REGISTER_CLASS(TLFGoodsListRecomItemView)

namespace {

const char* const recomTitles[] = { "推荐", "评论数从高到低" };
constexpr double recomRowHeight = 44;

}

void TLFGoodsListRecomItemView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    _currentRow = TLGLParameterModel::shared()->sortBy == 4 ? 1 : 0;

    // Added before the table so that the table lies on top and receives the taps on its rows.
    auto background = std::make_shared<UIControl>();
    background->initWithFrame(bounds());
    background->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
    background->addTarget(self<TLFGoodsListRecomItemView>(), &TLFGoodsListRecomItemView::backgroundClicked,
        UIControlEvents::TouchUpInside);
    addSubview(background);

    tableView = std::make_shared<UITableView>();
    // Two rows of 44 make the table 88 high; this has to match the row count and height returned
    // below.
    tableView->initWithFrame(CGRectMake(0, 0, frame.size.width, recomRowHeight * 2), UITableViewStyle::Plain);
    tableView->setDataSource(self<TLFGoodsListRecomItemView>());
    tableView->setDelegate(self<TLFGoodsListRecomItemView>());
    addSubview(tableView);
}

long TLFGoodsListRecomItemView::tableViewNumberOfRowsInSection(UITableView&, long) { return 2; }

Ref<UITableViewCell> TLFGoodsListRecomItemView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFGoodsListRecomItemCell>(table, "RecomItemCell");
    long row = indexPath.row();
    cell->setTitle(row >= 0 && row < 2 ? recomTitles[row] : "");
    cell->setIsSelected(row == _currentRow);
    return cell;
}

std::optional<CGFloat> TLFGoodsListRecomItemView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return recomRowHeight;
}

void TLFGoodsListRecomItemView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // The blocks may release the owner's reference to this view, which is still used after they
    // return.
    auto protectedSelf = self<TLFGoodsListRecomItemView>();
    _currentRow = indexPath.row();
    table.reloadData();
    // Also runs when the chosen row was already the current one. currentRecomType gives the new
    // row by now.
    if (blockSelectCompltion)
        blockSelectCompltion(_currentRow);
    close();
}

void TLFGoodsListRecomItemView::backgroundClicked(UIControl&)
{
    auto protectedSelf = self<TLFGoodsListRecomItemView>();
    close();
}

// Callers hold a strong reference first, since the block or the removal may drop the last other
// one.
void TLFGoodsListRecomItemView::close()
{
    if (blockRemoveCompletion)
        blockRemoveCompletion();
    removeFromSuperview();
}
