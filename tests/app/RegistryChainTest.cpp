// Every class the app registers can be looked up through its superclasses to the root: a lookup by name (a
// property, a class method, a kind-of test) that climbs the chain must not stop at a class nobody registered.

#include "platform/core/ClassRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

TEST(ClassRegistryChains, EveryRegisteredClassReachesTheRootThroughRegisteredClasses)
{
    auto& registry = ClassRegistry::shared();
    auto names = registry.classNames();
    ASSERT_GT(names.size(), 1000u);
    std::vector<std::string> broken;
    for (auto& name : names) {
        std::set<std::string> seen;
        const ClassInfo* info = registry.find(name);
        while (info && !info->superclassName.empty() && seen.insert(info->name).second) {
            auto* superclass = registry.find(info->superclassName);
            if (!superclass) {
                broken.push_back(name + " -> " + info->superclassName);
                break;
            }
            info = superclass;
        }
        if (info && !info->superclassName.empty() && seen.contains(info->name))
            broken.push_back(name + " (a cycle)");
    }
    EXPECT_EQ(broken, std::vector<std::string> {});
}

}
