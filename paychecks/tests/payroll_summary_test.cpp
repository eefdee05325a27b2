// The payroll summary over paychecks posted by the posting controller: its definitions through
// the list and the form, its sections and summary lines, export rows and PDF.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "paychecks/summary/PayrollSummaryTables.h"
#include "paychecks/summary/PrintPayrollSummaryReport.h"
#include "paychecks/tests/payroll_summary_fixture.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/MemLimit.h"
#include "platform/data/records/PRWC.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/keys.h"
#include "platform/framework/type_ahead.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::paychecks::testing {
namespace {

using data::Level;
using framework::WindowDriver;
using summary::kPayrollSummaryFamily;

class PayrollSummaryTest : public PostedPayrollTest {
  protected:
    static std::uint32_t add_definition(const char* title, void (*change)() = nullptr) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        summary::prime_payroll_summary_definition();
        PRLIM.ReportTitle = title;
        PRLIM.USERID = "ADM";
        PRLIM.ORIENTATION = "P";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }
    struct Run {
        std::vector<std::vector<report::PageText>> pages;
        std::vector<std::string> rows;
        bool any(const std::string& text) const {
            for (const auto& p : pages)
                for (const auto& t : p)
                    if (t.text.find(text) != std::string::npos) return true;
            return false;
        }
        const report::PageText* find(const std::string& text) const {
            for (const auto& p : pages)
                for (const auto& t : p)
                    if (clip(t.text) == text) return &t;
            return nullptr;
        }
        bool has_row(const std::string& row) const {
            return std::find(rows.begin(), rows.end(), row) != rows.end();
        }
    };
    Run run(std::uint32_t id) {
        Run r;
        if (!scripted_) {
            session.on_window("PrintPayrollSummaryReport", [](WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
            session.on_preview("", [this](const report::PreviewRequest& p) {
                last_.clear();
                for (const std::string& f : *p.pages) last_.push_back(page_texts(f));
                return report::PreviewAnswer{.export_rows = true};
            });
            session.on_file_dialog("Export Report", (company.folder() / "summary.txt").string());
            scripted_ = true;
        }
        last_.clear();
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(id));
        (void)open("PrintPayrollSummaryReport");
        r.pages = last_;
        r.rows = export_rows();
        return r;
    }
    static std::string money(const Decimal& d) { return clip(left_justify(format(d, "@n-18.2b"))); }

    std::vector<std::vector<report::PageText>> last_;
    bool scripted_ = false;
};

TEST_F(PayrollSummaryTest, DetailFormatTotalsEachJournalAndTheStatesAndLocalities) {
    post_two_weeks();
    const auto id = add_definition("All of June");
    const Run r = run(id);
    ASSERT_FALSE(r.pages.empty());
    EXPECT_TRUE(r.any("Payroll Summary Report"));
    EXPECT_TRUE(r.any("Report Title: All of June"));
    ASSERT_GE(r.rows.size(), 8u);
    EXPECT_EQ(r.rows[1], "Payroll Summary Report");
    EXPECT_EQ(r.rows[3], "\t\t\t\t\t\t\t\t\tSocial Security\t\tMedicare");
    EXPECT_EQ(
        r.rows[4],
        "Journal No\tPeriod End\tPaid\tGross Pay\tNet Pay\tReg Hrs\tOvt Hrs\tPrem Hrs\tFed Tax\tEmployee\t"
        "Employer\tEmployee\tEmployer\tFUTA");
    // Each journal line is the sum of its paychecks; the totals row sums both.
    std::map<std::int32_t, Decimal> gross;
    Decimal all;
    for (const PRTransRecord& p : paychecks()) {
        gross[p.PostedJournalNo] += p.GrossPay;
        all += p.GrossPay;
    }
    ASSERT_EQ(gross.size(), 2u);
    for (const auto& [journal, sum] : gross) {
        const auto at = std::find_if(r.rows.begin(), r.rows.end(), [&, j = journal](const std::string& row) {
            return row.rfind(std::to_string(j) + "\t", 0) == 0;
        });
        ASSERT_NE(at, r.rows.end());
        EXPECT_NE(at->find("\t" + money(sum) + "\t"), std::string::npos) << *at;
    }
    const auto totals = std::find_if(r.rows.begin(), r.rows.end(), [](const std::string& row) {
        return row.rfind("\t\tTotals:\t", 0) == 0;
    });
    ASSERT_NE(totals, r.rows.end());
    EXPECT_EQ(totals->substr(0, totals->find('\t', 10)), "\t\tTotals:\t" + money(all));
    EXPECT_TRUE(
        r.has_row("State Information\t\tJournal No\tPeriod End\tPaid\tState\tState Tax\tEmployer SUTA\t"
                  "Employee SUTA\tDisability Ins"));
    EXPECT_TRUE(std::any_of(r.rows.begin(), r.rows.end(), [](const std::string& row) {
        return row.rfind("\t\t\t\tTotals for CA\t", 0) == 0;
    }));
    EXPECT_TRUE(r.has_row("Report Parameters:"));
}

TEST_F(PayrollSummaryTest, SummaryLinesEqualTheDetailTotals) {
    post_two_weeks();
    const auto detail = add_definition("Detail");
    const auto brief = add_definition("Summary", [] { PRLIM.GENERAL = 1; });
    const Run d = run(detail);
    const Run s = run(brief);
    EXPECT_EQ(s.rows[3], "Category\t\t\t\tAmount");
    Decimal fed, ss, mc;
    for (const PRTransRecord& p : paychecks()) {
        fed += p.Federal;
        ss += Decimal(p.SSWithheld) + Decimal(p.SSAccrued);
        mc += Decimal(p.MCWithheld) + Decimal(p.MCAccrued);
    }
    EXPECT_TRUE(s.has_row("Federal Income Tax\t\t\t\t" + money(fed)));
    EXPECT_TRUE(s.has_row("Social Security\t\t\t\t" + money(ss)));
    EXPECT_TRUE(s.has_row("Medicare\t\t\t\t" + money(mc)));
    EXPECT_TRUE(s.has_row("\tFederal Total:\t\t\t" + money(fed + ss + mc + [&] {
                              Decimal futa;
                              for (const PRTransRecord& p : paychecks()) futa += p.FedUnemp;
                              return futa;
                          }())));
    // The state's total in the detail and its income tax line both hold the cents of every line.
    Decimal ca;
    Access_PRDetail().Set();
    while (Access_PRDetail().Next() == Level::Benign)
        if (PRDET.State.clip() == "CA") ca += summary::withholding_cents(PRDET.StateWith);
    EXPECT_EQ(d.has_row("\t\t\t\tTotals for CA\t\t" + money(ca) + "\t\t\t"), !ca.is_zero());
    EXPECT_EQ(s.has_row("CA State Income Tax\t\t\t\t" + money(ca)), !ca.is_zero());
}

// Paychecks read in the order of their ids take each line as it is read; paychecks out of that order
// (one written again at the end of the file) gather their lines first: the report is the same.
TEST_F(PayrollSummaryTest, PaychecksOutOfTheirIdOrderPrintTheSameReport) {
    post_two_weeks();
    const auto id = add_definition("Every section", [] {
        for (std::uint8_t PRLimitsRecord::*s :
             {&PRLimitsRecord::INCLUDESTATESSUMMARY, &PRLimitsRecord::INCLUDEDEDUCTIONSUMMARY,
              &PRLimitsRecord::DEFERREDCOMPENSATION, &PRLimitsRecord::SELECTEDWCID,
              &PRLimitsRecord::SELECTEDCERTID, &PRLimitsRecord::INCLUDELOCALITYSUMMARY})
            PRLIM.*s = 1;
    });
    const Run in_order = run(id);
    ASSERT_GT(in_order.rows.size(), 20u);
    auto& trans = Access_PRTrans();
    trans.Set();
    ASSERT_EQ(trans.Next(), Level::Benign);
    const PRTransRecord first = PRTR;
    ASSERT_EQ(trans.TryDelete(), Level::Benign) << data::error();
    PRTR = first;
    ASSERT_EQ(trans.TryInsert(), Level::Benign) << data::error();
    trans.Set();
    ASSERT_EQ(trans.Next(), Level::Benign);
    ASSERT_NE(PRTR.TransID, first.TransID);
    EXPECT_EQ(run(id).rows, in_order.rows);
}

TEST_F(PayrollSummaryTest, NoPaycheckSelectedPrintsOnlyTheSummaryTotal) {
    post_two_weeks();
    const auto detail = add_definition("Nothing", [] {
        PRLIM.SELECTEDDATES = 1;
        PRLIM.DATEFROM = make_date(1, 1, 2020);
        PRLIM.DATETO = make_date(1, 2, 2020);
    });
    session.expect_message("Nothing to Preview", "Ok");
    EXPECT_TRUE(run(detail).pages.empty());
    const auto brief = add_definition("Nothing either", [] {
        PRLIM.GENERAL = 1;
        PRLIM.SELECTEDFP = 1;
        PRLIM.FPFROM = 40;
        PRLIM.FPTO = 41;
    });
    const Run s = run(brief);
    ASSERT_EQ(s.pages.size(), 1u);
    EXPECT_TRUE(s.has_row("\t Total:\t\t\t"));
}

// The sections' edge cases, each over the two posted weeks changed as it says.
struct SectionCase {
    const char* name;
    std::function<void(PayrollSummaryTest&, std::vector<PRTransRecord>&)> arrange;
    void (*definition)();
    std::function<void(const std::vector<std::string>& rows, const std::vector<std::string>& lines)> check;
};

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t tab = row.find('\t', at);
        out.push_back(row.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
        if (tab == std::string::npos) return out;
        at = tab + 1;
    }
}

