#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLMQHOrderDetailModel;

// Section 1 of the QianHe order detail: the shop and the goods, with the call button whose action the screen adds.
// Main thread.
class TLCQHOrderDetailGoodsCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderDetailGoodsCell, SBTableViewCell)
public:
    // Points: a goods name taller than this is cut.
    static constexpr double maxGoodsNameHeight = 60;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void assignmentToSubviewWithModel(const Ref<TLMQHOrderDetailModel>& order);

    Ref<TLBImageView> imgTuloLittle;
    Ref<TLBLabel> labGoodsFrom;
    Ref<TLBImageView> imgGoods;
    Ref<TLBLabel> labGoodsName;
    Ref<TLBButton> btnKeFuPhone;
};
