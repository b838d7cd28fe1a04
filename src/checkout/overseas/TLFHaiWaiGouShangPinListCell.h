#pragma once

#include "src/checkout/options/TLPeiSongFangShiShangPinListCell.h"

// A goods row of the overseas goods list: the ordinary row with the item's tax text ("税费: ...") under the price.
class TLFHaiWaiGouShangPinListCell : public TLPeiSongFangShiShangPinListCell {
    TULO_OBJECT(TLFHaiWaiGouShangPinListCell, TLPeiSongFangShiShangPinListCell)
public:
    Ref<UILabel> labGuanShui;

protected:
    double drawLinesBelowPrice(const Json& goods, double y) override;
};
