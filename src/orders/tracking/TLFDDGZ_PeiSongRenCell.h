#pragma once

#include "src/ui/base/TLFTableViewCell.h"

#include "platform/core/Json.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class UIView;

// The delivery person of a shipping group: avatar, name and mobile number, with a call button; both buttons
// hand the number to DDXQBlock. Data: the reply's "orderTrackingInfo".
class TLFDDGZ_PeiSongRenCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDGZ_PeiSongRenCell, TLFTableViewCell)
public:
    // 62 points when "deliveryStaffPhone" is a non-empty text; a name alone shows nothing.
    static double getCellHeight(const Json& data);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setupView();
    using TLFTableViewCell::setupCell;
    void setupCell(const Json& data, double height) override;
    void phoneCall(TLBButton& sender);

    Ref<TLBImageView> imgvHead;
    Ref<TLBLabel> labSender;
    Ref<TLBButton> btnPhone;
    Ref<TLBButton> btnCall;
    Ref<UIView> viewHui;

private:
    Ref<TLBLabel> _caption;
};
