#pragma once

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <cstdint>
#include <optional>
#include <string>

class TLBImageView;
class TLTimeCountDown;
class UIButton;
class UIControl;
class UILabel;
class UIView;

class yuyuecelldelegate {
public:
    virtual ~yuyuecelldelegate() = default;
    // The row's state button was pressed; the second argument is always nothing.
    virtual void selectcellwithindex(const NSIndexPath& indexPath, const Ref<NSObject>& other) = 0;
};

// One goods row of the reservation list: a white card with the rush-buy start, the countdown to the end of the
// current phase, the picture with the reservation price and the number who reserved, the name, up to two promotion
// lines and the state button, painted by the row's state code. Layout is inside a 320-point column centred on the
// screen. Main thread.
class TLYuYueGouMaiCell : public UITableViewCell {
    TULO_OBJECT(TLYuYueGouMaiCell, UITableViewCell)
public:
    static constexpr long long cardTag = 1408061106;
    // Points one promotion line adds to the card and the row.
    static constexpr double promotionLineHeight = 17;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setcellfordicwithdic(const Json& goods);
    void setcolorforandstand(std::int32_t code);
    // "MM月dd日 HH:mm" of the Unix time in China's time, whatever the device's zone.
    static std::string timechangewith(std::int64_t seconds);
    void buttonclick(UIControl& sender);
    // The number of promotion lines the record shows, 0 to 2.
    static int promotionLines(const Json& goods);

    WeakRef<yuyuecelldelegate> delegate;
    std::optional<NSIndexPath> cellindex;
    Json dicitem;
    Ref<UIView> card;
    Ref<UILabel> labtimestart;
    Ref<UILabel> startorend;
    Ref<TLTimeCountDown> yuyuetimer;
    Ref<TLBImageView> bigimage;
    Ref<UILabel> yuyuejia;
    Ref<UILabel> yuyuerenshu;
    Ref<UILabel> namelabel;
    Ref<UILabel> tittlelabelsec;
    Ref<UILabel> tittlelabelthr;
    Ref<UIButton> yuyuebutton;

private:
    std::string startText() const;
};
