/*
 * Turns objects into keyed archives in memory and back, and carries such archives through
 * property-list files. Archiving makes a coder, names it after the object's class and lets the
 * object write its entries; nested objects take the same path, so an archive is a tree of coders.
 * Unarchiving has the class registry make an object from the name, which then reads its entries
 * back by key. For files the tree becomes JSON, and reading it checks an archive's class names
 * against an allowed set before making its objects.
 */
#include "platform/ui/NSKeyedArchiver.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(NSCoder)

namespace {

// The vector of doubles makes a JSON array of floating-point numbers, in the order given.
Json numbers(std::initializer_list<double> values) { return Json(std::vector<double>(values)); }

// The numbers of a JSON array of exactly `count` numbers; nothing otherwise.
std::optional<std::vector<double>> numbersOf(const Json* json, size_t count)
{
    // The decoders index the result without checking its size, so a wrong length has to fail here.
    if (!json || !json->is_array() || json->size() != count)
        return std::nullopt;
    std::vector<double> values;
    for (auto& element : *json) {
        // One element of another kind rejects the whole array, so a rectangle is never half read.
        // Integers pass and are converted.
        if (!element.is_number())
            return std::nullopt;
        values.push_back(element.get<double>());
    }
    return values;
}

// JSON nulls, which a property list cannot hold, as a marker and back.
constexpr const char* nullMarker = "$null";

// Works on a copy, at every depth: [1, null] becomes [1, {"$null": true}].
Json withNullMarkers(const Json& value)
{
    if (value.is_null())
        return Json { { nullMarker, true } };
    if (value.is_object()) {
        Json marked = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            marked[it.key()] = withNullMarkers(it.value());
        return marked;
    }
    if (value.is_array()) {
        Json marked = Json::array();
        for (auto& element : value)
            marked.push_back(withNullMarkers(element));
        return marked;
    }
    return value;
}

Json withoutNullMarkers(const Json& value)
{
    if (value.is_object()) {
        // An object whose only key is the marker reads as null, whatever the marker's value; with
        // a second key beside it, it stays an object.
        if (value.size() == 1 && value.contains(nullMarker))
            return nullptr;
        Json plain = Json::object();
        for (auto it = value.begin(); it != value.end(); ++it)
            plain[it.key()] = withoutNullMarkers(it.value());
        return plain;
    }
    if (value.is_array()) {
        Json plain = Json::array();
        for (auto& element : value)
            plain.push_back(withoutNullMarkers(element));
        return plain;
    }
    return value;
}

}

bool NSCoder::containsValueForKey(const std::string& key) const { return _entries.contains(key); }

// Replaces whatever the key held, including objects. The empty object list is what marks the entry
// as a plain value.
void NSCoder::encodeValue(const Value& value, const std::string& key) { _entries[key] = Entry { value, {}, {} }; }

void NSCoder::encodeBool(bool value, const std::string& key) { encodeValue(Value(value), key); }

void NSCoder::encodeDouble(double value, const std::string& key) { encodeValue(Value(value), key); }

void NSCoder::encodeInteger(long long value, const std::string& key) { encodeValue(Value(value), key); }

void NSCoder::encodeString(const std::string& value, const std::string& key) { encodeValue(Value(value), key); }

// The order of the numbers is the stored format: decodeRect reads the same positions, so the two
// have to change together. The same holds for the other geometry pairs below.
void NSCoder::encodeRect(const CGRect& value, const std::string& key)
{
    encodeValue(numbers({ value.origin.x, value.origin.y, value.size.width, value.size.height }), key);
}

void NSCoder::encodePoint(CGPoint value, const std::string& key) { encodeValue(numbers({ value.x, value.y }), key); }

void NSCoder::encodeSize(CGSize value, const std::string& key)
{
    encodeValue(numbers({ value.width, value.height }), key);
}

void NSCoder::encodeInsets(const UIEdgeInsets& value, const std::string& key)
{
    encodeValue(numbers({ value.top, value.left, value.bottom, value.right }), key);
}

