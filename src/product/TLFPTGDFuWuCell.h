#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"

// The services row: each supported service as a small ticked label, wrapping over lines, under a banner for
// goods of the store's supermarket.
class TLFPTGDFuWuCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDFuWuCell, TLFPTGoodsDetailBaseCell)
public:
    // Data: a TLMPTGDFuWuData; the object already shown is not laid out again.
    void handleData(const Ref<NSObject>& data) override;
    // The y of the last line + 24.
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    // The same height from the data alone, so that the page can size the row before it makes the cell.
    static double heightWithModel(const Ref<NSObject>& data);

private:
    // Walks the services as the layout does; given a row it also adds their views to it. Answers the row height.
    static double layServices(const TLMPTGDFuWuData& data, TLFPTGDFuWuCell* building);
};
