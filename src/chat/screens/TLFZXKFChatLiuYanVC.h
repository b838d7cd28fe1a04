/*
 * Declares the form's screen, which is both the source of its table's rows and the delegate of its
 * two single-line fields; btnSend leads through req_LiuYan_URL to one of two outcomes.
 */
#pragma once

#include "src/chat/core/TLFZXKFBaseVC.h"

#include "platform/ui/UITextField.h"

#include <string>

class TLBTextField;
class TLBTextView;
class TLFZXKFSubmitLiuYanRequest;

// Leaving a written message for the call centre while no agent is online: a phone number (required), an order
// number and a description of at most 200 words. Main thread.
class TLFZXKFChatLiuYanVC final : public TLFZXKFBaseVC, public UITextFieldDelegate {
    TULO_OBJECT(TLFZXKFChatLiuYanVC, TLFZXKFBaseVC)
public:
    static constexpr const char* sentText = "您的留言已发送，我们将在24小时内回复，请您耐心等待";
    // Inclusive, and compared with the manager's calcStrWordCount, not with the string's size,
    // which counts bytes.
    static constexpr int maxWords = 200;

    ~TLFZXKFChatLiuYanVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnSend(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void req_LiuYan_URL();
    void reqSuccess();
    void reqFail();
    void clearText();

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;

    // The three inputs are null until viewDidLoad; from then on they hold the form's contents,
    // whichever cells show them.
    Ref<TLBTextField> textfPhoneNum_;
    Ref<TLBTextField> textfOrderId_;
    Ref<TLBTextView> textvDetail_;
    // Null until the first send, then used again for later ones; the destructor cancels it.
    Ref<TLFZXKFSubmitLiuYanRequest> reqLiuYan_;
};