void NSCoder::encodeTransform(const CGAffineTransform& value, const std::string& key)
{
    encodeValue(numbers({ value.a, value.b, value.c, value.d, value.tx, value.ty }), key);
}

void NSCoder::encodeObject(const Ref<NSObject>& object, const std::string& key)
{
    // A null object removes an earlier entry, so the key then reads as absent. An empty list given
    // to encodeObjects, by contrast, still leaves an entry.
    if (!object) {
        _entries.erase(key);
        return;
    }
    encodeObjects({ object }, key);
}

void NSCoder::encodeObjects(const std::vector<Ref<NSObject>>& objects, const std::string& key)
{
    Entry entry;
    for (auto& object : objects) {
        // Nulls are skipped and leave no gap: {a, null, b} is stored as two objects, and b comes
        // back at index 1.
        if (!object)
            continue;
        // The archive is made now, so later changes to the object's encoded plain values do not
        // reach it. Objects already visited are not remembered: one encoded under two keys gets
        // two archives and comes back as two objects.
        auto archive = NSKeyedArchiver::archivedRootObject(*object);
        entry.objects.push_back(archive ? Ref<NSObject>(archive) : object);
        // Grows in step with objects; decodeObjects and propertyList read both lists by the same
        // index.
        entry.isArchive.push_back(archive != nullptr);
    }
    _entries[key] = std::move(entry);
}

