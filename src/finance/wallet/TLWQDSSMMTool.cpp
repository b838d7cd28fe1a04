/*
 * Keeps one process-wide flag object and registers its class so that the flag can be reached by
 * class and method name.
 */
#include "src/finance/wallet/TLWQDSSMMTool.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLWQDSSMMTool, TULO_PROPERTY(isHasValidSYMM),
    TULO_CLASS_METHOD("shareWQDTool", [](const Values&) { return Value(TLWQDSSMMTool::shareWQDTool()); }),
    TULO_CLASS_METHOD("setIsHasValidSYMM:", [](const Values& arguments) {
        // Only a JSON true sets the flag; a missing, null or non-boolean argument clears it.
        auto* flag = arguments.empty() ? nullptr : arguments[0].json();
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = flag && flag->is_boolean() && flag->get<bool>();
        return Value();
    }))

Ref<TLWQDSSMMTool> TLWQDSSMMTool::shareWQDTool()
{
    static auto tool = std::make_shared<TLWQDSSMMTool>();
    return tool;
}
