/*
 * Runs the filter screen: it copies the opener's conditions into the condition view, edits one row
 * at a time on a wheel, and passes the result down the navigation stack. The edited row,
 * tmpindexpath, selects both the list the wheel shows and the value it writes. Each wheel pick
 * goes straight into the condition view, so "确定" only redraws the row while "取消" writes the saved
 * value back. The opener must set dicSX, arrHkgs and the page names before the view loads, since
 * they are read once at that point.
 */
#include "src/airtickets/lists/TLFJPShaiXuanVC.h"

#include "src/airtickets/api/TLFJPBCLCoder.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFJPShaiXuanVC, TULO_PROPERTY(strLastViewPageName), TULO_PROPERTY(strWflx))

namespace {

constexpr double filterBarHeight = 64;
// Same row order as the condition view and arrPick; used here for the tap report.
constexpr const char* filterTitles[] = { "起飞时段", "机型", "航空公司", "舱位类型" };

CGRect screenBounds() { return UIScreen::mainScreen()->bounds(); }

// Reads one condition the opener passed. A missing key, a null and a value that is not an object
// at all give nothing; a value of another type than text is turned into text.
std::optional<std::string> conditionOf(const Json& conditions, const char* key)
{
    // The object check comes first because value() throws on other JSON types.
    auto value = conditions.is_object() ? conditions.value(key, Json()) : Json();
    if (value.is_null())
        return std::nullopt;
    return value.is_string() ? value.get<std::string>() : JsonDescription::describe(value);
}

Ref<UIButton> barButton(const CGRect& frame, const char* title)
{
    auto button = std::make_shared<UIButton>();
    button->initWithFrame(frame);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(UIColor::colorWithRed(0.090, 0.518, 0.988, 1), UIControlState::Normal);
    return button;
}

}

void TLFJPShaiXuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The wheel is built before its lists are filled. That works because no row is being edited
    // yet, so the wheel's callbacks report no choices until a row is tapped.
    initNecessaryViews();
    initVariable();
    // Set before the report below, and later handed to the screen beneath as its last page name.
    strPageName = "机票搜索:搜索结果页:" + strWflx + ":筛选页";
    TLFJPBCLCoder::stateFJPShaiXuanPageName(strPageName, strWflx, strLastViewPageName);
}

void TLFJPShaiXuanVC::initNecessaryViews()
{
    view()->setBackgroundColor(UIColor::colorWithRed(0.949, 0.949, 0.949, 1));
    createNavBarViewWithTitle("筛选");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPShaiXuanVC>(), &TLFJPShaiXuanVC::btnClickBack });
    auto bounds = screenBounds();
    shaiXuanMainView = std::make_shared<TLFJPShaiXuanV>();
    shaiXuanMainView->initWithFrame(
        CGRectMake(0, filterBarHeight, bounds.size.width, bounds.size.height - filterBarHeight));
    shaiXuanMainView->delegate = std::static_pointer_cast<ShaiXuanDelegate>(self<TLFJPShaiXuanVC>());
    // Replaces the view's "不限" defaults, even with nothing when the opener gave no value for the
    // key.
    shaiXuanMainView->qfsj = conditionOf(dicSX, "qfsj");
    shaiXuanMainView->jx = conditionOf(dicSX, "jx");
    shaiXuanMainView->hkgs = conditionOf(dicSX, "hkgs");
    shaiXuanMainView->cwlx = conditionOf(dicSX, "cwlx");
    // The cells must be drawn from the values just assigned, not from the defaults.
    shaiXuanMainView->conditionTableview->reloadData();
    view()->addSubview(shaiXuanMainView);
    // Comes last so that the dimming layer and the panel lie above the condition view.
    initInputView();
}

void TLFJPShaiXuanVC::initVariable()
{
    arrDate = { "不限", "00:00-06:00", "06:00-12:00", "12:00-18:00", "18:00-24:00" };
    arrJX = { "不限", "大型机", "中型机", "小型机" };
    arrCW = { "不限", "经济舱", "头等舱/商务舱" };
    // Holds copies in row order, so a later change to arrHkgs or the other lists does not reach
    // the wheel.
    arrPick = { arrDate, arrJX, arrHkgs, arrCW };
}

