#pragma once

#include "platform/ui/UIImageView.h"

#include <string>

class NSTimer;
class TLBLabel;
class TLZCHPPageListModel;
class UIButton;

// The bubble with the cities a project serves, under the card's cities button. It closes by itself after 5 seconds;
// however it goes, it deselects its button and leaves its project's bubble state closed (2, unless the project has
// no cities) when it goes through close(). Main thread.
class TLFZCListMapView : public UIImageView {
    TULO_OBJECT(TLFZCListMapView, UIImageView)
public:
    static constexpr double showSeconds = 5;

    ~TLFZCListMapView() override;
    void initWithFrame(const CGRect& frame) override;
    void setTitle(const std::string& title);
    void layoutSubviews() override;
    void hiddenMapView();
    // Takes the bubble away: its button deselected, its project's state closed, the timer stopped.
    void close();

    WeakRef<TLZCHPPageListModel> model;
    WeakRef<UIButton> btnMap;
    Ref<NSTimer> timer;
    Ref<TLBLabel> labTitle;

private:
    void createView();
};
