#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"

#include <string>

class SBRequest;
class TLBTableView;
class UILabel;

// "意见反馈": a suggestion of 5 to 70 characters and an optional e-mail address, posted to the push host's feedback
// handler with the device's facts.
class TLSuggestionViewController : public SBViewController, public UITextViewDelegate, public UITextFieldDelegate {
    TULO_OBJECT(TLSuggestionViewController, SBViewController)
public:
    static constexpr const char* path = "/MobileFeedback/FeedbackHandler.ashx";
    // UTF-16 units.
    static constexpr size_t maximumLength = 70;
    static constexpr size_t minimumLength = 5;

    // The toast that refuses the form, or nothing when it may be sent.
    static std::optional<std::string> formProblem(const std::string& suggestion, const std::string& email);
    // The request's body for the form: the device's facts, the user's login name when logged in, the texts trimmed.
    static Json feedbackBody(const std::string& suggestion, const std::string& email);

    void viewDidLoad() override;
    void btnClickBack(UIControl&);
    void btnClickSubmit(UIControl&);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 2; }
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 10; }

    std::optional<bool> textView(UITextView&, NSRange range, const std::string& text) override;
    void textViewDidChange(UITextView& textView) override;
    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;

    Ref<TLBTableView> tView;
    Ref<UITextView> fieldContent;
    Ref<UITextField> fieldEmail;
    Ref<UILabel> placeLabel;
    Ref<UILabel> labWordCount;
    bool shouldHideLabel { false };
    Ref<SBRequest> reqSuggest;
    // Held while a suggestion is on its way: a second "提交" sends nothing until it has ended.
    TLBTapGuard submitGuard;

private:
    void buildForm();
    void showPlaceholder(bool isShown);
};
