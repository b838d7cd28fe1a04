/*
 * Declares a screen controller that receives its table's callbacks, the picker's outcome and the
 * category taps on one object, so the loaded lists, both requests and the controls are kept as
 * members between those calls. Loading the list and saving a change have separate success and
 * failure handlers. A change therefore spans several calls, with its state held here from the tap
 * to the reply.
 */
#pragma once

#include "src/account/profile/TLFAccountInfoConcernCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CustomPickerView.h"

#include <string>
#include <vector>

class TLCActionSheet;
class TLMPersonFileInfo;
class TLMPersonFileUnit;
class TLRGetPersonFileList;
class TLRUpdatePersionFile;
class UIControl;

// "详细资料": the five single-choice questions of the personal file and the followed categories. Options and
// answers come from the server each time the screen opens; each change is saved at once and shown after the
// reply. Main thread.
class TLFAccountInfoVC : public SBViewController, public CustomPickerViewDelegate, public TLDConCernEditCellDelegate {
    TULO_OBJECT(TLFAccountInfoVC, SBViewController)
public:
    ~TLFAccountInfoVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);

    void req_URL_PersonFileList();
    void reqSucc_URL_PersonFileList();
    void reqFail_URL_PersonFileList();
    void req_URL_UpdatePersonInfo(const std::string& value);
    void reqSucc_URL_UpdatePersonFile(const std::string& value, bool isConcern);
    void reqFail_URL_UpdatePersonFile();

    void clickedBaseInfoCellWithIndexPath(const NSIndexPath& indexPath);
    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;
    void btnClickedConcernEdit() override;
    // The chooser's cell calls this after flipping its own button and passes just the index path,
    // not the new state. The item is a position in the aryPersonFileList that the chooser was
    // given.
    void btnClickedConcernSelect(const NSIndexPath& indexPath) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    bool isCanEdit { false };
    // Inner lists may differ in length, so each index needs its own bounds check. Entries are
    // shared references: if modelCurrentUpdateInfo points at one of them, an edit made through it
    // shows here too.
    std::vector<std::vector<Ref<TLMPersonFileInfo>>> maryPersonFileList;
    Ref<TLMPersonFileInfo> modelCurrentUpdateInfo;
    std::vector<Ref<TLMPersonFileUnit>> maryConcerList;
    Ref<TLRGetPersonFileList> reqPersonFileList;
    Ref<TLRUpdatePersionFile> reqUpdatePersonFile;
    Ref<CustomPickerView> pickView;
    Ref<TLCActionSheet> sheetConcern;
};
