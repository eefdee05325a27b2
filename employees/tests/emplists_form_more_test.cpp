// More of the employee form's lists part: payments, figure lists, descriptions, display name,
// refused entries, view mode and record counts.
#include "employees/UpdatePREmpLists.h"
#include "employees/tests/emplists_form_fixture.h"
#include "platform/data/records/DROPLIST.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRPriorF.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRWC.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

class EmpListsFormMoreTest : public EmpListsFormFixture {
  protected:
    void SetUp() override { store_employee(7, "Ann", "Lee"); }
    int change(std::function<void(WindowDriver&)> body, int request = ChangeRecord) {
        fetch_employee(7);
        return open_form(request, [body](WindowDriver& w) {
            body(w);
            if (w.is_open()) w.press("?CANCEL");
        });
    }
    static EmployeeListsPart& lists(WindowDriver& w) { return *form(w).part<EmployeeListsPart>(); }
    static void add_payment(std::uint32_t trans, int voided, const char* posted_label, std::int32_t posted) {
        PRTR = PRTransRecord{};
        PRTR.TransID = trans;
        PRTR.EmployeeID = 7;
        PRTR.Voided = static_cast<std::uint8_t>(voided);
        PRTR.FPPostedLabel = posted_label;
        PRTR.FPPosted = posted;
        PRTR.RegHours = Decimal::from_text("8");
        PRTR.OvtHours = Decimal::from_text("1.5");
        ASSERT_EQ(Access_PRTrans().TryInsert(), data::Level::Benign);
    }
};

TEST_F(EmpListsFormMoreTest, PaymentsHideVoidsShowAttachmentsAndSortByPeriod) {
    add_payment(1, 0, "P12", 12);
    add_payment(2, 1, "P1", 1);
    add_payment(3, 0, "P2", 2);
    ASSERT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
    IMG.Type = "PRTrans";
    IMG.NUMERICID = 3;
    ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
    change([](WindowDriver& w) {
        w.choose("?CURRENTTAB", 9);
        EXPECT_EQ(column(w, "?PAYHISTORYLIST", 4), "P2|P1|P12");  // latest posting first
        EXPECT_EQ(w.look("?PAYHISTORYLIST", 1, 2).icon, 1);       // the attached paycheck
        EXPECT_EQ(w.look("?PAYHISTORYLIST", 3, 2).icon, 2);
        EXPECT_EQ(w.look("?PAYHISTORYLIST", 2, 1).icon, 3);  // voided
        EXPECT_EQ(w.cell("?PAYHISTORYLIST", 1, 8), "9.50");
        w.check("?LOC:HIDEVOIDS", true);
        EXPECT_EQ(column(w, "?PAYHISTORYLIST", 4), "P2|P12");
        w.header_click("?PAYHISTORYLIST", 4);
        EXPECT_EQ(column(w, "?PAYHISTORYLIST", 4), "P2|P12");  // by the period, not the label
        w.header_click("?PAYHISTORYLIST", 4);
        EXPECT_EQ(column(w, "?PAYHISTORYLIST", 4), "P12|P2");
        w.check("?LOC:HIDEVOIDS", false);
        EXPECT_EQ(w.rows("?PAYHISTORYLIST"), 3);
    });
}

TEST_F(EmpListsFormMoreTest, FringeRowsTakeTheCurrentYearsAmounts) {
    PRF = PRFringeRecord{};
    PRF.FRINGEID = 4;
    PRF.Description = "Health";
    ASSERT_EQ(Access_PRFringe().TryInsert(), data::Level::Benign);
    const struct {
        std::uint16_t fringe, year;
        const char* amount;
    } rows[] = {{4, 2025, "10"}, {4, 2026, "20.75"}, {9, 2025, "30"}};
    for (const auto& r : rows) {
        ASSERT_EQ(Access_PRPriorF().PrimeRecord(), data::Level::Benign);
        PRPF.EMPLOYEEID = 7;
        PRPF.FringeID = r.fringe;
        PRPF.EARNINGSYEAR = r.year;
        PRPF.YEARUSER = Decimal::from_text(r.amount);
        ASSERT_EQ(Access_PRPriorF().TryInsert(), data::Level::Benign);
    }
    change([](WindowDriver& w) {
        form(w).CurrentYear = 2026;
        lists(w).FillFringeFigures();
        w.choose("?CURRENTTAB", 4);
        EXPECT_EQ(column(w, "?FRINGELIST", 1), "Health|Unidentified Fringe");
        EXPECT_EQ(column(w, "?FRINGELIST", 6), "20.75|");
    });
}

TEST_F(EmpListsFormMoreTest, DescriptionsAndTheDisplayName) {
    PRWC = PRWCRecord{};
    PRWC.WCID = "5403";
    PRWC.DESCRIPTION = "Carpentry";
    ASSERT_EQ(Access_PRWC().TryInsert(), data::Level::Benign);
    ASSERT_TRUE(fetch_employee(7));
    PRE.WComp = "5403";
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    change([](WindowDriver& w) {
        EXPECT_EQ(form(w).WCDescription, "Carpentry");
        EXPECT_EQ(form(w).LBDescription, "");
        PRE.FirstName = "Robert";
        PRE.PreferredName = "Bob";
        PRE.LastName = "Smith";
        PRE.Suffix = "Jr";
        lists(w).BuildDisplayName();
        EXPECT_EQ(PRE.FullName.clip(), "Bob Smith, Jr");
        EXPECT_EQ(w.title(), "Changing an Employee  (Bob Smith, Jr)");
    });
}

