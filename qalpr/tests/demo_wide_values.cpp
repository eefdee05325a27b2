// A copy of the demo company given the widest values its reports print, then every printing step
// of the demo and every variant the demo leaves out, each under the layout check: any text cut,
// struck, printed over another or a figure too wide for its picture is listed, by step and variant.
// QALPR_KEEP_FORMS names a folder that keeps each variant's pages as PDFs, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ReportRun.h"
#include "employees/DemoEmployees.h"
#include "employees/DemoW2Preview.h"
#include "paychecks/DemoPaychecks.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "paychecks/summary/DemoPayrollSummary.h"
#include "platform/components/report_writer/sample_layouts.h"
#include "platform/data/globals.h"
#include "platform/data/records/ARCUST.h"
#include "platform/data/records/JCEXCEPT.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/report/page_renderer.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/text.h"
#include "platform/runtime/whole_file.h"
#include "platform/siblings/posting/demo_posting.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "qalpr/tests/demo_printing.h"
#include "reports/aca/DemoHealthCoverage.h"
#include "reports/compliance/certified/DemoCertified.h"
#include "reports/compliance/eeo/DemoEEOReports.h"
#include "reports/compliance/glaudit/DemoLBAudit.h"
#include "reports/compliance/railroad/DemoRailroadForms.h"
#include "reports/compliance/union/DemoUnionReports.h"
#include "reports/compliance/wcaudit/DemoWCAudit.h"
#include "reports/earnings/DemoEarningsLayouts.h"
#include "reports/earnings/DemoEarningsReports.h"
#include "reports/listings/DemoEmployeeListings.h"
#include "reports/listings/commission/DemoCommissions.h"
#include "reports/quarterly/DemoQuarterEnd.h"
#include "reports/quarterly/DemoStateQuarterEnd.h"
#include "reports/quarterly/forms/DemoFederalForms.h"
#include "reports/w2/DemoW2.h"
#include "setup/DemoCodeDictionaries.h"
#include "setup/DemoFederalTaxes.h"
#include "setup/DemoForms.h"
#include "setup/DemoPayrollOptions.h"
#include "setup/DemoStateTaxes.h"
#include "setup/DemoUnionsAndPackages.h"
#include "testing/module/demo_company.h"
#include "timesheets/DemoTimesheets.h"

namespace qal::testing {
namespace {

using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kWideCompany = "Northern Ohio Mechanical & Electrical Co";  // 40 characters
constexpr const char* kMillions = "98765432.10";

// 300 characters, the last words "lifted it down": an answer the OSHA 301 must print whole.
std::string long_answer() {
    std::string answer;
    while (answer.size() < 285) answer += "holding the load at shoulder height ";
    answer = answer.substr(0, 285) + " lifted it down";
    return answer.substr(answer.size() - 300);
}

// A figure as a window shows it ("1,234.50-" or "(1,234.50)" for a negative one).
Decimal figure(std::string shown) {
    std::string digits;
    bool negative = false;
    for (const char c : shown) {
        if (c == '-' || c == '(') negative = true;
        if ((c >= '0' && c <= '9') || c == '.') digits += c;
    }
    const Decimal d = digits.empty() ? Decimal{} : Decimal::from_text(digits);
    return negative ? Decimal{} - d : d;
}

class DemoWideValues : public DemoPrintingTest {
  protected:
    // A timesheet of the lines in the batch (a new one when 0), as the posting module writes it.
    static bool post(std::uint32_t employee, Day day, const std::vector<posting::sample::SampleLine>& lines,
                     std::uint16_t& batch) {
        if (batch == 0) {
            for (Access_PRBatch().Set(); Access_PRBatch().Next() == data::Level::Benign;)
                batch = std::max(batch, PRB.BatchID);
            ++batch;
        }
        return posting::sample::write_timesheet(batch, employee, day, lines) != 0;
    }
    // The batch posted by the controller in the payroll's period; false when it was not.
    static bool post_batch(std::uint16_t batch) {
        const std::uint16_t period = CURRENTFISCALPERIOD;
        posting::register_posting_control();
        posting::sample::tag_batches({batch});
        ScriptedMessages answers;
        answers.always("", 1u);
        SessionScope scope(answers);
        posting::PostingControl();
        const bool posted = POSTTYPE == 99;
        POSTTYPE = 0;
        CURRENTFISCALPERIOD = period;
        return posted;
    }
};

TEST_F(DemoWideValues, EveryReportAndVariantPrintsWideValuesWithoutAFinding) {
    ASSERT_TRUE(company.ok());
    ASSERT_EQ(std::string(kWideCompany).size(), 40u);
    ASSERT_NO_FATAL_FAILURE(
        start_after({&setup::DemoPayrollOptions, &setup::DemoFederalTaxes, &setup::DemoCodeDictionaries,
                     &setup::DemoStateTaxes, &setup::DemoUnionsAndPackages, &posting::DemoPosting,
                     &employees::DemoEmployees, &timesheets::DemoTimesheets, &paychecks::DemoPaychecks}));
    std::string report;

    // The company's name is the suite's: set as the suite keeps it, in its record and the session.
    Access_Systems().Clear();
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), data::Level::Benign);
    SYS.COMPANYNAME = kWideCompany;
    ASSERT_EQ(Access_Systems().TryUpdate(), data::Level::Benign);
    COMPANYNAME = kWideCompany;

