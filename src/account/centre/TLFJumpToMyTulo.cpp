/*
 * Passes a jump request on to the application delegate by selector name, so a caller needs no
 * reference to the account screen; called through the registry without arguments, it forwards a
 * null parameter.
 */
#include "src/account/centre/TLFJumpToMyTulo.h"

#include "src/account/centre/TLMJumpToMyTuloParam.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

TULO_REGISTER_CLASS(TLFJumpToMyTulo, TULO_CLASS_METHOD("pushToMyTulosVC:", [](const Values& arguments) {
    TLFJumpToMyTulo::pushToMyTulosVC(arguments.empty() ? nullptr : arguments[0].objectAs<TLMJumpToMyTuloParam>());
    return Value();
}))

void TLFJumpToMyTulo::pushToMyTulosVC(const Ref<TLMJumpToMyTuloParam>& parameter)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    if (delegate)
        ClassRegistry::shared().performOn(*delegate, "pushToMyTulosVC:", { Value(parameter) });
}
