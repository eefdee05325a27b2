// The profit-sharing report over jobs of every kind: tiers and sales commission per manager,
// costs typed or from the cost codes, a loss and a job without a contract, the executive right,
// the final bill dates worked out for fully billed jobs and kept in their fields once (in one
// transaction, nothing kept after a failed write, nothing written for a read-only user), and the
// exported file read back with Python's csv module.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/ReportRun.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARINV.h"
#include "platform/data/records/ARINVREC.h"
#include "platform/data/records/ARRCPT.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/JCMANAGER.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/listings/commission/ProfitShareDefinition.h"
#include "testing/module/company_sql.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::listings::commission {
namespace {

using data::Level;
using framework::WindowDriver;

struct Job {
    const char* id;
    const char* classification;
    int contract, billed;
    const char* salesperson;
    std::vector<std::uint32_t> managers;
    std::vector<int> cost_codes;
    const char* typed_costs = "";  // user field 1
    const char* date_paid = "";    // user field 7
    const char* check_no = "";     // user field 8
};

class ProfitShareReportTest : public qal::testing::ModuleTest {
  protected:
    ProfitShareReportTest() {
        siblings::register_stand_ins();
        EXECPR = 1;
        GLO.PRINTPREVIEW = 1;
        PDFPATH = company.folder().string();
        EXPECT_TRUE(posting::sample::write_setup());
        for (const auto& e :
             {posting::sample::SampleEmployee{1, "Ann Able"}, posting::sample::SampleEmployee{2, "Bob Baker"},
              posting::sample::SampleEmployee{3, "Eve Exec"}})
            EXPECT_TRUE(posting::sample::write_employee(e));
        Access_PREmp().Clear();
        PRE.EmployeeID = 3;
        EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.Executive = 1;
        EXPECT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        Access_UserDef().Clear();
        USD.File = "JCHeader";
        const char* captions[] = {"Costs",       "",        "Final Bill", "Bill Received", "Approval",
                                  "Approved On", "Paid On", "Check"};
        FixedString<40>* fields[] = {&USD.U1, &USD.U2, &USD.U3, &USD.U4, &USD.U5, &USD.U6, &USD.U7, &USD.U8};
        for (int i = 0; i < 8; ++i) *fields[i] = captions[i];
        EXPECT_EQ(Access_UserDef().TryInsert(), Level::Benign);

        const Job jobs[] = {
            {"J100", "Contents", 10000, 10000, "Ann Able", {1}, {4000, 2000}},
            {"J200", "Repairs", 5000, 1000, "Bob Baker", {1, 2}, {999}, "$3,350.00", "3/5/24", "1234"},
            {"J300", "Consult", 0, 0, "", {2}, {100}},
            {"J400", "contents", 1000, 0, "", {1}, {1100}},
            {"J500", "Landscaping", 800, 900, "", {1}, {100}},
            {"J600", "Contents", 800, 0, "", {}, {100}},
            {"J700", "Consult", 1000, 0, "", {3}, {500}},
        };
        for (const Job& j : jobs) write_job(j);
        // J100's invoices: the later one is the final bill, its receipts end on 5/20/2024.
        invoice(1, "J100", make_date(3, 1, 2024));
        invoice(2, "J100", make_date(4, 15, 2024));
        invoice(3, "J100", 0);
        receipt(2, "R1", make_date(5, 1, 2024));
        receipt(2, "R2", make_date(5, 20, 2024));
        receipt(1, "R3", make_date(6, 30, 2024));
        // J500 prints nothing but is fully billed: its date is kept all the same.
        invoice(4, "J500", make_date(7, 4, 2024));
    }
    ~ProfitShareReportTest() override {
        EXECPR = 0;
        PRREADONLY = 0;
        GLO.PRINTPREVIEW = 0;
        PDFPATH.clear();
        RXQUEUE.free();
    }

