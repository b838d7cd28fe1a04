#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLMWQDInf;
class TLMYBPOrderModel;

// A pay-mode row of the cashier: quick pay (the first bound card, or the invitation to quick pay) or the wallet
// (its balance when open, the invitation to open it otherwise). Main thread.
class TLCYBPOrderPayCell : public SBTableViewCell {
    TULO_OBJECT(TLCYBPOrderPayCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelYBP(const Ref<TLMYBPOrderModel>& order);
    void setModWQDPayInf(const Ref<TLMWQDInf>& wallet);
    // A new tag after the name, replacing any earlier one.
    void setCardType(const std::string& code);

    Ref<TLMYBPOrderModel> modelYBP;
    Ref<TLMWQDInf> modWQDPayInf;
    Ref<TLBImageView> imgvIcon;
    Ref<TLBLabel> labPayName;
    Ref<TLBLabel> labCardType;
    Ref<TLBLabel> labDesc;
    Ref<TLBImageView> imgvMore;

private:
    void setTexts(const std::string& name, const std::string& desc);
    void removeCardType();
};
