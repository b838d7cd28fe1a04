#pragma once

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

class TLBButton;
class TLBLabel;
class TLBTableView;
class TLFJPTuiQianCell;
class TLFJPTuiQianMod;
class UIControl;

// Told that the rules sheet wants to close. Held weakly.
class TuiQianDelegate {
public:
    virtual ~TuiQianDelegate() = default;
    virtual void closeView() = 0;
};

// The bottom sheet "退改签说明" of a cabin's change, refund and endorsement rules, a row each; no rows while it
// holds no rules. Its owner slides it in and out. Main thread.
class TLFJPTuiQianV : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFJPTuiQianV, UIView)
public:
    static constexpr const char* rowIdentifier = "tuigaiqianidentify";

    void initWithFrame(const CGRect& frame) override;
    // Keeps the rules; the caller reloads the table.
    void setTuiMod(const Ref<TLFJPTuiQianMod>& rules) { tuiMod = rules; }
    void setDelegate(const WeakRef<TuiQianDelegate>& listener) { delegate = listener; }
    void cancelButtonMethod(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView& table, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    Ref<TLBLabel> labHeadTitle;
    Ref<TLBButton> butCancel;
    WeakRef<TuiQianDelegate> delegate;
    Ref<TLBTableView> tabvTuiGaiInf;
    Ref<TLFJPTuiQianMod> tuiMod;

private:
    void fillRow(TLFJPTuiQianCell& cell, long row) const;
};
