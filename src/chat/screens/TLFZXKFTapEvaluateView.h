#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBButton;
class TLFZXKFTapStarView;
class UIControl;
class UIImageView;
class UILabel;

// The evaluation card of a chat: a prompt, the stars of the satisfaction options and "提交评价", which hands the
// chosen option (null when no star was chosen) to the owner. Read-only once evaluated. Main thread.
class TLFZXKFTapEvaluateView final : public UIView {
    TULO_OBJECT(TLFZXKFTapEvaluateView, UIView)
public:
    static constexpr double fltPadding = 13; // Points.

    // The company id is not used by the card.
    void initWithFrame(
        const CGRect& frame, const std::string& companyId, const Json& arrayScore, const std::string& score);
    using UIView::initWithFrame;

    const std::string& score() const { return _score; }
    // Lights the stars up to the score (its integer value); 0 or empty lights none.
    void setScore(const std::string& score);
    bool isEvaluated() const { return _isEvaluated; }
    // YES dims prompt, stars and button to 0.3 and takes their touches; NO restores them.
    void setIsEvaluated(bool isEvaluated);
    void setBlockEvaluateBtnClick(std::function<void(const Json& option)> block)
    {
        blockEvaluateBtnClick = std::move(block);
    }
    void btnClickSubmit(UIControl& sender);

    Json aryScore;
    std::function<void(const Json& option)> blockEvaluateBtnClick;
    Ref<UIImageView> imgvBack;
    Ref<UILabel> labTitle;
    Ref<TLFZXKFTapStarView> viewStar;
    Ref<TLBButton> btnSubmit;

private:
    std::string _score;
    bool _isEvaluated { false };
};
