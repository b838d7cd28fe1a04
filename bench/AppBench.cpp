// What a person feels of the app: the launch to the home tab and the screens from their replies to a laid-out view
// tree. The demo store answers every call in this process (DemoStore::installInProcess), from demo/data and its
// routes, so no figure holds a network transfer; each counts the CPU time of the whole process (every thread) and
// the allocations its timed parts made per iteration, the store's answering left out. The store's own work (routes
// building their replies) stands in for a back end the device does not run: each benchmark reports it apart, as the
// counter "storeMs", so that the summary can give the app's share.

#include "app/AppRunner.h"
#include "demo/store/DemoStore.h"
#include "src/account/favourites/TLFShouCangVC.h"
#include "src/account/history/TLMyFootprintViewController.h"
#include "src/chat/core/TLFZXKFKeFuChatVC.h"
#include "src/foundation/TLSqlite.h"
#include "src/home/screen/TLFShouYeVC.h"
#include "src/orders/list/TLFOrderListCommonVC.h"
#include "src/orders/list/TLROrderList.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/TPTuloTooBar.h"
#include "src/ui/base/SBNavigationController.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/HeapTrim.h"
#include "platform/core/Json.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/PacedWork.h"
#include "platform/core/Sandbox.h"
#include "platform/kits/EMMessage.h"
#include "platform/kits/EaseMob.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/ScriptedChatPeer.h"
#include "platform/testing/TestApp.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIResponder.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include "bench/AllocationStacks.h"
#include "bench/BenchInstructions.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <ostream>
#include <set>
#include <unistd.h>

namespace {

std::atomic<long long> appBenchAllocations { 0 };
// The demo store's CPU time answering calls while a benchmark's timing runs, in nanoseconds.
std::atomic<long long> storeNanoseconds { 0 };
std::atomic<bool> isTiming { false };
// Set on the thread that runs the store's answer: what the store allocates is the back end's, not the app's.
thread_local bool isStoreAnswering = false;

}

