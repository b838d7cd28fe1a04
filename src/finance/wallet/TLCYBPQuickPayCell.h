#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLMBankCardModel;

// The quick-pay card row: the bank's logo, "bank(尾号tail)", the card type and the card's limits; the arrow only
// when there is another card to choose. Main thread.
class TLCYBPQuickPayCell : public SBTableViewCell {
    TULO_OBJECT(TLCYBPQuickPayCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelBank(const Ref<TLMBankCardModel>& card);
    // YES: a single card, no arrow.
    void setIsOne(bool one);
    // "010" 储蓄卡, "020" 信用卡, anything else nothing.
    static std::string getStrCardType(const std::string& code);

    Ref<TLMBankCardModel> modelBank;
    bool isOne { false };
    Ref<TLBImageView> imgvBankIcon;
    Ref<TLBLabel> labCardTitle;
    Ref<TLBLabel> labCardType;
    Ref<TLBLabel> labCardDesc;
};
