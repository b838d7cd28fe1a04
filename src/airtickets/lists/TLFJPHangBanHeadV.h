#pragma once

#include "platform/ui/UIView.h"

#include <string>

class TLBLabel;
class UIGestureRecognizer;
class UIImageView;

// Hears the two day taps of the flight list's header. Held weakly.
class LastAndNextButtonDelegate {
public:
    virtual ~LastAndNextButtonDelegate() = default;
    virtual void lastDayPriceButtonClick() = 0;
    virtual void nextDayPriceButtonClick() = 0;
};

// The flight list's header: an orange strip for the chosen outbound flight (0 high until written), then the listed
// day with its price between the previous and the next day with theirs. The owning list writes the texts and
// decides which day taps to allow after each emptying.
class TLFJPHangBanHeadV : public UIView {
    TULO_OBJECT(TLFJPHangBanHeadV, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Empties the prices and the date; both day taps ignore touches and their arrows and captions fade to half.
    void emptyAllValue();
    void allowLastButton();
    void allowNextButton();
    // The strip shows the text, 30 high, and the band moves below it; nothing changes for no text.
    void writeQuJPInf(const std::optional<std::string>& text);
    void yesterdayTap(UIGestureRecognizer& sender);
    void tomorrowTap(UIGestureRecognizer& sender);

    WeakRef<LastAndNextButtonDelegate> delegate;
    Ref<TLBLabel> labQuTicketInf;
    Ref<TLBLabel> labDeptdate;
    Ref<TLBLabel> labNowPrice;
    Ref<TLBLabel> labYesterday;
    Ref<TLBLabel> labYesterdayPrice;
    Ref<TLBLabel> labTomorrow;
    Ref<TLBLabel> labTomorrowPrice;
    Ref<UIView> viewYesterday;
    Ref<UIView> viewTomorrow;
    Ref<UIImageView> imgYesterday;
    Ref<UIImageView> imgTomorrow;
    Ref<UIView> subView;

private:
    void allowSide(const Ref<UIView>& area, const Ref<UIImageView>& arrow, const Ref<TLBLabel>& caption, bool allowed);
};
