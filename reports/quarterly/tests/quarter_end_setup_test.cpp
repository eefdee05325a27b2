// The quarter-end definitions: added through the list and its form, printed through the
// dispatcher to PDF, every report type reaching its report, the state settings put back after a
// run that lost a state, and the FUTA over-limit list shown after a run that filled it.
#include "reports/quarterly/tests/quarter_end_company.h"

#include "platform/data/records/PRState.h"
#include "platform/framework/keys.h"
#include "reports/quarterly/QuarterEndSetup.h"

namespace qal::reports::quarterly::testing {
namespace {

using data::Level;
using framework::WindowDriver;

class QuarterEndSetupTest : public QuarterEndCompany {
  protected:
    static void add_state(const char* id, const char* name) {
        auto& st = Access_PRState();
        st.UseFile();
        st.Clear();
        PRS.StateID = id;
        if (st.TryFetch(PRS_KEYSTATEID) == Level::Benign) return;  // the sample company has it
        ASSERT_EQ(st.PrimeRecord(), Level::Benign);
        PRS.StateID = id;
        PRS.StateName = name;
        ASSERT_EQ(st.TryInsert(), Level::Benign);
    }
    static std::vector<std::pair<std::uint32_t, std::string>> states() {
        std::vector<std::pair<std::uint32_t, std::string>> out;
        auto& st = Access_PRState();
        st.Set(PRS_KEYSTATEID);
        while (st.Next() == Level::Benign) out.push_back({PRS.RECORDID, PRS.StateID.clip()});
        return out;
    }
    static bool delete_state(const char* id) {
        Access_PRState().Clear();
        PRS.StateID = id;
        return Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign &&
               Access_PRState().TryDelete() == Level::Benign;
    }
    // Runs the dispatcher on the stored definition, as the list's Print does.
    static void dispatch(std::uint32_t id) {
        PRLIM.LimitID = id;
        ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
        ReportFilter = std::to_string(id);
        ASSERT_TRUE(
            std::holds_alternative<Value>(ProcedureTable::instance().call("PRINTENDOFQUARTERSERVER")));
    }
};

TEST(QuarterEndCountLabel, EveryDayOfTheMonthHasItsOrdinal) {
    struct Case {
        int day;
        const char* ordinal;
    };
    const Case cases[] = {{0, "12th"},  {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"},
                          {12, "12th"}, {13, "13th"}, {20, "20th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"},
                          {24, "24th"}, {29, "29th"}, {30, "30th"}, {31, "31st"}};
    for (const Case& c : cases)
        EXPECT_EQ(employee_count_label(c.day),
                  std::string("Number of Employees Working on the ") + c.ordinal + " of the Month")
            << c.day;
    EXPECT_EQ(employee_count_label(32), "");
}

TEST_F(QuarterEndSetupTest, ADefinitionAddedThroughTheFormPrintsThroughTheDispatcherToPdf) {
    const std::string pdf = (company.folder() / "federal.pdf").string();
    session.next_window("UpdateQuarterEndLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Adding a Quarter End Report  (New)");
        EXPECT_FALSE(d.enabled("?PRLIM:STATEID"));
        EXPECT_FALSE(d.visible("?PRLIM:SELECTEDREF"));
        EXPECT_TRUE(d.enabled("?PRLIM:MATERIAL"));
        d.type("?PRLIM:REPORTTITLE", "Second quarter federal");
        d.choose("?PRLIM:QUARTER", "Quarter 2 (April-June)");
        d.type("?PRLIM:W2YEAR", "2024");
        d.check("?PRLIM:OTHERINCOME", true);
        EXPECT_TRUE(d.enabled("?PRLIM:NONTAXDEDUCTIONS"));
        d.type("?PRLIM:NONTAXDEDUCTIONS", "21");
        // A typed id names the employee and sets the range's end.
        d.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
        d.type("?PRLIM:NAMEFROM", "1");
        EXPECT_EQ(d.text("?PRLIM:NAMEFROM"), "Able, Ann");
        d.type("?PRLIM:NAMETO", "Smith");
        EXPECT_EQ(d.text("?PRLIM:NAMETO"), "");
        d.type("?PRLIM:NAMETO", "3");
        d.press("?OK");
    });
    std::string offered_pdf, day_label;
    session.on_window("PrintFedEndOfQuarter", [&](WindowDriver& d) {
        offered_pdf = PDFFILENAME;
        day_label = QuarterEndDispatch().day_prompt;
        while (d.is_open()) d.tick();
    });
    session.on_preview("", report::PreviewAnswer{.make_pdf = true});
    session.on_file_dialog("PDF File Name and Location", pdf);
    session.always_message("View PDF?", "No");
    session.on_window("BrowseQuarterEndLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Quarter End Reports");
        d.press("?INSERT");
        ASSERT_EQ(d.rows("?BROWSE:1"), 1);
        EXPECT_EQ(d.cell("?BROWSE:1", 1, 1), "Second quarter federal");
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        d.close();
    });
    ProcedureTable::instance().call("BrowseQuarterEndLimits");

    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.Report.clip(), "Quarter End");
    EXPECT_EQ(PRLIM.STATEFEDERAL.clip(), "F");
    EXPECT_EQ(PRLIM.QUARTER, 2);
    EXPECT_EQ(PRLIM.NONTAXDEDUCTIONS, 21);
    EXPECT_EQ(PRLIM.EMPLOYEEFROM, 1u);
    EXPECT_EQ(PRLIM.EMPLOYEETO, 3u);
    EXPECT_EQ(PRLIM.NameFrom.clip(), "Able, Ann");
    EXPECT_EQ(PRLIM.NameTo.clip(), "Cole, Cy");
    EXPECT_EQ(offered_pdf, company.folder().string() + "/Federal Quarter End Report.pdf");
    EXPECT_EQ(day_label, "Number of Employees Working on the 21st of the Month");
    EXPECT_TRUE(read_binary(pdf).bytes.starts_with("%PDF-"));
    // The controller accrued FUTA up to the limit only: the list does not open.
    EXPECT_EQ(std::count(session.opened().begin(), session.opened().end(), "AdjustFUTA"), 0);
    EXPECT_TRUE(session.problems().empty()) << session.problems().front();
}

