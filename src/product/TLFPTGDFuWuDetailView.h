#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class TLMPTGDSupportService;

// One service of the service pop-up: icon by type, name and an optional explanation.
class TLFPTGDFuWuDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLFPTGDFuWuDetailCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void handleData(const Ref<TLMPTGDSupportService>& service);
    static double cellHeightWithModel(const Ref<TLMPTGDSupportService>& service);
    // The icon's image name for a service type; empty for types without an icon.
    static std::string iconNameForServiceType(long long serviceType);

    Ref<UIImageView> imgvIcon_;
    Ref<TLBLabel> labTitle_;
    Ref<TLBLabel> labDesc_;
};

// The service pop-up: the goods' services, one row each.
class TLFPTGDFuWuDetailView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFPTGDFuWuDetailView, UIView)
public:
    // Keeps the list and builds and loads the table.
    void initWithFrame(const CGRect& frame, const std::vector<Ref<TLMPTGDSupportService>>& aryService);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    Ref<TLBTableView> tabv_;
    std::vector<Ref<TLMPTGDSupportService>> aryService_;

private:
    Ref<TLMPTGDSupportService> serviceAt(const NSIndexPath& indexPath) const;
};
