/*
 * Runs a two-section form, exchange code above and picture text below, and sends both to the
 * service. The screen's own strings are the truth: rows report into them through
 * getCellContentWith, and rebuilt rows are filled from them. Opening the screen requests a
 * picture, and its answer may trigger a second request for the explanatory note in the table
 * footer. A failed activation drops the picture and its text and fetches a new one, while a
 * successful one leaves through btnClickBack. Request callbacks hold the screen weakly, so an
 * answer that comes after it is gone does nothing.
 */
#include "src/finance/coupons/TLFFXActiveCouponVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRPodManager.h"
#include "src/finance/coupons/TLCFXActiveCouponCell.h"
#include "src/finance/coupons/TLRFXActiveCheckCode.h"
#include "src/finance/coupons/TLRFXActiveCoupon.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/PhotoSourceAccess.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// Makes these methods callable by selector name with loosely typed arguments, so each entry checks
// what it was given before passing it on.
TULO_REGISTER_CLASS(TLFFXActiveCouponVC, TULO_PROPERTY(prop27),
    TULO_METHOD("setBlockActiveSuccess:",
        [](TLFFXActiveCouponVC& screen, const Values& arguments) {
            // A missing or empty callback is stored as an empty function, which btnClickBack tests
            // for before calling.
            const auto* callback = arguments.empty() ? nullptr : arguments[0].callback();
            screen.blockActiveSuccess = callback && *callback
                ? std::function<void()>([block = *callback] { block({}); })
                : std::function<void()>();
            return Value();
        }),
    TULO_METHOD("getCellContentWith:strContent:",
        [](TLFFXActiveCouponVC& screen, const Values& arguments) {
            // A missing or wrongly typed flag counts as false, which selects the exchange code,
            // and a missing or wrongly typed text counts as empty.
            auto* flag = arguments.size() > 0 ? arguments[0].json() : nullptr;
            auto* text = arguments.size() > 1 ? arguments[1].json() : nullptr;
            screen.getCellContentWith(flag && flag->is_boolean() && flag->get<bool>(),
                text && text->is_string() ? text->get<std::string>() : std::string());
            return Value();
        }),
    TULO_METHOD("btnToZbarScanner:",
        [](TLFFXActiveCouponVC& screen, const Values&) {
            // The handler ignores its sender, so a temporary control is enough here.
            UIControl sender;
            screen.btnToZbarScanner(sender);
            return Value();
        }),
    TULO_METHOD("btnGetYanZhengMa:", [](TLFFXActiveCouponVC& screen, const Values&) {
        UIControl sender;
        screen.btnGetYanZhengMa(sender);
        return Value();
    }))

void TLFFXActiveCouponVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("激活理财券");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFFXActiveCouponVC>(), &TLFFXActiveCouponVC::btnClickBack });
    createTableViewWithIsKeyBoardResponse(true);
    auto width = financeScreenWidth();
    // The footer is attached with empty labels and a provisional height of 60;
    // upDateCouponGetMethodReadTitle lays it out once the note's text arrives.
    _noteFooter = std::make_shared<UIView>();
    _noteFooter->initWithFrame(CGRect { 0, 0, width, 60 });
    auto grey = ControlStyle::rgbColor(102, 102, 102);
    labYHQReaderTitle
        = TLBLabel::getWithFrame(CGRect { 20, 40, width - 40, 16 }, "", grey, UIFont::systemFontOfSize(15));
    labYHQReaderContent
        = TLBLabel::getWithFrame(CGRect { 20, 40, width - 40, 0 }, "", grey, UIFont::systemFontOfSize(14));
    labYHQReaderContent->numberOfLines = 0;
    _noteFooter->addSubview(labYHQReaderTitle);
    _noteFooter->addSubview(labYHQReaderContent);
    if (sbTableView)
        sbTableView->setTableFooterView(_noteFooter);
    // Asks for the picture only; the note follows from that request's success handler.
    req_URL_GetCheckCode(true);
}

void TLFFXActiveCouponVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

// Null when there is no table or it hands back no such cell. Callers therefore store the value in
// the screen first and treat the row as optional, since tableViewCellForRowAtIndexPath fills it in
// later.
Ref<TLCFXActiveCouponCell> TLFFXActiveCouponVC::rowOf(long section)
{
    if (!sbTableView)
        return nullptr;
    return std::dynamic_pointer_cast<TLCFXActiveCouponCell>(
        sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)));
}

