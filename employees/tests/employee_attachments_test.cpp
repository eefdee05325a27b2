// The employee form's attachments (added and deleted with the save) and its time-off accruals.
#include <fstream>
#include <functional>

#include "employees/AccrualQueue.h"
#include "employees/EmployeeListCommon.h"
#include "employees/UpdatePREmpAccruals.h"
#include "employees/UpdatePREmpAttachments.h"
#include "employees/tests/empsave_fixture.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PRPrior.h"
#include "platform/framework/drag_drop.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/attachment_store.h"
#include "testing/module/company_sql.h"

namespace qal::employees::testing {
namespace {

using namespace qal::framework;

class EmpSaveAttachmentTest : public EmpSaveFixture {
  protected:
    std::string make_file(const char* name) {
        const std::string path = (company.folder() / name).string();
        std::ofstream(path) << "content of " << name;
        return path;
    }
    static std::int64_t images() { return Access_Images().Records(); }
    static EmployeeAttachments& pending(UpdatePREmp& form) {
        return form.part<EmployeeSavePart>()->attachments();
    }
    // The first stored attachment, in the Images buffer as the list leaves it.
    static bool first_image() {
        Access_Images().Set();
        return Access_Images().Next() == data::Level::Benign;
    }
};

TEST_F(EmpSaveAttachmentTest, TypeCaptionAndDropRules) {
    const std::pair<const char*, const char*> types[] = {
        {"/docs/contract.pdf", "PDF"}, {"/docs/page.htm", "WebPage"},  {"/docs/page.html", "WebPage"},
        {"/docs/sheet.xlsx", "XL"},    {"/docs/photo.jpeg", "Bitmap"}, {"/docs/letter.rtf", "Other"},
        {"/docs/README", "Other"},     {"/my.docs/README", "DOC"},     {"/v1.pdfs/README", "PDF"},
    };
    for (const auto& [path, type] : types) EXPECT_EQ(AttachmentType(path), type) << path;

    EXPECT_EQ(AttachmentCaption("/docs/contract.pdf", 7, "Ann Lee"), "contract.pdf");
    ASSERT_TRUE(put_ini(kTarnockSection, "AttachmentCaption", "T", TarnockSetupIniFile()).ok());
    EXPECT_EQ(AttachmentCaption("/docs/contract.pdf", 7, "Ann Lee  "), "Employee (7) Ann Lee");

    EXPECT_EQ(DroppedFiles("/a/one.pdf,/b/two.doc"), (std::vector<std::string>{"/a/one.pdf", "/b/two.doc"}));
    EXPECT_EQ(DroppedFiles("/a/one.pdf"), (std::vector<std::string>{"/a/one.pdf"}));
}

TEST_F(EmpSaveAttachmentTest, AddedFilesWaitForTheSaveAndACancelDropsThem) {
    store_valid(7);
    const std::string a = make_file("a.pdf");
    const std::string b = make_file("b.doc");
    session.on_file_dialog("Select one or more files to Attach", a + "|" + b);
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
                            EXPECT_EQ(InsertAttachments(form, pending(form)), Benign);
                            EXPECT_EQ(pending(form).added().size(), 2u);
                            EXPECT_EQ(images(), 0);
                            w.press("?CANCEL");
                        }),
              RequestCancelled);
    EXPECT_EQ(images(), 0);

    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
                            EXPECT_EQ(InsertAttachments(form, pending(form)), Benign);
                            w.press("?OK");
                        }),
              RequestCompleted);
    EXPECT_EQ(images(), 2);
    ASSERT_TRUE(first_image());
    EXPECT_EQ(IMG.CAPTION, "a.pdf");
    EXPECT_FALSE(siblings::StoredAttachment(IMG.RECORDID).empty());
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.ATTACHMENTS, 1);
}

// A row the database refuses at the save is told as every failed write is, under the failure
// caption.
TEST_F(EmpSaveAttachmentTest, ARefusedAttachmentRowIsToldUnderTheFailureCaption) {
    store_valid(7);
    const std::string a = make_file("a.pdf");
    session.on_file_dialog("Select one or more files to Attach", a);
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "Images", "INSERT"), "");
    session.always_message("Error Inserting Images", 1u);
    (void)open_form(ChangeRecord, [&](WindowDriver& w) {
        auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
        EXPECT_EQ(InsertAttachments(form, pending(form)), Benign);
        w.press("?OK");
        if (w.is_open()) w.press("?CANCEL");
    });
    bool told = false;
    for (const std::string& m : session.message_transcript())
        if (m.find("Error Inserting Images") != std::string::npos)
            told = m.starts_with("Error: Error Inserting Images");
    EXPECT_TRUE(told) << ::testing::PrintToString(session.message_transcript());
    EXPECT_EQ(images(), 0);
}

