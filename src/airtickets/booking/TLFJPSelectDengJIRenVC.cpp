/*
 * Lets the user pick passengers from a table with one section per stored passenger. viewDidLoad
 * copies selectArrayOut into selectArray and asks for the list, whose reply fills dataArray, the
 * source of the table callbacks. Cells report check marks and edit taps through closures to choose
 * and openEditor, while a swipe goes through askToDelete and an alert before deleteChosen sends
 * its request. An answer counts only if it comes from the request now held in the member.
 * btnClickBack ends the visit and passes the choice to selectDengJiRenBlock, so selectArrayOut
 * must be filled before the view loads.
 */
#include "src/airtickets/booking/TLFJPSelectDengJIRenVC.h"

#include "src/airtickets/booking/TLFJPDeleteDJRRequest.h"
#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPSelectDJRRequest.h"
#include "src/airtickets/booking/TLFJPSelectDengJiRenCell.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>

namespace {

// Builds a predicate that compares by certId and holds the id by value, so it does not depend on
// the passenger living on. A null passenger counts as id 0, and null entries in the searched list
// never match.
auto sameAs(const Ref<TLFJPDengJiRenModel>& passenger)
{
    return [certId = passenger ? passenger->certId : 0](
               const Ref<TLFJPDengJiRenModel>& other) { return other && other->certId == certId; };
}

}

TULO_REGISTER_CLASS(TLFJPSelectDengJIRenVC, TULO_PROPERTY(delIndex))

TLFJPSelectDengJIRenVC::~TLFJPSelectDengJIRenVC()
{
    // Nobody is left to use an answer, so requests still under way are cancelled; either may be
    // null if it was never sent.
    if (selectDJRRequest)
        selectDJRRequest->cancelRequest();
    if (deleteRequest)
        deleteRequest->cancelRequest();
}

void TLFJPSelectDengJIRenVC::viewDidLoad()
{
    // An empty dataArray makes the table show its single placeholder row until a reply arrives.
    dataArray.clear();
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("选择登机人"));
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFJPSelectDengJIRenVC>(), &TLFJPSelectDengJIRenVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(UIImage::imageNamed("nav_btn_tianjia")),
        TLBControlAction { self<TLFJPSelectDengJIRenVC>(), &TLFJPSelectDengJIRenVC::addDengJiRen });
    double width = ControlStyle::screenWidth();
    // The table starts below the 64 points of the bar and takes the rest, so a screen 568 points
    // high leaves it 504.
    _table = TLBTableView::getWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64),
        self<TLFJPSelectDengJIRenVC>(), UITableViewStyle::Plain);
    _table->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    _table->separatorStyle = UITableViewCellSeparatorStyle::None;
    view()->addSubview(_table);
    // Check marks change this copy of the list and leave selectArrayOut as handed in. The records
    // themselves are shared by both lists.
    selectArray = selectArrayOut;
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        showWarningViewWithImg(
            UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), {}, nullptr);
        return;
    }
    req_dengJiRenInfo_URL();
}

// Asks for the stored passengers on load, after a save in the editor and from the reload of the
// failure view. A success replaces dataArray as a whole but leaves selectArray alone: the choice
// survives because it is matched by certId and not by record.
void TLFJPSelectDengJIRenVC::req_dengJiRenInfo_URL()
{
    if (selectDJRRequest)
        selectDJRRequest->cancelRequest();
    selectDJRRequest = std::make_shared<TLFJPSelectDJRRequest>();
    // The callbacks hold the screen weakly, so a running request does not keep it alive.
    WeakRef<TLFJPSelectDengJIRenVC> weakSelf = self<TLFJPSelectDengJIRenVC>();
    auto request = selectDJRRequest;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, request->getDicParam(), request->getStrRequestURL(),
        [weakSelf](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            // If request A was replaced by request B, a late answer of A fails this comparison and
            // cannot overwrite the list B brings.
            if (!strongSelf || &answered != strongSelf->selectDJRRequest.get())
                return;
            strongSelf->dataArray = strongSelf->selectDJRRequest->maryDengJiRenList;
            // An earlier failure may have put up the warning view and hidden the table, so a
            // success has to undo both.
            strongSelf->hiddenWarningView();
            strongSelf->_table->setHidden(false);
            strongSelf->_table->reloadData();
        },
        [weakSelf](TLBaseDataRequest& failed) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &failed != strongSelf->selectDJRRequest.get())
                return;
            // The passengers shown stay; with none shown, a list that did not come is no "请添加登机人": the
            // failure's view, whose 重新加载 asks again.
            if (!strongSelf->dataArray.empty()) {
                strongSelf->showReportedFailureToast();
                return;
            }
            strongSelf->_table->setHidden(true);
            strongSelf->showRequestFailureOnSelf(
                failed.failure(), reloadWhileAlive(strongSelf, &TLFJPSelectDengJIRenVC::req_dengJiRenInfo_URL));
        });
}

