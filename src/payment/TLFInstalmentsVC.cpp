/*
 * Runs the credit card instalment page: it loads banks, periods and bound cards for a pay model,
 * lets the user change them, has a code sent and submits the payment, then gives the outcome to
 * the caller's block. Requests go through send, and a reply with instalment data replaces
 * modelInstallments. selectBindCard then derives the strings and lists that the rows and pickers
 * read, so it has to run before reloadTable. Rows are built anew when the table asks, which is why
 * typed text and choices live in members. The code button, its label and the timer share the
 * countdown state, which resetCodeState puts back.
 */
#include "src/payment/TLFInstalmentsVC.h"

#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLNetRequestModel.h"
#include "src/payment/CashierCellSupport.h"
#include "src/payment/PayChannelSupport.h"
#include "src/payment/TLCCashierHeaderCell.h"
#include "src/payment/TLMBindCardModel.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/payment/TLMInstallmentModel.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/HTTPRequestOperation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFInstalmentsVC)

namespace {

using CashierCellSupport::labelIn;
using CashierCellSupport::rgb;

// Is both the last entry of the card picker and the text its answer is compared with, so the two
// uses must keep sharing this constant.
constexpr const char* instalmentNewCard = "使用新卡";
constexpr const char* instalmentCodeButtonTitle = "获取验证码";
constexpr const char* instalmentCodeAgainTitle = "重新获取验证码";
constexpr const char* instalmentEnterCard = "请输入您的信用卡卡号";

// The text of a count as its integer value in decimal, as "%ld" writes it ("03" is "3"; text that is no number, 0).
std::string instalmentCountText(const std::string& count)
{
    // Reads an optional sign and then digits up to the first other character: "+12x" gives "12",
    // "-3" gives "-3", and a leading blank gives "0".
    long long value = 0;
    size_t index = 0;
    bool isNegative = !count.empty() && count[0] == '-';
    if (isNegative || (!count.empty() && count[0] == '+'))
        index = 1;
    for (; index < count.size() && count[index] >= '0' && count[index] <= '9'; ++index)
        value = value * 10 + (count[index] - '0');
    return std::to_string(isNegative ? -value : value);
}

// Blanks and tabs trimmed from both ends.
std::string instalmentTrimmed(const std::string& text)
{
    // Text of nothing but blanks and tabs becomes empty, so the checks for a missing card number
    // or code catch it too. Blanks inside stay: " 12 34" becomes "12 34".
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

Ref<UITableViewCell> instalmentPlainCell()
{
    // A new cell is made instead of a reused one, so a row can add its subviews without first
    // clearing old ones.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    return cell;
}

// The white band with its label and the bordered box from x 70, ending `rightGap` before the right edge.
Ref<UIView> instalmentBox(UITableViewCell& cell, const std::string& title, double rightGap)
{
    double width = CashierCellSupport::screenWidth();
    cell.contentView()->setBackgroundColor(UIColor::whiteColor());
    labelIn(*cell.contentView(), CGRectMake(15, 15, 55, 33), title, 14, rgb(51, 51, 51));
    auto box = std::make_shared<UIView>();
    // On a screen 375 wide a rightGap of 15 gives a box 290 wide that ends at x 360. With 15 above
    // and 33 of height the box fills the 48 points of a default row. What callers add to the box
    // is placed in the box's own coordinates.
    box->initWithFrame(CGRectMake(70, 15, width - 70 - rightGap, 33));
    box->layer()->cornerRadius = 3;
    box->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
    box->layer()->borderColor = rgb(176, 176, 176);
    cell.contentView()->addSubview(box);
    return box;
}

Ref<UITextField> instalmentField(UIView& box, const std::string& placeholder, const Ref<TLFInstalmentsVC>& owner)
{
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(10, 0, box.frame().size.width - 10, 33));
    field->setPlaceholder(placeholder);
    field->setFont(UIFont::systemFontOfSize(15));
    field->setTextColor(rgb(51, 51, 51));
    field->keyboardType = UIKeyboardType::NumberPad;
    field->returnKeyType = UIReturnKeyType::Next;
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
    // Makes the page hear when editing begins and ends, which is how the text gets stored and the
    // bank button hidden.
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(owner);
    box.addSubview(field);
    return field;
}

}

Ref<TLFInstalmentsVC> TLFInstalmentsVC::cashierInstalments(
    const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC, TLFPayManager::Completion completion)
{
    auto screen = std::make_shared<TLFInstalmentsVC>();
    // Goes through the setter so that the payTal, bank code and version strings are filled along
    // with the model. A null model is accepted here; the page then shows a message and leaves once
    // it loads.
    screen->setModelPay(model);
    screen->_fromVC = fromVC;
    screen->blockCompletion = std::move(completion);
    return screen;
}

