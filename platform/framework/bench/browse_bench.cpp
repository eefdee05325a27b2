// A list over a million rows: opening shows the first page at once, and a page down costs the
// same near the end of the file as at its start; in memory and over a data file on SQLite.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/database.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/transaction.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/event.h"
#include "platform/framework/memory_table.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "testing/temp_folder.h"

namespace qal::framework {
namespace {

constexpr int kRows = 1'000'000;

MemoryTable& million() {
    static MemoryTable* table = [] {
        auto* t =
            new MemoryTable("Big", {{"BIG:ID", Value(0)}, {"BIG:Name", Value("")}},
                            {{"BIG:KeyID", "+BIG:ID", true}, {"BIG:KeyName", "+UPPER(BIG:Name),+BIG:ID"}});
        for (int i = 1; i <= kRows; ++i) t->append({Value(i), Value("Row " + std::to_string(i))});
        t->set_order(SortOrder::by_key("BIG:KeyID"));
        t->read({}, [](RowId) { return false; });  // puts the key in order once
        return t;
    }();
    return *table;
}

// ---- the same file on SQLite ----

struct BigRecord {
    std::uint32_t ID = 0;
    FixedString<30> Name;
};
data::FileManager& Access_Big();
constexpr data::FieldDef Big_fields[] = {
    data::field<&BigRecord::ID>("ID", data::FieldType::ULong),
    data::field<&BigRecord::Name>("Name", data::FieldType::Text, 30),
};
constexpr data::KeyPart Big_key_id[] = {{0, false}};
constexpr data::KeyPart Big_key_name[] = {{1, false}};
constexpr data::KeyDef Big_keys[] = {{"KEYID", Big_key_id, data::kUnique},
                                     {"KEYNAME", Big_key_name, data::kNoCase}};
constexpr data::FileDef Big_file{"Big",      "BIG", Big_fields, Big_keys, data::record_ops<BigRecord>(),
                                 &Access_Big};
constexpr data::Key BIG_KEYID{&Big_file, 0};
thread_local BigRecord BIG;
data::FileManager& Access_Big() {
    thread_local data::FileManager m(Big_file, &BIG, "Big", "BIG");
    return m;
}

void sqlite_million() {
    static qal::testing::TempFolder* folder = [] {
        auto* f = new qal::testing::TempFolder;
        if (!data::open_company(f->path().string()).ok()) std::abort();
        auto& big = Access_Big();
        data::Transaction t({&big}, 5);
        for (int i = 1; i <= kRows; ++i) {
            big.Clear();
            BIG.ID = static_cast<std::uint32_t>(i);
            BIG.Name.assign("Row " + std::to_string(i));
            if (big.TryInsert() != data::Level::Benign) std::abort();
        }
        t.Commit();
        return f;
    }();
    (void)folder;
}

struct ListWindow {
    explicit ListWindow(bool sqlite, const char* key = "BIG:KeyID") : w("BrowseBig") {
        auto& c = w.window().add(ControlKind::List, "?LIST");
        c.page_rows = 20;
        c.columns = {{.heading = "ID", .picture = "@n_9"}, {.heading = "Name", .picture = "@s30"}};
        if (sqlite) {
            list = std::make_unique<BrowseList>(w, "?LIST", Access_Big(), BIG_KEYID);
        } else {
            list = std::make_unique<BrowseList>(w, "?LIST", million());
            list->add_sort_order(SortOrder::by_key("BIG:KeyID"));
        }
        list->add_sort_order(SortOrder::by_key("BIG:KeyName"));
        list->add_fields({{"BIG:ID"}, {"BIG:Name"}});
        if (std::string(key) != "BIG:KeyID") list->set_sort_condition(2, [] { return true; });
    }
    WindowManager w;
    std::unique_ptr<BrowseList> list;
};

void prepare(bool sqlite) {
    if (sqlite) {
        sqlite_million();
    } else {
        million();
    }
}

// Arg 0: memory, 1: SQLite.
void BM_OpenFirstPage(benchmark::State& state) {
    const bool sqlite = state.range(0) == 1;
    prepare(sqlite);
    for (auto _ : state) {
        ListWindow lw(sqlite);
        lw.w.reset(true);
        benchmark::DoNotOptimize(lw.list->cell(1, 2));
    }
}
BENCHMARK(BM_OpenFirstPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Args: memory or SQLite, the row the page starts at, 0 by id or 1 by name.
void BM_PageDown(benchmark::State& state) {
    const bool sqlite = state.range(0) == 1;
    const bool by_name = state.range(2) == 1;
    prepare(sqlite);
    ListWindow lw(sqlite, by_name ? "BIG:KeyName" : "BIG:KeyID");
    lw.w.reset(true);
    const auto start = static_cast<int>(state.range(1));
    const Value at = by_name ? Value("ROW " + std::to_string(start)) : Value(start);
    for (auto _ : state) {
        state.PauseTiming();
        lw.list->locate(at);
        state.ResumeTiming();
        lw.list->scroll(event::PageDown);
        benchmark::DoNotOptimize(lw.list->cell(1, 1));
    }
}
BENCHMARK(BM_PageDown)
    ->ArgsProduct({{0, 1}, {1, kRows - 100}, {0}})
    ->Args({1, 100000, 1})
    ->Args({1, 999990, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qal::framework
