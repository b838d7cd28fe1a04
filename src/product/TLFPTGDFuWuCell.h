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

private:
    // Walks the services as the layout does; with `build` it also adds their views. Answers the row height.
    double layServices(const TLMPTGDFuWuData& data, bool build);
};