TLFInstalmentsVC::~TLFInstalmentsVC()
{
    // A repeating timer stays with the run loop until it is invalidated. Its block holds the page
    // weakly, so without this it would go on firing with no page to serve.
    if (timerMy)
        timerMy->invalidate();
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

void TLFInstalmentsVC::setModelPay(const Ref<TLMCashierPayModel>& model)
{
    _modelPay = model;
    // Clearing the model leaves the three strings below as they were. strCurrentBankCode is just a
    // starting value: a bank marked as selected in a reply, or one picked by the user, replaces
    // it.
    if (!model)
        return;
    strOriginPayTal = model->payTal;
    strCurrentBankCode = model->bankCode;
    strCurrentCashierVersion = model->cashierVersion;
}

void TLFInstalmentsVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("分期付款");
    createBackBtnAddTarget({ self<TLFInstalmentsVC>(), &TLFInstalmentsVC::backClick });
    // No table exists until the reply arrives; reloadTable creates it then.
    req_queryInstallmentInfo();
    // The countdown loses the time spent in the background.
    WeakRef<TLFInstalmentsVC> weakSelf = self<TLFInstalmentsVC>();
    auto& centre = NSNotificationCenter::defaultCenter();
    centre.addObserver(
        self<TLFInstalmentsVC>(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->_backgroundSince = Clock::now();
        });
    centre.addObserver(
        self<TLFInstalmentsVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->becameActive();
        });
}

// Leaves without calling blockCompletion, so the caller gets no result when the user goes back.
void TLFInstalmentsVC::backClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Common path for the page's requests. The toast is turned off because the failure blocks show
// their own messages. Both blocks may run after the page is gone, so a block that touches the page
// must lock its own weak reference, and it must cope with a null Json when there is no reply.
void TLFInstalmentsVC::send(const char* path, const Json& parameters, ReplyBlock success, ReplyBlock failure)
{
    TLNetRequestModel::defaultModel()
        ->url(TLComUtilReqURL::getDefaultUrl() + "/mobile" + path)
        ->params(parameters)
        ->Indicator(view())
        ->showToast(false)
        ->success([success = std::move(success)](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            success(sent ? sent->responseObject() : Json());
        })
        ->failed([weakSelf = weakSelf<TLFInstalmentsVC>(), failure = std::move(failure)](
                     const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>& operation) {
            auto strongSelf = weakSelf.lock();
            const auto* error = operation && operation->error() ? &*operation->error() : nullptr;
            // Tells an answer that never came, by transport error or time-out, from a refusal. A
            // failure without an operation or error counts as not lost.
            bool isLost = error && (error->kind == ErrorKind::Transport || error->kind == ErrorKind::TimedOut);
            // The flag is set just before the failure block and cleared right after it, so it can
            // be read during that call alone. A block that puts its work off to later would find
            // false.
            if (strongSelf)
                strongSelf->answerLost_ = isLost;
            failure(sent ? sent->responseObject() : Json());
            if (strongSelf)
                strongSelf->answerLost_ = false;
        })
        ->request();
}

void TLFInstalmentsVC::req_queryInstallmentInfo()
{
    // Without a pay model there are no parameters to ask with, so the page says so and closes
    // instead of offering a reload.
    if (!_modelPay) {
        showToastWithMessage(std::string(PayChannelSupport::failedText));
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    WeakRef<TLFInstalmentsVC> weakSelf = self<TLFInstalmentsVC>();
    // Shared by a failed request and by a successful one with an empty body. The reload it offers
    // calls this same method, so a retry goes through all the checks again.
    auto failed = [weakSelf](const Json& reply) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto reason = JsonField::text(reply, "failReason");
        if (!reason.empty())
            strongSelf->showToastWithMessage(reason);
        strongSelf->showNoNetOnSelfWithReload(&TLFInstalmentsVC::req_queryInstallmentInfo);
    };
    send(
        "/pay/queryInstallmentInfo.jsp", _modelPay->getCashierInstalmentsParams(),
        [weakSelf, failed](const Json& reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A reply that is not an object, or has no fields, would give a page without banks, so
            // it takes the failure path before the model is touched.
            if (!reply.is_object() || reply.empty()) {
                failed(reply);
                return;
            }
            strongSelf->hiddenWarningView();
            strongSelf->installmentsArrived(reply, false);
        },
        failed);
}

