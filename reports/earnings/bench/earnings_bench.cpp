// The earnings reports over a year of weekly payrolls: 500 employees, 52 weeks (26,000 paychecks,
// about 100,000 distribution lines), and the 401k file over 10,000 employees paid on one date.
// The earnings report in Detail format with every section is made into a PDF and reports its pages
// a second and the peak resident memory, to set beside the raw cairo anchor of the report bench,
// which runs in the same binary (at least half its pages a second, the peak flat); the transaction
// distribution over the same year beside raw reads of its lines and raw cairo drawing its pages;
// the 401k rows beside a raw SQLite read of the same paychecks with the columns the rows take
// (within twice it; the older, narrower read still runs beside it) and the whole file (under a
// second). The detail and the 401k rows run at 4 and 16 times the company too, the distribution at 4.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/bench/report_bench.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/scripted_session.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/earnings/EarningsRun.h"
#include "reports/earnings/View401kExportFile.h"
#include "testing/bench/paired_runs.h"
#include "testing/bench/peak_memory.h"
#include "testing/bench/rounds.h"
#include "testing/temp_folder.h"

namespace {

using namespace qal;

constexpr int kEmployees = 500;
constexpr int kWeeks = 52;
constexpr int k401kEmployees = 10000;

struct Company {
    qal::testing::TempFolder folder;
    std::uint32_t detail = 0, distribution = 0, k401 = 0;
    Day pay_date = 0;
    int scale = 1;  // kEmployees and k401kEmployees times this
    int employees() const { return kEmployees * scale; }
    int k401k_employees() const { return k401kEmployees * scale; }
};

std::uint32_t add_definition(const char* report, const std::function<void()>& fill) {
    Access_PRLimits().UseFile();
    if (Access_PRLimits().PrimeRecord() != data::Level::Benign) std::abort();
    PRLIM.Report = report;
    PRLIM.ReportTitle = "The year";
    PRLIM.USERID = "ADM";
    PRLIM.PRINTORDER = "N";
    PRLIM.PRINTINACTIVE = 1;
    fill();
    if (Access_PRLimits().TryInsert() != data::Level::Benign) std::abort();
    return PRLIM.LimitID;
}

// One week posted through the posting controller, copied into the other 51 weeks; then 9,500
// more employees with the first week's paychecks, for the 401k file; all of it times the scale.
// One company at a time: a case of another scale makes its own in place of the last (the cases of
// a scale run together, the smallest first).
Company& company(int scale = 1) {
    static std::unique_ptr<Company> c;
    if (c && c->scale == scale) return *c;
    c.reset([scale] {
        auto* made = new Company;
        made->scale = scale;
        const int staff = made->employees(), k401k_staff = made->k401k_employees();
        const auto block_size = static_cast<std::uint32_t>(staff);
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "BNCH";
        who.data_path = made->folder.path().string();
        who.app_data_folder = who.data_path;
        who.ini_path = who.data_path;
        if (sign_in(who) != 0 || !posting::sample::write_setup()) std::abort();
        siblings::register_stand_ins();
        posting::register_posting_control();
        PRD.DEDNUMBER = 1;
        if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) std::abort();
        PRD.BOX12CODE = "D";
        if (Access_PRDed().Update() != data::Level::Benign) std::abort();
        for (int e = 1; e <= staff; ++e) {
            posting::sample::SampleEmployee emp{static_cast<std::uint32_t>(e),
                                                "Employee " + std::to_string(e)};
            emp.k401 = e % 3 == 0;
            emp.union_dues = e % 4 == 0;
            if (!posting::sample::write_employee(emp)) std::abort();
            std::vector<posting::sample::SampleLine> lines;
            for (int l = 0; l < 4; ++l) {
                posting::sample::SampleLine line;
                line.type = 1;
                line.hours = Decimal{10};
                line.rate = Decimal{18 + (e + l) % 9};
                line.state = l % 2 ? "TX" : "CA";
                lines.push_back(line);
            }
            if (!posting::sample::write_timesheet(1, static_cast<std::uint32_t>(e), make_date(1, 5, 2024),
                                                  lines))
                std::abort();
        }
        posting::sample::tag_batches({1});
        posting::PostingControl();
        if (POSTTYPE != 99) std::abort();
        POSTTYPE = 0;

        std::vector<PRTransRecord> checks;
        std::vector<PRDetailRecord> lines;
        std::vector<PRTDedRecord> deductions;
        std::vector<PREmpRecord> employees;
        std::vector<std::int64_t> posted;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;) {
            posted.push_back(Access_PRTrans().Position());
            PRTR.Paid = 2;
            PRTR.FPPaid = 1;
            PRTR.CheckNo = std::to_string(1000 + PRTR.TransID);
            PRTR.CheckDate = PRTR.PeriodEndDate + 4;
            checks.push_back(PRTR);
        }
        for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;)
            lines.push_back(PRDET);
        for (Access_PRTDed().Set(); Access_PRTDed().Next() == data::Level::Benign;)
            deductions.push_back(PRTRD);
        for (Access_PREmp().Set(); Access_PREmp().Next() == data::Level::Benign;) employees.push_back(PRE);
        made->pay_date = checks.front().CheckDate;
        std::int32_t top_trans = 0;
        std::uint32_t top_detail = 0;
        for (const auto& p : checks) top_trans = std::max(top_trans, p.TransID);
        for (const auto& d : lines) top_detail = std::max(top_detail, d.DETAILID);
        auto* backend = data::thread_backend();
        if (!backend->begin(60000).ok()) std::abort();
        // The 52 weeks; "copy" 0 keeps the week posted, paid on its check date.
        const auto copy_week = [&](int w, std::int32_t trans_shift, std::uint32_t employee_shift) {
            for (PRTransRecord p : checks) {
                p.TransID += trans_shift;
                p.EmployeeID += employee_shift;
                p.PostedJournalNo += w;
                p.PeriodEndDate += 7 * w;
                p.CheckDate = p.PeriodEndDate + 4;
                p.FPPaid = static_cast<std::uint16_t>(1 + w * 12 / kWeeks);
                PRTR = p;
                if (Access_PRTrans().TryInsert() != data::Level::Benign) std::abort();
            }
            for (PRDetailRecord d : lines) {
                d.TransID += trans_shift;
                d.EmployeeID += employee_shift;
                d.DETAILID += static_cast<std::uint32_t>(trans_shift / top_trans) * top_detail;
                PRDET = d;
                if (Access_PRDetail().TryInsert() != data::Level::Benign) std::abort();
            }
            for (PRTDedRecord t : deductions) {
                t.TRANSID += static_cast<std::uint32_t>(trans_shift);
                PRTRD = t;
                if (Access_PRTDed().TryInsert() != data::Level::Benign) std::abort();
            }
        };
        for (std::int64_t row : posted) {  // the posted week paid
            if (Access_PRTrans().Reget(row) != data::Level::Benign) std::abort();
            for (const auto& p : checks)
                if (p.TransID == PRTR.TransID) PRTR = p;
            if (Access_PRTrans().Update() != data::Level::Benign) std::abort();
        }
        for (int w = 1; w < kWeeks; ++w) copy_week(w, w * top_trans, 0);
        // 9,500 more employees, each with the first week's paycheck of an employee above.
        for (std::uint32_t block = 1; block * block_size < static_cast<std::uint32_t>(k401k_staff); ++block) {
            for (PREmpRecord e : employees) {
                e.EmployeeID += block * block_size;
                e.LastName = "Employee " + std::to_string(e.EmployeeID);
                PRE = e;
                if (Access_PREmp().TryInsert() != data::Level::Benign) std::abort();
            }
            copy_week(0, static_cast<std::int32_t>(kWeeks + block) * top_trans, block * block_size);
        }
        if (!backend->commit().ok()) std::abort();

