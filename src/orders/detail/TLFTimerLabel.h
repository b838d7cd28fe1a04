#pragma once

#include "src/ui/controls/TLBView.h"

#include <string>

// The pay countdown line: a title, then boxed two-digit hours, minutes and seconds with colons between them.
class TLFTimerLabel : public TLBView {
    TULO_OBJECT(TLFTimerLabel, TLBView)
    TLB_VIEW_FACTORIES(TLFTimerLabel)
public:
    // Rebuilds the whole line with the title, each field showing "00".
    void setTitle(const std::string& title);
    // Puts the texts into the fields; a line not built yet is first built with the title "剩余支付时间".
    void setHour(const std::string& hour, const std::string& minute, const std::string& second);
    // One boxed field, or one colon when not boxed.
    Ref<TLBLabel> getTimeLabelWithFrame(const CGRect& frame, bool isBack);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labHour;
    Ref<TLBLabel> labMinute;
    Ref<TLBLabel> labSecond;
};
