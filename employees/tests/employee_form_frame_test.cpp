// The employee form's frame: requests, a new employee's defaults, the title, the snapshot, the
// numbered dispatch, the settings it keeps and the variants of rights and country.
#include <filesystem>
#include <fstream>
#include <ostream>

#include "employees/EmployeeListCommon.h"
#include "employees/tests/employee_form_fixture.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/UserDef.h"
#include "platform/framework/keys.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

class EmpFormFrameTest : public EmpFormFixture {
  protected:
    EmpFormFrameTest() { add_user(); }
    static std::string wizard_setting() {
        const auto file = join_path(split_path(TarnockIniFile()).folder, "TarnockSetup.ini");
        return IniFile(file).read("Dornvale Tarnock", "PREmpEntryWizard", "(none)");
    }
    static bool user_captions_row() {
        USD = UserDefRecord{};
        USD.File = "PREmp";
        return Access_UserDef().TryFetch(USD_KEYFILE) == data::Level::Benign;
    }
};

TEST_F(EmpFormFrameTest, NewEmployeeOpensWithTheDefaultsAndNoSnapshot) {
    PRE = PREmpRecord{};
    PRE.PayPeriods = 26;
    const int answer = open_form(InsertRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Adding an Employee  (New)");
        EXPECT_EQ(PRE.PayPeriods.to_string(), "52");
        EXPECT_EQ(PRE.FICA, 1);
        EXPECT_TRUE(w.checked("?LOC:FICA"));
        EXPECT_EQ(PRE.PayType.clip(), "Hourly");
        EXPECT_EQ(PRE.Status, 1);
        EXPECT_EQ(PRE.MAILINGLABEL, 1);
        EXPECT_EQ(PRE.EXPIRATIONWARNINGS, 1);
        EXPECT_EQ(PRE.MaritalStatus, 0);
        EXPECT_EQ(w.text("?MARITALSTATUS"), "Single");
        EXPECT_EQ(PRE.W4FormYear.clip(), "2019");
        EXPECT_EQ(PRE.FedMaritalStatus.clip(), "Single");
        EXPECT_TRUE(form_of(w).Snapshot.fields.empty());
        EXPECT_TRUE(w.enabled("?PRE:EMPLOYEEID"));
        w.press("?CANCEL");
    });
    EXPECT_EQ(answer, RequestCancelled);
}

struct TitleCase {
    int request;
    const char* full_name;
    const char* title;
};
void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << "request " << c.request << " \"" << c.full_name << "\"";
}

class EmpFormTitleTest : public EmpFormFrameTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(EmpFormTitleTest, TitleNamesTheRequest) {
    store_employee(7, "Ann", "Lee");
    PRE.FullName = GetParam().full_name;
    const int answer = open_form(GetParam().request, [](WindowDriver& w) {
        EXPECT_EQ(w.title(), GetParam().title);
        w.press("?CANCEL");
    });
    EXPECT_EQ(answer, RequestCancelled);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EmpFormTitleTest,
    ::testing::Values(TitleCase{ChangeRecord, "Ann Lee", "Changing an Employee  (7 Ann Lee)"},
                      TitleCase{ChangeRecord, "Ann Lee     ", "Changing an Employee  (7 Ann Lee)"},
                      TitleCase{ViewRecord, "Ann Lee", "Viewing an Employee"}));

TEST_F(EmpFormFrameTest, ChangeTakesTheSnapshotAndLocksTheId) {
    store_employee(7, "Ann", "Lee");
    PRE.Address1 = "1 Main St";
    open_form(ChangeRecord, [](WindowDriver& w) {
        const auto& f = form_of(w);
        EXPECT_FALSE(f.Snapshot.fields.empty());
        EXPECT_EQ(f.Snapshot.field("Address1").as_text(), "1 Main St");
        EXPECT_EQ(f.OldFullName, "Ann Lee");
        EXPECT_FALSE(w.enabled("?PRE:EMPLOYEEID"));
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormFrameTest, ViewTakesNoSnapshotAndSavesNothing) {
    store_employee(7, "Ann", "Lee");
    open_form(ViewRecord, [](WindowDriver& w) {
        EXPECT_TRUE(form_of(w).Snapshot.fields.empty());
        PRE.City = "Elsewhere";
        w.press("?OK");
    });
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.City.clip(), "");
}

struct FicaCase {
    std::uint8_t stored;
    bool box;
    std::uint8_t saved;
};
void PrintTo(const FicaCase& c, std::ostream* os) {
    *os << "stored " << int(c.stored) << (c.box ? " checked" : " cleared") << " saves " << int(c.saved);
}

class EmpFormFicaTest : public EmpFormFrameTest, public ::testing::WithParamInterface<FicaCase> {};

TEST_P(EmpFormFicaTest, TheBoxAndTheExtraFlagRoundTrip) {
    session.always_message("Confirm Turning Off FICA", "&Yes");
    store_employee(7, "Ann", "Lee");
    PRE.FICA = GetParam().stored;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    const int answer = open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.checked("?LOC:FICA"), GetParam().stored != 0);
        w.choose("?CURRENTTAB", "Rates");
        w.check("?LOC:FICA", GetParam().box);
        w.press("?OK");
    });
    EXPECT_EQ(answer, RequestCompleted);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.FICA, GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Fica, EmpFormFicaTest,
                         ::testing::Values(FicaCase{2, true, 2}, FicaCase{2, false, 0}, FicaCase{1, true, 1},
                                           FicaCase{0, true, 1}, FicaCase{0, false, 0}));

