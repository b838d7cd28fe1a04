#pragma once

#include "src/product/Forward.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

class UIFont;

// One product of the browsing footprint: its picture, name and, when it has one, its price.
class TLFPTGDHistoryCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGDHistoryCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    void setModelHistory(const Ref<TLMPTGDHistoryModel>& model);
    const Ref<TLMPTGDHistoryModel>& modelHistory() const { return _modelHistory; }

    // Points: the picture, the name line, 6, the price line and 15 below it.
    static double getCellheight();
    // The height of one line of text in the font.
    static double getLableHeightWithFont(const Ref<UIFont>& font);

    Ref<TLBImageView> imgGoods();
    Ref<TLBLabel> labGoodsName();
    Ref<TLBLabel> labGoodsPrice();

private:
    Ref<TLMPTGDHistoryModel> _modelHistory;
    Ref<TLBImageView> _imgGoods;
    Ref<TLBLabel> _labGoodsName;
    Ref<TLBLabel> _labGoodsPrice;
};
