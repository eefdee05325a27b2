// The certified definitions: their codes and packing, the form's rules and checks, Load
// Defaults, the lock and the read-only rule, and printing from the list.
#include "platform/framework/keys.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "reports/compliance/certified/CertifiedDefinition.h"
#include "reports/compliance/certified/tests/certified_fixture.h"

namespace qal::reports::compliance::certified::testing {
namespace {

TEST(CertifiedDefinitionRules, PeriodDatesLabelsAndDeductionColumns) {
    struct DateCase {
        int from, to;
        bool fill;
        int want_from, want_to;
    };
    const Day base = make_date(6, 1, 2026);
    for (const DateCase& c : std::initializer_list<DateCase>{{0, 6, true, 6, 6},
                                                             {0, 7, true, 0, 7},
                                                             {0, 3, false, 3, 3},
                                                             {5, -1, true, 5, 5},
                                                             {5, -1, false, 5, -1}}) {
        PRLIM = PRLimitsRecord{};
        PRLIM.DATEFROM = base + c.from;
        PRLIM.DATETO = c.to < 0 ? 0 : base + c.to;
        (void)apply_period_date_rule(c.fill);
        EXPECT_EQ(PRLIM.DATEFROM, base + c.want_from) << c.from << ".." << c.to;
        EXPECT_EQ(PRLIM.DATETO, c.want_to < 0 ? 0 : base + c.want_to) << c.from << ".." << c.to;
    }

    PRLIM = PRLimitsRecord{};
    EthnicityLabels labels{"White",
                           "Black",
                           "Latino",
                           "Asian",
                           "First Nations",
                           "Pacific Islander",
                           "Two or more ethnicities here",
                           "Something else"};
    pack_ethnicity_labels(labels);
    EXPECT_EQ(PRLIM.FieldList.str().substr(20, 20), "Black               ");
    const EthnicityLabels back = unpack_ethnicity_labels();
    EXPECT_EQ(back[4], "First Nations");
    EXPECT_EQ(back[6], "Two or more ethnicit");  // cut to its 20 characters
    EXPECT_EQ(back[7], "Something");             // the last slot holds 10

    store_deduction_columns(12, 7);
    EXPECT_EQ(PRLIM.Filename.clip(), "0001200007");
    ASSERT_TRUE(deduction_columns());
    EXPECT_EQ(*deduction_columns(), (std::pair<std::uint16_t, std::uint16_t>{12, 7}));
    store_deduction_columns(0, 0);
    EXPECT_EQ(PRLIM.Filename.clip(), "");
    EXPECT_FALSE(deduction_columns());

    PRLIM.REPORTTYPE = "W25";
    EXPECT_FALSE(report_type_is(kTypeWh347Legacy));
    EXPECT_TRUE(report_type_is(kTypeWh347));
    PRLIM.LABOR = 0;
    EXPECT_EQ(pay_rate_decimals(), 3);
    EXPECT_EQ(code_text(kExportFiles, 4), "XML (WA L&I)");
    EXPECT_EQ(text_code(kStatementForms, "WH-347"), 5);
}

TEST_F(CertifiedTest, ANewDefinitionKeepsItsChoicesAndTheWindowFollowsThem) {
    add_job({"1000", "Harbor Pier"});
    session.on_file_dialog("Select a Folder for File Export", std::string("/exports/cert/"));
    const std::uint32_t id = add_definition("Bridge weekly", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Adding a Certified Report  (New)");
        EXPECT_TRUE(d.checked("?PRLIM:INCLUDEADDRESSINFO"));  // the address is printed by default
        EXPECT_EQ(d.text("?PRLIM:LABOR"), "3");
        EXPECT_EQ(d.text("?PRLIM:DATEFROM"), d.text("?PRLIM:DATETO"));
        EXPECT_FALSE(d.enabled("?PRLIM:W2YEAR"));
        EXPECT_FALSE(d.visible("?PRLIM:W2FILENAME"));
        EXPECT_FALSE(d.visible("?SELECTSTANDARDDEDUCTIONSBUTTON"));
        EXPECT_FALSE(d.enabled("?LOC:STATEMENTOFCOMPLIANCE"));
        d.check("?PRLIM:PRINTSTATEMENTOFCOMPLIANCE", true);
        EXPECT_TRUE(d.enabled("?LOC:STATEMENTOFCOMPLIANCE"));
        d.choose("?LOC:STATEMENTOFCOMPLIANCE", "WH-347");
        d.choose("?LOC:EXPORTTYPE", "XML (AASHTO)");
        EXPECT_TRUE(d.visible("?PRLIM:W2FILENAME"));
        EXPECT_TRUE(d.visible("?EXPORTFOLDER"));
        EXPECT_TRUE(d.visible("?BENEFITPROGRAMS"));
        d.choose("?LOC:EXPORTTYPE", "Do not export data file");
        for (const char* c : {"?PRLIM:W2FILENAME", "?EXPORTFOLDER", "?BENEFITPROGRAMS"})
            EXPECT_FALSE(d.visible(c)) << c;
        d.choose("?LOC:EXPORTTYPE", "Export CSV file B");
        d.press("?EXPORTFOLDER");  // a folder given back with a trailing separator is kept without it
        EXPECT_EQ(d.text("?PRLIM:W2FILENAME"), "/exports/cert");
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347 Legacy");
        EXPECT_TRUE(d.visible("?SELECTSTANDARDDEDUCTIONSBUTTON"));
        for (const char* off :
             {"?PRLIM:INCLUDEPERSONALDATA", "?PRLIM:INCLUDESTATESSUMMARY", "?PRLIM:OTHERINCOME"})
            EXPECT_FALSE(d.enabled(off)) << off;
        d.choose("?PRLIM:REPORTTYPE", "Monthly Progress Report");
        for (const char* off :
             {"?PRLIM:INCLUDEFRINGES", "?PRLIM:INCLUDEADDRESSINFO", "?LOC:STATEMENTOFCOMPLIANCE"})
            EXPECT_FALSE(d.enabled(off)) << off;
        EXPECT_TRUE(d.enabled("?PRLIM:INCLUDEPERSONALDATA"));
        d.choose("?PRLIM:REPORTTYPE", "Form WH-347");
        d.choose("?PRLIM:SELECTEDJOBS", "Range");
        EXPECT_TRUE(d.visible("?PRLIM:JOBFROM"));
        EXPECT_FALSE(d.visible("?EDITJOBLIST"));
        d.type("?PRLIM:JOBFROM", "1000");
        d.focus("?PRLIM:JOBTO");  // an empty To takes the From
        EXPECT_EQ(d.text("?PRLIM:JOBTO"), "1000");
        d.choose("?PRLIM:SELECTEDCERTID", "List");
        EXPECT_TRUE(d.visible("?EDITCERTIFIEDCRAFTLIST"));
        EXPECT_FALSE(d.visible("?PRLIM:CERTIDFROM"));
        d.check("?PRLIM:INCLUDEADDRESSINFO", false);
        d.type("?LOC:HISPANIC", "Latino");
        d.type("?LOC:OTHER", "Else");
    });
    ASSERT_TRUE(load(id));
    EXPECT_EQ(PRLIM.Report.clip(), "Certified");
    EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "W25");
    EXPECT_EQ(PRLIM.GENERAL, 5);
    EXPECT_EQ(PRLIM.MATERIAL, 5);
    EXPECT_EQ(PRLIM.W2Filename.clip(), "/exports/cert");
    EXPECT_EQ(PRLIM.INCLUDEADDRESSINFO, 1);
    EXPECT_EQ(PRLIM.LABOR, 3);
    EXPECT_EQ(PRLIM.SELECTEDJOBS, 1);
    EXPECT_EQ(PRLIM.JobTo.clip(), "1000");
    EXPECT_EQ(PRLIM.SELECTEDCERTID, 2);
    EXPECT_EQ(PRLIM.USERID.clip(), UserID.clip());
    EXPECT_EQ(PRLIM.MODIFYDATE, today());
    EXPECT_EQ(unpack_ethnicity_labels()[2], "Latino");
    EXPECT_EQ(unpack_ethnicity_labels()[7], "Else");
}