        made->detail = add_definition("Earnings Detail", [staff] {
            PRLIM.LABELFORMAT = "D";
            PRLIM.PAIDEARNINGS = PRLIM.UNPAIDEARNINGS = 1;
            PRLIM.SELECTEDEMPLOYEES = 1;
            PRLIM.EMPLOYEEFROM = 1;
            PRLIM.EMPLOYEETO = staff;
            for (std::uint8_t PRLimitsRecord::*s :
                 {&PRLimitsRecord::INCLUDEADDRESSINFO, &PRLimitsRecord::INCLUDEFRINGES,
                  &PRLimitsRecord::INCLUDEOTHER, &PRLimitsRecord::DEFERREDCOMPENSATION,
                  &PRLimitsRecord::INCLUDEDEDUCTIONSUMMARY, &PRLimitsRecord::BURDEN,
                  &PRLimitsRecord::SELECTEDWCID, &PRLimitsRecord::QUARTER})
                PRLIM.*s = 1;
        });
        made->distribution = add_definition("Earnings Detail", [staff] {
            PRLIM.LABELFORMAT = "A";
            PRLIM.WCREPORTTYPE = 1;  // the lines charged to accounts too, as the form starts
            PRLIM.PAIDEARNINGS = PRLIM.UNPAIDEARNINGS = 1;
            PRLIM.SELECTEDEMPLOYEES = 1;
            PRLIM.EMPLOYEEFROM = 1;
            PRLIM.EMPLOYEETO = staff;
        });
        const Day pay_date = made->pay_date;
        made->k401 = add_definition("Deduction Report", [pay_date] {
            PRLIM.INCLUDEOTHER = 2;
            PRLIM.QUARTER = 6;
            PRLIM.DATEFROM = PRLIM.DATETO = pay_date;
            PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(pay_date));
            PRLIM.OTHERINCOME = 1;
            PRLIM.JobFrom = "PLAN-1";
        });
        PDFPATH = who.data_path;
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        return made;
    }());
    return *c;
}

