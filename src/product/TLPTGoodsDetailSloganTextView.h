#pragma once

#include "platform/ui/UITextView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>

class TLBTextView;

// A goods slogan or promotion word: a short server HTML text shown with tappable links. Type 0 draws it orange at
// its full height; any other type draws it red with the height capped at 33. A tapped link is tracked and
// handed to the callback; the system never opens it.
class TLPTGoodsDetailSloganTextView : public UIView, public UITextViewDelegate {
    TULO_OBJECT(TLPTGoodsDetailSloganTextView, UIView)
public:
    using TouchURLCallBack = std::function<void(const std::string& url)>;

    void initWithFrame(const CGRect& frame) override;
    void initWithFrame(const CGRect& frame, unsigned long sloganTextViewType, TouchURLCallBack touchURLCallBack);

    const std::string& htmlStr() const { return _htmlStr; }
    // Renders the text and takes its height; the text last set is skipped.
    void setHtmlStr(const std::string& htmlStr);
    // The height the text view needs at the width (points).
    double heightForString(const UITextView& textView, double width) const;

    std::optional<bool> textViewShouldInteractWithURLInRange(
        UITextView& textView, const std::string& url, NSRange characterRange) override;

    TouchURLCallBack touchURLCallBack;
    unsigned long sloganTextViewType { 0 };
    Ref<TLBTextView> textView;

private:
    std::string _htmlStr;
};
