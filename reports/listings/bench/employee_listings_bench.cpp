// The employee listings over 10,000 employees, each with an address, a phone, a dependent and a
// year's prior figures: the full listing with its sections and the 5160 labels, both in name
// order, made into PDFs through the server for their pages a second, to set beside the raw cairo
// anchor of the report bench in the same binary (at least half); the employees read raw in name
// order (the listing's selection should take within twice that); 1,000 photo ID cards, each
// photograph extracted once and no working copy left; the designed list on its sample layout into
// page files, for its time a page beside report_writer_bench's (which runs in this binary too)
// and beside its fair anchor: the same layout drawn over the same columns read raw in one
// statement; the peak resident memory, and the full listing's own peak at 2,500, 10,000 and
// 40,000 employees.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/report_writer/runtime_report.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/scripted_session.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/siblings/attachment_store.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/peak_memory.h"
#include "testing/grey_bitmap.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr std::uint32_t kEmployees = 10000;
constexpr std::uint32_t kCards = 1000;  // employees 1 to 1,000, each with a photograph
const std::uint16_t kPriorYear = static_cast<std::uint16_t>(year_of(today()));

void must(bool ok) {
    if (!ok) std::abort();
}
void must(data::Level l) {
    must(l == data::Level::Benign);
}

struct ListingCompany {
    qal::testing::TempFolder folder;
    std::uint32_t listing = 0, labels = 0, cards = 0;
};

// A definition as the form writes it: Add from the list, the title typed; then the fields the
// form's boxes would set.
std::uint32_t add_listing(framework::ScriptedSession& session, const std::string& title,
                          const std::function<void()>& fields) {
    session.next_window("UpdateEmployeeListLimits", [&](framework::WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", title);
        d.press("?OK");
    });
    session.next_window("BrowseEmployeeListLimits", [](framework::WindowDriver& d) {
        d.press("?INSERT");
        d.close();
    });
    framework::global_request() = 0;
    (void)ProcedureTable::instance().call("BrowseEmployeeListLimits");
    auto& f = Access_PRLimits();
    for (f.Set(PRLIM_KEYLIMITID); f.Next() == data::Level::Benign;)
        if (PRLIM.ReportTitle.clip() == title) {
            fields();
            must(f.Update());
            return PRLIM.LimitID;
        }
    std::abort();
}

// A company signed in to: its employees, and photographs for the first cards of them.
void make_listing_company(ListingCompany* made, std::uint32_t employees, std::uint32_t cards) {
    must(posting::sample::sign_in_bench_company(made->folder.path().string()));
    siblings::register_stand_ins();

    auto* backend = data::thread_backend();
    must(backend->begin(60000).ok());
    // Names not in id order, so that name order is a sort of its own.
    for (std::uint32_t e = 1; e <= employees; ++e) {
        const std::uint32_t k = (e * 7919) % employees;
        must(posting::sample::write_employee({.id = e, .name = "Pat Worker" + std::to_string(100000 + k)}));
        PRE.EmployeeID = e;
        must(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID));
        PRE.Address1 = std::to_string(e) + " Juniper Way";
        PRE.City = "Logan";
        PRE.State = "UT";
        PRE.Zip = "84321";
        PRE.Phone = "(435) 555-" + std::to_string(1000 + e % 9000);
        PRE.Status = 1;
        must(Access_PREmp().TryUpdate());
        must(Access_PREmpDep().PrimeRecord());
        PREP.EMPLOYEEID = e;
        PREP.FirstName = "Jo";
        PREP.LastName = "Worker";
        PREP.SSN = std::to_string(500000000 + e);
        must(Access_PREmpDep().TryInsert());
        must(Access_PRPrior().PrimeRecord());
        PRP.EmployeeID = e;
        PRP.EarningsYear = kPriorYear;
        PRP.YTDFedGrossUser = Decimal::from_parts(4200000 + e, 2);
        must(Access_PRPrior().TryInsert());
    }
    must(backend->commit().ok());

    // A 96 by 120 pixel photograph, stored for each card's employee as the employee form keeps it.
    const std::string picture = join_path(made->folder.path().string(), "photo.bmp");
    qal::testing::write_grey_bitmap(picture, 96, 120, 0x90);
    for (std::uint32_t e = 1; e <= cards; ++e) {
        Access_Images().Clear();
        IMG.Type = "Employee";
        IMG.NUMERICID = e;
        IMG.CAPTION = "Employee Photograph";
        IMG.FILENAME = picture;
        IMG.FILEDATE = today();
        must(Access_Images().TryInsert());
        must(siblings::StoreAttachment(IMG.RECORDID, picture));
    }

    framework::ScriptedSession session;
    SessionScope scope(session);
    made->listing = add_listing(session, "Everything", [] {
        PRLIM.INCLUDEDEDUCTIONSUMMARY = 1;
        PRLIM.INCLUDESTATESSUMMARY = 1;
        PRLIM.STATEFEDERAL = "1";
        PRLIM.REPORTBASEDON = "1";
        PRLIM.W2YEAR = kPriorYear;
        PRLIM.PRINTINACTIVE = 1;
    });
    made->labels = add_listing(session, "Mail", [] {
        PRLIM.PRIORYEAR = 1;
        PRLIM.LABELFORMAT = "5160";
        PRLIM.PRINTINACTIVE = 1;
    });
    made->cards = add_listing(session, "Cards", [cards] {
        PRLIM.PRIORYEAR = 1;
        PRLIM.LABELFORMAT = "8371";
        PRLIM.PRINTINACTIVE = 1;
        PRLIM.PRINTORDER = "N";
        PRLIM.SELECTEDEMPLOYEES = 1;
        PRLIM.EMPLOYEEFROM = 1;
        PRLIM.EMPLOYEETO = cards;
    });
    PDFPATH = made->folder.path().string();
    GLO.PRINTPREVIEW = 1;
}

