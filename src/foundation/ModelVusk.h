#pragma once

#include "src/foundation/Forward.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The analysis of one type code in the platform's notation ("i", "q", "@", "@\"SBModel\"", ...), shared by
// every property declared with that code.
class ModelVuskType {
public:
    // The shared analysis of a code, made on first request; safe from any thread.
    static const ModelVuskType& cachedTypeWithCode(std::string_view code);

    explicit ModelVuskType(std::string_view code);

    // The code, or the class name alone for the code of a named class.
    const std::string& code() const { return _code; }
    // The class the code names, when that is a registered class or one of the platform's foundation classes;
    // empty for scalars, for "@" and for names no class bears.
    const std::string& typeClass() const { return _typeClass; }
    bool isIdType() const { return _isIdType; }
    bool isNumberType() const { return _isNumberType; }
    bool isFromFoundation() const { return _isFromFoundation; }
    bool isKVCDisabled() const { return _isKVCDisabled; }

    // Membership of the platform's foundation set (NSObject, NSString, NSNumber, NSArray, NSDictionary, ...),
    // by exact name: a subclass is not a member.
    static bool isClassFromFoundation(std::string_view className);

private:
    std::string _code;
    std::string _typeClass;
    bool _isIdType { false };
    bool _isNumberType { false };
    bool _isFromFoundation { false };
    bool _isKVCDisabled { false };
};

// One property as one mapping class reads it. The entries live as long as the process.
class ModelVuskProperty {
public:
    // The registry's entry, with its accessor, and its name: both live as long as the process.
    const PropertyInfo* property { nullptr };
    std::string_view name;
    const ModelVuskType* type { nullptr };
    // The class that declares the property: the registry's own name of it, which lives as long as the process.
    std::string_view srcClass;
    // The reply key the mapping class reads for it: its name unless the class renames it.
    std::string key;
    // Makes a new object of the nested model class, or of the element class of a model array; empty when that
    // class is not a model, in which case the mapper leaves the property alone.
    std::function<Ref<NSObject>()> modelFactory;
};

// One element of a reply array mapped onto models: a filled model, or the mapping of a nested array.
struct ModelVuskArrayElement {
    Ref<ModelVusk> model;
    std::vector<ModelVuskArrayElement> nested;
};

// The mapper under every reply model: fills the registered properties of a subclass from a reply dictionary by
// their names and types. Properties declared by ModelVusk itself and above it are never read.
//
// A key missing from the reply (or null there) gives a string property "" and empties an array property (a
// model array, or a JSON array declared as "NSArray"); every other property keeps its value. A present value
// is converted to the property's type: numbers to their text for strings, number texts to numbers for scalars.
// A value the property cannot hold (an unparsable text for a scalar, a dictionary for a string, any value for
// a property whose class is not a model) leaves the property as it was.
class ModelVusk : public NSObject {
    TULO_OBJECT(ModelVusk, NSObject)
public:
    // A dictionary fills the properties; any other value (null, an array, a string, a number) only empties the
    // array properties.
    void toSelf(const Json& value);
    // Fills the properties from a dictionary; a value that is not one reads as a dictionary without keys.
    void selfWithKeyValues(const Json& dictionary);
    // Empties every array property and touches nothing else.
    void cleanSelf();

    // New models of the registered model class elementClass, one per dictionary of value and in its order, each
    // filled by toSelf; an element that is itself an array gives a nested mapping, and one of another kind (a
    // text, a number, null) is left out. Nothing when value is not an array or elementClass is not a registered
    // model class.
    static std::optional<std::vector<ModelVuskArrayElement>> instanceArrayWithKeyValuesArray(
        std::string_view elementClass, const Json& value);
    // The same for a model class known at compile time; an element that is itself an array cannot be held as a
    // model and is left out too.
    template <class T> static std::optional<std::vector<Ref<T>>> instanceArrayWithKeyValuesArray(const Json& value)
    {
        auto objects = instanceArrayOfClass(T::staticClassName(), value);
        if (!objects)
            return std::nullopt;
        std::vector<Ref<T>> result;
        result.reserve(objects->size());
        for (auto& object : *objects) {
            if (auto typed = std::dynamic_pointer_cast<T>(std::move(object)))
                result.push_back(std::move(typed));
        }
        return result;
    }

    // The properties the mapper reads for a class: the class's own first, then each superclass's up to (not
    // including) ModelVusk, each in declaration order. Computed once per class; safe from any thread. A class
    // that declares none gets an empty list.
    static const std::vector<ModelVuskProperty>& properties(std::string_view className);

    // The reply key of a property: the renamed key when replaceKeyWithPropertyName has one, else the name.
    std::string propertyKey(std::string_view propertyName) const;

    // Optional hooks. std::nullopt means the model does not answer the hook.
    //
    // Property name -> reply key, for properties whose reply key differs from their name (property "ID" reads
    // "id"). Asked once per class, of a new instance; applies to inherited properties too.
    virtual std::optional<std::map<std::string, std::string>> replaceKeyWithPropertyName() const;
    // Reply keys whose properties the mapper leaves alone, present or missing. Asked once per class, of the
    // first model of it mapped, as is ignoreKeysNotContainInDict: every model of a class answers alike.
    virtual std::optional<std::set<std::string>> ignoreProperties() const;
    // Answering true makes a missing or null key leave its property alone instead of resetting it.
    virtual std::optional<bool> ignoreKeysNotContainInDict() const;

private:
    static std::optional<std::vector<Ref<NSObject>>> instanceArrayOfClass(
        std::string_view elementClass, const Json& value);
};
