#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

class UIButton;
class UIImageView;
class UILabel;

// A sort entry's button: its name and an up/down arrow.
class TLSortBtn : public UIControl {
    TULO_OBJECT(TLSortBtn, UIControl)
public:
    void initWithFrame(const CGRect& frame) override;
    // The same state again changes nothing; otherwise the arrow shows up or down.
    void setIsUp(bool up);
    bool isUp() const { return _isUp; }
    // Resets the state without touching the arrow.
    void resetIsUp() { _isUp = false; }

    Ref<UILabel> labTitle;
    Ref<UIImageView> imgvUpDown;

private:
    bool _isUp { false };
};

// The 35-point sort bar of a channel list page: one button per sort entry and the "只看自营" toggle at the
// right. It keeps the look of the choice and reports every tap as (entry, flag): a sort button's entry with its
// new direction (YES up), or the toggle's own entry with its new state. Main thread.
class TLFTGSYSortBar : public UIView {
    TULO_OBJECT(TLFTGSYSortBar, UIView)
public:
    static constexpr double barHeight = 35;

    // The toggle's entry as the callback hears it.
    static Json ziYingEntry();

    void initWithFrame(const CGRect& frame, const Json& sortArray);
    void setSortBarDefaultStatus();
    // Shows a kept state: clause 0, 2 and 5 mark the first, second and third button, the arrow up for a positive
    // sort; any other clause marks none.
    void recordLastStatusWithSortByClause(long long sortByClause, long long sort, bool isBbc);
    void clickBtn(UIControl& sender);

    Json sortArray = Json::array();
    std::vector<Ref<TLSortBtn>> btnArray;
    Ref<UIButton> btnZiYing;
    Ref<UIView> bgImagView;
    std::function<void(const Json& entry, bool flag)> buttonClick;
};