ListingCompany& listing_company() {
    static const std::unique_ptr<ListingCompany> c{[] {
        auto* made = new ListingCompany;
        make_listing_company(made, kEmployees, kCards);
        return made;
    }()};
    return *c;
}

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// A definition through the server, previewed and made into a PDF; its pages a second.
void BM_ListingToPdf(benchmark::State& state, std::uint32_t ListingCompany::*definition) {
    const std::uint32_t id = listing_company().*definition;
    framework::ScriptedSession session;
    SessionScope scope(session);
    LauncherScope launch{[](const LaunchRequest&) { return LaunchResult{}; }};
    for (const char* w : {"PrintEmployeeList", "PRAvery5160", "PrintIDCards"})
        session.on_window(w, [](framework::WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    int pages = 0;
    std::vector<std::string> pictures;  // the pictures the pages draw
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        pictures.clear();
        if (definition == &ListingCompany::cards)
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const std::string& f : report::read_page_images(*page)) pictures.push_back(f);
        return report::PreviewAnswer{.make_pdf = true};
    });
    const std::string pdf = join_path(listing_company().folder.path().string(), "listing.pdf");
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    long total = 0;
    for (auto _ : state) {
        (void)remove_file(pdf);
        PRLIM.LimitID = id;
        must(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID));
        ReportFilter = std::to_string(id);
        (void)ProcedureTable::instance().call("PRINTEMPLOYEELISTSERVER");
        total += pages;
    }
    if (pages == 0 || !file_exists(pdf)) state.SkipWithError("the listing made no PDF");
    if (definition == &ListingCompany::cards) {
        // Each photograph drawn from its own working copy, none left once the run closed.
        std::size_t left = 0;
        for (const std::string& f : pictures) left += std::filesystem::exists(f) ? 1 : 0;
        state.counters["photographs"] = static_cast<double>(pictures.size());
        state.counters["copies_left"] = static_cast<double>(left);
        if (pictures.size() < kCards || left)
            state.SkipWithError("a photograph was not drawn or its copy stayed");
    }
    state.counters["employees"] = kEmployees;
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(double(total), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peak_rss_mb();
}
BENCHMARK_CAPTURE(BM_ListingToPdf, FullListing, &ListingCompany::listing)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ListingToPdf, IdCards, &ListingCompany::cards)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ListingToPdf, Labels5160, &ListingCompany::labels)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The designed list's fair anchor: the columns its sample layout prints (and the executive flag
// it must test) read raw in the layout's order in one statement, and the same layout drawn by
// the writer over them into page files, with none of the list's own machinery between.
// report_writer_bench's own layout prints two fields a row (about 72 fields a page); this one
// prints six (about 228 a page), so the fields a page are counted here.
class RawEmployeeRows final : public rw::RuntimeReport {
  public:
    static constexpr const char* kNames[] = {"PRE:EmployeeID", "PRE:LastName", "PRE:FirstName",
                                             "PRE:Phone",      "PRE:City",     "PRE:State"};
    using Row = std::array<Value, 6>;
    explicit RawEmployeeRows(const std::vector<Row>& rows) : rows_(rows) {
        for (std::size_t c = 0; c < 6; ++c) bind(kNames[c], [this, c] { return (*live_)[c]; });
        bind("CompanyName", [] { return Value(clip(COMPANYNAME)); });
    }
    void open_view() override { next_ = 0; }
    void next_record() override {
        FETCHERRORCODE = next_ < rows_.size() ? 0 : 33;
        if (FETCHERRORCODE == 0) live_ = &rows_[next_++];
    }
    void save_record() override {
        previous_ = current_;
        current_ = live_;
    }
    void restore_record() override { live_ = current_; }
    void restore_previous() override { live_ = previous_; }
    void preview_report() override {}
    void process_trailing_text(const rw::LayoutObject&, std::string&) override { ++fields; }
    long fields = 0;