// What is wrong with the distribution's report totals: the year's hours and gross, worked from the
// timesheets the company was made from (four lines of ten hours at 18 to 26 an hour, 52 weeks).
std::string distribution_totals_wrong(const std::vector<std::string>& page_files, int employees) {
    std::int64_t gross = 0;
    for (int e = 1; e <= employees; ++e)
        for (int l = 0; l < 4; ++l) gross += 10 * (18 + (e + l) % 9);
    gross *= kWeeks;
    const auto thousands = [](std::int64_t v) {
        std::string digits = std::to_string(v), out;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
            out += digits[i];
        }
        return out + ".00";
    };
    const std::string hours_text = thousands(std::int64_t{employees} * kWeeks * 40),
                      gross_text = thousands(gross);
    std::vector<std::string> texts;
    for (const std::string& file : page_files)
        if (const auto page = report::WmfPage::load(file))
            for (const report::PageText& t : report::read_page_texts(*page)) texts.push_back(trim(t.text));
    const auto at = std::find(texts.begin(), texts.end(), "Report Totals:");
    if (at == texts.end()) return "no report totals";
    // The band's nine figures follow its caption.
    const auto last = texts.end() - at > 10 ? at + 10 : texts.end();
    const auto shows = [&](const std::string& v) { return std::find(at + 1, last, v) != last; };
    if (!shows(hours_text) || !shows(gross_text))
        return "the report totals are not " + hours_text + " hours and " + gross_text + " gross";
    // Every figure of the band whole: none cut to hashes by too narrow a picture.
    for (auto t = at + 1; t != last; ++t)
        if (t->find('#') != std::string::npos) return "a report total shows " + *t;
    return {};
}

