/*
 * Picks up to three goods from a floor and shows them in one view, then turns a tap back into the
 * goods to open. handleModel builds arrayGoodsList and hands the same list to the view, so a
 * tapped index points to the goods shown there. initSubviews has to run first, as it makes that
 * view.
 */
#include "src/promotions/channel/TLQGSYThreeProductCell.h"

#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/floors/TLFFloorThreeProductView.h"
#include "src/promotions/channel/TLFQGSYBaseVC.h"
#include "src/promotions/channel/TLFQGSYJump.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLQGSYThreeProductCell, TULO_CLASS_METHOD("getSizeWithModel:", [](const Values&) -> Value {
    return TLFQGSYBaseCell::sizeValue(TLQGSYThreeProductCell::getSizeWithModel(nullptr));
}))

namespace {

constexpr long long soldOutState = 2;
constexpr size_t shownGoods = 3;

}

CGSize TLQGSYThreeProductCell::getSizeWithModel(const Ref<NSObject>&)
{
    return CGSizeMake(screenWidth(), screenWidth() * 147 / 320);
}

void TLQGSYThreeProductCell::initSubviews()
{
    threeProductView
        = TLBView::getWithFrame<TLFFloorThreeProductView>(CGRectMake(0, 0, screenWidth(), screenWidth() * 147 / 320));
    threeProductView->setBackgroundColor(UIColor::whiteColor());
    // Weak, as the cell holds the view that is given this block.
    WeakRef<TLQGSYThreeProductCell> weakSelf = self<TLQGSYThreeProductCell>();
    threeProductView->setBlockViewClick([weakSelf](long long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->viewClicked(index);
    });
    contentView()->addSubview(threeProductView);
}

void TLQGSYThreeProductCell::handleModel(const Ref<NSObject>& model)
{
    TLFQGSYBaseCell::handleModel(model);
    auto floor = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    // Other floors return before the list is cleared, so the list and the view still agree.
    if (!floor || !floor->goodsTemplet || floor->goodsTemplet->prodRowNum != 3)
        return;
    arrayGoodsList.clear();
    for (auto& goods : floor->goodsTemplet->goodsList) {
        // The limit counts kept goods: of A, B sold out, C and D, the row shows A, C and D.
        if (arrayGoodsList.size() >= shownGoods)
            break;
        if (!goods)
            continue;
        auto price = goods->goodsBean ? goods->goodsBean->priceBean : nullptr;
        // Goods without a price bean are kept.
        if (price && price->rushBuyState == soldOutState)
            continue;
        arrayGoodsList.push_back(goods);
    }
    threeProductView->setAryGoodsList(arrayGoodsList);
}

void TLQGSYThreeProductCell::viewClicked(long long index)
{
    if (index < 0 || index >= static_cast<long long>(arrayGoodsList.size()))
        return;
    auto jump = TLFQGSYJump::shareInstance();
    // The page type and time state travel on the shared jump object, so they are set before the
    // jump.
    jump->pageType = pageType;
    jump->timeState = timeState;
    TLFQGSYJump::jumpWithModel(Value(arrayGoodsList[static_cast<size_t>(index)]), rootVC.lock(), 1);
}
