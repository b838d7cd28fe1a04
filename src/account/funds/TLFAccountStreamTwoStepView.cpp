/*
 * Runs the page where the user picks a withdrawal method, fills in account and amount, and moves
 * on. Choosing a method goes through btnTiXianSelected, which stores the entries on display, has
 * setViews rebuild the fields, and puts back what was stored for the method entered. The form
 * object, shared with the hosting screen when that is a TLFAccountTiXianVC, receives the method
 * flag and page height on each switch, and the checked entries only in nextStepClick. The form and
 * both method buttons must exist before the first selection, since the layout reads and writes
 * them.
 */
#include "src/account/funds/TLFAccountStreamTwoStepView.h"

#include "src/account/TLAccountViews.h"
#include "src/account/funds/FundsSupport.h"
#include "src/account/funds/TLFAccountTiXianForm.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITextView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFAccountStreamTwoStepView, TULO_PROPERTY(strMoney), TULO_PROPERTY(fltSecondHeight))

namespace {

constexpr const char* stepTwoBankListPath = "/profile/account/accountBankList.jsp";

// The layout is measured from the screen's width, not from the frame passed to initWithFrame.
double stepTwoWidth() { return UIScreen::mainScreen()->bounds().size.width; }

Ref<UIColor> stepTwoGrey() { return UIColor::colorWithRed(0.4, 0.4, 0.4, 1); }

Ref<UILabel> stepTwoLabel(const CGRect& frame, const std::string& text)
{
    return TLAccountViews::label(frame, text, 14, stepTwoGrey());
}

// Empty text passes, so the caller has to test the length itself. Bytes of non-ASCII characters,
// full-width digits among them, fail.
bool isStepTwoDigits(const std::string& text, bool allowSpaces)
{
    for (char c : text) {
        if (!(c >= '0' && c <= '9') && !(allowSpaces && c == ' '))
            return false;
    }
    return true;
}

}

void TLFAccountStreamTwoStepView::initWithFrame(
    const CGRect& frame, const Ref<SBViewController>& host, const std::string& money)
{
    // The balance and the form are set before initViews because setViews puts strMoney into the
    // amount's placeholder and writes the page height to the form.
    UIScrollView::initWithFrame(frame);
    superVC = host;
    strMoney = money;
    form = TLFAccountTiXianForm::formOf(host);
    // A bank code belongs to the bank chosen on this page, never to an earlier pass.
    form->labBankCode.reset();
    initViews();
}

// The null test matters while neither button exists: two null references compare equal and would
// otherwise read as the company method.
bool TLFAccountStreamTwoStepView::isCompany() const { return btnSelectedMethod && btnSelectedMethod == _companyButton; }

void TLFAccountStreamTwoStepView::toast(const std::string& message)
{
    // With the host gone the message is dropped silently.
    if (auto host = superVC.lock())
        host->showToastWithMessage(message);
}

void TLFAccountStreamTwoStepView::initViews()
{
    scrollEnabled = false;
    showsVerticalScrollIndicator = false;
    setBackgroundColor(UIColor::clearColor());
    // The reply only fills aryBanks and touches no view, so the request can go out before the
    // fields are built.
    req_accountBankList_URL();
    addSubview(stepTwoLabel(CGRectMake(15, 15, 70, 14), "提现方式:"));
    // The first button is centred on the label's line; the second 5 points below it.
    btnCard = createTiXianBtnWithTitle(bankCardTitle, CGRectMake(95, 15 + 7 - 8, 16, 16));
    _companyButton = createTiXianBtnWithTitle(companyTitle, CGRectMake(95, 14 + 16 + 5 + 7, 16, 16));
    btnCompany = _companyButton;
    form->isTiXianZiGongSi = false;
    // Selecting the card method builds the first set of fields. It comes after both buttons are
    // made, since setViews places the fields below the company button.
    btnTiXianSelected(*btnCard);
}

