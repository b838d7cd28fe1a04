#pragma once

#include "src/account/prepaid/XDKCardCell.h"

// A used-up, expired or frozen prepaid card of the card centre, greyed, with its stamp.
class TLFXDKExpiredCell : public XDKCardCell {
    TULO_OBJECT(TLFXDKExpiredCell, XDKCardCell)
public:
    // No selection style, no dividers.
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initChildViews();
    // Fills the labels and sets the stamp of the card's status (none for a status without one).
    void setModelExpiredXDK(const Ref<TLMXDKItemModel>& model);

    Ref<TLMXDKItemModel> modelExpiredXDK;
    Ref<TLBImageView> img;
};
