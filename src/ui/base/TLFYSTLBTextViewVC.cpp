/*
 * Shows six text views, one per table row, to compare the shared styles with and without rounded
 * corners, border and white background. Each cell is built from scratch, and the row number picks
 * the factory that makes its text view. The screen is the delegate of all six but does nothing
 * with the editing events it receives. Row count, row height and frame are fixed, so they have to
 * be changed together.
 */
#include "src/ui/base/TLFYSTLBTextViewVC.h"

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFYSTLBTextViewVC)

namespace {

// Equals the number of cases in the cell method. A new style needs both a case there and a higher
// count here.
constexpr long textViewRowCount = 6;

}

void TLFYSTLBTextViewVC::viewDidLoad()
{
    // The base class sets itself up first, since the steps after it use its navigation bar and
    // table helpers.
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFYSTLBTextViewVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYSTLBTextViewVC::initVariable() { }

void TLFYSTLBTextViewVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFYSTLBTextViewVC::initNavView()
{
    createNavBarViewWithTitle("TLBTextView");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSTLBTextViewVC>(), &TLFYSTLBTextViewVC::btnClickBack });
}

void TLFYSTLBTextViewVC::initMainViews()
{
    createOrUpdateDefaultTableView();
    // Has to follow the table's creation, because sbTableView is used without a null check.
    sbTableView->setFuncIsKeyBoardResponse(true);
}

void TLFYSTLBTextViewVC::btnClickBack(UIControl&)
{
    // There may be no navigation controller, in which case the tap does nothing. Nothing after the
    // pop uses this object, so no extra reference is held here.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Left empty, like the selection hook below, so editing and moving the cursor change nothing on
// this screen.
void TLFYSTLBTextViewVC::textViewDidBeginEditing(UITextView&) { }

void TLFYSTLBTextViewVC::textViewDidChangeSelection(UITextView&) { }

long TLFYSTLBTextViewVC::tableViewNumberOfRowsInSection(UITableView&, long) { return textViewRowCount; }

std::optional<CGFloat> TLFYSTLBTextViewVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Holds the 80 high text view with 10 above and 10 below. A taller frame needs a taller row.
    return 100;
}

Ref<UITableViewCell> TLFYSTLBTextViewVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->contentView()->setBackgroundColor(UIColor::cyanColor());

    auto frame = CGRectMake(10, 10, UIScreen::mainScreen()->bounds().size.width - 20, 80);
    // Held weakly, so the text views in the cells do not keep the screen alive.
    WeakRef<UITextViewDelegate> delegate = self<TLFYSTLBTextViewVC>();
    // Stays null unless a case below fills it, which is why the default branch returns the cell
    // before addSubview is reached.
    Ref<TLBTextView> textView;
    switch (indexPath.row()) {
    case 0:
        textView = TLBTextView::getTypeTV10WithFrame(
            frame, delegate, "我是TypeTV10类型的textView,没有圆角和边框，背景色透明");
        break;
    case 1:
        textView = TLBTextView::getTypeTV11WithFrame(
            frame, delegate, "我是TypeTV11类型的textView,没有圆角和边框，背景色白色");
        break;
    case 2:
        textView = TLBTextView::getTypeTV20WithFrame(
            frame, delegate, "我是TypeTV20类型的textView，有圆角和边框，背景色透明");
        break;
    case 3:
        textView = TLBTextView::getTypeTV21WithFrame(
            frame, delegate, "我是TypeTV21类型的textView，有圆角和边框，背景色白色");
        break;
    case 4:
        textView = TLBTextView::getTypeTV21WithFrame(
            frame, delegate, "我是TypeTV21类型的textView，有圆角和边框，背景色白色，默占位颜色为红色");
        // Made by the same factory as row 3 and then recoloured, so the placeholder colour is the
        // only styling that differs between the two.
        textView->setPlaceholderColor(UIColor::redColor());
        break;
    case 5:
        textView = TLBTextView::getTypeTV21WithFrame(frame, delegate, "");
        // This row sets its sentence as real content, while the other rows hand theirs to the
        // factory as a placeholder. It therefore stays when the user starts typing.
        textView->setText("我是TypeTV21类型的textView，有圆角和边框，背景色白色，没有占位文字");
        break;
    default:
        return cell;
    }
    cell->contentView()->addSubview(textView);
    return cell;
}