void TLFInstalmentsVC::installmentsArrived(const Json& reply, bool)
{
    modelInstallments = std::make_shared<TLMInstallmentModel>();
    modelInstallments->toSelf(reply);
    // The first bound card is the starting choice. This must come after the model is filled and
    // before the reload, since the rows show strings derived here.
    selectBindCard(0);
    reloadTable();
}

void TLFInstalmentsVC::reloadTable()
{
    // Created once, on the first call, and filled again later. It begins 64 points down, so a view
    // 667 high leaves it 603.
    if (!myTableView) {
        auto bounds = view()->bounds();
        auto table = TLBTableView::getWithFrame(CGRectMake(0, 64, bounds.size.width, bounds.size.height - 64),
            self<TLFInstalmentsVC>(), UITableViewStyle::Grouped);
        table->setBackgroundColor(rgb(244, 244, 244));
        table->separatorStyle = UITableViewCellSeparatorStyle::None;
        table->showsVerticalScrollIndicator = false;
        view()->addSubview(table);
        myTableView = table;
    }
    myTableView->reloadData();
}

void TLFInstalmentsVC::selectBindCard(size_t index)
{
    // Copies the list from the model again, which also brings the cards back after the new card
    // choice has emptied it. An index beyond the list, such as 0 with no cards, leaves the card's
    // name and payTal unchanged.
    aryUserBindCardInfos = modelInstallments ? modelInstallments->bindCardList : std::vector<Ref<TLMBindCardModel>> {};
    if (index < aryUserBindCardInfos.size() && aryUserBindCardInfos[index]) {
        auto& card = *aryUserBindCardInfos[index];
        strBankNamePeriod = card.bankName + " (" + card.cardNoShort + ")";
        strCardPayTal = card.payTal;
    }
    // A code belongs to the choice it was asked for, so changing the card ends the countdown and
    // frees the button.
    resetCodeState();
    deriveBanksAndPeriods();
    if (!aryUserBindCardInfos.empty()) {
        maryUserBindCardNames.clear();
        // A null card still gets an entry, "()", so that a picker row stays equal to the index in
        // aryUserBindCardInfos. Bank "A" with short number "1234" is listed as "A(1234)".
        for (auto& card : aryUserBindCardInfos)
            maryUserBindCardNames.push_back(card ? card->bankName + "(" + card->cardNoShort + ")" : std::string("()"));
    }
}

void TLFInstalmentsVC::deriveBanksAndPeriods()
{
    // Returns before the lists are cleared, so a reply without banks keeps the earlier names,
    // periods and selection.
    if (!modelInstallments || modelInstallments->bankList.empty())
        return;
    maryBankName.clear();
    maryPeriods.clear();
    for (auto& bank : modelInstallments->bankList) {
        // A null bank is left out of both lists, which keeps them parallel: maryPeriods[i] holds
        // the periods of maryBankName[i], as the two-column picker needs.
        if (!bank)
            continue;
        maryBankName.push_back(bank->bankName);
        if (bank->isSelected == "Y") {
            strBankName = bank->bankName;
            strCurrentBankCode = bank->bankCode;
        }
        std::vector<std::string> periods;
        for (auto& entry : bank->stagingCountList) {
            if (!entry)
                continue;
            // Normalised before it is stored, and strPeriods is taken from the same text, so the
            // picker can find the selected value among its entries. A count "03" appears as "3" in
            // both.
            periods.push_back(instalmentCountText(entry->count));
            if (entry->isSelected == "Y")
                strPeriods = periods.back();
        }
        maryPeriods.push_back(std::move(periods));
    }
}

// Stops the timer, refills the counter and makes the button tappable. The label is not touched, so
// a caller that wants other words on it sets them itself. The value 59 also counts as "no
// countdown under way" in requestCode.
void TLFInstalmentsVC::resetCodeState()
{
    if (timerMy) {
        timerMy->invalidate();
        timerMy = nullptr;
    }
    intPastTime = 59;
    if (btnYanZhengMa)
        btnYanZhengMa->setSelected(false);
}

void TLFInstalmentsVC::startCountdown()
{
    // Stops a countdown that may still run, so two timers never lower the same counter. It also
    // deselects the button, so the button has to be selected again afterwards.
    resetCodeState();
    btnYanZhengMa->setSelected(true);
    intPastTime = 59;
    if (labYanZhengMa)
        labYanZhengMa->setText(std::to_string(intPastTime) + "秒");
    WeakRef<TLFInstalmentsVC> weakSelf = self<TLFInstalmentsVC>();
    timerMy = NSTimer::scheduledTimerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->codeTick();
    });
}

void TLFInstalmentsVC::codeTick()
{
    --intPastTime;
    showCodeTime();
}

