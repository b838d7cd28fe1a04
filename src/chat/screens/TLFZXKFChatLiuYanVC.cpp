/*
 * Builds a three-row form, checks what was typed and submits it as a message. viewDidLoad creates
 * the inputs once and keeps them as members; the table's cells only give them a place, so btnSend
 * reads the members and not a cell. A press of 发送 runs the checks in btnSend, then req_LiuYan_URL
 * fills the request, and its outcome comes back to reqSuccess or reqFail. The form is emptied only
 * after the reply reports success, so a failed message can be sent again without retyping.
 */
#include "src/chat/screens/TLFZXKFChatLiuYanVC.h"

#include "src/chat/core/TLFZXKFManager.h"
#include "src/chat/core/TLFZXKFSubmitLiuYanRequest.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <algorithm>

namespace {

constexpr const char* liuYanNote
    = "请尽量提供详细咨询信息(如：会员号、订单编号等)，便于客服人员快速定位问题，并给予回复。";

double liuYanScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// An 11-digit mobile number beginning with 1.
bool liuYanIsPhone(const std::string& text)
{
    // The length is tested first, so front() is never reached on an empty string. Only the shape
    // is checked: 12345678901 passes, 02345678901 does not.
    return text.size() == 11 && text.front() == '1' && Text::isAllDigits(text);
}

// Only spaces, or only line breaks: nothing to send.
bool liuYanIsBlank(const std::string& text)
{
    // all_of is true for an empty range, so empty text would count as blank too; btnSend tests for
    // empty text first and gives it its own message.
    bool allSpaces = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
    bool allBreaks = std::all_of(text.begin(), text.end(), [](char c) { return c == '\n'; });
    return allSpaces || allBreaks;
}

// A label whose marked character (a UTF-16 index) is red.
Ref<UILabel> liuYanLabel(const std::string& text, std::optional<size_t> markIndex)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(20, 7, 80, 20));
    label->setFont(UIFont::systemFontOfSize(15));
    label->setTextColor(UIColor::colorWithWhite(0.2, 1));
    label->setText(text);
    // The index counts from 0 and the range is one character long: in "手机号:﹡" the mark is at 4,
    // after three characters and the colon. The index must lie inside the text. Without one the
    // label keeps its plain text.
    if (markIndex) {
        auto attributed = std::make_shared<NSMutableAttributedString>(text);
        attributed->addAttribute(
            NSForegroundColorAttributeName, Value(UIColor::colorWithRed(0.78, 0, 0, 1)), NSMakeRange(*markIndex, 1));
        label->setAttributedText(attributed);
    }
    return label;
}

}

TULO_REGISTER_CLASS(TLFZXKFChatLiuYanVC)

TLFZXKFChatLiuYanVC::~TLFZXKFChatLiuYanVC()
{
    // The request is created at the first send, so it is null when the screen is left without
    // sending.
    if (reqLiuYan_)
        reqLiuYan_->cancelRequest();
}

void TLFZXKFChatLiuYanVC::viewDidLoad()
{
    TLFZXKFBaseVC::viewDidLoad();
    createNavBarViewWithTitle("给客服留言");
    // The buttons' actions hold the screen weakly: the screen owns its views, and a strong
    // reference back would keep both alive.
    WeakRef<TLFZXKFChatLiuYanVC> weakSelf = self<TLFZXKFChatLiuYanVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    createNavRightBtnWithItem(std::string("发送"), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnSend(sender);
    }));

    double width = liuYanScreenWidth();
    auto delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFZXKFChatLiuYanVC>());
    auto padded = [](const Ref<TLBTextField>& field) {
        field->setFont(UIFont::systemFontOfSize(15));
        auto left = std::make_shared<UIView>();
        left->initWithFrame(CGRectMake(0, 0, 8, 8));
        // The empty left view, 8 points wide, insets the text from the field's edge. It needs the
        // mode Always, because a text field shows no left view by default.
        field->setLeftView(left);
        field->setLeftViewMode(UITextFieldViewMode::Always);
    };
    // The inputs come before the table, whose cells take them in as subviews. Each starts at x
    // 100, where the label (20 + 80) ends, and leaves 20 points free at the right edge.
    textfPhoneNum_ = TLBTextField::getTypeTF10WithFrame(CGRectMake(100, 5, width - 120, 31), delegate, "请输入手机号");
    textfPhoneNum_->keyboardType = UIKeyboardType::NumberPad;
    padded(textfPhoneNum_);
    textfOrderId_ = TLBTextField::getTypeTF10WithFrame(CGRectMake(100, 5, width - 120, 31), delegate, "请输入订单号");
    textfOrderId_->setRightViewMode(UITextFieldViewMode::Always);
    padded(textfOrderId_);
    // No delegate is given here, so this screen tests the length of the description only in
    // btnSend.
    textvDetail_ = TLBTextView::getTypeTV21WithFrame(
        CGRectMake(100, 10, width - 120, 167), WeakRef<UITextViewDelegate>(), "1-200字");

    createTableViewWithFrame(CGRectMake(0, 64, width, UIScreen::mainScreen()->bounds().size.height - 64),
        UITableViewStyle::Plain, false, false, true);
    sbTableView->setBackgroundColor(UIColor::whiteColor());
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    auto note = std::make_shared<UILabel>();
    note->initWithFrame(CGRectMake(20, 0, width - 40, 0));
    note->setFont(UIFont::systemFontOfSize(14));
    note->setTextColor(UIColor::colorWithWhite(0.6, 1));
    note->numberOfLines = 0;
    note->setText(liuYanNote);
    // Measured at the width it is shown at, with a height limit far above its need, so the result
    // is the height of the wrapped text. The footer must have that height before the table gets
    // it, since a table takes a footer's height from its frame.
    auto noteSize = note->sizeThatFits(CGSizeMake(width - 40, 10000));
    note->setFrame(CGRectMake(20, 0, width - 40, noteSize.height));
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, noteSize.height));
    footer->addSubview(note);
    sbTableView->setTableFooterView(footer);
    sbTableView->reloadData();
}

