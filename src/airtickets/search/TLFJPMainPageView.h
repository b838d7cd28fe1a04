#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class CalendarDayModel;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// One page of the flight search form: the two cities with a swap button, the day (one way, type 0) or the two
// days (return, type 1) and the cabin. It keeps no search of its own: the owning screen tells it what to show and
// hears a tap on an area as "1" to "5" through `subViewBtnClick:`. Main thread.
class TLFJPMainPageView : public UIView {
    TULO_OBJECT(TLFJPMainPageView, UIView)
public:
    static constexpr long long startCityTag = 1412041122;
    static constexpr long long endCityTag = 1412041123;
    static constexpr long long oneDayTag = 1412041124;
    static constexpr long long twoDaysTag = 1412041125;
    static constexpr long long cangWeiTag = 1412041126;
    // An area's underline carries its tag less this.
    static constexpr long long underlineOffset = 101;
    // Seconds of the swap animation.
    static constexpr double swapSeconds = 0.3;

    void initWithFrame(const CGRect& frame, long type);
    using UIView::initWithFrame;

    // Null shows the empty text.
    void setCityShow(const Json& goCity, const Json& backCity);
    void setDateShow(const Ref<CalendarDayModel>& goModel, const Ref<CalendarDayModel>& backModel);
    void setCangWei(const std::string& text);
    // The swap animation alone, without the block: the other page follows a swap made on this one.
    void changeCity();

    void changeCitybtnClick(UIControl& sender);
    void ctrolEventTouchDown(UIControl& sender);
    void ctrolEventTouchDragExit(UIControl& sender);
    void ctrolClick(UIControl& sender);
    void changeLabelTextState(bool pressed, long long controllTag);

    long type { 0 };
    std::function<void()> exchangeCityBlock;
    Ref<UILabel> labStartCity;
    Ref<UILabel> labEndCity;
    Ref<UILabel> labStartDate;
    Ref<UILabel> labStartWeek;
    Ref<UILabel> labEndDate;
    Ref<UILabel> labEndWeek;
    Ref<UILabel> labCangWei;
    Ref<UIButton> btnChangeCity;

private:
    void createView();
    void swapCities(bool fromButton);
    void placeDates();
    Ref<UIImageView> underlineOfTag(long long controllTag) const;
};
