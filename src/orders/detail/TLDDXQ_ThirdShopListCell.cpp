/*
 * Lays out a goods row through configure with this cell's own after-sales settings, and passes
 * goods and after-sales reports on to the delegate with their index, dropping them once the
 * delegate is gone.
 */
#include "src/orders/detail/TLDDXQ_ThirdShopListCell.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLDDXQ_ThirdShopListCell)

void TLDDXQ_ThirdShopListCell::thirdShopListCell(
    double height, const Ref<TLDDXQ_JBXX_OD_ProductInfosModel>& model, long tag, bool isHWG)
{
    configure(height, model, tag, isHWG, { 153, "申请退换货", true });
}

void TLDDXQ_ThirdShopListCell::reportGoods(long index)
{
    if (auto listener = delegate.lock())
        listener->enterShangPinXiangQing(index);
}

void TLDDXQ_ThirdShopListCell::reportAfterSales(long index)
{
    if (auto listener = delegate.lock())
        listener->shenQingTuiHuanHuo(index);
}