Ref<TLBButton> TLFAccountStreamTwoStepView::createTiXianBtnWithTitle(const std::string& title, const CGRect& frame)
{
    // The new button is not yet stored in a member here, so the label's tap handler remembers
    // which method it stands for and looks the button up when tapped.
    auto button = TLBButton::getWithFrame(
        frame, { self<TLFAccountStreamTwoStepView>(), &TLFAccountStreamTwoStepView::btnTiXianSelected });
    button->setImage(UIImage::imageNamed("weixuanzhong"), UIControlState::Normal);
    button->setImage(UIImage::imageNamed("xuanzhong"), UIControlState::Selected);
    // The label beside the button shows the method; the page tells the two buttons apart by which one it is.
    addSubview(button);
    // Centres a label 30 high on a button 16 high: for the card button at y 14 the label runs from
    // 7 to 37, and both have their middle at 22.
    auto label = TLBLabel::getWithFrame(CGRectMake(frame.origin.x + 25, frame.origin.y + 8 - 15, 99, 30), title,
        UIColor::blackColor(), UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    // Labels ignore touches by default, so the tap would never arrive without this.
    label->userInteractionEnabled = true;
    // The page holds the label and the label its recognizer; a strong reference in the handler
    // would close that ring and keep the page alive.
    WeakRef<TLFAccountStreamTwoStepView> weakSelf = self<TLFAccountStreamTwoStepView>();
    bool isCard = title == bankCardTitle;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(std::static_pointer_cast<NSObject>(self<TLFAccountStreamTwoStepView>()),
        [weakSelf, isCard](UIGestureRecognizer&) {
            if (auto strongSelf = weakSelf.lock()) {
                if (isCard)
                    strongSelf->lblTiXianSelected();
                else
                    strongSelf->lblTiXianCompanySelected();
            }
        });
    label->addGestureRecognizer(tap);
    addSubview(label);
    return button;
}

void TLFAccountStreamTwoStepView::lblTiXianSelected() { btnTiXianSelected(*btnCard); }

void TLFAccountStreamTwoStepView::lblTiXianCompanySelected()
{
    if (_companyButton)
        btnTiXianSelected(*_companyButton);
}

std::string TLFAccountStreamTwoStepView::currentBankName() const
{
    if (isCompany())
        return textvBankName ? textvBankName->text() : std::string();
    // Until a bank is chosen this is the prompt chooseBankTitle, not an empty string, so
    // checkIsCanIntoThrid tests for both.
    return btnChooseBank ? btnChooseBank->titleForState(UIControlState::Normal) : std::string();
}

void TLFAccountStreamTwoStepView::btnTiXianSelected(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    // Tapping the method already shown does nothing, which leaves the entries being typed
    // untouched.
    if (!button || button == btnSelectedMethod.get())
        return;
    // Keeps the page alive to the end of the method even if blockReloadTable releases it.
    auto protectedSelf = self<TLFAccountStreamTwoStepView>();
    // Must run before btnSelectedMethod changes: currentBankName and isCompany both answer for the
    // selected method. On the first selection there is nothing to save.
    if (btnSelectedMethod) {
        btnSelectedMethod->setSelected(false);
        // The fields on display belong to the method being left.
        Json saved = { { "bankName", currentBankName() }, { "bankCardNum", TLAccountViews::textOf(textfCardNumber) },
            { "bankCardName", TLAccountViews::textOf(textfCardName) },
            { "bankMoney", TLAccountViews::textOf(textfMoney) } };
        if (isCompany())
            mdictCompanyCardInfo = saved;
        else
            mdictBankCardInfo = saved;
    }
    button->setSelected(true);
    btnSelectedMethod = button == btnCard.get() ? btnCard : _companyButton;
    // Replaces the entry fields with empty ones, so the stored texts can only be put back after
    // this.
    setViews();
    const auto& saved = isCompany() ? mdictCompanyCardInfo : mdictBankCardInfo;
    auto bankName = JsonField::textOrNumber(saved, "bankName");
    // An empty name leaves the chooser with the prompt setViews gave it, while the company's text
    // view simply takes the empty text.
    if (isCompany())
        textvBankName->setText(bankName);
    else if (!bankName.empty())
        btnChooseBank->setTitle(bankName, UIControlState::Normal);
    textfCardNumber->setText(JsonField::textOrNumber(saved, "bankCardNum"));
    textfCardName->setText(JsonField::textOrNumber(saved, "bankCardName"));
    textfMoney->setText(JsonField::textOrNumber(saved, "bankMoney"));
    form->isTiXianZiGongSi = isCompany();
    // Called last, when the form already holds the new method and the new height for whoever
    // reloads.
    if (blockReloadTable)
        blockReloadTable();
}

Ref<UITextField> TLFAccountStreamTwoStepView::createBaseTextField(
    const CGRect& frame, const Ref<UIView>& superView, const std::string& placeholder)
{
    // The box draws the border and the field sits 10 points in from its sides. The page is the
    // delegate, so each edit passes through textField, which tells the fields apart by comparing
    // them with the members.
    auto box = TLAccountViews::fieldBox(frame);
    superView->addSubview(box);
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(10, 0, frame.size.width - 20, frame.size.height));
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFAccountStreamTwoStepView>());
    field->setBackgroundColor(UIColor::clearColor());
    field->setFont(UIFont::fontWithName("Arial", 14));
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->setPlaceholder(placeholder);
    box->addSubview(field);
    return field;
}

