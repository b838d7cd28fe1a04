/*
 * Creates crowdfunding rows by class name and gives them a common start-up order. The factory asks
 * the class registry for an instance, then initWithStyle prepares the base cell and lets the
 * subclass build its views. The registered methods offer the same creation and filling to callers
 * that pass loosely typed values.
 */
#include "src/finance/crowdfunding/TLFZCHomePageBaseCell.h"

#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(TLFZCHomePageBaseCell,
    TULO_CLASS_METHOD("getCellWithStyle:reuseIdentifierType:Root:",
        [](const Values& arguments) -> Value {
            // An absent style argument is read as a null JSON value instead of reading past the
            // end of the list.
            auto style = JsonDescription::intValue(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            auto cell = TLFZCHomePageBaseCell::getCellWithStyle(static_cast<UITableViewCellStyle>(style),
                TLFBusArgument::text(arguments, 1), TLFBusArgument::object<UIViewController>(arguments, 2));
            return cell ? Value(cell) : Value();
        }),
    TULO_METHOD("setContent:", [](TLFZCHomePageBaseCell& cell, const Values& arguments) {
        cell.setContent(TLFBusArgument::object<NSObject>(arguments, 0));
        return Value();
    }))

Ref<TLFZCHomePageBaseCell> TLFZCHomePageBaseCell::getCellWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifierType, const Ref<UIViewController>&)
{
    // The identifier doubles as the class name, so a cell class must be registered under it. An
    // unknown name, or a class outside this family, gives null, and callers have to check.
    auto cell = std::dynamic_pointer_cast<TLFZCHomePageBaseCell>(ClassRegistry::shared().create(reuseIdentifierType));
    if (cell)
        cell->initWithStyle(style, reuseIdentifierType);
    return cell;
}

void TLFZCHomePageBaseCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    // Building the views here means a cell from the factory already has them when setContent is
    // first called.
    initSubviews();
}
