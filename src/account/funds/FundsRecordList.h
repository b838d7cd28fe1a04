#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>

class TLFAccountYuEVC;
class TLRAccoundRecordRequest;

// What the two record tabs of the balance screen share: the grouped table under the header, the load of the whole
// history through one reused request, the no-network view when a load fails with no rows, and the empty view.
// Main thread.
class FundsRecordList : public SBViewController {
    TULO_OBJECT(FundsRecordList, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Shows the empty view ("您还没有相关记录").
    void LoadFail();
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;

    WeakRef<TLFAccountYuEVC> superVC;
    Ref<TLRAccoundRecordRequest> reqAccountRecord;

protected:
    // Sends the list's request; the reply goes to the hooks below, the list held weakly.
    void loadPath(const std::string& path);
    virtual void recordsArrived(TLRAccoundRecordRequest& request) = 0;
    virtual size_t recordCount() const = 0;
    // A failed load: the no-network view with a retry when no rows show, else the rows stay.
    void loadFailed();
    virtual void reload() = 0;
};
