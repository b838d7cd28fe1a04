/*
 * Fills the side panel with a table of goods cards, or with a single notice row when there is no
 * history. The history is read once into aryData, and the row count, row height, cell kind and tap
 * all ask hasHistory(), so they agree with each other. A card's link travels through its block to
 * the panel and on to the owning screen, while a row tap opens the goods by its ids.
 */
#include "src/chat/screens/TLFZXKFChatBroseView.h"

#include "src/chat/core/TLFZXKFManager.h"
#include "src/chat/screens/TLFZXKFChatGoodDetailCell.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/ViewController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFChatBroseView)

void TLFZXKFChatBroseView::initWithFrameContentWidth(const CGRect& frame, double contentWidth)
{
    // The base runs first: the frame passed in is not used, and the table's height below needs the
    // panel's final bounds.
    TLFBZXKFRightVertorView::initWithFrameContentWidth(frame, contentWidth);
    auto history = TLSqlite::selectHistoryDescLimitFromIndex(0, historyLimit);
    // A failed read or a value that is not an array becomes an empty array, which leads to the
    // notice row.
    aryData = history && history->is_array() ? *history : Json::array();
    addTitleBar("最近浏览");
    tabvGoodsList = TLBTableView::getWithFrame(CGRectMake(0, 64, contentWidth, bounds().size.height - 64),
        self<TLFZXKFChatBroseView>(), UITableViewStyle::Plain);
    tabvGoodsList->setBackgroundColor(UIColor::whiteColor());
    addSubVIewInBg(tabvGoodsList);
}

long TLFZXKFChatBroseView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return hasHistory() ? static_cast<long>(aryData.size()) : 1;
}

std::optional<CGFloat> TLFZXKFChatBroseView::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath&)
{
    // The notice row is as tall as the table, so its text sits in the middle of the whole list.
    return hasHistory() ? TLFZXKFChatGoodDetailCell::cardHeight : tableView.frame().size.height;
}

Ref<UITableViewCell> TLFZXKFChatBroseView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (!hasHistory()) {
        return emptyCell(
            tableView, "没有商品浏览记录", 15, UIColor::colorWithRed(204 / 255.0, 204 / 255.0, 204 / 255.0, 1));
    }
    // Both an empty reuse queue and a cell of another class give null here, and a new card is
    // made.
    auto cell
        = std::dynamic_pointer_cast<TLFZXKFChatGoodDetailCell>(tableView.dequeueReusableCellWithIdentifier("cellId"));
    if (!cell) {
        cell = std::make_shared<TLFZXKFChatGoodDetailCell>();
        // The form with a margin must be used, since it creates the views that setContentModel
        // fills; 0 selects the flat look with a divider.
        cell->initWithStyle(UITableViewCellStyle::Default, "cellId", 0);
        cell->tableViewCell(tableView, indexPath, true);
    }
    const auto& entry = aryData.at(static_cast<size_t>(indexPath.row()));
    // Renames the history's keys to the card's. No goods style is passed, so the card shows a
    // plain price without a group-buy or flash-sale label.
    cell->setContentModel(Json { { "goodsImage", JsonField::text(entry, "GOODSIMGURL") },
        { "goodsName", JsonField::text(entry, "GOODSNAME") }, { "goodsPrice", JsonField::text(entry, "SALEPRICE") },
        { "goodsShareUrl", JsonField::text(entry, "GOODSSHAREURL") } });
    // The panel holds the table and the table its cells, so a strong capture in a cell's block
    // would close a ring.
    WeakRef<TLFZXKFChatBroseView> weakSelf = self<TLFZXKFChatBroseView>();
    cell->setBlockSendGoodsUrl([weakSelf](const std::string& url) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->sendMessageToRootVC(url);
    });
    return cell;
}

void TLFZXKFChatBroseView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Runs before the history check so that the notice row does not stay selected either.
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (!hasHistory())
        return;
    const auto& entry = aryData.at(static_cast<size_t>(indexPath.row()));
    auto screen = ViewController::viewController(*this);
    TLFZXKFManager::jumpToAppPage(0, screen ? screen->navigationController() : nullptr,
        JsonField::text(entry, "GOODSID"), JsonField::text(entry, "SKUID"));
}
