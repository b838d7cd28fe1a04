#pragma once

#include "src/account/centre/TLFShouYeCellDelegates.h"
#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/CAAnimation.h"

#include <optional>
#include <vector>

class TLBImageView;
class TLBLabel;
class UIButton;
class UIGestureRecognizer;
class UIImageView;
class UILabel;

// The account tab's header: avatar, name and level on red, the message and settings buttons, the favourites,
// footprint and store-locator strip, and up to four bubbles with the user's interest tags. The bubbles fly out
// of the avatar when tags first come, then drift; while the table is pulled down they travel back to the avatar
// and the corner buttons rise. Taps go to the delegate as tags, except a tap on a bubble, which opens that tag's
// list. The tags are records of the discovery library, read by key. Main thread.
class TLFShouYeHeaderCell : public SBTableViewCell, public CAAnimationDelegate {
    TULO_OBJECT(TLFShouYeHeaderCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "CellHeader";
    static constexpr long long containerTag = 20160216;
    static constexpr long long firstBubbleTag = 160107;
    static constexpr long long accountTag = 1507311547;
    // The part of the red background above the table's top, revealed by a pull, in points.
    static constexpr double hiddenTop = 157;
    static constexpr double cellHeight = 363;
    static constexpr double rowHeight = 206;
    // The pull, in points, that brings the bubbles to the avatar.
    static constexpr double fullPull = 110;
    static constexpr double bubbleSide = 45;
    static constexpr double flyOutSeconds = 0.5;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;
    // Follows the pull: headless there is no display cycle, so the screen runs the redraw it asks for at once.
    void drawRect(const CGRect& rect) override;

    // Fills avatar, name, level and the favourite counts from the user (or the remembered login while an automatic
    // login runs).
    void refreshData();
    // Shows the first four tags and starts their motion; fewer than four change nothing.
    void refreshTagAndStartAnimation(const std::vector<Ref<NSObject>>& tags);
    void setIsScrolling(bool scrolling);
    bool isScrolling() const { return _isScrolling; }
    void setFltOffsetY(double offset) { fltOffsetY = offset; }
    void stopAllAnimation();
    void resetAllLabel();
    void hideTagLabel();

    void btnClick(UIControl& sender);
    void gestapTouchTag(UIGestureRecognizer& recognizer);

    void animationDidStop(CAAnimation& animation, bool finished) override;

    WeakRef<TLDTopCellDelegate> delegate;
    // Points of pull, never negative.
    double fltOffsetY { 0 };
    bool isAnimationAppearEnd { false };
    bool isClose { false };
    long long intAppearAnimationEndCount { 0 };
    // The tags last shown; nothing until the first tags come.
    std::optional<std::vector<Ref<NSObject>>> aryOfTag;
    CGPoint pointOfLab1;
    CGPoint pointOfLab2;
    CGPoint pointOfLab3;
    CGPoint pointOfLab4;
    CGPoint pointOfProfile;
    std::vector<CGPoint> maryTransformLab1Path;
    std::vector<CGPoint> maryTransformLab2Path;
    std::vector<CGPoint> maryTransformLab3Path;
    std::vector<CGPoint> maryTransformLab4Path;

    Ref<TLBImageView> imgvPhoto;
    Ref<TLBLabel> labName;
    Ref<TLBImageView> imgvLevel;
    Ref<TLBLabel> labLevel;
    Ref<TLBLabel> labShangPinNum;
    Ref<TLBLabel> labDianPuNum;
    Ref<UIButton> btnMessage;
    // The new-message dot; the screen shows and hides it.
    Ref<UIImageView> imgvMessage;
    Ref<UIButton> btnSetting;
    Ref<UILabel> labTag1;
    Ref<UILabel> labTag2;
    Ref<UILabel> labTag3;
    Ref<UILabel> labTag4;
    Ref<UIView> viewTag;

private:
    void initVariable();
    void initViews();
    void initTagView();
    void animateOfAppear();
    void animateLabel(const Ref<UILabel>& label, CGPoint home, CGPoint profile);
    void animationOfBubble();
    void stopLabelAnimation();
    void moveLabel(const std::vector<CGPoint>& path, UILabel& label);
    void moveMessage();
    void resetMessagePosition();
    std::vector<Ref<UILabel>> bubbles() const;
    std::vector<CGPoint> homes() const;

    bool _isScrolling { false };
};