TEST_F(CertifiedTest, OkRefusesAWeekRangeUnlessOneNumberedJobIsChosen) {
    add_job({"1000", "Harbor Pier"});
    const Day end = make_date(6, 5, 2026);
    struct OkCase {
        const char* type;
        std::uint8_t jobs;
        const char* from;
        const char* to;
        const char* number;
        int days;
        const char* refused;  // caption, or nullptr when it saves
    };
    const OkCase cases[] = {
        {"Certification Report", 0, "", "", "", 7, "Select Only One Job"},
        {"Certification Report", 1, "1000", "1000", "", 7, "Set Payroll Number"},
        {"Certification Report", 1, "1000", "1000", "12", 7, nullptr},
        {"Certification Report", 2, "", "", "", 7, nullptr},
        {"Monthly Progress Report", 0, "", "", "", 14, nullptr},
        {"Certification Report", 0, "", "", "", 3, nullptr},
    };
    int n = 0;
    for (const OkCase& c : cases) {
        const std::string title = "Case " + std::to_string(++n);
        if (c.refused) session.expect_message(c.refused, "OK");
        session.next_window("UpdateCertifiedLimits", [&, title](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", title);
            d.choose("?PRLIM:REPORTTYPE", c.type);
            d.type("?PRLIM:DATEFROM", format_date(end - c.days, "@d01"));
            d.type("?PRLIM:DATETO", format_date(end, "@d01"));
            d.choose("?PRLIM:SELECTEDJOBS", c.jobs == 0 ? "All" : c.jobs == 1 ? "Range" : "List");
            if (c.jobs == 1) {
                d.type("?PRLIM:JOBFROM", c.from);
                d.type("?PRLIM:JOBTO", c.to);
            }
            if (*c.number) d.type("?PRLIM:W2YEAR", c.number);
            d.press("?OK");
            if (c.refused) {
                ASSERT_TRUE(d.is_open()) << title;
                d.press("?CANCEL");
            }
        });
        open("UpdateCertifiedLimits", framework::InsertRecord);
        const PRLimitsRecord saved = stored(title);
        EXPECT_EQ(saved.LimitID == 0, c.refused != nullptr) << title;
        if (!c.refused && c.days == 3) {  // under a week: one period end, the later date
            EXPECT_EQ(saved.DATEFROM, end);
            EXPECT_EQ(saved.DATETO, end);
        }
    }
}

