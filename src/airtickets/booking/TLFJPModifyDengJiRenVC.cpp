/*
 * Runs a form whose entries live in three places: the text on screen, `_draft`, and `dicDJR`.
 * Ending an edit or finishing a picker writes the entry to `_draft` and, for what the user enters,
 * to `dicDJR`. The save button then checks both the shown text and `_draft` before it sends: an
 * add sends `dicDJR`, an edit sends `_draft`. A reply comes back through callbacks that hold the
 * screen weakly, clear the running request, and on success hand the result to `modifyBlock` before
 * the screen is popped.
 */
#include "src/airtickets/booking/TLFJPModifyDengJiRenVC.h"

#include "src/airtickets/api/TLFJPPublicUnit.h"
#include "src/airtickets/booking/TLFJPAddDJRRequest.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPModifyDJRRequest.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLPresentActionView.h"

#include "platform/core/NSDateFormatter.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFJPModifyDengJiRenCell)
TULO_REGISTER_CLASS(TLFJPModifyDengJiRenVC, TULO_PROPERTY(pageType), TULO_PROPERTY(model),
    TULO_METHOD("setModifyBlock:", [](TLFJPModifyDengJiRenVC& screen, const Values& arguments) -> Value {
        // No argument, or one that holds no callback, clears the block; finishSave then skips it
        // and only closes the screen.
        auto* block = arguments.empty() ? nullptr : arguments[0].callback();
        screen.modifyBlock = block ? *block : Value::Callback();
        return Value();
    }))

namespace {

// isIdentityCardShown compares the shown type with this text, so it must match what certTypeText
// gives for type 1. If the two differ, the identity checks at save time no longer run.
constexpr const char* identityCard = "身份证";
constexpr const char* birthdayMismatch = "出生日期与身份证不符";

// Indexed by row kind, which is also the table section and the offset in tagOfRow. A change of
// order must be made in all of these together.
const char* const rowTitles[] = { "姓       名:", "证件类型:", "证件号码:", "出生日期:" };

Ref<UIColor> entryGrey() { return ControlStyle::rgbColor(51, 51, 51); }

Ref<UIImageView> editorPicture(const CGRect& frame, const char* name)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(UIImage::imageNamed(name));
    return view;
}

// Maps a row to the tag of its text field, relying on the four tag constants being consecutive:
// row 2 gives 1411181058 + 2 = 1411181060, which is numberFieldTag.
long tagOfRow(long row) { return TLFJPModifyDengJiRenVC::nameFieldTag + row; }

// Gives the days in a month. `month` must be 1 to 12, as it indexes the array without a check.
// February has 29 days in 2000 (divisible by 400) and 2024, but 28 in 1900.
int leapAware(int year, int month)
{
    static const int lengths[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    bool isLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && isLeap ? 29 : lengths[month - 1];
}

}

// MARK: - TLFJPModifyDengJiRenCell

void TLFJPModifyDengJiRenCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    typeNameLabel = TLBLabel::getWithFrame(
        CGRectMake(15, 7, 66, 15), "", entryGrey(), UIFont::systemFontOfSize(15), NSTextAlignment::Right);
    contentView()->addSubview(typeNameLabel);
    msgTextField = std::make_shared<UITextField>();
    msgTextField->initWithFrame(CGRectMake(90, 0, width - 105, 32));
    msgTextField->borderStyle = UITextBorderStyle::RoundedRect;
    msgTextField->returnKeyType = UIReturnKeyType::Done;
    msgTextField->setFont(UIFont::systemFontOfSize(13));
    msgTextField->setTextColor(entryGrey());
    contentView()->addSubview(msgTextField);
    infoImageView = editorPicture(CGRectMake(width - 37, 12, 9, 5), "down_arrow_gray");
    contentView()->addSubview(infoImageView);
    _dashLine = editorPicture(CGRectMake(width - 50, 0, 1, 32), "line_shu_xuxian.png");
    contentView()->addSubview(_dashLine);
    // The button is added last, so it lies over the question mark and the right end of the text
    // field. A tap there opens the name help instead of starting an edit.
    _helpButton = UIButton::buttonWithType(UIButtonType::Custom);
    _helpButton->setFrame(CGRectMake(width - 55, 0, 45, 32));
    _helpButton->accessibilityLabel = "姓名说明";
    _helpButton->addTarget(
        self<TLFJPModifyDengJiRenCell>(), &TLFJPModifyDengJiRenCell::desBtnClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(_helpButton);
}