  private:
    const std::vector<Row>& rows_;
    std::size_t next_ = 0;
    const Row *live_ = nullptr, *current_ = nullptr, *previous_ = nullptr;
};

// The sample layout in the company's folder, as the designed list finds it.
std::string sample_layout(const std::string& folder) {
    const std::string layout = join_path(folder, "PrintEmployeeListVL.rpt");
    std::error_code ec;
    std::filesystem::copy_file(std::filesystem::path(LISTINGS_LAYOUT_SAMPLES) / "PrintEmployeeListVL.rpt",
                               layout, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) std::abort();
    return layout;
}

// One run of the anchor; its seconds, with the pages it made and the fields it drew.
double sample_layout_over_raw_rows(const std::string& folder, int& pages, long& fields) {
    const std::string layout = sample_layout(folder);
    const std::string file = join_path(folder, data::kDatabaseFileName);
    sqlite3* db = qal::testing::KeptConnection::of(file);
    // Opened and prepared before the timing and kept, as a session's statements are.
    sqlite3_stmt* emps = qal::testing::KeptConnection::statement(
        db,
        "SELECT EmployeeID, LastName, FirstName, Phone, City, State, Executive FROM PREmp "
        "ORDER BY LastName, FirstName, rowid");
    const auto start = std::chrono::steady_clock::now();
    const auto text = [&](int c) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(emps, c));
        return Value(std::string(t ? t : ""));
    };
    double seconds = 0;
    {
        std::vector<RawEmployeeRows::Row> rows;
        while (sqlite3_step(emps) == SQLITE_ROW) {
            if (sqlite3_column_int(emps, 6) == 1 && EXECPR == 0) continue;
            rows.push_back({Value(Decimal(static_cast<std::int64_t>(sqlite3_column_int64(emps, 0)))), text(1),
                            text(2), text(3), text(4), text(5)});
        }
        RawEmployeeRows report(rows);
        report.FILENAME = layout;
        if (!report.load_report()) std::abort();
        report.process_data();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pages = static_cast<int>(report.PRINTPREVIEWQUEUE.size());
        fields = report.fields;
    }  // the report removes its page files here
    return seconds;
}

