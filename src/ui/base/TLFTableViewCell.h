#pragma once

#include "src/ui/base/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <string>

// The base of the order-detail, tracking and checkout cells, which work out their height from their data.
//
// The height operations are class operations that a subclass replaces for its own class: a subclass declares
// its own static getCellHeight (or getCellHeightModel) for screens to call, and registers it under the selector
// "getCellHeight:" or "getCellHeight:Type:" (or the model forms), which setupCell finds from the cell's own class
// upward.
class TLFTableViewCell : public UITableViewCell {
    TULO_OBJECT(TLFTableViewCell, UITableViewCell)
public:
    // Reports an action of the cell to its screen.
    using Block = std::function<void(const Value& action)>;

    // Points; 0 in the base.
    static double getCellHeight(const Json& data);
    static double getCellHeight(const Json& data, long type);
    static double getCellHeightModel(const Ref<NSObject>& model);
    static double getCellHeightModel(const Ref<NSObject>& model, long type);

    // No selection highlight, white backgrounds.
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // Works out the height with the cell class's own height operation, then fills the cell.
    void setupCell(const Json& data);
    void setupCellModel(const Ref<NSObject>& model);
    // The base leaves a cell with data and a height as it is, and empties it (every subview of the cell itself
    // goes) otherwise, so the row draws nothing. A subclass that overrides one of these keeps the one-argument
    // forms visible with `using TLFTableViewCell::setupCell;` (or setupCellModel).
    virtual void setupCell(const Json& data, double height);
    virtual void setupCellModel(const Ref<NSObject>& model, double height);
    // Removes every subview of the content view.
    void removeSubViews();
    // The 1-pixel line at the row's bottom (tag 99807): made on first YES, then shown or hidden.
    void showViewline(bool show, double rowHeight);
    // The 10-point grey gap band at the row's bottom (tag 99808), likewise.
    void showViewGapSpace(bool show, double rowHeight);
    // Hooks: cells with countdowns stop them here when their screen goes.
    virtual void stopTimer();
    virtual void setCellType(long type);

    Block DDXQBlock;
    Ref<TLBButton> cellActionButton;

private:
    double heightFromClass(const std::string& selector, const Value& argument) const;
    void showBottomBand(long long tag, bool show, const CGRect& frame, const Ref<UIColor>& color);
};
