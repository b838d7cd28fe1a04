/*
 * Loads the profile questions, shows them in two table sections and sends each changed answer to
 * the server. Section 0 holds the questions answered through a picker, section 1 those with update
 * id "6", answered in a sheet. Opening either editor stores the question in
 * modelCurrentUpdateInfo, which the later steps read to find the options, the id to send and what
 * to update. A picked answer is marked only after the server accepts it; the sheet marks options
 * at once and a failed update restores the copy made on opening.
 */
#include "src/account/profile/TLFAccountInfoVC.h"

#include "src/account/profile/TLFAccountInfoCell.h"
#include "src/account/profile/TLFChooseConcernView.h"
#include "src/account/profile/TLMPersonFileInfo.h"
#include "src/account/profile/TLRGetPersonFileList.h"
#include "src/account/profile/TLRUpdatePersionFile.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFAccountInfoVC, TULO_PROPERTY(prop27))

TLFAccountInfoVC::~TLFAccountInfoVC()
{
    if (reqPersonFileList)
        reqPersonFileList->cancelRequest();
    if (reqUpdatePersonFile)
        reqUpdatePersonFile->cancelRequest();
    // The picker is shown on the key window, not inside this screen's view, so it would outlive
    // the screen if it were not removed.
    if (pickView)
        pickView->removeFromSuperview();
}

void TLFAccountInfoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Taps on the rows are ignored until a usable question list has arrived.
    isCanEdit = false;
    createNavBarViewWithTitle(std::string("详细资料"));
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { self<TLFAccountInfoVC>(), &TLFAccountInfoVC::btnClickBack });
    // The table is made before the request, since the reply reloads it.
    createTableViewWithStyle(UITableViewStyle::Grouped);
    req_URL_PersonFileList();
    TLMyTuloBCL::sendMaiMaTianXieZiLiaoWithProp27(Json(prop27));
}

void TLFAccountInfoVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

void TLFAccountInfoVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFAccountInfoVC::req_URL_PersonFileList()
{
    // A reload cancels the load before it, so one list request at a time belongs to the screen.
    if (reqPersonFileList) {
        reqPersonFileList->cancelRequest();
        reqPersonFileList = nullptr;
    }
    auto request = std::make_shared<TLRGetPersonFileList>();
    reqPersonFileList = request;
    // The handlers hold the screen weakly, so a pending request does not keep it alive after it is
    // closed.
    WeakRef<TLFAccountInfoVC> weakSelf = self<TLFAccountInfoVC>();
    auto failed = [weakSelf](TLBaseDataRequest&, long long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reqFail_URL_PersonFileList();
    };
    // The second and third handlers both end in the no-network view with its retry.
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_PersonFileList();
        },
        failed,
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_PersonFileList();
        });
}

void TLFAccountInfoVC::reqSucc_URL_PersonFileList()
{
    // Holds the screen until the method ends, whatever the calls below release.
    auto protectedSelf = self<TLFAccountInfoVC>();
    // Emptied first, so that the early returns below leave no old questions behind.
    maryPersonFileList.clear();
    WeakRef<TLFAccountInfoVC> weakSelf = protectedSelf;
    auto reload = [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_PersonFileList();
    };
    auto model = reqPersonFileList ? reqPersonFileList->modelPersionFileList : nullptr;
    if (!model) {
        showLoadDataFailedOnSelfAndReload(reload);
        return;
    }
    auto questions = TLMPersonFileInfo::questionsOf(*model);
    std::vector<Ref<TLMPersonFileInfo>> single;
    std::vector<Ref<TLMPersonFileInfo>> several;
    for (auto& question : questions) {
        // One question without options rejects the whole reply: the questions are dropped and the
        // reload view is shown, as for a missing model.
        if (question->aryPersonFileList.empty()) {
            maryPersonFileList.clear();
            showLoadDataFailedOnSelfAndReload(reload);
            return;
        }
        (question->strUpdateID == "6" ? several : single).push_back(question);
    }
    // Both sections are stored even when one is empty, so the index keeps its meaning. Questions
    // with ids 1, 6, 3 become {1, 3} and {6}, in the order of the reply.
    maryPersonFileList = { single, several };
    if (sbTableView)
        sbTableView->reloadData();
    // Reached only with a complete list; from here on a tap in section 0 opens the picker.
    isCanEdit = true;
}

