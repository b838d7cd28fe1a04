#pragma once

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

// A row of star images showing a grade, whole or fractional: filled stars over empty ones, the last filled star
// cut to the grade's fraction. Every grade change is reported to the change handler. With user interaction on, a
// tap or a drag across the row sets a whole-star grade: each gap between two stars is split at its middle.
class TLStarView : public UIView, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLStarView, UIView)
public:
    using ChangeHandler = std::function<void(long long grade, TLStarView& view)>;

    // The handler is not called at creation.
    void initWithFrame(const CGRect& frame, CGSize oneSize, const std::string& frontImageName,
        const std::string& backImageName, long long numbers, double defaultSelect, ChangeHandler block);
    // Shows the grade and reports its whole part.
    void resetSelectIndex(double grade);
    void setStarBackColor(const Ref<UIColor>& color);
    // The recognizers' actions: a tap sets the grade under the finger; a drag does so on each move, at most 5.
    void tapClick(UIGestureRecognizer& sender);
    void swipClick(UIGestureRecognizer& sender);
    // Refuses touches that landed on a table cell's content view, whose row handles them.
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch) override;

    const std::vector<Ref<UIImageView>>& backStars() const { return backStarArray_; }
    const std::vector<Ref<UIImageView>>& selectStars() const { return selectStarArray_; }

    ChangeHandler getStarNumsBlock;
    Ref<UIColor> starBackColor;
    std::string frontImageName;
    std::string backImageName;
    long long numbers { 0 };
    double index { 0 };
    double jiangeX { 0 };
    CGSize size {};

private:
    void addGestureRec();
    // The whole-star grade at x (points in the view), never below 1.
    long long gradeAtX(double x) const;
    // A filled star at x showing the image, cut to the fraction when it is the partial one.
    Ref<UIImageView> makeFrontStar(double x, bool partial, float fraction, const Ref<UIImage>& image);
    // Gives a filled star its place, picture and cut: whole, or cut at the left to the fraction of its width.
    void placeFrontStar(UIImageView& star, double x, bool partial, float fraction, const Ref<UIImage>& image);
    Ref<UIImage> starImage(const std::string& name) const;

    std::vector<Ref<UIImageView>> backStarArray_;
    std::vector<Ref<UIImageView>> selectStarArray_;
};
