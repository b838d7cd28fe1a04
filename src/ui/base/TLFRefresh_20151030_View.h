#pragma once

#include "src/ui/base/Forward.h"
#include "src/ui/base/TLFBaseRefreshView.h"
#include "src/ui/controls/Forward.h"

// The pull-down headers' animated figure: a globe rises from below as the list is pulled, a cloud and a sun
// fade in past the threshold, and a small character drops in and runs while the globe turns, for as long as the
// list loads. A cached home-page skin replaces the whole figure by a still picture.
class TLFRefresh_20151030_View : public TLFBaseRefreshView {
    TULO_OBJECT(TLFRefresh_20151030_View, TLFBaseRefreshView)
public:
    // Shows the cached skin when there is one, else builds the figure.
    void initWithFrame(const CGRect& frame) override;
    using TLFBaseRefreshView::initWithFrame;

    // Follows the pull (points past the edge); past 75 points of an 80-point figure the globe stops with its
    // centre on the bottom edge and the decorations or the character's fall begin.
    void oneByOneAnimation(double distance, bool canBeginAnimation);
    void starSheepYearAnimation() override;
    void stopSheepYearAnimation() override;
    bool getIsAnimationing() const override;

    // The character has landed and runs: the pull no longer moves the globe.
    bool isPeopleRunIng { false };

    const Ref<TLFReflashLunBoImagesView>& imgvTopPeople() const { return imgvTopPeople_; }
    const Ref<TLBImageView>& imgvCenterCircle() const { return imgvCenterCircle_; }
    const Ref<UIImageView>& imgvCloud() const { return imgvCloud_; }
    const Ref<UIImageView>& imgvSun() const { return imgvSun_; }
    // The skin picture; nullptr without a cached skin.
    const Ref<TLBImageView>& imaVBack() const { return imaVBack_; }

private:
    void createView();
    Ref<UIImageView> createImageViewFrame(const CGRect& frame, const char* imageName);
    void addAnimationToimgCloudSun();
    void addAnimationToimgvCenterCircle();
    void startDelegate();
    void letCharacterFall(bool netMode, bool canBegin);
    void showSkin();
    bool hasSkin() const;
    CGRect globeRestingFrame() const;

    Ref<TLFReflashLunBoImagesView> imgvTopPeople_;
    Ref<TLBImageView> imgvCenterCircle_;
    Ref<UIImageView> imgvCloud_;
    Ref<UIImageView> imgvSun_;
    bool isAnimationing_ { false };
    Ref<TLBImageView> imaVBack_;
    bool isAddAnimationForCloud_ { false };
};