void TLFInstalmentsVC::showCodeTime()
{
    // Tests for zero or less because time in the background can take the counter past zero: 20
    // left minus 31 away is -11. The timer is stopped here and the label invites another request.
    if (intPastTime <= 0) {
        resetCodeState();
        if (labYanZhengMa)
            labYanZhengMa->setText(instalmentCodeAgainTitle);
        return;
    }
    if (labYanZhengMa)
        labYanZhengMa->setText(std::to_string(intPastTime) + "秒");
}

void TLFInstalmentsVC::becameActive()
{
    // Taking the time and leaving -1 in one step means one stay in the background is counted once.
    // It is cleared even if no countdown runs, so an old time cannot shorten a later one.
    double since = std::exchange(_backgroundSince, -1);
    if (since < 0 || !timerMy)
        return;
    // Rounds down and adds one, so even a short absence costs a second. Away for 10.4 seconds
    // gives 11, and a counter at 40 goes to 29.
    auto away = static_cast<long long>(std::floor(Clock::now() - since)) + 1;
    intPastTime -= away;
    showCodeTime();
}

void TLFInstalmentsVC::endEditingOfFields()
{
    // Ends editing first, so the delegate stores its text and shows the bank button again before
    // the caller goes on. With a bound card there is no card field, and the stored card number is
    // left as it is.
    for (auto& field : { textfXinYongKa, textfYanZhengMa }) {
        if (field)
            field->endEditing(true);
    }
    // The texts count as typed even when the field was never edited.
    if (textfXinYongKa)
        strInputCardNumber = instalmentTrimmed(textfXinYongKa->text());
    if (textfYanZhengMa)
        strYanZhengNumber = instalmentTrimmed(textfYanZhengMa->text());
}

void TLFInstalmentsVC::btnYinHangQiShuClick(UIControl&)
{
    endEditingOfFields();
    // Removes the picker from an earlier tap, so two never lie on top of each other.
    if (qiShuPicker)
        qiShuPicker->removeFromSuperview();
    auto bounds = UIScreen::mainScreen()->bounds();
    qiShuPicker = std::make_shared<TLPTQiShuPickerView>();
    qiShuPicker->initWithFrame(bounds);
    qiShuPicker->firstMArray = maryBankName;
    qiShuPicker->secondMArray = maryPeriods;
    qiShuPicker->firstSelectedValue = strBankName;
    qiShuPicker->secondSelectedValue = strPeriods;
    qiShuPicker->delegate = std::static_pointer_cast<TLPTQiShuPickerViewDelegate>(self<TLFInstalmentsVC>());
    // Comes after the lists, the selected values and the delegate are set, so that the wheels are
    // filled from them.
    qiShuPicker->pickerView->reloadAllComponents();
    if (auto window = view()->window()) {
        window->addSubview(qiShuPicker);
        // The picker hangs on the window, outside the page's own view, and would not disappear
        // with that view by itself. Without a window it is not shown.
        ScreenCover::removesWith(self(), qiShuPicker);
    }
}

void TLFInstalmentsVC::pickerFinished(TLPTQiShuPickerView&, const std::string& first, const std::string& second)
{
    // Confirming the same bank and period sends nothing, which also spares the countdown and the
    // card choice a reset.
    if (first == strBankName && second == strPeriods)
        return;
    if (!first.empty()) {
        strBankName = first;
        // Finds the bank code by name, since the picker returns texts. The first match wins, and a
        // name not in the list keeps the current code.
        for (auto& bank :
            modelInstallments ? modelInstallments->bankList : std::vector<Ref<TLMInstallmentBankModel>> {}) {
            if (bank && bank->bankName == first) {
                strCurrentBankCode = bank->bankCode;
                break;
            }
        }
    }
    if (!second.empty())
        strPeriods = second;
    if (labBankNamePeriods)
        labBankNamePeriods->setText(strBankName + "/" + strPeriods + "期");
    // Sends the payTal the page was opened with, not that of the chosen card or of the last code.
    Json parameters { { "payTal", strOriginPayTal }, { "cashierVersion", strCurrentCashierVersion },
        { "stagingCount", second }, { "bankCode", strCurrentBankCode } };
    WeakRef<TLFInstalmentsVC> weakSelf = self<TLFInstalmentsVC>();
    send(
        "/pay/updateInstallmentInfo.jsp", parameters,
        [weakSelf](const Json& reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A reply with data replaces the model and goes back to the first card. An empty one
            // keeps the old model, and the table is still reloaded with the new choice.
            if (reply.is_object() && !reply.empty()) {
                strongSelf->modelInstallments = std::make_shared<TLMInstallmentModel>();
                strongSelf->modelInstallments->toSelf(reply);
                strongSelf->selectBindCard(0);
            }
            strongSelf->reloadTable();
        },
        [weakSelf](const Json& reply) {
            auto strongSelf = weakSelf.lock();
            auto reason = JsonField::text(reply, "failReason");
            if (strongSelf && !reason.empty())
                strongSelf->showToastWithMessage(reason);
        });
}

