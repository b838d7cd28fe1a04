#pragma once

#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <string>
#include <vector>

class TLBLabel;
class TLFJPHangBanMod;
class TLFJPSearchDB;
class TLJFPHangBanCell;
class UIButton;
class UIColor;
class UIControl;
class UIFont;
class UIImageView;

// Hears the more-tickets button of a flight row. Held weakly.
class TLJFPHangBanCellDelegate {
public:
    virtual ~TLJFPHangBanCellDelegate() = default;
    virtual void currentCell(TLJFPHangBanCell& cell) = 0;
};

// The row of one flight in the flight lists (115 points high): times and airports, the next-day and stopover marks,
// the flight's lowest price with its discount or the store's own fare, up to three offer marks, the airline line and
// the more-tickets button. Every fill sets every part again, so a reused row shows only its new flight.
class TLJFPHangBanCell : public UITableViewCell {
    TULO_OBJECT(TLJFPHangBanCell, UITableViewCell)
public:
    static constexpr const char* reuseIdentifier = "HBIdentify";
    static constexpr double rowHeight = 115;

    void initWithStyle(UITableViewCellStyle style, const std::string& identifier) override;
    void setHangBanAllInf(const Ref<TLFJPHangBanMod>& flight, const Ref<TLFJPSearchDB>& store);
    // Discount in percent of the full fare ("全价" outside 1 to 99); the price shown in whole yuan.
    void setZK(std::int32_t zk, double price);
    // The offer kinds (1, 3, 4) shown as marks from the right.
    void showYHImgWith(const std::vector<long long>& kinds);
    void moreTicket(UIControl& sender);
    static Ref<TLBLabel> creatLableWithFrame(
        const CGRect& frame, const Ref<UIColor>& fontColor, const Ref<UIFont>& font);

    WeakRef<TLJFPHangBanCellDelegate> delegate;
    Ref<TLBLabel> sTimeLab;
    Ref<TLBLabel> tTimeLab;
    Ref<TLBLabel> sAirportLab;
    Ref<TLBLabel> tAirportLab;
    Ref<TLBLabel> zkLab;
    Ref<TLBLabel> priceLab;
    Ref<TLBLabel> airDescLab;
    Ref<UIView> priceView;
    Ref<UIImageView> fanImg;
    Ref<UIImageView> jiangImg;
    Ref<UIImageView> baoImg;
    Ref<UIButton> downButton;
    Ref<TLBLabel> jingtingLab;
    Ref<TLBLabel> isCiRi;

private:
    void showPrice(const std::string& text);
};