TEST_F(CertifiedTest, LoadDefaultsKeepsTheTitleAndDropsTheListsOnSave) {
    const std::uint32_t id = add_definition("Listed", [](WindowDriver& d) {
        d.choose("?PRLIM:REPORTTYPE", "Form A-1-131 (legal size)");
        d.choose("?PRLIM:SELECTEDJOBS", "List");
    });
    add_list_row(id, "JobID", "1000");
    add_list_row(id, "CostCode", "100");
    ASSERT_TRUE(load(id));
    session.expect_message("Confirm Loading Default Limits", "Yes");
    session.next_window("UpdateCertifiedLimits", [](WindowDriver& d) {
        d.press("?DEFAULTS");
        EXPECT_EQ(d.text("?PRLIM:REPORTTITLE"), "Listed");
        EXPECT_FALSE(d.visible("?EDITJOBLIST"));
        d.press("?OK");
    });
    open("UpdateCertifiedLimits", framework::ChangeRecord);
    ASSERT_TRUE(load(id));
    EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "C");
    EXPECT_EQ(PRLIM.SELECTEDJOBS, 0);
    EXPECT_EQ(PRLIM.DATEFROM, today());
    EXPECT_EQ(list_rows(id), 0);
}

TEST_F(CertifiedTest, AnotherUsersLockAndTheReadOnlyRuleKeepTheStoredDefinition) {
    add_user("BOB");
    const std::uint32_t id =
        add_definition("Locked", [](WindowDriver& d) { d.check("?PRLIM:LOCKED", true); });
    ASSERT_TRUE(load(id));
    PRLIM.USERID = "BOB";
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    session.next_window("UpdateCertifiedLimits", [](WindowDriver& d) {
        EXPECT_FALSE(d.enabled("?PRLIM:REPORTTITLE"));
        EXPECT_FALSE(d.enabled("?PRLIM:REPORTTYPE"));
        d.press("?OK");
    });
    open("UpdateCertifiedLimits", framework::ChangeRecord);

    const std::uint32_t mine = add_definition("Mine");
    PRREADONLY = 1;
    ASSERT_TRUE(load(mine));
    session.expect_message("Insufficient Access", "OK");
    session.next_window("UpdateCertifiedLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Changed");
        d.press("?OK");
        d.press("?CANCEL");
    });
    open("UpdateCertifiedLimits", framework::ChangeRecord);
    EXPECT_TRUE(load(mine));
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "Mine");
}

