#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBImageView;
class TLBLabel;

// The card-shaped header of a bound card: its bank's icon and name, and the card type with the last digits.
class TLCWQDCardCustomHeader : public UIView {
    TULO_OBJECT(TLCWQDCardCustomHeader, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void updateBankInfoWithImageString(
        const std::string& icon, const std::string& name, const std::string& cardType, const std::string& number);

    Ref<TLBImageView> imgBankIcon;
    Ref<TLBLabel> labBanKName;
    Ref<TLBLabel> labBankLastNum;
};
