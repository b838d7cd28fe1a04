#pragma once

#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextView.h"

#include <string>

class TLBLabel;
class TLBTextView;
class TLPingLunAndAddPingLunVC;

// The comment text of a goods (at most 200 characters); it reaches the screen when editing ends. The append mode
// shows "我的评价：" above the box.
class TLPingJiaInputCell : public UITableViewCell, public UITextViewDelegate {
    TULO_OBJECT(TLPingJiaInputCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, long long mode);
    void textViewDidChange(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;

    WeakRef<TLPingLunAndAddPingLunVC> supperVC;
    NSIndexPath indexPath;
    Ref<TLBTextView> textView;
    long long pingLunAndAddPingLun { 0 };
    std::string plholdString;
    Ref<TLBLabel> myPingLiaLabel;
    Ref<TLBLabel> dateLabel;
};
