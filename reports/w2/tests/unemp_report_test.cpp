// The unemployment wage report over handchecks the posting controller posted: weeks, hours and
// wages in both modes against hand-worked figures, the export cross-footed with the company's own
// figures, and the definitions through their list and form.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/ReportMailer.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/report/wmf_reader.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "reports/w2/unemployment/UnempDefinition.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::w2 {
namespace {

using data::Level;
using framework::WindowDriver;
namespace fs = std::filesystem;

TEST(UnempWeeks, AWorkDateEndsItsWeekWholeWeeksFromThePeriodEnd) {
    struct Case {
        Day period_end, work_date, week_ending;
    };
    const Day mar14 = make_date(3, 14, 2024);
    const Day sun = make_date(3, 17, 2024);  // a Sunday period end
    for (const Case& c : {Case{mar14, mar14 + 1, make_date(3, 21, 2024)}, Case{mar14, mar14 + 7, mar14 + 7},
                          Case{mar14, mar14 + 8, make_date(3, 28, 2024)}, Case{mar14, mar14, mar14},
                          Case{mar14, mar14 - 6, mar14}, Case{mar14, mar14 - 7, mar14 - 7},
                          Case{sun, sun - 6, sun}, Case{sun, sun, sun}})
        EXPECT_EQ(unemployment::WeekEnding(c.work_date, c.period_end), c.week_ending)
            << format_date(c.work_date, "@d02") << " in " << format_date(c.period_end, "@d02");
}

TEST(UnempDates, QuartersAndTheOfferedEndingDate) {
    EXPECT_EQ(unemployment::QuarterDates(3, 2023).from, make_date(7, 1, 2023));
    EXPECT_EQ(unemployment::QuarterDates(3, 2023).to, make_date(9, 30, 2023));
    EXPECT_EQ(unemployment::QuarterDates(5, 2023).from, 0);
    EXPECT_EQ(unemployment::QuarterEndFrom(make_date(2, 10, 2024)), make_date(4, 30, 2024));
    EXPECT_EQ(unemployment::QuarterEndFrom(make_date(1, 5, 2024)), make_date(3, 31, 2024));
    EXPECT_EQ(unemployment::QuarterEndFrom(make_date(12, 1, 2023)), make_date(2, 29, 2024));
    EXPECT_EQ(unemployment::QuarterEndFrom(make_date(12, 1, 2024)), make_date(2, 28, 2025));
}

class UnempReportTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        siblings::register_stand_ins();
        posting::register_posting_control();
        PDFPATH = company.folder().string();
        GLO.PRINTPREVIEW = 1;
        EXECPR = 1;
        ASSERT_TRUE(posting::sample::write_setup());
        auto& fp = Access_GLFISCAL();
        for (std::uint16_t p = 1; p <= 12; ++p) {
            GLF.FiscalPeriod = p;
            ASSERT_EQ(fp.TryFetch(GLF_KEYFISCALPERIODUP), Level::Benign);
            GLF.StartDate = make_date(p, 1, 2024);
            GLF.EndDate = last_day_of_month(p, 2024);
            GLF.Quarter = static_cast<std::uint8_t>((p + 2) / 3);
            ASSERT_EQ(fp.Update(), Level::Benign);
        }
        PRS.StateID = "CA";
        ASSERT_EQ(Access_PRState().TryFetch(PRS_KEYSTATEID), Level::Benign);
        PRS.StateName = "California";
        PRS.SDIRate = Decimal::from_text("1.10");
        ASSERT_EQ(Access_PRState().Update(), Level::Benign);
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.VacationPay = "6100";
        ASSERT_EQ(Access_Systems().Update(), Level::Benign);
        set_user(true);
        struct Person {
            std::uint32_t id;
            const char *last, *first;
            std::uint8_t executive;
        };
        for (const Person& p :
             {Person{1, "Able", "Ann", 0}, Person{2, "Baker", "Bob", 0}, Person{3, "Cole", "Cy", 1}}) {
            ASSERT_TRUE(posting::sample::write_employee({p.id, p.last}));
            PRE.EmployeeID = p.id;
            ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
            PRE.FirstName = p.first;
            PRE.LastName = p.last;
            PRE.FullName = std::string(p.first) + " " + p.last;
            PRE.Executive = p.executive;
            PRE.SSN = static_cast<std::int32_t>(123450000 + p.id);
            ASSERT_EQ(Access_PREmp().Update(), Level::Benign);
        }
        // February (period end Friday the 16th): Ann works Monday and Friday of one week and
        // takes a vacation day; Bob works in two weeks in California with disability tax; Cy,
        // an executive, one day. May: Ann again, in the second quarter.
        const Day feb16 = make_date(2, 16, 2024);
        post(2, feb16,
             {{1,
               {{24, "25", "6000", feb16 - 4}, {16, "25", "6000", feb16}, {8, "25", "6100", feb16 - 2}},
               "0"},
              {2, {{10, "20", "6000", feb16 - 7}, {20, "20", "6000", feb16 - 1}}, "6.60"},
              {3, {{10, "30", "6000", feb16}}, "0"}});
        const Day may10 = make_date(5, 10, 2024);
        post(5, may10, {{1, {{40, "25", "6000", may10}}, "0"}});
    }

    void TearDown() override {
        GLO.PRINTPREVIEW = 0;
        EXECPR = 0;
        PRREADONLY = 0;
        CURRENTFISCALPERIOD = 0;
        PDFPATH.clear();
        POSTTYPE = 0;
        RXQUEUE.free();
        ModuleTest::TearDown();
    }

    struct Line {
        int hours;
        const char* rate;
        const char* account;
        Day date;
    };
    struct Check {
        std::uint32_t employee;
        std::vector<Line> lines;
        const char* sdi;
    };
    // One handcheck per employee, posted in the month's period.
    void post(std::uint16_t month, Day period_end, const std::vector<Check>& checks) {
        static int check_no = 7000;
        for (const Check& c : checks) {
            std::vector<posting::sample::SampleLine> lines;
            Decimal gross;
            for (const Line& l : c.lines) {
                posting::sample::SampleLine s;
                s.type = 1;
                s.hours = Decimal(l.hours);
                s.rate = Decimal::from_text(l.rate);
                s.state = c.employee == 2 ? "CA" : "TX";
                s.account = l.account;
                lines.push_back(s);
                gross += s.hours * s.rate;
            }
            const auto id = posting::sample::write_timesheet(month, c.employee, period_end, lines, "H");
            ASSERT_NE(id, 0u);
            // The work dates of the lines, in the order written.
            std::vector<std::int64_t> rows;
            auto& td = Access_PRTimDet();
            td.Set();
            while (td.Next() == Level::Benign)
                if (PRTD.TIMESHEETID == id) rows.push_back(td.Position());
            ASSERT_EQ(rows.size(), c.lines.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                ASSERT_EQ(td.Reget(rows[i]), Level::Benign);
                PRTD.Date = c.lines[i].date;
                ASSERT_EQ(td.Update(), Level::Benign);
            }
            PRTH.TimesheetID = id;
            ASSERT_EQ(Access_PRTimHd().Fetch(PRTH_KEYTIMESHEETID), Level::Benign);
            PRTH.CheckNo = std::to_string(++check_no);
            PRTH.CHECKDATE = period_end;
            PRTH.SDI = Decimal::from_text(c.sdi);
            PRTH.NETPAY = gross - Decimal::from_text(c.sdi);
            ASSERT_EQ(Access_PRTimHd().Update(), Level::Benign);
        }
        posting::sample::tag_batches({month});
        CURRENTFISCALPERIOD = month;
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99) << "posting of month " << month;
        POSTTYPE = 0;
    }

    static void set_user(bool confidential) {
        USR = UserFileRecord{};
        USR.USERID = UserID;
        const bool exists = Access_UserFile().TryFetch(USR_KEYUSERID) == Level::Benign;
        USR.ViewConfidential = confidential ? 1 : 0;
        ASSERT_EQ(exists ? Access_UserFile().TryUpdate() : Access_UserFile().TryInsert(), Level::Benign);
    }

    static std::uint32_t add_definition(const std::function<void()>& change = {}) {
        Access_PRLimits().UseFile();
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
        PRLIM.Report = unemployment::kUnempReport;
        PRLIM.ReportTitle = "First Quarter";
        PRLIM.USERID = UserID.view();
        PRLIM.W2YEAR = 2024;
        PRLIM.PRINTINACTIVE = unemployment::kUnempQuarterMode;
        PRLIM.QUARTER = 1;
        PRLIM.DATEFROM = make_date(1, 1, 2024);
        PRLIM.DATETO = make_date(3, 31, 2024);
        PRLIM.JobFrom = "All States";
        PRLIM.ORIENTATION = "P";
        if (change) change();
        EXPECT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
        return PRLIM.LimitID;
    }

    // Runs the report as the list's Print does; answers the texts of the pages previewed.
    std::vector<std::string> print(std::uint32_t id, const std::string& export_file = {}) {
        texts_.clear();
        if (!export_file.empty()) session.on_file_dialog("Export Report", export_file);
        RXQUEUE.free();
        session.on_window("PrintUnemp", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        const bool exports = !export_file.empty();
        session.on_preview("", [this, exports](const report::PreviewRequest& r) {
            for (const std::string& p : *r.pages)
                if (const auto page = report::WmfPage::load(p))
                    for (const report::PageText& t : report::read_page_texts(*page)) texts_.push_back(t.text);
            return report::PreviewAnswer{.export_rows = exports};
        });
        ReportFilter = std::to_string(id);
        ProcedureTable::instance().call("PrintUnemp");
        return texts_;
    }

    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const ExportRow& r : RXQUEUE) out.push_back(r.Line);
        return out;
    }
    // Weeks and hours of an employee's export row, by name: "1 40.00".
    static std::map<std::string, std::string> weeks_and_hours(const std::vector<std::string>& exported) {
        std::map<std::string, std::string> out;
        for (const std::string& r : exported) {
            std::vector<std::string> cells;
            std::size_t from = 0;
            for (std::size_t tab; (tab = r.find('\t', from)) != std::string::npos; from = tab + 1)
                cells.push_back(r.substr(from, tab - from));
            cells.push_back(r.substr(from));
            if (cells.size() == 7 && !cells[2].empty() && cells[2] != "Name")
                out[cells[2]] = cells[3] + " " + cells[4] + " " + cells[1];
        }
        return out;
    }
    static bool has(const std::vector<std::string>& texts, const std::string& text) {
        for (const auto& t : texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> texts_;
};

// Mailed from the preview as the process's first PDF: the PDF folder is the user's default one,
// found then, and the file is made there and handed to the mailer.
TEST_F(UnempReportTest, MailedAsTheFirstPdfOfTheProcessItIsMadeInTheUsersPdfFolder) {
    struct Mailer final : core::ReportMailer {
        std::vector<std::string> sent;
        bool send(const core::ReportMailJob& job) override {
            sent.push_back(job.pdf);
            return true;
        }
    } mailer;
    core::ReportMailer* kept = core::set_report_mailer(&mailer);
    PDFPATH.clear();
    APPDATAFOLDER = company.folder().string();
    const auto id = add_definition();
    session.on_window("PrintUnemp", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.on_preview("", report::PreviewAnswer{.email = true});
    ReportFilter = std::to_string(id);
    ProcedureTable::instance().call("PrintUnemp");
    (void)core::set_report_mailer(kept);
    ASSERT_EQ(mailer.sent.size(), 1u);
    EXPECT_EQ(native_path(mailer.sent[0]), (company.folder() / "PDF" / "Unemployment Report.pdf").string());
    EXPECT_TRUE(file_exists(mailer.sent[0]));
}

TEST_F(UnempReportTest, BothModesAgreeWithTheHandWorkedFiguresAndFootToTheCompanysOwn) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool executives, ssn_right;
        std::map<std::string, std::string> employees;  // weeks, hours, SSN as exported
        std::vector<const char*> shown, not_shown;
    };
    const Day feb1 = make_date(2, 1, 2024), feb29 = make_date(2, 29, 2024);
    const Case cases[] = {
        {"the first quarter, every state",
         {},
         true,
         true,
         {{"Ann Able", "1 40.00 123-45-0001"},
          {"Bob Baker", "2 30.00 123-45-0002"},
          {"Cy Cole", "1 10.00 123-45-0003"}},
         {"Calculate Wages for: All States", "Dates: 01/01/24 TO 03/31/24", "123-45-0001",
          "Disablility Insurance", "1,200.00", "2,100.00", "600.00"},
         {"Executive Payroll Records Excluded"}},
        {"February as a date range, executives left out",
         [&] {
             PRLIM.PRINTINACTIVE = unemployment::kUnempDateRangeMode;
             PRLIM.DATEFROM = feb1;
             PRLIM.DATETO = feb29;
         },
         false,
         true,
         {{"Ann Able", "1 40.00 123-45-0001"}, {"Bob Baker", "2 30.00 123-45-0002"}},
         {"Executive Payroll Records Excluded", "1,600.00"},
         {"Cy Cole"}},
        {"California alone, without the SSN right",
         [] { PRLIM.JobFrom = "CA"; },
         true,
         false,
         {{"Bob Baker", "2 30.00 "}},
         {"Calculate Wages for: CA - California", "Bob Baker"},
         {"123-45-0002", "Ann Able"}},
        {"California alone as a date range",
         [&] {
             PRLIM.PRINTINACTIVE = unemployment::kUnempDateRangeMode;
             PRLIM.DATEFROM = feb1;
             PRLIM.DATETO = feb29;
             PRLIM.JobFrom = "CA";
         },
         true,
         true,
         {{"Bob Baker", "2 30.00 123-45-0002"}},
         {"Calculate Wages for: CA - California", "Bob Baker"},
         {"Ann Able", "Cy Cole"}},
        {"the second quarter",
         [] { PRLIM.QUARTER = 2; },
         true,
         true,
         {{"Ann Able", "1 40.00 123-45-0001"}},
         {"1,000.00"},
         {"Bob Baker"}},
    };
    const fs::path txt = company.folder() / "unemp.txt";
    // Over most of the employees the report reads each file once; over a few (beside many
    // employees without wages) each employee's rows: the same figures either way.
    for (const bool over_few : {false, true}) {
        if (over_few)
            for (std::uint32_t id = 100; id < 120; ++id) {
                PRE = PREmpRecord{};
                PRE.EmployeeID = id;
                PRE.LastName = "Idle";
                ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
            }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (over_few ? ", among many without wages" : ""));
            EXECPR = c.executives ? 1 : 0;
            set_user(c.ssn_right);
            const auto id = add_definition(c.change);
            fs::remove(txt);
            const auto texts = print(id, txt.string());
            for (const char* t : c.shown) EXPECT_TRUE(has(texts, t)) << t;
            for (const char* t : c.not_shown) EXPECT_FALSE(has(texts, t)) << t;
            EXPECT_EQ(weeks_and_hours(rows()), c.employees);
            // The exported file itself is cross-footed; holding numbers, it is the user's alone.
            ASSERT_TRUE(fs::exists(txt));
            const bool others_may_read =
                (fs::status(txt).permissions() & fs::perms::others_read) != fs::perms::none;
            if (c.ssn_right) {
                EXPECT_FALSE(others_may_read);
            }
            EXPECT_EQ(read_binary(txt.string()).bytes.find("123-45-") != std::string::npos, c.ssn_right);
            PRLIM.LimitID = id;
            ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
            std::string out;
            const std::string script = std::string(QALPR_W2_TESTS_DIR) + "/unemp_crossfoot.py";
            EXPECT_EQ(run_and_capture(
                          {"python3", script, join_path(DATAPATH, data::kDatabaseFileName), txt.string(),
                           PRLIM.PRINTINACTIVE == unemployment::kUnempQuarterMode ? "quarter" : "range",
                           std::to_string(PRLIM.W2YEAR), std::to_string(PRLIM.QUARTER),
                           std::to_string(PRLIM.DATEFROM), std::to_string(PRLIM.DATETO), PRLIM.JobFrom.clip(),
                           c.executives ? "1" : "0"},
                          out, true),
                      0)
                << out;
        }
    }
}

class UnempDefinitionTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        for (const char* id : {"ADM", "ZED"}) {
            USR = UserFileRecord{};
            USR.USERID = id;
            ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
        }
    }
    void TearDown() override {
        PRREADONLY = 0;
        ModuleTest::TearDown();
    }
    static PRLimitsRecord first_definition() {
        Access_PRLimits().Set(PRLIM_KEYLIMITID);
        EXPECT_EQ(Access_PRLimits().Next(), Level::Benign);
        return PRLIM;
    }
};

TEST_F(UnempDefinitionTest, ANewDefinitionTakesItsQuarterOfItsOwnYearAndNeedsABeginningDate) {
    const int year = year_of(today());
    session.next_window("UpdateUnempLimits", [&](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Adding an Unemployment Report  (New)");
        EXPECT_EQ(d.text("?PRLIM:JOBFROM"), "All States");
        EXPECT_EQ(d.text("?PRLIM:DATEFROM"), "1/01/" + std::to_string(year % 100));
        EXPECT_FALSE(d.enabled("?PRLIM:DATEFROM"));
        d.type("?PRLIM:REPORTTITLE", "Third quarter");
        d.type("?PRLIM:W2YEAR", "2023");
        d.choose("?PRLIM:QUARTER", "3rd Quarter (Jul-Sep)");
        EXPECT_EQ(d.text("?PRLIM:DATEFROM"), "7/01/23");
        EXPECT_EQ(d.text("?PRLIM:DATETO"), "9/30/23");
        // Load Defaults leaves no dates: OK waits for one.
        session.expect_message("Are you sure you want to replace the displayed", "&Yes");
        d.press("?DEFAULTS");
        EXPECT_EQ(d.text("?PRLIM:DATEFROM"), "");
        session.expect_message("You may not proceed until you enter a 'Quarter Beginning Date'", "OK");
        d.press("?OK");
        ASSERT_TRUE(d.is_open());
        d.choose("?PRLIM:PRINTINACTIVE", "Select Date Range");
        EXPECT_TRUE(d.enabled("?PRLIM:DATEFROM"));
        EXPECT_FALSE(d.enabled("?PRLIM:QUARTER:RADIO1"));
        d.type("?PRLIM:DATEFROM", "2/10/2024");
        d.focus("?PRLIM:DATETO");
        EXPECT_EQ(d.text("?PRLIM:DATETO"), "4/30/24");
        d.press("?OK");
    });
    session.next_window("BrowseUnempLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseUnempLimits");
    const PRLimitsRecord r = first_definition();
    EXPECT_EQ(r.Report.clip(), "Unemployment");
    EXPECT_EQ(r.ReportTitle.clip(), "Third quarter");
    EXPECT_EQ(r.PRINTINACTIVE, unemployment::kUnempDateRangeMode);
    EXPECT_EQ(r.DATEFROM, make_date(2, 10, 2024));
    EXPECT_EQ(r.DATETO, make_date(4, 30, 2024));
    EXPECT_EQ(r.JobFrom.clip(), "All States");
    EXPECT_EQ(r.USERID.clip(), "ADM");
}

