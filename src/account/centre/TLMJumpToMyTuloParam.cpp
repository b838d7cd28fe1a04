#include "src/account/centre/TLMJumpToMyTuloParam.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

std::string jumpParameterText(const Values& arguments)
{
    auto* text = arguments.empty() ? nullptr : arguments[0].json();
    return text && text->is_string() ? text->get<std::string>() : std::string();
}

}

// Callers set the fields by key or through their setters.
TULO_REGISTER_CLASS(TLMJumpToMyTuloParam, TULO_PROPERTY(strProp27), TULO_PROPERTY(nav),
    TULO_PROPERTY(jumpToMyTuloVCType), TULO_PROPERTY(strFormVCType),
    TULO_METHOD("setStrProp27:",
        [](TLMJumpToMyTuloParam& self, const Values& arguments) {
            self.strProp27 = jumpParameterText(arguments);
            return Value();
        }),
    TULO_METHOD("setNav:",
        [](TLMJumpToMyTuloParam& self, const Values& arguments) {
            self.nav = arguments.empty() ? nullptr : arguments[0].objectAs<UINavigationController>();
            return Value();
        }),
    TULO_METHOD("setJumpToMyTuloVCType:",
        [](TLMJumpToMyTuloParam& self, const Values& arguments) {
            auto* code = arguments.empty() ? nullptr : arguments[0].json();
            self.jumpToMyTuloVCType = code ? JsonNumber::integerOr<long long>(*code, 0) : 0;
            return Value();
        }),
    TULO_METHOD("setStrFormVCType:", [](TLMJumpToMyTuloParam& self, const Values& arguments) {
        self.strFormVCType = jumpParameterText(arguments);
        return Value();
    }))
