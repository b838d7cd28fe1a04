#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/RefreshingListView.h"

#include "platform/ui/UICollectionView.h"

// A collection view with the base table's house style, refresh views (at the leading and trailing edges of a
// sideways flow layout, else at the top and bottom) and keyboard avoidance. Main thread only.
class TLBCollectionView : public RefreshingListView<UICollectionView> {
    TULO_OBJECT(TLBCollectionView, UICollectionView)
public:
    // A vertical flow layout without spacing between items or lines.
    static Ref<UICollectionViewFlowLayout> getDefautLayout();
    // The target becomes delegate, then data source (held weakly, each as far as the target is one). Always a
    // TLBCollectionView.
    static Ref<TLBCollectionView> getWithFrame(const CGRect& frame, const Ref<NSObject>& target);
    static Ref<TLBCollectionView> getWithFrame(
        const CGRect& frame, const Ref<NSObject>& target, const Ref<UICollectionViewLayout>& layout);
    // initWithFrame:target: — named apart from the platform's initialiser with a layout.
    virtual void initWithFrameTarget(const CGRect& frame, const Ref<NSObject>& target);
    virtual void initWithFrame(
        const CGRect& frame, const Ref<NSObject>& target, const Ref<UICollectionViewLayout>& layout);
    using UICollectionView::initWithFrame;
    // The platform's initialiser, then setCustomAttribute.
    void initWithFrame(const CGRect& frame, const Ref<UICollectionViewLayout>& layout) override;
    // Background (242, 242, 242), no scroll indicators, clipping.
    virtual void setCustomAttribute();
    // Empty hooks of the base controls, not called.
    virtual void initVariable();
    virtual void setCommonAttribute();

    // The plain switch; setFuncIsKeyBoardResponse is the one that registers.
    bool isKeyBoardResponse { false };

    // Stores both switches and makes the switched-on refresh views, giving them the delegate of this moment.
    void setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid);
    void setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse);
    void setFuncIsKeyBoardResponse(bool isKeyBoardResponse);

protected:
    bool avoidsKeyboard() const override { return isKeyBoardResponse; }
};
