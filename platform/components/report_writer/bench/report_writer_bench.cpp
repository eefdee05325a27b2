// A designed report of 10,000 detail rows, grouped with totals, run into page files: pages a
// second, and the memory the run holds at its end against its start (flat: the pages go to
// disk as they are made, the writer keeps only their names).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>
#include <vector>

#include "platform/components/report_writer/runtime_report.h"
#include "platform/runtime/decimal.h"

namespace qal::rw {
namespace {

constexpr int kRows = 10'000;

struct Row {
    std::string state;
    std::string name;
    Decimal pay;
};

// The bound getters read through live_ when they are called, so moving that one pointer changes
// the value of State, Name and Pay together. The rows are held by reference and must outlive the
// host.
class BenchHost final : public RuntimeReport {
  public:
    explicit BenchHost(const std::vector<Row>& rows) : rows_(rows) {
        bind("PAY:State", [this] { return Value(live_->state); });
        bind("PAY:Name", [this] { return Value(live_->name); });
        bind("PAY:Pay", [this] { return Value(live_->pay); });
    }
    void open_view() override { next_ = 0; }
    void next_record() override {
        if (next_ >= rows_.size()) {
            // Past the last row a non-zero code is set and live_ stays on the last row, so the
            // getters still have a row to read.
            FETCHERRORCODE = 33;
            return;
        }
        live_ = &rows_[next_++];
        FETCHERRORCODE = 0;
    }
    // Two saves back is as far as the host remembers: after rows 1 and 2 are saved,
    // restore_previous() goes to row 1 and restore_record() to row 2.
    void save_record() override {
        previous_ = current_;
        current_ = live_;
    }
    void restore_record() override { live_ = current_; }
    void restore_previous() override { live_ = previous_; }

  private:
    const std::vector<Row>& rows_;
    std::size_t next_ = 0;
    const Row* live_ = nullptr;
    const Row* current_ = nullptr;
    const Row* previous_ = nullptr;
};

LayoutObject field(const char* name, const char* source, Mils x, TotalKind total = TotalKind::None) {
    LayoutObject o;
    o.kind = ObjectKind::Field;
    o.name = name;
    o.text = source;
    // Wrapping one side in std::string compares the characters; two plain char pointers would
    // compare addresses.
    o.picture = source == std::string("PAY:Pay") ? "@n-12.2" : "@s20";
    o.at = {x, 0, 1800, 200};
    o.total = total;
    return o;
}

Layout bench_layout() {
    Layout l = new_layout("Bench", "Pay by State");
    LayoutObject title;
    title.name = "Title";
    title.text = "PAY BY STATE";
    title.at = {0, 0, 3000, 200};
    l.band("PageHeader")->objects.push_back(title);
    l.band("Detail")->objects = {field("Name", "PAY:Name", 500), field("Pay", "PAY:Pay", 3000)};
    // new_layout gives PageHeader, Detail, PageFooter, so index 1 puts the group header just
    // before Detail.
    l.bands.insert(
        l.bands.begin() + 1,
        {BandKind::GroupHeader, "StateHeader", 250, "PAY:State", false, {field("State", "PAY:State", 0)}});
    // Index 3 counts the header inserted above: the order is now PageHeader, StateHeader, Detail,
    // PageFooter, and the footer lands between the last two.
    l.bands.insert(l.bands.begin() + 3, {BandKind::GroupFooter,
                                         "StateFooter",
                                         250,
                                         "PAY:State",
                                         false,
                                         {field("Sum", "PAY:Pay", 3000, TotalKind::Sum),
                                          field("Count", "PAY:Pay", 5000, TotalKind::Count)}});
    return l;
}

// This is the peak of the process and cannot fall, so a difference of two readings shows only
// growth of the peak.
long max_rss_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

void BM_DesignedReportToPageFiles(benchmark::State& state) {
    std::vector<Row> rows;
    rows.reserve(kRows);
    const char* states[] = {"AZ", "CA", "CO", "NV", "UT"};
    // The rows come out already sorted by state, 2,000 each: row 1999 gives 9995 / 10000 = 0 (AZ),
    // row 2000 gives 1 (CA). Each state therefore forms one group.
    for (int i = 0; i < kRows; ++i)
        rows.push_back({states[i * 5 / kRows], "Person " + std::to_string(i),
                        Decimal(static_cast<std::int64_t>(i % 997)) / Decimal(4)});
    const Layout layout = bench_layout();
    std::size_t pages = 0;
    long rss_first = 0;
    for (auto _ : state) {
        BenchHost host(rows);
        host.take_layout(layout);
        host.process_data();
        pages += host.PRINTPREVIEWQUEUE.size();
        // The base is read after the first run, so what that run needs to warm up is not counted
        // as growth.
        if (rss_first == 0) rss_first = max_rss_kb();
    }  // the host removes its page files here
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
    state.counters["pages_per_run"] = static_cast<double>(pages) / static_cast<double>(state.iterations());
    state.counters["max_rss_growth_kb"] = static_cast<double>(max_rss_kb() - rss_first);
}
// Wall time is measured because time spent waiting for the disk would not show in CPU time.
BENCHMARK(BM_DesignedReportToPageFiles)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace qal::rw
