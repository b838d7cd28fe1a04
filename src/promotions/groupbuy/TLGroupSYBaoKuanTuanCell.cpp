/*
 * Lays out one row of goods tiles and answers their taps. The goods and the tiles share one order,
 * and each tile's tag leads a tap back to its goods entry.
 */
#include "src/promotions/groupbuy/TLGroupSYBaoKuanTuanCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLFTGSYBaoKuanTuan.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"
#include "src/promotions/groupbuy/TLMTuanGouSYJump.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLGroupSYBaoKuanTuanCell)

double TLGroupSYBaoKuanTuanCell::getCellHeight()
{
    // The column's width is the picture's height, with 101 points added: a 320-point phone gives
    // 160 + 101 = 261.
    return GroupBuySupport::screenWidth() / (GroupBuySupport::isPad() ? 3 : 2) + 46 + 55;
}

void TLGroupSYBaoKuanTuanCell::initSubviews()
{
    contentView()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    setIsDivider(false);
}

void TLGroupSYBaoKuanTuanCell::setModel(const TLFTGSYCellModel& model)
{
    const auto* row = std::get_if<std::vector<Ref<NSObject>>>(&model);
    // Entries are compared as references, not by content: the same objects in the same order keep
    // their tiles, even if their fields have changed since.
    if (!row || (*row == aryData && tiles.size() == row->size()))
        return;
    aryData = *row;
    for (auto& tile : tiles)
        tile->removeFromSuperview();
    tiles.clear();
    double columns = GroupBuySupport::isPad() ? 3 : 2;
    double width = GroupBuySupport::screenWidth() / columns;
    double height = getCellHeight();
    for (size_t index = 0; index < aryData.size(); ++index) {
        auto tile = std::make_shared<TLFTGSYBaoKuanTuan>();
        tile->initWithFrame(CGRectMake(static_cast<double>(index) * width, 0, width, height));
        tile->setModel(aryData[index]);
        // Tags start at 1, so a sender with the default tag 0 becomes position -1 in tileClick and
        // is rejected.
        tile->tag = static_cast<long>(index) + 1;
        tile->addTarget(
            self<TLGroupSYBaoKuanTuanCell>(), &TLGroupSYBaoKuanTuanCell::tileClick, UIControlEvents::TouchUpInside);
        contentView()->addSubview(tile);
        tiles.push_back(tile);
    }
}

void TLGroupSYBaoKuanTuanCell::updateCellDateWithDateArray(const std::vector<std::string>& texts)
{
    for (size_t index = 0; index < texts.size() && index < tiles.size(); ++index)
        tiles[index]->updateLableDate(texts[index]);
}

void TLGroupSYBaoKuanTuanCell::tileClick(UIControl& sender)
{
    auto position = sender.tag - 1;
    if (position < 0 || position >= static_cast<long>(aryData.size()))
        return;
    // Keeps the cell, and with it aryData, alive until the handler ends, whatever the calls below
    // release.
    auto protectedSelf = self<TLGroupSYBaoKuanTuanCell>();
    TLTuanGouMaiMa::tuanGouSYTrackActionBCL(Json(prop27), Json("爆款团"), -1);
    // The entry's type decides which field holds the id. A null entry or another type leaves it
    // empty, so the tap is tracked but opens nothing.
    const auto& entry = aryData[static_cast<size_t>(position)];
    std::string itemId;
    if (auto goods = std::dynamic_pointer_cast<TLMGoodsListItem>(entry))
        itemId = goods->itemId;
    else if (auto detail = std::dynamic_pointer_cast<TLMTGGoodsDetail>(entry))
        itemId = detail->salePromoItemId;
    if (!itemId.empty())
        TLMTuanGouSYJump::jumpWithModel(Value(itemId), rootVC.lock(), 4);
}