void BM_SampleLayoutOverRawRows(benchmark::State& state) {
    (void)listing_company();
    long total = 0, fields = 0;
    int pages = 0;
    for (auto _ : state) {
        state.SetIterationTime(
            sample_layout_over_raw_rows(listing_company().folder.path().string(), pages, fields));
        total += pages;
    }
    if (pages == 0) state.SkipWithError("the anchor made no pages");
    state.counters["pages"] = pages;
    state.counters["fields/page"] = pages ? static_cast<double>(fields) / pages : 0;
    state.counters["ms/page"] =
        benchmark::Counter(double(total), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SampleLayoutOverRawRows)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The designed employee list on its sample layout, every employee, into page files (previewed),
// and its fair anchor above in turn: the same pages checked each round, the time a field drawn of
// each (the layout prints six fields a row) and their ratio. At 10,000 employees on the listing
// company (first, before any other company is signed in to); at 2,500 and 40,000 on a company of
// that many made before (untimed), which stays signed in after the case.
constexpr std::uint32_t kListingGrowthBase = 2500;

void BM_DesignedListToPageFiles(benchmark::State& state) {
    const auto employees = static_cast<std::uint32_t>(state.range(0)) * kListingGrowthBase;
    std::unique_ptr<ListingCompany> sized;
    if (employees != kEmployees) {
        sized = std::make_unique<ListingCompany>();
        make_listing_company(sized.get(), employees, 0);
    }
    const std::string folder = (sized ? *sized : listing_company()).folder.path().string();
    (void)sample_layout(folder);
    auto& settings = rw::report_writer_settings();
    framework::ScriptedSession session;
    SessionScope scope(session);
    int pages = 0, anchor_pages = 0;
    long fields = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        return report::PreviewAnswer{};
    });
    testing::run_paired(state,
                        {.product =
                             [&] {
                                 pages = 0;
                                 settings.REPORTEDITACTION = 0;
                                 settings.REPORTSEARCHPATH = folder;
                                 settings.REPORTFILENAME = "PrintEmployeeListVL.rpt";
                                 return testing::seconds_of(
                                     [] { (void)ProcedureTable::instance().call("PrintEmployeeListVL"); });
                             },
                         .check =
                             [&] {
                                 if (pages == 0) return std::string("the designed list made no pages");
                                 if (anchor_pages != 0 && pages != anchor_pages)
                                     return std::to_string(pages) + " pages, the anchor's " +
                                            std::to_string(anchor_pages);
                                 return std::string();
                             },
                         .anchor = [&] { return sample_layout_over_raw_rows(folder, anchor_pages, fields); },
                         .ratio_name = "x_sample_layout_over_raw_rows"});
    if (state.error_occurred()) return;
    if (pages != anchor_pages) state.SkipWithError("the designed list and its anchor made different pages");
    state.counters["pages"] = pages;
    state.counters["fields"] = static_cast<double>(fields);
    if (fields > 0) {
        state.counters["us/field"] = state.counters["product_ms"] * 1000 / static_cast<double>(fields);
        state.counters["anchor_us/field"] = state.counters["anchor_ms"] * 1000 / static_cast<double>(fields);
    }
    state.counters["peak_rss_MB"] = peak_rss_mb();
    state.counters["employees"] = employees;
}
BENCHMARK(BM_DesignedListToPageFiles)
    ->Apply(qal::testing::sizes<4, 1, 16>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(testing::rounds(5))
    ->UseManualTime();

// The employees read raw in name order, each whole with its prior figures of the year by key.
void BM_RawScanInNameOrder(benchmark::State& state) {
    (void)listing_company();
    const std::string file = join_path(listing_company().folder.path().string(), data::kDatabaseFileName);
    sqlite3* db = qal::testing::open_as_product(file);
    sqlite3_stmt *emps = nullptr, *prior = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM PREmp ORDER BY LastName, FirstName, Middle, EmployeeID", -1, &emps,
                       nullptr);
    sqlite3_prepare_v2(db, "SELECT * FROM PRPrior WHERE EmployeeID = ? AND EarningsYear = ?", -1, &prior,
                       nullptr);
    long long n = 0;
    for (auto _ : state) {
        sqlite3_reset(emps);
        while (sqlite3_step(emps) == SQLITE_ROW) {
            for (int c = 0, k = sqlite3_column_count(emps); c < k; ++c)
                n += sqlite3_column_bytes(emps, c) + (sqlite3_column_text(emps, c) ? 1 : 0);
            sqlite3_reset(prior);
            sqlite3_bind_int64(prior, 1, sqlite3_column_int64(emps, 0));
            sqlite3_bind_int64(prior, 2, kPriorYear);
            while (sqlite3_step(prior) == SQLITE_ROW) n += sqlite3_column_bytes(prior, 0);
        }
    }
    benchmark::DoNotOptimize(n);
    for (sqlite3_stmt* s : {emps, prior}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RawScanInNameOrder)->Unit(benchmark::kMillisecond)->UseRealTime();

// Memory as the data grows: the full listing in name order made into a PDF over 2,500, 10,000
// and 40,000 employees, each on a company of its own made before (untimed); the peak of the run
// alone. Last of the cases: it leaves its own company signed in.

void BM_FullListingMemoryAsTheDataGrows(benchmark::State& state) {
    const auto employees = static_cast<std::uint32_t>(state.range(0)) * kListingGrowthBase;
    ListingCompany sized;
    make_listing_company(&sized, employees, 0);
    framework::ScriptedSession session;
    SessionScope scope(session);
    LauncherScope launch{[](const LaunchRequest&) { return LaunchResult{}; }};
    session.on_window("PrintEmployeeList", [](framework::WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    int pages = 0;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        return report::PreviewAnswer{.make_pdf = true};
    });
    const std::string pdf = join_path(sized.folder.path().string(), "listing.pdf");
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    testing::Peak peak;
    for (auto _ : state) {
        (void)remove_file(pdf);
        pages = 0;
        const auto start = std::chrono::steady_clock::now();
        peak = testing::peak_of([&] {
            PRLIM.LimitID = sized.listing;
            must(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID));
            ReportFilter = std::to_string(sized.listing);
            (void)ProcedureTable::instance().call("PRINTEMPLOYEELISTSERVER");
        });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // A page holds far fewer than 100 employees with their sections.
        if (pages < static_cast<int>(employees / 100) || !file_exists(pdf)) {
            state.SkipWithError(("the product's output does not hold: " + std::to_string(pages) +
                                 " pages for " + std::to_string(employees) + " employees")
                                    .c_str());
            return;
        }
    }
    state.counters["employees"] = employees;
    state.counters["pages"] = pages;
    testing::put_peak(state, peak, employees, "employee");
}
BENCHMARK(BM_FullListingMemoryAsTheDataGrows)
    ->Apply(qal::testing::sizes<1, 4, 16>)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