void TLFAccountStreamTwoStepView::setViews()
{
    // The old container goes with all its fields; everything below is made anew for the selected
    // method.
    if (viewChange)
        viewChange->removeFromSuperview();
    double width = stepTwoWidth();
    // With the company button at y 42 the fields start at 42 + 16 + 5 = 63.
    double top = _companyButton ? _companyButton->frame().origin.y + 16 + 5 : 60;
    viewChange = std::make_shared<UIView>();
    viewChange->initWithFrame(CGRectMake(0, top, width, 0));
    addSubview(viewChange);
    bool company = isCompany();
    double bankLabelY = company ? 35 : 15;
    // Only one of the two is made below. The other stays null, and later code relies on that to
    // know which bank entry exists.
    btnChooseBank = nullptr;
    textvBankName = nullptr;
    if (company) {
        viewChange->addSubview(stepTwoLabel(CGRectMake(15, bankLabelY, 70, 14), "开户银行:"));
        // Centred on the label's line: the label at 35 has its middle at 42, so the box, 84 high,
        // starts at 0.
        auto box = TLAccountViews::fieldBox(CGRectMake(100, bankLabelY + 7 - 42, width - 115, 84));
        viewChange->addSubview(box);
        textvBankName = std::make_shared<UITextView>();
        textvBankName->initWithFrame(CGRectMake(10, 0, width - 135, 84));
        textvBankName->setFont(UIFont::fontWithName("Arial", 14));
        textvBankName->setBackgroundColor(UIColor::clearColor());
        textvBankName->tag = bankNameTag;
        box->addSubview(textvBankName);
        auto note = TLAccountViews::label(CGRectMake(100, box->frame().origin.y + 84 + 2, width - 115, 32),
            "请精确到支行信息，否则您的提现金额可能无法到账", 13, UIColor::grayColor());
        note->numberOfLines = 0;
        viewChange->addSubview(note);
    } else {
        viewChange->addSubview(stepTwoLabel(CGRectMake(15, bankLabelY, 70, 14), "选择银行:"));
        btnChooseBank = TLBButton::getWithFrame(CGRectMake(100, bankLabelY + 7 - 21, width - 115, 42),
            { self<TLFAccountStreamTwoStepView>(), &TLFAccountStreamTwoStepView::btnChooseBankClick });
        if (auto image = UIImage::imageNamed("textf_bj"))
            btnChooseBank->setBackgroundImage(image->stretchableImageWithLeftCapWidth(10, 0), UIControlState::Normal);
        btnChooseBank->setTitle(chooseBankTitle, UIControlState::Normal);
        btnChooseBank->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        btnChooseBank->titleLabel()->setFont(UIFont::fontWithName("Arial", 14));
        btnChooseBank->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        btnChooseBank->setTitleEdgeInsets(UIEdgeInsetsMake(0, 10, 0, (width - 115) / 2));
        auto arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRectMake(width - 115 - 30, 15, 8, 13));
        arrow->setImage(UIImage::imageNamed("icon_jiantoucityarea"));
        btnChooseBank->addSubview(arrow);
        viewChange->addSubview(btnChooseBank);
    }
    // The company method needs more room for the tall box and its note, which ends at 118: the
    // number's label lands at 135, against 60 for a card. The rows after it follow 45 points
    // apart.
    double numberY = bankLabelY + (company ? 100 : 45);
    viewChange->addSubview(stepTwoLabel(CGRectMake(15, numberY, 70, 14), "银行卡号:"));
    textfCardNumber = createBaseTextField(CGRectMake(100, numberY + 7 - 20, width - 111, 40), viewChange, "");
    textfCardNumber->keyboardType = UIKeyboardType::NumberPad;
    textfCardNumber->tag = cardNumberTag;
    double nameY = numberY + 45;
    viewChange->addSubview(stepTwoLabel(CGRectMake(15, nameY, 70, 14), company ? "开户公司:" : "开户姓名:"));
    textfCardName = createBaseTextField(CGRectMake(100, nameY + 7 - 20, width - 111, 40), viewChange, "");
    textfCardName->tag = cardNameTag;
    double moneyY = nameY + 45;
    viewChange->addSubview(stepTwoLabel(CGRectMake(15, moneyY, 70, 14), "提取现金:"));
    textfMoney = createBaseTextField(
        CGRectMake(100, moneyY + 7 - 20, width - 111, 40), viewChange, "最高提现" + strMoney + "元");
    textfMoney->keyboardType = UIKeyboardType::DecimalPad;
    textfMoney->tag = moneyTag;
    auto next = TLBButton::getTypeB21WithFrame(CGRectMake(10, moneyY + 14 + 35, width - 20, 42),
        { self<TLFAccountStreamTwoStepView>(), &TLFAccountStreamTwoStepView::nextStepClick }, "下一步");
    viewChange->addSubview(next);
    auto help = std::make_shared<UITextView>();
    help->initWithFrame(CGRectMake(15, next->frame().origin.y + 42 + 30, width - 15, 40));
    help->setEditable(false);
    // The hint takes no touches, so a drag or tap on it cannot start a text selection.
    help->userInteractionEnabled = false;
    help->setFont(UIFont::systemFontOfSize(13));
    help->setTextColor(UIColor::grayColor());
    help->setBackgroundColor(UIColor::clearColor());
    help->setText("提示:\n如果有任何疑问，请联系客服 " + FundsSupport::hotline());
    viewChange->addSubview(help);
    double contentHeight = help->frame().origin.y + 40;
    viewChange->setFrame(CGRectMake(0, top, width, contentHeight + 10));
    // The height handed out is 200 more than the scroll content. For a card the hint ends at 311,
    // giving a content height of 63 + 311 + 10 = 384 and fltSecondHeight 584; for a company the
    // two are 459 and 659.
    fltSecondHeight = top + contentHeight + 10 + 200;
    setContentSize(CGSizeMake(width, top + contentHeight + 10));
    form->fltSecondHeight = fltSecondHeight;
}

