#pragma once

#include "src/home/content/TLDSYFloorModelDelegate.h"

#include "platform/core/Value.h"
#include "platform/ui/UICollectionViewCell.h"

#include <string_view>

class TLFSYCommonHeaderView;
class TLMPromsCMSTempletItem;

// The base of the home floor cells: white, with the floor's title header (drawn over the cell's top when the
// floor has a name or a background picture) whose link reports tap index 0, and the tap block the screen sets.
// Every floor cell class registers "sizeWithModel:" answering its row size as {"width", "height"} in points.
// Main thread.
class TLFSYBaseCell : public UICollectionViewCell, public TLDSYCellDelegate {
    TULO_OBJECT(TLFSYBaseCell, UICollectionViewCell)
public:
    static constexpr double headerHeight = 40;

    void initWithFrame(const CGRect& frame) override;
    // The base step: drops the previous header, then adds one when the model is a floor that has one.
    void handleModel(const Ref<NSObject>& model) override;
    // The base keeps no block; the cells that report taps keep it in blockTap.
    void setTapViewBlock(TapViewBlock block) override;

    Ref<TLFSYCommonHeaderView> headerView;
    TapViewBlock blockTap;

    // The main screen's width in points.
    static double screenWidth();
    // The header band of a floor: 40 when the model is a floor with a header, else 0.
    static double headerBand(const Ref<NSObject>& model);
    // The bottom edge of the header now shown, 0 without one.
    double headerBottom() const;

    // The size answer of "sizeWithModel:", and the way back.
    static Value sizeValue(CGSize size);
    static CGSize sizeFromValue(const Value& value);
    // Asks the named cell class its row size for the model; the zero size for a class that does not answer.
    // A class registered with TLFSY_REGISTER_FLOOR_CELL answers through its typed size function, which the screen
    // asks for every row at every layout: going through "sizeWithModel:" and its dictionary costs ten times more.
    static CGSize sizeOfCellClass(std::string_view className, const Ref<NSObject>& model);
    using SizeFunction = CGSize (*)(const Ref<NSObject>&);
    // At static initialisation only, from TLFSY_REGISTER_FLOOR_CELL.
    static bool registerSizeFunction(std::string_view className, SizeFunction function);

protected:
    // Calls blockTap with the index while the cell lives; for the blocks handed to hosted views.
    TapViewBlock weakTapForwarder(long long offset);
};

// Registers a floor cell class with its class operation "sizeWithModel:", answered by Class::sizeWithModel, and
// that function as the class's typed size answer. Used in the cell's source, which includes
// platform/core/Registration.h for it (as every registering source does).
#define TLFSY_REGISTER_FLOOR_CELL(Class)                                                                               \
    TULO_REGISTER_CLASS(Class, TULO_CLASS_METHOD("sizeWithModel:", [](const Values& arguments) -> Value {              \
        return TLFSYBaseCell::sizeValue(Class::sizeWithModel(arguments.empty() ? nullptr : arguments[0].object()));    \
    }))                                                                                                                \
    namespace {                                                                                                        \
        const bool TULO_REGISTRATION_CONCAT(tlfsySizeRegistered, __COUNTER__)                                          \
            = TLFSYBaseCell::registerSizeFunction(Class::staticClassName(), &Class::sizeWithModel);                    \
    }

// The spacer row between floors: page grey, as high as the margin model says.
class TLFSYMarginCell : public TLFSYBaseCell {
    TULO_OBJECT(TLFSYMarginCell, TLFSYBaseCell)
public:
    void initWithFrame(const CGRect& frame) override;
    void handleModel(const Ref<NSObject>&) override { }
    void setTapViewBlock(TapViewBlock) override { }
    static CGSize sizeWithModel(const Ref<NSObject>& model);
};
