#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UILabel;

// The prepaid-card row of ordinary orders (45 high): the applied prepaid-card money and the usable cards. The
// fill order makes a new row each time, so each row is filled once.
class TLFTXDDShiYongXDKCell : public UITableViewCell {
    TULO_OBJECT(TLFTXDDShiYongXDKCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The checkout detail: "prepaidCardAomount" and "availablePrepaidCardCount".
    void setupCell(const Json& detail);
    // One line of the text in the system font of the size, within 20 points of height.
    static CGSize sizeWithString(const std::string& text, double fontSize);

    Ref<UILabel> amountLabel;
    Ref<UILabel> badgeLabel;
};
