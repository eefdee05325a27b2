#pragma once
// The paycheck run's tests: a fresh company with user ADM signed in and a payroll posted through
// the posting controller, a scripted session, and the procedures of the check-print rows and the
// formats answered by recording stand-ins: the row builder writes one row per pay-list entry of
// the pass (stamping the paychecks as printed, as the real one does) and a format draws one page
// per row of this user into the pass's PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "core/tests/pdf_test_files.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/CheckLog.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRDDep.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::paychecks::testing {

using data::Level;
using framework::WindowDriver;

inline Decimal D(const char* s) {
    return Decimal::from_text(s);
}

// What a recording stand-in saw when it was called.
struct StandInCall {
    std::string procedure;
    std::string mode;  // CheckPrintMode
    int decimal = 0;   // DECIMALVARIABLE
    std::size_t entries = 0;
};

inline std::vector<StandInCall>& stand_in_calls() {
    static std::vector<StandInCall> calls;
    return calls;
}

inline bool in_pass(const PayListEntry& e) {
    const std::string mode = PaycheckModule().CheckPrintMode.clip();
    return mode == "All" || (mode == "Vouchers") == (e.DirectDeposit == 1);
}

// Stamps the unpaid (or just printed) paychecks of the entry with the check number and date.
inline void stamp(const PayListEntry& e, const std::string& number) {
    auto& m = PaycheckModule();
    auto& tr = Access_PRTrans();
    std::vector<std::int64_t> rows;
    tr.Set();
    while (tr.Next() == Level::Benign) {
        const bool mine = m.SEPARATECHECKS ? PRTR.TransID == e.TransID : PRTR.EmployeeID == e.EmployeeID;
        if (mine && (PRTR.Paid == 0 || PRTR.Paid == 2) && PRTR.Voided == 0) rows.push_back(tr.Position());
    }
    for (auto r : rows) {
        ASSERT_EQ(tr.Reget(r), Level::Benign);
        PRTR.Paid = 2;
        PRTR.CheckNo = number;
        PRTR.CheckDate = m.CHECKDATE;
        ASSERT_EQ(tr.Update(), Level::Benign);
    }
}

// CREATEPRCPRINT: this user's rows are replaced by one per entry of the pass.
inline Value create_rows(std::span<const Value>) {
    auto& m = PaycheckModule();
    stand_in_calls().push_back({"CREATEPRCPRINT", m.CheckPrintMode.clip(),
                                static_cast<int>(DECIMALVARIABLE.to_int64()), m.PayListQueue.records()});
    auto& f = Access_PRCPrint();
    std::vector<std::int64_t> mine;
    std::uint32_t last_run = 0;
    f.Set();
    while (f.Next() == Level::Benign) {
        last_run = std::max<std::uint32_t>(last_run, PRCP.RunID);
        if (CheckRowsModule().CheckPrintRunID != 0 && PRCP.RunID == CheckRowsModule().CheckPrintRunID)
            mine.push_back(f.Position());
    }
    for (auto r : mine)
        if (f.Reget(r) == Level::Benign) (void)f.Delete();
    // A build of its own, as the row builder numbers them.
    const std::uint32_t run = CheckRowsModule().CheckPrintRunID = last_run + 1;
    const auto add = [&](std::uint32_t employee, const std::string& number, const char* type) {
        (void)f.PrimeRecord();
        PRCP.RunID = run;
        PRCP.UserID = UserID.clip();
        PRCP.CheckNumber = number;
        PRCP.Type = type;
        PRCP.EmployeeID = employee;
        PRCP.CheckDate = m.CHECKDATE;
        EXPECT_EQ(f.TryInsert(), Level::Benign);
    };
    if (DECIMALVARIABLE == Decimal(1)) {
        add(0, Decimal(m.FIRSTCHECK).to_string(), "C");
        return Value{};
    }
    for (const auto& e : m.PayListQueue) {
        if (!in_pass(e)) continue;
        const std::string number = m.VoucherPrefix.clip() + Decimal(m.FIRSTCHECK).to_string();
        m.FIRSTCHECK = Decimal(m.FIRSTCHECK) + Decimal(1);
        stamp(e, e.DirectDeposit && m.VoucherPrefix.empty() ? "DD" + number : number);
        add(e.EmployeeID, number, e.DirectDeposit ? "D" : "C");
    }
    return Value{};
}

// A format: the rows, then one page per row of this user into the pass's PDF.
template <int N>
Value draw_rows(std::span<const Value>);

