#pragma once

#include "platform/testing/ScreenLint.h"

#include <vector>

// The lint's rules about where things lie and what a person can reach, read from the view tree and the screens in
// front: a picture a button draws outside its bounds (where its edge takes no tap), a focused text input under the
// keyboard, a web page whose words lie nowhere on the screen, a titled button laid over part of a text, a dimming veil
// that stops at the tab bar and leaves it bright and live beside a pop-up, and a pushed or presented screen that shows
// no way back or out.
namespace ScreenLintLayoutRules {

// "picture-outside-control", "field-under-keyboard", "blank-page", "button-over-text" and "veil-short-of-bar" of one
// view tree laid out, in points of the given screen (the root's window's coordinates).
void addFindingsOfTree(std::vector<LintFinding>& findings, const Ref<UIView>& root, const std::string& rootPath,
    const CGRect& screen);

// "no-way-out": the screen in front of the key window, pushed on a stack or presented, shows no control that leads
// back or closes it (an arrow or a control at the bar's left, or one labelled 返回, 关闭, 取消 or 完成).
// "faint-way-out": every way out it shows stands out less than 3:1 from what lies under it.
void addWayOutFindings(std::vector<LintFinding>& findings);

}
