/*
 * Hosts four order lists behind a category bar and filters the visible one by order state.
 * viewDidLoad creates the lists by class name, so they are driven through selector strings and key
 * lookups instead of typed calls. When the bar reports an index, the screen remembers it and
 * copies that list's states into maryOrderState. The right button shows these states in an action
 * sheet, and a chosen state is sent back to the list at the remembered index.
 */
#include "src/finance/centre/TLFJRMineJiaoYiDanVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

// Makes the bar's callback reachable by selector name; a call without an argument falls back to
// index 0, the first list.
TULO_REGISTER_CLASS(TLFJRMineJiaoYiDanVC, TULO_PROPERTY(prop27),
    TULO_METHOD("tldOpCategaryScrollBarCurrentIndex:", [](TLFJRMineJiaoYiDanVC& screen, const Values& arguments) {
        auto index = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        screen.tldOpCategaryScrollBarCurrentIndex(JsonNumber::integerOr<long>(index, 0));
        return Value();
    }))

namespace {

// A family list by class name, or an empty page while that family is not in the program.
Ref<UIViewController> familyList(const char* className)
{
    if (auto list = financeScreen(className, {}))
        return list;
    // The plain controller keeps four entries in place, so the bar's titles and pages still line
    // up by index.
    return std::make_shared<UIViewController>();
}

}

void TLFJRMineJiaoYiDanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto width = UIScreen::mainScreen()->bounds().size.width;
    auto height = UIScreen::mainScreen()->bounds().size.height;
    createNavBarViewWithTitle("金融交易单");
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFJRMineJiaoYiDanVC>(), &TLFJRMineJiaoYiDanVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("筛选")),
        TLBControlAction { self<TLFJRMineJiaoYiDanVC>(), &TLFJRMineJiaoYiDanVC::btnRightClick });

    // The sheet's title label and table are created once here but not added to the view.
    // btnRightClick hands them to each new sheet and replaces the table's height first.
    labTopActionSheet = TLBLabel::getWithFrame(CGRect { 0, 0, width, 45 }, "请选择状态",
        ControlStyle::rgbColor(38, 38, 38), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    tabvActionSheet
        = TLBTableView::getWithFrame(CGRect { 0, 0, width, 132.5 }, self<NSObject>(), UITableViewStyle::Plain);
    tabvActionSheet->separatorStyle = UITableViewCellSeparatorStyle::SingleLine;

    viewScrollBar = TLCategaryScrollBar::categaryScrollBar();
    viewScrollBar->initWithFrame(CGRect { 0, 64, width, height - 64 });
    // The order of these titles is a contract: setMaryVC, listOf and the selector table in the row
    // tap all use the same positions and have to change together.
    viewScrollBar->categaryBarTitle({ "票据理财", "聚金盒", "固收理财", "千合" }, true);
    viewScrollBar->setIsReponseDelegate(true);
    view()->addSubview(viewScrollBar);

    vcPJ = familyList("TLFPJJiaoYiDanVC");
    vcP2P = familyList("TLFP2PJiaoYiDanVC");
    vcGuShou = familyList("TLFGuShouJiaoYiDanVC");
    vcQHList = familyList("TLFQHJiaoYiDanListVC");
    auto self = this->self<TLFJRMineJiaoYiDanVC>();
    for (auto& list : { vcPJ, vcP2P, vcGuShou, vcQHList }) {
        // The last list takes its delegate through a differently spelled selector. These strings
        // are matched at run time, so a change of spelling here would not show up when compiling.
        list->performSelector(list == vcQHList ? "setDelegete:" : "setDelegate:", { Value(self) });
        // The height comes from the bar, which therefore has to be set up before the lists.
        list->performSelector("setFltControllerH:", { Value(viewScrollBar->fltControllerH) });
        addChildViewController(list);
    }
    viewScrollBar->setMaryVC({ vcPJ, vcP2P, vcGuShou, vcQHList });
}

void TLFJRMineJiaoYiDanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

Ref<UIViewController> TLFJRMineJiaoYiDanVC::listOf(long index) const
{
    // Any index other than 0, 1 or 2, including a negative one, selects the last list.
    switch (index) {
    case 0:
        return vcPJ;
    case 1:
        return vcP2P;
    case 2:
        return vcGuShou;
    default:
        return vcQHList;
    }
}