// Turns a new or reused cell into the row for `kind`. Both outcomes of each visibility and picture
// choice are set, because a reused cell still carries the look of its former row.
void TLFJPModifyDengJiRenCell::setTypeName(std::int32_t kind)
{
    // A kind outside 0 to 3 would read past `rowTitles`; the cell then keeps the state it had.
    if (kind < 0 || kind > 3)
        return;
    typeName = kind;
    double width = ControlStyle::screenWidth();
    typeNameLabel->setText(rowTitles[kind]);
    msgTextField->tag = tagOfRow(kind);
    // The type and the birthday are chosen with pickers: a tap goes to the row.
    bool isTyped = kind == 0 || kind == 2;
    msgTextField->userInteractionEnabled = isTyped;
    _dashLine->setHidden(kind != 0);
    _helpButton->setHidden(kind != 0);
    infoImageView->setHidden(kind == 2);
    if (kind == 0) {
        infoImageView->setFrame(CGRectMake(width - 50, 0, 35, 32));
        infoImageView->setImage(UIImage::imageNamed("question_mark_gray"));
    } else {
        infoImageView->setFrame(CGRectMake(width - 37, 12, 9, 5));
        infoImageView->setImage(UIImage::imageNamed("down_arrow_gray"));
    }
}

void TLFJPModifyDengJiRenCell::desBtnClicked(UIControl&)
{
    // The link is weak because the screen owns the table and through it the cells; a strong one
    // would form a cycle. If the screen is gone, the tap does nothing.
    if (auto screen = modifyVC.lock())
        screen->showNameDesPresentView();
}

// MARK: - Checks

bool TLFJPModifyDengJiRenVC::isValidName(const std::string& name)
{
    // The lookaheads refuse "_" or "/" at either end, and the character class refuses digits,
    // spaces and an empty name.
    static const Regex pattern("^(?!_)(?!.*?_$)^(?!/)(?!.*?/$)[a-zA-Z_/\\u4e00-\\u9fa5]+$");
    if (!pattern.matchesWhole(name))
        return false;
    // A slash settles it before the letters test, so "Varno/Tek" passes while "Varno" goes on and
    // is refused. "李qingtian" also passes, since it isn't made of Latin letters alone.
    if (name.find('/') != std::string::npos)
        return true;
    static const Regex lettersOnly("^[a-zA-Z]{0,100}$");
    return !lettersOnly.matchesWhole(name);
}

// Cuts out the digits without judging them: "19900307" from position 6 becomes "1990-03-07", and
// "900307" in the 15-character form gives the same. Callers use isPossibleDate where the result
// must be a real day.
std::optional<std::string> TLFJPModifyDengJiRenVC::birthdayOfCertNum(const std::string& number)
{
    // Certificate numbers are ASCII when they passed the identity check; a shorter one holds no birthday.
    if (number.size() == 15)
        return "19" + number.substr(6, 2) + "-" + number.substr(8, 2) + "-" + number.substr(10, 2);
    // The last piece ends at character 14, so a shorter number can't supply it, and substr throws
    // when its start lies beyond the end.
    if (number.size() < 14)
        return std::nullopt;
    return number.substr(6, 4) + "-" + number.substr(10, 2) + "-" + number.substr(12, 2);
}