// A stored row the save could not remove is told under the failure caption, the step and the
// file named, and the row stays.
TEST_F(EmpSaveAttachmentTest, ARowTheSaveCouldNotRemoveIsToldUnderTheFailureCaption) {
    const struct {
        const char* name;
        std::function<void(UpdatePREmp&)> change;
    } cases[] = {
        {"an attachment deleted",
         [this](UpdatePREmp& form) {
             ASSERT_TRUE(first_image());
             EXPECT_EQ(DeleteAttachment(form, pending(form)), Benign);
         }},
        {"the photograph cleared",
         [](UpdatePREmp& form) {
             form.NoPhoto = 1;
             form.PhotoFile.clear();
         }},
    };
    store_valid(7);
    const std::string a = make_file("a.pdf");
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            pending(dynamic_cast<UpdatePREmp&>(w.manager())).add({a}, 7, "Ann Lee");
                            w.press("?OK");
                        }),
              RequestCompleted);
    IMG = ImagesRecord{};
    IMG.Type = "Employee";
    IMG.NUMERICID = 7;
    IMG.CAPTION = "Employee Photograph";
    IMG.FILENAME = "/photos/ann.bmp";
    ASSERT_EQ(Access_Images().TryInsert(), data::Level::Benign) << data::error();
    ASSERT_EQ(qal::testing::refuse_writes(company.folder(), "Images", "DELETE"), "");
    session.always_message("Are you sure you want to delete the highlighted attachment?", 1u);
    session.always_message("the disk refused the write", 1u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fetch_employee(7));
        (void)open_form(ChangeRecord, [&](WindowDriver& w) {
            c.change(dynamic_cast<UpdatePREmp&>(w.manager()));
            w.press("?OK");
            if (w.is_open()) w.press("?CANCEL");
        });
        bool told = false;
        for (const std::string& m : session.message_transcript())
            if (m.find("Deleting Images") != std::string::npos)
                told = m.starts_with("Error: the disk refused the write Deleting Images");
        EXPECT_TRUE(told) << ::testing::PrintToString(session.message_transcript());
        EXPECT_EQ(images(), 2);
    }
}

TEST_F(EmpSaveAttachmentTest, ADeletedAttachmentGoesOnlyWithTheSave) {
    store_valid(7);
    const std::string a = make_file("a.pdf");
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
                            pending(form).add({a}, 7, "Ann Lee");
                            w.press("?OK");
                        }),
              RequestCompleted);
    ASSERT_TRUE(first_image());
    const auto record = IMG.RECORDID;

    session.expect_message("Are you sure you want to delete the highlighted attachment?", 1u);
    session.expect_message("Are you sure you want to delete the highlighted attachment?", 1u);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
                            ASSERT_TRUE(first_image());
                            EXPECT_EQ(DeleteAttachment(form, pending(form)), Benign);
                            EXPECT_EQ(images(), 1);
                            w.press("?CANCEL");
                        }),
              RequestCancelled);
    EXPECT_EQ(images(), 1);

    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
                            ASSERT_TRUE(first_image());
                            EXPECT_EQ(DeleteAttachment(form, pending(form)), Benign);
                            w.press("?OK");
                        }),
              RequestCompleted);
    EXPECT_EQ(images(), 0);
    EXPECT_TRUE(siblings::StoredAttachment(record).empty());
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.ATTACHMENTS, 0);
}

TEST_F(EmpSaveAttachmentTest, DroppedFilesAreAttachedOnlyWhenTheUserAgrees) {
    store_valid(7);
    const std::string a = make_file("a.pdf");
    const std::string b = make_file("b.pdf");
    session.expect_message("Would you like to attach these files|to this employee?", 2u);
    session.expect_message("Would you like to attach this file|to this employee?", 1u);
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
                            {
                                DroppedFilesScope drop({a, b});
                                EXPECT_EQ(InsertAttachments(form, pending(form)), Benign);
                            }
                            EXPECT_FALSE(pending(form).pending());
                            {
                                DroppedFilesScope drop({a});
                                EXPECT_EQ(InsertAttachments(form, pending(form)), Benign);
                            }
                            EXPECT_EQ(pending(form).added().size(), 1u);
                            w.press("?CANCEL");
                        }),
              RequestCancelled);
}