void TLFJPShaiXuanVC::initInputView()
{
    auto bounds = screenBounds();
    double width = bounds.size.width;
    labBG = std::make_shared<UILabel>();
    // Covers the space between the top bar and the open panel: on a screen 667 points high that is
    // 667 - 250 - 64 = 353. The lower bound of 0 avoids a negative height on a very short screen.
    labBG->initWithFrame(
        CGRectMake(0, filterBarHeight, width, std::max(0.0, bounds.size.height - panelHeight - filterBarHeight)));
    labBG->setBackgroundColor(UIColor::blackColor());
    labBG->setAlpha(0.5);
    // Touches pass through the dimmed area, so another row can be tapped while the panel is open.
    labBG->userInteractionEnabled = false;
    labBG->setHidden(true);
    view()->addSubview(labBG);

    inputView = std::make_shared<UIView>();
    // Starts just below the screen's bottom edge; showing and hiding only move its y.
    inputView->initWithFrame(CGRectMake(0, bounds.size.height, width, panelHeight));
    inputView->setBackgroundColor(UIColor::whiteColor());
    auto bar = std::make_shared<UIView>();
    bar->initWithFrame(CGRectMake(0, 0, width, 50));
    bar->setBackgroundColor(UIColor::colorWithRed(0.961, 0.961, 0.961, 1));
    auto cancel = barButton(CGRectMake(15, 0, 50, 50), "取消");
    cancel->addTarget(self<TLFJPShaiXuanVC>(), &TLFJPShaiXuanVC::inputViewCancelMethod, UIControlEvents::TouchUpInside);
    bar->addSubview(cancel);
    auto confirm = barButton(CGRectMake(width - 65, 0, 50, 50), "确定");
    confirm->addTarget(self<TLFJPShaiXuanVC>(), &TLFJPShaiXuanVC::inputViewSureMethod, UIControlEvents::TouchUpInside);
    bar->addSubview(confirm);
    inputView->addSubview(bar);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 50, width, 1));
    line->setBackgroundColor(UIColor::colorWithRed(0.776, 0.776, 0.776, 1));
    inputView->addSubview(line);
    pickview = std::make_shared<UIPickerView>();
    // The 50 point bar, the 1 point line and 199 points of wheel add up to panelHeight.
    pickview->initWithFrame(CGRectMake(0, 51, width, 199));
    pickview->setBackgroundColor(UIColor::whiteColor());
    pickview->showsSelectionIndicator = true;
    pickview->dataSource = std::static_pointer_cast<UIPickerViewDataSource>(self<TLFJPShaiXuanVC>());
    pickview->delegate = std::static_pointer_cast<UIPickerViewDelegate>(self<TLFJPShaiXuanVC>());
    inputView->addSubview(pickview);
    view()->addSubview(inputView);
}

// The list for the row being edited, or null before the first tap and for a row that has no list.
// The wheel's callbacks all go through it and treat null as an empty wheel. The pointer leads into
// arrPick, so it must not be kept across a change to that vector.
const std::vector<std::string>* TLFJPShaiXuanVC::choicesOfEditedRow() const
{
    if (!tmpindexpath || tmpindexpath->row() < 0 || tmpindexpath->row() >= static_cast<long>(arrPick.size()))
        return nullptr;
    return &arrPick[static_cast<size_t>(tmpindexpath->row())];
}

void TLFJPShaiXuanVC::showInputView(const NSIndexPath& indexPath, const std::string& content)
{
    // A row left for another while the panel is open keeps what was picked for it.
    tmpindexpath = indexPath;
    long row = std::clamp(indexPath.row(), 0L, 3L);
    // Taken before the wheel can write to the row; a condition that held nothing is remembered as
    // nothing.
    _valueBeforePanel = shaiXuanMainView->valueOfRow(row);
    TLFJPBCLCoder::actionFJPShaiXuanWflx(strWflx, filterTitles[row], strPageName);
    // Must follow the change of tmpindexpath, because the number of rows and their titles come
    // from the newly tapped row's list.
    pickview->reloadAllComponents();
    // A text that is not among the choices turns the wheel to its first row.
    auto* choices = choicesOfEditedRow();
    long selected = 0;
    // With the cabin row showing "经济舱" the search stops at index 1. "头等舱" alone is not in the
    // list, which has only "头等舱/商务舱", so the wheel stays at 0.
    if (choices) {
        auto found = std::find(choices->begin(), choices->end(), content);
        if (found != choices->end())
            selected = static_cast<long>(found - choices->begin());
    }
    // An empty list, such as airlines the opener did not supply, has no row 0 to select.
    if (choices && !choices->empty())
        pickview->selectRow(selected, 0, true);
    // When the panel is already up, turning the wheel to the new row is all that is needed.
    if (_isPanelOpen)
        return;
    _isPanelOpen = true;
    auto bounds = screenBounds();
    labBG->setHidden(false);
    auto panel = inputView;
    // The block holds the panel itself and a copy of the bounds, so it does not depend on this
    // controller.
    UIView::animateWithDuration(0.5, [panel, bounds] {
        auto frame = panel->frame();
        frame.origin.y = bounds.size.height - panelHeight;
        panel->setFrame(frame);
    });
}