void TLFJRMineJiaoYiDanVC::tldOpCategaryScrollBarCurrentIndex(long index)
{
    intBarIndex = index;
    auto list = listOf(index);
    // The states are read by key because the list's type is not known here. A value that is not an
    // array becomes an empty one, so later code can rely on maryOrderState being an array.
    auto states = list ? list->valueForKey("maryOrderState").jsonOr(Json()) : Json();
    maryOrderState = states.is_array() ? states : Json::array();
    if (tabvActionSheet)
        tabvActionSheet->reloadData();
}

void TLFJRMineJiaoYiDanVC::btnRightClick(UIControl&)
{
    // Without states there is nothing to choose from, so no sheet opens.
    if (maryOrderState.empty())
        return;
    auto screen = UIScreen::mainScreen()->bounds().size;
    viewActionSheet = std::make_shared<TLCActionSheet>();
    viewActionSheet->init();
    viewActionSheet->initTopViewWithView(labTopActionSheet);
    auto listHeight = static_cast<double>(maryOrderState.size()) * stateRowHeight;
    // The table is as tall as its rows but at most a third of the screen: on a screen 600 high it
    // stops growing at 200 and scrolls beyond that.
    tabvActionSheet->setFrame(CGRect { 0, 0, screen.width, std::min(listHeight, screen.height / 3) });
    viewActionSheet->initMainViewWithView(tabvActionSheet);
    viewActionSheet->setEnumAnimationType(0);
    viewActionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    viewActionSheet->showInView(view(), nullptr);
}

void TLFJRMineJiaoYiDanVC::btnClickBack(UIControl&)
{
    // Each list has its own selector for closing its timer, and all are called before the screen
    // is popped. A list that was not created is skipped.
    for (auto& [list, selector] : { std::pair { vcPJ, "closePJTimer" }, std::pair { vcP2P, "closeP2PTimer" },
             std::pair { vcGuShou, "closeGuShouTimer" }, std::pair { vcQHList, "closeQianHeTimer" } })
        if (list)
            list->performSelector(selector, {});
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - The state list

long TLFJRMineJiaoYiDanVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryOrderState.size());
}

Ref<UITableViewCell> TLFJRMineJiaoYiDanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<SBTableViewCell>(tableView.dequeueReusableCellWithIdentifier("cellIdentifier"));
    if (!cell) {
        cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cellIdentifier");
        // Arrow, colour and font are set only on a new cell; the text below is set on every pass
        // because a reused cell still carries its former state name.
        auto arrow = std::make_shared<UIImageView>();
        arrow->initWithImage(UIImage::imageNamed("icon_jiantou_small"));
        cell->setAccessoryView(arrow);
        cell->textLabel()->setTextColor(ControlStyle::rgbColor(38, 38, 38));
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    }
    cell->setIsDivider(true);
    auto row = static_cast<size_t>(indexPath.row());
    // The object check comes first because value() throws on other JSON types. An absent "statNm"
    // or one that is not a string leaves the row blank.
    auto name = row < maryOrderState.size() && maryOrderState[row].is_object()
        ? maryOrderState[row].value("statNm", Json(""))
        : Json("");
    cell->textLabel()->setText(name.is_string() ? name.get<std::string>() : std::string());
    return cell;
}

std::optional<CGFloat> TLFJRMineJiaoYiDanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return stateRowHeight;
}

void TLFJRMineJiaoYiDanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    // The cast turns a negative row into a very large number, so the single comparison below
    // rejects both ends of the range.
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= maryOrderState.size())
        return;
    // Taken as a copy, so the entry stays intact even if maryOrderState is replaced while the
    // sheet closes or the list reloads.
    auto entry = maryOrderState[row];
    if (viewActionSheet)
        viewActionSheet->close(nullptr);
    static constexpr std::array<const char*, 4> reloads {
        "reqPJJiaoYiDan:", "reqP2PJiaoYiDan:", "reqGuShouJiaoYiDan:", "reqQianHeJiaoYiDan:"
    };
    // Follows the same mapping as listOf, so selector and receiver match: index 1 sends
    // "reqP2PJiaoYiDan:" to vcP2P, while 3, 7 or -1 all send "reqQianHeJiaoYiDan:" to vcQHList.
    auto which = intBarIndex >= 0 && intBarIndex < 3 ? static_cast<size_t>(intBarIndex) : 3;
    // The whole state entry is passed on, not just its name, and the list decides what to request
    // with it.
    if (auto list = listOf(intBarIndex))
        list->performSelector(reloads[which], { Value(entry) });
}