void TLFAccountStreamTwoStepView::req_accountBankList_URL()
{
    // A repeated call drops the request still under way, so that one list is awaited at a time.
    if (reqBankList)
        reqBankList->cancelRequest();
    reqBankList = std::make_shared<SBRequest>();
    auto host = superVC.lock();
    WeakRef<TLFAccountStreamTwoStepView> weakSelf = self<TLFAccountStreamTwoStepView>();
    reqBankList->reqWithViewParamsUrlIsHTTPS(
        host ? host->view() : nullptr, Json(), FundsSupport::mobileAPIBase() + stepTwoBankListPath,
        FundsSupport::isSecureTransport(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            // A reply that is no object, or has no bankInfo array, leaves aryBanks as it was, and
            // so does a failure. The chooser then opens with the names it had, none at first.
            if (!strongSelf || !request.idHandleredResult.is_object())
                return;
            auto banks = request.idHandleredResult.find("bankInfo");
            if (banks != request.idHandleredResult.end() && banks->is_array())
                strongSelf->aryBanks = *banks;
        },
        [](TLBaseDataRequest&) {});
}

void TLFAccountStreamTwoStepView::btnChooseBankClick(UIControl&)
{
    // Puts the keyboard away before the chooser appears.
    if (auto host = superVC.lock())
        host->view()->endEditing(true);
    std::vector<std::string> names;
    // Each bank adds one name, even an empty one, so that positions in the chooser keep matching
    // aryBanks.
    for (auto& bank : aryBanks)
        names.push_back(JsonField::textOrNumber(bank, "bankName"));
    auto chooser = std::make_shared<TLChooseStatuesVIew>();
    chooser->initWithFrame(CGRectZero);
    chooser->setArrDataSource(names);
    chooser->delegate = std::static_pointer_cast<TLChooseViewDelegate>(self<TLFAccountStreamTwoStepView>());
    chooser->show();
}

