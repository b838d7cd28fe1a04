#include "src/foundation/ModelVusk.h"
#include "src/foundation/ModelVuskTaking.h"

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/core/ThreadCache.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>
#include <shared_mutex>
#include <typeindex>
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

// Set while toSelfTakingReply fills from a reply its caller has given up; every other mapping clears it for its own
// time, so a model's constructor that maps a value of its own never gives that value away.
thread_local bool isTakingReply = false;

class TakingScope {
public:
    explicit TakingScope(bool isTaking)
        : _saved(isTakingReply)
    {
        isTakingReply = isTaking;
    }
    ~TakingScope() { isTakingReply = _saved; }
    TakingScope(const TakingScope&) = delete;
    TakingScope& operator=(const TakingScope&) = delete;

private:
    bool _saved;
};

// A reply's value for a JSON property: moved into the property when the reply is given up and the property is a
// plain field (whose setter only assigns, and whose getter names the field), else copied through the setter.
void setJsonOf(NSObject& object, const PropertyAccessor& accessor, const Json& value, bool mayTake)
{
    if (mayTake && typeid(accessor) == typeid(RegistrationDetail::FieldAccessor<Json>)) {
        *const_cast<Json*>(accessor.getJson(object)) = std::move(const_cast<Json&>(value));
        return;
    }
    accessor.setJson(object, value);
}

void assignJson(NSObject& object, const ModelVuskProperty& entry, const Json& value, bool mayTake)
{
    auto& accessor = *entry.property->accessor;
    auto& declaredClass = entry.type->code();
    if (isArrayClass(declaredClass)) {
        // Not through a conditional expression, which would copy an array once more before the setter does.
        if (value.is_array())
            setJsonOf(object, accessor, value, mayTake);
        else
            accessor.setJson(object, Json::array({ value }));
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
            setJsonOf(object, accessor, value, mayTake);
        return;
    }
    setJsonOf(object, accessor, value, mayTake);
}

// Whether missing values and cleaning reset this property: strings to "" (missing only), arrays to nothing.
bool isArrayProperty(const ModelVuskProperty& entry)
{
    return entry.property->type == PropertyType::ModelArray
        || (entry.property->type == PropertyType::Json && isArrayClass(entry.type->code()));
}

void emptyArray(NSObject& object, const ModelVuskProperty& entry)
{
    if (entry.property->type == PropertyType::ModelArray)
        entry.property->accessor->setObjects(object, {});
    else
        entry.property->accessor->setJson(object, Json());
}