TEST_F(EmpFormFrameTest, EveryDispatchNumberOpensItsProcedureWithTheRequest) {
    store_employee(7, "Ann", "Lee");
    RecordedProcedures recorded;
    const std::pair<int, const char*> expected[] = {
        {1, "BrowsePRState"},
        {2, "BrowsePRState"},
        {3, "BrowsePRState"},
        {4, "BrowsePRState"},
        {5, "BrowsePRLocal"},
        {6, "BrowsePRLocal"},
        {7, "BROWSEGLMASTER"},
        {8, "BrowsePRWC"},
        {9, "BrowsePRLiab"},
        {10, "BrowsePRCert"},
        {11, "BrowsePRUnTabl"},
        {12, "BrowsePRShift"},
        {13, "BROWSEJCHEADER"},
        {14, "BROWSEJCCODE"},
        {15, "BrowsePRPayPak"},
        {16, "UpdatePREmployeeLocalTax"},
        {17, "UpdatePREmpHst"},
        {18, "UpdatePREmpDep"},
        {19, "UpdateDocuments"},
        {20, "UPDATENOTES"},
        {21, "UpdatePREmployeeDeduction"},
        {22, "UPDATEIMAGES"},
        {23, "UpdatePRPrior"},
        {24, "UpdatePREmployeeStateTax"},
        {25, "UpdatePREmpTrm"},
        {26, "UPDATEDROPLIST"},
    };
    open_form(ChangeRecord, [&](WindowDriver& w) {
        for (const auto& [number, name] : expected) {
            const int request = number <= 15 ? SelectRecord : ChangeRecord;
            EXPECT_EQ(w.manager().run(number, request), RequestCompleted) << number;
            ASSERT_FALSE(RecordedProcedures::calls().empty());
            EXPECT_EQ(RecordedProcedures::calls().back(), (RecordedProcedures::Call{name, request}))
                << number;
        }
        const auto before = RecordedProcedures::calls().size();
        EXPECT_EQ(w.manager().run(27, SelectRecord), RequestCancelled);
        EXPECT_EQ(RecordedProcedures::calls().size(), before);
        w.press("?CANCEL");
    });
    EXPECT_EQ(RecordedProcedures::calls().size(), std::size(expected));
}

TEST_F(EmpFormFrameTest, ViewAnswersEveryDispatchCancelledWithoutCallingAnything) {
    store_employee(7, "Ann", "Lee");
    RecordedProcedures recorded;
    open_form(ViewRecord, [](WindowDriver& w) {
        for (int number = 1; number <= 26; ++number)
            EXPECT_EQ(w.manager().run(number, SelectRecord), RequestCancelled);
        w.press("?CANCEL");
    });
    EXPECT_TRUE(RecordedProcedures::calls().empty());
}

TEST_F(EmpFormFrameTest, StartUpAddsTheUserCaptionsRowButNotInViewNorForAReadOnlyUser) {
    store_employee(7, "Ann", "Lee");
    open_form(ViewRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    EXPECT_FALSE(user_captions_row());
    PRREADONLY = 1;
    ASSERT_TRUE(fetch_employee(7));
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    EXPECT_FALSE(user_captions_row());
    PRREADONLY = 0;
    ASSERT_TRUE(fetch_employee(7));
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    EXPECT_TRUE(user_captions_row());
}

TEST_F(EmpFormFrameTest, TheWizardSettingIsKeptFromOneOpeningToTheNext) {
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(form_of(w).WizardMode, 0);
        EXPECT_FALSE(w.checked("?ENTRYWIZARD"));
        w.check("?ENTRYWIZARD", true);
        w.press("?CANCEL");
    });
    EXPECT_EQ(wizard_setting(), "1");
    ASSERT_TRUE(fetch_employee(7));
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(form_of(w).WizardMode, 1);
        w.check("?ENTRYWIZARD", false);
        w.press("?CANCEL");
    });
    EXPECT_EQ(wizard_setting(), "0");
}

