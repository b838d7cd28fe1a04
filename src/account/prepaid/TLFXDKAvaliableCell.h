#pragma once

#include "src/account/prepaid/XDKCardCell.h"

// A usable prepaid card of the card centre.
class TLFXDKAvaliableCell : public XDKCardCell {
    TULO_OBJECT(TLFXDKAvaliableCell, XDKCardCell)
public:
    // Clear, no selection style, no dividers.
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initChildViews();
    void setModelAvaliableXDK(const Ref<TLMXDKItemModel>& model);

    Ref<TLMXDKItemModel> modelAvaliableXDK;
};
