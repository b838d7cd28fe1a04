#pragma once

#include "platform/core/ClassRegistry.h"

#include <optional>
#include <string>

// Answers a class-level call by name with a test's own method while it lives (registering the class when the
// program lacks it, as a test program without the app shell does) and puts the class's entry back afterwards.
class ClassMethodStandIn {
public:
    ClassMethodStandIn(std::string className, std::string selector, ClassMethod method);
    ~ClassMethodStandIn();
    ClassMethodStandIn(const ClassMethodStandIn&) = delete;
    ClassMethodStandIn& operator=(const ClassMethodStandIn&) = delete;

private:
    std::string _className;
    std::string _selector;
    std::optional<ClassInfo> _saved;
};
