#include "paychecks/DemoPaychecks.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "core/ReportServer.h"
#include "paychecks/run/PRINTCHECKSERVER.h"
#include "paychecks/run/PrintPRCkRegister.h"
#include "platform/components/report_writer/sample_layouts.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLLimits.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/session.h"
#include "platform/runtime/whole_file.h"
#include "platform/siblings/posting/posting_control.h"

namespace qal::paychecks {

namespace {

using data::Level;
using framework::ScriptedSession;
using framework::WindowDriver;

constexpr const char* kCheckDate = "12/23/2026";  // the Wednesday after the period ending 12/19
constexpr const char* kFirstCheck = "1001";
constexpr const char* kFirstVoucher = "501";
constexpr const char* kRoutingNumber = "111000025";  // the demo bank's ABA number
constexpr const char* kRegisterTitle = "Demo Check Register";
constexpr const char* kRegisterPdf = "Demo Check Register.pdf";
constexpr const char* kStubTitle = "Demo Pay Stub";
constexpr const char* kStubPdf = "Demo Pay Stub.pdf";

// The paychecks posted and not yet paid, by their transaction numbers.
std::set<std::int32_t> unpaid_paychecks() {
    std::set<std::int32_t> ids;
    auto& tr = Access_PRTrans();
    for (tr.Set(); tr.Next() == Level::Benign;)
        if (PRTR.Paid == 0 && PRTR.Voided == 0) ids.insert(PRTR.TransID);
    return ids;
}

bool any_paid() {
    auto& tr = Access_PRTrans();
    for (tr.Set(); tr.Next() == Level::Benign;)
        if (PRTR.Paid == 1) return true;
    return false;
}

// What a run paid of the paychecks that were unpaid before it: a check or voucher per number.
struct Payments {
    std::set<std::string> checks, vouchers;
    Decimal net;
    int left = 0;  // still unpaid
};
Payments paid_of(const std::set<std::int32_t>& before) {
    Payments p;
    auto& tr = Access_PRTrans();
    for (tr.Set(); tr.Next() == Level::Benign;) {
        if (!before.contains(PRTR.TransID)) continue;
        if (PRTR.Paid != 1) {
            ++p.left;
            continue;
        }
        (PRTR.DirectDeposit ? p.vouchers : p.checks).insert(PRTR.CheckNo.clip());
        p.net += PRTR.NetPay;
    }
    return p;
}

Decimal ledger_balance() {
    Decimal total;
    auto& gl = Access_GLTrans();
    for (gl.Set(); gl.Next() == Level::Benign;) total += GLT.Amount;
    return total;
}

// Direct deposits are drawn on the cash account's bank, which needs its routing number; the
// checking account gets its bank row too. No window of the module keeps the ledger's bank rows.
bool add_bank_rows(std::string& report) {
    Access_Systems().Set();
    if (Access_Systems().Next() != Level::Benign) {
        report += "Paychecks: the payroll options are not on file\n";
        return false;
    }
    const std::string accounts[] = {SYS.PRChecking.clip(), SYS.PRDDCash.clip()};
    for (const std::string& account : accounts) {
        if (account.empty()) continue;
        auto& bank = Access_GLBank();
        GLBK = GLBankRecord{};
        GLBK.Account = account;
        if (bank.TryFetch(GLBK_KEYACCOUNT) == Level::Benign) continue;
        if (bank.PrimeRecord() != Level::Benign) {
            report += "Paychecks: the bank row of account " + account +
                      " could not be added: " + data::error() + "\n";
            return false;
        }
        GLBK.Account = account;
        GLBK.RoutingNumber = kRoutingNumber;
        if (bank.TryInsert() != Level::Benign) {
            report += "Paychecks: the bank row of account " + account +
                      " could not be added: " + data::error() + "\n";
            return false;
        }
    }
    return true;
}

// The single check and voucher files the run cut from its pass PDFs, read in the check folder
// before the window removes them with itself.
std::vector<std::string> payment_files() {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(CheckFileFolder(), ec)) {
        const std::string name = e.path().filename().string();
        if (name == kChecksPdf || name == kVouchersPdf) continue;
        if (name.size() > 4 && name.ends_with(".pdf")) files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class Script {
  public:
    void fail(const std::string& why) {
        if (failure_.empty()) failure_ = why;
    }
    const std::string& failure() const { return failure_; }

    // The run: the check date and first number typed, Print, the paper prompts continued and
    // every check said to have printed.
    void print_run(ScriptedSession& s) {
        s.next_window("PaycheckOptions", [this](WindowDriver& w) {
            w.type("?CHECKDATE", kCheckDate).type("?FIRSTCHECK", kFirstCheck);
            w.press("?PRINT");
            if (w.is_open()) {
                fail("the paycheck printing window refused the run");
                w.close();
            }
        });
        s.on_window("SwapPaperWindow", [this](WindowDriver& w) {
            if (w.title().find("Plain Paper") != std::string::npos) {
                files_ = payment_files();
                seen_ = true;
            }
            w.press("?CONTINUE");
        });
        s.on_window("DDepPaperWindow",
                    [](WindowDriver& w) { w.type("?VOUCHERNUMBER", kFirstVoucher).press("?CONTINUE"); });
        // The run previews its checks; the demo closes the preview (nothing goes to a printer) and
        // the format still makes the run's PDF.
        s.on_preview("Paychecks", report::PreviewAnswer{});
        s.on_preview("Vouchers", report::PreviewAnswer{});
        s.expect_message("Did all checks print properly?", std::string("&Yes"));
    }
    // The payment files at the plain-paper prompt; -1 when the run never reached it.
    int files() const { return seen_ ? static_cast<int>(files_.size()) : -1; }
    const std::vector<std::string>& file_names() const { return files_; }

    // The register: a definition added from the list, then printed from it to a PDF.
    void register_run(ScriptedSession& s, const std::string& pdf) {
        s.next_window("BrowsePRCheckRegisterLimits", [this](WindowDriver& b) {
            b.press("?INSERT");
            const int row = b.find_row("?BROWSE:1", 1, kRegisterTitle);
            if (row < 1) {
                fail("the register's definition was not added");
                b.press("?CLOSE");
                return;
            }
            b.select_row("?BROWSE:1", row);
            b.press("?PRINT");
            b.press("?CLOSE");
        });
        s.next_window("UpdatePRCheckRegisterLimits", [this](WindowDriver& d) {
            d.type("?GLL:REPORTTITLE", kRegisterTitle);
            d.press("?OK");
            if (d.is_open()) {
                fail("the register's definition was refused");
                d.press("?CANCEL");
            }
        });
        s.on_window("PrintPRCkRegister", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        s.on_preview("", [this](const report::PreviewRequest& r) {
            pages_ = r.pages ? static_cast<int>(r.pages->size()) : 0;
            return report::PreviewAnswer{.make_pdf = true};
        });
        s.on_file_dialog("PDF File Name and Location", pdf);
        s.always_message("View PDF?", "No");
    }
    int pages() const { return pages_; }

    // One pay stub reprinted: a definition of the run's first check number, printed from the
    // list to a PDF.
    void stub_run(ScriptedSession& s, const std::string& pdf) {
        s.next_window("BrowsePrintPayStubs", [this](WindowDriver& b) {
            b.press("?INSERT");
            const int row = b.find_row("?BROWSE:1", 1, kStubTitle);
            if (row < 1) {
                fail("the pay stub's definition was not added");
                b.press("?CLOSE");
                return;
            }
            b.select_row("?BROWSE:1", row);
            b.press("?PRINT");
            b.press("?CLOSE");
        });
        s.next_window("UpdatePrintPayStubs", [this](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", kStubTitle);
            d.check("?PRLIM:SELECTEDACCOUNTS", true);
            d.type("?PRLIM:ACCOUNTFROM", kFirstCheck).type("?PRLIM:ACCOUNTTO", kFirstCheck);
            d.check("?PRLIM:PRINTINACTIVE", true);
            d.press("?OK");
            if (d.is_open()) {
                fail("the pay stub's definition was refused");
                d.press("?CANCEL");
            }
        });
        s.on_window("PrintPayStubs", [](WindowDriver& d) {
            while (d.is_open()) d.tick();
        });
        s.on_preview("", [this](const report::PreviewRequest& r) {
            stub_pages_ = r.pages ? static_cast<int>(r.pages->size()) : 0;
            return report::PreviewAnswer{.make_pdf = true};
        });
        s.on_file_dialog("PDF File Name and Location", pdf);
        s.always_message("View PDF?", "No");
    }
    int stub_pages() const { return stub_pages_; }

  private:
    int stub_pages_ = 0;
    std::string failure_;
    std::vector<std::string> files_;
    bool seen_ = false;
    int pages_ = 0;
};

// Opens a window of the module under the session; its refusals become the script's failure.
void run(const char* procedure, ScriptedSession& session, Script& script) {
    SessionScope scope(session);
    try {
        const auto called = ProcedureTable::instance().call(procedure);
        if (std::holds_alternative<CallError>(called))
            script.fail(std::string("the window ") + procedure + " did not open");
    } catch (const std::exception& e) {
        script.fail(e.what());
    }
    for (const auto& problem : session.problems()) script.fail(problem);
}

// The report writer's sample check layout, copied into the company folder for the designed
// layout's sample; "" when it cannot be had.
std::string sample_check_layout() {
    const std::string layout = join_path(DATAPATH, "PrintPRCheckVL.rpt");
    if (file_exists(layout)) return layout;
    const std::string sample = rw::sample_layout("PrintPRCheckVL.rpt");
    if (sample.empty()) return {};
    return copy_whole_file(sample, layout, FileAccess::AsBefore).ok() ? layout : std::string();
}

bool stopped(const Script& script, std::string& report) {
    if (script.failure().empty()) return false;
    report += "Paychecks: stopped: " + script.failure() + "\n";
    return true;
}

}  // namespace

bool DemoPaychecks(std::string& report) {
    const std::set<std::int32_t> before = unpaid_paychecks();
    if (before.empty()) {
        if (!any_paid()) {
            report += "Paychecks: no posted paychecks to print\n";
            return false;
        }
        report += "Paychecks: the demo's paychecks are paid already\n";
        return true;
    }
    if (!add_bank_rows(report)) return false;
    posting::register_posting_control();
    const std::string folder = core::report_pdf_folder();
    if (folder.empty()) {
        report += "Paychecks: no folder for the check register's PDF\n";
        return false;
    }
    const std::string pdf = join_path(folder, kRegisterPdf);
    (void)remove_file(pdf);

    Script script;
    {
        // The checks are previewed, not sent to a printer the demo machine may not have; the
        // format still makes the run's PDF.
        const std::uint8_t previewing = PREVIEWCHECKS;
        PREVIEWCHECKS = 1;
        ScriptedSession session;
        script.print_run(session);
        run("PaycheckOptions", session, script);
        PREVIEWCHECKS = previewing;
    }
    if (stopped(script, report)) return false;
    const Payments paid = paid_of(before);
    const auto checks = static_cast<int>(paid.checks.size()),
               vouchers = static_cast<int>(paid.vouchers.size());
    if (checks + vouchers == 0) {
        report += "Paychecks: the run paid nothing\n";
        return false;
    }
    report += "Paychecks: " + std::to_string(checks) + " checks from number " + kFirstCheck + " and " +
              std::to_string(vouchers) + " direct-deposit vouchers printed, dated " + kCheckDate +
              ", net paid " + paid.net.to_string(2) + "\n";
    if (paid.left)
        report += "Paychecks: " + std::to_string(paid.left) + " paychecks left unpaid (executive payroll)\n";
    const auto& names = script.file_names();
    report += "Paychecks: " + std::to_string(names.size()) +
              " PDF files made, one per payment, in the check folder " + CheckFileFolder() +
              (names.empty() ? "" : ": \"" + names.front() + "\" to \"" + names.back() + "\"") + "\n";
    const Decimal balance = ledger_balance();
    report += "Ledger balance after the run: " + balance.to_string(2) + "\n";
    if (!balance.is_zero()) {
        report += "Paychecks: the ledger does not balance after the run\n";
        return false;
    }
    if (script.files() != checks + vouchers) {
        report += "Paychecks: the run did not make one PDF file per payment\n";
        return false;
    }
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    {
        ScriptedSession session;
        script.register_run(session, pdf);
        run("BrowsePRCheckRegisterLimits", session, script);
    }
    GLO.PRINTPREVIEW = preview;
    if (stopped(script, report)) return false;
    if (!file_exists(pdf)) {
        report += "Paychecks: the check register was not printed to " + pdf + "\n";
        return false;
    }
    report += "Paychecks: check register \"" + std::string(kRegisterTitle) + "\", " +
              std::to_string(script.pages()) + (script.pages() == 1 ? " page" : " pages") + ", written to " +
              pdf + "\n";

    const std::string stub = join_path(folder, kStubPdf);
    (void)remove_file(stub);
    GLO.PRINTPREVIEW = 1;
    {
        ScriptedSession session;
        script.stub_run(session, stub);
        run("BrowsePrintPayStubs", session, script);
    }
    GLO.PRINTPREVIEW = preview;
    if (stopped(script, report)) return false;
    if (!file_exists(stub)) {
        report += "Paychecks: the pay stub of check " + std::string(kFirstCheck) + " was not reprinted to " +
                  stub + "\n";
        return false;
    }
    report += "Paychecks: pay stub of check " + std::string(kFirstCheck) +
              " reprinted from the posted paycheck, " + std::to_string(script.stub_pages()) +
              (script.stub_pages() == 1 ? " page" : " pages") + ", written to " + stub + "\n";
    return DemoSampleChecks(report);
}

bool DemoSampleChecks(std::string& report) {
    const std::string folder = join_path(DATAPATH, kSampleCheckFolder);
    if (!make_folder(folder).ok()) {
        report += "Paychecks: the folder " + folder + " for the sample checks could not be made\n";
        return false;
    }
    const std::string layout = sample_check_layout();
    std::vector<std::string> missing;
    int made = 0;
    ScriptedSession session;  // a format's message would otherwise wait for an answer
    {
        SessionScope scope(session);
        for (const StockFormat& format : StockFormats()) {
            const bool designed = format.code == kDesignedLayoutCode;
            if (designed && layout.empty()) {
                missing.push_back(format.name + " (no sample layout)");
                continue;
            }
            const std::string pdf = join_path(folder, format.name + ".pdf");
            (void)remove_file(pdf);
            if (PrintSampleCheckPdf(format, designed ? layout : std::string(), pdf))
                ++made;
            else
                missing.push_back(format.name);
        }
    }
    for (const auto& problem : session.problems()) report += "Paychecks: sample checks: " + problem + "\n";
    report += "Paychecks: " + std::to_string(made) + " sample checks, one per check format, written to " +
              folder + "\n";
    if (missing.empty() && session.problems().empty()) return true;
    std::string names;
    for (const std::string& n : missing) names += (names.empty() ? "" : ", ") + n;
    if (!names.empty()) report += "Paychecks: no sample check was made on " + names + "\n";
    return false;
}

}  // namespace qal::paychecks