inline constexpr const char* kFormatNames[] = {"PrintPR6100", "PrintPRLaser", "PrintPR6139b", "PrintPR6122"};

template <int N>
Value draw_rows(std::span<const Value>) {
    stand_in_calls().push_back({kFormatNames[N], PaycheckModule().CheckPrintMode.clip(),
                                static_cast<int>(DECIMALVARIABLE.to_int64()),
                                PaycheckModule().PayListQueue.records()});
    (void)ProcedureTable::instance().call("CREATEPRCPRINT");
    int pages = 0;
    auto& f = Access_PRCPrint();
    f.Set();
    while (f.Next() == Level::Benign)
        if (PRCP.RunID == CheckRowsModule().CheckPrintRunID) ++pages;
    if (pages) core::test::write_test_pdf(PassPdfFile(), pages, "Row");
    return Value{};
}

// The check folder's files when the PDFs were attached.
inline std::vector<std::string>& attached_files() {
    static std::vector<std::string> files;
    return files;
}

template <const char* const* Name>
Value record(std::span<const Value>) {
    if (std::string(*Name) == "AttachPaycheckPDFs") {
        attached_files().clear();
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(CheckFileFolder(), ec))
            attached_files().push_back(e.path().filename().string());
        std::sort(attached_files().begin(), attached_files().end());
    }
    stand_in_calls().push_back(
        {*Name, PaycheckModule().CheckPrintMode.clip(), static_cast<int>(DECIMALVARIABLE.to_int64()), 0});
    framework::global_response() = framework::RequestCompleted;
    return Value(framework::global_response());
}
inline constexpr const char* kAttach = "AttachPaycheckPDFs";
inline constexpr const char* kEmail = "EmailVouchers";
inline constexpr const char* kExport = "CreateExportFileSetup";

class PaycheckFixture : public qal::testing::ModuleTest {
  protected:
    explicit PaycheckFixture(const qal::testing::CompanyOptions& options = {}) : ModuleTest(options) {
        GLO = SuiteSettings{};
        siblings::register_stand_ins();
        posting::register_posting_control();
        ResetPaycheckModule();
        stand_in_calls().clear();
        const ProcedureEntry entries[] = {
            {"CREATEPRCPRINT", ProcedureKind::Process, "", &create_rows},
            {kFormatNames[0], ProcedureKind::Report, "", &draw_rows<0>},
            {kFormatNames[1], ProcedureKind::Report, "", &draw_rows<1>},
            {kFormatNames[2], ProcedureKind::Report, "", &draw_rows<2>},
            {kFormatNames[3], ProcedureKind::Report, "", &draw_rows<3>},
            {kAttach, ProcedureKind::Window, "", &record<&kAttach>},
            {kEmail, ProcedureKind::Window, "", &record<&kEmail>},
            {kExport, ProcedureKind::Window, "", &record<&kExport>},
        };
        auto& table = ProcedureTable::instance();
        for (const auto& e : entries) {
            if (auto saved = table.find(e.name)) saved_.push_back(*saved);
            table.remove(e.name);
            table.add(e);
            replaced_.push_back(e.name);
        }
        EXPECT_TRUE(posting::sample::write_setup());
        set_company_format("6100");
        open_period(posting::sample::kPeriod);
        add_user("ADM");
        set_next_check(posting::sample::kChecking, 5001);
    }
    ~PaycheckFixture() override {
        auto& table = ProcedureTable::instance();
        for (const auto& n : replaced_) table.remove(n);
        for (const auto& e : saved_) table.add(e);
        PRREADONLY = 0;
        GLO = SuiteSettings{};
        DECIMALVARIABLE = Decimal(0);
        POSTTYPE = 0;
        ADVISEPOSTING = 0;
        FORCEPAYCHECKS = 0;
        PREVIEWCHECKS = 0;
        ResetPaycheckModule();
        if (auto* b = data::thread_backend(); b && b->in_transaction()) (void)b->rollback();
    }

