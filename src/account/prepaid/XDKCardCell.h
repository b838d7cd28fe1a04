#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLMXDKItemModel;

// The look of a member's prepaid card in the card centre's lists: a small white ticket with a coloured title strip,
// the balance large in the middle, the card's title in a pill and the validity at the bottom. The usable and the
// used-up or expired cells share it and differ in colours and in the stamp.
class XDKCardCell : public SBTableViewCell {
    TULO_OBJECT(XDKCardCell, SBTableViewCell)
public:
    enum class Look { Usable, Spent };

    // Points: 132, or for screens wider than 375 and narrower than 700 points 132 scaled by width / 375, cut down
    // to a whole point.
    static double cardHeight(double screenWidth);
    // The text shown when a card's title is missing, empty or 24 UTF-16 units or longer.
    static constexpr const char* defaultTitle = "可购买大部分途洛在线自营商品";
    static std::string titleText(const std::string& title);

    // Centres the title pill under the balance on every pass.
    void layoutSubviews() override;

    Ref<TLBLabel> lblYuE;
    Ref<TLBLabel> lblAllMoney;
    Ref<TLBLabel> lblTime;
    Ref<TLBLabel> lblTitle;

protected:
    // Builds the ticket in the cell's content view.
    void buildTicket(Look look);
    // Fills the labels; the validity's caption is followed by a blank on the usable look only.
    void fillTicket(const TLMXDKItemModel& card, Look look);
    void layoutTitlePill();
};
