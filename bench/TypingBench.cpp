// The cost of typing into a text field or a text view as the runner's `type` does: one key at a time, each asking the
// input's delegate and reported as an edit. A key should cost what it changes, so the cost per key of a long text
// stays within 1.5 times that of a short one (16,000 and 1,000 characters in a field, 4,000 and 1,000 in a view).

#include "platform/testing/UIDriver.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIWindow.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Asks about every key, as the app's fields do, and lets it through.
class AllowingDelegate : public NSObject, public UITextFieldDelegate {
public:
    std::optional<bool> textField(UITextField&, NSRange range, const std::string& string) override
    {
        benchmark::DoNotOptimize(range.location + string.size());
        return true;
    }
};

void Typing(benchmark::State& state)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRectMake(10, 100, 300, 40));
    window->addSubview(field);
    auto delegate = std::make_shared<AllowingDelegate>();
    field->delegate = delegate;
    size_t changes = 0;
    field->addTarget(WeakRef<NSObject> {}, [&changes](UIControl&) { ++changes; }, UIControlEvents::EditingChanged);
    // Latin letters and Chinese characters, as a search is typed.
    std::string text;
    for (long index = 0; index < state.range(0); ++index)
        text += index % 4 == 3 ? "中" : std::string(1, static_cast<char>('a' + index % 26));
    if (!UIDriver::showKeyboard(field)) {
        state.SkipWithError("the field does not take the keyboard");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        field->setText({});
        state.ResumeTiming();
        if (!UIDriver::typeText(field, text)) {
            state.SkipWithError("typing stopped");
            return;
        }
    }
    benchmark::DoNotOptimize(changes);
    window->endEditing(true);
}
BENCHMARK(Typing)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

// A text view also measures its content's height after every key, for a delegate that sizes itself by it.
void TypingTextView(benchmark::State& state)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    auto view = std::make_shared<UITextView>();
    view->initWithFrame(CGRectMake(10, 100, 300, 80));
    window->addSubview(view);
    std::string text;
    for (long index = 0; index < state.range(0); ++index)
        text += index % 4 == 3 ? "中" : std::string(1, static_cast<char>('a' + index % 26));
    if (!UIDriver::showKeyboard(view)) {
        state.SkipWithError("the view does not take the keyboard");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        view->setText({});
        state.ResumeTiming();
        if (!UIDriver::typeText(view, text)) {
            state.SkipWithError("typing stopped");
            return;
        }
    }
    window->endEditing(true);
}
BENCHMARK(TypingTextView)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}

BENCHMARK_MAIN();
