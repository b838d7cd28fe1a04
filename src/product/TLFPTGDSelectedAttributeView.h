#pragma once

#include "src/product/Forward.h"
#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

// What the shopper chose in the SKU sheet, under the caption "已选": the values and count, a hint of what may
// still be chosen, the chosen warranty and the chosen matching goods, one line under the other.
class TLFPTGDSelectedAttributeView : public UIView {
    TULO_OBJECT(TLFPTGDSelectedAttributeView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // The view's height for the row data and the page model, in points.
    static double viewHeightWithModel(const TLMPTGDSelectAttributeData& data, const TLMPTGDModel& model);
    // "" when nothing is left to choose.
    static std::string selectDescWithModel(const TLMPTGDSelectAttributeData& data, const TLMPTGDModel& model);
    // Fills the labels; modelPTGD must be set first.
    void handleData(const TLMPTGDSelectAttributeData& data);

    Ref<TLBLabel> labAttribute_;
    Ref<TLBLabel> labSelectDesc_;
    Ref<TLBLabel> labYanBao_;
    Ref<TLBLabel> labSuit_;
    Ref<TLMPTGDModel> modelPTGD;
};

// The goods page's chosen-attributes row: the view above for goods with something to choose, else the quantity
// view itself, so that the count is set without opening the SKU sheet.
class TLFPTGDSelectedAttributeCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDSelectedAttributeCell, TLFPTGoodsDetailBaseCell)
public:
    // A fresh view for every record, so no label keeps an earlier record's text.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override;
    // The same height from the data and the page model alone, so that the page can size the row before it makes
    // the cell.
    static double heightWithModel(const Ref<NSObject>& data, const Ref<TLMPTGDModel>& page);
};
