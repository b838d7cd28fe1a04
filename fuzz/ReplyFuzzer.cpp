// Replies as they arrive: parsed, mapped into reply models (nested models and arrays included), described and
// written back. Nothing may crash, hang or overflow the stack, whatever the bytes.
#include "fuzz/FuzzInput.h"

#include "src/foundation/ConvertModel.h"
#include "src/foundation/SBModel.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

namespace {

class FuzzItem : public SBModel {
    TULO_OBJECT(FuzzItem, SBModel)
public:
    std::string name;
    int count { 0 };
    unsigned short small { 0 };
    double price { 0 };
    bool isOn { false };
    Json extra;
    Ref<FuzzItem> child;
    std::vector<Ref<FuzzItem>> items;
};

}

TULO_REGISTER_CLASS(FuzzItem, TULO_PROPERTY(name), TULO_PROPERTY(count), TULO_PROPERTY(small), TULO_PROPERTY(price),
    TULO_PROPERTY(isOn), TULO_PROPERTY_CLASS(extra, "NSDictionary"), TULO_PROPERTY(child), TULO_PROPERTY(items))

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(FuzzInput::text(data, size));
    auto reply = JsonDescription::parse(text);
    auto container = TuloJSON::JSONValue(text);
    if (!reply)
        return 0;
    (void)JsonDescription::describe(*reply);
    (void)TuloJSON::prettyJSONString(*reply);
    auto model = std::make_shared<FuzzItem>();
    model->toSelf(*reply);
    (void)ModelVusk::instanceArrayWithKeyValuesArray<FuzzItem>(*reply);
    auto converted = std::make_shared<FuzzItem>();
    ConvertModel::convertDataFromDictionary(*converted, *reply);
    (void)ConvertModel::convertModelToDicionary(*model);
    return 0;
}
