#pragma once

#include "src/orders/detail/OlderGoodsCell.h"

// What a goods row of an order sold by the store's own shop tells its screen, with the row index.
class TLDDXQ_TuloShopListCellDelegate {
public:
    virtual ~TLDDXQ_TuloShopListCellDelegate() = default;
    virtual void shenQingTuiHuanHuo(long index) = 0;
    virtual void enterShangPinXiangQing(long index) = 0;
};

// A goods row of the older order detail for an order sold by the store's own shop.
class TLDDXQ_TuloShopListCell : public OlderGoodsCell {
    TULO_OBJECT(TLDDXQ_TuloShopListCell, OlderGoodsCell)
public:
    // Height in points (above 0), the entry, its row index and whether the order is an overseas purchase.
    void tuloShopListCell(double height, const Ref<TLDDXQ_JBXX_OD_ProductInfosModel>& model, long tag, bool isHWG);

    WeakRef<TLDDXQ_TuloShopListCellDelegate> delegate;

protected:
    void reportGoods(long index) override;
    void reportAfterSales(long index) override;
};
