#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class TLBImageView;
class TLBLabel;

// One card of the checkout's prepaid cards: a white panel with the tick mark, a dashed line and the balance, card
// number, face value and validity of a card dictionary of the card list reply.
class TLFUseXDKCell : public UITableViewCell {
    TULO_OBJECT(TLFUseXDKCell, UITableViewCell)
public:
    // Points: the panel and the grey gap below it.
    static constexpr double rowHeight = 148;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setupWithDic(const Json& card);
    // The tick mark of an applied card, the empty mark otherwise.
    void selectCell(bool isSelected);

    Ref<TLBImageView> imgvMark;
    Ref<TLBLabel> lblBalance;
    Ref<TLBLabel> lblCardNo;
    Ref<TLBLabel> lblAmount;
    Ref<TLBLabel> lblValidity;
};