bool starts(const std::vector<std::string>& rows, const std::string& prefix) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const std::string& r) { return r.rfind(prefix, 0) == 0; });
}

std::size_t index_of(const std::vector<std::string>& rows, const std::string& prefix) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].rfind(prefix, 0) == 0) return i;
    return rows.size();
}

void set_state(PayrollSummaryTest&, std::int32_t trans, const char* state, double tax) {
    PostedPayrollTest::change_lines(trans, [&] {
        PRDET.State = state;
        PRDET.StateWith = tax;
    });
}

const std::vector<SectionCase>& section_cases() {
    static const std::vector<SectionCase> cases{
        {"singular limit lines", [](PayrollSummaryTest&, std::vector<PRTransRecord>&) {},
         [] {
             PRLIM.SELECTEDDATES = PRLIM.SELECTEDCHECKDATES = PRLIM.SELECTEDFP = PRLIM.SELECTEDREF = 1;
             PRLIM.DATEFROM = PRLIM.DATETO = make_date(6, 14, 2024);
             PRLIM.CHECKDATEFROM = PRLIM.CHECKDATETO = make_date(6, 20, 2024);
             PRLIM.FPFROM = PRLIM.FPTO = posting::sample::kPeriod;
             PRLIM.REFFROM = PRLIM.REFTO = Decimal(posting::sample::kPeriod);
         },
         [](const std::vector<std::string>& rows, const std::vector<std::string>&) {
             EXPECT_TRUE(starts(rows, "Pay Period End Date: 06/14/24"));
             EXPECT_TRUE(starts(rows, "Paid Date: 06/20/24"));
             EXPECT_TRUE(starts(rows, "Fiscal Period Posted: "));
             EXPECT_TRUE(starts(rows, "Fiscal Period Paid: "));
             // One journal: no federal total.
             EXPECT_FALSE(starts(rows, "\t\tTotals:\t"));
         }},
        {"ranges of dates and periods", [](PayrollSummaryTest&, std::vector<PRTransRecord>&) {},
         [] {
             PRLIM.SELECTEDDATES = 1;
             PRLIM.DATEFROM = make_date(6, 14, 2024);
             PRLIM.DATETO = make_date(6, 21, 2024);
         },
         [](const std::vector<std::string>& rows, const std::vector<std::string>&) {
             EXPECT_TRUE(starts(rows, "Pay Period End Dates: 06/14/24 TO 06/21/24"));
             EXPECT_TRUE(starts(rows, "\t\tTotals:\t"));
         }},
        {"CA tax with NV workers comp, and every state of eighteen",
         [](PayrollSummaryTest& t, std::vector<PRTransRecord>& p) {
             PostedPayrollTest::change_lines(p[0].TransID, [] {
                 PRDET.StateWith = 20.0;
                 PRDET.WCState = "NV";
                 PRDET.WCID = "5403";
                 PRDET.WCEmplr = Decimal::from_text("12.00");
             });
             static const char* kStates[] = {"AL", "AZ", "CO", "CT", "DE", "GA", "HI", "IA", "ID",
                                             "IL", "KS", "KY", "LA", "MA", "MD", "OH", "OK"};
             for (std::size_t i = 1; i < p.size() && i <= 5; ++i)
                 set_state(t, p[i].TransID, kStates[i - 1], 10.0);
             // More states than the old list held: a paycheck split over the rest.
             std::size_t s = 5;
             auto& det = Access_PRDetail();
             det.Set();
             while (det.Next() == Level::Benign && PRDET.TransID != p[1].TransID) {
             }
             ASSERT_EQ(PRDET.TransID, p[1].TransID);
             const PRDetailRecord line = PRDET;
             for (; s < std::size(kStates); ++s) {
                 PRDET = line;
                 det.TryPrimeAutoInc();
                 PRDET.TransID = line.TransID;
                 PRDET.State = kStates[s];
                 PRDET.StateWith = 1.005;
                 PRDET.WCEmplr = Decimal{};
                 PRDET.LocWith = 0;
                 ASSERT_EQ(det.TryInsert(), Level::Benign);
             }
         },
         nullptr,
         [](const std::vector<std::string>& rows, const std::vector<std::string>&) {
             for (const char* s : {"CA", "AL", "CO", "HI", "OH", "OK"})
                 EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& r) {
                     const auto c = cells(r);
                     return c.size() > 5 && c[0].empty() && c[5] == s;
                 })) << s;
             // NV has no amount of its own: no line.
             EXPECT_FALSE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
                 const auto c = cells(r);
                 return c.size() > 5 && c[0].empty() && c[5] == "NV";
             }));
             // 1.005 rounds half away from zero to 1.01.
             EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& r) {
                 const auto c = cells(r);
                 return c.size() > 6 && c[5] == "OK" && c[6] == "1.01";
             }));
         }},
        {"PHILA and PHIL both listed, one-line localities followed by blank rows",
         [](PayrollSummaryTest&, std::vector<PRTransRecord>& p) {
             PostedPayrollTest::change_lines(p[0].TransID, [] {
                 PRDET.Locality = "PHILA";
                 PRDET.LocWith = 3.25;
             });
             PostedPayrollTest::change_lines(p[1].TransID, [] {
                 PRDET.Locality = "PHIL";
                 PRDET.LocWith = 2.5;
             });
             for (std::size_t i = 2; i < p.size(); ++i)
                 PostedPayrollTest::change_lines(p[i].TransID, [] { PRDET.LocWith = 0; });
         },
         nullptr,
         [](const std::vector<std::string>& rows, const std::vector<std::string>&) {
             const std::size_t head = index_of(rows, "Local Information\t");
             ASSERT_LT(head + 5, rows.size());
             EXPECT_EQ(cells(rows[head + 1])[5], "PHILA" + std::string(15, ' '));
             EXPECT_EQ(cells(rows[head + 1])[6], "3.25");
             EXPECT_EQ(rows[head + 2], "");
             EXPECT_EQ(cells(rows[head + 3])[5], "PHIL" + std::string(16, ' '));
             EXPECT_EQ(rows[head + 4], "");
             EXPECT_EQ(rows[head + 5], "");
         }},
        {"a deduction with its match, and one no longer set up",
         [](PayrollSummaryTest&, std::vector<PRTransRecord>&) {
             auto& d = Access_PRTDed();
             std::vector<std::int64_t> at;
             d.Set();
             while (d.Next() == Level::Benign)
                 if (PRTRD.DEDNUMBER == 1) at.push_back(d.Position());
             for (std::int64_t r : at) {
                 ASSERT_EQ(d.Reget(r), Level::Benign);
                 PRTRD.EMPLOYERAMOUNT = Decimal::from_text("7.50");
                 ASSERT_EQ(d.Update(), Level::Benign);
             }
             PRD.DEDNUMBER = 2;
             ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), Level::Benign);
             ASSERT_EQ(Access_PRDed().TryDelete(), Level::Benign);
         },
         nullptr,
         [](const std::vector<std::string>& rows, const std::vector<std::string>&) {
             const std::size_t head = index_of(rows, "Std Deduction Info\t");
             ASSERT_LT(head, rows.size());
             const auto h = cells(rows[head]);
             EXPECT_EQ(h[5], "401K");
             EXPECT_EQ(h[6], "401K Match");
             EXPECT_EQ(h[7], "2 Not Found");  // the removed deduction by its number
             EXPECT_EQ(cells(rows[index_of(rows, "\t\t\t\tTotals:\t")])[6], "15.00");
         }},
        {"summary format alternates deduction and match categories",
         [](PayrollSummaryTest&, std::vector<PRTransRecord>&) {
             auto& d = Access_PRTDed();
             std::vector<std::int64_t> at;
             d.Set();
             while (d.Next() == Level::Benign) at.push_back(d.Position());
             for (std::int64_t r : at) {
                 ASSERT_EQ(d.Reget(r), Level::Benign);
                 PRTRD.EMPLOYERAMOUNT = Decimal::from_text("1.00");
                 ASSERT_EQ(d.Update(), Level::Benign);
             }
         },
         [] { PRLIM.GENERAL = 1; },
         [](const std::vector<std::string>& rows, const std::vector<std::string>&) {
             EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                                     [](const std::string& r) {
                                         return r.rfind("\tStandard Deduction Total:\t", 0) == 0;
                                     }),
                       2);
         }},
        {"a journal whose paychecks carry two period ends loses no deduction",
         [](PayrollSummaryTest&, std::vector<PRTransRecord>& p) {
             // Bob's first paycheck (the only one with deductions in its journal) gets another date.
             for (const PRTransRecord& c : p)
                 if (c.EmployeeID == 2 && c.PostedJournalNo == p[0].PostedJournalNo)
                     PostedPayrollTest::change_paycheck(c.TransID,
                                                        [] { PRTR.PeriodEndDate = make_date(6, 13, 2024); });
         },
         nullptr,
         [](const std::vector<std::string>& rows, const std::vector<std::string>&) {
             // Every deduction row is in the grid: the grid's total is the sum of its rows.
             const std::size_t head = index_of(rows, "Std Deduction Info\t");
             ASSERT_LT(head, rows.size());
             Decimal sum;
             std::size_t i = head + 1;
             for (; i < rows.size() && rows[i].rfind("\t\t", 0) == 0 &&
                    rows[i].rfind("\t\t\t\tTotals:", 0) != 0;
                  ++i)
                 if (!cells(rows[i])[5].empty()) sum += Decimal::from_text(cells(rows[i])[5]);
             ASSERT_LT(i, rows.size());
             EXPECT_EQ(cells(rows[i])[5], sum.to_string(2));
             EXPECT_EQ(cells(rows[i])[5], "150.00");  // both weeks' 401(k), the changed paycheck's among them
             EXPECT_EQ(i - head - 1, 2u);
         }},
    };
    return cases;
}

