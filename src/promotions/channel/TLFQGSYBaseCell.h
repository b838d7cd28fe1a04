#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Value.h"
#include "platform/ui/Geometry.h"

#include <functional>
#include <string>

class TLFQGSYBaseVC;

// The base of every row of the rush-buy channel's lists: the context the owning list hands each row, the
// operations every row class overrides, and the one table from a content floor to the name of its row class
// (which is also its reuse identifier). Row classes answer their size for a model by the class selector
// "getSizeWithModel:" too. Main thread.
class TLFQGSYBaseCell : public SBTableViewCell {
    TULO_OBJECT(TLFQGSYBaseCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    virtual void initSubviews() { }
    // The row class of a floor; "" for anything that has none (no row may be made for it).
    static std::string identifierWithModel(const Ref<NSObject>& model);
    static CGSize getSizeWithModel(const Ref<NSObject>& model);
    virtual void handleModel(const Ref<NSObject>& model) { }

    // The size answer of "getSizeWithModel:", and the way back.
    static Value sizeValue(CGSize size);
    static CGSize sizeFromValue(const Value& value);
    static double screenWidth();

    WeakRef<TLFQGSYBaseVC> rootVC;
    std::string timeState;
    long long pageType { 0 };
    std::string promMsg;
    std::function<void(const NSIndexPath&)> blockBtnClicked;
    std::function<void()> blockLoginSuccess;
};
