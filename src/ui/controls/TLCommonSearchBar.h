#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <optional>
#include <string>

struct NSNotification;

// What the app's search box tells its delegate. Every method is optional.
class TLCommonSearchBarDelegate {
public:
    virtual ~TLCommonSearchBarDelegate() = default;
    // Editing is about to begin (it always begins).
    virtual void searchTextShouldBegin(TLCommonSearchBar&, const std::string& text) { }
    // Each distinct text once, and the clearing of the field once.
    virtual void searchTextChange(TLCommonSearchBar&, const std::string& text) { }
    // Whether the delegate takes change reports at all: without them the bar neither reports changes nor calls
    // its text hook on them.
    virtual bool respondsToSearchTextChange() const { return true; }
    // The search key was pressed.
    virtual void searchTextFinish(TLCommonSearchBar&, const std::string& text) { }
    virtual void searchTextCancel(TLCommonSearchBar&) { }
    // The type switch was tapped: true for goods, false for shops.
    virtual void searchBarDidSelectTypeButton(TLCommonSearchBar&, bool isSelectedGoods) { }
};

// The app's own search box: a white box 30 points high with rounded corners and a hairline border, holding a text
// field with the placeholder "快速查找商品". It reports the start of editing, each change of the text, the search
// key and cancelling to its delegate (held weakly). The mixed bar adds a type switch on the left, goods ("商品")
// or shops ("店铺"). When the delegate is a base screen, a clear mask over the screen below the navigation area
// catches a tap anywhere while the keyboard is up and ends the search. The text hook (micBlock) follows the text.
// Changes are reported at the end of the main loop's turn they came in, once for all of that turn.
// Main thread only.
class TLCommonSearchBar : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(TLCommonSearchBar, UIView)
public:
    // Points.
    static constexpr double barHeight = 30;

    TLCommonSearchBar();
    // Leaves the notification centre.
    ~TLCommonSearchBar() override;

    void initWithFrame(const CGRect& frame, const Ref<TLCommonSearchBarDelegate>& delegate);
    void initMixedBarWithFrame(const CGRect& frame, const Ref<TLCommonSearchBarDelegate>& delegate);
    // The plain bar's layout: the field fills the bar from x 10; the height stays 30.
    void setFrame(const CGRect& frame) override;

    // Reports the search key with the field's text.
    void searchFinish();
    // Ends the search: the text hook hears the empty text, the mask lets touches through, the field gives up the
    // keyboard and the delegate hears the cancel. The text stays.
    void searchCancel();
    void searchTypeButtonClick();
    void registerForKeyboardNotifications();
    void keyboardWasShown(const NSNotification& notification);
    void textFieldTextDidChangeNotification(const NSNotification& notification);

    std::optional<bool> textFieldShouldBeginEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    WeakRef<UIButton> searchTypeButton;
    bool isSelectedGoods { false };
    Ref<UITextField> searchTextField;
    Ref<UIControl> mask;
    // A slot that the bar neither fills nor uses.
    Ref<UIButton> micBtn;
    std::function<void(const std::string& text)> micBlock;
    WeakRef<TLCommonSearchBarDelegate> delegate;
    // The text last reported as changed; nothing before the first report.
    std::optional<std::string> inputStr;

private:
    void setUpBox(const Ref<TLCommonSearchBarDelegate>& delegate);
    void addTextField(const CGRect& frame);
    void addMask(const Ref<TLCommonSearchBarDelegate>& delegate);
    void typeButtonTapped(UIControl& button);
    void maskTapped(UIControl& mask);
    void callMicBlock(const std::string& text);
    // Reports the text the turn's changes left, as textFieldTextDidChangeNotification describes.
    void reportTextChange();

    bool _isChangeReportPending { false };
};
