/*
 * Registers the jump request's four fields both as properties and as setter selectors, so it can
 * be filled by name alone.
 */
#include "src/account/centre/TLMJumpToMyTuloParam.h"

#include "src/foundation/NamedSetters.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// Callers set the fields by key or through their setters.
TULO_REGISTER_CLASS(TLMJumpToMyTuloParam, TULO_PROPERTY(strProp27), TULO_PROPERTY(nav),
    TULO_PROPERTY(jumpToMyTuloVCType), TULO_PROPERTY(strFormVCType),
    TULO_METHOD("setStrProp27:", (NamedSetters::setText<TLMJumpToMyTuloParam, &TLMJumpToMyTuloParam::strProp27>)),
    TULO_METHOD("setNav:",
        [](TLMJumpToMyTuloParam& self, const Values& arguments) {
            // A call without an argument clears the controller, which stands for the account tab's
            // own.
            self.nav = arguments.empty() ? nullptr : arguments[0].objectAs<UINavigationController>();
            return Value();
        }),
    TULO_METHOD("setJumpToMyTuloVCType:",
        [](TLMJumpToMyTuloParam& self, const Values& arguments) {
            auto* code = arguments.empty() ? nullptr : arguments[0].json();
            // The code falls back to 0 when the argument is missing, holds no JSON or cannot be
            // read as an integer.
            self.jumpToMyTuloVCType = code ? JsonNumber::integerOr<long long>(*code, 0) : 0;
            return Value();
        }),
    TULO_METHOD(
        "setStrFormVCType:", (NamedSetters::setText<TLMJumpToMyTuloParam, &TLMJumpToMyTuloParam::strFormVCType>)))
