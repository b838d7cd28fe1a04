#pragma once

#include "platform/core/Value.h"

#include <string>
#include <vector>

class UIViewController;

// Recording stand-ins for the screens and module managers that a program reaches by class name but does not
// link. Each registers only under a name that no class has, so a real class always wins, and stays until its
// test ends (endOfTest); registering a name again puts that call's keys and selectors in its place. Everything they
// hear goes into one ordered log:
//   "<Class> init" when a screen is made with its plain initialiser,
//   "<Class>.<key>=<value>" for a listed key set by name,
//   "<Class> <selector> <arguments>" for a listed selector (instance selectors of screens, class selectors of
//   managers). Arguments read as describe() writes them.
// Main thread.
namespace ScreenStandIns {

std::vector<std::string>& log();
// The screens made since the last reset, oldest first: a test reads where each was pushed from them.
std::vector<Ref<UIViewController>>& madeScreens();
// Empties the log and forgets the screens.
void reset();
// Texts as they are, other JSON as JSON, objects as "<Class>", blocks as "<block>", nothing as "nil"; one space
// between arguments.
std::string describe(const Values& arguments);

// A screen class (a kind of UIViewController); answers whether it was registered now.
bool registerScreen(
    const std::string& className, const std::vector<std::string>& keys, const std::vector<std::string>& selectors = {});
// The same in place of a class the program has (a model or screen the program fills in by name).
void replaceScreen(
    const std::string& className, const std::vector<std::string>& keys, const std::vector<std::string>& selectors = {});
// A module manager or other class reached by class-level calls; answers whether it was registered now.
bool registerManager(const std::string& className, const std::vector<std::string>& selectors);
// The same in place of a class the program has, for a test that records what reaches a real neighbour.
void replaceManager(const std::string& className, const std::vector<std::string>& selectors);
// Puts back the classes that replaceScreen and replaceManager displaced, for a test program whose other tests
// use the real ones; a class that had no entry before keeps its stand-in.
void restoreReplaced();
// What the test program does as each test ends: puts back what replaceScreen and replaceManager displaced and
// empties the stand-ins under names the program has no class for, so none of them makes a screen or hears a call in
// a later test.
void endOfTest();

}