    // The payroll's week, taxed on the sample company's figures.
    static Day period_end() { return make_date(6, 14, 2024); }
    // The open period runs from the payroll's month to past today, so the window's check date
    // (today) falls inside it.
    static void open_period(std::uint16_t period) {
        GLF = GLFISCALRecord{};
        GLF.FiscalPeriod = period;
        ASSERT_EQ(Access_GLFISCAL().TryFetch(GLF_KEYFISCALPERIODUP), Level::Benign);
        GLF.StartDate = make_date(6, 1, 2024);
        GLF.EndDate = today() + 15;
        ASSERT_EQ(Access_GLFISCAL().TryUpdate(), Level::Benign);
        CURRENTFISCALPERIOD = period;
    }
    static void set_company_format(const char* code, std::uint8_t copies = 1) {
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.PRCheckFormat = code;
        SYS.PRCheckCopies = copies;
        ASSERT_EQ(Access_Systems().Update(), Level::Benign);
    }
    static void set_next_check(const char* account, long number) {
        GLM = GLMasterRecord{};
        GLM.Account = account;
        ASSERT_EQ(Access_GLMaster().TryFetch(GLM_KEYACCOUNT), Level::Benign);
        GLM.NextCheckNumber = static_cast<std::int64_t>(number);
        ASSERT_EQ(Access_GLMaster().TryUpdate(), Level::Benign);
    }
    static void add_user(const char* id) {
        USR = UserFileRecord{};
        USR.USERID = id;
        USR.FirstName = "Ada";
        USR.LastName = "Moss";
        (void)Access_UserFile().TryInsert();
        NET = NetUserRecord{};
        NET.USERID = id;
        NET.COMPANYID = COMPANYID.clip();
        (void)Access_NetUser().TryInsert();
    }

    // Posts a week of salary for each employee through the controller: the paychecks are then
    // posted and unpaid.
    void post_payroll(const std::vector<std::uint32_t>& employees, std::uint16_t batch = 1) {
        for (auto id : employees) {
            posting::sample::SampleLine line;
            line.type = 6;
            line.amount = D("1000.00");
            ASSERT_NE(posting::sample::write_timesheet(batch, id, period_end(), {line}), 0u);
        }
        posting::sample::tag_batches({batch});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        CURRENTFISCALPERIOD = posting::sample::kPeriod;
    }
    void add_employee(std::uint32_t id, const char* name) {
        ASSERT_TRUE(posting::sample::write_employee({id, name}));
    }
    static void set_direct_deposit(std::uint32_t id, const char* email = "") {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.DirectDeposit = 1;
        PRE.DirectDepositFullAmt = 1;
        PRE.Email = email;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    }

    // A routing number on the cash account's bank and Bob's (employee 2) deposit account:
    // what a direct-deposit voucher needs to print.
    static void deposit_account() {
        ASSERT_EQ(Access_GLBank().PrimeRecord(), Level::Benign);
        GLBK.Account = "1010";
        GLBK.RoutingNumber = "123456780";
        ASSERT_EQ(Access_GLBank().TryInsert(), Level::Benign);
        employee_account(2, "1", 1);
    }
    // An employee's deposit account number and its deposit row.
    static void employee_account(std::uint32_t id, const char* number, std::uint32_t record) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
        PRE.DirectDepAccountNumber = number;
        ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        PRDD = PRDDepRecord{};
        PRDD.RECORDID = record;
        PRDD.EMPLOYEEID = id;
        ASSERT_EQ(Access_PRDDep().TryInsert(), Level::Benign);
    }

    static std::vector<PRTransRecord> paychecks() {
        std::vector<PRTransRecord> out;
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign) out.push_back(PRTR);
        return out;
    }
    static long count_rows(data::FileManager& f) {
        long n = 0;
        f.Set();
        while (f.Next() == Level::Benign) ++n;
        return n;
    }
    static Decimal ledger_total() {
        Decimal sum;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign) sum += GLT.Amount;
        return sum;
    }
    static std::vector<std::string> called() {
        std::vector<std::string> out;
        for (const auto& c : stand_in_calls()) out.push_back(c.procedure);
        return out;
    }
    static std::string check_file(const std::string& name) { return CheckFileFolder() + name; }

    // A printer that is there (or, told so, not) and prints nothing: the runs print straight to it,
    // whatever printer the machine has.
    class StandInPrinter final : public report::ReportPrinter {
      public:
        bool ready(std::string& why_not) const override {
            if (!there) why_not = "The stand-in printer is switched off.";
            return there;
        }
        report::PrintResult print(const report::PrintJob&) override { return {true, {}}; }
        bool there = true;
    };
    StandInPrinter printer;

  private:
    report::PrinterScope printer_scope_{printer};
    std::vector<ProcedureEntry> saved_;
    std::vector<std::string> replaced_;
};

}  // namespace qal::paychecks::testing
