/*
 * Walks the property list of an object's class to write the object out as JSON or to fill it from
 * JSON. Both directions look properties up by name through the class info, and both descend into
 * nested models by calling themselves. Writing picks the getter from the property's declared type;
 * reading makes nested objects through the class registry and leaves other values to key-value
 * assignment. An object without class info gives an empty dictionary and takes nothing in.
 */
#include "src/foundation/ConvertModel.h"

#include "src/foundation/SBModel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

namespace ConvertModel {

namespace {

    // Null for a null reference as well as for an object of another class, so callers need one
    // test.
    const SBModel* asReplyModel(const Ref<NSObject>& object) { return dynamic_cast<const SBModel*>(object.get()); }

}

Json convertModelToDicionary(const NSObject& object)
{
    Json dictionary = Json::object();
    auto* info = object.classInfo();
    if (!info)
        return dictionary;
    for (auto& property : info->properties) {
        auto& accessor = *property.accessor;
        switch (property.type) {
        case PropertyType::String:
            // The unchecked dereferences in this switch rely on the accessor answering the getter
            // that belongs to the declared type.
            dictionary[property.name] = *accessor.getString(object);
            break;
        case PropertyType::Bool:
            // Booleans come through the integer getter; the comparison makes them true or false in
            // the JSON, not 1 or 0.
            dictionary[property.name] = *accessor.getInteger(object) != 0;
            break;
        case PropertyType::Float:
        case PropertyType::Double:
            dictionary[property.name] = *accessor.getDouble(object);
            break;
        case PropertyType::UnsignedChar:
        case PropertyType::UnsignedShort:
        case PropertyType::UnsignedInt:
        case PropertyType::UnsignedLongLong:
            // Kept apart from the signed types, as the upper half of the 64-bit unsigned range
            // does not fit a signed integer.
            dictionary[property.name] = *accessor.getUnsigned(object);
            break;
        case PropertyType::Char:
        case PropertyType::Short:
        case PropertyType::Int:
        case PropertyType::LongLong:
            dictionary[property.name] = *accessor.getInteger(object);
            break;
        case PropertyType::Json:
            if (auto* value = accessor.getJson(object); value && !value->is_null())
                dictionary[property.name] = *value;
            break;
        case PropertyType::Model:
            if (auto* model = asReplyModel(accessor.getObject(object)))
                dictionary[property.name] = convertModelToDicionary(*model);
            break;
        case PropertyType::ModelArray: {
            Json elements = Json::array();
            // A missing array is written as an empty one, so the key is still there. Skipped
            // elements leave no gap: three elements with one that is not an SBModel give two.
            for (auto& element : accessor.getObjects(object).value_or(std::vector<Ref<NSObject>> {})) {
                if (auto* model = asReplyModel(element))
                    elements.push_back(convertModelToDicionary(*model));
            }
            dictionary[property.name] = std::move(elements);
            break;
        }
        case PropertyType::Object:
            break;
        }
    }
    return dictionary;
}

void convertDataFromDictionary(NSObject& object, const Json& dictionary)
{
    auto* info = object.classInfo();
    if (!info || !dictionary.is_object())
        return;
    for (auto& property : info->properties) {
        auto found = dictionary.find(property.name);
        if (found == dictionary.end() || found->is_null())
            continue;
        if (found->is_object() && property.type == PropertyType::Model) {
            auto nested = createInstanceByClassName(getClassName(property.typeCode));
            if (!nested)
                continue;
            // The new object replaces the one held before and is not merged with it, so fields
            // absent from the dictionary keep the new object's initial values. It is filled before
            // the setter sees it.
            convertDataFromDictionary(*nested, *found);
            property.accessor->setObject(object, std::move(nested));
            continue;
        }
        // Containers reach only JSON properties; a string or a number field cannot hold one.
        if (found->is_structured() && property.type != PropertyType::Json)
            continue;
        object.setValueForKey(property.name, Value(*found));
    }
}

std::string getClassName(std::string_view description)
{
    auto first = description.find('"');
    if (first == std::string_view::npos)
        return {};
    auto second = description.find('"', first + 1);
    if (second == std::string_view::npos)
        return {};
    // For @"SBModel" the quotes stand at 1 and 9, so 7 characters from index 2 are taken: SBModel.
    return std::string(description.substr(first + 1, second - first - 1));
}

Ref<NSObject> createInstanceByClassName(std::string_view className)
{
    return ClassRegistry::shared().create(className);
}

}
