/*
 * Shows a two-row feedback form, checks it and posts it. viewDidLoad sets up the bars and builds
 * the fields a moment later, so until buildForm has run the field members are null. While the user
 * types, the delegate methods hold the text to its limit and keep the counter and the placeholder
 * in step with it. A submit passes formProblem, then the tap guard, then goes out with
 * feedbackBody; success clears the form and leaves the screen after a short wait.
 */
#include "src/account/settings/TLSuggestionViewController.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLGengDuoFuWuBCL.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLSuggestionViewController, TULO_PROPERTY(prop27), TULO_PROPERTY(shouldHideLabel))

namespace {

// Sent as it stands in the feedback body; unlike the device's values there, it is not read from
// TLBaseAppInfo.
constexpr const char* softwareVersionCode = "4.3.2";
constexpr const char* emailPattern = "\\b([a-zA-Z0-9%_.+\\-]{1,}+)@([a-zA-Z0-9.\\-]+?\\.[a-zA-Z]{2,6})\\b";

// formProblem and feedbackBody both go through these two helpers, so the text that was checked is
// the text that is sent. A change to the trimming belongs here, not in one of the callers.
std::string trimmedSuggestion(const std::string& text) { return TLAccountViews::trimmed(text); }
std::string trimmedEmail(const std::string& text) { return Text::trimWhitespaceAndNewlines(text); }

}

std::optional<std::string> TLSuggestionViewController::formProblem(
    const std::string& suggestion, const std::string& email)
{
    // The first problem found wins, so an empty suggestion gets its own message instead of the one
    // about length. Lengths are taken after trimming: 4 units are refused, 5 and 70 pass, 71 are
    // refused. A character outside the basic plane, as many emoji are, counts as 2.
    auto content = trimmedSuggestion(suggestion);
    if (content.empty())
        return std::string("请输入您的建议");
    auto length = Text::utf16Length(content);
    if (length < minimumLength || length > maximumLength)
        return std::string("请输入5-70个字。");
    auto address = trimmedEmail(email);
    // The address is optional: one made of spaces alone trims to nothing and passes. Otherwise it
    // must match the pattern and have at most 30 units.
    if (!address.empty()) {
        auto addressLength = Text::utf16Length(address);
        if (!Regex(emailPattern).firstMatch(address) || addressLength < 4 || addressLength > 30)
            return std::string("请输入正确的邮箱地址");
    }
    return std::nullopt;
}

Json TLSuggestionViewController::feedbackBody(const std::string& suggestion, const std::string& email)
{
    auto facts = TLBaseAppInfo::shared();
    // "userEmail" is present even when no address was given, then as an empty string, whereas
    // "userName" is added only for a logged-in user.
    Json body { { "softwareVersionCode", softwareVersionCode }, { "systemVersionCode", facts->strSysVersion },
        { "phoneMobel", facts->strModel }, { "uuid", facts->strUDID }, { "phoneScreen", facts->strScreenWH },
        { "phonePlatform", facts->strSysName }, { "userFeed", trimmedSuggestion(suggestion) },
        { "userEmail", trimmedEmail(email) } };
    if (TLFBaseUserInfo::shared()->isLogined)
        body["userName"] = TLFUserInfo::shared()->loginName;
    return body;
}

void TLSuggestionViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("意见反馈"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLSuggestionViewController>(), &TLSuggestionViewController::btnClickBack });
    createNavRightBtnWithItem(
        std::string("提交"), { self<TLSuggestionViewController>(), &TLSuggestionViewController::btnClickSubmit });
    // prop27 is read here, once, so whoever opens this screen must set it before the view loads.
    TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27(Json(prop27), 7, Json("意见反馈"), 1);
    // The weak reference lets the screen go away during the 0.1 seconds without being kept alive
    // or built afterwards.
    WeakRef<TLSuggestionViewController> weakSelf = self<TLSuggestionViewController>();
    DispatchQueue::main()->after(0.1, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->buildForm();
    });
}

// Creates the fields once and keeps them as members; the table's cells only carry them. reloadData
// comes last because building a cell needs the text view, the labels and the e-mail field to
// exist.
void TLSuggestionViewController::buildForm()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    tView = TLBTableView::getWithFrame(
        CGRectMake(0, 64, screen.width, screen.height - 64), self(), UITableViewStyle::Grouped);
    tView->setBackgroundColor(TLAccountViews::rgb(242, 242, 242));
    view()->addSubview(tView);

    fieldContent = std::make_shared<UITextView>();
    fieldContent->initWithFrame(CGRectMake(12, 3, screen.width - 24, 92));
    fieldContent->setBackgroundColor(UIColor::clearColor());
    fieldContent->setFont(UIFont::systemFontOfSize(13));
    fieldContent->setTextColor(TLAccountViews::rgb(51, 51, 51));
    fieldContent->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLSuggestionViewController>()));
    placeLabel = std::make_shared<UILabel>();
    // Inside the text view, where it lies over the row's x 15, y 11: a tap on it goes to the text view.
    placeLabel->initWithFrame(CGRectMake(3, 8, screen.width - 30, 15));
    placeLabel->setFont(UIFont::systemFontOfSize(13));
    placeLabel->setTextColor(TLAccountViews::rgb(153, 153, 153));
    placeLabel->numberOfLines = 0;
    placeLabel->setText("写下您的建议吧");
    labWordCount = std::make_shared<UILabel>();
    // On a screen 320 points wide this spans x 250 to 300 and y 75 to 90, the lower right corner
    // of the 95-point row.
    labWordCount->initWithFrame(CGRectMake(screen.width - 70, 75, 50, 15));
    labWordCount->setFont(UIFont::systemFontOfSize(13));
    labWordCount->setTextColor(TLAccountViews::rgb(217, 217, 217));
    labWordCount->setTextAlignment(NSTextAlignment::Right);
    labWordCount->setText("0/70");
    fieldEmail = std::make_shared<UITextField>();
    fieldEmail->initWithFrame(CGRectMake(15, 0, screen.width - 30, 44));
    fieldEmail->setBackgroundColor(UIColor::clearColor());
    fieldEmail->setFont(UIFont::systemFontOfSize(13));
    fieldEmail->setPlaceholder("您的邮箱:（选填）");
    fieldEmail->returnKeyType = UIReturnKeyType::Done;
    fieldEmail->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLSuggestionViewController>());
    tView->reloadData();
}

void TLSuggestionViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<CGFloat> TLSuggestionViewController::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The first row's 95 points are the text view's top of 3 plus its height of 92; 44 is the
    // e-mail field's height.
    return indexPath.section() == 0 ? 95 : 44;
}

Ref<UITableViewCell> TLSuggestionViewController::tableViewCellForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // A new cell is made for each request, but the fields put into it are the same members.
    // addSubview moves a view out of its former parent, so typed text survives a reload.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, indexPath.section() == 0 ? "suggestion" : "email");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    if (indexPath.section() == 0) {
        cell->contentView()->addSubview(fieldContent);
        if (!shouldHideLabel)
            fieldContent->addSubview(placeLabel);
        cell->contentView()->addSubview(labWordCount);
    } else {
        cell->contentView()->addSubview(fieldEmail);
    }
    return cell;
}

std::optional<bool> TLSuggestionViewController::textView(UITextView& textView, NSRange range, const std::string& text)
{
    // Past the limit a paste goes in cut.
    return FieldEdit::fitsWithin(textView, range, text, maximumLength);
}

void TLSuggestionViewController::textViewDidChange(UITextView& textView)
{
    // A second limit behind the check made before an edit. The cut comes before the count, so a
    // text of 75 units becomes 70 and the counter reads "70/70".
    if (Text::utf16Length(textView.text()) > maximumLength)
        textView.setText(Text::substringToIndex(textView.text(), maximumLength));
    auto length = Text::utf16Length(textView.text());
    labWordCount->setText(std::to_string(length) + "/" + std::to_string(maximumLength));
    showPlaceholder(length == 0);
}

void TLSuggestionViewController::showPlaceholder(bool isShown)
{
    // The flag is kept as well as the label's hidden state, because the cell builder reads it to
    // decide whether to add the label. The label is null until buildForm has run.
    shouldHideLabel = !isShown;
    if (placeLabel)
        placeLabel->setHidden(!isShown);
}

std::optional<bool> TLSuggestionViewController::textFieldShouldReturn(UITextField& textField)
{
    // The Done key only closes the keyboard; sending is left to the "提交" button.
    textField.resignFirstResponder();
    return true;
}

void TLSuggestionViewController::btnClickSubmit(UIControl&)
{
    // The button is there before buildForm has run, so a very early tap finds no fields and does
    // nothing.
    if (!fieldContent || !fieldEmail)
        return;
    fieldContent->resignFirstResponder();
    fieldEmail->resignFirstResponder();
    auto suggestion = fieldContent->text();
    auto email = fieldEmail->text();
    if (auto problem = formProblem(suggestion, email)) {
        showToastWithMessage(*problem);
        return;
    }
    // Taken only after the form has passed, so a refused form does not leave the guard held and
    // block the corrected one.
    if (!submitGuard.take())
        return;
    reqSuggest = std::make_shared<SBRequest>();
    // Tied to the request before it is sent, so the guard is given back however soon the request
    // ends.
    reqSuggest->releaseWhenEnded(submitGuard);
    WeakRef<TLSuggestionViewController> weakSelf = self<TLSuggestionViewController>();
    reqSuggest->reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view(), "", feedbackBody(suggestion, email), TLComUtilReqURL::getRemotePushUrl() + path, 0, 0, 0,
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The counter and the placeholder are reset by hand, since UIKit does not call
            // textViewDidChange for text set from code.
            strongSelf->fieldContent->setText("");
            strongSelf->fieldEmail->setText("");
            strongSelf->labWordCount->setText("0/70");
            strongSelf->showPlaceholder(true);
            strongSelf->showToastWithMessage(std::string("谢谢，我们会更好哒。"));
            // The wait gives the toast time to be read. The user may go back by hand meanwhile, so
            // the screen and its navigation controller are looked up again before the pop. A
            // failed request changes nothing in the form, which keeps the texts for another try.
            DispatchQueue::main()->after(1.6, [weakSelf] {
                auto screen = weakSelf.lock();
                if (screen && screen->navigationController())
                    screen->navigationController()->popViewControllerAnimated(true);
            });
        },
        [](TLBaseDataRequest&) {});
}
