// A list over a million rows: opening shows the first page at once, and a page down costs the
// same near the end of the file as at its start.
#include <benchmark/benchmark.h>

#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/memory_table.h"
#include "platform/framework/window_manager.h"

namespace qal::framework {
namespace {

constexpr int kRows = 1'000'000;

MemoryTable& million() {
    static MemoryTable* table = [] {
        auto* t = new MemoryTable("Big", {{"BIG:ID", Value(0)}, {"BIG:Name", Value("")}},
                                  {{"BIG:KeyID", "+BIG:ID", true}});
        for (int i = 1; i <= kRows; ++i) t->append({Value(i), Value("Row " + std::to_string(i))});
        t->set_order(SortOrder::by_key("BIG:KeyID"));
        t->read({}, [](RowId) { return false; });  // puts the key in order once
        return t;
    }();
    return *table;
}

struct ListWindow {
    ListWindow() : w("BrowseBig") {
        auto& c = w.window().add(ControlKind::List, "?LIST");
        c.page_rows = 20;
        c.columns = {{.heading = "ID", .picture = "@n_9"}, {.heading = "Name", .picture = "@s30"}};
        list = std::make_unique<BrowseList>(w, "?LIST", million());
        list->add_fields({{"BIG:ID"}, {"BIG:Name"}});
        list->add_sort_order(SortOrder::by_key("BIG:KeyID"));
    }
    WindowManager w;
    std::unique_ptr<BrowseList> list;
};

void BM_OpenFirstPage(benchmark::State& state) {
    million();
    for (auto _ : state) {
        ListWindow lw;
        lw.w.reset(true);
        benchmark::DoNotOptimize(lw.list->cell(1, 2));
    }
}
BENCHMARK(BM_OpenFirstPage)->Unit(benchmark::kMicrosecond);

void BM_PageDown(benchmark::State& state) {
    ListWindow lw;
    lw.w.reset(true);
    const int start = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        lw.list->locate(Value(start));
        state.ResumeTiming();
        lw.list->scroll(event::PageDown);
        benchmark::DoNotOptimize(lw.list->cell(1, 1));
    }
}
BENCHMARK(BM_PageDown)->Arg(1)->Arg(kRows - 100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qal::framework