    // Names, streets, cities and ZIP+4 codes at their fields' full widths: a street of 38 characters
    // with its unit, one of 43 in a city of 30, a hyphenated last name of the field's 20 characters
    // in a full name of 31.
    {
        const struct {
            std::uint32_t id;
            const char *street, *city, *zip, *last, *full;
        } kWide[] = {
            {201, "4500 Martin Luther King Jr Blvd Apt 12", "Cleveland Heights", "44118-1234", nullptr,
             nullptr},
            {202, "12345 North Ridgeville Township Road Apt 4B", "North Ridgeville Township East",
             "44039-1234", "Montgomery-Whitworth", "Wilhelmina Montgomery-Whitworth"},
        };
        for (const auto& w : kWide) {
            Access_PREmp().Clear();
            PRE.EmployeeID = w.id;
            ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign) << w.id;
            PRE.Address1 = w.street;
            PRE.City = w.city;
            PRE.Zip = w.zip;
            if (w.last) {
                PRE.LastName = w.last;
                PRE.FullName = w.full;
            }
            ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign) << w.id;
        }
        ASSERT_EQ(std::string(kWide[1].street).size(), 43u);
        ASSERT_EQ(std::string(kWide[1].city).size(), 30u);
        // A job name of the field's 50 characters, its contract in the tens of millions.
        Access_JCHeader().Clear();
        JCH.JOBID = "1001";
        if (Access_JCHeader().TryFetch(JCH_KEYJOBID) == data::Level::Benign) {
            JCH.JOBNAME = "Lakeside Regional Medical Center East Wing Annex B";
            JCH.ContractAmount = Decimal::from_text(kMillions);
            ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);
        }
        // Every customer's name at its 40 characters.
        std::vector<std::int64_t> customers;
        for (Access_ARCUST().Set(); Access_ARCUST().Next() == data::Level::Benign;)
            customers.push_back(Access_ARCUST().Position());
        for (std::int64_t row : customers) {
            ASSERT_EQ(Access_ARCUST().Reget(row), data::Level::Benign);
            ARC.CUSTOMERNAME = "Northeast Ohio Regional Health Partners.";
            ASSERT_EQ(Access_ARCUST().Update(), data::Level::Benign);
        }
    }

    // The city's locality renamed through its form: its name prints in box 20 in capitals.
    PRLO.LocalID = "CLE";
    ASSERT_EQ(Access_PRLocal().TryFetch(PRLO_KEYLOCALID), data::Level::Benign);
    {
        framework::ScriptedSession session;
        bool renamed = false;
        session.next_window("UpdatePRLocal", [&renamed](framework::WindowDriver& l) {
            l.type("?PRLO:LOCALNAME", "Cleveland Heights");
            renamed = setup::FinishDemoForm(l);
        });
        ASSERT_TRUE(setup::RunDemoForm("Locality", "UpdatePRLocal", framework::ChangeRecord, session, report))
            << report;
        ASSERT_TRUE(renamed);
    }

    // A year big enough for every total, in paychecks each of a size its own lines hold: twelve of
    // the staff paid 290,000.00 of salary each, 3,480,000.00 of wages and over a million of
    // federal tax, posted in the payroll's period.
    {
        posting::sample::SampleLine l;
        l.amount = Decimal(290000);
        l.state = "OH";
        std::uint16_t batch = 0;
        for (std::uint32_t employee = 201; employee <= 212; ++employee)
            ASSERT_TRUE(post(employee, make_date(12, 12, 2026), {l}, batch));
        ASSERT_TRUE(post_batch(batch));
    }

    // The certified week: ten exceptions on the job, each explained in all 30 characters the
    // job-cost module keeps, and a rate of 1,250.000 worked 8 hours on Friday and 7.25 on
    // Saturday by David Johnson, Jr.
    for (int n = 1; n <= 10; ++n) {
        Access_JCEXCEPT().Clear();
        ASSERT_EQ(Access_JCEXCEPT().TryPrimeAutoInc(), data::Level::Benign);
        JCE.JOBID = "1001";
        JCE.Craft = "Exception craft " + std::to_string(n);
        JCE.Explanation =
            std::string("Apprentice ratio per agency ") + (n < 10 ? "0" : "") + std::to_string(n);
        ASSERT_EQ(Access_JCEXCEPT().TryInsert(), data::Level::Benign);
    }
    {
        const auto line = [](const char* hours) {
            posting::sample::SampleLine l;
            l.type = 1;
            l.hours = Decimal::from_text(hours);
            l.rate = Decimal(1250);
            l.amount = l.hours * l.rate;
            l.state = "OH";
            l.job = "1001";
            l.craft = "CARP";
            return l;
        };
        std::uint16_t batch = 0;
        ASSERT_TRUE(post(210, make_date(12, 11, 2026), {line("8")}, batch));
        ASSERT_TRUE(post(210, make_date(12, 12, 2026), {line("7.25")}, batch));
        ASSERT_TRUE(post_batch(batch));
    }

    // Both batches paid by the check run, so the W-2s, the W-3 and the returns carry the year.
    {
        ScriptedSession s;
        bool printed = false;
        s.next_window("PaycheckOptions", [&printed](WindowDriver& w) {
            w.type("?CHECKDATE", "12/24/2026").type("?FIRSTCHECK", "5001");
            w.press("?PRINT");
            printed = !w.is_open();
            if (!printed) w.close();
        });
        s.on_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
        s.on_window("DDepPaperWindow",
                    [](WindowDriver& w) { w.type("?VOUCHERNUMBER", "9001").press("?CONTINUE"); });
        s.on_preview("Paychecks", report::PreviewAnswer{});
        s.on_preview("Vouchers", report::PreviewAnswer{});
        s.expect_message("Did all checks print properly?", std::string("&Yes"));
        {
            SessionScope scope(s);
            posting::register_posting_control();
            PREVIEWCHECKS = 1;  // no printer here; the run still makes its PDF
            ASSERT_FALSE(
                std::holds_alternative<CallError>(ProcedureTable::instance().call("PaycheckOptions")));
        }
        PREVIEWCHECKS = 0;
        ASSERT_TRUE(printed);
        ASSERT_TRUE(s.problems().empty()) << s.problems().front();
        Decimal wages;
        for (Access_PRTrans().Set(); Access_PRTrans().Next() == data::Level::Benign;)
            if (PRTR.Voided == 0 && PRTR.Paid == 1 && PRTR.CheckDate == make_date(12, 24, 2026))
                wages += PRTR.GrossPay;
        // 10 x 290,000.00 and 1,250.000 x 15.25 hours: the two executives wait for the
        // executive payroll.
        EXPECT_EQ(wages.to_string(2), "2919062.50");
    }

    // The printing steps in the demo's order, each under the check.
    // The health coverage upload takes a street of at most 35 characters and a city of 22, as the
    // agency's schema does: the wide streets are refused by name and no file is made.
    const struct {
        const char* name;
        Step step;
        const char* refused = nullptr;  // what a step refuses, its forms printed
    } kPrinting[] = {
        {"payroll summary", &paychecks::summary::DemoPayrollSummary},
        {"earnings reports", &reports::earnings::DemoEarningsReports},
        {"designed layouts", &reports::earnings::DemoEarningsLayouts},
        {"employee listings", &reports::listings::DemoEmployeeListings},
        {"commissions", &reports::listings::commission::DemoCommissions},
        {"quarter-end reports", &reports::quarterly::DemoQuarterEnd},
        {"state quarter end", &reports::quarterly::DemoStateQuarterEnd},
        {"W-2 preview", &employees::DemoW2Preview},
        {"federal forms", &reports::quarterly::forms::DemoFederalForms},
        {"W-2s", &reports::w2::DemoW2},
        {"health coverage", &reports::aca::DemoHealthCoverage,
         "street address \"4500 Martin Luther King Jr Blvd Apt 12\" is longer than the 35 characters"},
        {"railroad forms", &reports::compliance::railroad::DemoRailroadForms},
        {"WC audit", &reports::compliance::wcaudit::DemoWCAudit},
        {"GL audit", &reports::compliance::glaudit::DemoLBAudit},
        {"EEO and OSHA", &reports::compliance::eeo::DemoEEOReports},
        {"union reports", &reports::compliance::unions::DemoUnionReports},
        {"certified payroll", &reports::compliance::certified::DemoCertified},
    };
    for (const auto& printing : kPrinting) {
        const auto run = run_layout_checked(printing.step, report);
        if (printing.refused) {
            EXPECT_FALSE(run.ok) << printing.name;
            EXPECT_NE(report.find(printing.refused), std::string::npos) << printing.name << "\n" << report;
        } else {
            ASSERT_TRUE(run.ok) << printing.name << "\n" << report;
        }
        EXPECT_EQ(run.findings, "") << printing.name;
    }

    // The first OSHA case given 300-character answers through the history form.
    {
        const std::string answer = long_answer();
        ASSERT_EQ(answer.size(), 300u);
        bool found = false;
        for (Access_PREmpHst().Set(); Access_PREmpHst().Next() == data::Level::Benign;)
            if (PREH.CaseNo.clip() == "DEMO-1") {
                found = true;
                break;
            }
        ASSERT_TRUE(found);
        PRE.EmployeeID = PREH.EMPLOYEEID;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), data::Level::Benign);
        ScriptedSession s;
        bool saved = false;
        s.next_window("UpdatePREmpHst", [&](WindowDriver& f) {
            f.choose("?SHEET1", "OSHA Reportable Injury or Illness Information");
            for (const char* item : {"?PREH:PREINCIDENT", "?PREH:WHATHAPPENED", "?PREH:INJURYDESCRIPTION"})
                f.type(item, answer);
            f.type("?PREH:OBJECTSUBSTANCE", answer.substr(0, 100));  // all the item holds
            f.type("?PREH:CASENO", "CASE-2026-0001");
            saved = setup::FinishDemoForm(f);
        });
        ASSERT_TRUE(setup::RunDemoForm("OSHA case", "UpdatePREmpHst", framework::ChangeRecord, s, report))
            << report;
        ASSERT_TRUE(saved);
        // The case's job title and description at their widths, as the log prints them.
        for (Access_PREmpHst().Set(); Access_PREmpHst().Next() == data::Level::Benign;)
            if (PREH.CaseNo.clip() == "CASE-2026-0001") {
                PREH.JobTitle = "Journeyman Sheet Metal Worker";
                PREH.Description =
                    "Laceration to the left forearm from the unguarded edge of a sheet metal duct";
                ASSERT_EQ(Access_PREmpHst().TryUpdate(), data::Level::Benign);
                break;
            }
    }

    // What the demo does not print, each a definition of the demo changed through its form.
    const auto radio = [](const char* option, const char* text) {
        return [option, text](WindowDriver& d) { d.choose(option, text); };
    };
    const auto w2 = [](const char* filing, const char* w3, const char* employees) {
        return [=](WindowDriver& d) {
            d.choose("?SHEET1", "Formats");
            d.choose("?PRLIM:REPORTTYPE", filing);
            d.choose("?PRLIM:REPORTBASEDON", w3);
            d.choose("?PRLIM:STATEFEDERAL", employees);
            if (d.enabled("?PRLIM:UNPAIDEARNINGS")) d.check("?PRLIM:UNPAIDEARNINGS", false);
            d.choose("?SHEET1", "Printing Options");
            if (d.enabled("?PRLIM:INCLUDEGL") && d.visible("?PRLIM:INCLUDEGL"))
                d.choose("?PRLIM:INCLUDEGL", "No File Export");
        };
    };
    const auto form941 = [](const char* schedule) {
        return [schedule](ScriptedSession& s) {
            s.next_window("Update941Limits", [schedule](WindowDriver& d) {
                const Decimal liabilities = figure(d.text("?MOD941_12"));
                d.choose("?SHEET1", "Lines 1-10");
                for (const char* line : {"?MOD941_2", "?MOD941_3", "?MOD941_5A1", "?MOD941_5C1"})
                    d.type(line, kMillions);
                d.choose("?SHEET1", "Lines 11-18");
                d.choose("?DEPOSITSCHEDULE", schedule);
                if (std::string_view(schedule).starts_with("Monthly")) {
                    // The first month's liability takes what line 12 now asks of the quarter.
                    const Decimal others = figure(d.text("?MOD941_16_2")) + figure(d.text("?MOD941_16_3"));
                    d.type("?MOD941_16_1", (figure(d.text("?MOD941_12")) - others).to_string(2));
                } else {
                    // Line 11's credits in the millions too, so line 12 stays the days' liabilities.
                    d.type("?MOD941_11", (figure(d.text("?MOD941_10")) - liabilities).to_string(2));
                }
                d.press("?PRINT");
                d.press("?CLOSE");
            });
        };
    };
    const std::string paper[] = {"Letter 8\u00bd x 11", "Legal 8\u00bd x 14"};
    std::vector<Variant> variants = {
        {"W-2 filing A, W-3 A, employee A",
         "BrowseW2Limits",
         "Demo W-2s",
         "UpdateW2Limits",
         w2("Single Wide Preformatted (prints on blank paper)", "Preformatted (prints on blank paper)",
            "4-Up Condensed (prints on blank paper)"),
         {}},
        {"W-2 filing B, W-3 B, employee B",
         "BrowseW2Limits",
         "Demo W-2s",
         "UpdateW2Limits",
         w2("Single Wide Standard Form", "Standard Form", "4-Up Horizontal (prints on blank paper)"),
         {}},
        {"W-2 filing C, employee C",
         "BrowseW2Limits",
         "Demo W-2s",
         "UpdateW2Limits",
         w2("Double Wide Standard Form", "None", "Single Wide Standard Form"),
         {}},
        {"W-2 filing D, employee D",
         "BrowseW2Limits",
         "Demo W-2s",
         "UpdateW2Limits",
         w2("Double Wide Self Mailer", "None", "Double Wide Standard Form"),
         {}},
        {"W-2 employee E",
         "BrowseW2Limits",
         "Demo W-2s",
         "UpdateW2Limits",
         w2("None", "None", "Double Wide Self Mailer"),
         {}},
        {"941 with Schedule B",
         "BrowseQuarterEndLimits",
         "Demo Form 941",
         nullptr,
         {},
         form941("Semiweekly schedule depositor for any part of this quarter")},
        {"941 monthly",
         "BrowseQuarterEndLimits",
         "Demo Form 941",
         nullptr,
         {},
         form941("Monthly schedule depositor for the entire quarter")},
        {"944",
         "BrowseQuarterEndLimits",
         "Demo Form 944",
         nullptr,
         {},
         [](ScriptedSession& s) {
             s.next_window("Update944Limits", [](WindowDriver& d) {
                 d.choose("?SHEET1", "Lines 1-7");
                 d.type("?MOD944_1", kMillions);
                 d.type("?MOD944_2", kMillions);
                 // December's liability takes what line 9 now asks of the year.
                 d.choose("?SHEET1", "Lines 11-19");
                 const Decimal others = figure(d.text("?MOD944_13M")) - figure(d.text("?MOD944_13L"));
                 d.type("?MOD944_13L", (figure(d.text("?MOD944_9")) - others).to_string(2));
                 d.press("?PRINT");
                 d.press("?CLOSE");
             });
         }},
        {"940 with Schedule A",
         "BrowseQuarterEndLimits",
         "Demo Form 940",
         nullptr,
         {},
         [](ScriptedSession& s) {
             // The module holds no final credit-reduction list for 2026: the Virgin Islands'
             // reduction is the FUTA credit typed in its state record (5.4 - 0.9 = 4.5%).
             PRS = PRStateRecord{};
             PRS.StateID = "VI";
             if (Access_PRState().TryFetch(PRS_KEYSTATEID) != data::Level::Benign) {
                 ASSERT_EQ(Access_PRState().PrimeRecord(), data::Level::Benign);
                 PRS.StateID = "VI";
                 PRS.FUTACREDIT = Decimal::from_text("0.9");
                 ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
             }
             s.next_window("Update940Limits", [&s](WindowDriver& d) {
                 d.choose("?SHEET1", "Part 2");
                 d.type("?TOTALPAYMENTS", kMillions);
                 d.choose("?SHEET1", "Schedule A");
                 s.next_window("UpdateCreditReductionQ", [](WindowDriver& q) {
                     q.check("?RQTAGGED", true);
                     q.type("?RQTAXABLEWAGES", "1234567.89");
                     q.press("?OK");
                 });
                 int islands = 0;  // the state with a reduction every year
                 for (int row = 1; row <= d.rows("?LIST1") && islands == 0; ++row)
                     for (int column = 1; column <= 3; ++column)
                         if (const std::string c = trim(d.cell("?LIST1", row, column));
                             c == "VI" || c.find("Virgin") != std::string::npos)
                             islands = row;
                 if (islands == 0) ADD_FAILURE() << "no Virgin Islands row on Schedule A";
                 d.select_row("?LIST1", islands);
                 d.press("?CHANGESCHEDULEA");
                 d.press("?PRINT");
                 d.press("?CLOSE");
             });
         }},
        {"OSHA 300 " + paper[0],
         "BrowseOSHALimits",
         "Demo OSHA Log",
         "UpdateOshaLimits",
         radio("?PRLIM:PAPER", paper[0].c_str()),
         {}},
        {"OSHA 300 " + paper[1],
         "BrowseOSHALimits",
         "Demo OSHA Log",
         "UpdateOshaLimits",
         radio("?PRLIM:PAPER", paper[1].c_str()),
         {}},
        {"OSHA 300A " + paper[0],
         "BrowseOSHALimits",
         "Demo OSHA Summary",
         "UpdateOshaLimits",
         radio("?PRLIM:PAPER", paper[0].c_str()),
         {}},
        {"OSHA 300A " + paper[1],
         "BrowseOSHALimits",
         "Demo OSHA Summary",
         "UpdateOshaLimits",
         radio("?PRLIM:PAPER", paper[1].c_str()),
         {}},
        {"OSHA 301 " + paper[0],
         "BrowseOSHALimits",
         "Demo OSHA Incidents",
         "UpdateOshaLimits",
         radio("?PRLIM:PAPER", paper[0].c_str()),
         {}},
        {"OSHA 301 " + paper[1],
         "BrowseOSHALimits",
         "Demo OSHA Incidents",
         "UpdateOshaLimits",
         radio("?PRLIM:PAPER", paper[1].c_str()),
         {}},
        {"WH-347 with DD Form 879",
         "BrowseCertifiedLimits",
         "Demo WH-347",
         "UpdateCertifiedLimits",
         radio("?LOC:STATEMENTOFCOMPLIANCE", "DD Form 879"),
         {}},
        {"WH-347 with the Florida statement",
         "BrowseCertifiedLimits",
         "Demo WH-347",
         "UpdateCertifiedLimits",
         radio("?LOC:STATEMENTOFCOMPLIANCE", "Florida DOT Form"),
         {}},
        {"Legacy with the traditional statement",
         "BrowseCertifiedLimits",
         "Demo WH-347 Legacy",
         "UpdateCertifiedLimits",
         radio("?LOC:STATEMENTOFCOMPLIANCE", "Traditional Form"),
         {}},
    };
    variants.push_back({"940-EZ", "Temp940Menu", "", nullptr, {}, [](ScriptedSession& s) {
                            s.next_window("Temp940Menu", [](WindowDriver& w) { w.press("?BUTTON940EZ"); });
                        }});
    // Landscape, where the demo prints portrait.
    const std::pair<const char*, const char*> kLandscape[][2] = {
        {{"BrowseEmployeeListLimits", "UpdateEmployeeListLimits"}, {"Demo Staff", ""}},
        {{"BrowseEarningsDetailLimits", "UpdateEarningsDetailLimits"}, {"Demo Earnings (Detail)", ""}},
        {{"BrowseLBAuditLimits", "UpdateLBAuditLimits"}, {"Demo GL Audit by State", ""}},
        {{"BrowsePRUnionReportLimits", "UpdatePRUnionReportLimits"}, {"December Union Detail", ""}},
    };
    for (const auto& l : kLandscape)
        variants.push_back({std::string(l[1].first) + " landscape",
                            l[0].first,
                            l[1].first,
                            l[0].second,
                            radio("?PRLIM:ORIENTATION", "Landscape"),
                            {}});
    // Every label stock but the demo's own.
    for (int row = 2; row <= 5; ++row)
        variants.push_back({"labels, stock " + std::to_string(row), "BrowseEmployeeListLimits", "Demo Labels",
                            "UpdateEmployeeListLimits", [](WindowDriver& d) { d.press("?SELECTLABEL"); },
                            [row](ScriptedSession& s) {
                                s.next_window("SELECTCHECKFORMAT", [row](WindowDriver& w) {
                                    w.select_row("?LIST", row).press("?SELECT");
                                });
                            }});
    for (const char* logo : {"No Logo on Card", "Logo Only"})
        variants.push_back({std::string("ID cards, ") + logo, "BrowseEmployeeListLimits", "Demo ID Cards",
                            "UpdateEmployeeListLimits", [](WindowDriver& d) { d.press("?DESIGNIDCARDS"); },
                            [logo](ScriptedSession& s) {
                                s.next_window("DesignIDCards", [logo](WindowDriver& w) {
                                    w.choose("?PRLIM:REPORTBASEDON", logo);
                                    w.press("?OK");
                                });
                            }});

    ASSERT_EQ(setenv("QALPR_LAYOUT_CHECK", (company.folder() / "findings.txt").c_str(), 1), 0);
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    LauncherScope quiet([](const LaunchRequest&) { return LaunchResult{}; });
    std::string findings;
    for (const Variant& v : variants) {
        const std::string problem = print(v, findings);
        EXPECT_EQ(problem, "") << v.name;
    }
    // A sample check on every stock, with the company's long name.
    {
        ScriptedSession s;
        SessionScope scope(s);
        // The designed layout prints the report writer's sample check layout.
        const std::string layout = (company.folder() / "PrintPRCheckVL.rpt").string();
        ASSERT_TRUE(
            copy_whole_file(rw::sample_layout("PrintPRCheckVL.rpt"), layout, FileAccess::AsBefore).ok());
        for (const paychecks::StockFormat& format : paychecks::StockFormats()) {
            const bool designed = format.code == paychecks::kDesignedLayoutCode;
            core::ReportRun::clear_layout_findings();
            const std::string pdf = (company.folder() / "sample check.pdf").string();
            EXPECT_TRUE(paychecks::PrintSampleCheckPdf(format, designed ? layout : "", pdf)) << format.name;
            if (const char* keep = std::getenv("QALPR_KEEP_FORMS")) {
                std::error_code ec;
                std::filesystem::copy_file(pdf, std::string(keep) + "/sample check " + format.name + ".pdf",
                                           std::filesystem::copy_options::overwrite_existing, ec);
            }
            for (const report::LayoutFinding& f : core::ReportRun::layout_findings())
                findings += "check stock " + format.name + ": " + f.line() + "\n";
        }
        EXPECT_TRUE(s.problems().empty()) << s.problems().front();
    }
    GLO.PRINTPREVIEW = preview;
    unsetenv("QALPR_LAYOUT_CHECK");
    EXPECT_EQ(findings, "");
    // The demo steps' own PDFs kept beside the variants', to look at.
    if (const char* keep = std::getenv("QALPR_KEEP_FORMS")) {
        std::error_code ec;
        std::filesystem::copy(
            PDFPATH, keep,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    }
}

}  // namespace
}  // namespace qal::testing