void TLFFXActiveCouponVC::setStrDHQ(const std::string& code)
{
    strDHQ = code;
    if (auto row = rowOf(0))
        row->setStrContent(code);
}

void TLFFXActiveCouponVC::updateSubmit()
{
    // The button exists only after the table has asked for the second section's footer. Both texts
    // must be non-empty: a code with no picture text leaves it disabled.
    if (btnTJ)
        btnTJ->setEnabled(!strCheckCode.empty() && !strDHQ.empty());
}

// The flag picks the string to overwrite: false with "AB12" sets strDHQ and leaves strCheckCode
// alone, and the button is then judged on both.
void TLFFXActiveCouponVC::getCellContentWith(bool isCheckCode, const std::string& text)
{
    (isCheckCode ? strCheckCode : strDHQ) = text;
    updateSubmit();
}

void TLFFXActiveCouponVC::btnToZbarScanner(UIControl&)
{
    view()->endEditing(true);
    // Without camera access the refusal is shown and the scanner is not opened; typing the code
    // still works.
    if (!TLBTool::checkEnableVideo()) {
        PhotoSourceAccess::showRefusal(PhotoSourceAccess::Source::Camera);
        return;
    }
    TLFJRPodManager::pushHuiYuanErWeiMaVCFromNav(self<TLFFXActiveCouponVC>(), self<TLFFXActiveCouponVC>());
}

void TLFFXActiveCouponVC::creditsScannerWithCode(const std::optional<std::string>& code)
{
    // A scan that yields nothing keeps the code already entered.
    if (code && !code->empty())
        setStrDHQ(*code);
}

void TLFFXActiveCouponVC::btnGetYanZhengMa(UIControl&)
{
    view()->endEditing(true);
    req_URL_GetCheckCode(true);
}

// With isImg true it fetches a picture, with false the note. Both use one request object, created
// on first use, whose isImg is set anew on each call.
void TLFFXActiveCouponVC::req_URL_GetCheckCode(bool isImg)
{
    if (!reqCheckCode) {
        reqCheckCode = std::make_shared<TLRFXActiveCheckCode>();
        reqCheckCode->setHttpReqType(0);
        reqCheckCode->setReqMode(1);
    }
    reqCheckCode->setNetHUDShowView(view());
    reqCheckCode->isImg = isImg;
    WeakRef<TLFFXActiveCouponVC> weakSelf = self<TLFFXActiveCouponVC>();
    // The handler captures its own copy of isImg, so it treats the answer by the kind it was asked
    // for and not by the request's current field.
    reqCheckCode->reqSuccess(
        [weakSelf, isImg](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto& request = static_cast<TLRFXActiveCheckCode&>(done);
            if (isImg) {
                // Kept in the screen as well as shown, so that a row built later still gets the
                // picture.
                strongSelf->_picture = request.imgCode;
                if (auto row = strongSelf->rowOf(1))
                    row->setImgCode(request.imgCode);
                // The note is asked for only until it has some text.
                if (request.strTitle.empty() && request.strContent.empty())
                    strongSelf->req_URL_GetCheckCode(false);
                return;
            }
            strongSelf->upDateCouponGetMethodReadTitle(request.strTitle, request.strContent);
        },
        [](TLBaseDataRequest&, long long) {}, nullptr);
}

void TLFFXActiveCouponVC::upDateCouponGetMethodReadTitle(const std::string& title, const std::string& content)
{
    labYHQReaderTitle->setText(title);
    labYHQReaderTitle->sizeToFit();
    auto heading = labYHQReaderTitle->frame();
    auto width = financeScreenWidth();
    // The text goes 15 points below the fitted heading. With a heading 18 high at y 40 it starts
    // at 73, and a body of 34 then makes the footer 107 high.
    labYHQReaderContent->setFrame(CGRect { 20, heading.origin.y + heading.size.height + 15, width - 40, 0 });
    labYHQReaderContent->setText(content);
    labYHQReaderContent->sizeToFit();
    auto body = labYHQReaderContent->frame();
    _noteFooter->setFrame(CGRect { 0, 0, width, body.origin.y + body.size.height });
    // Setting the footer again makes the table take up its new height; changing the frame alone
    // would not reliably move the content size.
    if (sbTableView)
        sbTableView->setTableFooterView(_noteFooter);
}

