#include "src/shell/TLFSchemeData.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(TLFSchemeData, TULO_SHARED([] { return TLFSchemeData::shareInstance(); }),
    TULO_METHOD("isSchemeUrl:",
        [](TLFSchemeData& self, const Values& arguments) {
            auto* URL = arguments.empty() ? nullptr : arguments[0].json();
            return Value(URL && URL->is_string() && self.isSchemeUrl(URL->get<std::string>()));
        }),
    TULO_METHOD("schemeUrl:schemeData:controller:", [](TLFSchemeData& self, const Values& arguments) {
        auto* URL = arguments.empty() ? nullptr : arguments[0].json();
        if (!URL || !URL->is_string())
            return Value(false);
        auto data = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
        auto controller = arguments.size() > 2 ? arguments[2].objectAs<UIViewController>() : nullptr;
        return Value(self.schemeUrl(URL->get<std::string>(), data, controller));
    }))

Ref<TLFSchemeData> TLFSchemeData::shareInstance()
{
    static const Ref<TLFSchemeData> instance = std::make_shared<TLFSchemeData>();
    return instance;
}

bool TLFSchemeData::isSchemeUrl(const std::string&) const { return false; }

bool TLFSchemeData::schemeUrl(const std::string&, const Json&, const Ref<UIViewController>&) { return false; }
