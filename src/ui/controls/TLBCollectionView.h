#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/KeyboardAvoidance.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionView.h"

#include <memory>
#include <string>

class PullRefreshView;

// A collection view with the base table's house style, refresh views (at the leading and trailing edges of a
// sideways flow layout, else at the top and bottom) and keyboard avoidance. Main thread only.
class TLBCollectionView : public UICollectionView {
    TULO_OBJECT(TLBCollectionView, UICollectionView)
public:
    TLBCollectionView();
    // Takes the refresh views off and leaves the notification centre.
    ~TLBCollectionView() override;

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

    Json& mdicParam();
    double fltHeight { 0 };
    bool isPullDownValid { false };
    bool isPullUpValid { false };
    // The plain switch; setFuncIsKeyBoardResponse is the one that registers.
    bool isKeyBoardResponse { false };
    Ref<PullRefreshView> pullDownView;
    Ref<PullRefreshView> pullUpView;

    // Stores both switches and makes the switched-on refresh views, giving them the delegate of this moment.
    void setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid);
    void setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse);
    void setFuncIsKeyBoardResponse(bool isKeyBoardResponse);
    void setPullUpKeyWord(const std::string& text);
    void setUperleaseKeyWord(const std::string& text);
    void setUploadingKeyWord(const std::string& text);
    void setUploadNoMoreKeyWord(const std::string& text);
    void setUploadFailKeyWord(const std::string& text);
    void didLoadFinish();

    void regNotification();
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void changeofface();
    UIEdgeInsets contentInsetForKeyboard() const;
    double idealOffsetForView(const UIView& view, double space) const;
    CGRect keyboardRect() const;
    static Ref<UIView> findFirstResponderBeneathView(const UIView& view);
    const KeyboardAvoidance& keyboardAvoidance() const { return _keyboard; }

    void setFrame(const CGRect& frame) override;
    void setContentSize(CGSize size) override;
    // With avoidance on, a tap ends editing of the field inside.
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

private:
    KeyboardAvoidance _keyboard;
    std::unique_ptr<Json> _mdicParam;
};