// Expects two-digit months and days, so "1990-3-7" fails the pattern. "1990-02-29" fits the
// pattern but fails the day limit, as 1990 has 28 days in February.
bool TLFJPModifyDengJiRenVC::isPossibleDate(const std::string& birthday)
{
    static const Regex form("^(\\d{4})-(\\d{2})-(\\d{2})$");
    auto match = form.firstMatch(birthday);
    if (!match)
        return false;
    int year = std::stoi(match->textAtIndex(1));
    int month = std::stoi(match->textAtIndex(2));
    int day = std::stoi(match->textAtIndex(3));
    // The month tests must stay in front of leapAware, since the short circuit keeps a month such
    // as 00 or 13 away from its array.
    return month >= 1 && month <= 12 && day >= 1 && day <= leapAware(year, month);
}

// Judges by the text on screen, not by `_draft->certType`, and answers false when the type row
// isn't found in the table.
bool TLFJPModifyDengJiRenVC::isIdentityCardShown() const
{
    auto field = fieldWithTag(typeFieldTag);
    return field && field->text() == identityCard;
}

bool TLFJPModifyDengJiRenVC::checkIdentityCard(const std::string& number)
{
    return TLComUtil::checkIdentityCardIsLegal(number, view(), "请输入身份证号", "请输入正确的身份证号");
}

// MARK: - Screen

TLFJPModifyDengJiRenVC::~TLFJPModifyDengJiRenVC()
{
    // Open pickers sit in a window and not in this screen's view, so they wouldn't go away with it
    // and are taken down here.
    for (auto* picker : { static_cast<UIView*>(_typePicker.get()), static_cast<UIView*>(_datePicker.get()) }) {
        if (picker)
            picker->removeFromSuperview();
    }
}

void TLFJPModifyDengJiRenVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // An add may come without a record; an empty one gives the copy below something to start from.
    // `model` and `pageType` have to be set before the view loads, as the copy and the title are
    // made only here.
    if (!model)
        model = std::make_shared<TLFJPDengJiRenModel>();
    // The entries go into a copy: the record handed in, which its opener shows and books, changes only once the
    // store has saved them.
    _draft = model->copy();
    dicDJR = Json::object();
    failTag = noFailTag;
    createNavBarViewWithTitle(std::string(pageType == 1 ? "新增登机人" : "修改登机人"));
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFJPModifyDengJiRenVC>(), &TLFJPModifyDengJiRenVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("保存")),
        TLBControlAction { self<TLFJPModifyDengJiRenVC>(), &TLFJPModifyDengJiRenVC::saveBtnClicked });
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // The table starts at 64 and takes the rest of the height below it. It is created after
    // `_draft`, from which the cells read their values.
    _table = TLBTableView::getWithFrame(
        CGRectMake(0, 64, width, height - 64), self<TLFJPModifyDengJiRenVC>(), UITableViewStyle::Plain);
    _table->setBackgroundColor(UIColor::whiteColor());
    _table->separatorStyle = UITableViewCellSeparatorStyle::None;
    view()->addSubview(_table);
}

// Finds a field through its tag in the table's view tree. The result is null before the table
// exists or while no cell carries the tag, so callers test it or have established it earlier.
Ref<UITextField> TLFJPModifyDengJiRenVC::fieldWithTag(long tag) const
{
    return _table ? std::dynamic_pointer_cast<UITextField>(_table->viewWithTag(tag)) : nullptr;
}

// Each section holds one row, so the section number serves as the row kind. Sections 0 to 3 are
// the entries and section 4 is the note with its button.
std::optional<long> TLFJPModifyDengJiRenVC::numberOfSectionsInTableView(UITableView&) { return 5; }

long TLFJPModifyDengJiRenVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFJPModifyDengJiRenVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == 4 ? 30 : 32;
}

std::optional<CGFloat> TLFJPModifyDengJiRenVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // These header heights are the gaps above the rows: 20 + 27 + 12 + 12 = 71, which with four
    // rows of 32 and the note's 30 makes 229 in all.
    static const double heights[] = { 20, 27, 12, 12, 0 };
    return section >= 0 && section < 5 ? heights[section] : 0;
}

std::optional<CGFloat> TLFJPModifyDengJiRenVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0; }