    static void write_job(const Job& j) {
        Access_JCHeader().Clear();
        JCH.JOBID = j.id;
        JCH.JOBNAME = std::string("Job ") + j.id;
        JCH.Classification = j.classification;
        JCH.ContractAmount = Decimal(j.contract);
        JCH.BilledToDate = Decimal(j.billed);
        JCH.Salesperson = j.salesperson;
        JCH.UD1 = j.typed_costs;
        JCH.UD7 = j.date_paid;
        JCH.UD8 = j.check_no;
        ASSERT_EQ(Access_JCHeader().TryInsert(), Level::Benign);
        for (std::uint32_t m : j.managers) {
            Access_JCMANAGER().Clear();
            JCM.JOBID = j.id;
            JCM.EmployeeID = m;
            ASSERT_EQ(Access_JCMANAGER().TryInsert(), Level::Benign);
        }
        int n = 0;
        for (int cost : j.cost_codes) {
            Access_JCCOST().Clear();
            JCC.JobID = j.id;
            JCC.COSTCODE = std::to_string(++n);
            JCC.CostToDate = Decimal(cost);
            ASSERT_EQ(Access_JCCOST().TryInsert(), Level::Benign);
        }
    }
    static void invoice(std::uint32_t id, const char* job, Day date) {
        Access_ARINV().Clear();
        ARI.INVOICEID = id;
        ARI.JOBID = job;
        ARI.InvoiceDate = date;
        ASSERT_EQ(Access_ARINV().TryInsert(), Level::Benign);
    }
    static void receipt(std::uint32_t invoice_id, const char* number, Day date) {
        Access_ARRCPT().Clear();
        ARR.ReceiptNumber = number;
        ARR.ReceiptDate = date;
        ASSERT_EQ(Access_ARRCPT().TryInsert(), Level::Benign);
        Access_ARINVREC().Clear();
        ARIR.INVOICEID = invoice_id;
        ARIR.ReceiptNumber = number;
        ASSERT_EQ(Access_ARINVREC().TryInsert(), Level::Benign);
    }
    static JCHeaderRecord job(const char* id) {
        Access_JCHeader().Clear();
        JCH.JOBID = id;
        EXPECT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), Level::Benign);
        return JCH;
    }

    // The definition as its forms write it: Ann with 1..9 %, Bob with 2.5 % everywhere, Eve, the
    // seven job fields chosen and both include switches on.
    std::uint32_t add_definition() {
        const auto employee = [this](WindowDriver& d, const char* id, std::vector<const char*> p) {
            session.next_window(std::string(kProfitShareDetailForm), [=](WindowDriver& e) {
                e.type("?JCL:MANAGERID", id);
                const char* entries[] = {"?ES1", "?ES2", "?ES3", "?R1", "?R2", "?R3", "?C1", "?C2", "?C3"};
                for (int i = 0; i < 9; ++i) e.type(entries[i], p[static_cast<std::size_t>(i)]);
                e.press("?OK");
            });
            d.press("?INSERT");
        };
        session.next_window(std::string(kProfitShareForm), [&](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", "Managers 2024");
            d.check("?PRLIM:INCLUDEFRINGES", true);
            d.check("?PRLIM:INCLUDEOTHER", true);
            employee(d, "1", {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
            employee(d, "2", {"2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5", "2.5"});
            employee(d, "3", {"1", "1", "1", "1", "1", "1", "1", "1", "1"});
            d.press("?OK");
        });
        EXPECT_EQ(open(std::string(kProfitShareForm), framework::InsertRecord), framework::RequestCompleted);
        auto& f = Access_PRLimits();
        for (f.Set(PRLIM_KEYLIMITID); f.Next() == Level::Benign;) id_ = PRLIM.LimitID;
        load();
        session.next_window(std::string(kProfitShareForm), [](WindowDriver& d) {
            const std::pair<const char*, const char*> choices[] = {{"?PRLIM:LABOR", "Costs"},
                                                                   {"?PRLIM:MATERIAL", "Final Bill"},
                                                                   {"?PRLIM:SUBCONTRACT", "Bill Received"},
                                                                   {"?PRLIM:EQUIPMENT", "Approval"},
                                                                   {"?PRLIM:GENERAL", "Approved On"},
                                                                   {"?PRLIM:BURDEN", "Paid On"},
                                                                   {"?PRLIM:QUARTER", "Check"}};
            for (const auto& [list, caption] : choices) d.choose(list, caption);
            d.press("?OK");
        });
        EXPECT_EQ(open(std::string(kProfitShareForm), framework::ChangeRecord), framework::RequestCompleted);
        return id_;
    }
    void load() {
        Access_PRLimits().Clear();
        PRLIM.LimitID = id_;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    }

    struct Printed {
        std::vector<std::string> texts;
        std::vector<std::string> rows;
    };
    Printed print() {
        printed_ = {};
        if (!handlers_) {
            handlers_ = true;
            session.on_window(std::string(kPrintProfitShareReport), [](WindowDriver& d) {
                while (d.is_open()) d.tick();
            });
            session.on_preview("", [this](const report::PreviewRequest& r) {
                for (const std::string& page : *r.pages)
                    if (const auto wmf = report::WmfPage::load(page))
                        for (const report::PageText& t : report::read_page_texts(*wmf))
                            printed_.texts.push_back(trim(t.text));
                return report::PreviewAnswer{.export_rows = true};
            });
            session.on_file_dialog("Export", export_file().string());
        }
        load();
        ReportFilter = std::to_string(id_);
        (void)ProcedureTable::instance().call(std::string(kPrintProfitShareReport));
        for (const ExportRow& r : RXQUEUE) printed_.rows.push_back(r.Line);
        return printed_;
    }
    Printed printed_;
    bool handlers_ = false;
    std::filesystem::path export_file() const { return company.folder() / "profit.txt"; }
    static bool shows(const Printed& p, const std::string& t) {
        return std::find(p.texts.begin(), p.texts.end(), t) != p.texts.end();
    }
    static bool has_row(const Printed& p, const std::string& r) {
        return std::find(p.rows.begin(), p.rows.end(), r) != p.rows.end();
    }

    std::uint32_t id_ = 0;
};

TEST_F(ProfitShareReportTest, EachManagerTakesTheShareOfTheTierEachJobReaches) {
    add_definition();
    const Printed p = print();
    const std::string bill = trim(format_date(make_date(4, 15, 2024), "@d01b"));
    const std::string received = trim(format_date(make_date(5, 20, 2024), "@d01b"));
    const std::string paid = trim(format_date(make_date(3, 5, 2024), "@d1b"));
    // Contents at 40 %: Ann's third tier (3 %) of 4,000.00, and 1 % as the job's salesperson.
    EXPECT_TRUE(has_row(p, "J100\tJob J100\tContents\t10,000.00\t6,000.00\t4,000.00\t40%\t" + bill + "\t" +
                               received + "\t\t\t3.00%\t120.00\t40.00\t160.00\t\t"));
    // Repairs at 33 % with the costs typed in the job's field: first tier for both managers.
    EXPECT_TRUE(has_row(
        p, "J200\tJob J200\tRepairs\t5,000.00\t3,350.00\t1,650.00\t33%\t\t\t\t\t4.00%\t66.00\t0.00\t66.00\t" +
               paid + "\t1234"));
    EXPECT_TRUE(has_row(
        p,
        "J200\tJob J200\tRepairs\t5,000.00\t3,350.00\t1,650.00\t33%\t\t\t\t\t2.50%\t41.25\t16.50\t57.75\t" +
            paid + "\t1234"));
    // A loss takes no tier and no negative share; no contract: 0 % and no tier.
    EXPECT_TRUE(has_row(
        p,
        "J400\tJob J400\tcontents\t1,000.00\t1,100.00\t-100.00\t-10%\t\t\t\t\t0.00%\t0.00\t0.00\t0.00\t\t"));
    EXPECT_TRUE(has_row(
        p, "J300\tJob J300\tConsult\t0.00\t100.00\t-100.00\t0%\t\t\t\t\t0.00%\t0.00\t0.00\t0.00\t\t"));
    // Each employee's totals in the columns of their headings.
    EXPECT_TRUE(has_row(
        p, "\tTotals for Ann Able\t\t16,000.00\t10,450.00\t5,550.00\t\t\t\t\t\t\t186.00\t40.00\t226.00"));
    // No line for a job of another kind, a job without managers or an unknown manager.
    for (const auto& r : p.rows) {
        EXPECT_EQ(r.rfind("J500", 0), std::string::npos) << r;
        EXPECT_EQ(r.rfind("J600", 0), std::string::npos) << r;
    }
    EXPECT_TRUE(has_row(p, "Eve Exec"));
    EXPECT_TRUE(shows(p, "Commission & Profit Sharing Report"));
    EXPECT_TRUE(shows(p, "Totals for Ann Able"));
    EXPECT_TRUE(shows(p, "Employees: Ann Able, Bob Baker, Eve Exec"));
    ASSERT_GE(p.rows.size(), 5u);
    EXPECT_EQ(p.rows[1], "Profit Sharing Report");
    EXPECT_EQ(p.rows[2], "");
    EXPECT_EQ(p.rows[3], "");
    EXPECT_EQ(p.rows[4].substr(0, 16), "Job ID\tJob Name\t");
    EXPECT_TRUE(has_row(p, "Includes Unpaid Commissions"));

    // The file as Python's csv module reads it with tabs: every row and field as made.
    const std::string script =
        "import csv,sys\nfor r in csv.reader(open(sys.argv[1], newline=''), delimiter='\\t'):\n"
        "    print('|'.join(r))\n";
    std::string read_back;
    ASSERT_EQ(run_and_capture({"python3", "-c", script, export_file().string()}, read_back), 0);
    std::string expected;
    for (std::string row : p.rows) {
        std::replace(row.begin(), row.end(), '\t', '|');
        expected += row + "\n";
    }
    EXPECT_EQ(read_back, expected);
}

// A contract in the tens of millions and a job name of the field's full 50 characters: every figure prints
// whole (no "#", no digit cut) and the name takes a second line rather than running into the next column; the
// layout check finds nothing. By hand: 98,765,432.10 - 3,258.00 = 98,762,174.10, and Bob's 2.5 % of it
// 2,469,054.35.
TEST_F(ProfitShareReportTest, FiguresInTheTensOfMillionsAndLongJobNamesPrintWhole) {
    write_job({"J900", "Repairs", 0, 0, "", {2}, {3258}});
    JCHeaderRecord wide = job("J900");
    JCH = wide;
    JCH.JOBNAME = "Lakeside Regional Medical Center East Wing Annex B";
    JCH.ContractAmount = Decimal::from_text("98765432.10");
    ASSERT_EQ(Access_JCHeader().TryUpdate(), Level::Benign);
    add_definition();
    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    core::ReportRun::clear_layout_findings();
    const Printed p = print();
    unsetenv("QALPR_LAYOUT_CHECK");
    std::string found;
    for (const report::LayoutFinding& f : core::ReportRun::layout_findings()) found += f.line() + "\n";
    EXPECT_EQ(found, "");
    EXPECT_TRUE(shows(p, "98,765,432.10"));
    EXPECT_TRUE(shows(p, "98,762,174.10"));
    EXPECT_EQ(std::count(p.texts.begin(), p.texts.end(), "2,469,054.35"), 2);
    EXPECT_TRUE(std::none_of(p.texts.begin(), p.texts.end(), [](const std::string& t) {
        return !t.empty() && t.find_first_not_of('#') == std::string::npos;
    }));
    const std::string name = "Lakeside Regional Medical Center East Wing Annex B";
    std::string shown_name;
    for (const std::string& t : p.texts)
        if (!t.empty() && name.find(t) != std::string::npos && t.size() > 8)
            shown_name += (shown_name.empty() ? "" : " ") + t;
    EXPECT_EQ(shown_name, name);
}

TEST_F(ProfitShareReportTest, ExecutivesPrintOnlyForUsersWithTheRight) {
    add_definition();
    EXECPR = 0;
    const Printed p = print();
    EXPECT_FALSE(has_row(p, "Eve Exec"));
    EXPECT_FALSE(shows(p, "J700"));
    EXPECT_TRUE(shows(p, "Executive Payroll Records Excluded"));
    EXPECT_TRUE(shows(p, "Employees: Ann Able, Bob Baker"));
}

TEST_F(ProfitShareReportTest, FinalBillDatesAreKeptOnceInTheJobsFields) {
    add_definition();
    (void)print();
    EXPECT_EQ(job("J100").UD3.clip(), "04/15/2024");
    EXPECT_EQ(job("J100").UD4.clip(), "05/20/2024");
    EXPECT_EQ(job("J500").UD3.clip(), "07/04/2024");
    EXPECT_EQ(job("J500").UD4.clip(), "");
    EXPECT_EQ(job("J200").UD3.clip(), "");  // not fully billed
    // A second run finds them and writes nothing (a write would be refused with a message).
    ASSERT_EQ(
        qal::testing::company_sql(company.folder(),
                                  "CREATE TRIGGER refuse_job BEFORE UPDATE ON \"JCHeader\" BEGIN SELECT "
                                  "RAISE(ABORT, 'the disk refused the write'); END"),
        "");
    const Printed again = print();
    EXPECT_TRUE(has_row(again, "Includes Paid Commissions"));
    EXPECT_EQ(job("J100").UD3.clip(), "04/15/2024");
}

TEST_F(ProfitShareReportTest, AFailedWriteKeepsNoDateAndAReadOnlyUserWritesNone) {
    add_definition();
    ASSERT_EQ(
        qal::testing::company_sql(company.folder(),
                                  "CREATE TRIGGER refuse_job BEFORE UPDATE ON \"JCHeader\" WHEN "
                                  "NEW.\"JOBID\" = 'J500' BEGIN SELECT RAISE(ABORT, 'the disk refused the "
                                  "write'); END"),
        "");
    session.expect_message("the disk refused the write", "&OK");
    const Printed p = print();
    // J100 was written before J500 failed: the transaction took both back.
    EXPECT_EQ(job("J100").UD3.clip(), "");
    EXPECT_EQ(job("J500").UD3.clip(), "");
    // The page shows what was worked out all the same.
    EXPECT_TRUE(shows(p, trim(format_date(make_date(4, 15, 2024), "@d01b"))));

    ASSERT_EQ(qal::testing::company_sql(company.folder(), "DROP TRIGGER \"refuse_job\""), "");
    PRREADONLY = 1;
    const Printed r = print();
    EXPECT_TRUE(shows(r, trim(format_date(make_date(5, 20, 2024), "@d01b"))));
    EXPECT_EQ(job("J100").UD3.clip(), "");
}

TEST_F(ProfitShareReportTest, SaveAndPrintRunsTheReportAndLeavesTheFormOpen) {
    add_definition();
    (void)print();  // the report's handlers
    printed_ = {};
    load();
    session.next_window(std::string(kProfitShareForm), [this](WindowDriver& d) {
        d.choose("?PRLIM:QUARTER", "Approval");
        d.press("?PRINT");
        EXPECT_TRUE(d.is_open());
        EXPECT_TRUE(shows(printed_, "Totals for Bob Baker"));
        d.press("?CANCEL");
    });
    session.always_message("Are you sure you want to cancel", "&Yes");
    (void)open(std::string(kProfitShareForm), framework::ChangeRecord);
    // The choice was stored by Save and Print: the check number now comes from the approval field.
    load();
    EXPECT_EQ(PRLIM.QUARTER, 5);
}

TEST_F(ProfitShareReportTest, AJobChangedAtAnotherStationKeepsItsEntry) {
    add_definition();
    // While J100 is written, another station types a received date into J500.
    ASSERT_EQ(qal::testing::company_sql(company.folder(),
                                        "CREATE TRIGGER other_station AFTER UPDATE ON \"JCHeader\" WHEN "
                                        "NEW.\"JOBID\" = 'J100' BEGIN UPDATE \"JCHeader\" SET \"UD4\" = "
                                        "'typed' WHERE \"JOBID\" = 'J500'; END"),
              "");
    session.expect_message(
        "changed at another station while the report ran, so their final bill dates were "
        "not saved: J500",
        "&OK");
    (void)print();
    EXPECT_EQ(job("J100").UD3.clip(), "04/15/2024");
    EXPECT_EQ(job("J500").UD3.clip(), "");
    EXPECT_EQ(job("J500").UD4.clip(), "typed");
}

TEST_F(ProfitShareReportTest, AJobsWorkedOutDatesStayWithThatJob) {
    add_definition();
    // No field named for the final bill dates: they are worked out for the page only.
    load();
    PRLIM.MATERIAL = 0;
    PRLIM.SUBCONTRACT = 0;
    ASSERT_EQ(Access_PRLimits().Update(), Level::Benign);
    const Printed p = print();
    const std::string bill = trim(format_date(make_date(4, 15, 2024), "@d01b"));
    const auto row_of = [&p](const std::string& start) {
        for (const std::string& r : p.rows)
            if (r.rfind(start, 0) == 0) return r;
        return std::string();
    };
    EXPECT_NE(row_of("J100\t").find("\t40%\t" + bill + "\t"), std::string::npos) << row_of("J100\t");
    // J200 and J400, after J100, show none of J100's dates.
    EXPECT_NE(row_of("J200\t").find("\t33%\t\t\t"), std::string::npos) << row_of("J200\t");
    EXPECT_NE(row_of("J400\t").find("\t-10%\t\t\t"), std::string::npos) << row_of("J400\t");
    EXPECT_EQ(job("J100").UD3.clip(), "");
}

}  // namespace
}  // namespace qal::reports::listings::commission
