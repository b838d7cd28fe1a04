/*
 * Gives the home floor cells their title header, their tap forwarding and one place to ask for a
 * row size by class name. Sizes come from a table of typed functions filled during static
 * initialisation, or else from a class call through the registry whose answer travels as a JSON
 * object. A floor's header band is counted in its size and the header itself is built in
 * handleModel; both use the same test, so the space reserved matches what is drawn.
 */
#include "src/home/floors/TLFSYBaseCell.h"

#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMSYMargin.h"
#include "src/home/screen/TLFSYCommonHeaderView.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"

#include <string>
#include <unordered_map>

// Registered without a typed size function, so sizeOfCellClass reaches this zero answer through
// the registry.
TULO_REGISTER_CLASS(TLFSYBaseCell,
    TULO_CLASS_METHOD("sizeWithModel:", [](const Values&) -> Value { return TLFSYBaseCell::sizeValue(CGSizeZero); }))

TLFSY_REGISTER_FLOOR_CELL(TLFSYMarginCell)

double TLFSYBaseCell::screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

double TLFSYBaseCell::headerBand(const Ref<NSObject>& model)
{
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    return item && TLFSYCommonHeaderView::floorHasHeader(*item) ? headerHeight : 0;
}

// Describes the header built by the last handleModel, so subclasses read it only after the base
// step has run.
double TLFSYBaseCell::headerBottom() const { return headerView ? CGRectGetMaxY(headerView->frame()) : 0; }

Value TLFSYBaseCell::sizeValue(CGSize size)
{
    return Value(Json { { "width", size.width }, { "height", size.height } });
}

CGSize TLFSYBaseCell::sizeFromValue(const Value& value)
{
    auto* json = value.json();
    if (!json || !json->is_object())
        return CGSizeZero;
    // A missing key or a value that is not a number counts as 0: {"width": 320} gives 320 by 0.
    auto number = [json](const char* key) {
        auto found = json->find(key);
        return found != json->end() && found->is_number() ? found->get<double>() : 0.0;
    };
    return CGSizeMake(number("width"), number("height"));
}

namespace {

// The transparent hash, with std::equal_to<>, lets find take a string_view without building a
// std::string for each lookup.
struct CellNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
};

// Asked for every row of every layout pass: cell names share long prefixes, which a hash does not compare.
using SizeFunctions = std::unordered_map<std::string, TLFSYBaseCell::SizeFunction, CellNameHash, std::equal_to<>>;

SizeFunctions& sizeFunctions()
{
    // Created on first use, because registrations run from static initialisers in several source
    // files, whose relative order is not fixed.
    static SizeFunctions functions;
    return functions;
}

}

bool TLFSYBaseCell::registerSizeFunction(std::string_view className, SizeFunction function)
{
    // Registering a name again replaces its function. The constant true only gives the macro a
    // value to initialise its static with.
    sizeFunctions()[std::string(className)] = function;
    return true;
}

CGSize TLFSYBaseCell::sizeOfCellClass(std::string_view className, const Ref<NSObject>& model)
{
    auto& functions = sizeFunctions();
    if (auto found = functions.find(className); found != functions.end())
        return found->second(model);
    auto& registry = ClassRegistry::shared();
    if (!registry.respondsToClassCall(className, "sizeWithModel:"))
        return CGSizeZero;
    return sizeFromValue(registry.perform(className, "sizeWithModel:", { model ? Value(model) : Value() }));
}

void TLFSYBaseCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
}

void TLFSYBaseCell::handleModel(const Ref<NSObject>& model)
{
    // Done before the early return below, so a reused cell does not keep the title of its previous
    // floor.
    if (headerView) {
        headerView->removeFromSuperview();
        headerView = nullptr;
    }
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    if (!item || !TLFSYCommonHeaderView::floorHasHeader(*item))
        return;
    headerView = std::make_shared<TLFSYCommonHeaderView>();
    headerView->initWithFrame(CGRectMake(0, 0, screenWidth(), headerHeight), item);
    // The cell owns the header and the header owns this block, so a strong capture would form a
    // cycle.
    WeakRef<TLFSYBaseCell> weakSelf = self<TLFSYBaseCell>();
    headerView->blockCtrlPromClicked = [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->blockTap)
            strongSelf->blockTap(0);
    };
    // Above the content view, so that the header stays on top of the floor.
    addSubview(headerView);
}

void TLFSYBaseCell::setTapViewBlock(TapViewBlock) { }

TLDSYCellDelegate::TapViewBlock TLFSYBaseCell::weakTapForwarder(long long offset)
{
    WeakRef<TLFSYBaseCell> weakSelf = self<TLFSYBaseCell>();
    return [weakSelf, offset](long long index) {
        auto strongSelf = weakSelf.lock();
        // blockTap is read at the time of the tap, so a block replaced later is the one called.
        // With offset 1, index 2 is reported as 3.
        if (strongSelf && strongSelf->blockTap)
            strongSelf->blockTap(index + offset);
    };
}

void TLFSYMarginCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    auto grey = ControlStyle::rgbColor(0xF8, 0xF8, 0xF8);
    // Has to follow the base call, which paints both backgrounds white.
    setBackgroundColor(grey);
    contentView()->setBackgroundColor(grey);
}

CGSize TLFSYMarginCell::sizeWithModel(const Ref<NSObject>& model)
{
    // Any other model gives a row of full width and zero height.
    auto margin = std::dynamic_pointer_cast<TLMSYMargin>(model);
    return CGSizeMake(screenWidth(), margin ? static_cast<double>(margin->numHeight) : 0);
}
