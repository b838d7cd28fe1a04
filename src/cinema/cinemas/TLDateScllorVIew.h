#pragma once

#include "platform/ui/UIView.h"

#include <cstdint>
#include <string>
#include <vector>

class UIButton;
class UIControl;
class UIScrollView;

class TLDateScllorVIewDelegate {
public:
    virtual ~TLDateScllorVIewDelegate() = default;
    virtual bool respondsToPaiqiDateIndex() const { return false; }
    virtual void paiqiDateIndex(std::int32_t index) { }
};

// A row of show-date titles that scrolls sideways, with a red line under the chosen date (the disabled button).
// The chosen index goes to the owning view controller when it answers "paiqiDateIndex:" (as a number, waited for
// on the main thread), otherwise to the delegate. 45 points high where it is used. Main thread.
class TLDateScllorVIew : public UIView {
    TULO_OBJECT(TLDateScllorVIew, UIView)
public:
    // Date buttons carry this tag plus their index.
    static constexpr long long dateTagBase = 1000;

    void initWithFrame(const CGRect& frame) override;
    void createView();
    // Rebuilds the buttons and chooses the first; an empty list hides the strip and changes nothing else.
    void setTitleArrayContent(const std::vector<std::string>& titles);
    void btnClick(UIControl& button);
    // Chooses the date at that index as a tap on it would; an index outside the titles does nothing.
    void setScllorIndex(std::int32_t index);

    Ref<UIScrollView> mainScllorView;
    std::vector<Ref<UIButton>> buttonArray;
    Ref<UIView> redLineImageVIew;
    std::vector<std::string> titleArray;
    WeakRef<TLDateScllorVIewDelegate> delegate;

private:
    void reportIndex(std::int32_t index, bool toDelegate);
};
