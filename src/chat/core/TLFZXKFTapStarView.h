#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

class UIControl;

// The row of stars with which the shopper scores the service: one 20 × 17 star every 31 points per satisfaction
// option (four without options), tagged 100, 101, ..., and at the right end the chosen option's description.
// Main thread.
class TLFZXKFTapStarView final : public UIView {
    TULO_OBJECT(TLFZXKFTapStarView, UIView)
public:
    static constexpr long long firstStarTag = 100;

    // Options: dictionaries with "score" (integer text from 1), "description" and "templateID".
    void initWithFrame(const CGRect& frame, const Json& scoreArray);
    using UIView::initWithFrame;

    // Lights the stars up to index (0 the first) and chooses the option whose score is index + 1; with none the
    // label empties and the earlier choice stays.
    void updateScoreWithIndex(long long index);
    void starTapped(UIControl& star);

    Json arrayScore;
    // The chosen option; null until one is chosen.
    Json dicScore;
    Ref<UILabel> labScore;
};