TEST_F(UnempDefinitionTest, SaveAndPrintWritesTheDefinitionAndRunsItWhileTheFormStaysOpen) {
    GLO.PRINTPREVIEW = 1;
    session.on_window("PrintUnemp", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    int previews = 0;
    session.on_preview("", [&previews](const report::PreviewRequest&) {
        ++previews;
        return report::PreviewAnswer{};
    });
    session.next_window("UpdateUnempLimits", [&previews](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Printed at once");
        d.press("?PRINT");
        EXPECT_EQ(previews, 1);
        ASSERT_TRUE(d.is_open());
        EXPECT_EQ(d.title(), "Adding an Unemployment Report  (New)");
        d.press("?CANCEL");
    });
    session.next_window("BrowseUnempLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseUnempLimits");
    GLO.PRINTPREVIEW = 0;
    EXPECT_EQ(first_definition().ReportTitle.clip(), "Printed at once");
}

TEST_F(UnempDefinitionTest, ListPrintWithoutABeginningDateAnotherUsersLockAndAReadOnlyUser) {
    Access_PRLimits().UseFile();
    ASSERT_EQ(Access_PRLimits().PrimeRecord(), Level::Benign);
    PRLIM.Report = unemployment::kUnempReport;
    PRLIM.ReportTitle = "Locked";
    PRLIM.USERID = "ZED";
    PRLIM.LOCKED = 1;
    ASSERT_EQ(Access_PRLimits().TryInsert(), Level::Benign);
    session.expect_message("You may not proceed until you enter a 'Quarter Beginning Date'", "OK");
    session.next_window("UpdateUnempLimits", [](WindowDriver& d) {
        for (const char* c : {"?PRLIM:REPORTTITLE", "?PRLIM:USERID", "?PRLIM:LOCKED", "?PRLIM:W2YEAR",
                              "?PRLIM:JOBFROM", "?PRLIM:QUARTER:RADIO1"})
            EXPECT_FALSE(d.enabled(c)) << c;
        d.press("?OK");
    });
    session.expect_message("This report is locked and can only be modified or deleted by user ZED.", "OK");
    session.next_window("BrowseUnempLimits", [](WindowDriver& d) {
        d.press("?PRINT");
        d.press("?CHANGE");
        d.press("?DELETE");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseUnempLimits");
    EXPECT_EQ(first_definition().LOCKED, 1);

    PRREADONLY = 1;
    session.expect_message("has read only privileges", "OK");
    session.next_window("BrowseUnempLimits", [](WindowDriver& d) {
        d.press("?DUPLICATE");
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("BrowseUnempLimits");
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    int count = 0;
    while (Access_PRLimits().Next() == Level::Benign) ++count;
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace qal::reports::w2
