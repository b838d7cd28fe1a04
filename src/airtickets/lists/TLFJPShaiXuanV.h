#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIView.h"

#include <string>

class NSIndexPath;
class TLBButton;
class TLBLabel;
class TLBTableView;
class UIControl;
class UIImageView;

// Hears the condition view: a row tapped with the text it shows, and the conditions confirmed. Held weakly.
class ShaiXuanDelegate {
public:
    virtual ~ShaiXuanDelegate() = default;
    virtual void showInputView(const NSIndexPath& indexPath, const std::string& content) = 0;
    virtual void sureSXInfSet(const Json& conditions) = 0;
};

// One condition: its title and the value, red when it sets a condition, grey for "不限".
class TLFJPShaiXuanCell : public UITableViewCell {
    TULO_OBJECT(TLFJPShaiXuanCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // A cabin code reads as its cabin text.
    void setContent(const std::string& content);
    // The bottom line across the whole width, else from 20 points.
    void setFootLine(bool fullWidth);

    Ref<TLBLabel> titleLab;
    Ref<TLBLabel> contentLab;
    Ref<UIImageView> imageLine;
};

// The four conditions of the flight filter ("起飞时段", "机型", "航空公司", "舱位类型") with "清空筛选" and "完成".
// A value is nothing while the opener gave none for its key.
class TLFJPShaiXuanV : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFJPShaiXuanV, UIView)
public:
    static constexpr const char* rowIdentifier = "identify";

    void initWithFrame(const CGRect& frame) override;
    void cleanAllSXInf(UIControl& sender);
    void sureSXInf(UIControl& sender);
    // The value of a row's key (0 "qfsj", 1 "jx", 2 "hkgs", 3 "cwlx").
    std::optional<std::string>& valueOfRow(long row);

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override { return 44; }
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    Ref<TLBTableView> conditionTableview;
    Ref<TLBButton> cleanButton;
    Ref<TLBButton> sureButton;
    WeakRef<ShaiXuanDelegate> delegate;
    std::optional<std::string> qfsj { "不限" };
    std::optional<std::string> jx { "不限" };
    std::optional<std::string> hkgs { "不限" };
    std::optional<std::string> cwlx { "不限" };
};