double peak_rss_mb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// The reads of the transaction distribution done with raw SQLite: the employees of the range in
// id order and each one's paychecks by its key (the employee alone, then the row, as the walk
// reads them: no sort of each one's paychecks), then the lines of those paycheck ids in the runs
// the run reads them by, each with the fields the run takes of them (of the employees, beside
// those the employee walk tests); every column decoded as the data layer decodes it. Its connection stays
// open from round to round, opened as the product opens it, its statements prepared before the first timing.
class RawDistributionReads {
  public:
    explicit RawDistributionReads(const Company& company) {
        const std::string file = join_path(company.folder.path().string(), data::kDatabaseFileName);
        db_ = qal::testing::open_as_product(file);
        std::vector<std::string_view> employee_fields(
            reports::earnings::distribution_employee_fields().begin(),
            reports::earnings::distribution_employee_fields().end());
        for (std::string_view f : {"EmployeeID", "Middle", "Suffix", "Executive", "Status", "TaxState"})
            employee_fields.push_back(f);
        employees_ = qal::testing::prepare_or_abort(
            db_, qal::testing::select_of("PREmp", employee_fields,
                                         "WHERE EmployeeID BETWEEN 1 AND " +
                                             std::to_string(company.employees()) + " ORDER BY EmployeeID"));
        paychecks_ = qal::testing::prepare_or_abort(
            db_, qal::testing::select_of("PRTrans", reports::earnings::distribution_paycheck_fields(),
                                         "WHERE EmployeeID = ? ORDER BY EmployeeID, rowid"));
        // The lines' fields the run takes, and the rest of the key it walks them by.
        std::vector<std::string_view> fields(reports::earnings::distribution_line_fields().begin(),
                                             reports::earnings::distribution_line_fields().end());
        fields.push_back("DETAILID");
        lines_ = qal::testing::prepare_or_abort(
            db_, qal::testing::select_of("PRDetail", fields,
                                         "WHERE TransID BETWEEN ? AND ? ORDER BY TransID, DETAILID"));
        employee_column_ = column_of(employees_, "EmployeeID");
        trans_column_ = column_of(paychecks_, "TransID");
        line_trans_column_ = column_of(lines_, "TransID");
    }
    ~RawDistributionReads() {
        for (sqlite3_stmt* s : {employees_, paychecks_, lines_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    RawDistributionReads(const RawDistributionReads&) = delete;
    RawDistributionReads& operator=(const RawDistributionReads&) = delete;

    double seconds() {
        return qal::testing::seconds_of([this] { lines_read_ = read(); });
    }
    std::int64_t lines_read() const { return lines_read_; }

  private:
    static int column_of(sqlite3_stmt* s, const char* name) {
        for (int i = 0; i < sqlite3_column_count(s); ++i)
            if (std::string(sqlite3_column_name(s, i)) == name) return i;
        std::abort();
    }

    std::int64_t read() {
        std::int64_t lines = 0;
        std::vector<std::int64_t> employees;
        std::vector<std::pair<std::int32_t, std::uint32_t>> paychecks;
        sqlite3_reset(employees_);
        qal::testing::read_decoded(employees_, [&](const std::vector<qal::testing::DecodedValue>& v) {
            employees.push_back(v[static_cast<std::size_t>(employee_column_)].integer);
        });
        for (const std::int64_t e : employees) {
            sqlite3_reset(paychecks_);
            sqlite3_bind_int64(paychecks_, 1, e);
            qal::testing::read_decoded(paychecks_, [&](const std::vector<qal::testing::DecodedValue>& v) {
                paychecks.emplace_back(
                    static_cast<std::int32_t>(v[static_cast<std::size_t>(trans_column_)].integer),
                    static_cast<std::uint32_t>(paychecks.size()));
            });
        }
        std::sort(paychecks.begin(), paychecks.end());
        for (const auto& [first, last] : reports::earnings::distribution_paycheck_runs(paychecks)) {
            sqlite3_reset(lines_);
            sqlite3_bind_int64(lines_, 1, first);
            sqlite3_bind_int64(lines_, 2, last);
            qal::testing::read_decoded(lines_, [&](const std::vector<qal::testing::DecodedValue>& v) {
                const auto id =
                    static_cast<std::int32_t>(v[static_cast<std::size_t>(line_trans_column_)].integer);
                const auto of =
                    std::lower_bound(paychecks.begin(), paychecks.end(), std::pair{id, std::uint32_t{0}});
                lines += of != paychecks.end() && of->first == id;
            });
        }
        return lines;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt *employees_ = nullptr, *paychecks_ = nullptr, *lines_ = nullptr;
    int employee_column_ = 0, trans_column_ = 0, line_trans_column_ = 0;
    std::int64_t lines_read_ = 0;
};

// The earnings server for the definition, its pages made into a PDF, round by round beside its
// anchor: raw cairo drawing as many characters at the report's page density for the detail; for
// the distribution the raw reads of the same rows, raw cairo drawing its pages' characters set
// beside them (its 26 pages are a PDF it writes too). Every round's PDF must hold the pages of the first
// round, and its pages that round's characters; the distribution's raw reads must meet the year's lines. The
// case's argument is the scale of the company.
void BM_EarningsServerToPdf(benchmark::State& state, bool distribution) {
    const int scale = static_cast<int>(state.range(0));
    const std::uint32_t id = distribution ? company(scale).distribution : company(scale).detail;
    framework::ScriptedSession session;
    SessionScope scope(session);
    for (const char* run : {"PrintPREarnings", "PrintTransDistribution"})
        session.on_window(run, [](framework::WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
    int pages = 0, first_pages = 0;
    long characters = 0, first_characters = 0;  // counted outside the timing
    double counting = 0;
    std::string totals_wrong;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        pages = static_cast<int>(r.pages->size());
        counting += qal::testing::seconds_of([&] {
            characters = core::characters_drawn(*r.pages);
            if (distribution) totals_wrong = distribution_totals_wrong(*r.pages, company(scale).employees());
        });
        return report::PreviewAnswer{.make_pdf = true};
    });
    const std::string pdf = join_path(company(scale).folder.path().string(), "earnings.pdf");
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    qal::testing::Peak peak;  // the run's own, its highest round
    std::unique_ptr<RawDistributionReads> raw;
    if (distribution) raw = std::make_unique<RawDistributionReads>(company(scale));
    std::vector<double> drawings;  // the raw drawing of the distribution's pages, round by round
    // 52 weekly paychecks of 4 lines for each of the employees.
    const std::int64_t lines = std::int64_t{company(scale).employees()} * kWeeks * 4;
    qal::testing::run_paired(
        state,
        {.prepare =
             [&] {
                 (void)remove_file(pdf);
                 pages = 0;
                 characters = 0;
                 counting = 0;
                 totals_wrong = distribution ? "no pages previewed" : "";
                 DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(id));
             },
         .product =
             [&] {
                 double seconds = 0;
                 const qal::testing::Peak round = qal::testing::peak_of([&] {
                     seconds = qal::testing::seconds_of(
                         [] { (void)ProcedureTable::instance().call("PRINTPREARNINGSSERVER"); });
                 });
                 if (round.peak_mb >= peak.peak_mb) peak = round;
                 return seconds - counting;
             },
         .check = [&]() -> std::string {
             if (first_pages == 0) {
                 first_pages = pages;
                 first_characters = characters;
             }
             if (pages == 0 || pages != first_pages)
                 return std::to_string(pages) + " pages, the first round " + std::to_string(first_pages);
             if (const int in_pdf = core::pdf_pages(pdf); in_pdf != pages)
                 return "the PDF holds " + std::to_string(in_pdf) + " pages of " + std::to_string(pages);
             if (characters == 0 || characters != first_characters)
                 return "the pages draw " + std::to_string(characters) + " characters, the first round's " +
                        std::to_string(first_characters);
             return totals_wrong;
         },
         .anchor =
             [&] {
                 if (!raw) return core::raw_cairo_seconds_for(characters, pages, pages);
                 const double seconds = raw->seconds();
                 if (raw->lines_read() != lines) std::abort();  // the anchor read what the run reads
                 // The raw drawing of its pages' characters, set beside the reads; it is heavier than
                 // the product's own PDF step, so the reads alone stay the case's ratio.
                 drawings.push_back(core::raw_cairo_seconds_for(characters, pages, pages));
                 return seconds;
             },
         .ratio_name = distribution ? "x_raw_sqlite" : "x_raw_cairo"});
    if (!distribution) core::put_of_raw_cairo_chars(state);
    if (!drawings.empty()) {
        std::nth_element(drawings.begin(), drawings.begin() + drawings.size() / 2, drawings.end());
        const double drawing_ms = drawings[drawings.size() / 2] * 1000;
        state.counters["anchor_drawing_ms"] = drawing_ms;
        state.counters["x_reads_and_drawing"] =
            state.counters["product_ms"].value / (state.counters["anchor_ms"].value + drawing_ms);
    }
    state.counters["pages"] = pages;
    state.counters["chars_per_page"] = pages > 0 ? static_cast<double>(characters) / pages : 0;
    state.counters["peak_rss_MB"] = peak_rss_mb();
    qal::testing::put_peak(state, peak, pages, "page");
}
void rounds_of_the_year(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(qal::testing::rounds(5))->UseManualTime()->Arg(1);
}
BENCHMARK_CAPTURE(BM_EarningsServerToPdf, DetailEverySection, false)->Apply(rounds_of_the_year);
BENCHMARK_CAPTURE(BM_EarningsServerToPdf, Distribution, true)->Apply(rounds_of_the_year);

// The employees with their paychecks, and the deductions of the pay date's paychecks, read raw.
void BM_RawReadOf401kPaychecks(benchmark::State& state) {
    (void)company();
    const std::string file = join_path(company().folder.path().string(), data::kDatabaseFileName);
    sqlite3* db = qal::testing::open_as_product(file);
    sqlite3_stmt *emps = nullptr, *checks = nullptr, *deds = nullptr;
    sqlite3_prepare_v2(db, "SELECT EmployeeID, SSN, LastName, FirstName, BirthDate, HireDate FROM PREmp", -1,
                       &emps, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT TransID, GrossPay, RegHours, OvtHours, PremiumHours, CheckDate FROM PRTrans"
                       " WHERE EmployeeID = ?",
                       -1, &checks, nullptr);
    sqlite3_prepare_v2(db, "SELECT DEDNUMBER, AMOUNT, EMPLOYERAMOUNT FROM PRTDed WHERE TRANSID = ?", -1,
                       &deds, nullptr);
    const Day day = company().pay_date;
    for (auto _ : state) {
        std::int64_t sum = 0;
        sqlite3_reset(emps);
        while (sqlite3_step(emps) == SQLITE_ROW) {
            sqlite3_reset(checks);
            sqlite3_bind_int64(checks, 1, sqlite3_column_int64(emps, 0));
            while (sqlite3_step(checks) == SQLITE_ROW) {
                // The year's paychecks for the year's figures, the pay date's deductions.
                for (int c = 1; c < 5; ++c) sum += sqlite3_column_int64(checks, c);
                if (sqlite3_column_int64(checks, 5) != day) continue;
                sqlite3_reset(deds);
                sqlite3_bind_int64(deds, 1, sqlite3_column_int64(checks, 0));
                while (sqlite3_step(deds) == SQLITE_ROW) sum += sqlite3_column_int64(deds, 1);
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    for (sqlite3_stmt* s : {emps, checks, deds}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_RawReadOf401kPaychecks)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same read with every column the rows take: the employees' fields the file and the walk's
// tests read (the read above leaves out the addresses, e-mail, phone, pay type and the rest, and
// takes a hire date the rows do not use), their employment periods' hire dates, the deductions'
// codes and kinds, the employees' deduction rates, and each deduction's number, amount and match.
// Its connection stays open from round to round, opened as the product opens it, its statements
// prepared before the first timing.
class Raw401kColumns {
  public:
    explicit Raw401kColumns(const Company& company) : pay_date_(company.pay_date) {
        const std::string file = join_path(company.folder.path().string(), data::kDatabaseFileName);
        db_ = qal::testing::open_as_product(file);
        emps_ = prepare(
            "SELECT EmployeeID, Executive, Status, SSN, BirthDate, TerminationDate, ReHireDate, "
            "MaritalStatus,"
            " YearlySalary, RegularRate, LastName, FirstName, Middle, Suffix, FullName, Sex, Address1, "
            "Address2,"
            " City, State, Zip, Phone2, Email, PayType FROM PREmp");
        periods_ = prepare("SELECT EMPLOYEEID, HireDate FROM PREmpTrm");
        codes_ = prepare("SELECT DEDNUMBER, BOX12CODE, TYPE FROM PRDed");
        rates_ = prepare("SELECT EmployeeID, DedNumber, RATE FROM PREmpD");
        checks_ = prepare(
            "SELECT TransID, GrossPay, RegHours, OvtHours, PremiumHours, CheckDate FROM PRTrans"
            " WHERE EmployeeID = ?");
        deds_ = prepare("SELECT DEDNUMBER, AMOUNT, EMPLOYERAMOUNT FROM PRTDed WHERE TRANSID = ?");
    }
    ~Raw401kColumns() {
        for (sqlite3_stmt* s : {emps_, periods_, codes_, rates_, checks_, deds_}) sqlite3_finalize(s);
        sqlite3_close(db_);
    }
    Raw401kColumns(const Raw401kColumns&) = delete;
    Raw401kColumns& operator=(const Raw401kColumns&) = delete;

    double seconds() {
        return qal::testing::seconds_of([this] { read(); });
    }

  private:
    static constexpr int kEmployeeNumbers = 10;  // the columns before the texts
    static constexpr int kEmployeeColumns = 24;

    sqlite3_stmt* prepare(const char* sql) { return qal::testing::prepare_or_abort(db_, sql); }

    void read() {
        const Day day = pay_date_;
        std::int64_t sum = 0;
        double rate = 0;
        for (sqlite3_stmt* s : {periods_, codes_, rates_}) {
            sqlite3_reset(s);
            while (sqlite3_step(s) == SQLITE_ROW) {
                sum += sqlite3_column_int64(s, 0);
                if (s == rates_)
                    rate += sqlite3_column_double(s, 2);
                else if (s == codes_)
                    sum += sqlite3_column_bytes(s, 1) + sqlite3_column_bytes(s, 2);
                else
                    sum += sqlite3_column_int64(s, 1);
            }
        }
        sqlite3_reset(emps_);
        while (sqlite3_step(emps_) == SQLITE_ROW) {
            for (int c = 1; c < kEmployeeNumbers; ++c)
                if (c == 9)
                    rate += sqlite3_column_double(emps_, c);
                else
                    sum += sqlite3_column_int64(emps_, c);
            for (int c = kEmployeeNumbers; c < kEmployeeColumns; ++c) {
                const unsigned char* text = sqlite3_column_text(emps_, c);
                sum += sqlite3_column_bytes(emps_, c) + (text ? text[0] : 0);
            }
            sqlite3_reset(checks_);
            sqlite3_bind_int64(checks_, 1, sqlite3_column_int64(emps_, 0));
            while (sqlite3_step(checks_) == SQLITE_ROW) {
                for (int c = 1; c < 5; ++c) sum += sqlite3_column_int64(checks_, c);
                if (sqlite3_column_int64(checks_, 5) != day) continue;
                sqlite3_reset(deds_);
                sqlite3_bind_int64(deds_, 1, sqlite3_column_int64(checks_, 0));
                while (sqlite3_step(deds_) == SQLITE_ROW)
                    for (int c = 0; c < 3; ++c) sum += sqlite3_column_int64(deds_, c);
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(rate);
    }

    Day pay_date_ = 0;
    sqlite3* db_ = nullptr;
    sqlite3_stmt *emps_ = nullptr, *periods_ = nullptr, *codes_ = nullptr, *rates_ = nullptr,
                 *checks_ = nullptr, *deds_ = nullptr;
};

void BM_RawReadOf401kColumnsTheRowsTake(benchmark::State& state) {
    Raw401kColumns raw(company());
    for (auto _ : state) state.SetIterationTime(raw.seconds());
}
BENCHMARK(BM_RawReadOf401kColumnsTheRowsTake)->Unit(benchmark::kMillisecond)->UseManualTime();

// The pay date's hours and gross of every employee, worked from the timesheets the company was
// made from: four lines of ten hours at 18 to 26 an hour, the same for each block of employees.
std::string rows_401k_wrong(const Company& company, const reports::earnings::Export401kRows& built) {
    const int k401kEmployees = company.k401k_employees();
    if (built.style1.size() != static_cast<std::size_t>(k401kEmployees))
        return std::to_string(built.style1.size()) + " rows for " + std::to_string(k401kEmployees) +
               " employees";
    std::int64_t gross = 0;
    for (int e = 1; e <= company.employees(); ++e)
        for (int l = 0; l < 4; ++l) gross += 10 * (18 + (e + l) % 9);
    gross *= k401kEmployees / company.employees();
    Decimal hours, paid;
    for (const auto& r : built.style1) {
        hours += r.period_hours;
        paid += r.period_gross;
    }
    if (hours != Decimal(static_cast<std::int64_t>(40) * k401kEmployees))
        return "the rows hold " + hours.to_string(2) + " hours";
    if (paid != Decimal(gross))
        return "the rows hold " + paid.to_string(2) + " gross, not " + std::to_string(gross);
    return {};
}

// The rows beside the raw read of the columns they take, round by round; the argument is the
// scale of the company.
void BM_401kRows(benchmark::State& state) {
    const Company& company = ::company(static_cast<int>(state.range(0)));
    framework::ScriptedSession session;
    SessionScope scope(session);
    Raw401kColumns raw(company);
    reports::earnings::Export401kRows built;
    bool made = false;
    qal::testing::run_paired(
        state, {.product =
                    [&] {
                        return qal::testing::seconds_of([&] {
                            ReportFilter = std::to_string(company.k401);
                            made = reports::earnings::Build401kRows(built);
                        });
                    },
                .check = [&] { return made ? rows_401k_wrong(company, built) : std::string("no rows"); },
                .anchor = [&] { return raw.seconds(); },
                .ratio_name = "x_raw_sqlite"});
    state.counters["employees"] = static_cast<double>(built.style1.size());
}
BENCHMARK(BM_401kRows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qal::testing::rounds(7))
    ->UseManualTime()
    ->Arg(1);

// The whole file from the window: the rows, the lines and the file written beside and renamed.
void BM_401kFileFromTheWindow(benchmark::State& state) {
    (void)company();
    const std::string file = join_path(company().folder.path().string(), "k401.csv");
    PRLIM.LimitID = company().k401;
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) != data::Level::Benign) std::abort();
    PRLIM.W2Filename = file;
    if (Access_PRLimits().Update() != data::Level::Benign) std::abort();
    framework::ScriptedSession session;
    SessionScope scope(session);
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });
    session.on_window("View401kExportFile", [](framework::WindowDriver& d) {
        d.press("?EXPORT");
        d.press("?CLOSE");
    });
    session.always_message("already exists", "&Yes");
    for (auto _ : state) {
        ReportFilter = std::to_string(company().k401);
        (void)ProcedureTable::instance().call("View401kExportFile");
    }
    if (!file_exists(file)) state.SkipWithError("no file");
}
BENCHMARK(BM_401kFileFromTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The detail and the 401k rows at 4 and 16 times the company, the distribution at 4 times (at 16
// its year's hours outgrow the report totals' hours column), after every case at its own size (one
// company at a time); a round of the detail at 16 times is many minutes long, so it takes two.
[[maybe_unused]] const bool larger_companies = [] {
    if (qal::testing::once()) return false;
    for (const auto& [scale, rounds] : {std::pair{4, 3}, std::pair{16, 2}}) {
        benchmark::RegisterBenchmark("BM_EarningsServerToPdf/DetailEverySection", BM_EarningsServerToPdf,
                                     false)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(rounds)
            ->UseManualTime()
            ->Arg(scale);
        if (scale == 4)
            benchmark::RegisterBenchmark("BM_EarningsServerToPdf/Distribution", BM_EarningsServerToPdf, true)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5)
                ->UseManualTime()
                ->Arg(scale);
        benchmark::RegisterBenchmark("BM_401kRows", BM_401kRows)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(7)
            ->UseManualTime()
            ->Arg(scale);
    }
    return true;
}();

}  // namespace
