#pragma once

#include "tests/app/RunnerOverBackEnd.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIMenuController.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Rows a swipe offers to delete, as the cart's are, by their texts: a delete removes the row, a selection is recorded
// by the row's text.
class RunnerDeletableRows final : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::string> texts { "张三", "李四", "张小宝" };
    std::vector<std::string> selected;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(texts.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "row");
        cell->textLabel()->setText(texts[static_cast<size_t>(path.row())]);
        return cell;
    }
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override { return true; }
    void tableViewCommitEditingStyle(UITableView& table, UITableViewCellEditingStyle, const NSIndexPath& path) override
    {
        texts.erase(texts.begin() + path.row());
        table.deleteRowsAtIndexPaths({ path }, UITableViewRowAnimation::Automatic);
    }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        selected.push_back(texts[static_cast<size_t>(path.row())]);
    }
};

// The runner on the specimen menu, with a screen of the test's own pushed over it: what a person meets on it is
// what the runner must reach by what it shows, as a finger would.
class RunnerOverOwnScreen : public RunnerOverBackEnd {
protected:
    void SetUp() override
    {
        startRunner();
        ASSERT_TRUE(runner);
        screen = std::make_shared<UIViewController>();
        runner->navigation()->pushViewController(screen, false);
        run("texts");
        content = screen->view();
    }
    // The edit menu is one for the program: a hold's menu must not stand over the next test's screen.
    void TearDown() override
    {
        UIMenuController::resetForTesting();
        RunnerOverBackEnd::TearDown();
    }
    static bool shows(const std::string& output, const std::string& line)
    {
        return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
    }
    // A button on the screen, showing the title where there is one, that records its name in `tapped` when tapped.
    Ref<UIButton> button(CGRect frame, const std::string& name, const std::string& title = {})
    {
        auto made = UIButton::buttonWithType(UIButtonType::Custom);
        made->setFrame(frame);
        if (!title.empty())
            made->setTitle(title, UIControlState::Normal);
        made->addTarget(
            WeakRef<NSObject> {}, [this, name](UIControl&) { tapped.push_back(name); }, UIControlEvents::TouchUpInside);
        content->addSubview(made);
        return made;
    }

    // A list of the rows on the screen, below its bar.
    Ref<UITableView> addRowsList(const Ref<RunnerDeletableRows>& rows)
    {
        auto table = std::make_shared<UITableView>();
        table->initWithFrame(CGRectMake(0, 64, 320, 400));
        table->setDataSource(rows);
        table->setDelegate(rows);
        content->addSubview(table);
        return table;
    }

    Ref<UIViewController> screen;
    Ref<UIView> content;
    std::vector<std::string> tapped;
};