void TLFAccountStreamTwoStepView::ChooseStatuesViewDidChooseIndex(long index)
{
    // Banks are counted from 1 here: index 3 means aryBanks[2], and 0 or less chooses nothing.
    // There is no chooser button while the company method is shown.
    if (index < 1 || static_cast<size_t>(index) > aryBanks.size() || !btnChooseBank)
        return;
    const auto& bank = aryBanks[static_cast<size_t>(index - 1)];
    auto name = JsonField::textOrNumber(bank, "bankName");
    btnChooseBank->setTitle(name, UIControlState::Normal);
    // Name and code are recorded together from the same entry; nextStepClick later rewrites the
    // name but not the code.
    form->labBankChooseBankText = name;
    form->labBankCode = JsonField::textOrNumber(bank, "bankCode");
}

std::optional<bool> TLFAccountStreamTwoStepView::textField(UITextField& field, NSRange, const std::string& string)
{
    // An empty replacement is a deletion and must pass, or the user could not erase.
    if (string.empty())
        return true;
    if (&field == textfMoney.get()) {
        // One permitted character is enough to pass here; the whole text is judged in
        // checkIsCanIntoThrid.
        if (string.find_first_of("0123456789.") == std::string::npos)
            return false;
        if (string.front() == '.' && field.text().find('.') != std::string::npos)
            return false;
        return true;
    }
    if (&field == textfCardNumber.get()) {
        if (string.find_first_of("0123456789") == std::string::npos)
            return false;
        // Groups of four digits, each after a space.
        auto current = field.text();
        // A group is a space and four digits, five units in all, so a new one starts at lengths 0,
        // 5, 10 and so on: " 1234" followed by "5" becomes " 1234 5". The text is set here, and
        // false keeps the field from inserting the digit a second time.
        if (Text::utf16Length(current) % 5 == 0) {
            field.setText(current + " " + string);
            return false;
        }
        return true;
    }
    return true;
}

std::string TLFAccountStreamTwoStepView::leadingAmount(const std::string& text)
{
    // Traced: "12.50abc" gives "12.50", "1.2.3" gives "1.2", ".5" gives "0.5", and "abc" or empty
    // text gives "0". A minus sign is no digit, so "-5" gives "0" as well.
    auto trimmed = Text::trimCharacters(text, " \t");
    size_t end = 0;
    while (end < trimmed.size() && trimmed[end] >= '0' && trimmed[end] <= '9')
        ++end;
    std::string number = trimmed.substr(0, end);
    if (end < trimmed.size() && trimmed[end] == '.') {
        size_t fraction = end + 1;
        while (fraction < trimmed.size() && trimmed[fraction] >= '0' && trimmed[fraction] <= '9')
            ++fraction;
        // A point counts only with a digit after it: "12." stays "12".
        if (fraction > end + 1)
            number = trimmed.substr(0, fraction);
    }
    if (number.empty() || number.front() == '.')
        number = "0" + number;
    return number;
}

