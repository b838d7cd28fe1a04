#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMQianHeFillOrderGoodsInfoModel;

// The risk notice row of the QianHe fill order. Main thread.
class TLCQianHeFillOrderPrompCell : public SBTableViewCell {
    TULO_OBJECT(TLCQianHeFillOrderPrompCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updateSubviewsWithModel(const Ref<TLMQianHeFillOrderGoodsInfoModel>& goods);

    Ref<TLBLabel> labBiaoQian;
    Ref<TLBLabel> labPromp;
};