void TLFInstalmentsVC::btnCardClick(UIControl&)
{
    endEditingOfFields();
    if (customPicker)
        customPicker->removeFromSuperview();
    customPicker = std::make_shared<CustomPickerView>();
    customPicker->initWithFrame(UIScreen::mainScreen()->bounds());
    auto entries = maryUserBindCardNames;
    // The new card entry goes last so that the rows before it match the card list: with two cards,
    // rows 0 and 1 are cards and row 2 is the new card.
    entries.push_back(instalmentNewCard);
    customPicker->setDataList({ entries });
    customPicker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<TLFInstalmentsVC>()));
    if (auto window = view()->window()) {
        window->addSubview(customPicker);
        ScreenCover::removesWith(self(), customPicker);
    }
}

void TLFInstalmentsVC::pickerFinished(CustomPickerView& picker)
{
    auto chosen = picker.selectedValue.empty() ? std::string() : picker.selectedValue.front();
    if (chosen == instalmentNewCard) {
        // Cards and names are emptied together because a row number links them. The code state is
        // reset too, as a code asked for a bound card does not fit a new one.
        aryUserBindCardInfos.clear();
        maryUserBindCardNames.clear();
        resetCodeState();
        reloadTable();
        return;
    }
    // A negative row counts as 0, which keeps the conversion to an unsigned index from turning -1
    // into a huge number. A row without a card changes nothing.
    auto row = static_cast<size_t>(std::max(0L, picker.selectRow));
    if (row >= aryUserBindCardInfos.size() || !aryUserBindCardInfos[row])
        return;
    strCardPayTal = aryUserBindCardInfos[row]->payTal;
    strCurrentBankCode = aryUserBindCardInfos[row]->bankCode;
    selectBindCard(row);
    reloadTable();
}

void TLFInstalmentsVC::btnYanZhengMaClick(UIControl& sender)
{
    // Two guards cover different spans: _isCodeAsked the 0.1 seconds until requestCode runs, the
    // selected state the request and the countdown after it. A second tap in either span does
    // nothing.
    if (sender.isSelected() || _isCodeAsked)
        return;
    _isCodeAsked = true;
    WeakRef<TLFInstalmentsVC> weakSelf = self<TLFInstalmentsVC>();
    DispatchQueue::main()->after(0.1, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->requestCode();
    });
}

void TLFInstalmentsVC::requestCode()
{
    // From here the button's selected state keeps further taps off while the code is asked for.
    _isCodeAsked = false;
    endEditingOfFields();
    // With a bound card a countdown under way, from 58 down to 2, stops the request; 59 is the
    // value at rest. At 30, for example, nothing is sent. A new card is not held to this.
    if (!isNewCardMode() && !(intPastTime >= 59 || intPastTime <= 1))
        return;
    if (isNewCardMode() && strInputCardNumber.empty()) {
        showToastWithMessage(std::string(instalmentEnterCard));
        return;
    }
    // Set after the checks, so a missing card number leaves the button free for another tap.
    // Success turns it into the countdown and failure clears it.
    if (btnYanZhengMa)
        btnYanZhengMa->setSelected(true);
    Json parameters { { "cashierVersion", strCurrentCashierVersion }, { "payMode", "1" },
        { "payTal", strCardPayTal.empty() ? strOriginPayTal : strCardPayTal } };
    // A new card has to be described to the server by bank and number; for a bound card the payTal
    // goes alone.
    if (isNewCardMode()) {
        parameters["bankCode"] = strCurrentBankCode;
        parameters["cardNo"] = strInputCardNumber;
    }
    WeakRef<TLFInstalmentsVC> weakSelf = self<TLFInstalmentsVC>();
    send(
        "/pay/sendCode.jsp", parameters,
        [weakSelf](const Json& reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto payTal = JsonField::text(reply, "payTal");
            // The payment prefers this payTal to the card's own. A reply without one keeps the
            // value from an earlier code.
            if (!payTal.empty())
                strongSelf->strPayPayTal = payTal;
            strongSelf->startCountdown();
        },
        [weakSelf](const Json& reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (strongSelf->btnYanZhengMa)
                strongSelf->btnYanZhengMa->setSelected(false);
            // This refusal has its own alert, which tells the user to open the card on the website
            // or use another, so the general toast is skipped.
            if (JsonField::text(reply, "failCode") == "E003") {
                strongSelf->showUnopenedCardAlert();
                return;
            }
            // A code that was not sent says why, a time-out and a refusal without words too: the button is live again.
            auto toast = std::make_shared<TLToast>();
            toast->initWithView(strongSelf->view(), RequestFailure::ofAnswer(reply).message(), 1.5f);
            toast->show();
        });
}