Ref<UITableViewCell> TLFJPModifyDengJiRenVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    if (section == 4) {
        auto cell = table.dequeueReusableCellWithIdentifier("TLModifyDengJiRenNote");
        // The note row has no changing content, so a reused cell goes back as it is. Setting it up
        // again would add a second button.
        if (cell)
            return cell;
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLModifyDengJiRenNote");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::clearColor());
        auto note = UIButton::buttonWithType(UIButtonType::Custom);
        note->setFrame(CGRectMake(ControlStyle::screenWidth() - 106, 15, 95, 13));
        note->setTitle("儿童婴儿票说明 ", UIControlState::Normal);
        note->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
        note->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        note->setImage(UIImage::imageNamed("right_blue_arrow"), UIControlState::Normal);
        note->addTarget(self<TLFJPModifyDengJiRenVC>(), &TLFJPModifyDengJiRenVC::descriptionBtnClicked,
            UIControlEvents::TouchUpInside);
        cell->contentView()->addSubview(note);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFJPModifyDengJiRenCell>(
        table.dequeueReusableCellWithIdentifier("TLModifyDengJiRenCell"));
    if (!cell) {
        cell = std::make_shared<TLFJPModifyDengJiRenCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLModifyDengJiRenCell");
    }
    auto owner = self<TLFJPModifyDengJiRenVC>();
    cell->modifyVC = owner;
    cell->setTypeName(static_cast<std::int32_t>(section));
    auto& field = cell->msgTextField;
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(owner);
    // A reused cell may have served the number row. Without this removal a name field could still
    // call numberChanged, or the number field could call it twice per keystroke.
    field->removeTarget(nullptr, UIControlEvents::EditingChanged);
    if (section == 2)
        field->addTarget(owner, &TLFJPModifyDengJiRenVC::numberChanged, UIControlEvents::EditingChanged);
    // An edit starts with the record's values; entries go into the copy, so a redrawn row keeps them.
    const std::string values[]
        = { _draft->certName, TLFJPDengJiRenModel::certTypeText(_draft->certType), _draft->certNum, _draft->birthDay };
    // `section` is 0 to 3 here because section 4 has returned above, so the index stays within
    // `values`.
    field->setText(values[section]);
    return cell;
}

// Only the type and birthday rows react. Their text fields refuse touches, so the tap arrives here
// as a row selection.
void TLFJPModifyDengJiRenVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 1)
        openTypePicker();
    else if (indexPath.section() == 3)
        openDatePicker();
}

// MARK: - Entering text

void TLFJPModifyDengJiRenVC::textFieldDidBeginEditing(UITextField&) { isTxtFinish = false; }

// Giving up first responder ends the edit, which leads through textFieldDidEndEditing to
// leaveField, where the entry is stored.
std::optional<bool> TLFJPModifyDengJiRenVC::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void TLFJPModifyDengJiRenVC::textFieldDidEndEditing(UITextField& field) { leaveField(field); }

// Stores a finished entry and records the verdict in `isTxtFinish` and `failTag`. The value is
// stored even when it fails its check, so a redrawn row shows what was typed.
void TLFJPModifyDengJiRenVC::leaveField(UITextField& field)
{
    auto text = field.text();
    // An empty field changes nothing in `_draft` or `dicDJR`. The save button tests the text on
    // screen, so the blank is still noticed there.
    if (text.empty())
        return;
    if (field.tag == nameFieldTag) {
        dicDJR["certName"] = text;
        _draft->certName = text;
        isTxtFinish = isValidName(text);
        if (!isTxtFinish) {
            showToastWithMessage(std::string("请输入正确的姓名"), 1.5f);
            failTag = nameFieldTag;
        }
        return;
    }
    if (field.tag != numberFieldTag)
        return;
    dicDJR["certNum"] = text;
    _draft->certNum = text;
    // Type 1 is the identity card. Numbers of other types have no format to check and no birthday
    // to derive, so they count as finished at once.
    if (_draft->certType != 1) {
        isTxtFinish = true;
        return;
    }
    // No toast is shown here, since checkIdentityCard already passes the view and both messages on
    // to TLComUtil.
    if (!checkIdentityCard(text)) {
        isTxtFinish = false;
        failTag = numberFieldTag;
        return;
    }
    auto birthday = birthdayOfCertNum(text);
    if (birthday && isPossibleDate(*birthday)) {
        if (auto birthdayField = fieldWithTag(birthdayFieldTag))
            birthdayField->setText(*birthday);
        // The derived birthday goes to `_draft` alone at this point; saveBtnClicked copies the
        // shown one into `dicDJR`, which an add sends.
        _draft->birthDay = *birthday;
        isTxtFinish = true;
    } else {
        showToastWithMessage(std::string("请输入正确的身份证出生日期"), 1.5f);
        isTxtFinish = false;
        failTag = numberFieldTag;
    }
}

