// The check-format dispatch: the format table, the passes, the voucher prompt, the split of the
// pass's PDF into one file per check and voucher, and the vouchers' protection.
#include <cstdlib>

#include "core/EmployeeSecrets.h"
#include "core/PDFToolsClass.h"
#include "paychecks/tests/paycheck_fixture.h"
#include "platform/components/report_writer/runtime_report.h"
#include "testing/plant_file.h"

namespace qal::paychecks::testing {
namespace {

class CheckDispatchTest : public PaycheckFixture {
  protected:
    // The pay list as the window leaves it: one entry per employee, vouchers flagged.
    void fill_pay_list(std::initializer_list<std::pair<std::uint32_t, bool>> entries) {
        auto& m = PaycheckModule();
        m.PayListQueue.free();
        for (const auto& [id, deposit] : entries) {
            PayListEntry e;
            e.EmployeeID = id;
            e.DirectDeposit = deposit ? 1 : 0;
            e.Name = "Employee " + std::to_string(id);
            m.PayListQueue.add(e);
        }
        m.FIRSTCHECK = 5001;
        m.CHECKDATE = today();
        m.CheckFormat = "6100";
        DECIMALVARIABLE = Decimal(0);
    }
    static int pages_of(const std::string& file, std::optional<std::string_view> password = std::nullopt) {
        core::PDFToolsClass t;
        t.Init();
        if (t.Read(file, false, password) != 0) return -1;
        return t.PageCount();
    }
    static std::vector<std::string> modes(const char* procedure) {
        std::vector<std::string> out;
        for (const auto& c : stand_in_calls())
            if (c.procedure == procedure) out.push_back(c.mode);
        return out;
    }
};

struct FormatCase {
    const char* code;
    const char* procedure;
};
constexpr FormatCase kFormatCases[] = {
    {"6100M", "PrintPR6100"},          {"6139", "PrintPRLaser"},
    {"6139(b)", "PrintPR6139b"},       {"6122M", "PrintPR6122"},
    {"6125", "PrintPR6122"},           {"6104", ""},
    {"6104M", "PrintPR6104M"},         {"Magnetic-B", "PrintPRLaser"},
    {"6185(NGN)", "PrintPRCkNigeria"}, {"Custom", "PrintPRCkCustom"},
    {"Vellumark", "PrintPRCheckVL"},   {"", ""},
    {"6100 ", "PrintPR6100"},          {"magnetic", ""},
};

TEST_F(CheckDispatchTest, FormatTableMatchesWholeCodesCaseSensitively) {
    for (const auto& c : kFormatCases) EXPECT_EQ(CheckFormatProcedure(c.code), c.procedure) << c.code;
}

TEST_F(CheckDispatchTest, ChecksOnlyPrintOnePassAllAndCutOneFilePerCheck) {
    add_employee(1, "Ann Able");
    add_employee(2, "Bob Baker");
    post_payroll({1, 2});
    fill_pay_list({{1, false}, {2, false}});
    ASSERT_EQ(count_rows(Access_PRLimits()), 0);

    PrintCheckServer();

    EXPECT_EQ(modes("PrintPR6100"), std::vector<std::string>{"All"});
    EXPECT_EQ(count_rows(Access_PRLimits()), 0);  // the row added for the printing is gone
    EXPECT_EQ(pages_of(check_file("Paycheck #5001.pdf")), 1);
    EXPECT_EQ(pages_of(check_file("Paycheck #5002.pdf")), 1);
    if (core::test::have_pdftotext()) {
        EXPECT_NE(core::test::pdf_text(check_file("Paycheck #5002.pdf")).find("Row 2"), std::string::npos);
    }
    EXPECT_EQ(PaycheckModule().VoucherEmailQueue.records(), 0u);
}

TEST_F(CheckDispatchTest, MixedListPrintsChecksThenAsksForVoucherPaperThenPrintsVouchers) {
    add_employee(1, "Ann Able");
    add_employee(2, "Bob Baker");
    add_employee(3, "Cy Cole");
    set_direct_deposit(2, "bob@example.com");
    set_direct_deposit(3, "cy at example");
    post_payroll({1, 2, 3});
    fill_pay_list({{1, false}, {2, true}, {3, true}});
    session.next_window("DDepPaperWindow", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?VOUCHERNUMBER"));
        w.type("?VOUCHERNUMBER", "700").press("?CONTINUE");
    });

    PrintCheckServer();