void TLFInstalmentsVC::showUnopenedCardAlert()
{
    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRectMake(0, 0, 270, 127));
    content->setBackgroundColor(UIColor::whiteColor());
    auto grey = rgb(51, 51, 51);
    // The sentences are cut by hand into labels 220 wide, so a changed text must be cut again and
    // the content height of 127 checked: the last label ends at 120.
    labelIn(*content, CGRectMake(25, 22, 220, 16), "该卡需要在网站开通后才能在手机", 14, grey);
    labelIn(*content, CGRectMake(25, 43, 220, 16), "端使用！", 14, grey);
    labelIn(*content, CGRectMake(25, 70, 220, 12), "1.移步电脑开通信用卡，进行支付（严重", 12, grey);
    labelIn(*content, CGRectMake(25, 89, 220, 12), "推荐）", 12, grey);
    labelIn(*content, CGRectMake(25, 108, 220, 12), "2.使用已开通过的信用卡", 12, grey);
    unopenedCardAlert = std::make_shared<TLCusomAlertView>();
    unopenedCardAlert->initWithContentView(content, std::nullopt, std::nullopt, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFInstalmentsVC>()), std::string("取消"),
        { "更换信用卡" });
    unopenedCardAlert->show();
}

void TLFInstalmentsVC::btnConfirmClick(UIControl&)
{
    endEditingOfFields();
    // The checks run in the order of the rows and stop at the first that fails, so one message is
    // shown at a time. No request is sent before all of them pass.
    if (isNewCardMode() && strInputCardNumber.empty()) {
        showToastWithMessage(std::string(instalmentEnterCard));
        return;
    }
    if (strYanZhengNumber.empty()) {
        showToastWithMessage(std::string("请输入验证码"));
        return;
    }
    // The length is that of the trimmed text, so blanks around a six-digit code do no harm.
    // Whether the characters are digits is not checked here.
    if (Text::utf16Length(strYanZhengNumber) != 6) {
        showToastWithMessage(std::string("请输入正确的验证码"));
        return;
    }
    // The code stays usable after its countdown ended; the card number and bank do not go with the payment.
    Json parameters { { "payTal", strPayPayTal.empty() ? strCardPayTal : strPayPayTal },
        { "cashierVersion", strCurrentCashierVersion }, { "installmentsNo", strPeriods },
        { "validateCode", strYanZhengNumber } };
    WeakRef<TLFInstalmentsVC> weakSelf = self<TLFInstalmentsVC>();
    send(
        "/pay/doublePay.jsp", parameters,
        [weakSelf](const Json&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->report(TLMCashierResultModel::PaySuccess);
        },
        [weakSelf](const Json& reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Nothing came back: the bank may have taken the payment, so the page must not say it failed. The person
            // learns it is not confirmed and where to see the order; a second 确认支付 is the store's to refuse.
            if (strongSelf->answerLost_) {
                // The caller still receives PayFailure, the one outcome this page reports besides
                // success; the alert alone sets a lost answer apart from a refusal.
                TLPayNotConfirmedAlert::showWith({});
                strongSelf->report(TLMCashierResultModel::PayFailure);
                return;
            }
            auto reason = JsonField::text(reply, "failReason");
            TLBUITools::showAlertWithTitle("银联支付结果", reason.empty() ? PayChannelSupport::failedText : reason);
            strongSelf->report(TLMCashierResultModel::PayFailure);
        });
}

// Holds the page and a copy of the block while the block runs, so the block may close the page or
// replace blockCompletion without destroying what is still executing. The page does not close
// itself. The pay model goes along in the result, so the receiver can tell which bank and pay mode
// it was.
void TLFInstalmentsVC::report(unsigned long long outcome)
{
    auto protectedSelf = self<TLFInstalmentsVC>();
    auto result = std::make_shared<TLMCashierResultModel>();
    result->enumPayResult = outcome;
    result->modelPay = _modelPay;
    if (auto block = blockCompletion)
        block(protectedSelf, result);
}

void TLFInstalmentsVC::textFieldDidBeginEditing(UITextField&)
{
    // Kept in a member as well as applied to the button, because bankRow may build a new button
    // while a field is being edited and has to hide that one too.
    isShowField = true;
    if (btnYinHangQiShu)
        btnYinHangQiShu->setHidden(true);
}