// Fills in the birthday while the user is still typing, as soon as an identity number reaches 18
// characters. Only the shown birthday changes; `_draft->birthDay` follows when the edit ends and
// leaveField repeats the check.
void TLFJPModifyDengJiRenVC::numberChanged(UIControl& control)
{
    auto* field = dynamic_cast<UITextField*>(&control);
    // Shorter input is left alone so that no error appears in the middle of typing. A 15-character
    // number is therefore handled only when the field is left.
    if (!field || !isIdentityCardShown() || Text::utf16Length(field->text()) != 18)
        return;
    auto number = field->text();
    _draft->certNum = number;
    if (!checkIdentityCard(number))
        return;
    auto birthday = birthdayOfCertNum(number);
    if (birthday && isPossibleDate(*birthday)) {
        if (auto birthdayField = fieldWithTag(birthdayFieldTag))
            birthdayField->setText(*birthday);
    } else {
        showToastWithMessage(std::string("请输入正确的身份证出生日期"), 1.5f);
    }
}

// MARK: - Pickers

void TLFJPModifyDengJiRenVC::openTypePicker()
{
    // Ending the edit first lets leaveField store the text being typed before the picker covers
    // the form.
    view()->endEditing(true);
    if (_typePicker)
        _typePicker->removeFromSuperview();
    std::vector<std::string> types;
    // Codes run from 1 in list order, so list row r stands for code r + 1: row 0 is type 1 and row
    // 5 is type 6. pickerFinished relies on this.
    for (std::int32_t code = 1; code <= 6; ++code)
        types.push_back(TLFJPDengJiRenModel::certTypeText(code));
    auto shownField = fieldWithTag(typeFieldTag);
    auto shown = shownField ? shownField->text() : std::string();
    // The current type is looked up by its text; a blank or unknown one falls back to the first
    // entry, for both the value and the row.
    auto found = std::find(types.begin(), types.end(), shown);
    _typePicker = std::make_shared<CustomPickerView>();
    _typePicker->initWithFrame(UIScreen::mainScreen()->bounds());
    _typePicker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(self<TLFJPModifyDengJiRenVC>()));
    _typePicker->setDataList({ types });
    _typePicker->setSelectedValue({ found != types.end() ? *found : types[0] });
    _typePicker->selectRow = found != types.end() ? found - types.begin() : 0;
    _typePicker->updatePickerView();
    // The app's window (the tab bar's), over the whole screen.
    auto application = UIApplication::sharedApplication()->delegate();
    auto window = application ? application->window() : nullptr;
    if (!window)
        window = UIApplication::sharedApplication()->keyWindow();
    if (window) {
        window->addSubview(_typePicker);
        ScreenCover::removesWith(self(), _typePicker);
    }
}

void TLFJPModifyDengJiRenVC::pickerFinished(CustomPickerView& picker)
{
    // Holds the screen until the method ends, even if letting go of the picker drops other
    // references to it.
    auto protectedSelf = self<TLFJPModifyDengJiRenVC>();
    // Read the row before `_typePicker` is cleared: that may release the picker, and `picker` must
    // not be used afterwards.
    auto code = static_cast<std::int32_t>(picker.selectRow + 1);
    picker.removeFromSuperview();
    _typePicker = nullptr;
    if (code < 1 || code > 6)
        return;
    if (auto field = fieldWithTag(typeFieldTag))
        field->setText(TLFJPDengJiRenModel::certTypeText(code));
    // A number entered earlier isn't checked again on a change of type. saveBtnClicked does that
    // when the identity card is the shown type.
    dicDJR["certType"] = code;
    _draft->certType = code;
}