bool TLFAccountStreamTwoStepView::checkIsCanIntoThrid()
{
    // The tests follow the fields from top to bottom and stop at the first failure, so one message
    // is shown at a time.
    if (currentBankName().empty() || (!isCompany() && currentBankName() == chooseBankTitle)) {
        toast("请选择银行");
        return false;
    }
    auto number = TLAccountViews::textOf(textfCardNumber);
    // Spaces count towards the length: twenty digits in five groups, each after its space, make
    // 25.
    auto length = Text::utf16Length(number);
    // A pasted number may hold letters: only digits and the grouping spaces pass.
    if (length < 15 || length > 25 || !isStepTwoDigits(number, true)) {
        toast("请输入正确的银行卡号");
        return false;
    }
    if (TLAccountViews::textOf(textfCardName).empty()) {
        toast("请输入开户姓名");
        return false;
    }
    auto amountText = TLAccountViews::textOf(textfMoney);
    auto trimmed = TLAccountViews::trimmed(amountText);
    auto amount = Decimal::fromString(leadingAmount(trimmed));
    // Anything but digits and points is no amount, whatever number it begins with.
    bool isAmountText = !trimmed.empty() && trimmed.find_first_not_of("0123456789.") == std::string::npos;
    // The empty test comes first and shields front(), which needs at least one character. Zero is
    // refused, and so is ".5", although leadingAmount could read it.
    if (!isAmountText || amount.isNaN() || amount <= Decimal::zero() || trimmed.front() == '.') {
        toast("请输入正确金额");
        return false;
    }
    // The balance is read as one decimal, as the field's placeholder offers it: an unreadable one takes nothing.
    auto balance = Decimal::fromString(strMoney);
    // An amount equal to the balance passes.
    if (balance.isNaN() || amount > balance) {
        toast("提现金额不能大于余额!");
        return false;
    }
    // Any amount within the balance is taken to the fen, the whole balance the placeholder offers among them.
    auto parts = Text::componentsSeparatedByString(trimmed, ".");
    // Works on the text, since leadingAmount has already cut "1.2.3" down to 1.2: its three parts
    // are refused here, as is "1.234" for its three decimals. "5." passes with an empty second
    // part.
    if (parts.size() > 2 || (parts.size() == 2 && Text::utf16Length(parts[1]) > 2)) {
        toast("提现金额小数点后只能有两位！");
        return false;
    }
    return true;
}

void TLFAccountStreamTwoStepView::nextStepClick(UIControl&)
{
    for (auto& field : { textfCardNumber, textfCardName, textfMoney }) {
        // Only one field can hold the keyboard, so the search ends at the first one found.
        if (field && field->isFirstResponder()) {
            field->resignFirstResponder();
            break;
        }
    }
    if (textvBankName && textvBankName->isFirstResponder())
        textvBankName->resignFirstResponder();
    if (auto host = superVC.lock())
        host->view()->endEditing(true);
    // Without a handler for the next step nothing is checked, and no message appears.
    if (!blockTwoStepClick || !checkIsCanIntoThrid())
        return;
    // The records are written only once all checks have passed, and before the handler runs, so
    // that the next step can read them. The card number keeps its grouping spaces.
    form->labBankChooseBankText = currentBankName();
    form->labBankNumText = TLAccountViews::textOf(textfCardNumber);
    form->textfCardNameText = TLAccountViews::textOf(textfCardName);
    // The amount as the confirmation shows it and the application sends it: "01000" is 1000.00 yuan.
    form->textfMoneyText = TLBMoneyCompute::twoPlaces(
        Decimal::fromString(leadingAmount(TLAccountViews::trimmed(TLAccountViews::textOf(textfMoney)))));
    // The handler may replace this page; the reference keeps it alive until the call returns.
    auto protectedSelf = self<TLFAccountStreamTwoStepView>();
    blockTwoStepClick();
}
