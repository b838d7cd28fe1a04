#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"
#include "platform/ui/Geometry.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class NSCoder;

// An object that can be written into an archive and made again from one (views).
class NSCoding {
public:
    virtual ~NSCoding() = default;
    virtual void encodeWithCoder(NSCoder& coder) const = 0;
    // Called on an object the class registry has just made by its class name, in place of its initialiser.
    virtual void initWithCoder(const NSCoder& coder) = 0;
};

// The keyed archive of one object: its class name and its values by key. Plain values are kept as JSON;
// immutable objects (images, colours, fonts, attributed texts) are kept by reference, as they cannot change;
// objects that adopt NSCoding are archived in place, so unarchiving makes new ones. Archives live in memory.
class NSCoder final : public NSObject {
    TULO_OBJECT(NSCoder, NSObject)
public:
    const std::string& archivedClassName() const { return _className; }
    void setArchivedClassName(std::string name) { _className = std::move(name); }

    bool containsValueForKey(const std::string& key) const;

    void encodeValue(const Value& value, const std::string& key);
    void encodeBool(bool value, const std::string& key);
    void encodeDouble(double value, const std::string& key);
    void encodeInteger(long long value, const std::string& key);
    void encodeString(const std::string& value, const std::string& key);
    void encodeRect(const CGRect& value, const std::string& key);
    void encodePoint(CGPoint value, const std::string& key);
    void encodeSize(CGSize value, const std::string& key);
    void encodeInsets(const UIEdgeInsets& value, const std::string& key);
    void encodeTransform(const CGAffineTransform& value, const std::string& key);
    // An object that adopts NSCoding is archived in place; any other is kept by reference; nullptr is nothing.
    void encodeObject(const Ref<NSObject>& object, const std::string& key);
    void encodeObjects(const std::vector<Ref<NSObject>>& objects, const std::string& key);

    // Each answers the fallback for a key that is absent or of another kind.
    Value decodeValue(const std::string& key) const;
    bool decodeBool(const std::string& key, bool fallback = false) const;
    double decodeDouble(const std::string& key, double fallback = 0) const;
    long long decodeInteger(const std::string& key, long long fallback = 0) const;
    std::string decodeString(const std::string& key) const;
    CGRect decodeRect(const std::string& key) const;
    CGPoint decodePoint(const std::string& key) const;
    CGSize decodeSize(const std::string& key) const;
    UIEdgeInsets decodeInsets(const std::string& key) const;
    CGAffineTransform decodeTransform(const std::string& key) const;
    // An archived object is made anew; nullptr for an absent key or a class the registry cannot make.
    Ref<NSObject> decodeObject(const std::string& key) const;
    template <class T> Ref<T> decodeObjectOfClass(const std::string& key) const
    {
        return std::dynamic_pointer_cast<T>(decodeObject(key));
    }
    std::vector<Ref<NSObject>> decodeObjects(const std::string& key) const;

    // The archive as a property-list value: {"$class": name, "$values": {key: value}}, where a plain value stays
    // as it is (a JSON null as {"$null": true}, which a property list cannot hold) and archived objects become
    // {"$objects": [archives]}. Nothing when the archive holds an object kept by reference, which no file can hold.
    std::optional<Json> propertyList() const;
    // The archive of such a value; nothing when its shape is broken or it names a class outside the allowed ones.
    static Ref<NSCoder> archiveOfPropertyList(const Json& value, const std::set<std::string>& allowedClasses);

private:
    // A plain value, or objects in order (a single object is a list of one): each an archive of an object
    // that adopts NSCoding, or an object kept by reference.
    struct Entry {
        Value value;
        std::vector<Ref<NSObject>> objects;
        std::vector<bool> isArchive;
    };
    const Entry* find(const std::string& key) const;

    std::string _className;
    std::map<std::string, Entry> _entries;
};

class NSKeyedArchiver {
public:
    // The archive of the object and everything it archives with it; nullptr for an object that does not adopt
    // NSCoding.
    static Ref<NSCoder> archivedRootObject(const NSObject& object);
    // Writes {key: value} to the file in one atomic step; false when it cannot be written.
    static bool archiveRootObjectToFile(const Json& value, const std::string& key, const std::string& path);
    // Writes {key: [archives]} of objects that adopt NSCoding; false when one does not, or the file cannot be written.
    static bool archiveRootObjectsToFile(
        const std::vector<Ref<NSObject>>& objects, const std::string& key, const std::string& path);
};

class NSKeyedUnarchiver {
public:
    // A new object of the archived class, made through the class registry and set up by its initWithCoder;
    // nullptr when the registry cannot make the class or it does not adopt NSCoding.
    static Ref<NSObject> unarchiveObject(const NSCoder& archive);
    // The value under the key of a file written by archiveRootObjectToFile; nothing for a missing or broken file.
    static std::optional<Json> unarchiveObjectWithFile(const std::string& path, const std::string& key);
    // The objects under the key, made only of the allowed classes; nothing for a missing or broken file or a class
    // outside them.
    static std::optional<std::vector<Ref<NSObject>>> unarchiveObjectsWithFile(
        const std::string& path, const std::string& key, const std::set<std::string>& allowedClasses);
};