TEST_F(EmpFormFrameTest, CurrentYearComesFromTheCurrentFiscalPeriodAndLeavesWithTheForm) {
    GLF = GLFISCALRecord{};
    GLF.FiscalPeriod = 5;
    GLF.EndDate = make_date(5, 31, 2026);
    ASSERT_EQ(Access_GLFISCAL().TryInsert(), data::Level::Benign);
    CURRENTFISCALPERIOD = 5;
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(form_of(w).CurrentYear, 2026);
        EXPECT_EQ(form_of(w).CurrentMonth, 5);
        EXPECT_EQ(CurrentFiscalYear, 2026);
        EXPECT_EQ(DECIMALVARIABLE.to_string(), "33.3");
        // "Figures Displayed for 2026": a year, not a number with its thousands grouped
        for (const char* year : {"?CURRENTYEAR", "?CURRENTYEAR:2", "?CURRENTYEAR:3"}) {
            const std::string shown = w.text(year);
            EXPECT_EQ(shown.substr(shown.find_first_not_of(' ') == std::string::npos
                                       ? 0
                                       : shown.find_first_not_of(' ')),
                      "2026")
                << year;
        }
        w.press("?CANCEL");
    });
    CURRENTFISCALPERIOD = 0;
    EXPECT_EQ(CurrentFiscalYear, 0);
    EXPECT_EQ(DECIMALVARIABLE, Decimal(0));
}

TEST_F(EmpFormFrameTest, TabsWithContentShowTheirCaptionInBold) {
    store_employee(7, "Ann", "Lee");
    ASSERT_EQ(Access_PREmpHst().PrimeRecord(), data::Level::Benign);
    PREH.EMPLOYEEID = 7;
    PREH.Type = "Auto";
    ASSERT_EQ(Access_PREmpHst().TryInsert(), data::Level::Benign);
    ASSERT_TRUE(fetch_employee(7));
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?TAB:9").font.weight, 700);
        EXPECT_EQ(w.window().control("?TAB:7").font.weight, 400);
        EXPECT_EQ(w.window().control("?TAB:10").font.weight, 400);
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormFrameTest, SaveSumsOnlyThisEmployeesCurrentYearUnemploymentWages) {
    const auto year = static_cast<std::uint16_t>(year_of(today()));
    store_employee(8, "Bo", "Other");
    store_employee(7, "Ann", "Lee");
    const auto add_state = [](std::uint32_t employee, const char* state) {
        ASSERT_EQ(Access_PREmpS().PrimeRecord(), data::Level::Benign);
        PRES.EmployeeID = employee;
        PRES.StateID = state;
        ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    };
    const auto add_prior = [](std::uint32_t employee, const char* state, std::uint16_t y, const char* wages) {
        ASSERT_EQ(Access_PRPriorS().PrimeRecord(), data::Level::Benign);
        PRPS.EmployeeID = employee;
        PRPS.StateID = state;
        PRPS.EarningsYear = y;
        PRPS.YTDUnemploymentWagesUser = Decimal::from_text(wages);
        ASSERT_EQ(Access_PRPriorS().TryInsert(), data::Level::Benign);
    };
    add_state(7, "CA");
    add_state(7, "NV");
    add_state(8, "CA");
    add_prior(7, "CA", year, "1234.56");
    add_prior(7, "NV", year, "100.01");
    add_prior(7, "CA", static_cast<std::uint16_t>(year - 1), "999.00");
    add_prior(8, "CA", year, "5000.00");
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(open_form(ChangeRecord, [](WindowDriver& w) { w.press("?OK"); }), RequestCompleted);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.YTDSUTA.to_string(), "1334.57");
    ASSERT_TRUE(fetch_employee(8));
    EXPECT_EQ(PRE.YTDSUTA.to_string(), "0");
}