void TLFZXKFChatLiuYanVC::viewWillAppear(bool animated)
{
    TLFZXKFBaseVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFZXKFChatLiuYanVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFZXKFChatLiuYanVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 3; }

std::optional<CGFloat> TLFZXKFChatLiuYanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Each height is the input with equal space above and below: 5 + 31 + 5 = 41 for the fields,
    // 10 + 167 + 10 = 187 for the description.
    return indexPath.row() == 2 ? 187.0 : 41.0;
}

std::optional<CGFloat> TLFZXKFChatLiuYanVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 22.0; }

Ref<UITableViewCell> TLFZXKFChatLiuYanVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Three fixed rows, each holding its own input: they are not reused.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell" + std::to_string(indexPath.row()));
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto content = cell->contentView();
    // A view has one superview, so adding an input to a new cell takes it out of the old one; what
    // was typed survives a reload.
    switch (indexPath.row()) {
    case 0:
        content->addSubview(liuYanLabel("手机号:﹡", 4));
        content->addSubview(textfPhoneNum_);
        break;
    case 1:
        content->addSubview(liuYanLabel("订单查询:", std::nullopt));
        content->addSubview(textfOrderId_);
        break;
    default:
        content->addSubview(liuYanLabel("详细描述:﹡", 5));
        content->addSubview(textvDetail_);
        break;
    }
    return cell;
}

std::optional<bool> TLFZXKFChatLiuYanVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    // The screen is the delegate of both fields. Comparing addresses picks out the phone number;
    // the order number takes any edit.
    if (&field != textfPhoneNum_.get())
        return true;
    return MobileNumberInput::shouldChangeCharacters(field, range, string);
}

std::optional<bool> TLFZXKFChatLiuYanVC::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

// The first check that fails shows its toast and ends the attempt, so the order of the checks
// decides which message is seen: phone number before description, empty before malformed. The
// order number is optional and is not checked.
void TLFZXKFChatLiuYanVC::btnSend(UIControl&)
{
    auto phone = textfPhoneNum_->text();
    auto detail = textvDetail_->text();
    if (phone.empty()) {
        showToastWithMessage(std::string("请输入手机号"));
    } else if (!liuYanIsPhone(phone)) {
        showToastWithMessage(std::string("请输入正确的手机号"));
    } else if (detail.empty()) {
        showToastWithMessage(std::string("请填写详细描述"));
    } else if (liuYanIsBlank(detail)) {
        showToastWithMessage(std::string("请输入内容"));
    } else if (TLFZXKFManager::shareInstance()->calcStrWordCount(detail) > maxWords) {
        // A count of exactly 200 is still sent; 201 ends here.
        showToastWithMessage(std::string("请填写200字以内的描述"));
    } else {
        req_LiuYan_URL();
    }
}

void TLFZXKFChatLiuYanVC::req_LiuYan_URL()
{
    // One request object serves each send. Its fields are filled again every time, so a second
    // attempt carries the current text. Its own toast is turned off because reqSuccess and reqFail
    // show theirs.
    if (!reqLiuYan_) {
        reqLiuYan_ = std::make_shared<TLFZXKFSubmitLiuYanRequest>();
        reqLiuYan_->setIsNotShowToastView(true);
    }
    reqLiuYan_->strMobile = textfPhoneNum_->text();
    reqLiuYan_->strContent = textvDetail_->text();
    reqLiuYan_->strOrderno = textfOrderId_->text();
    // Held weakly so that a pending request does not keep a closed screen alive; the destructor
    // can then run and cancel it.
    WeakRef<TLFZXKFChatLiuYanVC> weakSelf = self<TLFZXKFChatLiuYanVC>();
    reqLiuYan_->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSuccess();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail();
        });
}

void TLFZXKFChatLiuYanVC::reqSuccess()
{
    // Reaching the success callback is not enough: isSuccess tells whether the message was
    // accepted. If not, the typed text stays for another try.
    if (!reqLiuYan_->isSuccess) {
        showToastWithMessage(std::string("留言提交失败"));
        return;
    }
    showToastWithMessage(std::string(sentText));
    clearText();
}

// Only a failure of kind Network gets the shared network text; the other kinds get the form's own.
void TLFZXKFChatLiuYanVC::reqFail()
{
    // Called from the failure callback, whose failure tells a time-out while the phone is online.
    showToastWithMessage(std::string(RequestFailure::beingReported().kind != RequestFailure::Kind::Network
            ? "留言提交失败"
            : RequestFailure::networkMessage));
}

void TLFZXKFChatLiuYanVC::clearText()
{
    // Giving up first responder also closes the keyboard, whichever input had it.
    for (auto* field : { textfPhoneNum_.get(), textfOrderId_.get() }) {
        field->setText("");
        field->resignFirstResponder();
    }
    textvDetail_->setText("");
    textvDetail_->resignFirstResponder();
}