// A picker standing in for the employee list: it hands back Cole.
Value pick_cole(std::span<const Value>) {
    Access_PREmp().Clear();
    PRE.EmployeeID = 3;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign)
        framework::global_response() = framework::RequestCompleted;
    return Value();
}

TEST_F(QuarterEndSetupTest, ARangeKeepsItsNamesThroughOkChangeAndAPickAndPrintsThoseEmployees) {
    ASSERT_TRUE(ProcedureTable::instance().add({"BrowsePREmp", ProcedureKind::Picker, "", &pick_cole}));
    struct Unregister {
        ~Unregister() { ProcedureTable::instance().remove("BrowsePREmp"); }
    } unregister;
    struct Step {
        const char* what;
        std::function<void(WindowDriver&)> form;
    };
    // Each step opens the definition from the list and prints it from the list afterwards.
    const Step steps[] = {
        {"typed ids, then OK",
         [](WindowDriver& d) {
             d.type("?PRLIM:REPORTTITLE", "Baker to Cole");
             d.choose("?PRLIM:QUARTER", "Quarter 2 (April-June)");
             d.type("?PRLIM:W2YEAR", "2024");
             d.choose("?PRLIM:SELECTEDEMPLOYEES", "Range");
             d.type("?PRLIM:NAMEFROM", "2");
             d.type("?PRLIM:NAMETO", "3");
             EXPECT_EQ(d.text("?PRLIM:NAMEFROM"), "Baker, Bob");
             d.press("?OK");
         }},
        {"Change, then OK", [](WindowDriver& d) { d.press("?OK"); }},
        {"To picked again, then OK",
         [](WindowDriver& d) {
             d.press("?CALLLOOKUP:NAMETO");
             d.press("?OK");
         }},
    };
    std::vector<std::string> texts;
    session.on_preview("", [&](const report::PreviewRequest& r) {
        for (const std::string& p : *r.pages)
            if (const auto page = report::WmfPage::load(p))
                for (const report::PageText& t : report::read_page_texts(*page)) texts.push_back(t.text);
        return report::PreviewAnswer{};
    });
    session.on_window("PrintFedEndOfQuarter", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    session.always_message("View PDF?", "No");
    bool first = true;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        texts.clear();
        session.next_window("UpdateQuarterEndLimits", s.form);
        session.next_window("BrowseQuarterEndLimits", [&](WindowDriver& d) {
            if (first) {
                d.press("?INSERT");
            } else {
                d.select_row("?BROWSE:1", 1);
                d.press("?CHANGE");
            }
            d.select_row("?BROWSE:1", 1);
            d.press("?PRINT");
            d.close();
        });
        ProcedureTable::instance().call("BrowseQuarterEndLimits");
        first = false;

        Access_PRLimits().Set(PRLIM_KEYLIMITID);
        ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
        EXPECT_EQ(PRLIM.EMPLOYEEFROM, 2u);
        EXPECT_EQ(PRLIM.EMPLOYEETO, 3u);
        EXPECT_EQ(PRLIM.NameFrom.clip(), "Baker, Bob");
        EXPECT_EQ(PRLIM.NameTo.clip(), "Cole, Cy");
        const auto printed = [&](const char* last) {
            return std::any_of(texts.begin(), texts.end(),
                               [&](const std::string& t) { return t.find(last) != std::string::npos; });
        };
        EXPECT_FALSE(printed("Able, Ann")) << ::testing::PrintToString(texts);
        EXPECT_TRUE(printed("Baker, Bob"));
        EXPECT_TRUE(printed("Cole, Cy"));
    }
    EXPECT_TRUE(session.problems().empty()) << session.problems().front();
}