void TLFJPModifyDengJiRenVC::pickerCancled(CustomPickerView& picker)
{
    picker.removeFromSuperview();
    _typePicker = nullptr;
}

void TLFJPModifyDengJiRenVC::openDatePicker()
{
    view()->endEditing(true);
    if (_datePicker)
        _datePicker->removeFromSuperview();
    _datePicker = std::make_shared<CustomDatePicker>();
    _datePicker->initWithFrame(UIScreen::mainScreen()->bounds());
    _datePicker->setDelegate(std::static_pointer_cast<CustomDatePickerDelegate>(self<TLFJPModifyDengJiRenVC>()));
    auto field = fieldWithTag(birthdayFieldTag);
    auto shown = field ? field->text() : std::string();
    if (!shown.empty()) {
        // The pattern matches the text that birthdayOfCertNum builds. Text that doesn't parse
        // leaves the picker's date unchanged.
        NSDateFormatter format;
        format.setDateFormat("yyyy-MM-dd");
        if (auto date = format.dateFromString(shown); date && _datePicker->datePicker)
            _datePicker->datePicker->setDate(*date);
        _datePicker->setSelectedValue(shown);
    }
    ScreenCover::showOnKeyWindow(self(), _datePicker);
}

void TLFJPModifyDengJiRenVC::datePickerFinished(CustomDatePicker& picker)
{
    auto protectedSelf = self<TLFJPModifyDengJiRenVC>();
    // Copied out first for the same reason as in pickerFinished: the picker may be gone once
    // `_datePicker` is cleared.
    auto chosen = picker.selectedValue;
    picker.removeFromSuperview();
    _datePicker = nullptr;
    if (chosen.empty())
        return;
    // With an identity number present, the date has to agree with it: a number holding 19900307
    // refuses "1990-03-08", and nothing is stored. Without a number the date is accepted, and
    // saving compares the two later.
    if (_draft->certType == 1 && !_draft->certNum.empty()) {
        // The length test is stricter than the one in birthdayOfCertNum, which accepts 14
        // characters. A number below 15 yields no birthday here, so whatever date was chosen is
        // refused.
        auto derived = Text::utf16Length(_draft->certNum) >= 15 ? birthdayOfCertNum(_draft->certNum) : std::nullopt;
        if (!derived || *derived != chosen) {
            showAlertWithMessage(birthdayMismatch);
            return;
        }
    }
    if (auto field = fieldWithTag(birthdayFieldTag))
        field->setText(chosen);
    dicDJR["birthDay"] = chosen;
    _draft->birthDay = chosen;
}

void TLFJPModifyDengJiRenVC::datePickerCancled(CustomDatePicker& picker)
{
    picker.removeFromSuperview();
    _datePicker = nullptr;
}

// MARK: - Help

void TLFJPModifyDengJiRenVC::showNameDesPresentView()
{
    showHelp("姓名说明",
        { "1. 乘客姓名必须与登机时所用证件上的姓名一致；", "2. 如持护照登机，须保证护照上的中文姓名与登机人姓名一致；",
            "3. 持护照登机的外宾，须按护照上的姓名顺序填写，姓与名用“/”隔开，例如：“Varno/Tek”，不区分大小写；",
            "4. 姓名中包含生僻字或者繁体字时，生僻字及之后的中文用拼音代替，如：李甠天，请填写“李qingtian”。" });
}

void TLFJPModifyDengJiRenVC::descriptionBtnClicked(UIControl&)
{
    showHelp("儿童婴儿票说明",
        { "1. 婴儿/儿童年龄区分：婴儿：14天-2周岁；儿童：2-12周岁（以航班起飞当日的实际年龄为准）；",
            "2. 目前暂不提供婴儿购票；", "3. 2-12周岁的儿童购票，票价为机票全价的50%，不需要基建费，燃油费减半；",
            "4. 儿童购票可用证件：身份证、护照和户口本； ",
            "5. 如儿童单独乘机，须直接到航空公司柜台申请并购买机票。" });
}

