#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

class TLBTableView;
class TLFJPDeleteDJRRequest;
class TLFJPDengJiRenModel;
class TLFJPSelectDJRRequest;

// The passenger picker of the fill order: the member's stored passengers, of which at most 9 are chosen, handed
// back once when the user leaves by the back button. Passengers are the same when their `certId` is. Main thread.
class TLFJPSelectDengJIRenVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLFJPSelectDengJIRenVC, SBViewController)
public:
    static constexpr size_t maximumPassengers = 9;
    static constexpr const char* editorClassName = "TLFJPModifyDengJiRenVC";

    ~TLFJPSelectDengJIRenVC() override;
    void viewDidLoad() override;

    void req_dengJiRenInfo_URL();
    void btnClickBack(UIControl& sender);
    void addDengJiRen(UIControl& sender);
    // The editor saved `saved`: it takes the place of the chosen passenger with its `certId`.
    void checkSelectArray(const Ref<TLFJPDengJiRenModel>& saved);
    // Asks before deleting the passenger at that list position.
    void askToDelete(long position);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewCommitEditingStyle(UITableView&, UITableViewCellEditingStyle, const NSIndexPath&) override;
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;

    Ref<TLBTableView> tableView() const { return _table; }

    std::function<void(const std::vector<Ref<TLFJPDengJiRenModel>>&)> selectDengJiRenBlock;
    std::vector<Ref<TLFJPDengJiRenModel>> selectArrayOut;
    std::vector<Ref<TLFJPDengJiRenModel>> dataArray;
    std::vector<Ref<TLFJPDengJiRenModel>> selectArray;
    std::int32_t delIndex { 0 };

private:
    void choose(const Ref<TLFJPDengJiRenModel>& passenger, bool isChosen);
    void openEditor(const Ref<TLFJPDengJiRenModel>& passenger);
    void deleteChosen();

    Ref<TLBTableView> _table;
    Ref<TLFJPSelectDJRRequest> selectDJRRequest;
    Ref<TLFJPDeleteDJRRequest> deleteRequest;
    // The passengers whose edit the store saved while the picker was open.
    std::set<std::int64_t> _savedCertIds;
};
