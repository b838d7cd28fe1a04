#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CustomPickerView.h"

#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class UITableView;

// The developer screen that opens test page templates under chosen plug-in ids and SDK versions. No part of
// the app leads to it. Main thread.
class TLFHybridAppTextVC final : public SBViewController,
                                 public UIActionSheetDelegate,
                                 public CustomPickerViewDelegate {
    TULO_OBJECT(TLFHybridAppTextVC, SBViewController)
public:
    // The plug-in ids the sheet offers.
    static std::vector<std::string> plugInChoices();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void selectSDKVersion(UIControl* sender);
    void btnRightClick(UIControl* sender);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long buttonIndex) override;
    void pickerCancled(CustomPickerView& picker) override;
    void pickerFinished(CustomPickerView& picker) override;

    std::vector<std::string> aryData_;
    std::vector<std::string> aryKey_;
    std::string strVersion_;
    std::string strKey;
    WeakRef<CustomPickerView> picvChangeSDKVersion;
    Ref<UITableView> tableView;

private:
    Ref<CustomPickerView> _picker; // Made once.
};
