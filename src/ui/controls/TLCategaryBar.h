#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIScrollView.h"

#include <string>
#include <vector>

// Told of taps on the titles of a category bar.
class TLCategaryBarDelegate {
public:
    virtual ~TLCategaryBarDelegate() = default;
    virtual void categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar&, long index) { }
};

// A strip of category titles, 45 points high, with a red indicator under the selected title and a hairline along
// the bottom. Titles that fit share the width equally (the equal layout); otherwise each title takes its text
// width plus 30 and the strip scrolls, keeping the selected title in view (the text layout). With fewer than two
// titles the bar is left empty, without frame or buttons. Title i is the button tagged 100 + i. Main thread only.
class TLCategaryBar : public UIScrollView {
    TULO_OBJECT(TLCategaryBar, UIScrollView)
public:
    // Points.
    static constexpr double barHeight = 45;
    static constexpr double titleMargin = 30;
    static constexpr double equalIndicatorWidth = 76;
    static constexpr long long buttonTagBase = 100;
    // Seconds an indicator movement takes.
    static constexpr double indicatorDuration = 0.3;

    TLCategaryBar();
    ~TLCategaryBar() override;

    // As wide as the main screen.
    static Ref<TLCategaryBar> categaryBarWithArrayTitle(const std::vector<std::string>& titles, bool isEqualBtn);
    static Ref<TLCategaryBar> categaryBarWithArrayTitle(
        const std::vector<std::string>& titles, bool isEqualBtn, double barWidth);
    // A full-width bar sits at y 64 (under the navigation area), a narrower one at y 0.
    void initWithCategaryBarWithArrayTitle(const std::vector<std::string>& titles, bool isEqualBtn, double barWidth);

    // The width of a title as the bar measures it: one line of Arial 14, whole points.
    static double titleWidth(const std::string& title);

    // Builds one title button into the container and appends it to maryBtn.
    Ref<UIButton> createBtn(const std::string& title, const CGRect& frame, const Ref<UIView>& container, long index);
    // A title's action: selects it unless it is selected already, and tells the delegate.
    void btnClick(UIControl& button);
    // Selects a title from code, without the delegate; an index beyond the titles is ignored.
    void automaticScrollDivider(long index);
    void scrollDivider(const Ref<UIButton>& button);
    // Scrolls the strip so that the button is in view, and records the index.
    void selectBtnCenter(long index, const Ref<UIButton>& button);
    // Renames a title without measuring it again.
    void setBtnTitle(const std::string& title, long index);
    // Removes a title, lays the rest out again and selects the first; an index beyond the titles is ignored.
    void deleteBtnWithIndex(long index);

    WeakRef<TLCategaryBarDelegate> delegateCategary;
    std::vector<std::string> mary;
    WeakRef<UIView> viewRedDivider;
    std::vector<Ref<UIButton>> maryBtn;
    Ref<UIButton> btnSelected;
    WeakRef<UIView> viewCategary;
    bool isEqualBtn { false };
    long intIndex { 0 };
    double barWidth { 0 };

private:
    // Frames the content view and the buttons for the titles (creation steps 5 and 6).
    void layoutTitles();
    bool isEqualLayout() const;
    void selectButton(const Ref<UIButton>& button);
};