TEST_F(EmpSaveAttachmentTest, AReadOnlyUserCanNeitherAddNorDelete) {
    store_valid(7);
    session.always_message("Insufficient Access", 1u);
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            auto& form = dynamic_cast<UpdatePREmp&>(w.manager());
                            PRREADONLY = 1;
                            EXPECT_EQ(InsertAttachments(form, pending(form)), Notify);
                            EXPECT_EQ(DeleteAttachment(form, pending(form)), Notify);
                            PRREADONLY = 0;
                            w.press("?CANCEL");
                        }),
              RequestCancelled);
}

// The accrual list, answered by the test: what it does to the queues and whether it saved.
std::function<void()> g_vacation;
Value RunVacation(std::span<const Value>) {
    g_vacation();
    return Value();
}

class EmpSaveAccrualTest : public EmpSaveFixture {
  protected:
    EmpSaveAccrualTest() {
        auto& t = ProcedureTable::instance();
        real_ = t.find("UpdateVacation");
        t.remove("UpdateVacation");
        t.add({"UpdateVacation", ProcedureKind::Window, "", &RunVacation});
    }
    ~EmpSaveAccrualTest() override {
        auto& t = ProcedureTable::instance();
        t.remove("UpdateVacation");
        if (real_) t.add(*real_);
    }
    static bool prior(std::uint16_t year) {
        PRP = PRPriorRecord{};
        PRP.EmployeeID = 7;
        PRP.EarningsYear = year;
        return Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR) == data::Level::Benign;
    }
    std::optional<ProcedureEntry> real_;
};

TEST_F(EmpSaveAccrualTest, SavedAccrualsComeBackAndACancelLeavesOnlyTheYearsRow) {
    store_valid(7);
    PRE.VacType = "H";
    PRE.VacRate = 4;
    ASSERT_EQ(Access_PREmp().TryUpdate(), data::Level::Benign);
    const auto year = static_cast<std::uint16_t>(year_of(today()));
    PRP = PRPriorRecord{};
    PRP.EmployeeID = 7;
    PRP.EarningsYear = static_cast<std::uint16_t>(year - 1);
    PRP.YTDVacHoursUser = 16;
    ASSERT_EQ(Access_PRPrior().TryInsert(), data::Level::Benign);

    g_vacation = [] {
        EXPECT_EQ(AccrualQueue().records(), 3u);
        EXPECT_EQ(AccrualQueue().at(1).AQBASE.clip(), "Hour");
        ASSERT_TRUE(AccrualQueue().get(1));
        AccrualQueue().buffer().AQBASE = "Dollar";
        AccrualQueue().buffer().AQRATE = 6;
        ASSERT_TRUE(AccrualQueue().put());
        ASSERT_EQ(AccrualYearQueue().records(), 2u);
        ASSERT_TRUE(AccrualYearQueue().get(2));
        EXPECT_EQ(AccrualYearQueue().buffer().AYQYEAR, year_of(today()) - 1);  // newest first
        AccrualYearQueue().buffer().AYQVACATIONHOURS = Decimal::from_text("24");
        ASSERT_TRUE(AccrualYearQueue().put());
        AccrualOK() = 1;
    };
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            EditTimeOffAccruals();
                            EXPECT_EQ(PRE.VacType, "D");
                            EXPECT_EQ(PRE.VacRate, 6);
                            w.press("?OK");
                        }),
              RequestCompleted);
    ASSERT_TRUE(fetch_employee(7));
    EXPECT_EQ(PRE.VacType, "D");
    ASSERT_TRUE(prior(static_cast<std::uint16_t>(year - 1)));
    EXPECT_EQ(PRP.YTDVacHoursUser, Decimal::from_text("24"));
    EXPECT_TRUE(prior(year));

    g_vacation = [] {
        ASSERT_TRUE(AccrualQueue().get(1));
        AccrualQueue().buffer().AQRATE = 9;
        ASSERT_TRUE(AccrualQueue().put());
        AccrualOK() = 0;
    };
    EXPECT_EQ(open_form(ChangeRecord,
                        [&](WindowDriver& w) {
                            EditTimeOffAccruals();
                            EXPECT_EQ(PRE.VacRate, 6);
                            w.press("?CANCEL");
                        }),
              RequestCancelled);
}

}  // namespace
}  // namespace qal::employees::testing
