/*
 * Declares a cell of four labels that initWithStyle creates and updateContentViewWithModel then
 * fills, so the cell has to be initialised before it is given its first order.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMQHOrderDetailModel;

// Section 0 of the QianHe order detail: the consignee. Main thread.
class TLCQHOrderDetailAddressCell : public SBTableViewCell {
    TULO_OBJECT(TLCQHOrderDetailAddressCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updateContentViewWithModel(const Ref<TLMQHOrderDetailModel>& order);

    Ref<TLBLabel> labTop;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labPhone;
    Ref<TLBLabel> labAddress;
};
