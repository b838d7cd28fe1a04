#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>
#include <variant>
#include <vector>

class SBViewController;

// What a floor hands its cell: one object (a floor) or a list of objects (banners, goods, pictures, a grid row).
using TLFTGSYCellModel = std::variant<std::monostate, Ref<NSObject>, std::vector<Ref<NSObject>>>;

template <class T> std::vector<Ref<NSObject>> TLFTGSYObjects(const std::vector<Ref<T>>& list)
{
    return std::vector<Ref<NSObject>>(list.begin(), list.end());
}

// The base of the group-buy channel's floor cells: the screen taps navigate from (held weakly), the referrer for
// tracking, and the operations each floor cell overrides. Made by class name, the class name being the reuse
// identifier. Main thread.
class TLFTGSYBaseCell : public SBTableViewCell {
    TULO_OBJECT(TLFTGSYBaseCell, SBTableViewCell)
public:
    // A cell of the named class; nothing when the name is no floor cell.
    static Ref<TLFTGSYBaseCell> getCellWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifierType, const Ref<SBViewController>& root);
    using SBTableViewCell::initWithStyle;
    void initWithStyle(
        UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& root);
    virtual void initSubviews() { }
    // A model of the wrong kind leaves the cell as it is.
    virtual void setModel(const TLFTGSYCellModel&) { }
    static double getCellHeight() { return 44; }

    WeakRef<SBViewController> rootVC;
    std::string prop27;
};

class TLFTGSYBaseSubCell : public TLFTGSYBaseCell {
    TULO_OBJECT(TLFTGSYBaseSubCell, TLFTGSYBaseCell)
};