void TLFInstalmentsVC::textFieldDidEndEditing(UITextField& field)
{
    isShowField = false;
    if (btnYinHangQiShu)
        btnYinHangQiShu->setHidden(false);
    // Fields are told apart by address, so the members must point at the fields now in the table;
    // cardRow and codeRow set them when they build a row.
    if (&field == textfXinYongKa.get())
        strInputCardNumber = instalmentTrimmed(field.text());
    else if (&field == textfYanZhengMa.get())
        strYanZhengNumber = instalmentTrimmed(field.text());
}

std::optional<bool> TLFInstalmentsVC::textFieldShouldReturn(UITextField& field)
{
    field.endEditing(true);
    return true;
}

// MARK: - Table

std::optional<long> TLFInstalmentsVC::numberOfSectionsInTableView(UITableView&) { return 2; }

// The second section holds bank, information, card, code and confirm, in that order. This count,
// the row heights and the cell switch have to change together.
long TLFInstalmentsVC::tableViewNumberOfRowsInSection(UITableView&, long section) { return section == 0 ? 1 : 5; }

std::optional<CGFloat> TLFInstalmentsVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // In a grouped table UIKit takes 0 as a wish for the default height, so 0.01 is used where no
    // gap should show.
    return section == 0 ? 0.01 : 15;
}

std::optional<CGFloat> TLFInstalmentsVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.01; }

double TLFInstalmentsVC::headerHeight()
{
    // Computed once and then kept, so texts that change later do not alter the height. Even
    // without a header the result is 40, which is above zero and is kept too.
    if (fltOrderHeaderCellHeight > 0)
        return fltOrderHeaderCellHeight;
    double width = CashierCellSupport::screenWidth() - 87;
    auto desk = _modelPay ? _modelPay->modelDesk : nullptr;
    auto header = desk ? desk->cashierHeadInfo : nullptr;
    // Starts with the top margin and adds a part for each text present. With two texts 18 high and
    // an amount it comes to 20 + 18 + 7 + 18 + 22, plus 20 below, or 105.
    double height = 20;
    if (header && !header->orderSubmitMes.empty())
        height += CashierCellSupport::textHeight(header->orderSubmitMes, 15, width);
    if (header && !header->payOrderMes.empty())
        height += 7 + CashierCellSupport::textHeight(header->payOrderMes, 15, width);
    if (header && !header->payAmount.empty())
        height += 22;
    fltOrderHeaderCellHeight = height + 20;
    return fltOrderHeaderCellHeight;
}

double TLFInstalmentsVC::informationHeight() const
{
    auto* lines = modelInstallments ? &modelInstallments->bankPartInfo : nullptr;
    if (!lines || !lines->is_array() || lines->empty())
        return 0;
    // Uses the same 20 and 29 as informationRow. Three lines give 107: the labels start at 20, 49
    // and 78, and the last ends at 92.
    return 20 + 29 * static_cast<double>(lines->size());
}

std::optional<CGFloat> TLFInstalmentsVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return headerHeight();
    switch (indexPath.row()) {
    case 1:
        return informationHeight();
    case 3:
        // Room for the box, which ends at 48, and the hint under it, which ends at 74.
        return 84;
    case 4:
        return 110;
    default:
        return 48;
    }
}

Ref<UITableViewCell> TLFInstalmentsVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        auto cell = TLCCashierHeaderCell::instalmentsHeaderCell(table, _modelPay ? _modelPay->modelDesk : nullptr);
        // A table needs a cell for each row it asks for, so a missing header cell is replaced by a
        // blank one.
        return cell ? std::static_pointer_cast<UITableViewCell>(cell) : instalmentPlainCell();
    }
    switch (indexPath.row()) {
    case 0:
        return bankRow();
    case 1:
        return informationRow();
    case 2:
        return cardRow();
    case 3:
        return codeRow();
    default:
        return confirmRow();
    }
}

Ref<UITableViewCell> TLFInstalmentsVC::bankRow()
{
    auto cell = instalmentPlainCell();
    auto box = instalmentBox(*cell, "银行/期", 15);
    labBankNamePeriods = labelIn(*box, CGRectMake(12, 0, box->frame().size.width - 40, 33),
        strBankName + "/" + strPeriods + "期", 15, rgb(51, 51, 51));
    auto triangle = std::make_shared<UIImageView>();
    triangle->initWithFrame(CGRectMake(box->frame().size.width - 22, 12, 12, 9));
    triangle->setImage(UIImage::imageNamed("sanjiao1"));
    box->addSubview(triangle);
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    // Covers the whole box and is added last, so a tap on the text or the triangle opens the
    // picker as well.
    button->initWithFrame(box->bounds());
    button->addTarget(
        self<TLFInstalmentsVC>(), &TLFInstalmentsVC::btnYinHangQiShuClick, UIControlEvents::TouchUpInside);
    button->setHidden(isShowField);
    box->addSubview(button);
    btnYinHangQiShu = button;
    return cell;
}

