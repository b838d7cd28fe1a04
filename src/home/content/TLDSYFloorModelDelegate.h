#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The exchange by which the home screen draws a floor without knowing its kind: the floor answers its rows and
// each row's model, the row model names the cell class that draws it, and the cell sizes and fills itself.
// Main thread.

// A floor: its rows and the model of each.
class TLDSYFloorModelDelegate {
public:
    virtual ~TLDSYFloorModelDelegate() = default;
    virtual long long numbersOfSubModel() = 0;
    // Nothing for a row the floor does not have.
    virtual Ref<NSObject> rowModelAtIndex(long long index) = 0;
};

// A row model: the name of the cell class that draws it.
class TLDSYModelHuiZhiDelegate {
public:
    virtual ~TLDSYModelHuiZhiDelegate() = default;
    // Nothing when no cell can draw the model. A name that lasts as long as the program: it is asked for every row
    // of every layout pass.
    virtual std::optional<std::string_view> floorIdentifier() = 0;
};

// A floor that may give a sticky header; the home screen never asks for one.
class TLDSYModelXiDingHuiZhiDelegate {
public:
    virtual ~TLDSYModelXiDingHuiZhiDelegate() = default;
    virtual Ref<NSObject> headerFloorModelAtIndex(long long index) = 0;
};

// A floor cell. Its size comes from the class operation "sizeWithModel:", called by the class's name.
class TLDSYCellDelegate {
public:
    // The index the user tapped: 0 the floor's title link, n >= 1 the n-th item as the cell presents it.
    using TapViewBlock = std::function<void(long long index)>;

    virtual ~TLDSYCellDelegate() = default;
    virtual void handleModel(const Ref<NSObject>& model) = 0;
    virtual void setTapViewBlock(TapViewBlock block) = 0;
};
