#pragma once

#include "src/ui/controls/TLBView.h"

#include <string>

class TLBLabel;

// The rush-buy countdown: hours, minutes and seconds in three red-bordered boxes split by colons.
class TLFSYQiangGouTimeView : public TLBView {
    TULO_OBJECT(TLFSYQiangGouTimeView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    // "HH:mm:ss"; a text shorter than 8 characters changes nothing.
    void setTime(const std::string& time);

    Ref<TLBLabel> labHour_;
    Ref<TLBLabel> labMin_;
    Ref<TLBLabel> labSecond_;
};