class PayrollSummarySectionTest : public PayrollSummaryTest,
                                  public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PayrollSummarySectionTest, Case) {
    const SectionCase& c = section_cases()[GetParam()];
    SCOPED_TRACE(c.name);
    post_two_weeks();
    auto checks = paychecks();
    ASSERT_EQ(checks.size(), 6u);
    c.arrange(*this, checks);
    const Run r = run(add_definition(c.name, c.definition));
    ASSERT_FALSE(r.rows.empty());
    c.check(r.rows, {});
}

INSTANTIATE_TEST_SUITE_P(Sections, PayrollSummarySectionTest,
                         ::testing::Range<std::size_t>(0, section_cases().size()));

TEST_F(PayrollSummaryTest, LandscapeAndTheUsersFontReachThePages) {
    post_two_weeks();
    Access_UserFile().Clear();
    USR.USERID = UserID.view();
    const bool found = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
    USR.ReportFontName = "Arial Narrow";
    USR.ReportFontSize = 10;
    ASSERT_EQ(found ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), Level::Benign);
    const Run portrait = run(add_definition("Portrait"));
    const Run landscape = run(add_definition("Landscape", [] { PRLIM.ORIENTATION = "L"; }));
    const report::PageText* p = portrait.find("401K");
    const report::PageText* l = landscape.find("401K");
    ASSERT_TRUE(p && l);
    // The first grid column, after the page's left margin: its heading right-set over its
    // right-set figures, at the column's right edge (594 mils, 772 in landscape).
    EXPECT_EQ(l->x - 500, 3120 + 772);
    EXPECT_EQ(p->x - 500, 2400 + 594);
    EXPECT_EQ(p->align, report::Align::Right);
    EXPECT_EQ(p->font.size, 10);
    EXPECT_EQ(p->font.name, "Arial Narrow");
}

