#pragma once

#include "src/ui/base/Forward.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <optional>

class basecelldelegate {
public:
    virtual ~basecelldelegate() = default;
    // The cell at the index was chosen, with whatever the cell adds.
    virtual void selectcellwithindex(const NSIndexPath& index, const Value& other) = 0;
};

// A minimal cell with the row's data and a delegate.
class TLTableViewCellBase : public UITableViewCell {
    TULO_OBJECT(TLTableViewCellBase, UITableViewCell)
public:
    virtual void awakeFromNib();

    // The row's data (a dictionary).
    Json datesouce = Json::object();
    WeakRef<basecelldelegate> delegate;
    std::optional<NSIndexPath> indexforcell;
};