TEST_F(CertifiedTest, TheTitleOffersItsCaseOnACtrlClickAndJobsAreFoundByName) {
    for (const JobRow& j :
         {JobRow{"1000", "Harbor Pier"}, JobRow{"1001", "Harbor Wall"}, JobRow{"2100", "Mill Road"}})
        add_job(j);
    session.next_popup("UPR");
    session.next_window("SELECTJOBBYNAME", [](WindowDriver& d) {
        ASSERT_EQ(d.rows("?LIST"), 2);  // 1000 and 1001 begin with 100
        d.select_row("?LIST", 2);
        d.press("?SELECT");
    });
    add_definition("cased", [](WindowDriver& d) {
        d.ctrl_click("?PRLIM:REPORTTITLE");
        EXPECT_TRUE(d.window().control("?PRLIM:REPORTTITLE").upper);
        d.choose("?PRLIM:SELECTEDJOBS", "Range");
        d.type("?PRLIM:JOBFROM", "100");
        EXPECT_EQ(d.text("?PRLIM:JOBFROM"), "1001");
        d.type("?PRLIM:JOBTO", "mill");  // one name holds it, in any case: taken at once
        EXPECT_EQ(d.text("?PRLIM:JOBTO"), "2100");
    });
    const auto r = ProcedureTable::instance().call("GETCASE", std::vector<Value>{Value("000ReportTitle")});
    ASSERT_TRUE(std::holds_alternative<Value>(r));
    EXPECT_EQ(std::get<Value>(r).as_text(), "UPR");
}

}  // namespace
}  // namespace qal::reports::compliance::certified::testing

namespace qal::reports::compliance::certified::testing {
namespace {

TEST_F(CertifiedTest, TheListPrintsUnderTheDateRuleAndAddressesTheAuthority) {
    const std::uint32_t id = add_definition(
        "Progress", [](WindowDriver& d) { d.choose("?PRLIM:REPORTTYPE", "Monthly Progress Report"); });
    // A definition kept with dates three days apart prints, and is kept, for the later date.
    ASSERT_TRUE(load(id));
    const Day end = make_date(6, 14, 2024);
    PRLIM.DATEFROM = end - 3;
    PRLIM.DATETO = end;
    ASSERT_EQ(Access_PRLimits().TryUpdate(), data::Level::Benign);
    add_job({"1000", "Harbor Pier"});
    add_job({"1001", "Mill Road"});
    JCH.JOBID = "1001";
    ASSERT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
    JCH.AuthorityName = "State Labor Office";
    ASSERT_EQ(Access_JCHeader().TryUpdate(), data::Level::Benign);

    session.on_window("PrintMonthlyProgressReport", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.expect_message("Your Limits have excluded", "OK");
    session.expect_message("Proceed with Job Selection?", "Yes");
    session.next_window("BROWSEJCHEADER", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?SELECT");
    });
    session.expect_message("No Address Found", "OK");
    session.expect_message("Proceed with Job Selection?", "Yes");
    session.next_window("BROWSEJCHEADER", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 2);
        d.press("?SELECT");
    });
    std::string addressee;
    session.next_window("BROWSEENVELOPE", [&addressee](WindowDriver& d) {
        addressee = d.text("?ADDRESSEE");
        d.close();
    });
    session.next_window("BrowseCertifiedLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.window().title, "Payroll Certification Report");
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        d.press("?BUTTON1");
        d.press("?BUTTON1");
        d.close();
    });
    open("BrowseCertifiedLimits");
    ASSERT_TRUE(load(id));
    EXPECT_EQ(PRLIM.DATEFROM, end);
    EXPECT_EQ(PRLIM.DATETO, end);
    EXPECT_EQ(addressee, "JCHeaderC 1001");
}

TEST_F(CertifiedTest, SaveAndPrintKeepsTheFormOpenAndTheDefinitionSaved) {
    session.on_window("PrintMonthlyProgressReport", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.expect_message("The primary file has no records!", "OK");
    session.next_window("UpdateCertifiedLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Printed first");
        d.choose("?PRLIM:REPORTTYPE", "Monthly Progress Report");
        d.type("?PRLIM:DATEFROM", "06/01/24");
        d.type("?PRLIM:DATETO", "06/03/24");  // under a week: printed and kept as one period end
        d.press("?PRINT");
        ASSERT_TRUE(d.is_open());
        EXPECT_EQ(d.text("?PRLIM:DATEFROM"), d.text("?PRLIM:DATETO"));
        d.press("?CANCEL");
    });
    open("UpdateCertifiedLimits", framework::InsertRecord);
    const PRLimitsRecord saved = stored("Printed first");
    ASSERT_NE(saved.LimitID, 0u);
    EXPECT_EQ(saved.DATEFROM, make_date(6, 3, 2024));
    EXPECT_EQ(saved.DATETO, make_date(6, 3, 2024));
    EXPECT_EQ(GLO.PRINTPREVIEW, 1);
}

}  // namespace
}  // namespace qal::reports::compliance::certified::testing
