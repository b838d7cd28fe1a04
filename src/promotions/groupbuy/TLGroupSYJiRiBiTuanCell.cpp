/*
 * Connects a goods carousel to the floor: setModel reduces each accepted model form to one list of
 * goods, and a tapped card comes back through the block to be opened and tracked.
 */
#include "src/promotions/groupbuy/TLGroupSYJiRiBiTuanCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLFTGSYGoodsCarousel.h"
#include "src/promotions/groupbuy/TLMTuanGouSYJump.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLGroupSYJiRiBiTuanCell)

double TLGroupSYJiRiBiTuanCell::getCellHeight() { return GroupBuySupport::screenHeight() == 736 ? 165 : 145; }

void TLGroupSYJiRiBiTuanCell::initSubviews()
{
    goodsCarouselView = std::make_shared<TLFTGSYGoodsCarousel>();
    goodsCarouselView->initWithFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth(), getCellHeight()));
    // Held weakly because the cell owns the carousel and the carousel stores the block; a strong
    // reference would keep both alive.
    WeakRef<TLGroupSYJiRiBiTuanCell> weakSelf = self<TLGroupSYJiRiBiTuanCell>();
    goodsCarouselView->viewClickedBlock = [weakSelf](long index, const std::string& itemId) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->goodsClicked(index, itemId);
    };
    contentView()->addSubview(goodsCarouselView);
}

void TLGroupSYJiRiBiTuanCell::setModel(const TLFTGSYCellModel& model)
{
    // A model without a value leaves the present cards alone, unlike an empty list.
    if (std::holds_alternative<std::monostate>(model))
        return;
    std::vector<Ref<NSObject>> goods;
    // Only the first maxGoods entries are copied, so a list of eight gives six; a single item
    // becomes a list of one.
    if (const auto* list = std::get_if<std::vector<Ref<NSObject>>>(&model); list && !list->empty())
        goods.assign(list->begin(), list->begin() + static_cast<long>(std::min(list->size(), maxGoods)));
    else if (const auto* item = std::get_if<Ref<NSObject>>(&model))
        goods.push_back(*item);
    else
        // An empty list still replaces the cards: the carousel is given one entry that makes no card.
        goods.push_back(nullptr);
    goodsCarouselView->setMaryGoodsCarouselGoodsList(goods);
}

void TLGroupSYJiRiBiTuanCell::goodsClicked(long index, const std::string& itemId)
{
    TLMTuanGouSYJump::jumpWithModel(Value(itemId), rootVC.lock(), 1);
    // The carousel's index counts from 0 and the tracked place from 1.
    TLTuanGouMaiMa::tuanGouSYTrackActionBCL(Json(prop27), Json("今日必团"), index + 1);
}
