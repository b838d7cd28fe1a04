#include "platform/ui/NSKeyedArchiver.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(NSCoder)

namespace {

Json numbers(std::initializer_list<double> values) { return Json(std::vector<double>(values)); }

// The numbers of a JSON array of exactly `count` numbers; nothing otherwise.
std::optional<std::vector<double>> numbersOf(const Json* json, size_t count)
{
    if (!json || !json->is_array() || json->size() != count)
        return std::nullopt;
    std::vector<double> values;
    for (auto& element : *json) {
        if (!element.is_number())
            return std::nullopt;
        values.push_back(element.get<double>());
    }
    return values;
}

}

bool NSCoder::containsValueForKey(const std::string& key) const { return _entries.contains(key); }

void NSCoder::encodeValue(const Value& value, const std::string& key) { _entries[key] = Entry { value, {}, {} }; }

void NSCoder::encodeBool(bool value, const std::string& key) { encodeValue(Value(value), key); }

void NSCoder::encodeDouble(double value, const std::string& key) { encodeValue(Value(value), key); }

void NSCoder::encodeInteger(long long value, const std::string& key) { encodeValue(Value(value), key); }

void NSCoder::encodeString(const std::string& value, const std::string& key) { encodeValue(Value(value), key); }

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
        if (!object)
            continue;
        auto archive = NSKeyedArchiver::archivedRootObject(*object);
        entry.objects.push_back(archive ? Ref<NSObject>(archive) : object);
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
    return entry ? entry->value : Value();
}

bool NSCoder::decodeBool(const std::string& key, bool fallback) const
{
    auto* json = decodeValue(key).json();
    return json && json->is_boolean() ? json->get<bool>() : fallback;
}

double NSCoder::decodeDouble(const std::string& key, double fallback) const
{
    auto* json = decodeValue(key).json();
    return json && json->is_number() ? json->get<double>() : fallback;
}

long long NSCoder::decodeInteger(const std::string& key, long long fallback) const
{
    auto* json = decodeValue(key).json();
    return json && json->is_number_integer() ? json->get<long long>() : fallback;
}

std::string NSCoder::decodeString(const std::string& key) const
{
    auto* json = decodeValue(key).json();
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
    auto parts = numbersOf(value.json(), 6);
    return parts ? CGAffineTransformMake((*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3], (*parts)[4], (*parts)[5])
                 : CGAffineTransformIdentity;
}

Ref<NSObject> NSCoder::decodeObject(const std::string& key) const
{
    auto* entry = find(key);
    if (!entry)
        return nullptr;
    if (entry->objects.empty())
        return entry->value.object();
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
        if (!entry->isArchive[index]) {
            objects.push_back(object);
            continue;
        }
        if (auto made = NSKeyedUnarchiver::unarchiveObject(static_cast<const NSCoder&>(*object)))
            objects.push_back(made);
    }
    return objects;
}

Ref<NSCoder> NSKeyedArchiver::archivedRootObject(const NSObject& object)
{
    auto* coding = dynamic_cast<const NSCoding*>(&object);
    if (!coding)
        return nullptr;
    auto archive = std::make_shared<NSCoder>();
    archive->setArchivedClassName(object.className());
    coding->encodeWithCoder(*archive);
    return archive;
}

Ref<NSObject> NSKeyedUnarchiver::unarchiveObject(const NSCoder& archive)
{
    auto object = ClassRegistry::shared().create(archive.archivedClassName());
    auto* coding = dynamic_cast<NSCoding*>(object.get());
    if (!coding) {
        Log::error("unarchiving: cannot make an object of class " + archive.archivedClassName());
        return nullptr;
    }
    coding->initWithCoder(archive);
    return object;
}