TEST_F(PayrollSummaryTest, ColumnsPastTheTwentiethContinueInAFurtherBlock) {
    post_two_weeks();
    const auto checks = paychecks();
    for (std::uint16_t n = 10; n < 32; ++n) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = n;
        PRD.Description = "Deduction " + std::to_string(n);
        PRD.Abbreviation = "D" + std::to_string(n);
        ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
        Access_PRTDed().Clear();
        PRTRD.TRANSID = static_cast<std::uint32_t>(checks[0].TransID);
        PRTRD.DEDNUMBER = n;
        PRTRD.AMOUNT = Decimal(n);
        ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    }
    const Run r = run(add_definition("Wide"));
    std::vector<std::size_t> heads;
    for (std::size_t i = 0; i < r.rows.size(); ++i)
        if (r.rows[i].rfind("Std Deduction Info\t", 0) == 0) heads.push_back(i);
    ASSERT_EQ(heads.size(), 2u);
    const auto second = cells(r.rows[heads[1]]);
    EXPECT_TRUE(std::find(second.begin(), second.end(), "D31") != second.end());
    EXPECT_TRUE(r.any("D31"));
}

TEST_F(PayrollSummaryTest, TheListAndFormKeepDefinitions) {
    post_two_weeks();
    GLOBALREPORTLIMIT = 0;
    // Printing from an empty list asks for a format.
    session.expect_message("No Report Format Selected", "OK");
    session.next_window("BrowsePRSummaryLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Payroll Summary Report");
        d.press("?PRINT");
        d.press("?INSERT");
        d.close();
    });
    // Adding: the defaults, the To taking the From, and OK.
    session.next_window("UpdatePayrollSummaryLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Adding a Payroll Summary Report  (New)");
        EXPECT_TRUE(d.checked("?PRLIM:INCLUDESTATESSUMMARY"));
        EXPECT_FALSE(d.enabled("?PRLIM:DATEFROM"));
        d.type("?PRLIM:REPORTTITLE", std::string(40, 'T'));
        d.check("?PRLIM:SELECTEDDATES", true);
        EXPECT_TRUE(d.enabled("?PRLIM:DATEFROM"));
        d.type("?PRLIM:DATEFROM", "6/14/2024");
        d.focus("?PRLIM:DATETO");
        EXPECT_EQ(d.text("?PRLIM:DATETO"), d.text("?PRLIM:DATEFROM"));
        d.press("?OK");
    });
    (void)open("BrowsePRSummaryLimits");
    ASSERT_EQ(Access_PRLimits().Records(), 1);
    Access_PRLimits().Set();
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    const std::uint32_t id = PRLIM.LimitID;
    EXPECT_EQ(PRLIM.Report.clip(), "Payroll Summary");
    EXPECT_EQ(PRLIM.DATETO, make_date(6, 14, 2024));
    EXPECT_EQ(PRLIM.MODIFYDATE, today());
    EXPECT_EQ(PRLIM.USERID.clip(), "ADM");

    // Load Defaults keeps the id and the whole title and blanks the owner; favourites twice.
    session.expect_message("Confirm Loading Default Limits", "Yes");
    session.expect_message("Report Added", "OK");
    session.expect_message("Report Already Added", "OK");
    session.next_window("UpdatePayrollSummaryLimits", [](WindowDriver& d) {
        d.press("?DEFAULTS");
        d.press("?OK");
    });
    session.next_window("BrowsePRSummaryLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.press("?MEMORIZE");
        d.press("?MEMORIZE");
        d.press("?DUPLICATE");
        EXPECT_EQ(d.rows("?BROWSE:1"), 2);
        d.close();
    });
    (void)open("BrowsePRSummaryLimits");
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.ReportTitle.clip(), std::string(40, 'T'));
    EXPECT_EQ(PRLIM.USERID.clip(), "");
    EXPECT_EQ(PRLIM.SELECTEDDATES, 0);
    EXPECT_EQ(PRLIM.INCLUDEUNIONFRINGES, 1);
    EXPECT_EQ(Access_MemLimit().Records(), 1);

    // Opened for one definition: only it, without Add, Delete and favourites.
    GLOBALREPORTLIMIT = id;
    session.next_window("BrowsePRSummaryLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?BROWSE:1"), 1);
        EXPECT_FALSE(d.visible("?INSERT"));
        EXPECT_FALSE(d.visible("?DELETE"));
        EXPECT_FALSE(d.visible("?MEMORIZE"));
        d.close();
    });
    (void)open("BrowsePRSummaryLimits");
    EXPECT_EQ(GLOBALREPORTLIMIT, 0u);
}