Ref<UITableViewCell> TLFInstalmentsVC::informationRow()
{
    auto cell = instalmentPlainCell();
    double height = informationHeight();
    // Zero height also covers a missing model and a list that is not an array, so the loop below
    // can use bankPartInfo without testing it again.
    if (height == 0)
        return cell;
    double width = CashierCellSupport::screenWidth();
    cell->contentView()->setBackgroundColor(UIColor::whiteColor());
    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRectMake(0, 0, width, height));
    cell->contentView()->addSubview(content);
    long line = 0;
    for (auto& entry : modelInstallments->bankPartInfo) {
        // An entry that is not a string leaves a blank line and still takes its 29 points, in step
        // with the height, which counts entries whatever their type.
        labelIn(*content, CGRectMake(15, 20 + 29 * line, width - 30, 14),
            entry.is_string() ? entry.get<std::string>() : std::string(), 14, rgb(153, 153, 153));
        ++line;
    }
    viewNeiRong = content;
    return cell;
}

Ref<UITableViewCell> TLFInstalmentsVC::cardRow()
{
    auto cell = instalmentPlainCell();
    auto box = instalmentBox(*cell, "信用卡", 15);
    if (isNewCardMode()) {
        textfXinYongKa = instalmentField(*box, instalmentEnterCard, self<TLFInstalmentsVC>());
        // The field is new after a reload, so the number typed before is put back from the member.
        textfXinYongKa->setText(strInputCardNumber);
        labUserBankInfos = nullptr;
        return cell;
    }
    // Drops the field of the other mode, so that endEditingOfFields does not read a text that is
    // no longer on the page.
    textfXinYongKa = nullptr;
    labUserBankInfos
        = labelIn(*box, CGRectMake(10, 0, box->frame().size.width - 10, 33), strBankNamePeriod, 15, rgb(51, 51, 51));
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->initWithFrame(box->bounds());
    button->addTarget(self<TLFInstalmentsVC>(), &TLFInstalmentsVC::btnCardClick, UIControlEvents::TouchUpInside);
    box->addSubview(button);
    return cell;
}

Ref<UITableViewCell> TLFInstalmentsVC::codeRow()
{
    auto cell = instalmentPlainCell();
    double width = CashierCellSupport::screenWidth();
    // The gap is the right margin, the button's width and 10 between them, 111 in all. On a screen
    // 375 wide the box ends at 264 and the button starts at 274.
    auto box = instalmentBox(*cell, "验证码", 15 + 86 + 10);
    textfYanZhengMa = instalmentField(*box, "请输入手机验证码", self<TLFInstalmentsVC>());
    textfYanZhengMa->setText(strYanZhengNumber);
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->initWithFrame(CGRectMake(width - 15 - 86, 15, 86, 33));
    button->setBackgroundImage(UIImage::imageNamed("btn_red_95_32"), UIControlState::Normal);
    button->exclusiveTouch = true;
    button->addTarget(self<TLFInstalmentsVC>(), &TLFInstalmentsVC::btnYanZhengMaClick, UIControlEvents::TouchUpInside);
    labYanZhengMa = labelIn(*button, button->bounds(), instalmentCodeButtonTitle, 11, UIColor::whiteColor());
    labYanZhengMa->setTextAlignment(NSTextAlignment::Center);
    cell->contentView()->addSubview(button);
    // The countdown works on the newest button and label through these members, so they must be
    // set again each time the row is built.
    btnYanZhengMa = button;
    labelIn(*cell->contentView(), CGRectMake(70, 59, width - 85, 15), "该验证码会发到与银行绑定的手机号上", 13,
        rgb(255, 128, 0));
    return cell;
}

Ref<UITableViewCell> TLFInstalmentsVC::confirmRow()
{
    auto cell = instalmentPlainCell();
    cell->setBackgroundColor(UIColor::clearColor());
    double width = CashierCellSupport::screenWidth();
    // Centred by the screen width: 375 gives x 107.5. The button spans 30 to 72 of the row's 110
    // points.
    auto button = TLBButton::getTypeB20WithFrame(CGRectMake((width - 160) / 2, 30, 160, 42),
        { self<TLFInstalmentsVC>(), &TLFInstalmentsVC::btnConfirmClick }, "确认支付");
    cell->contentView()->addSubview(button);
    return cell;
}
