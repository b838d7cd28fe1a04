#pragma once

#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <string>
#include <vector>

class TLBButton;
class TLBLabel;
class TLFJPCangWeiCell;
class TLFJPCangWeiMod;
class TLFJPYouHuiMod;
class TLStrikeThroughLabel;
class UIControl;

// Hears a cabin row's two buttons; the owner finds the cabin from the row's place. Held weakly.
class TLCangWeiCellDelegate {
public:
    virtual ~TLCangWeiCellDelegate() = default;
    virtual void tuiQianCW(TLFJPCangWeiCell& cell) = 0;
    virtual void yuDingCWToBuy(TLFJPCangWeiCell& cell) = 0;
};

// One cabin fare of an opened flight: class, seats, the rules button, the member or plain price layout, up to three
// offer tags from the right and "预定".
class TLFJPCangWeiCell : public UITableViewCell {
    TULO_OBJECT(TLFJPCangWeiCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCangWeiAllInf(const Ref<TLFJPCangWeiMod>& cabin);
    void setcangType(const std::string& code);
    void seatCount(long long seats);
    // The fare and the store's member price (0 for none), shown in whole yuan.
    void setZK(long long zk, double price, double gmPrice);
    void setYHView(const std::vector<Ref<TLFJPYouHuiMod>>& offers);
    void tuiQianClick(UIControl& sender);
    void yuDingClick(UIControl& sender);

    WeakRef<TLCangWeiCellDelegate> delegate;
    Ref<TLBLabel> labCWType;
    Ref<TLBLabel> labSeatCount;
    Ref<TLBButton> butTuiQian;
    Ref<TLBLabel> labGMPrice;
    Ref<TLBLabel> labZK;
    Ref<TLStrikeThroughLabel> labOldPrice;
    Ref<TLBLabel> labYHFan;
    Ref<TLBLabel> labYHYouhui;
    Ref<TLBLabel> labYHBao;
    Ref<TLBButton> butYuding;

private:
    // Right-aligned, as wide as its text, ending 8 points left of "预定".
    void placePrice(const Ref<UILabel>& label, double top);
};