void TLFAccountInfoVC::reqFail_URL_PersonFileList()
{
    showNoNetOnSelfWithReload(&TLFAccountInfoVC::req_URL_PersonFileList);
}

void TLFAccountInfoVC::req_URL_UpdatePersonInfo(const std::string& value)
{
    // A newer answer cancels an update still on its way, so the older reply no longer counts.
    if (reqUpdatePersonFile) {
        reqUpdatePersonFile->cancelRequest();
        reqUpdatePersonFile = nullptr;
    }
    auto request = std::make_shared<TLRUpdatePersionFile>();
    reqUpdatePersonFile = request;
    // The id is read while sending, and the handlers get isConcern and the value as copies, so
    // both still describe this update when the reply comes.
    std::string flag = modelCurrentUpdateInfo ? modelCurrentUpdateInfo->strUpdateID : std::string();
    bool isConcern = flag == "6";
    request->setReqParams(TLRUpdatePersionFile::paramsOf(Json(flag), Json(value)));
    request->setNetHUDShowView(view());
    WeakRef<TLFAccountInfoVC> weakSelf = self<TLFAccountInfoVC>();
    request->reqSuccess(
        [weakSelf, value, isConcern](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_UpdatePersonFile(value, isConcern);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_UpdatePersonFile();
        },
        [](TLBaseDataRequest&) {});
}