// The allocations of the timed parts are counted, every thread's but the store's answering, so that a benchmark
// can report how many its iterations made.
void* operator new(std::size_t size)
{
    if (isTiming.load(std::memory_order_relaxed) && !isStoreAnswering) {
        appBenchAllocations.fetch_add(1, std::memory_order_relaxed);
        allocation_stacks::tally();
    }
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// Reports the allocations of the timed parts since it was made and the store's timed answering, per iteration,
// when it goes.
// Under callgrind it also ends a part of the profile named "bench NAME ITERATIONS": the instructions of the run's
// timed parts, which the summary reads.
class AllocationCounter {
public:
    AllocationCounter(benchmark::State& state, std::string name)
        : _state(state)
        , _name(std::move(name))
        , _start(appBenchAllocations.load())
        , _storeStart(storeNanoseconds.load())
    {
    }
    ~AllocationCounter()
    {
        _state.counters["allocs"] = benchmark::Counter(
            static_cast<double>(appBenchAllocations.load() - _start), benchmark::Counter::kAvgIterations);
        _state.counters["storeMs"] = benchmark::Counter(
            static_cast<double>(storeNanoseconds.load() - _storeStart) / 1e6, benchmark::Counter::kAvgIterations);
        auto part = "bench " + _name + " " + std::to_string(_state.iterations());
        TULO_BENCH_DUMP_INSTRUCTIONS(part.c_str());
        (void)part;
    }

private:
    benchmark::State& _state;
    std::string _name;
    long long _start;
    long long _storeStart;
};

long long threadCpuNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Wraps the store's in-process responder so that its work while timing is counted apart and, under callgrind,
// left out of the collected instructions.
void measureStoreAnswers()
{
    auto answer = HTTPTransferEngine::shared().localResponder();
    HTTPTransferEngine::shared().setLocalResponder([answer](const HTTPTransfer& transfer) {
        if (!isTiming.load())
            return answer(transfer);
        // On whichever thread asks: the main thread or a worker in its job, both collecting.
        bool wasCollecting = InstructionCollection::setThreadCollecting(false);
        isStoreAnswering = true;
        auto start = threadCpuNanoseconds();
        auto result = answer(transfer);
        storeNanoseconds.fetch_add(threadCpuNanoseconds() - start);
        isStoreAnswering = false;
        InstructionCollection::setThreadCollecting(wasCollecting);
        return result;
    });
}

// The timed parts of a benchmark's iterations, the only ones callgrind collects when it runs the program with
// --collect-atstart=no, on the main thread and in the jobs the app's other threads run meanwhile: instruction counts
// hold where CPU times on a shared machine do not. Made before the loop, it pauses and resumes the timer and the
// collection together.
class TimedParts {
public:
    explicit TimedParts(benchmark::State& state)
        : _state(state)
    {
        InstructionCollection::setTimedPart(true);
        isTiming = true;
    }
    ~TimedParts()
    {
        if (!_isPaused) {
            isTiming = false;
            InstructionCollection::setTimedPart(false);
        }
    }
    void pause()
    {
        _state.PauseTiming();
        isTiming = false;
        InstructionCollection::setTimedPart(false);
        _isPaused = true;
    }
    void resume()
    {
        InstructionCollection::setTimedPart(true);
        isTiming = true;
        _isPaused = false;
        _state.ResumeTiming();
    }

private:
    benchmark::State& _state;
    bool _isPaused { false };
};

// Runs what is due at the clock's present moment until nothing more is, the clock left where it is. The runner paces
// the network by the app's clock: a wait there for a quiet network would move the clock on from one timer to the
// next until its spell of real time had passed, a count of countdown ticks and layouts that follows the machine's
// speed. Paced, a turn at this moment first waits in real time for the work handed off by now (the background
// blocks, the store's answers in process) and then runs what it posted; nothing due later runs.
void settleThisMoment()
{
    if (!PacedWork::isOn()) {
        TestSupport::settleNetwork(5);
        return;
    }
    auto& loop = NSRunLoop::mainRunLoop();
    constexpr int mostTurns = 100;
    for (int turn = 0; turn < mostTurns && (turn == 0 || loop.hasWorkDueNow()); ++turn)
        Clock::advance(0);
}

// Turns the main run loop until the app is idle: transitions finished, every reply handled and two seconds of the
// app's clock let pass, in steps, so that delayed blocks, animations and the requests they start all settle.
void settleApp()
{
    for (int step = 0; step < 4; ++step) {
        UIViewController::finishTransitionsInFlight();
        settleThisMoment();
        Clock::advance(0.5);
    }
    UIViewController::finishTransitionsInFlight();
    settleThisMoment();
}

// A sandbox of the bench's own, the manual clock and the demo store answering in process.
struct AppEnvironment {
    AppEnvironment()
    {
        _root = std::filesystem::temp_directory_path() / ("tulo-bench-app-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        Sandbox::setRoot(_root.string());
        NSRunLoop::mainRunLoop();
        NSRunLoop::setMainThreadForTesting();
        // Paced by real time, the idle trim would land in some timed parts and not in others.
        HeapTrim::setIdleTrim(HeapTrim::IdleTrim::Off);
        Clock::useManual();
        store = std::make_unique<DemoStore>(DemoStore::optionsFromSettings());
        store->installInProcess();
        measureStoreAnswers();
        // A first launch fills the home page's cache, passes the first-use guide, closes the home's pop-up (it lies
        // over the tabs) and logs in with the demo account, as on a device used before. The home tab then stays a while: its banner turns a page every 5 s and loads
        // each page's picture the first time it comes, so that without a whole round (7 pages) a first load of the
        // home's would land in whichever screen's timed part the turn falls in.
        launch();
        for (auto* line :
            { "swipe", "swipe", "swipe", "tap 进入", "tap 首页提示", "wait 2", "tap guanbi", "tab 5", "wait 3", "tap #81031",
                "type tulo_demo", "tap #81032", "type Tulo2026", "tap #81034", "wait 2", "tab 1", "wait 40" })
            runner->run(line);
        settleApp();
    }

    // A launch of the logged-in app shows its start advertisement for a few seconds and may lay the home's pop-up
    // or the money rain's game over the tabs: a person waits for the first and closes the others before going on,
    // and so does every benchmark after one that launched the app afresh.
    void closeLaunchPopUps()
    {
        for (auto* line : { "wait 5", "tap guanbi", "tap btn_close_up" })
            runner->run(line);
        settleApp();
    }
    ~AppEnvironment()
    {
        close();
        HTTPTransferEngine::shared().setLocalResponder({});
        std::filesystem::remove_all(_root);
    }

    void launch() { runner = std::make_unique<AppRunner>(discarded, AppRunnerRoot::Shell, store.get()); }
    void close()
    {
        runner.reset();
        UIViewController::finishTransitionsInFlight();
        UIApplication::sharedApplication()->tearDown();
        UIApplication::sharedApplication()->resetForTesting();
        NSRunLoop::mainRunLoop().resetForTesting();
    }

    // What the runner prints goes nowhere: a stream without a buffer drops it.
    std::ostream discarded { nullptr };
    std::unique_ptr<DemoStore> store;
    std::unique_ptr<AppRunner> runner;

private:
    std::filesystem::path _root;
};

AppEnvironment& environment()
{
    static AppEnvironment shared;
    return shared;
}

void DemoStoreStart(benchmark::State& state)
{
    environment();
    AllocationCounter allocations(state, "DemoStoreStart");
    TimedParts timed(state);
    for (auto _ : state) {
        DemoStore store(DemoStore::optionsFromSettings());
        if (!store.start()) {
            state.SkipWithError("the demo store did not start");
            break;
        }
        store.stop();
    }
}
BENCHMARK(DemoStoreStart)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void LaunchToHome(benchmark::State& state)
{
    auto& env = environment();
    AllocationCounter allocations(state, "LaunchToHome");
    TimedParts timed(state);
    for (auto _ : state) {
        timed.pause();
        env.close();
        timed.resume();
        env.launch();
        settleApp();
        benchmark::DoNotOptimize(env.runner->window().get());
    }
    env.closeLaunchPopUps();
}
BENCHMARK(LaunchToHome)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The home screen on its own in a window, from the cached page and the store's replies.
void HomeFromCache(benchmark::State& state)
{
    auto& env = environment();
    if (!env.runner)
        env.launch();
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    AllocationCounter allocations(state, "HomeFromCache");
    TimedParts timed(state);
    for (auto _ : state) {
        auto screen = std::make_shared<TLFShouYeVC>();
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(screen);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
        settleApp();
        window->layoutIfNeeded();
        // Taking the screen down is not part of showing it: it goes while the timer is paused.
        timed.pause();
        window->setRootViewController(nullptr);
        navigation.reset();
        screen.reset();
        settleApp();
        timed.resume();
    }
    window->setHidden(true);
    env.runner->window()->makeKeyAndVisible();
}
BENCHMARK(HomeFromCache)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A store link opens a screen in the selected tab; the benchmark ends with it laid out and its replies handled,
// then goes back outside the timing.
void openScreen(benchmark::State& state, const std::string& name, const std::string& link)
{
    auto& env = environment();
    if (!env.runner)
        env.launch();
    AllocationCounter allocations(state, name);
    TimedParts timed(state);
    for (auto _ : state) {
        TestApp::openURL(link);
        settleApp();
        env.runner->window()->layoutIfNeeded();
        timed.pause();
        auto navigation = env.runner->navigation();
        if (!navigation || navigation->viewControllers().size() < 2) {
            state.SkipWithError("the link opened no screen");
            break;
        }
        navigation->popToRootViewControllerAnimated(false);
        settleApp();
        timed.resume();
    }
}

void GoodsPageLayout(benchmark::State& state)
{
    openScreen(state, "GoodsPageLayout", "tuloeshop://m.tulo.example/product-P1001-1001001.html");
}
BENCHMARK(GoodsPageLayout)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void OrderListPage(benchmark::State& state)
{
    openScreen(state, "OrderListPage", "tuloeshop://m.tulo.example/my_order.html");
}
BENCHMARK(OrderListPage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A cart of `shopCount` shops of 10 lines each, as the cart query answers it: the combined cart of the demo store's
// members (on the separate back end a showing of the cart also asks for the overseas cart, a second call whose cost
// is the network's, not the layout's).
Json cartOfLines(int shopCount)
{
    Json shops = Json::array();
    for (int shop = 0; shop < shopCount; ++shop) {
        Json items = Json::array();
        for (int line = 0; line < 10; ++line) {
            auto sku = std::to_string(5000000 + shop * 100 + line);
            items.push_back({ { "skuID", sku }, { "goodsNo", "G" + sku },
                { "skuName", "演示商品 " + sku + " 大容量保温杯" }, { "commerceItemID", "ci" + sku },
                { "goodsType", 0 }, { "skuThumbImgUrl", "https://m.tulo.example/pictures/cart/goods.png" },
                { "goodsCount", 1 + line % 3 }, { "originalPrice", "59.00" },
                { "totalPrice", std::to_string(59 * (1 + line % 3)) + ".00" }, { "maxBuyQuantity", 99 },
                { "canModify", "Y" }, { "canDel", "Y" }, { "canSelect", "Y" },
                { "goodIsSelected", line % 2 ? "Y" : "N" }, { "isHaiWaiGoods", "N" } });
        }
        shops.push_back({ { "shopInfo",
                              { { "bbcShopId", std::to_string(81000 + shop) },
                                  { "bbcShopName", "演示店铺 " + std::to_string(shop + 1) }, { "isOn", "Y" } } },
            { "shopPromList",
                Json::array({ { { "promLabel", "满减" }, { "promDesc", "满200减20" },
                    { "promId", "P300" + std::to_string(shop) } } }) },
            { "shippingId", "sg" + std::to_string(shop) },
            { "normalCartGroups", Json::array({ { { "itemList", items } } }) }, { "totalCount", 20 },
            { "subtotalAmount", "1180.00" }, { "totalAmount", "1180.00" }, { "shopDiscount", "0.00" },
            { "shopIsAllSelected", "N" } });
    }
    auto lines = 10 * shopCount;
    return { { "isSuccess", "Y" }, { "totalCount", 2 * lines }, { "selectTotalCount", lines },
        { "totalAmount", std::to_string(59 * lines) + ".00" }, { "orderAmount", std::to_string(59 * lines) + ".00" },
        { "totalTariff", "0.00" }, { "discountAmount", "0.00" }, { "cartDiscountAmount", "0.00" },
        { "cartIsAllSelected", "N" }, { "redCouponNum", 0 }, { "usedRedCouponNum", 0 },
        { "isZhuoyaInterface", "Y" }, { "goodsGroupType", "1" }, { "normalCartSelectedCount", std::to_string(lines) },
        { "normalCartAmount", std::to_string(59 * lines) + ".00" }, { "haiwaiCartSelectedCount", "0" },
        { "haiwaiCartAmount", "0.00" }, { "shopCartInfoList", std::move(shops) } };
}

// A tap on the tab bar's button at `position` (1 for home), as the runner's `tab` taps it. The runner's command
// would also read every text on screen for its output, which is the runner's cost, not the screen's.
bool tapTab(size_t position)
{
    auto bar = std::dynamic_pointer_cast<TPTuloTooBar>(TPTabBarManager::share()->toorBarView);
    if (!bar || position < 1 || position > bar->buttons.size())
        return false;
    return UIDriver::tap(bar->buttons[position - 1]).ok();
}

// The cart tab shown again: its query answered with the cart of that many shops, laid out.
void showCart(benchmark::State& state, const std::string& name, int shopCount)
{
    auto& env = environment();
    if (!env.runner)
        env.launch();
    constexpr const char* cartPath = "/mobile/order/cart/cartQueryV2.jsp";
    auto original = env.store->routeHandler("POST", cartPath);
    auto reply = DemoReply::json(cartOfLines(shopCount));
    env.store->route("POST", cartPath, DemoStore::Access::Anyone, [reply](const DemoCall&, DemoState&) { return reply; });
    env.runner->run("tab 4");
    settleApp();
    env.runner->window()->layoutIfNeeded();
    state.counters["cells"]
        = static_cast<double>(UIDriver::findAllByClass(env.runner->window(), "UITableViewCell").size());
    {
        AllocationCounter allocations(state, name);
        TimedParts timed(state);
        for (auto _ : state) {
            timed.pause();
            env.runner->run("tab 1");
            settleApp();
            timed.resume();
            if (!tapTab(4)) {
                state.SkipWithError("no cart tab to tap");
                break;
            }
            settleApp();
            env.runner->window()->layoutIfNeeded();
        }
    }
    state.counters["items"] = 10.0 * shopCount;
    env.runner->run("tab 1");
    settleApp();
    if (original)
        env.store->route("POST", cartPath, DemoStore::Access::Anyone, original);
}

// A cart of 50 lines in 5 shops, 10 in each.
void CartLayout50(benchmark::State& state) { showCart(state, "CartLayout50", 5); }
BENCHMARK(CartLayout50)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The cart's cost as it grows: 10, 50, 200 and 500 lines in 1, 5, 20 and 50 shops.
void CartLayout(benchmark::State& state)
{
    showCart(state, "CartLayout/" + std::to_string(state.range(0)), static_cast<int>(state.range(0)) / 10);
}
BENCHMARK(CartLayout)->Arg(10)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Replaces a list route of the store with one of `total` entries, `pageSize` a page (the page size the app asks
// for when 0): the entries are the route's own first page over again. `listKey` names the reply's list;
// `finish` writes the reply's page counts. While `firstPages` is above 0, the first page answers that many pages
// at once. The route's own handler comes back when it goes.
class LongList {
public:
    using Finish = std::function<void(Json& reply, long long total, long long pageSize)>;
    LongList(DemoStore& store, std::string path, DemoStore::Access access, std::string listKey, long long total,
        long long pageSize, Finish finish)
        : _store(store)
        , _path(std::move(path))
        , _access(access)
        , _original(store.routeHandler("POST", _path))
    {
        auto original = _original;
        auto model = std::make_shared<Json>(Json::array());
        auto firstPages = _firstPages;
        store.route("POST", _path, access,
            [original, model, firstPages, listKey, total, pageSize, finish](const DemoCall& call, DemoState& state) {
                auto answered = original(call, state);
                auto reply = Json::parse(answered.body, nullptr, false);
                if (reply.is_discarded() || !reply.is_object() || !reply.contains(listKey))
                    return answered;
                if (model->empty() && reply.contains(listKey) && reply[listKey].is_array())
                    *model = reply[listKey];
                auto body = call.body();
                auto size = pageSize > 0 ? pageSize : std::max(1LL, DemoJson::number(body, "pageSize", 20));
                auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
                auto end = page == 1 && *firstPages > 0 ? *firstPages * size : page * size;
                Json entries = Json::array();
                for (auto index = (page - 1) * size; !model->empty() && index < std::min(total, end); ++index)
                    entries.push_back((*model)[static_cast<size_t>(index) % model->size()]);
                reply[listKey] = std::move(entries);
                finish(reply, total, size);
                return DemoReply::json(reply);
            });
    }
    ~LongList()
    {
        if (_original)
            _store.route("POST", _path, _access, _original);
    }

    void answerFirstPages(long long pages) { *_firstPages = pages; }

private:
    std::shared_ptr<long long> _firstPages { std::make_shared<long long>(0) };
    DemoStore& _store;
    std::string _path;
    DemoStore::Access _access;
    DemoStore::Handler _original;
};

// Before the timing resumes, every thread hands back the pages of what the untimed part freed. The allocator keeps a
// heap for each thread, and a block freed by another thread (a reply's orders, made on a worker, let go on the main
// thread) goes back only when its own thread allocates again: in the next timed part, on whichever worker runs a
// job first, and the more the more pages the set-up loaded and the taking down let go.
void releaseUntimedFrees()
{
    HeapTrim::releaseFreePages();
    DispatchQueue::releaseWorkersFreePages();
}

// The order list's appending of page k of 20 orders, the pages before it loaded outside the timing (in one reply,
// the list then set at page k - 1 as if it had appended them): the cost of a page should not grow with the orders
// already shown.
void OrderListAppend(benchmark::State& state)
{
    auto& env = environment();
    if (!env.runner)
        env.launch();
    auto page = state.range(0);
    LongList orders(*env.store, "/mobile/profile/order/newUserOrderListView.jsp", DemoStore::Access::LoggedIn,
        "orderlist", 50 * 20, 20, [](Json& reply, long long total, long long size) {
            reply["pageInfo"]["pagecount"] = (total + size - 1) / size;
            reply["pageInfo"]["totalRecords"] = total;
        });
    auto listOnScreen = [&]() -> Ref<TLFOrderListCommonVC> {
        auto navigation = env.runner->navigation();
        if (!navigation)
            return nullptr;
        std::vector<Ref<UIViewController>> pending { navigation->topViewController() };
        while (!pending.empty()) {
            auto controller = pending.back();
            pending.pop_back();
            if (!controller)
                continue;
            if (auto list = std::dynamic_pointer_cast<TLFOrderListCommonVC>(controller);
                list && list->isViewLoaded() && UIDriver::isVisible(list->view()))
                return list;
            for (auto& child : controller->childViewControllers())
                pending.push_back(child);
        }
        return nullptr;
    };
    AllocationCounter allocations(state, "OrderListAppend/" + std::to_string(page));
    TimedParts timed(state);
    for (auto _ : state) {
        timed.pause();
        orders.answerFirstPages(std::max<long long>(1, page - 1));
        TestApp::openURL("tuloeshop://m.tulo.example/my_order.html");
        settleApp();
        orders.answerFirstPages(0);
        env.runner->window()->layoutIfNeeded();
        auto list = listOnScreen();
        if (!list) {
            state.SkipWithError("no order list on screen");
            break;
        }
        list->intCurrentPage = page - 1;
        // The set-up's one reply of the earlier pages goes here: the page's request lets go of the one before it,
        // which held one page, not all of them.
        list->reqOrderList.reset();
        settleApp();
        // The same page asked once untimed, its answer dropped: the timed request then follows one like it at every
        // size. Without it the timed part follows the set-up's own work and waits, far longer for 49 pages than for
        // one, and after a long spell of other work or of none the same instructions run markedly slower for a
        // while (a 30 ms sleep put before page 2's request made it as dear as page 50's, and so did a loop of
        // arithmetic that touches no memory), so the row measured the set-up's length rather than the page's cost.
        auto warm = std::make_shared<TLROrderList>();
        warm->currentPage = page;
        warm->orderType = list->intOrderType;
        warm->orderStatus = list->intOrderStatus;
        warm->reqSuccess([](TLBaseDataRequest&, long long) {}, [](TLBaseDataRequest&, long long) {},
            [](TLBaseDataRequest&) {});
        settleApp();
        warm.reset();
        releaseUntimedFrees();
        timed.resume();
        list->req_URL_Orderlist();
        settleApp();
        env.runner->window()->layoutIfNeeded();
        timed.pause();
        state.counters["orders"] = static_cast<double>(list->maryOrderList.size());
        list.reset();
        if (auto navigation = env.runner->navigation())
            navigation->popToRootViewControllerAnimated(false);
        settleApp();
        releaseUntimedFrees();
        timed.resume();
    }
}
BENCHMARK(OrderListAppend)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(40)
    ->Arg(50)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// A pushed screen of the selected tab, laid out and its replies handled; it goes back outside the timing.
void pushScreen(benchmark::State& state, const std::string& name, const std::function<Ref<UIViewController>()>& make)
{
    auto& env = environment();
    if (!env.runner)
        env.launch();
    AllocationCounter allocations(state, name);
    TimedParts timed(state);
    for (auto _ : state) {
        auto navigation = env.runner->navigation();
        if (!navigation) {
            state.SkipWithError("no navigation in the selected tab");
            break;
        }
        navigation->pushViewController(make(), false);
        settleApp();
        env.runner->window()->layoutIfNeeded();
        timed.pause();
        navigation->popToRootViewControllerAnimated(false);
        settleApp();
        timed.resume();
    }
}

// The customer-service chat opened on a conversation of that many stored messages: it shows only the latest, so
// its cost should not follow the history's length.
void ChatOpen(benchmark::State& state)
{
    environment();
    auto count = state.range(0);
    auto chatter = "benchchat" + std::to_string(count);
    auto kit = EaseMob::sharedInstance();
    static std::set<std::string> filled;
    if (filled.insert(chatter).second) {
        auto nowMs = static_cast<long long>(Clock::now() * 1000);
        std::string me = kit->isLoggedIn() ? kit->loginInfo().value("username", "benchuser") : "benchuser";
        for (long long index = 0; index < count; ++index) {
            bool isMine = index % 3 == 0;
            auto message = ScriptedChatPeer::message(isMine ? me : chatter, isMine ? chatter : me,
                IEMMessageBody::textBody("第 " + std::to_string(index) + " 条消息：请问这件商品什么时候发货？"), nullptr,
                nowMs - (count - index) * 20000);
            message->conversationChatter = chatter;
            kit->insertMessageToDB(message);
        }
    }
    pushScreen(state, "ChatOpen/" + std::to_string(count), [&] {
        auto screen = std::make_shared<TLFZXKFKeFuChatVC>();
        screen->initWithChatter(chatter, false);
        return screen;
    });
    state.counters["items"] = static_cast<double>(count);
}
BENCHMARK(ChatOpen)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The browsing history after 1,000 goods seen (the history keeps the latest of them).
void BrowsingHistory(benchmark::State& state)
{
    environment();
    static bool isFilled = false;
    if (!isFilled) {
        isFilled = true;
        TLSqlite::creatHistoryTable();
        for (int index = 0; index < 1000; ++index) {
            auto id = std::to_string(7000000 + index);
            TLSqlite::addGoodsIdToHistory("P" + id, "演示商品 " + id + " 大容量保温杯",
                "https://m.tulo.example/pictures/cart/goods.png", "59.00",
                "https://m.tulo.example/product-P" + id + "-" + id + ".html", id);
        }
    }
    auto stored = TLSqlite::selectAllHistory();
    state.counters["kept"] = stored && stored->is_array() ? static_cast<double>(stored->size()) : 0;
    pushScreen(state, "BrowsingHistory", [] { return std::make_shared<TLMyFootprintViewController>(); });
}
BENCHMARK(BrowsingHistory)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The favourite goods page, with 1,000 goods kept.
void FavouritesPage(benchmark::State& state)
{
    auto& env = environment();
    LongList favourites(*env.store, "/mobile/profile/userCollectionList.jsp", DemoStore::Access::LoggedIn, "goodsList",
        1000, 0, [](Json& reply, long long total, long long) { reply["totalCount"] = total; });
    pushScreen(state, "FavouritesPage", [] {
        auto screen = std::make_shared<TLFShouCangVC>();
        screen->intType = 1;
        return screen;
    });
}
BENCHMARK(FavouritesPage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Typing a search on the category tab's search screen, a key at a time as the runner's `type` does, then the turn's
// end, when the search bar reports the text and the screen asks the store for its matches. A key should cost what it
// changes, so the cost per key of a long text stays within 1.5 times that of a short one (16,000 and 1,000 characters).
void SearchTyping(benchmark::State& state)
{
    auto& env = environment();
    if (!env.runner)
        env.launch();
    for (auto* line : { "tab 2", "wait 2", "tap 快速查找商品", "wait 1" })
        env.runner->run(line);
    settleApp();
    // The field the runner's `type` takes: the one being edited, else the first one in sight.
    auto field = std::dynamic_pointer_cast<UITextField>(UIResponder::currentFirstResponder());
    for (auto& view : UIDriver::findAllByClass(env.runner->window(), "UITextField")) {
        if (!field && UIDriver::isVisible(view))
            field = std::static_pointer_cast<UITextField>(view);
    }
    if (!field || !UIDriver::showKeyboard(field)) {
        state.SkipWithError("the search screen has no field being edited");
        return;
    }
    // Latin letters and Chinese characters, as a search is typed.
    std::string text;
    for (long index = 0; index < state.range(0); ++index)
        text += index % 4 == 3 ? "中" : std::string(1, static_cast<char>('a' + index % 26));
    {
        AllocationCounter allocations(state, "SearchTyping/" + std::to_string(state.range(0)));
        TimedParts timed(state);
        for (auto _ : state) {
            timed.pause();
            field->setText({});
            settleApp();
            timed.resume();
            if (!UIDriver::typeText(field, text)) {
                state.SkipWithError("typing stopped");
                break;
            }
            settleThisMoment();
        }
    }
    field->setText({});
    for (auto* line : { "back", "wait 1", "tab 1", "wait 1" })
        env.runner->run(line);
    settleApp();
}
BENCHMARK(SearchTyping)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The goods list of a category, on screen; nothing when it did not open.
Ref<UIScrollView> openGoodsList(AppEnvironment& env)
{
    TestApp::openURL("tuloeshop://m.tulo.example/category-c100.html");
    settleApp();
    for (auto& view : UIDriver::findAllByClass(env.runner->window(), "UITableView")) {
        if (UIDriver::isVisible(view))
            return std::static_pointer_cast<UIScrollView>(view);
    }
    return nullptr;
}

void leaveScreen(AppEnvironment& env)
{
    if (auto navigation = env.runner->navigation())
        navigation->popToRootViewControllerAnimated(false);
    settleApp();
}

// One screen's height of scrolling down a goods list, the next pages loading as it goes.
void GoodsListScroll(benchmark::State& state)
{
    auto& env = environment();
    if (!env.runner)
        env.launch();
    auto list = openGoodsList(env);
    if (!list) {
        state.SkipWithError("no goods list on screen");
        return;
    }
    {
        AllocationCounter allocations(state, "GoodsListScroll");
        TimedParts timed(state);
        for (auto _ : state) {
            auto offset = list->contentOffset();
            double screen = list->bounds().size.height;
            if (offset.y + 2 * screen > list->contentSize().height) {
                timed.pause();
                (void)UIDriver::scrollTo(list, CGPointMake(0, 0));
                settleApp();
                timed.resume();
                offset = list->contentOffset();
            }
            offset.y += screen;
            (void)UIDriver::scrollTo(list, offset);
            settleApp();
            list->layoutIfNeeded();
        }
    }
    state.counters["listHeight"] = static_cast<double>(list->contentSize().height);
    leaveScreen(env);
}
BENCHMARK(GoodsListScroll)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Scrolling a goods list of that many goods from its top to its end a screen at a time, each page loading as the
// end of the last comes into view (the list opened outside the timing): a screen should cost the same at any
// depth. The counter "items" is the screens scrolled per iteration.
void GoodsListScrollThrough(benchmark::State& state)
{
    auto& env = environment();
    if (!env.runner)
        env.launch();
    auto total = state.range(0);
    LongList goods(*env.store, "/p/wapSearch", DemoStore::Access::Anyone, "goodsList", total, 0,
        [](Json& reply, long long count, long long size) {
            reply["pageBar"] = { { "totalCount", count }, { "totalPage", (count + size - 1) / size } };
        });
    double screens = 0;
    double listHeight = 0;
    {
        AllocationCounter allocations(state, "GoodsListScroll/" + std::to_string(total));
        TimedParts timed(state);
        for (auto _ : state) {
            timed.pause();
            auto list = openGoodsList(env);
            if (!list) {
                state.SkipWithError("no goods list on screen");
                break;
            }
            timed.resume();
            // A point past the end asks for the next page; the pass ends when no page comes.
            for (int step = 0; step < 100000; ++step) {
                double screen = list->bounds().size.height;
                double end = list->contentSize().height - screen + 1;
                auto offset = list->contentOffset();
                if (offset.y >= end)
                    break;
                offset.y = std::min(offset.y + screen, end);
                (void)UIDriver::scrollTo(list, offset);
                settleApp();
                list->layoutIfNeeded();
                ++screens;
            }
            timed.pause();
            listHeight = list->contentSize().height;
            list.reset();
            leaveScreen(env);
            timed.resume();
        }
    }
    state.counters["items"] = benchmark::Counter(screens, benchmark::Counter::kAvgIterations);
    state.counters["listHeight"] = listHeight;
}
BENCHMARK(GoodsListScrollThrough)
    ->Name("GoodsListScroll")
    ->Arg(200)
    ->Arg(2000)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}

int main(int argc, char** argv)
{
    setenv("TULO_RESOURCES", TULO_SOURCE_DIR "/resources", 0);
    setenv("TULO_DEMO_DATA", TULO_SOURCE_DIR "/demo/data", 0);
    unsetenv("TULO_MOBILE_HOST");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
