/*
 * Declares the form's free-text row and its submit row, both of which reach the form through a
 * weak superVC that has to be set from outside. The text row acts as delegate of its own text
 * view, and the title given to it also decides which form field receives the text.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UITextView.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLBTextView;
class TLFWdtlTHHApplyDetailVC;
class UIControl;

// A captioned text of at most 150 characters with its counter: "问题描述" or "附件情况"; the text reaches the
// form when editing ends.
class TLFWdtlTHHADProblemCell : public SBTableViewCell, public UITextViewDelegate {
    TULO_OBJECT(TLFWdtlTHHADProblemCell, SBTableViewCell)
public:
    // Counted in UTF-16 units, so most emoji take two or more. showCount spells out "/150" itself
    // and has to change along with this.
    static constexpr std::size_t maxLength = 150;

    ~TLFWdtlTHHADProblemCell() override;
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setStrTitle(const std::string& title);
    void setStrPlaceHolder(const std::string& placeholder);
    std::optional<bool> textView(UITextView& textView, NSRange range, const std::string& text) override;
    void textViewDidEndEditing(UITextView& textView) override;
    void textChanged();
    void updateViews() { }

    std::string strTitle;
    std::string strPlaceHolder;
    WeakRef<TLFWdtlTHHApplyDetailVC> superVC;
    Ref<TLBLabel> labTitle;
    Ref<TLBTextView> textViewContent;
    Ref<TLBLabel> labWordNum;

private:
    void showCount(std::size_t count);
};

// "提交" under the form.
class TLFWdtlTHHADSubmitCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHADSubmitCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void btnClickSubmit(UIControl& sender);

    WeakRef<TLFWdtlTHHApplyDetailVC> superVC;
    Ref<TLBButton> btnSubmit;
};
