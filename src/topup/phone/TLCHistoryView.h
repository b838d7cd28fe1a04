#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLBLabel;
class UIImageView;

// Hears the suggestion the user tapped.
class TLDPhoneSelectedDelegate {
public:
    virtual ~TLDPhoneSelectedDelegate() = default;
    virtual void tldReSelectedPhone(const std::string& phone, const std::string& name) = 0;
};

// One suggestion: an earlier number behind the clock icon, or a contact's number with the name on the right.
class TLCHistoryCell final : public SBTableViewCell {
    TULO_OBJECT(TLCHistoryCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, bool isHistory);
    void setStrPhone(const std::string& phone);
    void setStrName(const std::string& name);

    std::string strPhone;
    std::string strName;
    Ref<TLBLabel> labPhone;
    Ref<TLBLabel> labPeople;
    Ref<UIImageView> imgvHistory;
};

// The short list under the number field while it is edited: at most 3 earlier numbers or matching contacts, 35
// points a row. Main thread.
class TLCHistoryView final : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCHistoryView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Set before the rows.
    void setIsHistory(bool history) { isHistory = history; }
    // Keeps the first 3; none removes the list.
    void setAryPhones(const std::vector<std::string>& phones);
    void setDelegate(const WeakRef<TLDPhoneSelectedDelegate>& target) { delegate = target; }

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::vector<std::string> aryPhones;
    bool isHistory { false };
    WeakRef<TLDPhoneSelectedDelegate> delegate;
    Ref<UITableView> tabvHistory;

private:
    // The number and the name of a row.
    std::pair<std::string, std::string> rowParts(size_t row) const;
};
