#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// What a registered property holds; the type code says the same in the platform's own notation.
enum class PropertyType {
    Object, // "@" or "@\"Class\"" for a class that is not a model: only set from an object value.
    String, // "@\"NSString\"".
    Char, // "c".
    UnsignedChar, // "C".
    Short, // "s".
    UnsignedShort, // "S".
    Int, // "i".
    UnsignedInt, // "I".
    LongLong, // "q".
    UnsignedLongLong, // "Q".
    Float, // "f".
    Double, // "d".
    Bool, // "B".
    Model, // "@\"Class\"": a Ref to a registered class; className names it.
    ModelArray, // "@\"NSArray\"" of Refs to a registered class; className names the element class.
    Json, // "@", "@\"NSDictionary\"", "@\"NSArray\"", "@\"NSNumber\"": plain values.
};

// Typed access to one property of one class. Each setter answers false when the property is of another
// kind; integer setters accept every integer and boolean type, the floating setter every floating type.
class PropertyAccessor {
public:
    virtual ~PropertyAccessor() = default;
    virtual bool setString(NSObject&, std::string&&) const { return false; }
    virtual bool setInteger(NSObject&, long long) const { return false; }
    virtual bool setUnsigned(NSObject&, unsigned long long) const { return false; }
    virtual bool setDouble(NSObject&, double) const { return false; }
    virtual bool setObject(NSObject&, Ref<NSObject>) const { return false; }
    virtual bool setObjects(NSObject&, std::vector<Ref<NSObject>>&&) const { return false; }
    virtual bool setJson(NSObject&, const Json&) const { return false; }

    virtual std::optional<std::string> getString(const NSObject&) const { return std::nullopt; }
    virtual std::optional<long long> getInteger(const NSObject&) const { return std::nullopt; }
    virtual std::optional<unsigned long long> getUnsigned(const NSObject&) const { return std::nullopt; }
    virtual std::optional<double> getDouble(const NSObject&) const { return std::nullopt; }
    virtual Ref<NSObject> getObject(const NSObject&) const { return nullptr; }
    virtual std::optional<std::vector<Ref<NSObject>>> getObjects(const NSObject&) const { return std::nullopt; }
    // The JSON value of a Json property; nullptr for any other kind.
    virtual const Json* getJson(const NSObject&) const { return nullptr; }
};

struct PropertyInfo {
    std::string name;
    std::string typeCode;
    PropertyType type { PropertyType::Object };
    // The class of a Model property, the element class of a ModelArray property, the declared class of an
    // Object property; empty otherwise.
    std::string className;
    std::shared_ptr<const PropertyAccessor> accessor;

    bool isScalar() const;
};

using ClassMethod = std::function<Value(const Values&)>;
using InstanceMethod = std::function<Value(NSObject&, const Values&)>;

class ClassInfo {
public:
    std::string name;
    std::string superclassName; // Empty for the root.
    std::function<Ref<NSObject>()> factory; // Empty for classes that cannot be made without arguments.
    std::function<Ref<NSObject>()> sharedInstance; // The singleton accessor that calls by name may use.
    std::vector<PropertyInfo> properties; // This class's own, in declaration order.
    std::map<std::string, ClassMethod, std::less<>> classMethods;
    std::map<std::string, InstanceMethod, std::less<>> instanceMethods;

    const PropertyInfo* ownProperty(std::string_view propertyName) const;
};

// Makes the whole entry of one class: registered at load, called the first time the class is looked up.
using ClassDescriber = ClassInfo (*)();

// Maps class names to their factories, superclasses, properties and selectors. Classes register at static
// initialisation (TULO_REGISTER_CLASS); tests may add stand-ins later. Lookups are thread-safe.
class ClassRegistry {
public:
    static ClassRegistry& shared();

    // One class registered at load (TULO_REGISTER_CLASS makes one per class): a name that lives as long as the
    // program and the function that describes the class. Some three thousand classes register at load and a run
    // asks for a few hundred of them, so a registration only puts itself on a list; the registry files the list
    // by name at its next use and describes each class the first time it is looked up, once, on the thread that
    // looks.
    class Registration {
    public:
        Registration(const char* name, ClassDescriber describe);
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        friend class ClassRegistry;
        const char* _name;
        ClassDescriber _describe;
        Registration* _next { nullptr };
    };

    // Adds a class. A name that is already registered is a programming error (two classes, or a subclass
    // without its own TULO_OBJECT, under one name): it is refused loudly and the program stops, for the
    // registrations of TULO_REGISTER_CLASS when the registry is first used.
    void add(ClassInfo info);
    // Puts a test's stand-in in place of a registered class (or adds it). The replaced entry is kept, so that
    // pointers into it stay valid; only tests call this.
    void replaceForTesting(ClassInfo info);
    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* superclassOf(const ClassInfo&) const;
    // Makes an instance of a registered class by name; nullptr for an unknown or abstract class.
    Ref<NSObject> create(std::string_view name) const;
    bool isSubclass(std::string_view name, std::string_view ancestor) const;
    // Every registered class name, sorted; for checks that walk the whole registry.
    std::vector<std::string> classNames() const;

    // The property by name, searched from the class up through its superclasses.
    const PropertyInfo* findProperty(std::string_view className, std::string_view propertyName) const;
    // Every property of the class, the root's first, each class's in declaration order.
    std::vector<const PropertyInfo*> allProperties(std::string_view className) const;

    // The number of arguments a selector takes: one per ':'.
    static size_t argumentCount(std::string_view selector);

    // A call by name as the plug-in bus makes it: a class method of the class or its superclasses first,
    // else an instance method on the class's shared instance. Missing trailing arguments are passed as null
    // markers. Answers nothing when neither exists.
    bool respondsToClassCall(std::string_view className, std::string_view selector) const;
    Value perform(std::string_view className, std::string_view selector, Values arguments) const;

    // Instance-method lookup from the object's class up.
    const InstanceMethod* findInstanceMethod(std::string_view className, std::string_view selector) const;
    Value performOn(NSObject& target, std::string_view selector, Values arguments) const;

private:
    // The shared lock of a lookup, taken once the registrations made since the last use are filed.
    std::shared_lock<std::shared_mutex> lookupLock() const;
    // Under the exclusive lock.
    void fileRegistrationsLocked() const;
    const ClassInfo* findLocked(std::string_view name) const;

    // Looks a class up by any string type without making a std::string of its name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view> {}(name); }
    };

    struct Entry {
        ClassDescriber describe = nullptr;
        // Made once under the shared lock by whichever lookup comes first; set at once for classes added whole.
        mutable std::once_flag described;
        mutable std::unique_ptr<ClassInfo> info;
    };

    ClassRegistry();
    Entry& addEntry(std::string_view name) const;

    mutable std::shared_mutex _mutex;
    // Guarded by _mutex; lookups file the registrations made since the last use. Hashed, not ordered: thousands of
    // classes are added at start, and nothing walks them in order. Each key is the registered literal or the name
    // inside the entry's own ClassInfo.
    mutable std::unordered_map<std::string_view, Entry, NameHash, std::equal_to<>> _classes;
    std::vector<std::unique_ptr<ClassInfo>> _replaced; // Guarded by _mutex; entries that stand-ins replaced.
};
