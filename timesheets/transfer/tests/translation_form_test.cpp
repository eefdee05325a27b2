// The translation item form: a job typed short gets its leading zeros, a cost code of the
// company's width its labour type, a dictionary cost code must be in the dictionary, and after an
// item added with OK the next one opens until one is cancelled. The period-end prompt starts from
// today and gives the date shown however it is closed.
#include <gtest/gtest.h>

#include "platform/data/globals.h"
#include "platform/data/records/JCCOST.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTIMX.h"
#include "platform/framework/keys.h"
#include "platform/framework/type_ahead.h"
#include "platform/runtime/picture.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"
#include "timesheets/transfer/TransferModule.h"
#include "timesheets/transfer/import/ImportLayout.h"

namespace qal::transfer {
namespace {

using framework::WindowDriver;

class TranslationFormTest : public qal::testing::ModuleTest {
  protected:
    TranslationFormTest() {
        ResetTransferModule();
        siblings::register_stand_ins();
        PRREADONLY = 0;
        JOBIDLEN = 6;
        COSTCODELEN = 5;
        JCH = JCHeaderRecord{};
        JCH.JOBID = "000100";
        JCH.Active = 1;
        EXPECT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
        JCC = JCCOSTRecord{};
        JCC.JobID = "000100";
        JCC.COSTCODE = "01000L";
        EXPECT_EQ(Access_JCCOST().TryInsert(), data::Level::Benign);
        PRLIM = PRLimitsRecord{};
        EXPECT_EQ(Access_PRLimits().PrimeRecord(), data::Level::Benign);
        PRLIM.Report = kTimeImportFamily;
        PRLIM.ReportTitle = "Clock";
        EXPECT_EQ(Access_PRLimits().TryInsert(), data::Level::Benign);
    }
};

TEST_F(TranslationFormTest, ItemsAreCompletedCheckedAndAddedOneAfterAnother) {
    int forms = 0;
    session.on_window("UpdateTranslateTable", [&forms](WindowDriver& w) {
        ++forms;
        if (forms == 1) {
            w.type("?PRTX:IMPORTCODE", "A1").choose("?KIND", 2);
            w.type("?PRTX:JOBID", "100").type("?PRTX:COSTCODE", "01000");
            w.press("?OK");
        } else if (forms == 2) {
            w.type("?PRTX:IMPORTCODE", "B2").choose("?KIND", "Cost Code").type("?DICTCODE", "99999L");
            w.press("?OK");  // not in the dictionary: the form stays
            EXPECT_TRUE(w.is_open());
            w.press("?CANCEL");
        }
    });
    session.expect_message("is not a valid", "OK");
    session.next_window("UpdateTimeImport", [](WindowDriver& w) {
        w.press("?INSERT");
        EXPECT_EQ(w.rows("?TRANSLATIONLIST"), 1);
        EXPECT_EQ(w.cell("?TRANSLATIONLIST", 1, 2), "JobCode: 000100  01000L");
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdateTimeImport", framework::ChangeRecord), framework::RequestCompleted);
    EXPECT_EQ(forms, 2);
    EXPECT_EQ(Access_PRTIMX().Records(), 1);
    Access_PRTIMX().Set();
    ASSERT_EQ(Access_PRTIMX().Next(), data::Level::Benign);
    EXPECT_EQ(PRTX.Type.clip(), "JobCode");
    EXPECT_EQ(PRTX.PRLIMITID, PRLIM.LimitID);
}

// A job typed by a part of its name: one match is taken, several are offered, none chosen leaves
// the job blank; the keypad chooses a kind at once, and nothing typed is kept for type-ahead.
TEST_F(TranslationFormTest, AJobIsFoundByItsNameAndTheKeypadChoosesAKind) {
    const std::pair<const char*, const char*> jobs[] = {{"000200", "North Bridge"},
                                                        {"000300", "North Tower"},
                                                        {"000400", "South Road"},
                                                        {"1001", "Lakeside"}};
    for (const auto& [id, name] : jobs) {
        JCH = JCHeaderRecord{};
        JCH.JOBID = id;
        JCH.JOBNAME = name;
        JCH.Active = 1;
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    }
    JOBSEARCHQ.free();
    framework::forget_typed_history();
    session.next_window("SELECTJOBBYNAME", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST"), 2);
        w.select_row("?LIST", 2).press("?SELECT");
    });
    session.next_window("SELECTJOBBYNAME", [](WindowDriver& w) { w.press("?CANCEL"); });
    session.next_window("UpdateTranslateTable", [](WindowDriver& w) {
        w.type("?PRTX:IMPORTCODE", "N1").focus("?KIND").press_key(framework::key::Keypad0 + 6);
        EXPECT_TRUE(w.visible("?PRTX:GLACCOUNT"));
        w.focus("?KIND").press_key(framework::key::Keypad0 + 5);
        EXPECT_TRUE(w.visible("?PRTX:JOBID"));
        EXPECT_FALSE(w.visible("?PRTX:GLACCOUNT"));
        w.type("?PRTX:JOBID", "south");
        EXPECT_EQ(w.text("?PRTX:JOBID"), "000400");
        w.type("?PRTX:JOBID", "north");
        EXPECT_EQ(w.text("?PRTX:JOBID"), "000300");
        w.type("?PRTX:JOBID", "north");  // the choice cancelled
        EXPECT_EQ(w.text("?PRTX:JOBID"), "");
        JOBIDLEN = 0;  // a company whose job ids have no set width: the id is the row's up to its name
        w.type("?PRTX:JOBID", "lakeside");
        EXPECT_EQ(w.text("?PRTX:JOBID"), "1001");
        JOBIDLEN = 6;
        w.focus("?KIND").press_key(framework::key::KeypadDecimal);
        EXPECT_TRUE(w.visible("?PRTX:EQUIPMENTID"));
        EXPECT_TRUE(w.visible("?PRTX:CATEGORY"));
        w.press("?CANCEL");
    });
    open("UpdateTranslateTable", framework::InsertRecord);
    EXPECT_TRUE(framework::typed_history("UpdateTranslateTable?PRTX:IMPORTCODE", "").empty());
    JOBSEARCHQ.free();
}

TEST_F(TranslationFormTest, ThePeriodEndStartsFromTodayAndSurvivesTheCloseBox) {
    TransferModule().ImportPeriodEndDate = make_date(1, 1, 2020);
    session.next_window("GetPeriodEndDate", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?IMPORTPERIODENDDATE"), format_date(today(), "@d1b"));
        w.type("?IMPORTPERIODENDDATE", "12/26/26");
        w.close();
    });
    framework::forget_typed_history();
    open("GetPeriodEndDate");
    EXPECT_EQ(TransferModule().ImportPeriodEndDate, make_date(12, 26, 2026));
    EXPECT_TRUE(framework::typed_history("GetPeriodEndDate?IMPORTPERIODENDDATE", "").empty());
}

}  // namespace
}  // namespace qal::transfer