// Adds or removes one passenger of the choice. Removal goes by certId, since the chosen record and
// the one in the list may be different objects; removing a passenger that is not chosen changes
// nothing.
void TLFJPSelectDengJIRenVC::choose(const Ref<TLFJPDengJiRenModel>& passenger, bool isChosen)
{
    if (!isChosen) {
        auto found = std::find_if(selectArray.begin(), selectArray.end(), sameAs(passenger));
        if (found != selectArray.end())
            selectArray.erase(found);
        return;
    }
    // With 8 chosen the ninth still goes in; with 9 the next one is refused.
    if (selectArray.size() == maximumPassengers) {
        showToastWithMessage(std::string("最多只能填写9位登机人"));
        // The cell has already flipped its own mark, and the reload sets it back from selectArray.
        _table->reloadData();
        return;
    }
    selectArray.push_back(passenger);
}

// Opens the editor for the given passenger, or for a new one when it is null. The editor is
// created by class name and known here only as a view controller, hence its inputs are set by
// property name, before it is pushed.
void TLFJPSelectDengJIRenVC::openEditor(const Ref<TLFJPDengJiRenModel>& passenger)
{
    auto editor = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(editorClassName));
    if (!editor)
        return;
    WeakRef<TLFJPSelectDengJIRenVC> weakSelf = self<TLFJPSelectDengJIRenVC>();
    NamedSetters::setKey(*editor, "pageType", Value(Json(passenger ? 0 : 1)));
    if (passenger)
        NamedSetters::setKey(*editor, "model", Value(std::static_pointer_cast<NSObject>(passenger)));
    NamedSetters::setKey(*editor, "modifyBlock", Value(Value::Callback([weakSelf](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return Value();
        // The list is asked for again even if the editor passes no argument. A passenger that is
        // passed goes into the choice at once, without waiting for that reply.
        strongSelf->req_dengJiRenInfo_URL();
        if (!arguments.empty())
            strongSelf->checkSelectArray(std::dynamic_pointer_cast<TLFJPDengJiRenModel>(arguments[0].object()));
        return Value();
    })));
    if (auto navigation = navigationController())
        navigation->pushViewController(editor, true);
}

void TLFJPSelectDengJIRenVC::addDengJiRen(UIControl&)
{
    _table->setEditing(false, true);
    openEditor(nullptr);
}

// Notes the certId as saved and swaps the new record into selectArray if that passenger is chosen;
// a passenger just added is not chosen by this. btnClickBack later reads _savedCertIds to decide
// which of the order's records take over edited fields.
void TLFJPSelectDengJIRenVC::checkSelectArray(const Ref<TLFJPDengJiRenModel>& saved)
{
    if (!saved)
        return;
    _savedCertIds.insert(saved->certId);
    auto found = std::find_if(selectArray.begin(), selectArray.end(), sameAs(saved));
    if (found != selectArray.end())
        *found = saved;
}

void TLFJPSelectDengJIRenVC::btnClickBack(UIControl&)
{
    // The block or the pop below may drop the last other reference to the screen, so this one
    // keeps it alive to the end of the method.
    auto protectedSelf = self<TLFJPSelectDengJIRenVC>();
    _table->setEditing(false, true);
    // A list handed in with more than 9 passengers is not handed back as it is: the screen stays
    // until some are removed.
    if (selectArray.size() > maximumPassengers) {
        showToastWithMessage(std::string("最多只能填写9位登机人"));
        _table->reloadData();
        return;
    }
    if (selectDengJiRenBlock) {
        // Suppose the order handed in record A with certId 7 and the editor saved record B with
        // the same id. selectArray then holds B, so A takes B's stored fields and goes back in its
        // place. If nothing was saved for 7, A goes back unchanged. Passengers that were not
        // handed in go back as their list records.
        for (auto& chosen : selectArray) {
            auto handedIn = std::find_if(selectArrayOut.begin(), selectArrayOut.end(), sameAs(chosen));
            if (handedIn == selectArrayOut.end())
                continue;
            // The fill order's own record goes back (it keeps the order's insurance), with what was saved here.
            if (*handedIn != chosen && _savedCertIds.contains(chosen->certId))
                (*handedIn)->takeStoredFields(*chosen);
            chosen = *handedIn;
        }
        selectDengJiRenBlock(selectArray);
    }
    // Cancelled only here, after the limit check, so a refused tap on back leaves the requests
    // running.
    if (selectDJRRequest)
        selectDJRRequest->cancelRequest();
    if (deleteRequest)
        deleteRequest->cancelRequest();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// The alert answers later and carries no position, so delIndex holds it until then.
void TLFJPSelectDengJIRenVC::askToDelete(long position)
{
    delIndex = static_cast<std::int32_t>(position);
    showAlertWithTitle("提示", "确定删除该登机人吗？",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFJPSelectDengJIRenVC>()), std::string("取消"),
        std::string("确定"));
}

