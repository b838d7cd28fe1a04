#include "src/foundation/ModelVusk.h"

#include "platform/core/Json.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <typeinfo>
#include <unordered_map>
#include <variant>

// By selector text too, so that code that knows models only by class name (the reply round-trip check of the
// tests) can fill one and read its key renamings.
TULO_REGISTER_CLASS(ModelVusk,
    TULO_METHOD("toSelf:",
        [](ModelVusk& model, const Values& arguments) {
            model.toSelf(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("replaceKeyWithPropertyName", [](ModelVusk& model, const Values&) {
        auto renamings = model.replaceKeyWithPropertyName();
        return renamings ? Value(Json(*renamings)) : Value();
    }))

namespace {

struct TransparentHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};

template <class Entry>
using NameMap = std::unordered_map<std::string, std::unique_ptr<const Entry>, TransparentHash, std::equal_to<>>;

// Caches that grow on first use and live for the process; entries never move once made.
template <class Entry> class Cache {
public:
    const Entry* find(std::string_view name) const
    {
        std::shared_lock lock(_mutex);
        auto found = _entries.find(name);
        return found == _entries.end() ? nullptr : found->second.get();
    }
    // Keeps the entry another thread may have added first.
    const Entry& add(std::string_view name, std::unique_ptr<const Entry> entry)
    {
        std::unique_lock lock(_mutex);
        auto [position, added] = _entries.try_emplace(std::string(name), std::move(entry));
        return *position->second;
    }

private:
    mutable std::shared_mutex _mutex;
    NameMap<Entry> _entries; // Guarded by _mutex.
};

Cache<ModelVuskType>& typeCache()
{
    static auto* cache = new Cache<ModelVuskType>;
    return *cache;
}

Cache<std::vector<ModelVuskProperty>>& propertyListCache()
{
    static auto* cache = new Cache<std::vector<ModelVuskProperty>>;
    return *cache;
}

constexpr std::string_view modelRootName = "ModelVusk";

bool isArrayClass(std::string_view name) { return name == "NSArray" || name == "NSMutableArray"; }

bool isModelClass(std::string_view name)
{
    return !name.empty() && ClassRegistry::shared().isSubclass(name, modelRootName);
}

std::function<Ref<NSObject>()> modelFactoryOf(std::string_view className)
{
    if (!isModelClass(className))
        return {};
    if (auto* info = ClassRegistry::shared().find(className))
        return info->factory;
    return {};
}

// A reply number as the mapper carries it between reading and assigning.
using Number = std::variant<long long, unsigned long long, double>;

// Reads a number as the shared number formatter of the platform does with its default settings: an optional
// sign, digits with an optional fraction, and an optional exponent; nothing else, not even spaces. Integers
// stay exact up to 64 bits.
std::optional<Number> numberFromText(std::string_view text)
{
    size_t index = 0;
    auto isDigit = [&text](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    if (index < text.size() && (text[index] == '+' || text[index] == '-'))
        ++index;
    auto mantissaStart = index;
    while (isDigit(index))
        ++index;
    auto digits = index - mantissaStart;
    bool isInteger = true;
    if (index < text.size() && text[index] == '.') {
        isInteger = false;
        ++index;
        auto fractionStart = index;
        while (isDigit(index))
            ++index;
        digits += index - fractionStart;
    }
    if (!digits)
        return std::nullopt;
    if (index < text.size() && (text[index] == 'e' || text[index] == 'E')) {
        isInteger = false;
        ++index;
        if (index < text.size() && (text[index] == '+' || text[index] == '-'))
            ++index;
        if (!isDigit(index))
            return std::nullopt;
        while (isDigit(index))
            ++index;
    }
    if (index != text.size())
        return std::nullopt;

    // from_chars takes no leading '+'.
    if (text.front() == '+')
        text.remove_prefix(1);
    auto* end = text.data() + text.size();
    if (isInteger) {
        long long integer = 0;
        if (auto result = std::from_chars(text.data(), end, integer); result.ec == std::errc {} && result.ptr == end)
            return integer;
        unsigned long long natural = 0;
        if (auto result = std::from_chars(text.data(), end, natural); result.ec == std::errc {} && result.ptr == end)
            return natural;
    }
    double floating = 0;
    if (auto result = std::from_chars(text.data(), end, floating); result.ec == std::errc {} && result.ptr == end)
        return floating;
    return std::nullopt;
}

std::optional<Number> numberFromJson(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::boolean:
        return static_cast<long long>(value.get<bool>());
    case Json::value_t::number_integer:
        return value.get<long long>();
    case Json::value_t::number_unsigned:
        return value.get<unsigned long long>();
    case Json::value_t::number_float:
        return value.get<double>();
    default:
        return std::nullopt;
    }
}

Json jsonFromNumber(const Number& number)
{
    return std::visit([](auto value) { return Json(value); }, number);
}

void assignNumber(NSObject& object, const PropertyInfo& property, const Number& number)
{
    auto& accessor = *property.accessor;
    if (property.type == PropertyType::Float || property.type == PropertyType::Double) {
        accessor.setDouble(object, std::visit([](auto value) { return static_cast<double>(value); }, number));
        return;
    }
    if (property.type == PropertyType::Bool) {
        accessor.setInteger(object, std::visit([](auto value) { return value != 0; }, number));
        return;
    }
    if (auto* integer = std::get_if<long long>(&number)) {
        accessor.setInteger(object, *integer);
        return;
    }
    if (auto* natural = std::get_if<unsigned long long>(&number)) {
        accessor.setUnsigned(object, *natural);
        return;
    }
    // A fraction is cut toward zero as the platform's integer readings do; a value no 64-bit integer holds
    // (infinite, not a number, out of range) leaves the property as it was.
    double floating = std::trunc(std::get<double>(number));
    if (floating >= -9223372036854775808.0 && floating < 9223372036854775808.0)
        accessor.setInteger(object, static_cast<long long>(floating));
    else if (floating >= 0 && floating < 18446744073709551616.0)
        accessor.setUnsigned(object, static_cast<unsigned long long>(floating));
}

void assignScalar(NSObject& object, const PropertyInfo& property, const Json& value)
{
    if (value.is_string()) {
        auto& text = value.get_ref<const std::string&>();
        if (property.type == PropertyType::Bool) {
            property.accessor->setInteger(object, JsonDescription::boolValue(text));
            return;
        }
        // An unparsable text keeps the previous value rather than zeroing it.
        if (auto number = numberFromText(text))
            assignNumber(object, property, *number);
        return;
    }
    if (auto number = numberFromJson(value))
        assignNumber(object, property, *number);
}

void assignJson(NSObject& object, const ModelVuskProperty& entry, const Json& value)
{
    auto& accessor = *entry.property.accessor;
    auto& declaredClass = entry.type->code();
    if (isArrayClass(declaredClass)) {
        accessor.setJson(object, value.is_array() ? value : Json::array({ value }));
        return;
    }
    if (entry.type->isNumberType()) {
        if (value.is_string()) {
            auto number = numberFromText(value.get_ref<const std::string&>());
            accessor.setJson(object, number ? jsonFromNumber(*number) : Json());
        } else if (value.is_number() || value.is_boolean()) {
            accessor.setJson(object, value);
        }
        return;
    }
    if (declaredClass == "NSDictionary" || declaredClass == "NSMutableDictionary") {
        if (value.is_object())
            accessor.setJson(object, value);
        return;
    }
    accessor.setJson(object, value);
}

Ref<NSObject> makeFilledModel(const std::function<Ref<NSObject>()>& factory, const Json& value)
{
    auto object = factory();
    auto* model = dynamic_cast<ModelVusk*>(object.get());
    if (!model)
        return nullptr;
    model->toSelf(value);
    return object;
}

void assignPresent(NSObject& object, const ModelVuskProperty& entry, const Json& value)
{
    auto& property = entry.property;
    auto& accessor = *property.accessor;
    switch (property.type) {
    case PropertyType::String:
        if (value.is_string())
            accessor.setString(object, std::string(value.get_ref<const std::string&>()));
        else if (value.is_number() || value.is_boolean())
            accessor.setString(object, JsonDescription::describe(value));
        return;
    case PropertyType::Model:
        // A property whose class is not a model (an image, a view) is for the screen; no reply fills it.
        if (entry.modelFactory) {
            if (auto nested = makeFilledModel(entry.modelFactory, value))
                accessor.setObject(object, std::move(nested));
        }
        return;
    case PropertyType::ModelArray: {
        if (!entry.modelFactory || !value.is_array())
            return;
        std::vector<Ref<NSObject>> elements;
        elements.reserve(value.size());
        for (auto& element : value) {
            // A typed array holds models only; a nested array cannot be one of them.
            if (element.is_array())
                continue;
            if (auto model = makeFilledModel(entry.modelFactory, element))
                elements.push_back(std::move(model));
        }
        accessor.setObjects(object, std::move(elements));
        return;
    }
    case PropertyType::Json:
        assignJson(object, entry, value);
        return;
    case PropertyType::Object:
        return;
    default:
        assignScalar(object, property, value);
    }
}

// Whether missing values and cleaning reset this property: strings to "" (missing only), arrays to nothing.
bool isArrayProperty(const ModelVuskProperty& entry)
{
    return entry.property.type == PropertyType::ModelArray
        || (entry.property.type == PropertyType::Json && isArrayClass(entry.type->code()));
}

void emptyArray(NSObject& object, const ModelVuskProperty& entry)
{
    if (entry.property.type == PropertyType::ModelArray)
        entry.property.accessor->setObjects(object, {});
    else
        entry.property.accessor->setJson(object, Json());
}

void assignMissing(NSObject& object, const ModelVuskProperty& entry)
{
    if (entry.property.type == PropertyType::String)
        entry.property.accessor->setString(object, std::string());
    else if (isArrayProperty(entry))
        emptyArray(object, entry);
}

std::vector<ModelVuskProperty> buildPropertyList(std::string_view className, const ModelVusk* prototype)
{
    auto& registry = ClassRegistry::shared();
    Ref<NSObject> madePrototype;
    if (!prototype) {
        madePrototype = registry.create(className);
        prototype = dynamic_cast<const ModelVusk*>(madePrototype.get());
    }
    auto renames = prototype ? prototype->replaceKeyWithPropertyName() : std::nullopt;

    std::vector<ModelVuskProperty> list;
    auto* info = registry.find(className);
    // The depth bound guards against a cycle made by a mistaken registration.
    for (int depth = 0; info && info->name != modelRootName && depth < 64; ++depth) {
        for (auto& property : info->properties) {
            ModelVuskProperty entry;
            entry.property = property;
            entry.name = property.name;
            entry.type = &ModelVuskType::cachedTypeWithCode(property.typeCode);
            entry.srcClass = info->name;
            entry.key = property.name;
            if (renames) {
                if (auto found = renames->find(property.name); found != renames->end())
                    entry.key = found->second;
            }
            if (property.type == PropertyType::Model || property.type == PropertyType::ModelArray)
                entry.modelFactory = modelFactoryOf(property.className);
            list.push_back(std::move(entry));
        }
        if (info->superclassName.empty())
            break;
        info = registry.find(info->superclassName);
    }
    return list;
}

const std::vector<ModelVuskProperty>& propertyListOf(std::string_view className, const ModelVusk* prototype)
{
    auto& cache = propertyListCache();
    if (auto* list = cache.find(className))
        return *list;
    auto list = buildPropertyList(className, prototype);
    // A class without properties is looked at again next time: its registration may still be completed.
    static const std::vector<ModelVuskProperty> empty;
    if (list.empty())
        return empty;
    return cache.add(className, std::make_unique<const std::vector<ModelVuskProperty>>(std::move(list)));
}

// The list of the model's own class. Every model of a reply asks for it: a table of the thread's own, by the
// object's dynamic type, spares the shared cache's lock and the hashing of the class name. Its entries point into
// the shared cache, whose lists never change once made; a class without properties is not kept, as there.
const std::vector<ModelVuskProperty>& propertyListOfModel(const ModelVusk& model)
{
    thread_local std::unordered_map<const std::type_info*, const std::vector<ModelVuskProperty>*> byType;
    const std::type_info* type = &typeid(model);
    if (auto found = byType.find(type); found != byType.end())
        return *found->second;
    auto& list = propertyListOf(model.className(), &model);
    if (!list.empty())
        byType.emplace(type, &list);
    return list;
}
}

// MARK: - ModelVuskType

bool ModelVuskType::isClassFromFoundation(std::string_view className)
{
    static constexpr std::string_view foundationClasses[] = {
        "NSObject",
        "NSURL",
        "NSDate",
        "NSNumber",
        "NSDecimalNumber",
        "NSData",
        "NSMutableData",
        "NSArray",
        "NSMutableArray",
        "NSDictionary",
        "NSMutableDictionary",
        "NSString",
        "NSMutableString",
    };
    for (auto name : foundationClasses) {
        if (name == className)
            return true;
    }
    return false;
}

const ModelVuskType& ModelVuskType::cachedTypeWithCode(std::string_view code)
{
    auto& cache = typeCache();
    if (auto* type = cache.find(code))
        return *type;
    return cache.add(code, std::make_unique<const ModelVuskType>(code));
}

ModelVuskType::ModelVuskType(std::string_view code)
    : _code(code)
{
    if (code == "@") {
        _isIdType = true;
    } else if (code.empty()) {
        _isKVCDisabled = true;
    } else if (code.size() > 3 && code.starts_with("@\"")) {
        _code = std::string(code.substr(2, code.size() - 3));
        if (isClassFromFoundation(_code) || ClassRegistry::shared().find(_code))
            _typeClass = _code;
        _isFromFoundation = isClassFromFoundation(_typeClass);
        _isNumberType = _typeClass == "NSNumber" || _typeClass == "NSDecimalNumber";
    } else if (code == ":" || code == "^{objc_ivar=}" || code == "^{objc_method=}") {
        // Selectors and runtime handles cannot be assigned by name.
        _isKVCDisabled = true;
    }
    if (_code.size() == 1) {
        char lowered = static_cast<char>(_code[0] | 0x20);
        if (lowered == 'i' || lowered == 'f' || lowered == 'd' || lowered == 'q' || lowered == 'c')
            _isNumberType = true;
    }
}

// MARK: - ModelVusk

void ModelVusk::toSelf(const Json& value)
{
    if (value.is_object())
        selfWithKeyValues(value);
    else
        cleanSelf();
}

void ModelVusk::selfWithKeyValues(const Json& dictionary)
{
    auto& list = propertyListOfModel(*this);
    if (list.empty())
        return;
    auto ignored = ignoreProperties();
    bool keepsMissing = ignoreKeysNotContainInDict().value_or(false);
    bool isDictionary = dictionary.is_object();
    for (auto& entry : list) {
        if (ignored && ignored->count(entry.key))
            continue;
        const Json* value = nullptr;
        if (isDictionary) {
            if (auto found = dictionary.find(entry.key); found != dictionary.end() && !found->is_null())
                value = &*found;
        }
        if (value)
            assignPresent(*this, entry, *value);
        else if (!keepsMissing)
            assignMissing(*this, entry);
    }
}

void ModelVusk::cleanSelf()
{
    for (auto& entry : propertyListOfModel(*this)) {
        if (isArrayProperty(entry))
            emptyArray(*this, entry);
    }
}

std::optional<std::vector<ModelVuskArrayElement>> ModelVusk::instanceArrayWithKeyValuesArray(
    std::string_view elementClass, const Json& value)
{
    auto factory = modelFactoryOf(elementClass);
    if (!factory || !value.is_array())
        return std::nullopt;
    std::vector<ModelVuskArrayElement> result;
    result.reserve(value.size());
    for (auto& element : value) {
        ModelVuskArrayElement mapped;
        if (element.is_array())
            mapped.nested = std::move(*instanceArrayWithKeyValuesArray(elementClass, element));
        else
            mapped.model = std::dynamic_pointer_cast<ModelVusk>(makeFilledModel(factory, element));
        result.push_back(std::move(mapped));
    }
    return result;
}

std::optional<std::vector<Ref<NSObject>>> ModelVusk::instanceArrayOfClass(
    std::string_view elementClass, const Json& value)
{
    auto factory = modelFactoryOf(elementClass);
    if (!factory || !value.is_array())
        return std::nullopt;
    std::vector<Ref<NSObject>> result;
    result.reserve(value.size());
    for (auto& element : value) {
        if (element.is_array())
            continue;
        if (auto model = makeFilledModel(factory, element))
            result.push_back(std::move(model));
    }
    return result;
}

const std::vector<ModelVuskProperty>& ModelVusk::properties(std::string_view className)
{
    return propertyListOf(className, nullptr);
}

std::string ModelVusk::propertyKey(std::string_view propertyName) const
{
    if (auto renames = replaceKeyWithPropertyName()) {
        if (auto found = renames->find(std::string(propertyName)); found != renames->end())
            return found->second;
    }
    return std::string(propertyName);
}

std::optional<std::map<std::string, std::string>> ModelVusk::replaceKeyWithPropertyName() const { return std::nullopt; }

std::optional<std::set<std::string>> ModelVusk::ignoreProperties() const { return std::nullopt; }

std::optional<bool> ModelVusk::ignoreKeysNotContainInDict() const { return std::nullopt; }
