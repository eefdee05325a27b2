// The paycheck PDFs kept with the payments after a check run is posted: one Images row per
// payment whose per-check file exists, the files taken into the image store, the paycheck files
// removed only once stored, the voucher files left for the e-mail.
#include <set>

#include "paychecks/CREATEREPLACEMENTCHECKPDF.h"
#include "paychecks/distribution/AttachPaycheckPDFs.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PRDDep.h"
#include "platform/siblings/attachment_store.h"

namespace qal::paychecks::testing {
namespace {

Value real_attach(std::span<const Value>) {
    return Value(RunAttachPaycheckPDFs());
}
Value failing_store(std::span<const Value>) {
    return Value(0);
}

class PaycheckPdfsTest : public PaycheckFixture {
  protected:
    void SetUp() override {
        add_employee(1, "Ann Able");
        add_employee(2, "Bob Baker");
        set_direct_deposit(2, "bob@example.com");
        post_payroll({1, 2});
        auto& table = ProcedureTable::instance();
        table.remove(kAttach);
        table.add({kAttach, ProcedureKind::Window, "", &real_attach});
    }
    void TearDown() override {
        if (store_replaced_) {
            ProcedureTable::instance().remove("STOREIMAGEFILE");
            siblings::register_attachment_store();
        }
    }
    void print_and_post(bool separate_checks = false) {
        deposit_account();
        session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
        session.next_window("DDepPaperWindow",
                            [](WindowDriver& w) { w.type("?VOUCHERNUMBER", "300").press("?CONTINUE"); });
        session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CONTINUE"); });
        session.expect_message("Did all checks print properly?", std::string("&Yes"));
        session.next_window("PaycheckOptions", [separate_checks](WindowDriver& w) {
            if (separate_checks) w.check("?MOD:SEPARATECHECKS", true);
            w.type("?CHECKDATE", "06/20/2024").press("?PRINT");
        });
        (void)open("PaycheckOptions");
    }
    void fail_store() {
        ProcedureTable::instance().remove("STOREIMAGEFILE");
        ProcedureTable::instance().add({"STOREIMAGEFILE", ProcedureKind::Function, "", &failing_store});
        store_replaced_ = true;
    }
    static std::vector<ImagesRecord> images() {
        std::vector<ImagesRecord> out;
        auto& f = Access_Images();
        f.Set(IMG_KEYRECORDID);
        while (f.Next() == Level::Benign) out.push_back(IMG);
        return out;
    }
    // The check folder's files, their names only.
    static std::vector<std::string> folder_files() {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(CheckFileFolder(), ec))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    bool store_replaced_ = false;
};

TEST_F(PaycheckPdfsTest, PostedRunKeepsOneStoredImagePerPaymentAndRemovesOnlyThePaycheckFiles) {
    print_and_post();
    // Every ledger row of a payment gets its row (the posting writes more than one per payment).
    const auto rows = images();
    ASSERT_GE(rows.size(), 2u);
    std::set<std::string> captions;
    for (const auto& r : rows) {
        captions.insert(r.CAPTION.clip());
        EXPECT_EQ(r.Type.clip(), "GLTrans");
        EXPECT_EQ(r.IMAGETYPE.clip(), "PDF");
        EXPECT_NE(r.FILEDATE, 0);
        EXPECT_FALSE(siblings::StoredAttachment(r.RECORDID).empty()) << r.CAPTION.clip();
        GLT.RecordID = r.NUMERICID;
        ASSERT_EQ(Access_GLTrans().TryFetch(GLT_KEYRECORDID), Level::Benign);
        EXPECT_NE(GLT.EmployeeID, 0u);
    }
    EXPECT_EQ(captions, (std::set<std::string>{"Check #5001, Employee (1) Ann Able",
                                               "Voucher #DD300, Employee (2) Bob Baker"}));
}

// Separate checks for separate postings: each of Ann's two checks gets its own file and stored image.
TEST_F(PaycheckPdfsTest, EachSeparateCheckOfOneEmployeeKeepsItsOwnImage) {
    post_payroll({1}, 2);
    print_and_post(true);
    std::set<std::string> captions;
    for (const auto& r : images()) captions.insert(r.CAPTION.clip());
    EXPECT_EQ(captions, (std::set<std::string>{"Check #5001, Employee (1) Ann Able",
                                               "Check #5002, Employee (1) Ann Able",
                                               "Voucher #DD300, Employee (2) Bob Baker"}));
}

// A journal's files as a print leaves them, and its ledger rows: two payments and a line without
// employee.
void journal_777() {
    (void)make_folder(CheckFileFolder());
    core::test::write_test_pdf(CheckFileFolder() + "Paycheck #5001.pdf", 1, "Ann");
    core::test::write_test_pdf(CheckFileFolder() + "Voucher #5002.pdf", 1, "Bob");
    core::test::write_test_pdf(CheckFileFolder() + "Paychecks.pdf", 1, "All");
    const auto add = [](std::uint32_t employee, const char* check) {
        GLT = GLTransRecord{};
        GLT.JournalNo = Decimal(777);
        GLT.EmployeeID = employee;
        GLT.CheckNo = check;
        GLT.Description = "Payroll Check";
        ASSERT_EQ(Access_GLTrans().TryPrimeAutoInc(), Level::Benign);
        ASSERT_EQ(Access_GLTrans().TryInsert(), Level::Benign);
    };
    add(1, "5001");
    add(2, "5002");
    add(0, "");
    Replacement() = {0, 777};
    AttachPaycheckPdfs();
    Replacement() = {};
}

TEST_F(PaycheckPdfsTest, AttachingRemovesPaycheckFilesAndKeepsVoucherFiles) {
    journal_777();
    EXPECT_EQ(images().size(), 2u);
    EXPECT_EQ(folder_files(), (std::vector<std::string>{"Voucher #5002.pdf"}));
}

TEST_F(PaycheckPdfsTest, AStoreThatFailsKeepsTheFilesAndTakesTheRowsBack) {
    fail_store();
    session.always_message("could not be stored", 1u);
    journal_777();
    EXPECT_TRUE(images().empty());
    EXPECT_EQ(folder_files(),
              (std::vector<std::string>{"Paycheck #5001.pdf", "Paychecks.pdf", "Voucher #5002.pdf"}));
}

TEST_F(PaycheckPdfsTest, ADirectDepositPrintedOnPaperFindsItsPaycheckFile) {
    (void)make_folder(CheckFileFolder());
    core::test::write_test_pdf(check_file("Paycheck #6001.pdf"), 1, "Bob");
    GLT = GLTransRecord{};
    GLT.JournalNo = Decimal(778);
    GLT.EmployeeID = 2;  // a full direct deposit, printed as a check
    GLT.CheckNo = "6001";
    ASSERT_EQ(Access_GLTrans().TryPrimeAutoInc(), Level::Benign);
    ASSERT_EQ(Access_GLTrans().TryInsert(), Level::Benign);
    const std::uint32_t ledger = GLT.RecordID;
    Replacement() = {static_cast<std::int32_t>(ledger), 0};
    AttachPaycheckPdfs();
    Replacement() = {};
    const auto rows = images();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].CAPTION.clip(), "Check #6001, Employee (2) Bob Baker");
    EXPECT_EQ(rows[0].NUMERICID, ledger);
    EXPECT_FALSE(file_exists(check_file("Paycheck #6001.pdf")));
}

TEST(PaycheckImageCaption, IsCutAtFiftyCharacters) {
    const std::string c = PaycheckImageCaption(false, "123456", 42, std::string(60, 'X'));
    EXPECT_EQ(c.size(), 50u);
    EXPECT_EQ(c.substr(0, 27), "Check #123456, Employee (42");
}

}  // namespace
}  // namespace qal::paychecks::testing