// The title keeps the text case chosen for it and offers what was typed in it again.
TEST_F(PayrollSummaryTest, TheTitleKeepsItsTextCaseAndTypedHistory) {
    framework::forget_typed_history();
    session.next_popup("UPR");
    session.next_window("UpdatePayrollSummaryLimits", [](WindowDriver& d) {
        d.right_click("?PRLIM:REPORTTITLE").type("?PRLIM:REPORTTITLE", "weekly summary");
        EXPECT_EQ(d.text("?PRLIM:REPORTTITLE"), "WEEKLY SUMMARY");
        d.press("?OK");
    });
    session.next_window("UpdatePayrollSummaryLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "second run");  // the case remembered applies at once
        EXPECT_EQ(d.text("?PRLIM:REPORTTITLE"), "SECOND RUN");
        d.press("?CANCEL");
    });
    session.next_window("BrowsePRSummaryLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?INSERT");
        d.close();
    });
    (void)open("BrowsePRSummaryLimits");
    Access_PRLimits().Set();
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "WEEKLY SUMMARY");
    EXPECT_EQ(framework::typed_history("UpdatePayrollSummaryLimits?PRLIM:REPORTTITLE", "s"),
              std::vector<std::string>{"SECOND RUN"});
    EXPECT_EQ(framework::typed_history("UpdatePayrollSummaryLimits?PRLIM:REPORTTITLE", "").size(), 2u);
}

