/*
 * Lays out a goods row through the shared configure of OlderGoodsCell and passes its two reports,
 * with the row index, to a weakly held delegate; once that delegate is gone, a report does
 * nothing.
 */
#include "src/orders/detail/TLDDXQ_TuloShopListCell.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLDDXQ_TuloShopListCell)

void TLDDXQ_TuloShopListCell::tuloShopListCell(
    double height, const Ref<TLDDXQ_JBXX_OD_ProductInfosModel>& model, long tag, bool isHWG)
{
    configure(height, model, tag, isHWG, { 51, "申请售后", false });
}

void TLDDXQ_TuloShopListCell::reportGoods(long index)
{
    if (auto listener = delegate.lock())
        listener->enterShangPinXiangQing(index);
}

void TLDDXQ_TuloShopListCell::reportAfterSales(long index)
{
    if (auto listener = delegate.lock())
        listener->shenQingTuiHuanHuo(index);
}
