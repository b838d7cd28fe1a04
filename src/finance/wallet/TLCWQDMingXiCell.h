#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMWQDMingXiInfMod;

// One statement row. An income record shows what earned and its date over its value, always green; a trade record
// shows its type and day, its source in the middle and its signed value (red below zero) over its status.
class TLCWQDMingXiCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDMingXiCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const Ref<TLMWQDMingXiInfMod>& record, bool isSY);

    Ref<TLBLabel> labLeftTop;
    Ref<TLBLabel> labLeftFoot;
    Ref<TLBLabel> labCenter;
    Ref<TLBLabel> labRightTop;
    Ref<TLBLabel> labRightFoot;
};

// Whether a statement value ("+100.50", "-1,000.00") is below zero, read as a decimal; unreadable values are not.
bool walletValueIsNegative(const std::string& value);
// The day of a trade's "yyyy-MM-dd HH:mm" date; a date in another form gives the text before its first space.
std::string walletStatementDay(const std::string& date);