const NSCoder::Entry* NSCoder::find(const std::string& key) const
{
    auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

Value NSCoder::decodeValue(const std::string& key) const
{
    auto* entry = find(key);
    // For an entry written by encodeObjects this is a default Value, as only its object lists are
    // filled.
    return entry ? entry->value : Value();
}

bool NSCoder::decodeBool(const std::string& key, bool fallback) const
{
    // Held in a local so that the pointer from json() is not used after its Value has gone. The
    // other decoders do the same.
    auto value = decodeValue(key);
    auto* json = value.json();
    // Kinds are not converted: a stored number 1 answers the fallback, not true.
    return json && json->is_boolean() ? json->get<bool>() : fallback;
}

double NSCoder::decodeDouble(const std::string& key, double fallback) const
{
    auto value = decodeValue(key);
    auto* json = value.json();
    // Integers count as numbers here, so a stored 3 decodes as 3.0.
    return json && json->is_number() ? json->get<double>() : fallback;
}

long long NSCoder::decodeInteger(const std::string& key, long long fallback) const
{
    auto value = decodeValue(key);
    auto* json = value.json();
    // Stricter than decodeDouble: a JSON floating-point number answers the fallback even when it
    // is whole, such as 2.0.
    return json && json->is_number_integer() ? JsonNumber::integerOr(*json, fallback) : fallback;
}

std::string NSCoder::decodeString(const std::string& key) const
{
    auto value = decodeValue(key);
    auto* json = value.json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

CGRect NSCoder::decodeRect(const std::string& key) const
{
    auto value = decodeValue(key);
    auto parts = numbersOf(value.json(), 4);
    return parts ? CGRectMake((*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]) : CGRectZero;
}

CGPoint NSCoder::decodePoint(const std::string& key) const
{
    auto value = decodeValue(key);
    auto parts = numbersOf(value.json(), 2);
    return parts ? CGPointMake((*parts)[0], (*parts)[1]) : CGPointZero;
}

CGSize NSCoder::decodeSize(const std::string& key) const
{
    auto value = decodeValue(key);
    auto parts = numbersOf(value.json(), 2);
    return parts ? CGSizeMake((*parts)[0], (*parts)[1]) : CGSizeZero;
}

UIEdgeInsets NSCoder::decodeInsets(const std::string& key) const
{
    auto value = decodeValue(key);
    auto parts = numbersOf(value.json(), 4);
    return parts ? UIEdgeInsetsMake((*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]) : UIEdgeInsetsZero;
}

CGAffineTransform NSCoder::decodeTransform(const std::string& key) const
{
    auto value = decodeValue(key);
    // The fallback is the identity, not zeros: a matrix of zeros would collapse all points into
    // one.
    auto parts = numbersOf(value.json(), 6);
    return parts ? CGAffineTransformMake((*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3], (*parts)[4], (*parts)[5])
                 : CGAffineTransformIdentity;
}

Ref<NSObject> NSCoder::decodeObject(const std::string& key) const
{
    auto* entry = find(key);
    if (!entry)
        return nullptr;
    // No objects means the entry came from encodeValue, whose Value may itself hold an object, or
    // from an empty list.
    if (entry->objects.empty())
        return entry->value.object();
    // decodeObjects leaves out what it cannot make, so for a list this is the first object that
    // could be made, not necessarily the first stored.
    auto objects = decodeObjects(key);
    return objects.empty() ? nullptr : objects.front();
}

std::vector<Ref<NSObject>> NSCoder::decodeObjects(const std::string& key) const
{
    std::vector<Ref<NSObject>> objects;
    auto* entry = find(key);
    if (!entry)
        return objects;
    for (size_t index = 0; index < entry->objects.size(); ++index) {
        auto& object = entry->objects[index];
        // An object kept by reference comes back as the same instance on every call, while an
        // archived one is made anew each time.
        if (!entry->isArchive[index]) {
            objects.push_back(object);
            continue;
        }
        // The cast holds because isArchive is set only beside an NSCoder, in encodeObjects and
        // archiveOfPropertyList. An object that cannot be made is dropped, so the result may be
        // shorter than the stored list.
        if (auto made = NSKeyedUnarchiver::unarchiveObject(static_cast<const NSCoder&>(*object)))
            objects.push_back(made);
    }
    return objects;
}

Ref<NSCoder> NSKeyedArchiver::archivedRootObject(const NSObject& object)
{
    // NSObject and NSCoding are unrelated bases, so only a dynamic cast can get from one to the
    // other.
    auto* coding = dynamic_cast<const NSCoding*>(&object);
    if (!coding)
        return nullptr;
    auto archive = std::make_shared<NSCoder>();
    // This name is what unarchiveObject hands to the class registry, so it has to be the name the
    // class is registered under.
    archive->setArchivedClassName(object.className());
    coding->encodeWithCoder(*archive);
    return archive;
}

Ref<NSObject> NSKeyedUnarchiver::unarchiveObject(const NSCoder& archive)
{
    auto object = ClassRegistry::shared().create(archive.archivedClassName());
    // A dynamic cast of a null pointer gives null, so a class the registry cannot make and one
    // without NSCoding both end in the error below.
    auto* coding = dynamic_cast<NSCoding*>(object.get());
    if (!coding) {
        Log::error("unarchiving: cannot make an object of class " + archive.archivedClassName());
        return nullptr;
    }
    coding->initWithCoder(archive);
    return object;
}

std::optional<Json> NSCoder::propertyList() const
{
    Json values = Json::object();
    for (const auto& [key, entry] : _entries) {
        if (entry.objects.empty()) {
            auto* json = entry.value.json();
            // One entry that cannot be written makes the whole archive fail, and through the
            // recursion below every archive around it.
            if (!json)
                return std::nullopt;
            values[key] = withNullMarkers(*json);
            continue;
        }
        Json archives = Json::array();
        for (size_t index = 0; index < entry.objects.size(); ++index) {
            // An object kept by reference gives a null archive here, which leads to the failure
            // below.
            auto archive = entry.isArchive[index] ? std::dynamic_pointer_cast<NSCoder>(entry.objects[index]) : nullptr;
            auto list = archive ? archive->propertyList() : std::nullopt;
            if (!list)
                return std::nullopt;
            archives.push_back(std::move(*list));
        }
        // The "$objects" key is how archiveOfPropertyList tells archived objects from a plain
        // value.
        values[key] = Json { { "$objects", std::move(archives) } };
    }
    return Json { { "$class", _className }, { "$values", std::move(values) } };
}

Ref<NSCoder> NSCoder::archiveOfPropertyList(const Json& value, const std::set<std::string>& allowedClasses)
{
    // The order of the tests matters: a const JSON object must not be indexed by a missing key,
    // and get throws when the value is not a string.
    if (!value.is_object() || !value.contains("$class") || !value["$class"].is_string()
        || !allowedClasses.contains(value["$class"].get<std::string>()))
        return nullptr;
    // A missing "$values" reads as an archive without entries; one of another kind is rejected.
    auto values = value.value("$values", Json::object());
    if (!values.is_object())
        return nullptr;
    auto archive = std::make_shared<NSCoder>();
    archive->setArchivedClassName(value["$class"].get<std::string>());
    for (auto it = values.begin(); it != values.end(); ++it) {
        auto& entryValue = it.value();
        if (!entryValue.is_object() || !entryValue.contains("$objects")) {
            archive->encodeValue(Value(withoutNullMarkers(entryValue)), it.key());
            continue;
        }
        if (!entryValue["$objects"].is_array())
            return nullptr;
        Entry entry;
        for (auto& element : entryValue["$objects"]) {
            // The allowed classes go down with the recursion, so a class outside them at any depth
            // rejects the whole tree.
            auto nested = archiveOfPropertyList(element, allowedClasses);
            if (!nested)
                return nullptr;
            entry.objects.push_back(nested);
            entry.isArchive.push_back(true);
        }
        // Stored directly, as encodeObjects would take these coders for ordinary objects: NSCoder
        // does not adopt NSCoding, so they would be marked as kept by reference.
        archive->_entries[it.key()] = std::move(entry);
    }
    return archive;
}

bool NSKeyedArchiver::archiveRootObjectToFile(const Json& value, const std::string& key, const std::string& path)
{
    return PropertyList::writeFile(path, Json { { key, withNullMarkers(value) } });
}

bool NSKeyedArchiver::archiveRootObjectsToFile(
    const std::vector<Ref<NSObject>>& objects, const std::string& key, const std::string& path)
{
    Json archives = Json::array();
    for (auto& object : objects) {
        // A null object fails the call here, whereas encodeObjects skips it.
        auto archive = object ? archivedRootObject(*object) : nullptr;
        auto list = archive ? archive->propertyList() : std::nullopt;
        if (!list)
            return false;
        archives.push_back(std::move(*list));
    }
    // Reached only when every object has been converted, so a failure above leaves the file
    // untouched.
    return PropertyList::writeFile(path, Json { { key, std::move(archives) } });
}

std::optional<Json> NSKeyedUnarchiver::unarchiveObjectWithFile(const std::string& path, const std::string& key)
{
    auto stored = PropertyList::readFile(path);
    if (!stored || !stored->is_object() || !stored->contains(key))
        return std::nullopt;
    // A stored null comes back as an optional that holds a JSON null, which differs from the empty
    // optional for a missing key.
    return withoutNullMarkers((*stored)[key]);
}

std::optional<std::vector<Ref<NSObject>>> NSKeyedUnarchiver::unarchiveObjectsWithFile(
    const std::string& path, const std::string& key, const std::set<std::string>& allowedClasses)
{
    auto stored = PropertyList::readFile(path);
    if (!stored || !stored->is_object() || !stored->contains(key) || !(*stored)[key].is_array())
        return std::nullopt;
    std::vector<Ref<NSObject>> objects;
    for (auto& element : (*stored)[key]) {
        auto archive = NSCoder::archiveOfPropertyList(element, allowedClasses);
        // An object is made only after its whole archive tree has passed the class check. One
        // failing element discards the objects made before it; an empty array gives an empty list,
        // not nothing.
        auto object = archive ? unarchiveObject(*archive) : nullptr;
        if (!object)
            return std::nullopt;
        objects.push_back(object);
    }
    return objects;
}