TEST_F(QuarterEndSetupTest, EveryReportTypeReachesItsReportWithItsPdfNameAndTitle) {
    ASSERT_NO_FATAL_FAILURE(add_state("OH", "Ohio"));
    struct Case {
        const char *type, *format, *state, *procedure, *pdf;
    };
    const Case cases[] = {
        {"F", "", "", "PrintFedEndOfQuarter", "Federal Quarter End Report"},
        {"L", "", "", "PrintLocalEndOfQuarter", "Local Quarter End Report"},
        {"S", "1", "OH", "PrintStateEndofQuarter", "State Quarter End Report"},
        {"S", "2", "", "PrintStateEndofQuarter2", "State Quarter End Report"},
        {"S", "3", "OH", "PrintStateEndofQuarter3", "State Quarter End Report"},
        {"S", "4", "OH", "PrintStateEndofQuarter4", "State Quarter End Report"},
        {"S", "5", "OH", "PrintStateEndofQuarter5", "State Quarter End Report"},
    };
    session.on_preview("", report::PreviewAnswer{});
    session.always_message("Nothing to", "OK");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        QuarterEndDispatch().state_title = "before";
        std::string reached, title;
        session.next_window(c.procedure, [&](WindowDriver& d) {
            reached = d.procedure();
            title = QuarterEndDispatch().state_title;
            EXPECT_EQ(PDFFILENAME, company.folder().string() + "/" + c.pdf + ".pdf");
            while (d.is_open()) d.tick();
        });
        EmailMe = 1;
        dispatch(add_definition(c.type, [&] {
            PRLIM.REPORTTYPE = c.format;
            PRLIM.StateID = c.state;
        }));
        EXPECT_EQ(reached, c.procedure);
        EXPECT_EQ(EmailMe, 0);
        if (std::string_view(c.type) == "S") {
            EXPECT_EQ(title, *c.state ? "State(Ohio) End-of-Quarter Report" : "before");
        }
    }
    // A format outside the five, or no report type, runs nothing and says why; the output
    // settings stay as they are.
    struct Unrouted {
        const char *type, *format, *reason;
    };
    for (const Unrouted& u :
         {Unrouted{"S", "6", "no state report format"}, Unrouted{"", "1", "no report type"}}) {
        PDFFILENAME = "kept.pdf";
        EmailMe = 1;
        const auto before = session.opened().size();
        session.expect_message("Nothing Printed", "OK");
        dispatch(add_definition(u.type, [&] { PRLIM.REPORTTYPE = u.format; }));
        EXPECT_EQ(session.opened().size(), before);
        EXPECT_EQ(PDFFILENAME, "kept.pdf");
        EXPECT_EQ(EmailMe, 1);
        EmailMe = 0;
        const auto said = session.message_transcript();
        ASSERT_FALSE(said.empty());
        EXPECT_NE(said.back().find(u.reason), std::string::npos) << said.back();
        EXPECT_NE(said.back().find("\"Second quarter\""), std::string::npos) << said.back();
    }
    EXPECT_TRUE(session.unused_expectations().empty());
}