void TLFJPShaiXuanVC::hiddenInputView()
{
    if (!_isPanelOpen)
        return;
    // Cleared before the slide ends, so a tap during the animation opens the panel again.
    _isPanelOpen = false;
    labBG->setHidden(true);
    auto bounds = screenBounds();
    auto panel = inputView;
    UIView::animateWithDuration(0.5, [panel, bounds] {
        auto frame = panel->frame();
        frame.origin.y = bounds.size.height;
        panel->setFrame(frame);
    });
}

// The wheel has already stored the pick, so confirming only makes the edited row draw it.
void TLFJPShaiXuanVC::inputViewSureMethod(UIControl&)
{
    if (tmpindexpath)
        shaiXuanMainView->conditionTableview->reloadRowsAtIndexPaths(
            { *tmpindexpath }, UITableViewRowAnimation::Automatic);
    hiddenInputView();
}

void TLFJPShaiXuanVC::inputViewCancelMethod(UIControl&)
{
    // The row shows the value it had: "完成" must not hand back a pick the user cancelled.
    if (tmpindexpath)
        shaiXuanMainView->valueOfRow(std::clamp(tmpindexpath->row(), 0L, 3L)) = _valueBeforePanel;
    hiddenInputView();
}

long TLFJPShaiXuanVC::pickerViewNumberOfRowsInComponent(UIPickerView&, long)
{
    auto* choices = choicesOfEditedRow();
    return choices ? static_cast<long>(choices->size()) : 0;
}

std::optional<std::string> TLFJPShaiXuanVC::pickerViewTitleForRowForComponent(UIPickerView&, long row, long)
{
    auto* choices = choicesOfEditedRow();
    // Gives no title for a row outside the current list.
    if (!choices || row < 0 || row >= static_cast<long>(choices->size()))
        return std::nullopt;
    return (*choices)[static_cast<size_t>(row)];
}

// Stores the pick as soon as the wheel settles, before "确定" is pressed; that is why the earlier
// value is saved when a row is tapped.
void TLFJPShaiXuanVC::pickerViewDidSelectRowInComponent(UIPickerView&, long row, long)
{
    auto* choices = choicesOfEditedRow();
    if (!choices || row < 0 || row >= static_cast<long>(choices->size()))
        return;
    // tmpindexpath is set here, since choicesOfEditedRow returns null without it.
    shaiXuanMainView->valueOfRow(std::clamp(tmpindexpath->row(), 0L, 3L)) = (*choices)[static_cast<size_t>(row)];
}

// Finds the controller directly below this one and, as a side effect, gives it this page's name.
// Both ways out of the screen call it, so the name is passed on with or without new conditions.
Ref<UIViewController> TLFJPShaiXuanVC::screenBeneath() const
{
    auto navigation = navigationController();
    if (!navigation)
        return nullptr;
    auto& stack = navigation->viewControllers();
    auto self = std::find(stack.begin(), stack.end(), this->self<UIViewController>());
    // Not on the stack, or the root of it: there is nothing beneath to return to. This also keeps
    // the step back below from leaving the vector.
    if (self == stack.end() || self == stack.begin())
        return nullptr;
    auto beneath = *(self - 1);
    // The screen beneath can be of any class, so the setter is looked up by name and skipped when
    // it has none.
    if (beneath->respondsToSelector("setStrLastViewPageName:"))
        beneath->performSelector("setStrLastViewPageName:", { Value(Json(strPageName)) });
    return beneath;
}

void TLFJPShaiXuanVC::sureSXInfSet(const Json& conditions)
{
    // Popping can release the navigation stack's reference to this controller while the method is
    // still running.
    auto protectedSelf = self<TLFJPShaiXuanVC>();
    if (auto beneath = screenBeneath()) {
        // The conditions are handed over before the pop, so the list has them when it appears
        // again.
        if (beneath->respondsToSelector("setDicSXInf:"))
            beneath->performSelector("setDicSXInf:", { Value(conditions) });
        navigationController()->popToViewController(beneath, true);
    }
}

void TLFJPShaiXuanVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLFJPShaiXuanVC>();
    // Without a screen beneath, the tap does nothing.
    if (auto beneath = screenBeneath())
        navigationController()->popToViewController(beneath, true);
}