void TLFFXActiveCouponVC::btnTiJiaoClick(UIControl&)
{
    // A field hands over its text when editing ends, so the keyboard is dismissed before the
    // strings are read for the request.
    view()->endEditing(true);
    req_URL_ActiveFXCoupon();
}

void TLFFXActiveCouponVC::req_URL_ActiveFXCoupon()
{
    // The indicator does not take the touches here, so a second tap must not send the code again.
    if (isActivating)
        return;
    if (!reqActive) {
        reqActive = std::make_shared<TLRFXActiveCoupon>();
        reqActive->setHttpReqType(0);
        reqActive->setReqMode(1);
        reqActive->setIsNotShowToastView(true);
    }
    reqActive->setNetHUDShowView(view());
    // Both codes are copied in on every send because the request object is reused between
    // attempts.
    reqActive->strCouponCode = strDHQ;
    reqActive->strVerifingCode = strCheckCode;
    // Raised before sending, so that a handler running at once would still be the last to write
    // it. Both handlers must lower it, or later submits would be ignored.
    isActivating = true;
    WeakRef<TLFFXActiveCouponVC> weakSelf = self<TLFFXActiveCouponVC>();
    reqActive->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->isActivating = false;
            strongSelf->showToastWithMessage(std::string("激活成功"));
            // Success leaves the same way as the back button, so the screen is popped and the
            // opener's block runs.
            UIControl sender;
            strongSelf->btnClickBack(sender);
        },
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->isActivating = false;
            strongSelf->showToastWithMessage(financeResDesc(done.idHandleredResult));
            // After a failure the picture and its text are cleared in the screen and in the row,
            // and submitting is switched off until new text is entered. The exchange code stays,
            // so the user need not type or scan it again.
            strongSelf->_picture = nullptr;
            if (auto row = strongSelf->rowOf(1)) {
                row->setImgCode(nullptr);
                row->setStrContent("");
            }
            strongSelf->strCheckCode.clear();
            if (strongSelf->btnTJ)
                strongSelf->btnTJ->setEnabled(false);
            strongSelf->req_URL_GetCheckCode(true);
        },
        nullptr);
}

void TLFFXActiveCouponVC::btnClickBack(UIControl&)
{
    // Popping can release the last outside reference to this screen, and the block is still to be
    // read from it afterwards.
    auto protectedSelf = self<TLFFXActiveCouponVC>();
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
    // Runs on every way out through here, activated or not, so the opener cannot take it as proof
    // of a new coupon.
    if (blockActiveSuccess)
        blockActiveSuccess();
}

// MARK: - The form

std::optional<long> TLFFXActiveCouponVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLFFXActiveCouponVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFFXActiveCouponVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 45;
}

std::optional<CGFloat> TLFFXActiveCouponVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? 10 : 30;
}

std::optional<CGFloat> TLFFXActiveCouponVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // 83 holds the button's 40 points of space above, its height of 42 and 1 point below.
    return section == 0 ? financeNoHeight : 83;
}

Ref<UIView> TLFFXActiveCouponVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (section == 0)
        return nullptr;
    auto width = financeScreenWidth();
    // Built once and handed out again, so btnTJ stays the same button for the life of the screen.
    if (!_submitFooter) {
        _submitFooter = std::make_shared<UIView>();
        _submitFooter->initWithFrame(CGRect { 0, 0, width, 83 });
        btnTJ = TLBButton::getTypeB20WithFrame(CGRect { 20, 40, width - 40, 42 },
            TLBControlAction { self<TLFFXActiveCouponVC>(), &TLFFXActiveCouponVC::btnTiJiaoClick }, "提交");
        _submitFooter->addSubview(btnTJ);
    }
    btnTJ->setEnabled(false);
    return _submitFooter;
}

Ref<UITableViewCell> TLFFXActiveCouponVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCFXActiveCouponCell>(
        tableView.dequeueReusableCellWithIdentifier(TLCFXActiveCouponCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLCFXActiveCouponCell>();
        cell->initWithStyle(
            UITableViewCellStyle::Default, TLCFXActiveCouponCell::reuseIdentifier, self<SBViewController>());
    }
    // The row kind is set on recycled cells too, before the picture and text, because one reuse
    // identifier serves both sections.
    cell->setEnumFXInput(indexPath.section() == 0 ? 0 : 1);
    if (indexPath.section() == 1)
        cell->setImgCode(_picture);
    cell->setStrContent(indexPath.section() == 0 ? strDHQ : strCheckCode);
    return cell;
}