// Stacks one wrapped label per line in a scroll view and shows it in a panel. The keyboard is
// closed first, which also stores a pending entry.
void TLFJPModifyDengJiRenVC::showHelp(const std::string& title, const std::vector<std::string>& lines)
{
    view()->endEditing(true);
    auto panel = std::make_shared<TLPresentActionView>();
    panel->initWithHeight(235, view(), title);
    double width = ControlStyle::screenWidth();
    auto scroll = std::make_shared<UIScrollView>();
    scroll->initWithFrame(CGRectMake(0, 0, width, 183));
    // Running top edge for the labels: a first label 30 high moves it from 20 to 20 + 30 + 5 = 55.
    double y = 20;
    for (const auto& text : lines) {
        auto label = TLBLabel::getWithFrame(CGRectMake(15, y, width - 30, 0), text,
            ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12), NSTextAlignment::Left);
        label->numberOfLines = 0;
        label->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
        label->sizeToFit();
        // sizeToFit is used for the height only; it may also narrow the label, so the full width
        // is set again.
        label->setFrame(CGRectMake(15, y, width - 30, label->frame().size.height));
        scroll->addSubview(label);
        y += label->frame().size.height + 5;
    }
    // `y` now lies below the last label, so text taller than the 183 visible points can be
    // scrolled.
    scroll->setContentSize(CGSizeMake(width, y));
    if (panel->contentView)
        panel->contentView->addSubview(scroll);
    panel->show();
}

// MARK: - Saving

void TLFJPModifyDengJiRenVC::saveBtnClicked(UIControl&)
{
    // One save at a time: a second tap while one runs would store the passenger twice.
    if (isSaving())
        return;
    // Must come before the checks: it makes leaveField store the field still being edited, so they
    // see the latest text.
    view()->endEditing(true);
    if (!isTxtFinish && failTag != noFailTag) {
        if (auto field = fieldWithTag(failTag))
            leaveField(*field);
        return;
    }
    static const char* const missing[] = { "请填写姓名", "请填写证件类型", "请填写证件号码", "请填写出生日期" };
    // The rows are tested from top to bottom and the first blank one ends the save with its own
    // message. A field that can't be found counts as blank.
    for (long row = 0; row < 4; ++row) {
        auto field = fieldWithTag(tagOfRow(row));
        if (!field || field->text().empty()) {
            showToastWithMessage(std::string(missing[row]), 1.5f);
            return;
        }
    }
    // An edit can be saved without touching the name, in which case leaveField never judged it, so
    // the stored value is checked here.
    if (!isValidName(_draft->certName)) {
        showToastWithMessage(std::string("请输入正确的姓名"), 1.5f);
        return;
    }
    bool isIdentity = isIdentityCardShown();
    if (isIdentity && !checkIdentityCard(_draft->certNum))
        return;
    if (isIdentity && Text::utf16Length(_draft->certNum) >= 15) {
        // No null check is needed, because the loop above returns unless all four fields were
        // found.
        auto shown = fieldWithTag(birthdayFieldTag)->text();
        // leaveField doesn't put a derived birthday into `dicDJR`, so an add gets it from here.
        dicDJR["birthDay"] = shown;
        // An empty optional never equals a string, so a number without a birthday is refused as
        // well.
        if (birthdayOfCertNum(_draft->certNum) != shown) {
            showAlertWithMessage(birthdayMismatch);
            return;
        }
    }
    if (pageType == 1) {
        sendAdd();
    } else {
        view()->endEditing(true);
        sendModify();
    }
}

