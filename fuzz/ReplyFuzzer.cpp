// Replies as they arrive: parsed, then mapped into every reply model the app registers (nested models and arrays
// included), described and written back, as the request pipeline does with the model a request names. Nothing may
// crash, hang or overflow the stack, whatever the bytes.
#include "fuzz/FuzzInput.h"

#include "src/foundation/ConvertModel.h"
#include "src/foundation/ModelVusk.h"
#include "src/foundation/TuloJSON.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Every registered class a reply maps into, found once.
const std::vector<std::string>& replyModelNames()
{
    static const auto names = [] {
        std::vector<std::string> found;
        auto& registry = ClassRegistry::shared();
        for (auto& name : registry.classNames()) {
            if (name != "ModelVusk" && registry.isSubclass(name, "ModelVusk"))
                found.push_back(name);
        }
        // A registry without models would let every input pass unmapped: the harness is then broken.
        if (found.empty())
            std::abort();
        return found;
    }();
    return names;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(FuzzInput::text(data, size));
    auto reply = JsonDescription::parse(text);
    (void)TuloJSON::JSONValue(text);
    if (!reply)
        return 0;
    (void)JsonDescription::describe(*reply);
    (void)TuloJSON::prettyJSONString(*reply);
    auto& registry = ClassRegistry::shared();
    for (auto& name : replyModelNames()) {
        auto model = std::dynamic_pointer_cast<ModelVusk>(registry.create(name));
        if (!model)
            continue;
        model->toSelf(*reply);
        (void)ConvertModel::convertModelToDicionary(*model);
        (void)ModelVusk::instanceArrayWithKeyValuesArray(name, *reply);
        auto converted = registry.create(name);
        ConvertModel::convertDataFromDictionary(*converted, *reply);
    }
    return 0;
}
