#pragma once

#include "src/ui/controls/KeyboardAvoidance.h"

#include "platform/core/Json.h"

#include <memory>
#include <string>

class PullRefreshView;

// What the base scroll, table and collection views share on top of their platform view: the owner's free
// parameters, the refresh header and footer with their texts, and keyboard avoidance. Made for UIScrollView,
// UITableView and UICollectionView only. Main thread only.
template <class Base> class RefreshingListView : public Base {
public:
    RefreshingListView();
    // Takes the refresh views off and leaves the notification centre.
    ~RefreshingListView() override;

    // Free parameters of the owning screen (a JSON object once used); the view never reads them.
    Json& mdicParam();
    // Points kept free above the keyboard besides the 50-point margin (a bar the owner shows on the keyboard).
    double fltHeight { 0 };
    // The switches, stored only by their plain setters.
    bool isPullDownValid { false };
    bool isPullUpValid { false };
    Ref<PullRefreshView> pullDownView;
    Ref<PullRefreshView> pullUpView;

    // The footer's texts; nothing without a footer.
    void setPullUpKeyWord(const std::string& text);
    void setUperleaseKeyWord(const std::string& text);
    void setUploadingKeyWord(const std::string& text);
    void setUploadNoMoreKeyWord(const std::string& text);
    void setUploadFailKeyWord(const std::string& text);
    // Ends the loading of the header and the footer.
    void didLoadFinish();

    // Keyboard avoidance (see KeyboardAvoidance).
    void regNotification();
    virtual void keyboardWillShow(const NSNotification& notification);
    virtual void keyboardWillHide(const NSNotification& notification);
    void changeofface();
    UIEdgeInsets contentInsetForKeyboard() const;
    double idealOffsetForView(const UIView& view, double space) const;
    CGRect keyboardRect() const;
    static Ref<UIView> findFirstResponderBeneathView(const UIView& view);
    const KeyboardAvoidance& keyboardAvoidance() const { return _keyboard; }

    void setFrame(const CGRect& frame) override;
    void setContentSize(CGSize size) override;
    // With avoidance on, a tap on the view ends editing of the field inside.
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

protected:
    // Whether keyboard avoidance is switched on; each view keeps its own switch.
    virtual bool avoidsKeyboard() const = 0;
    // Makes the switched-on refresh views of the given pull types (a second one of a kind replaces the first)
    // and answers the ones it made.
    std::pair<Ref<PullRefreshView>, Ref<PullRefreshView>> attachRefreshViews(int downType, int upType);

private:
    KeyboardAvoidance _keyboard;
    std::unique_ptr<Json> _mdicParam;
};