    EXPECT_EQ(modes("PrintPR6100"), (std::vector<std::string>{"Checks", "Vouchers"}));
    EXPECT_TRUE(file_exists(check_file("Paycheck #5001.pdf")));
    EXPECT_TRUE(file_exists(check_file("Voucher #DD700.pdf")));
    EXPECT_TRUE(file_exists(check_file("Voucher #DD701.pdf")));
    auto& q = PaycheckModule().VoucherEmailQueue;
    ASSERT_EQ(q.records(), 2u);
    EXPECT_EQ(q.at(1).EmployeeID, 2u);
    EXPECT_EQ(q.at(1).Status.clip(), "Valid");
    EXPECT_EQ(q.at(1).Tag, 1);
    EXPECT_EQ(q.at(1).Attachments.clip(), check_file("Voucher #DD700.pdf"));
    EXPECT_EQ(q.at(2).Status.clip(), "Invalid");
    EXPECT_EQ(q.at(2).Tag, 0);
    EXPECT_EQ(PaycheckModule().VoucherPrefix.clip(), "DD");
}

TEST_F(CheckDispatchTest, CancelledVoucherPromptLeavesTheChecksPrintedAndTheRunCancelled) {
    add_employee(1, "Ann Able");
    add_employee(2, "Bob Baker");
    set_direct_deposit(2);
    post_payroll({1, 2});
    fill_pay_list({{1, false}, {2, true}});
    session.next_window("DDepPaperWindow", [](WindowDriver& w) {
        w.choose("?VOUCHERPAPER", "Print on Check Stock").press("?CANCEL");
    });

    PrintCheckServer();

    EXPECT_EQ(modes("PrintPR6100"), std::vector<std::string>{"Checks"});
    EXPECT_EQ(PaycheckModule().CheckRunCancelled, 1);
    EXPECT_TRUE(file_exists(check_file("Paycheck #5001.pdf")));
    EXPECT_FALSE(file_exists(check_file("Vouchers.pdf")));
    EXPECT_EQ(count_rows(Access_PRLimits()), 0);
}

TEST_F(CheckDispatchTest, VoucherWithAPasswordIsProtectedWithAes256AndMarkedLocked) {
    add_employee(2, "Bob Baker");
    set_direct_deposit(2, "bob@example.com");
    ASSERT_TRUE(core::voucher_password::Store(2, "S3cret-7"));
    post_payroll({2});
    fill_pay_list({{2, true}});
    session.next_window("DDepPaperWindow",
                        [](WindowDriver& w) { w.type("?VOUCHERNUMBER", "900").press("?CONTINUE"); });

    PrintCheckServer();

    const std::string voucher = check_file("Voucher #DD900.pdf");
    ASSERT_TRUE(file_exists(voucher));
    EXPECT_EQ(pages_of(voucher), -1);  // not without the password
    EXPECT_EQ(pages_of(voucher, std::string_view("S3cret-7")), 1);
    ASSERT_EQ(PaycheckModule().VoucherEmailQueue.records(), 1u);
    EXPECT_EQ(PaycheckModule().VoucherEmailQueue.at(1).Locked, 1);
    EXPECT_EQ(PaycheckModule().VoucherEmailQueue.at(1).LockIcon, 3);
    if (file_exists("/usr/bin/qpdf")) {
        const std::string info = voucher + ".enc";
        ASSERT_EQ(
            std::system(
                ("qpdf --show-encryption --password=S3cret-7 '" + voucher + "' > '" + info + "'").c_str()),
            0);
        const std::string shown = read_binary(info).bytes;
        EXPECT_NE(shown.find("R = 6"), std::string::npos) << shown;
        EXPECT_NE(shown.find("AESv3"), std::string::npos) << shown;
    }
}

TEST_F(CheckDispatchTest, AnUnknownFormatPrintsNothingAndAnEarlierPdfIsNotCut) {
    add_employee(1, "Ann Able");
    post_payroll({1});
    fill_pay_list({{1, false}});
    ASSERT_TRUE(make_folder(CheckFileFolder()).ok());
    core::test::write_test_pdf(check_file("Paychecks.pdf"), 3, "Stale");
    PaycheckModule().CheckFormat = "6104";
    session.expect_message("Please select a check format in Payroll setup!", BUTTON_OK);

    PrintCheckServer();

    EXPECT_FALSE(file_exists(check_file("Paychecks.pdf")));
    EXPECT_FALSE(file_exists(check_file("Paycheck #5001.pdf")));
}

TEST_F(CheckDispatchTest, AnotherUsersRowsStayAndGetNoPageOfThisRun) {
    add_employee(1, "Ann Able");
    add_employee(2, "Bob Baker");
    post_payroll({1, 2});
    // Another user's printing left its rows first in the file.
    for (const char* number : {"7001", "7002"}) {
        ASSERT_EQ(Access_PRCPrint().PrimeRecord(), Level::Benign);
        PRCP.UserID = "BOB";
        PRCP.CheckNumber = number;
        PRCP.EmployeeID = 9;
        ASSERT_EQ(Access_PRCPrint().TryInsert(), Level::Benign);
    }
    fill_pay_list({{1, false}, {2, false}});

    PrintCheckServer();

    long others = 0;
    auto& f = Access_PRCPrint();
    f.Set();
    while (f.Next() == Level::Benign) others += PRCP.UserID.clip() == "BOB";
    EXPECT_EQ(others, 2);
    EXPECT_FALSE(file_exists(check_file("Paycheck #7001.pdf")));
    ASSERT_TRUE(file_exists(check_file("Paycheck #5001.pdf")));
    if (core::test::have_pdftotext()) {
        EXPECT_NE(core::test::pdf_text(check_file("Paycheck #5001.pdf")).find("Row 1"), std::string::npos);
    }
}

// A designed layout that names its PDF after the voucher prefix rather than the pass.
Value layout_named_by_prefix(std::span<const Value>) {
    stand_in_calls().push_back({"PrintPRCheckVL", PaycheckModule().CheckPrintMode.clip(), 0, 0});
    int pages = 0;
    auto& f = Access_PRCPrint();
    f.Set();
    while (f.Next() == Level::Benign) pages += PRCP.UserID.clip() == UserID.clip();
    const bool vouchers = PaycheckModule().VoucherPrefix.clip() == "DD";
    core::test::write_test_pdf(CheckFileFolder() + (vouchers ? "Vouchers.pdf" : "Paychecks.pdf"), pages,
                               "Row");
    return Value{};
}

TEST_F(CheckDispatchTest, TheDesignedLayoutsVouchersOnCheckStockAreCutAsVouchers) {
    add_employee(1, "Ann Able");
    add_employee(2, "Bob Baker");
    set_direct_deposit(2);
    post_payroll({1, 2});
    auto& table = ProcedureTable::instance();
    const auto saved = table.find("PrintPRCheckVL");
    table.remove("PrintPRCheckVL");
    table.add({"PrintPRCheckVL", ProcedureKind::Report, "", &layout_named_by_prefix});
    const std::string layout = (company.folder() / "check.lay").string();
    ASSERT_TRUE(qal::testing::plant_file(layout, "layout").ok());
    fill_pay_list({{1, false}, {2, true}});
    PaycheckModule().CheckFormat = "Vellumark";
    PaycheckModule().CheckLayoutFile = layout;
    session.next_window("DDepPaperWindow", [](WindowDriver& w) {
        w.choose("?VOUCHERPAPER", "Print on Check Stock").press("?CONTINUE");
    });

    PrintCheckServer();

    table.remove("PrintPRCheckVL");
    if (saved) table.add(*saved);
    EXPECT_EQ(modes("PrintPRCheckVL"), (std::vector<std::string>{"Checks", "Vouchers"}));
    EXPECT_EQ(rw::report_writer_settings().REPORTFILENAME.clip(), "check.lay");
    EXPECT_EQ(rw::report_writer_settings().REPORTSEARCHPATH.clip(), company.folder().string() + "/");
    EXPECT_TRUE(file_exists(check_file("Paycheck #5001.pdf")));
    EXPECT_TRUE(file_exists(check_file("Voucher #5002.pdf")));
    EXPECT_EQ(PaycheckModule().VoucherEmailQueue.records(), 1u);
}

TEST_F(CheckDispatchTest, InstantCheckTakesTheBankFormatAndSavesDefaultOnABlankOne) {
    ASSERT_EQ(Access_GLBank().PrimeRecord(), Level::Benign);
    GLBK.Account = "1000";
    ASSERT_EQ(Access_GLBank().TryInsert(), Level::Benign);
    fill_pay_list({{1, false}});
    DECIMALVARIABLE = Decimal(3);
    ACCOUNTFIELD = "1000";

    PrintCheckServer();

    GLBK = GLBankRecord{};
    GLBK.Account = "1000";
    ASSERT_EQ(Access_GLBank().TryFetch(GLBK_KEYACCOUNT), Level::Benign);
    EXPECT_EQ(GLBK.CheckFormat.clip(), "Default");
    EXPECT_EQ(PaycheckModule().CheckFormat.clip(), "6100");
    EXPECT_EQ(PaycheckModule().PayListQueue.records(), 0u);
    EXPECT_EQ(modes("PrintPR6100"), std::vector<std::string>{"All"});
}

}  // namespace
}  // namespace qal::paychecks::testing
