/*
 * Checks that a reply survives mapping: a registered class is created, fed the sample, written
 * back to JSON and compared with what went in. modelValue and propertyValue call each other to
 * write nested models, passing on a depth that stops them on a cycle. compare then walks the
 * sample beside the result and gathers the faults that make up the failure message. It goes by the
 * sample's keys, so a key only the model writes is no fault.
 */
#include "platform/testing/ReplyRoundTrip.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ReplyRoundTrip {

namespace {

    // Guards against a model that holds itself.
    constexpr int maximumDepth = 32;

    Json propertyValue(const NSObject& model, const PropertyInfo& property, int depth);

    Json modelValue(const Ref<NSObject>& model, int depth)
    {
        // Depth starts at 0, so levels 0 to 32 are written; a model that holds itself ends in a
        // null at level 33.
        if (!model || depth > maximumDepth)
            return nullptr;
        Json written = Json::object();
        Json renamings
            = const_cast<NSObject&>(*model).performSelector("replaceKeyWithPropertyName", {}).jsonOr(nullptr);
        for (const auto* property : ClassRegistry::shared().allProperties(model->className())) {
            auto value = propertyValue(*model, *property, depth);
            if (value.is_null())
                continue;
            // Renamings go from property name to reply key, so the result uses the sample's keys.
            // An entry that is not a string makes get throw.
            auto key = renamings.is_object() && renamings.contains(property->name)
                ? renamings[property->name].get<std::string>()
                : property->name;
            written[key] = std::move(value);
        }
        return written;
    }

    // Turns one property into JSON by its declared type. Where an accessor yields nothing, a text,
    // number or flag is written as "", 0 or false, so its key stays in the result; a null makes
    // modelValue drop the key.
    Json propertyValue(const NSObject& model, const PropertyInfo& property, int depth)
    {
        const auto& accessor = *property.accessor;
        switch (property.type) {
        case PropertyType::String:
            return accessor.getString(model).value_or("");
        case PropertyType::Bool:
            return accessor.getInteger(model).value_or(0) != 0;
        case PropertyType::Float:
        case PropertyType::Double:
            return accessor.getDouble(model).value_or(0);
        case PropertyType::UnsignedChar:
        case PropertyType::UnsignedShort:
        case PropertyType::UnsignedInt:
        case PropertyType::UnsignedLongLong:
            return accessor.getUnsigned(model).value_or(0);
        case PropertyType::Char:
        case PropertyType::Short:
        case PropertyType::Int:
        case PropertyType::LongLong:
            return accessor.getInteger(model).value_or(0);
        case PropertyType::Json: {
            auto* value = accessor.getJson(model);
            return value ? *value : Json();
        }
        case PropertyType::Model:
            return modelValue(accessor.getObject(model), depth + 1);
        case PropertyType::ModelArray: {
            Json elements = Json::array();
            // A null element stays in the array as null, so the indexes still line up with the
            // sample's.
            for (const auto& element : accessor.getObjects(model).value_or(std::vector<Ref<NSObject>> {}))
                elements.push_back(modelValue(element, depth + 1));
            return elements;
        }
        // No JSON is written for these, so a sample value under such a key is reported as missing.
        case PropertyType::Object:
            return nullptr;
        }
        return nullptr;
    }

    void compare(const Json& sample, const Json& mapped, const std::string& path, std::vector<std::string>& faults)
    {
        if (sample.is_null())
            return;
        if (sample.is_object()) {
            if (!mapped.is_object()) {
                faults.push_back(path + " (no dictionary came back)");
                return;
            }
            for (const auto& [key, value] : sample.items()) {
                // The root path is empty, so a top key gets no leading dot: "list", then
                // "list[1].name".
                auto childPath = path.empty() ? key : path + "." + key;
                // Tested before the lookup, so a null in the sample is no fault even when its key
                // is absent.
                if (value.is_null())
                    continue;
                if (!mapped.contains(key)) {
                    faults.push_back(childPath + " (missing)");
                    continue;
                }
                compare(value, mapped[key], childPath, faults);
            }
            return;
        }
        if (sample.is_array()) {
            // Arrays of different lengths give one fault for the whole array; their elements are
            // not compared.
            if (!mapped.is_array() || mapped.size() != sample.size()) {
                faults.push_back(path + " (came back as " + JsonDescription::describe(mapped) + ")");
                return;
            }
            for (size_t index = 0; index < sample.size(); ++index)
                compare(sample[index], mapped[index], path + "[" + std::to_string(index) + "]", faults);
            return;
        }
        if (JsonDescription::describe(sample) != JsonDescription::describe(mapped))
            faults.push_back(path + " (came back as " + JsonDescription::describe(mapped) + ")");
    }

}

Json dictionaryOf(const NSObject& model) { return modelValue(const_cast<NSObject&>(model).self(), 0); }

testing::AssertionResult mapsEveryKey(std::string_view className, const Json& sample)
{
    auto model = ClassRegistry::shared().create(className);
    if (!model)
        return testing::AssertionFailure() << std::string(className) << " is not a registered class that can be made";
    if (!model->respondsToSelector("toSelf:"))
        return testing::AssertionFailure() << std::string(className) << " does not answer toSelf:";
    // The answer is not used: the model itself is read back, so toSelf: must fill it in place.
    model->performSelector("toSelf:", { Value(sample) });
    std::vector<std::string> faults;
    compare(sample, dictionaryOf(*model), "", faults);
    if (faults.empty())
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure();
    failure << std::string(className) << " lost keys of its reply:";
    for (const auto& fault : faults)
        failure << "\n  " << fault;
    return failure;
}

}
