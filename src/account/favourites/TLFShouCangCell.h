#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class SBModel;
class TLFShouCangCell;
class UITableView;

// The favourites screen's listener for selection taps of edit mode. The row has flipped its model's isSelect
// before it tells.
class TLDShouCangEditDelegate {
public:
    virtual ~TLDShouCangEditDelegate() = default;
    virtual void didClickedShouCangCell(TLFShouCangCell& cell) = 0;
};

// The base of the favourites list's rows, and itself the loading row and the empty row. The factory turns a cell
// type (1 goods, 2 shops, 3 loading, anything else empty) into the row class and its reuse identifier. In edit
// mode the row's card (viewBack) sits 42 points to the right, uncovering the check box. Main thread.
class TLFShouCangCell : public SBTableViewCell {
    TULO_OBJECT(TLFShouCangCell, SBTableViewCell)
public:
    static constexpr const char* goodsIdentifier = "shangPing_Identifier";
    static constexpr const char* shopIdentifier = "dianPu_Identifier";
    static constexpr const char* loadingIdentifier = "indicator_Identifier";
    static constexpr const char* emptyIdentifier = "empty_Identifier";
    static constexpr long long indicatorTag = 20151120;
    // Points the card moves right in edit mode; seconds of the slide.
    static constexpr double editSlide = 42;
    static constexpr double slideSeconds = 0.35;

    // A reused row of the type's identifier, or a new one of the type's class; a loading row's spinner runs.
    static Ref<TLFShouCangCell> getShouCangCellFromTableView(UITableView& tableView, long cellType);
    static std::string reuseIdentifierOfType(long cellType);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // The base keeps any model; the goods and shop rows keep only their own model class.
    virtual void setModel(const Ref<SBModel>& newModel);
    // Redraws from the model and isEditing; the base draws nothing.
    virtual void refreshData() { }
    // Places the card for the edit state: slides it when isAnimation is set, else puts it there at once; ignored
    // while a slide runs.
    void animateCell(bool editing);

    Ref<SBModel> model;
    bool isEditing { false };
    bool isAnimation { false };
    bool isAnimationing { false };
    Ref<UIView> viewBack;
    WeakRef<TLDShouCangEditDelegate> delegateShouCangEdit;

protected:
    // The selection tap of edit mode, shared by the goods and shop rows: flips the model's flag through the
    // setter, shows the matching check box and tells the delegate.
    void reportSelection(bool& isSelect, UIImageView& checkBox);
    // Pushes the screen, animated, on the navigation controller of the screen that shows the row.
    void pushFromRow(const Ref<UIViewController>& screen) const;
};