void TLFAccountInfoVC::reqSucc_URL_UpdatePersonFile(const std::string& value, bool isConcern)
{
    // A picked answer is written into the model only now: with codes 1, 2, 3 and the value "2" the
    // marks become N, Y, N. The categories were already switched in the model by the taps in the
    // sheet, so they need only the reload.
    if (!isConcern && modelCurrentUpdateInfo) {
        for (auto& option : modelCurrentUpdateInfo->aryPersonFileList) {
            if (option)
                option->isSelected = option->code == value ? "Y" : "N";
        }
    }
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFAccountInfoVC::reqFail_URL_UpdatePersonFile()
{
    // Undoes the taps made in the sheet. For the other questions nothing was marked before the
    // reply, so there is nothing to take back.
    if (modelCurrentUpdateInfo && modelCurrentUpdateInfo->strUpdateID == "6") {
        std::vector<Ref<TLMPersonFileUnit>> restored;
        for (auto& option : maryConcerList) {
            // Fresh copies go into the model, so later taps cannot change the saved list itself.
            auto copy = std::make_shared<TLMPersonFileUnit>();
            copy->code = option->code;
            copy->name = option->name;
            copy->isSelected = option->isSelected;
            restored.push_back(copy);
        }
        modelCurrentUpdateInfo->aryPersonFileList = restored;
    }
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFAccountInfoVC::clickedBaseInfoCellWithIndexPath(const NSIndexPath& indexPath)
{
    // A negative index turns into a very large unsigned number and fails the range test below.
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    if (section >= maryPersonFileList.size() || row >= maryPersonFileList[section].size())
        return;
    // Stored for pickerFinished, which looks up the chosen name among this question's options.
    modelCurrentUpdateInfo = maryPersonFileList[section][row];
    auto& options = modelCurrentUpdateInfo->aryPersonFileList;
    if (options.empty())
        return;
    std::vector<std::string> names;
    std::string current;
    for (auto& option : options) {
        // A null option still takes a row, with an empty name.
        names.push_back(option ? option->name : std::string());
        if (option && option->isSelected == "Y")
            current = option->name;
    }
    // A picker is dropped when it finishes or is cancelled, so normally each opening makes a new
    // one; one that is still open is filled again.
    if (!pickView) {
        pickView = std::make_shared<CustomPickerView>();
        pickView->initWithFrame(UIScreen::mainScreen()->bounds());
        pickView->setDelegate(self<TLFAccountInfoVC>());
    }
    ScreenCover::showOnKeyWindow(self(), pickView);
    pickView->setDataList({ names });
    // Asked separately from the name, because a chosen option may have an empty name: that selects
    // an empty text, while no answer selects nothing.
    bool hasAnswer = false;
    for (auto& option : options)
        hasAnswer = hasAnswer || (option && option->isSelected == "Y");
    pickView->setSelectedValue(hasAnswer ? std::vector<std::string> { current } : std::vector<std::string> {});
    // Comes last, after the names and the selection it has to show are in place.
    pickView->updatePickerView();
}

void TLFAccountInfoVC::pickerFinished(CustomPickerView& picker)
{
    auto protectedSelf = self<TLFAccountInfoVC>();
    // The picker returns names, but the server takes codes, so the name is looked up in the
    // current question. If two options share a name, the later one's code is used.
    std::string chosen = picker.selectedValue.empty() ? std::string() : picker.selectedValue.front();
    std::string code;
    if (modelCurrentUpdateInfo) {
        for (auto& option : modelCurrentUpdateInfo->aryPersonFileList) {
            if (option && option->name == chosen)
                code = option->code;
        }
    }
    // Without a match, or with an empty code, nothing is sent and the picker just closes.
    if (!code.empty())
        req_URL_UpdatePersonInfo(code);
    // The picker leaves the screen before the member is cleared, since that may release the last
    // reference to it.
    picker.removeFromSuperview();
    pickView = nullptr;
}

void TLFAccountInfoVC::pickerCancled(CustomPickerView& picker)
{
    // Cancelling sends nothing and leaves the answers as they were.
    auto protectedSelf = self<TLFAccountInfoVC>();
    picker.removeFromSuperview();
    pickView = nullptr;
}

void TLFAccountInfoVC::btnClickedConcernEdit()
{
    // Before the list has arrived, or without such a question, there is nothing to edit. Only the
    // first question of section 1 can be edited.
    if (maryPersonFileList.size() < 2 || maryPersonFileList[1].empty())
        return;
    modelCurrentUpdateInfo = maryPersonFileList[1][0];
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->init();
    sheet->initTopViewWithTitle(modelCurrentUpdateInfo->strName, 44);
    sheet->setTitleTextAlignment(NSTextAlignment::Center);
    auto chooser = std::make_shared<TLFChooseConcernView>();
    // The sheet's content takes 60 percent of the screen height less the 44-point title: 0.6 * 667
    // - 44 = 356.2.
    chooser->initWithFrame(CGRectMake(0, 0, width, 0.6 * height - 44));
    // The marks are copied before the chooser can change them, for use if the update fails. A null
    // option becomes a blank copy, so the number and order of the options stay the same.
    maryConcerList.clear();
    for (auto& option : modelCurrentUpdateInfo->aryPersonFileList) {
        auto copy = std::make_shared<TLMPersonFileUnit>();
        if (option) {
            copy->name = option->name;
            copy->code = option->code;
            copy->isSelected = option->isSelected;
        }
        maryConcerList.push_back(copy);
    }
    // The chooser gets the model itself, not the copy, and its taps come back through
    // btnClickedConcernSelect.
    chooser->setModelPersonFileInfo(modelCurrentUpdateInfo);
    chooser->setDelegateBtnClicked(self<TLFAccountInfoVC>());
    sheet->initMainViewWithView(chooser);
    sheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    if (sheet->btnRight)
        sheet->btnRight->accessibilityLabel = "关闭";
    sheet->setEnumAnimationType(0);
    // The screen owns the sheet, and a strong reference in the sheet's own block would close a
    // cycle in which neither is freed.
    WeakRef<TLFAccountInfoVC> weakSelf = self<TLFAccountInfoVC>();
    sheet->setBlockCloseCompletion([weakSelf](const Ref<NSObject>&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->sheetConcern = nullptr;
        auto info = strongSelf->modelCurrentUpdateInfo;
        // Taps are not sent one by one; the whole selection goes out when the sheet closes. Chosen
        // codes are joined in list order, so "3" and "7" give "3;7". With nothing chosen an empty
        // value is still sent, unlike in the picker, because clearing all categories is a valid
        // answer.
        std::string value;
        if (info) {
            for (auto& option : info->aryPersonFileList) {
                if (option && option->isSelected == "Y")
                    value += (value.empty() ? "" : ";") + option->code;
            }
        }
        strongSelf->req_URL_UpdatePersonInfo(value);
    });
    sheetConcern = sheet;
    sheet->showInView(view(), [] {});
}

void TLFAccountInfoVC::btnClickedConcernSelect(const NSIndexPath& indexPath)
{
    if (!modelCurrentUpdateInfo)
        return;
    auto& options = modelCurrentUpdateInfo->aryPersonFileList;
    // An item outside the list or a null option is ignored.
    auto item = indexPath.item();
    if (item < 0 || item >= static_cast<long>(options.size()) || !options[static_cast<size_t>(item)])
        return;
    auto& option = *options[static_cast<size_t>(item)];
    // Switches the mark in the shared model at once. Any value other than "Y" or "N" is left
    // alone, and the tags in the table follow only when an update's reply reloads it.
    if (option.isSelected == "Y")
        option.isSelected = "N";
    else if (option.isSelected == "N")
        option.isSelected = "Y";
}

std::optional<long> TLFAccountInfoVC::numberOfSectionsInTableView(UITableView&)
{
    // 0 until the questions are there, then 2, even if one section has no rows.
    return static_cast<long>(maryPersonFileList.size());
}

long TLFAccountInfoVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section >= 0 && section < static_cast<long>(maryPersonFileList.size())
        ? static_cast<long>(maryPersonFileList[static_cast<size_t>(section)].size())
        : 0;
}

std::optional<CGFloat> TLFAccountInfoVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return 44;
    // The height depends on the chosen categories, so the table must be reloaded after they change
    // or the tags no longer fit the row.
    if (indexPath.section() == 1 && maryPersonFileList.size() > 1
        && static_cast<size_t>(indexPath.row()) < maryPersonFileList[1].size())
        return TLFAccountInfoConcernCell::getHeightWithConCerList(
            maryPersonFileList[1][static_cast<size_t>(indexPath.row())]);
    return 0;
}