// Sends only what was collected in `dicDJR`. Setting `_reqAdd` makes isSaving true until one of
// the two callbacks clears it.
void TLFJPModifyDengJiRenVC::sendAdd()
{
    _reqAdd = std::make_shared<TLFJPAddDJRRequest>();
    _reqAdd->setIsNotShowToastView(true);
    _reqAdd->getAddDJRInf(dicDJR);
    // The screen may close before the answer arrives. A strong capture would keep it alive for as
    // long as the request holds its callbacks.
    WeakRef<TLFJPModifyDengJiRenVC> weakSelf = self<TLFJPModifyDengJiRenVC>();
    // This local reference keeps the request alive through the call, even if a callback clears
    // `_reqAdd` before it returns.
    auto request = _reqAdd;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, request->getDicParam(), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            // An answer counts only if it belongs to the current request; one for a closed screen
            // or a replaced request is dropped.
            if (!strongSelf || &answered != strongSelf->_reqAdd.get())
                return;
            strongSelf->_reqAdd = nullptr;
            strongSelf->finishSave(Value(TLFJPPublicUnit::dataOfReply(answered.idHandleredResult)));
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_reqAdd.get())
                return;
            // Clearing the request on failure too lets the user tap save again; the entries stay
            // on screen.
            strongSelf->_reqAdd = nullptr;
            strongSelf->showToastWithMessage(answered.failure().messageOr("添加登机人失败"), 1.5f);
        });
}

void TLFJPModifyDengJiRenVC::sendModify()
{
    // Unlike an add, this sends the whole copy, so fields the user left alone travel with their
    // old values. The id and the type go out as text.
    _reqModify = std::make_shared<TLFJPModifyDJRRequest>();
    _reqModify->setIsNotShowToastView(true);
    _reqModify->certId = std::to_string(_draft->certId);
    _reqModify->certName = _draft->certName;
    _reqModify->sex = _draft->sex;
    _reqModify->certType = std::to_string(_draft->certType);
    _reqModify->certNum = _draft->certNum;
    _reqModify->birthDay = _draft->birthDay;
    WeakRef<TLFJPModifyDengJiRenVC> weakSelf = self<TLFJPModifyDengJiRenVC>();
    auto request = _reqModify;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, request->getDicParam(), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_reqModify.get())
                return;
            strongSelf->_reqModify = nullptr;
            auto data = TLFJPPublicUnit::dataOfReply(answered.idHandleredResult);
            auto& record = *strongSelf->_draft;
            // The stored values in the reply replace the typed ones. If "data" isn't an object,
            // the entries in `_draft` stand.
            if (data.is_object()) {
                record.certName = JsonField::textOrNumber(data, "certName");
                record.certType = JsonDescription::intValue(data.value("certType", Json()));
                record.certNum = JsonField::textOrNumber(data, "certNum");
                record.birthDay = JsonField::textOrNumber(data, "birthDay");
            }
            // `model` is the object that was handed in, so its holder sees the change too. It must
            // be updated before finishSave, which passes it to `modifyBlock`.
            strongSelf->model->takeStoredFields(record);
            strongSelf->finishSave(Value(std::static_pointer_cast<NSObject>(strongSelf->model)));
        },
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->_reqModify.get())
                return;
            strongSelf->_reqModify = nullptr;
            strongSelf->showToastWithMessage(std::string("修改登机人失败"), 1.5f);
        });
}

void TLFJPModifyDengJiRenVC::finishSave(const Value& argument)
{
    // The block or the pop may drop the last outside reference to this screen, so it is held until
    // both are done.
    auto protectedSelf = self<TLFJPModifyDengJiRenVC>();
    if (modifyBlock)
        modifyBlock({ argument });
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - Leaving

void TLFJPModifyDengJiRenVC::btnClickBack(UIControl&)
{
    view()->endEditing(true);
    // The prompt appears whether or not anything was changed. Its answer arrives in
    // alertViewClickedButtonAtIndex.
    showAlertWithTitle("离开后将不保留填写信息 ", std::string(),
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFJPModifyDengJiRenVC>()), std::string("取消"),
        std::string("确定"));
}

void TLFJPModifyDengJiRenVC::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // Index 0 is the cancel button "取消" and keeps the form open; index 1 is "确定". Leaving needs no
    // undo, since the entries are only in `_draft` and `dicDJR`.
    if (buttonIndex != 1)
        return;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