void assignMissing(NSObject& object, const ModelVuskProperty& entry)
{
    if (entry.property->type == PropertyType::String)
        entry.property->accessor->setString(object, std::string());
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

    // Each class's list is kept for the whole run: sized exactly, as growing it by doubling would keep up to half
    // of it unused.
    std::vector<const ClassInfo*> declaring;
    size_t count = 0;
    auto* info = registry.find(className);
    // The depth bound guards against a cycle made by a mistaken registration.
    for (int depth = 0; info && info->name != modelRootName && depth < 64; ++depth) {
        declaring.push_back(info);
        count += info->properties.size();
        if (info->superclassName.empty())
            break;
        info = registry.find(info->superclassName);
    }
    std::vector<ModelVuskProperty> list;
    list.reserve(count);
    for (auto* info : declaring) {
        for (auto& property : info->properties) {
            ModelVuskProperty entry;
            entry.property = &property;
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

struct MappingTable;

// What a missing or null key does to its property.
enum class MissingAction { None, EmptyString, EmptyArray };

// What the mapper keeps beside one property of one class.
struct MappingSlot {
    // The key is in the class's ignoreProperties.
    bool isIgnored { false };
    // Another property reads the same reply key, so a given-up reply's value is copied, not moved, to each.
    bool sharesKey { false };
    MissingAction missing { MissingAction::None };
    // The table of the models the property's factory makes, once the first has been made; a cache of
    // tableOfModel, which never changes its answer for a type once it has one.
    mutable std::atomic<const MappingTable*> nested { nullptr };
};

// The mapping of one model class (one C++ type), made once from the first model of it: its property list and
// the answers of its hooks, which every model of the class would give alike.
struct MappingTable {
    const std::type_info* type { nullptr };
    const std::vector<ModelVuskProperty>* properties { nullptr };
    std::vector<MappingSlot> slots; // One per property, in the list's order.
    // The indexes of the properties in the order of their keys, as a reply dictionary keeps its keys, without
    // the ignored ones and those no reply value fills.
    std::vector<size_t> byKey;
    bool keepsMissing { false };
    // Per property, whether a model just made by the class's factory already holds what a missing key would set
    // (an empty text or an empty array), so that the reset can be left out for it. Learnt from the first model
    // made, before it is filled.
    mutable std::once_flag creationLearnt;
    mutable std::vector<char> isResetAtCreation;
};

MissingAction missingActionOf(const ModelVuskProperty& entry)
{
    if (entry.property->type == PropertyType::String)
        return MissingAction::EmptyString;
    return isArrayProperty(entry) ? MissingAction::EmptyArray : MissingAction::None;
}

// Whether a new model already holds what the missing action would set.
bool isResetIn(const NSObject& fresh, const ModelVuskProperty& entry, MissingAction action)
{
    auto& accessor = *entry.property->accessor;
    switch (action) {
    case MissingAction::None:
        return true;
    case MissingAction::EmptyString: {
        auto text = accessor.getString(fresh);
        return text && text->empty();
    }
    case MissingAction::EmptyArray:
        if (entry.property->type == PropertyType::ModelArray) {
            auto objects = accessor.getObjects(fresh);
            return objects && objects->empty();
        }
        auto* json = accessor.getJson(fresh);
        return json && json->is_null();
    }
    return false;
}

std::unique_ptr<const MappingTable> buildTable(const ModelVusk& model)
{
    auto& list = propertyListOf(model.className(), &model);
    if (list.empty())
        return nullptr;
    auto table = std::make_unique<MappingTable>();
    table->type = &typeid(model);
    table->properties = &list;
    table->slots = std::vector<MappingSlot>(list.size());
    if (auto ignored = model.ignoreProperties()) {
        for (size_t index = 0; index < list.size(); ++index)
            table->slots[index].isIgnored = ignored->count(list[index].key) != 0;
    }
    for (size_t index = 0; index < list.size(); ++index) {
        table->slots[index].missing = missingActionOf(list[index]);
        if (!table->slots[index].isIgnored && list[index].property->type != PropertyType::Object)
            table->byKey.push_back(index);
    }
    std::stable_sort(table->byKey.begin(), table->byKey.end(),
        [&list](size_t left, size_t right) { return list[left].key < list[right].key; });
    for (size_t at = 1; at < table->byKey.size(); ++at) {
        auto previous = table->byKey[at - 1];
        auto index = table->byKey[at];
        if (list[previous].key == list[index].key)
            table->slots[previous].sharesKey = table->slots[index].sharesKey = true;
    }
    table->keepsMissing = model.ignoreKeysNotContainInDict().value_or(false);
    return table;
}

// The table of the model's own type; nullptr for a class without properties, which is looked at again next
// time as its list is. Every top-level model asks: a table of the thread's own spares the shared lock.
const MappingTable* tableOfModel(const ModelVusk& model)
{
    struct TablesByType {
        std::unordered_map<const std::type_info*, const MappingTable*> tables;
    };
    auto* byType = threadCache<TablesByType>();
    const std::type_info* type = &typeid(model);
    if (byType) {
        if (auto found = byType->tables.find(type); found != byType->tables.end())
            return found->second;
    }

    struct Shared {
        std::shared_mutex mutex;
        std::unordered_map<std::type_index, std::unique_ptr<const MappingTable>> tables; // Guarded by mutex.
    };
    static auto* shared = new Shared;
    const MappingTable* table = nullptr;
    {
        std::shared_lock lock(shared->mutex);
        if (auto found = shared->tables.find(*type); found != shared->tables.end())
            table = found->second.get();
    }
    if (!table) {
        auto built = buildTable(model);
        if (!built)
            return nullptr;
        std::unique_lock lock(shared->mutex);
        // Keeps the table another thread may have added first.
        table = shared->tables.try_emplace(*type, std::move(built)).first->second.get();
    }
    if (byType)
        byType->tables.emplace(type, table);
    return table;
}

// Whether the model being filled has just been made by its class's factory.
enum class Creation { Earlier, JustMade };

void fillFromDictionary(ModelVusk& model, const MappingTable& table, const Json::object_t& dictionary, Creation);

// Reads the values a model of the table's type holds when made, from one just made and not yet filled.
void learnCreation(const MappingTable& table, const ModelVusk& justMade)
{
    std::call_once(table.creationLearnt, [&table, &justMade] {
        auto& list = *table.properties;
        table.isResetAtCreation.resize(list.size());
        for (size_t index = 0; index < list.size(); ++index)
            table.isResetAtCreation[index] = isResetIn(justMade, list[index], table.slots[index].missing);
    });
}
void clean(ModelVusk& model, const MappingTable& table);

void fill(ModelVusk& model, const MappingTable& table, const Json& value, Creation creation)
{
    if (value.is_object())
        fillFromDictionary(model, table, value.get_ref<const Json::object_t&>(), creation);
    else
        clean(model, table);
}

// A new model from the factory of a nested property (or of an array's element class), filled by toSelf;
// nullptr when the factory makes no model. `known` keeps the table of the class the factory makes, so that the
// models of a reply's arrays go straight to it.
Ref<NSObject> makeFilledModel(
    const std::function<Ref<NSObject>()>& factory, std::atomic<const MappingTable*>& known, const Json& value)
{
    auto object = factory();
    if (!object)
        return nullptr;
    NSObject& made = *object;
    auto* table = known.load(std::memory_order_acquire);
    // The same type as the model the table was made from is a ModelVusk: no dynamic cast is needed.
    if (table && typeid(made) == *table->type) {
        learnCreation(*table, static_cast<ModelVusk&>(made));
        fill(static_cast<ModelVusk&>(made), *table, value, Creation::JustMade);
        return object;
    }
    auto* model = dynamic_cast<ModelVusk*>(&made);
    if (!model)
        return nullptr;
    table = tableOfModel(*model);
    if (!table)
        return object; // Nothing to fill.
    known.store(table, std::memory_order_release);
    learnCreation(*table, *model);
    fill(*model, *table, value, Creation::JustMade);
    return object;
}

// The models of a reply array, one for each element that is a dictionary: a typed array holds models only, and
// an element of another kind (a nested array, a text, a number, null) names no model, where a blank one would
// show as a row of nothing.
std::vector<Ref<NSObject>> modelsOfArray(
    const std::function<Ref<NSObject>()>& factory, std::atomic<const MappingTable*>& known, const Json::array_t& array)
{
    std::vector<Ref<NSObject>> models;
    models.reserve(array.size());
    for (auto& element : array) {
        if (!element.is_object())
            continue;
        if (auto model = makeFilledModel(factory, known, element))
            models.push_back(std::move(model));
    }
    return models;
}

void assignPresent(ModelVusk& object, const ModelVuskProperty& entry, const MappingSlot& slot, const Json& value)
{
    auto& property = *entry.property;
    auto& accessor = *property.accessor;
    bool mayTake = isTakingReply && !slot.sharesKey;
    switch (property.type) {
    case PropertyType::String:
        if (value.is_string() && mayTake)
            accessor.setString(object, std::move(const_cast<std::string&>(value.get_ref<const std::string&>())));
        else if (value.is_string())
            accessor.setString(object, std::string(value.get_ref<const std::string&>()));
        else if (value.is_number() || value.is_boolean())
            accessor.setString(object, JsonDescription::describe(value));
        return;
    case PropertyType::Model:
        // A property whose class is not a model (an image, a view) is for the screen; no reply fills it.
        if (entry.modelFactory) {
            if (auto nested = makeFilledModel(entry.modelFactory, slot.nested, value))
                accessor.setObject(object, std::move(nested));
        }
        return;
    case PropertyType::ModelArray: {
        if (!entry.modelFactory)
            return;
        // A value that is no list holds no models: the seeded prototype element goes with the earlier ones.
        if (!value.is_array()) {
            accessor.setObjects(object, {});
            return;
        }
        accessor.setObjects(
            object, modelsOfArray(entry.modelFactory, slot.nested, value.get_ref<const Json::array_t&>()));
        return;
    }
    case PropertyType::Json:
        assignJson(object, entry, value, mayTake);
        return;
    case PropertyType::Object:
        return;
    default:
        assignScalar(object, property, value);
    }
}

// The order of two keys as std::string orders them. Most steps of the walk below meet keys that differ in their first
// letter, which decides without a call to compare the rest.
int keyOrder(const std::string& left, const std::string& right)
{
    if (!left.empty() && !right.empty() && left.front() != right.front())
        return static_cast<unsigned char>(left.front()) < static_cast<unsigned char>(right.front()) ? -1 : 1;
    return left.compare(right);
}

void fillFromDictionary(
    ModelVusk& model, const MappingTable& table, const Json::object_t& dictionary, Creation creation)
{
    auto& list = *table.properties;
    auto assign = [&](size_t index, const Json* value) {
        auto& slot = table.slots[index];
        if (value && !value->is_null())
            assignPresent(model, list[index], slot, *value);
        else if (!table.keepsMissing && slot.missing != MissingAction::None
            && !(creation == Creation::JustMade && table.isResetAtCreation[index]))
            assignMissing(model, list[index]);
    };
    // A reply of about the model's size is walked beside the properties in key order, one comparison a step
    // where a search takes several; a reply of many more keys is searched for each property.
    if (dictionary.size() <= 2 * list.size()) {
        auto item = dictionary.begin();
        for (auto index : table.byKey) {
            auto& key = list[index].key;
            int order = 1;
            while (item != dictionary.end() && (order = keyOrder(item->first, key)) < 0)
                ++item;
            assign(index, item != dictionary.end() && order == 0 ? &item->second : nullptr);
        }
        return;
    }
    for (auto index : table.byKey) {
        auto found = dictionary.find(list[index].key);
        assign(index, found == dictionary.end() ? nullptr : &found->second);
    }
}

void clean(ModelVusk& model, const MappingTable& table)
{
    for (auto& entry : *table.properties) {
        if (isArrayProperty(entry))
            emptyArray(model, entry);
    }
}

// Models of a class known by name, for the array calls.
struct ElementClass {
    explicit ElementClass(std::string_view name)
        : factory(modelFactoryOf(name))
    {
    }
    std::function<Ref<NSObject>()> factory;
    std::atomic<const MappingTable*> table { nullptr };

    Ref<NSObject> make(const Json& value) { return makeFilledModel(factory, table, value); }
};

std::vector<ModelVuskArrayElement> mapArray(ElementClass& elementClass, const Json::array_t& array)
{
    std::vector<ModelVuskArrayElement> result;
    result.reserve(array.size());
    for (auto& element : array) {
        ModelVuskArrayElement mapped;
        if (element.is_array())
            mapped.nested = mapArray(elementClass, element.get_ref<const Json::array_t&>());
        else if (element.is_object())
            mapped.model = std::dynamic_pointer_cast<ModelVusk>(elementClass.make(element));
        else
            continue; // Names no model.
        result.push_back(std::move(mapped));
    }
    return result;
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
    TakingScope scope(false);
    if (auto* table = tableOfModel(*this))
        fill(*this, *table, value, Creation::Earlier);
}

void ModelVusk::selfWithKeyValues(const Json& dictionary)
{
    static const Json::object_t noKeys;
    TakingScope scope(false);
    if (auto* table = tableOfModel(*this))
        fillFromDictionary(*this, *table, dictionary.is_object() ? dictionary.get_ref<const Json::object_t&>() : noKeys,
            Creation::Earlier);
}

void toSelfTakingReply(ModelVusk& model, Json& reply)
{
    TakingScope scope(true);
    if (auto* table = tableOfModel(model))
        fill(model, *table, reply, Creation::Earlier);
}

void ModelVusk::cleanSelf()
{
    if (auto* table = tableOfModel(*this))
        clean(*this, *table);
}

std::optional<std::vector<ModelVuskArrayElement>> ModelVusk::instanceArrayWithKeyValuesArray(
    std::string_view elementClass, const Json& value)
{
    ElementClass element(elementClass);
    if (!element.factory || !value.is_array())
        return std::nullopt;
    TakingScope scope(false);
    return mapArray(element, value.get_ref<const Json::array_t&>());
}

std::optional<std::vector<Ref<NSObject>>> ModelVusk::instanceArrayOfClass(
    std::string_view elementClass, const Json& value)
{
    ElementClass element(elementClass);
    if (!element.factory || !value.is_array())
        return std::nullopt;
    TakingScope scope(false);
    return modelsOfArray(element.factory, element.table, value.get_ref<const Json::array_t&>());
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