// In a grouped table UIKit takes 0 as a request for its default header height, so a tiny positive
// value is used to get practically none.
std::optional<CGFloat> TLFAccountInfoVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.01; }

std::optional<CGFloat> TLFAccountInfoVC::tableViewHeightForFooterInSection(UITableView&, long) { return 10; }

// Fills the 10 points reserved by the footer height with a grey band between the sections.
Ref<UIView> TLFAccountInfoVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto footer = std::make_shared<TLBView>();
    footer->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 10));
    footer->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    return footer;
}

Ref<UITableViewCell> TLFAccountInfoVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    // Stays null when the index path no longer fits the list; a cell is returned all the same,
    // because UIKit does not accept a missing one.
    Ref<TLMPersonFileInfo> question;
    if (section < maryPersonFileList.size() && row < maryPersonFileList[section].size())
        question = maryPersonFileList[section][row];
    Ref<TLBTableViewCell> cell;
    if (section == 0) {
        auto single = std::dynamic_pointer_cast<TLFAccountInfoCell>(
            tableView.dequeueReusableCellWithIdentifier(TLFAccountInfoCell::reuseIdentifier));
        // Nothing to reuse, or a cell of another class, makes the cast null and leads to a new
        // cell.
        if (!single) {
            single = std::make_shared<TLFAccountInfoCell>();
            single->initWithStyle(UITableViewCellStyle::Value1, TLFAccountInfoCell::reuseIdentifier);
        }
        single->setModelPersonFileInfo(question);
        single->selectionStyle = UITableViewCellSelectionStyle::None;
        cell = single;
    } else if (section == 1) {
        auto several = std::dynamic_pointer_cast<TLFAccountInfoConcernCell>(
            tableView.dequeueReusableCellWithIdentifier(TLFAccountInfoConcernCell::reuseIdentifier));
        if (!several) {
            several = std::make_shared<TLFAccountInfoConcernCell>();
            several->initWithStyle(UITableViewCellStyle::Value1, TLFAccountInfoConcernCell::reuseIdentifier);
        }
        // Set for reused cells too, so the edit taps reach the screen now showing the cell.
        several->delegateEdit = self<TLFAccountInfoVC>();
        several->setModelPersonFileInfo(question);
        several->selectionStyle = UITableViewCellSelectionStyle::None;
        cell = several;
    } else {
        cell = std::dynamic_pointer_cast<TLBTableViewCell>(tableView.dequeueReusableCellWithIdentifier("empty"));
        if (!cell) {
            cell = std::make_shared<TLBTableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "empty");
        }
    }
    cell->setIndexPath(indexPath);
    return cell;
}

void TLFAccountInfoVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The categories row does not react to a tap on the row itself; its own button and underlined
    // word open the chooser.
    if (indexPath.section() == 0 && isCanEdit)
        clickedBaseInfoCellWithIndexPath(indexPath);
}
