/*
 * Lays out a rating form and passes the chosen score on. initWithFrame stacks title, stars and
 * submit button and sets the first score, so it must run before setScore or setIsEvaluated, which
 * use those views unchecked. A tap on submit hands the star view's current dicScore to
 * blockEvaluateBtnClick.
 */
#include "src/chat/screens/TLFZXKFTapEvaluateView.h"

#include "src/chat/core/TLFZXKFTapStarView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLFZXKFTapEvaluateView)

void TLFZXKFTapEvaluateView::initWithFrame(
    const CGRect& frame, const std::string&, const Json& arrayScore, const std::string& score)
{
    UIView::initWithFrame(frame);
    aryScore = arrayScore;
    double width = frame.size.width;
    imgvBack = std::make_shared<UIImageView>();
    imgvBack->initWithFrame(bounds());
    imgvBack->setBackgroundColor(UIColor::whiteColor());
    imgvBack->userInteractionEnabled = true;
    addSubview(imgvBack);

    labTitle = std::make_shared<UILabel>();
    labTitle->initWithFrame(CGRectMake(fltPadding, 10, width - 28, 35));
    labTitle->setText("亲，请对我的服务质量给予评价吧～");
    labTitle->setTextColor(UIColor::colorWithRed(0x33 / 255.0, 0x33 / 255.0, 0x33 / 255.0, 1));
    labTitle->setFont(UIFont::systemFontOfSize(14));
    labTitle->numberOfLines = 2;
    imgvBack->addSubview(labTitle);

    viewStar = std::make_shared<TLFZXKFTapStarView>();
    // Each part is placed from the one above: the title ends at 45, the stars run from 62 to 79
    // and the button from 94 to 118.
    viewStar->initWithFrame(CGRectMake(fltPadding, CGRectGetMaxY(labTitle->frame()) + 17, width - 28, 17), aryScore);
    imgvBack->addSubview(viewStar);

    btnSubmit
        = TLBButton::getTypeB40WithFrame(CGRectMake(fltPadding, CGRectGetMaxY(viewStar->frame()) + 15, width - 26, 24),
            TLBControlAction { self<TLFZXKFTapEvaluateView>(), &TLFZXKFTapEvaluateView::btnClickSubmit }, "提交评价");
    imgvBack->addSubview(btnSubmit);
    setScore(score);
}

void TLFZXKFTapEvaluateView::setScore(const std::string& score)
{
    _score = score;
    // Scores count from 1 and stars from 0: "5" selects index 4. An empty or non-numeric text
    // reads as 0 and gives -1; the subtraction stops at the smallest value instead of wrapping.
    viewStar->updateScoreWithIndex(saturatingSubtract(std::atoll(score.c_str()), 1LL));
}

void TLFZXKFTapEvaluateView::setIsEvaluated(bool isEvaluated)
{
    // Works both ways: false restores full opacity and input.
    _isEvaluated = isEvaluated;
    double alpha = isEvaluated ? 0.3 : 1.0;
    labTitle->setAlpha(alpha);
    viewStar->setAlpha(alpha);
    btnSubmit->setAlpha(alpha);
    btnSubmit->setEnabled(!isEvaluated);
    viewStar->userInteractionEnabled = !isEvaluated;
}

void TLFZXKFTapEvaluateView::btnClickSubmit(UIControl&)
{
    // The callback may drop the last reference to this view, so it is held until the call returns.
    // Submitting does not lock the form; only setIsEvaluated does.
    auto protectedSelf = self<TLFZXKFTapEvaluateView>();
    if (blockEvaluateBtnClick)
        blockEvaluateBtnClick(viewStar->dicScore);
}