TEST_F(PayrollSummaryTest, AReadOnlyUserPrintsButWritesNothing) {
    post_two_weeks();
    const auto id = add_definition("Mine");
    PRREADONLY = 1;
    session.on_window("PrintPayrollSummaryReport", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", report::PreviewAnswer{});
    session.expect_message("Insufficient Access", "OK");
    session.expect_message("Insufficient Access", "OK");
    session.expect_message("Insufficient Access", "OK");
    session.next_window("UpdatePayrollSummaryLimits", [](WindowDriver& d) {
        d.press("?DEFAULTS");
        d.press("?PRINT");  // prints the stored definition
        d.press("?CANCEL");
    });
    session.next_window("BrowsePRSummaryLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?INSERT");
        d.press("?DUPLICATE");
        d.press("?PRINT");
        d.press("?CHANGE");
        d.close();
    });
    (void)open("BrowsePRSummaryLimits");
    EXPECT_EQ(session.previews().size(), 2u);
    EXPECT_EQ(Access_PRLimits().Records(), 1);
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.USERID.clip(), "ADM");
}

// A gate one thread opens and another waits at; a wait gives up rather than hang the suite.
class SummaryGate {
  public:
    void open() {
        {
            std::lock_guard lock(m_);
            open_ = true;
        }
        cv_.notify_all();
    }
    bool wait() {
        std::unique_lock lock(m_);
        return cv_.wait_for(lock, std::chrono::seconds(60), [this] { return open_; });
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = false;
};

// Two summaries on two threads, the second started while the first is in its preview: each runs
// its own definition and keeps its own PDF choice.
TEST_F(PayrollSummaryTest, TwoRunsOnTwoThreadsKeepTheirPdfChoicesApart) {
    post_two_weeks();
    const auto first = add_definition("First thread");
    const auto second = add_definition("Second thread", [] { PRLIM.GENERAL = 1; });
    const std::string pdf = (company.folder() / "first.pdf").string();
    struct Ran {
        std::vector<std::string> titles;
        std::vector<std::string> saves;
        std::vector<std::string> problems;
    } ran_first, ran_second;
    SummaryGate first_in_preview, second_in_preview;
    const auto start = [&](Ran& out, bool make_pdf, SummaryGate* wait_for, SummaryGate* tell) {
        return std::thread([&out, make_pdf, wait_for, tell, &pdf] {
            framework::ScriptedSession s;
            SessionScope scope(s);
            s.on_window("PrintPayrollSummaryReport", [](WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
            s.on_preview("", [&](const report::PreviewRequest& r) {
                for (const std::string& f : *r.pages)
                    for (const report::PageText& t : page_texts(f))
                        if (t.text.rfind("Report Title: ", 0) == 0) out.titles.push_back(clip(t.text));
                if (tell) tell->open();
                if (wait_for) {
                    EXPECT_TRUE(wait_for->wait());
                }
                return report::PreviewAnswer{.make_pdf = make_pdf};
            });
            s.on_file_dialog("PDF File Name and Location", pdf);
            s.always_message("View PDF?", "No");
            (void)ProcedureTable::instance().call("PrintPayrollSummaryReport");
            out.problems = s.problems();
            out.saves = s.file_dialogs();
            data::close_thread_connection();
        });
    };
    DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(first));
    std::thread a = start(ran_first, true, &second_in_preview, &first_in_preview);
    ASSERT_TRUE(first_in_preview.wait());
    DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(second));
    std::thread b = start(ran_second, false, nullptr, &second_in_preview);
    b.join();
    a.join();
    EXPECT_TRUE(ran_first.problems.empty()) << ::testing::PrintToString(ran_first.problems);
    EXPECT_TRUE(ran_second.problems.empty()) << ::testing::PrintToString(ran_second.problems);
    EXPECT_EQ(ran_first.titles, std::vector<std::string>{"Report Title: First thread"});
    EXPECT_EQ(ran_second.titles, std::vector<std::string>{"Report Title: Second thread"});
    EXPECT_TRUE(std::filesystem::exists(pdf));  // the first asked for its PDF; the second made none
    EXPECT_EQ(ran_first.saves.size(), 1u);
    EXPECT_TRUE(ran_second.saves.empty());
}

// The sums of the posted rows, read on their own by a Python script, against the export rows and
// the PDF's text.
TEST_F(PayrollSummaryTest, AnIndependentCrossFootAgrees) {
    post_two_weeks();
    const auto checks = paychecks();
    // Workers comp on two paychecks, an employer accrual and a match on the first week.
    for (std::size_t i : {0u, 4u})
        change_lines(checks[i].TransID, [i] {
            PRDET.WCState = "CA";
            PRDET.WCID = "5403";
            PRDET.WCEmplr = Decimal::from_text(i ? "31.17" : "12.40");
            PRDET.WCEmple = Decimal::from_text("1.05");
            PRDET.LocWith = 12.345;  // half a cent: 12.35
            PRDET.StateWith = 15.125;
        });
    Access_PRDed().Clear();
    PRD.DEDNUMBER = 7;
    PRD.Description = "Pension";
    PRD.Abbreviation = "PENS";
    PRD.ACCRUAL = 1;
    ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
    for (std::size_t i : {0u, 1u, 3u}) {
        Access_PRTDed().Clear();
        PRTRD.TRANSID = static_cast<std::uint32_t>(checks[i].TransID);
        PRTRD.DEDNUMBER = 7;
        PRTRD.EMPLOYERAMOUNT = Decimal::from_text(i == 3 ? "48.25" : "20.10");
        ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    }
    std::vector<std::int64_t> k401;
    for (Access_PRTDed().Set(); Access_PRTDed().Next() == Level::Benign;)
        if (PRTRD.DEDNUMBER == 1) k401.push_back(Access_PRTDed().Position());
    for (std::int64_t row : k401) {
        ASSERT_EQ(Access_PRTDed().Reget(row), Level::Benign);
        PRTRD.EMPLOYERAMOUNT = Decimal::from_text("3.33");
        ASSERT_EQ(Access_PRTDed().Update(), Level::Benign);
    }
    const auto detail = add_definition("Cross-foot");
    const auto brief = add_definition("Cross-foot summary", [] { PRLIM.GENERAL = 1; });
    const std::string folder = company.folder().string();
    const std::string exported = folder + "/export.txt", pdf = folder + "/summary.pdf";
    session.on_window("PrintPayrollSummaryReport", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", report::PreviewAnswer{.export_rows = true, .make_pdf = true});
    session.on_file_dialog("Export Report", exported);
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    for (const auto& [id, copy] : {std::pair{detail, "/detail.txt"}, std::pair{brief, "/brief.txt"}}) {
        DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(id));
        (void)open("PrintPayrollSummaryReport");
        std::filesystem::copy_file(exported, folder + copy,
                                   std::filesystem::copy_options::overwrite_existing);
        if (id == detail) std::filesystem::copy_file(pdf, folder + "/detail.pdf");
    }
    std::string out;
    ASSERT_EQ(run_and_capture({"pdftotext", "-layout", folder + "/detail.pdf", folder + "/detail-pdf.txt"},
                              out, true),
              0)
        << "pdftotext (poppler-utils) could not read the report";
    const std::string script = std::string(QALPR_PAYCHECKS_TESTS_DIR) + "/payroll_summary_crossfoot.py";
    const int rc = run_and_capture(
        {"python3", script, join_path(DATAPATH, data::kDatabaseFileName), std::to_string(detail),
         folder + "/detail.txt", folder + "/brief.txt", folder + "/detail-pdf.txt"},
        out, true);
    EXPECT_EQ(rc, 0) << out;
    for (const char* figure : {"federal totals", "state CA tax", "locality LA tax", "deduction 1 match total",
                               "accrual 7 in the PDF", "workers comp CA 5403 in the PDF", "summary Medicare"})
        EXPECT_NE(out.find(figure), std::string::npos) << out;
}

}  // namespace
}  // namespace qal::paychecks::testing