TEST_F(QuarterEndSetupTest, AStateLostDuringARunIsPutBackWithItsIdAndOtherChangesStay) {
    for (auto [id, name] : {std::pair{"OH", "Ohio"}, std::pair{"TX", "Texas"}, std::pair{"CA", "California"}})
        ASSERT_NO_FATAL_FAILURE(add_state(id, name));
    const auto before = states();
    // A state deleted and one added while the report runs.
    session.next_window("PrintStateEndofQuarter4", [&](WindowDriver& d) {
        EXPECT_TRUE(delete_state("TX"));
        add_state("NV", "Nevada");
        while (d.is_open()) d.tick();
    });
    session.on_preview("", report::PreviewAnswer{});
    session.always_message("Nothing to", "OK");
    session.expect_message("Damaged File Repaired, Please Report to Dornvale", "OK");
    dispatch(add_definition("S", [] {
        PRLIM.REPORTTYPE = "4";
        PRLIM.StateID = "OH";
    }));
    auto after = states();
    ASSERT_EQ(after.size(), 4u);
    const auto tx = std::find_if(after.begin(), after.end(), [](const auto& s) { return s.second == "TX"; });
    const auto tx_before =
        std::find_if(before.begin(), before.end(), [](const auto& s) { return s.second == "TX"; });
    ASSERT_NE(tx, after.end());
    EXPECT_EQ(tx->first, tx_before->first);
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [](const auto& s) { return s.second == "NV"; }));
    const auto transcript = session.message_transcript();
    const auto repaired = std::find_if(transcript.begin(), transcript.end(),
                                       [](const std::string& m) { return m.find("Damaged") != m.npos; });
    ASSERT_NE(repaired, transcript.end());
    EXPECT_NE(repaired->find("the printing of the Employer's Quarterly Wage Report."), std::string::npos)
        << *repaired;
    EXPECT_NE(repaired->find("Please call Dornvale Support at "), std::string::npos);
    EXPECT_TRUE(session.unused_expectations().empty());

    // A run that loses nothing writes nothing and says nothing.
    session.on_window("PrintStateEndofQuarter4", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
    });
    const auto repairs = [&] {
        const auto t = session.message_transcript();
        return std::count_if(t.begin(), t.end(),
                             [](const std::string& m) { return m.find("Damaged") != m.npos; });
    };
    const auto before_second = repairs();
    dispatch(add_definition("S", [] {
        PRLIM.REPORTTYPE = "4";
        PRLIM.StateID = "OH";
    }));
    EXPECT_EQ(states(), after);
    EXPECT_EQ(repairs(), before_second);
}

TEST_F(QuarterEndSetupTest, TheFutaOverLimitListOpensAfterARunThatFilledIt) {
    const auto id = add_definition("F");
    FUTAOverLimitQ().clear();
    // An empty list, opened directly.
    session.next_window("AdjustFUTA", [](WindowDriver& d) {
        EXPECT_EQ(d.rows("?LIST"), 0);
        d.press("?CLOSE");
    });
    ProcedureTable::instance().call("AdjustFUTA");
    // The list and the form open it when the run left rows.
    session.on_window("PrintFedEndOfQuarter", [](WindowDriver& d) {
        while (d.is_open()) d.tick();
        FUTAOverLimitQ().push_back({.FOQEMPLOYEEID = 1,
                                    .FOQEMPLOYEENAME = "Able, Ann",
                                    .FOQFUTAABLE = D("12000"),
                                    .FOQYTDFUTA = D("7000"),
                                    .FOQAMOUNTOVER = D("3000")});
    });
    session.on_preview("", report::PreviewAnswer{});
    session.next_window("AdjustFUTA", [](WindowDriver& d) {
        ASSERT_EQ(d.rows("?LIST"), 1);
        EXPECT_EQ(d.cell("?LIST", 1, 1), "1");
        EXPECT_EQ(d.cell("?LIST", 1, 2), "Able, Ann");
        EXPECT_EQ(d.cell("?LIST", 1, 3), "3,000.00");
        d.press("?CLOSE");
    });
    session.next_window("BrowseQuarterEndLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?PRINT");
        d.close();
    });
    ProcedureTable::instance().call("BrowseQuarterEndLimits");
    EXPECT_EQ(std::count(session.opened().begin(), session.opened().end(), "AdjustFUTA"), 2);
    (void)id;
}