void TLFJPSelectDengJIRenVC::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // Either button closes the row's delete state, but only index 1, the 确定 button, deletes.
    _table->setEditing(false, true);
    if (buttonIndex == 1)
        deleteChosen();
}

void TLFJPSelectDengJIRenVC::deleteChosen()
{
    // The list may have become shorter while the alert was open, so the position is checked again
    // before it is used.
    if (delIndex < 0 || static_cast<size_t>(delIndex) >= dataArray.size())
        return;
    if (deleteRequest)
        deleteRequest->cancelRequest();
    deleteRequest = std::make_shared<TLFJPDeleteDJRRequest>();
    auto passenger = dataArray[static_cast<size_t>(delIndex)];
    deleteRequest->id_ = std::to_string(passenger ? passenger->certId : 0);
    WeakRef<TLFJPSelectDengJIRenVC> weakSelf = self<TLFJPSelectDengJIRenVC>();
    auto request = deleteRequest;
    request->reqVirtualWithViewHttpReqTypeParamsUrl(
        view(), 0, request->getDicParam(), request->getStrRequestURL(),
        [weakSelf, passenger](TLBaseDataRequest& answered) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &answered != strongSelf->deleteRequest.get())
                return;
            // A deleted passenger must not go back to the order, so it leaves the choice as well
            // as the list.
            strongSelf->choose(passenger, false);
            // The list may have been reloaded meanwhile: remove the passenger itself, not whatever lies there.
            auto& list = strongSelf->dataArray;
            auto found = std::find(list.begin(), list.end(), passenger);
            if (found != list.end())
                list.erase(found);
            strongSelf->_table->reloadData();
        },
        [](TLBaseDataRequest&) {});
}

// MARK: - The table

std::optional<long> TLFJPSelectDengJIRenVC::numberOfSectionsInTableView(UITableView&)
{
    // Three passengers give three sections of one row each, which makes the section number the
    // index into dataArray. An empty list keeps one section for the placeholder.
    return dataArray.empty() ? 1 : static_cast<long>(dataArray.size());
}

long TLFJPSelectDengJIRenVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFJPSelectDengJIRenVC::tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath&)
{
    // The placeholder row is as high as the table, which puts its text in the middle.
    return dataArray.empty() ? table.frame().size.height : TLFJPSelectDengJiRenCell::rowHeight;
}

std::optional<CGFloat> TLFJPSelectDengJIRenVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return dataArray.empty() ? 0 : 12;
}

Ref<UITableViewCell> TLFJPSelectDengJIRenVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (dataArray.empty()) {
        table.userInteractionEnabled = false;
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "empty");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->textLabel()->setText("请添加登机人");
        cell->textLabel()->setTextAlignment(NSTextAlignment::Center);
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        cell->textLabel()->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        return cell;
    }
    // The placeholder row switches touches off for the whole table. Without this line a list that
    // fills later would not react to any touch.
    table.userInteractionEnabled = true;
    auto cell = std::dynamic_pointer_cast<TLFJPSelectDengJiRenCell>(table.dequeueReusableCellWithIdentifier("select"));
    if (!cell) {
        cell = std::make_shared<TLFJPSelectDengJiRenCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "select");
    }
    auto passenger = dataArray[static_cast<size_t>(indexPath.section())];
    // The model has to be set first: setSelectArray compares the choice with the cell's current
    // model, which in a reused cell is still the previous passenger.
    cell->setSelectModel(passenger);
    cell->setSelectArray(selectArray);
    WeakRef<TLFJPSelectDengJIRenVC> weakSelf = self<TLFJPSelectDengJIRenVC>();
    // Both closures are set on every pass because a reused cell still carries those of its
    // previous passenger. They capture the passenger and not its position, so a reload cannot
    // point them at another one.
    cell->selectedAddress = [weakSelf, passenger](bool isChosen) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->choose(passenger, isChosen);
    };
    cell->editAddress = [weakSelf, passenger] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->openEditor(passenger);
    };
    return cell;
}

std::optional<bool> TLFJPSelectDengJIRenVC::tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return !dataArray.empty();
}

void TLFJPSelectDengJIRenVC::tableViewCommitEditingStyle(
    UITableView&, UITableViewCellEditingStyle style, const NSIndexPath& indexPath)
{
    if (style == UITableViewCellEditingStyle::Delete)
        askToDelete(indexPath.section());
}
