/*
 * Lets the user edit the nickname in a single text field and saves it to the server. Confirming
 * reads the field into strNiCheng, checks its length in GB 18030 bytes and then sends it through
 * one reused request, with a guard that admits one send at a time. A success updates the shared
 * user info and leaves the page; a failure keeps the page open and may show a toast. The
 * controller keeps both the cell and the request, so typed text and request setup outlast a
 * refused attempt.
 */
#include "src/account/profile/TLFMTNiChengVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/profile/TLFMTNiChengRequest.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Encoding.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFMTNiChengCell)
TULO_REGISTER_CLASS(TLFMTNiChengVC, TULO_PROPERTY(strNiCheng))

namespace {

// Both bounds are inclusive. Two common Chinese characters take 2 bytes each and just pass, ten of
// them reach the upper bound, and "abc" with 3 is too short.
constexpr size_t shortestNickName = 4; // GB 18030 bytes.
constexpr size_t longestNickName = 20;
constexpr const char* nickNameRule = "请输入4-20个字符";

}

void TLFMTNiChengCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = UIScreen::mainScreen()->bounds().size.width;
    // The cell is the field's delegate, so it must already be owned by a shared reference when
    // this runs.
    textfNiCheng = TLBTextField::getWithFrame(
        CGRectMake(15, 0, width - 30, 44), std::static_pointer_cast<UITextFieldDelegate>(self<TLFMTNiChengCell>()));
    textfNiCheng->setFont(UIFont::systemFontOfSize(15));
    textfNiCheng->setTextColor(TLAccountViews::rgb(51, 51, 51));
    textfNiCheng->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    // btnClickConfirm finds the field again through this tag.
    textfNiCheng->tag = fieldTag;
    contentView()->addSubview(textfNiCheng);
}

void TLFMTNiChengCell::cellContent()
{
    auto& name = TLFUserInfo::shared()->userNikeName;
    textfNiCheng->setText(name);
}

std::string TLFMTNiChengCell::getTextFieldString() const { return textfNiCheng ? textfNiCheng->text() : std::string(); }

size_t TLFMTNiChengVC::nickNameLength(const std::string& text)
{
    std::string withoutSpaces;
    // Dropping single bytes is harmless to UTF-8, where a space byte never occurs inside a longer
    // character. Only the ASCII space is left out of the count: "ab cd" counts 4, while a
    // full-width space counts 2.
    std::copy_if(text.begin(), text.end(), std::back_inserter(withoutSpaces), [](char c) { return c != ' '; });
    // GB 18030 encodes every valid text; text that is no UTF-8 counts by its bytes.
    return Encoding::toGB18030(withoutSpaces).value_or(withoutSpaces).size();
}

void TLFMTNiChengVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("昵称"));
    createNavLeftBtnWithItem(std::string(), { self<TLFMTNiChengVC>(), &TLFMTNiChengVC::btnClickBack });
    createNavRightBtnWithItem(std::string("确认"), { self<TLFMTNiChengVC>(), &TLFMTNiChengVC::btnClickConfirm });
    createTableViewWithStyle(UITableViewStyle::Grouped);
}

void TLFMTNiChengVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFMTNiChengVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Ref<UITableViewCell> TLFMTNiChengVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // The cell is built once and returned for whatever row is asked, so a table reload neither
    // overwrites the typed text with the stored name nor takes the focus again.
    if (!cellNiCheng) {
        cellNiCheng = std::make_shared<TLFMTNiChengCell>();
        cellNiCheng->initWithStyle(UITableViewCellStyle::Default, "TLFMTNiChengCell");
        cellNiCheng->cellContent();
        cellNiCheng->textfNiCheng->becomeFirstResponder();
    }
    return cellNiCheng;
}

Ref<UIView> TLFMTNiChengVC::tableViewViewForFooterInSection(UITableView&, long)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 40));
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(15, 10, width - 30, 15));
    label->setText(nickNameRule);
    label->setFont(UIFont::systemFontOfSize(12));
    label->setTextColor(TLAccountViews::rgb(153, 153, 153));
    footer->addSubview(label);
    return footer;
}

void TLFMTNiChengVC::btnClickConfirm(UIControl&)
{
    // Ends editing before the text is read; a name of the wrong length gives the focus back to the
    // field below.
    view()->endEditing(true);
    // The name keeps its spaces although the length check ignores them. Without a cell the name is
    // empty, counts 0 and is refused.
    strNiCheng = cellNiCheng ? cellNiCheng->getTextFieldString() : std::string();
    auto length = nickNameLength(strNiCheng);
    if (length >= shortestNickName && length <= longestNickName) {
        sendNickName();
        return;
    }
    showToastWithMessage(std::string(nickNameRule));
    if (cellNiCheng) {
        if (auto field = std::dynamic_pointer_cast<TLBTextField>(cellNiCheng->viewWithTag(TLFMTNiChengCell::fieldTag)))
            field->becomeFirstResponder();
    }
}

void TLFMTNiChengVC::sendNickName()
{
    // Returns without a message while an earlier send is still running, before the shared request
    // is touched.
    if (!sendGuard.take())
        return;
    if (!reqNiCheng) {
        reqNiCheng = std::make_shared<TLFMTNiChengRequest>();
        // The one request serves every send, and one runs at a time: each end frees the next.
        reqNiCheng->addBlockRequestEnded([guard = sendGuard]() mutable { guard.release(); });
    }
    reqNiCheng->strFieldFlag = "1";
    // Must be set on each send, since the reused request still carries the name from the last one.
    reqNiCheng->strfieldValue = strNiCheng;
    reqNiCheng->setReqMode(0);
    reqNiCheng->setNetHUDShowView(view());
    reqNiCheng->setCanCanCelForHUD(false);
    reqNiCheng->setCanClickNetViewForHUD(true);
    reqNiCheng->setIsMask(true);
    // With the request's own toast off, the failure block below decides what the user is told.
    reqNiCheng->setIsNotShowToastView(true);
    // The controller owns the request, so strong captures in its callbacks could form a cycle. If
    // the page is gone when the reply arrives, the callbacks do nothing.
    WeakRef<TLFMTNiChengVC> weakSelf = self<TLFMTNiChengVC>();
    reqNiCheng->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            TLFUserInfo::shared()->userNikeName = strongSelf->strNiCheng;
            if (auto navigation = strongSelf->navigationController())
                navigation->popViewControllerAnimated(true);
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->view()->endEditing(true);
            auto& reply = request.idHandleredResult;
            auto code = reply.is_object() ? reply.find("failCode") : reply.end();
            // The order of these tests matters: the iterator is read only once the reply is known
            // to be an object that has failCode, and the value is compared only if it is a string.
            // A reply with the taken code gets its own message even before the kind of failure is
            // looked at.
            if (reply.is_object() && code != reply.end() && code->is_string() && *code == takenFailCode)
                strongSelf->showToastWithMessage(std::string("昵称被占用"));
            // The request's own toast is off for the store's other refusals; a name that got no answer at all is
            // still told, so that 确认 is pressed again knowingly.
            else if (request.failure().kind == RequestFailure::Kind::Network)
                strongSelf->showReportedFailureToast();
        },
        nullptr);
}