TEST_F(EmpListsFormMoreTest, ClassificationTakesTheColourOfTheLastMatchingRow) {
    for (const long colour : {0x0000FFL, 0x00FF00L}) {
        ASSERT_EQ(Access_DROPLIST().PrimeRecord(), data::Level::Benign);
        DPL.FIELDNAME = "PRE Classification";
        DPL.STRINGVAL = "Foreman";
        DPL.Color = static_cast<std::int32_t>(colour);
        ASSERT_EQ(Access_DROPLIST().TryInsert(), data::Level::Benign);
    }
    change([](WindowDriver& w) {
        control_on(w, ControlKind::Combo, "?PRE:CLASSIFICATION", "?TAB:2");
        PRE.Classification = "Foreman";
        lists(w).ShowClassificationColor();
        EXPECT_EQ(w.window().control("?PRE:CLASSIFICATION").font.colour, 0x00FF00L);
    });
}

TEST_F(EmpListsFormMoreTest, ARefusedStateIsReportedAgainOnTheNextEntry) {
    change([this](WindowDriver& w) {
        for (const char* e : {"?PRE:LBSTATE", "?PRE:UNEMPSTATE", "?PRE:DEFAULTLOCALITY1"})
            control_on(w, ControlKind::Entry, e, "?TAB:3");
        w.choose("?CURRENTTAB", 3);
        PRE.LBState = "NV";
        form(w).LBStateRefused = 1;
        w.focus("?PRE:DEFAULTLOCALITY1");  // not the entry after the refused one: nothing said
        session.expect_message("The state entered (NV) has not been set up for this employee.", "OK");
        w.focus("?PRE:UNEMPSTATE");
        EXPECT_EQ(w.window().focus(), w.window().number("?PRE:LBSTATE"));
        EXPECT_EQ(form(w).LBStateRefused, 1);
    });
}

TEST_F(EmpListsFormMoreTest, ViewingGivesNoButtonsAndLeavesTheOrder) {
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = 2;
    PRD.TYPE = "Percent of Net";
    ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
    add_dictionary(1, "Flat Amount");
    add_deduction(7, 2);
    add_deduction(7, 1);
    change(
        [](WindowDriver& w) {
            w.choose("?CURRENTTAB", 4);
            EXPECT_EQ(column(w, "?LIST:5", 2), "Ded 2|Ded 1");  // the stored order stays
            w.select_row("?LIST:5", 1);
            w.press("?CHANGEDEDUCTION");  // nothing opens
        },
        ViewRecord);
}

TEST_F(EmpListsFormMoreTest, PreviewW2WithoutYearsDoesNothing) {
    change([](WindowDriver& w) {
        w.choose("?CURRENTTAB", 5);
        w.press("?FEDW2BUTTON");
        EXPECT_EQ(w.rows("?LIST1:2"), 0);
    });
}

TEST_F(EmpListsFormMoreTest, NoteCountAndAddingANoteNamesItsOwner) {
    GLO.RECORDCOUNTS = 1;
    ASSERT_EQ(Access_Notes().PrimeRecord(), data::Level::Benign);
    NOTE.Filename = "PREmp";
    NOTE.EntityID = "7";
    ASSERT_EQ(Access_Notes().TryInsert(), data::Level::Benign);
    bool opened = false;
    session.on_window("UPDATENOTES", [&opened](WindowDriver& n) {
        opened = true;
        EXPECT_EQ(clip(JOBFIELD.str()), "PREmp");
        EXPECT_EQ(clip(ReportFilter.str()), "7");
        n.press("?CANCEL");
    });
    change([](WindowDriver& w) {
        w.choose("?CURRENTTAB", 8);
        EXPECT_EQ(w.text("?LOC:RECORDCOUNTDISPLAYNOTES"), "1 Record");
        w.press("?INSERTNOTE");
    });
    EXPECT_TRUE(opened);
}

TEST_F(EmpListsFormMoreTest, AttachmentPreviewShowsTheTypesIconOrThePicture) {
    const char* types[] = {"PDF", "xl"};
    for (const char* t : types) {
        ASSERT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
        IMG.Type = "PREmp";
        IMG.NUMERICID = 7;
        IMG.IMAGETYPE = t;
        IMG.FILENAME = "/nowhere/scan.png";
        ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign);
    }
    change([](WindowDriver& w) {
        control_on(w, ControlKind::Image, "?IMAGE", "?TAB:10");
        control_on(w, ControlKind::Region, "?ATTACHMENTCLICKREGION", "?TAB:10");
        w.choose("?CURRENTTAB", 10);
        w.select_row("?IMAGELIST", 1);
        EXPECT_EQ(w.text("?IMAGE"), "~pdf.png");
        EXPECT_TRUE(w.visible("?IMAGE"));
        w.select_row("?IMAGELIST", 2);  // lower case is no type: a picture, moved and never stored
        EXPECT_EQ(w.text("?IMAGE"), "~nophoto.gif");
    });
}

}  // namespace
}  // namespace qal::employees::testing
