/*
 * Shows four text fields, one per table row, each with a different style or behaviour. The cell
 * method creates a field and names this screen as its delegate, so edits in any of the four pass
 * through the same length check. The field in row 2 also reports its changes to textfChangeValue,
 * which raises an alert.
 */
#include "src/ui/base/TLFYSTLBTextFiledVC.h"

#include "src/foundation/FieldEdit.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFYSTLBTextFiledVC)

namespace {

// Must match the cases in the cell method. A row beyond them would show only the cyan background.
constexpr long textFieldRowCount = 4;
// A field holds fewer UTF-16 units than this.
constexpr size_t lengthLimit = 12;

}

// Removes whatever notification registrations this object holds, so the center keeps no entry for
// a destroyed observer.
TLFYSTLBTextFiledVC::~TLFYSTLBTextFiledVC() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLFYSTLBTextFiledVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFYSTLBTextFiledVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYSTLBTextFiledVC::initVariable() { }

void TLFYSTLBTextFiledVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFYSTLBTextFiledVC::initNavView()
{
    createNavBarViewWithTitle("TLBTextField");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSTLBTextFiledVC>(), &TLFYSTLBTextFiledVC::btnClickBack });
}

void TLFYSTLBTextFiledVC::initMainViews()
{
    createOrUpdateDefaultTableView();
    // Needs the table that the line above creates, since sbTableView is used here without a null
    // check.
    sbTableView->setFuncIsKeyBoardResponse(true);
}

void TLFYSTLBTextFiledVC::btnClickBack(UIControl&)
{
    // The pop can release the last outside reference to this screen. This one keeps it alive until
    // endEditing has run.
    auto protectedSelf = self<TLFYSTLBTextFiledVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    view()->endEditing(true);
}

void TLFYSTLBTextFiledVC::textfChangeValue(UIControl&)
{
    TLBUITools::showAlertWithTitle("", "触发了textField的changeValue事件", {}, std::string("确定"), std::nullopt);
}

// Asked before an edit is applied, with the range to be replaced and its replacement. The limit
// passed on is 11: a field holding 10 units can take one more, and a full one can still swap three
// selected units for two.
std::optional<bool> TLFYSTLBTextFiledVC::textField(UITextField& textField, NSRange range, const std::string& string)
{
    // A field holds fewer than lengthLimit characters.
    return FieldEdit::fitsWithin(textField, range, string, lengthLimit - 1);
}

long TLFYSTLBTextFiledVC::tableViewNumberOfRowsInSection(UITableView&, long) { return textFieldRowCount; }

std::optional<CGFloat> TLFYSTLBTextFiledVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Leaves 10 above and 10 below the field, which is 40 high.
    return 60;
}

Ref<UITableViewCell> TLFYSTLBTextFiledVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->contentView()->setBackgroundColor(UIColor::cyanColor());

    auto frame = CGRectMake(10, 10, UIScreen::mainScreen()->bounds().size.width - 20, 40);
    // The reference is weak, so a field does not keep the screen that owns it alive.
    WeakRef<UITextFieldDelegate> delegate = self<TLFYSTLBTextFiledVC>();
    Ref<TLBTextField> field;
    switch (indexPath.row()) {
    case 0:
        field = TLBTextField::getTypeTF10WithFrame(frame, delegate, "TypeTF10类型,白色背景,有圆角和边框");
        break;
    case 1:
        field = TLBTextField::getWithFrame(frame, delegate, "默认类型,透明背景，无圆角边框");
        break;
    case 2:
        field = TLBTextField::getTypeTF10WithFrame(frame, delegate, "TypeTF10类型,添加点击事件");
        // EditingChanged fires at each change the user makes, so the alert can appear for every
        // key typed.
        field->addTarget(
            self<TLFYSTLBTextFiledVC>(), &TLFYSTLBTextFiledVC::textfChangeValue, UIControlEvents::EditingChanged);
        break;
    case 3:
        field = TLBTextField::getTypeTF10WithFrame(frame, delegate, "TypeTF10类型,键盘为数字键盘");
        // Changes only the keyboard offered. Pasted text can still hold other characters, as the
        // delegate checks length alone.
        field->keyboardType = UIKeyboardType::NumberPad;
        break;
    default:
        // Returns before addSubview, because field is still null for a row without a case.
        return cell;
    }
    cell->contentView()->addSubview(field);
    return cell;
}
