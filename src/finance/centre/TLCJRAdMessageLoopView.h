#pragma once

#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class NSTimer;
class TLBButton;
class UIColor;
class UIControl;

// A one-line ticker: the messages slide up one row every three seconds and cycle for ever, in list order. A row
// tap sends btnMessageLoopClick: to vcRoot with the row button, whose tag is the index of its text in the list
// (equal texts share the highest index). Its timer holds it weakly and stops when it goes. Main thread.
class TLCJRAdMessageLoopView : public UIView, public UIScrollViewDelegate {
    TULO_OBJECT(TLCJRAdMessageLoopView, UIView)
public:
    static constexpr double interval = 3.0;

    ~TLCJRAdMessageLoopView() override;
    void initWithFrame(const CGRect& frame) override;

    // Texts, nothing standing for an empty row. The list already held changes nothing; an empty one keeps the rows
    // and stops the timer.
    void setAryData(const std::vector<std::optional<std::string>>& texts);
    void startTimer();
    void stopTimer();
    void handleTimer();
    void goUp();
    void goDown();
    void setTitle();
    long indexWithTitle(const std::string& title) const;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    Ref<UIColor> colorMessage;
    long alignMessage { 1 };
    std::vector<std::optional<std::string>> aryData;
    WeakRef<NSObject> vcRoot;
    Ref<UIScrollView> scrollView;
    std::vector<Ref<TLBButton>> maryBtnMessage;
    WeakRef<NSTimer> timer;
    std::vector<std::string> maryTitle;
    std::map<std::string, long> indexDict;

private:
    void rowTapped(UIControl& sender);

    bool _hasData { false };
};