TEST_F(QuarterEndSetupTest, FormatsFourAndFiveNeedAStateAndTheControlsFollowTheType) {
    session.next_window("UpdateQuarterEndLimits", [](WindowDriver& d) {
        d.type("?PRLIM:REPORTTITLE", "Health");
        d.choose("?PRLIM:STATEFEDERAL", "State");
        EXPECT_TRUE(d.enabled("?PRLIM:STATEID"));
        EXPECT_FALSE(d.enabled("?PRLIM:MATERIAL"));
        d.choose("?PRLIM:REPORTTYPE", "Employer's Quarterly Wage Report");
        EXPECT_FALSE(d.enabled("?PRLIM:REFFROM"));
        d.choose("?PRLIM:REPORTTYPE", "Health Insurance Contribution Report   Annual Limit:");
        EXPECT_TRUE(d.enabled("?PRLIM:REFFROM"));
        d.choose("?PRLIM:REPORTTYPE", "State Unemployment Quarterly Tax Report");
        EXPECT_EQ(d.text("?PRLIM:PRIORYEAR"), "Generate ICESA File");
        EXPECT_TRUE(d.visible("?PRLIM:ACCOUNTFROM"));
        EXPECT_FALSE(d.enabled("?PRLIM:ACCOUNTFROM"));
        d.check("?PRLIM:PRIORYEAR", true);
        EXPECT_TRUE(d.enabled("?PRLIM:ACCOUNTFROM"));
        d.choose("?PRLIM:REPORTTYPE", "Health Insurance Contribution Report   Annual Limit:");
        d.press("?OK");
        EXPECT_TRUE(d.is_open());
        d.press("?PRINT");
        EXPECT_TRUE(d.is_open());
        // The local report lists the quarter's months and "None".
        d.choose("?PRLIM:STATEFEDERAL", "Local");
        EXPECT_TRUE(d.visible("?PRLIM:SELECTEDREF"));
        d.choose("?PRLIM:QUARTER", "Quarter 3 (July-September)");
        d.choose("?PRLIM:SELECTEDREF", "August");
        d.choose("?PRLIM:QUARTER", "Quarter 4 (October-December)");
        EXPECT_EQ(d.text("?PRLIM:SELECTEDREF"), "November");
        d.press("?OK");
    });
    session.expect_message("No State Selected", "OK");
    session.expect_message("No State Selected", "OK");
    session.on_window("BrowseQuarterEndLimits", [](WindowDriver& d) {
        d.press("?INSERT");
        d.close();
    });
    ProcedureTable::instance().call("BrowseQuarterEndLimits");
    EXPECT_TRUE(session.unused_expectations().empty());
    Access_PRLimits().Set(PRLIM_KEYLIMITID);
    ASSERT_EQ(Access_PRLimits().Next(), Level::Benign);
    EXPECT_EQ(PRLIM.STATEFEDERAL.clip(), "L");
    EXPECT_EQ(PRLIM.SELECTEDREF, 2);
    EXPECT_EQ(PRLIM.QUARTER, 4);
}

TEST_F(QuarterEndSetupTest, LoadDefaultsKeepsTheIdAndTitleAndClearsTheRest) {
    const auto id = add_definition("S", [] {
        PRLIM.REPORTTYPE = "3";
        PRLIM.StateID = "TX";
        PRLIM.NONTAXDEDUCTIONS = 21;
    });
    session.next_window("UpdateQuarterEndLimits", [](WindowDriver& d) {
        EXPECT_EQ(d.title(), "Changing a Quarter End Report  (Second quarter)");
        d.press("?DEFAULTS");
        d.press("?OK");
    });
    session.expect_message("Confirm Loading Default Limits", "&Yes");
    session.on_window("BrowseQuarterEndLimits", [](WindowDriver& d) {
        d.select_row("?BROWSE:1", 1);
        d.press("?CHANGE");
        d.close();
    });
    ProcedureTable::instance().call("BrowseQuarterEndLimits");
    PRLIM.LimitID = id;
    ASSERT_EQ(Access_PRLimits().TryFetch(PRLIM_KEYLIMITID), Level::Benign);
    EXPECT_EQ(PRLIM.ReportTitle.clip(), "Second quarter");
    EXPECT_EQ(PRLIM.STATEFEDERAL.clip(), "F");
    EXPECT_EQ(PRLIM.REPORTTYPE.clip(), "1");
    EXPECT_EQ(PRLIM.StateID.clip(), "");
    EXPECT_EQ(PRLIM.NONTAXDEDUCTIONS, 0);
    EXPECT_EQ(PRLIM.PRINTINACTIVE, 1);
    EXPECT_EQ(PRLIM.REFFROM, D("14000"));
}

}  // namespace
}  // namespace qal::reports::quarterly::testing