TEST_F(EmpFormFrameTest, CancelLeavesTheUnemploymentWagesAlone) {
    store_employee(7, "Ann", "Lee");
    ASSERT_EQ(Access_PREmpS().PrimeRecord(), data::Level::Benign);
    PRES.EmployeeID = 7;
    PRES.StateID = "CA";
    ASSERT_EQ(Access_PREmpS().TryInsert(), data::Level::Benign);
    ASSERT_EQ(Access_PRPriorS().PrimeRecord(), data::Level::Benign);
    PRPS.EmployeeID = 7;
    PRPS.StateID = "CA";
    PRPS.EarningsYear = static_cast<std::uint16_t>(year_of(today()));
    PRPS.YTDUnemploymentWagesUser = Decimal(10);
    ASSERT_EQ(Access_PRPriorS().TryInsert(), data::Level::Benign);
    ASSERT_TRUE(fetch_employee(7));
    open_form(ChangeRecord, [](WindowDriver& w) { w.press("?CANCEL"); });
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.YTDSUTA.to_string(), "0");
}

}  // namespace
}  // namespace qal::employees::testing

namespace qal::employees::testing {
namespace {

class EmpFormDisplayTest : public EmpFormFrameTest {};

TEST_F(EmpFormDisplayTest, TheAgeStandsBesideTheBirthDate) {
    store_employee(7, "Ann", "Lee");
    const Day now = today();
    PRE.BirthDate = make_date(month_of(now), day_of(now), year_of(now) - 30);
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(w.window().control("?LOC:AGESTRING").text, "(Age: 30)");
        PRE.BirthDate = 0;
        form_of(w).show_age();
        EXPECT_EQ(w.window().control("?LOC:AGESTRING").text, "");
        w.press("?CANCEL");
    });
}

struct PreviewCase {
    int width, height;  // the picture as loaded
    Rect at;            // where the preview goes
};
void PrintTo(const PreviewCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height;
}

class EmpFormPreviewTest : public EmpFormFrameTest, public ::testing::WithParamInterface<PreviewCase> {};

// The frame as laid out: 240 wide and, in a window 330 high, 245 high from (300, 60).
TEST_P(EmpFormPreviewTest, APictureIsFittedIntoTheFrameNeverEnlargedAndCentred) {
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        auto& form = form_of(w);
        form.fit_attachment_preview(GetParam().width, GetParam().height);
        const Rect at = w.window().control("?IMAGE").at;
        EXPECT_EQ(at.x, GetParam().at.x);
        EXPECT_EQ(at.y, GetParam().at.y);
        EXPECT_EQ(at.w, GetParam().at.w);
        EXPECT_EQ(at.h, GetParam().at.h);
        const Rect region = w.window().control("?ATTACHMENTCLICKREGION").at;
        EXPECT_EQ(region.x, at.x);
        EXPECT_EQ(region.w, at.w);
        EXPECT_TRUE(w.window().control("?ATTACHMENTCLICKREGION").hidden);  // nothing highlighted
        w.press("?CANCEL");
    });
}

INSTANTIATE_TEST_SUITE_P(Pictures, EmpFormPreviewTest,
                         ::testing::Values(PreviewCase{480, 100, {300, 157, 240, 50}},
                                           PreviewCase{100, 50, {370, 157, 100, 50}},
                                           PreviewCase{100, 490, {395, 60, 50, 245}}));

TEST_F(EmpFormDisplayTest, WithoutAStoredPhotographThePlaceholderShows) {
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        EXPECT_EQ(form_of(w).NoPhoto, 1);
        EXPECT_EQ(w.window().control("?IMAGE1").text, "~NoEmpPhoto.BMP");
        EXPECT_EQ(form_of(w).PhotoFile, "");
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormDisplayTest, AStoredPhotographShowsItsFile) {
    const auto picture = company.folder() / "ann.png";
    { std::ofstream(picture) << "png"; }
    store_employee(7, "Ann", "Lee");
    ASSERT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
    IMG.Type = "Employee";
    IMG.NUMERICID = 7;
    IMG.CAPTION = "Employee Photograph";
    IMG.FILENAME = picture.string();
    ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
    ASSERT_TRUE(fetch_employee(7));
    open_form(ChangeRecord, [&](WindowDriver& w) {
        EXPECT_EQ(form_of(w).NoPhoto, 0);
        EXPECT_EQ(w.window().control("?IMAGE1").text, picture.string());
        EXPECT_EQ(form_of(w).PhotoFile, picture.string());
        w.press("?CANCEL");
    });
}

TEST_F(EmpFormDisplayTest, TheStateOrderButtonsHideWithFewerThanTwoStates) {
    store_employee(7, "Ann", "Lee");
    open_form(ChangeRecord, [](WindowDriver& w) {
        form_of(w).show_state_order_buttons();
        EXPECT_TRUE(w.window().control("?MOVESTATEUPBUTTON").hidden);
        EXPECT_TRUE(w.window().control("?MOVESTATEDOWNBUTTON").hidden);
        w.press("?CANCEL");
    });
}

}  // namespace
}  // namespace qal::employees::testing
