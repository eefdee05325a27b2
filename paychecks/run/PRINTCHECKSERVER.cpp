// PRINTCHECKSERVER: prints the checks and direct-deposit vouchers of one printing on the format
// of the company or the bank account, a check pass and a voucher pass, and cuts each pass's PDF
// into one file per check and voucher, protecting the vouchers that carry a password.
#include "paychecks/run/PRINTCHECKSERVER.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/EmployeeSecrets.h"
#include "core/PDFToolsClass.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportRun.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "platform/components/report_writer/runtime_report.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/printer_dialog.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/stored_path.h"
#include "platform/runtime/whole_file.h"

namespace qal::paychecks {

namespace {

using data::Level;

struct FormatCodes {
    std::array<const char*, 16> codes;
    const char* procedure;
};

// Compared in this order, whole and case-sensitive; the first match decides.
constexpr FormatCodes kFormats[] = {
    {{"6100", "6100M"}, "PrintPR6100"},
    {{"6101"}, "PrintPR6101"},
    {{"6102"}, "PrintPR6102"},
    {{"6104M"}, "PrintPR6104M"},
    {{"6120"}, "PrintPR6120"},
    {{"6122", "6122M", "6125", "6125M"}, "PrintPR6122"},
    {{"6124", "6124M"}, "PrintPR6124"},
    {{"6139(b)", "6139M(b)"}, "PrintPR6139b"},
    {{"6185(b)", "6185M(b)"}, "PrintPR6185b"},
    {{"6199(b)", "6199M(b)"}, "PrintPR6199b"},
    {{"6139", "6139L", "6130", "6139M", "6185", "6185M", "6199", "6199M", "Magnetic", "Magnetic-M", "6290",
      "6290M", "Magnetic-C", "Magnetic-B", "MagneticMC", "MagneticMB"},
     "PrintPRLaser"},
    {{"6185(NGN)"}, "PrintPRCkNigeria"},
    {{"Custom"}, "PrintPRCkCustom"},
    {{kDesignedLayoutCode}, "PrintPRCheckVL"},
};

// Where the installation keeps its choice of the custom format's variant.
constexpr const char* kCustomVariantKey = "Custom Check Variant";

bool call(const std::string& procedure) {
    return std::holds_alternative<Value>(ProcedureTable::instance().call(procedure));
}

// The company record, the first row in file order.
SystemsRecord company() {
    auto& f = Access_Systems();
    SYS = SystemsRecord{};
    f.Set();
    if (f.Next() != Level::Benign) SYS = SystemsRecord{};
    return SYS;
}

// An instant check prints on the paying account's format: a bank row without one is given
// "Default" (the company's).
void take_bank_format(const SystemsRecord& sys) {
    auto& m = PaycheckModule();
    m.CheckFormat = sys.PRCheckFormat.str();
    m.CheckLayoutFile = sys.PRCheckFilename.str();
    auto& bank = Access_GLBank();
    GLBK = GLBankRecord{};
    GLBK.Account = ACCOUNTFIELD.str();
    if (bank.TryFetch(GLBK_KEYACCOUNT) != Level::Benign) return;
    if (GLBK.CheckFormat.empty()) {
        GLBK.CheckFormat = "Default";
        if (bank.TryUpdate() != Level::Benign)
            message(data::warning_error_text() + " Saving GLBank", "Error", Icon::Exclamation);
    }
    if (GLBK.CheckFormat.clip() != "Default") {
        m.CheckFormat = GLBK.CheckFormat.str();
        m.CheckLayoutFile = GLBK.LayoutFile.str();
    }
}

// Every format report steps through the definitions and prints once on the first: an empty file
// gets a row for the printing. Answers its id, 0 when none was needed.
std::uint32_t add_limits_row() {
    auto& f = Access_PRLimits();
    f.Set();
    if (f.Next() == Level::Benign) return 0;
    PRLIM = PRLimitsRecord{};
    PRLIM.LimitID = 1;
    return f.TryInsert() == Level::Benign ? 1u : 0u;
}

void remove_limits_row(std::uint32_t id) {
    if (!id) return;
    PRLIM = PRLimitsRecord{};
    PRLIM.LimitID = id;
    if (Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == Level::Benign) (void)Access_PRLimits().TryDelete();
}

// The designed layout: the rows are built here; the report writer gets the layout's folder and
// file name, cut at the last separator.
void run_designed_layout() {
    const std::string file = PaycheckModule().CheckLayoutFile.clip();
    if (file.empty() || !file_exists(file)) {
        message("Vellumark filename: " + file + " does not exist.", "Check Format", Icon::Exclamation);
        return;
    }
    (void)call("CREATEPRCPRINT");
    auto& writer = rw::report_writer_settings();
    const auto cut = file.find_last_of("\\/");
    std::string why;
    if (!keep_path(writer.REPORTSEARCHPATH,
                   cut == std::string::npos ? std::string() : file.substr(0, cut + 1), why) ||
        !keep_path(writer.REPORTFILENAME, cut == std::string::npos ? file : file.substr(cut + 1), why)) {
        message(why, "Check Format", Icon::Exclamation);
        return;
    }
    writer.REPORTEDITACTION = 0;
    (void)call("PrintPRCheckVL");
}

void run_format() {
    const std::string code = PaycheckModule().CheckFormat.clip();
    std::string procedure = CheckFormatProcedure(code);
    if (procedure.empty()) {
        message("Please select a check format in Payroll setup!", "Check Format", Icon::Exclamation);
        return;
    }
    if (code == kDesignedLayoutCode) {
        run_designed_layout();
        return;
    }
    if (procedure == "PrintPRCkCustom" &&
        get_ini(kSetupSection, kCustomVariantKey, "", CheckSetupIni()) == "KV")
        procedure = "PrintPRCkCustomKV";
    if (!call(procedure))
        message("The check format " + procedure + " is not available.", "Check Format", Icon::Exclamation);
}

// When a file was last written; nothing when it does not exist.
std::optional<std::filesystem::file_time_type> written_at(const std::string& file) {
    std::error_code error;
    const auto t = std::filesystem::last_write_time(native_path(file), error);
    if (error) return std::nullopt;
    return t;
}

struct PrintedRow {
    std::uint32_t employee = 0;
    bool voucher = false;
    std::string number;
    Day period_end = 0;
};

// The rows of this pass in file order: the pass's PDF holds one page per row. They are the rows
// of the latest build on this thread (its run); other users' rows and rows left by an earlier
// build have no page here.
std::vector<PrintedRow> printed_rows() {
    std::vector<PrintedRow> rows;
    // A format that built its checks itself listed its pages.
    if (!PaycheckModule().SelfPrintedChecks.empty()) {
        for (const SelfPrintedCheck& c : PaycheckModule().SelfPrintedChecks) {
            std::string number = c.Number;
            std::replace_if(
                number.begin(), number.end(), [](char ch) { return ch == '/' || ch == '\\'; }, '_');
            rows.push_back({c.EmployeeID, c.Voucher, number, c.PeriodEndDate});
        }
        return rows;
    }
    const std::uint32_t run = CheckRowsModule().CheckPrintRunID;
    if (run == 0) return rows;
    auto& f = Access_PRCPrint();
    f.Clear();
    PRCP.RunID = run;
    f.Set(PRCP_KEYRUNID, PRCP_KEYRUNID);
    while (f.Next() == Level::Benign && PRCP.RunID == run) {
        std::string number = PRCP.CheckNumber.clip();
        const auto digits = number.find_first_not_of('0');
        number.erase(0, digits == std::string::npos ? number.size() : digits);
        // A file name stays in the check folder whatever the number holds.
        std::replace_if(
            number.begin(), number.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
        rows.push_back({PRCP.EmployeeID, PRCP.Type.clip() == "D", clip(number), PRCP.PeriodEndDate});
    }
    return rows;
}

bool queued(std::uint32_t employee) {
    auto& q = PaycheckModule().VoucherEmailQueue;
    q.buffer().EmployeeID = employee;
    return q.get(asc(&VoucherEmailEntry::EmployeeID));
}

// Protects a voucher with its employee's password. The password is kept sealed and read back
// here; a voucher whose password cannot be read is not left behind unprotected.
bool protect_voucher(const std::string& file, std::uint32_t employee) {
    const auto password = core::voucher_password::Reveal(employee);
    if (!password) {
        (void)remove_file(file);
        return false;
    }
    if (password->empty()) return true;
    core::PDFToolsClass doc;
    doc.Init();
    // The document is written with AES-256 whatever level is asked for; the permissions allow
    // everything but changes that need the owner.
    bool ok = doc.Read(file) == 0 && doc.SetPassword(*password, "", -4, 256) == 0 && doc.Write(file) == 0;
    if (!ok) (void)remove_file(file);
    return ok;
}

void queue_voucher(const PrintedRow& row, const std::string& file) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = row.employee;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) PRE = PREmpRecord{};
    const bool locked = core::voucher_password::IsSet(row.employee);
    if (locked && !protect_voucher(file, row.employee)) return;
    VoucherEmailEntry e;
    e.EmployeeID = row.employee;
    e.FirstName = PRE.FirstName.clip();
    e.LastName = PRE.LastName.clip();
    std::string name = PRE.FullName.clip();
    name.erase(std::remove(name.begin(), name.end(), ','), name.end());
    e.Name = name;
    e.Email = PRE.Email.clip();
    const bool valid = PRE.Email.clip().find('@') != std::string::npos;
    e.Status = valid ? "Valid" : "Invalid";
    e.Tag = valid ? 1 : 0;
    e.TagIcon = valid ? 2 : 1;
    e.Locked = locked ? 1 : 0;
    e.LockIcon = locked ? 3 : 1;
    e.CheckNumber = row.number;
    e.Attachments = file;
    e.AttachmentMarker = "1";
    e.PeriodEndDate = row.period_end;
    PaycheckModule().VoucherEmailQueue.add(e);
}

// One file per check and voucher: page n of the pass's PDF for this user's row n; the copies of
// one check (consecutive rows of one employee and one number) give one file, from the first of
// them. An employee's separate checks have numbers of their own.
void split(const std::string& pdf) {
    (void)Access_PRCPrint().UseFile();
    (void)Access_PREmp().UseFile();
    const std::vector<PrintedRow> rows = printed_rows();
    core::PDFToolsClass source;
    source.Init();
    if (source.Read(pdf) != 0) return;
    const int pages = source.PageCount();
    const std::string folder = CheckFileFolder();
    std::optional<std::pair<std::uint32_t, std::string>> last;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrintedRow& row = rows[i];
        const int page = static_cast<int>(i) + 1;
        if (last && last->first == row.employee && last->second == row.number) continue;
        if (page > pages) break;
        const std::string file = folder + (row.voucher ? "Voucher #" : "Paycheck #") + row.number + ".pdf";
        (void)remove_file(file);
        {
            core::PDFToolsClass one;
            one.Init();
            (void)one.InsertPagesFrom(source, -1, page, page);
            (void)one.Write(file);
        }
        last = {row.employee, row.number};
        if (file_exists(file) && row.voucher && !queued(row.employee)) queue_voucher(row, file);
    }
}

thread_local std::optional<VoucherPaper> t_voucher_paper;

std::optional<VoucherPaper> take_voucher_paper() {
    std::optional<VoucherPaper> answer = std::move(t_voucher_paper);
    t_voucher_paper.reset();
    return answer;
}

}  // namespace

VoucherPaper AskVoucherPaperAhead() {
    t_voucher_paper.reset();
    auto& m = PaycheckModule();
    bool deposits = false;
    for (const PayListEntry& e : m.PayListQueue) deposits = deposits || e.DirectDeposit != 0;
    if (!deposits || m.ReplacementPDFRun == 1) return {};
    // The window sets the first number of blank-paper vouchers as the dispatch would at the
    // voucher pass: the checks keep theirs until then.
    const Decimal first_check = m.FIRSTCHECK;
    const std::string prefix = m.VoucherPrefix.clip();
    m.VOUCHERPAPER = "Blank";
    m.VOUCHERCOMPANYADDRESS = 1;
    m.CheckRunCancelled = 1;
    (void)call("DDepPaperWindow");
    VoucherPaper answer;
    answer.cancelled = m.CheckRunCancelled == 1;
    answer.blank = m.VOUCHERPAPER.clip() == "Blank";
    answer.prefix = m.VoucherPrefix.clip();
    answer.first = m.VOUCHERNUMBER;
    m.FIRSTCHECK = first_check;
    m.VoucherPrefix = prefix;
    t_voucher_paper = answer;
    return answer;
}

VoucherPaper* VoucherPaperAhead() {
    return t_voucher_paper ? &*t_voucher_paper : nullptr;
}

void ForgetVoucherPaper() {
    t_voucher_paper.reset();
}

std::string CheckSetupIni() {
    std::error_code error;
    const std::string ini = clip(INIPATH);
    if (!ini.empty() && std::filesystem::is_directory(native_path(ini), error))
        return join_path(ini, "TarnockSetup.ini");
    return join_path(split_path(ini).folder, "TarnockSetup.ini");
}

std::string PassPdfFile() {
    return CheckFileFolder() +
           (PaycheckModule().CheckPrintMode.clip() == "Vouchers" ? kVouchersPdf : kChecksPdf);
}

std::string CheckFormatProcedure(std::string_view code) {
    const std::string c = clip(code);
    for (const auto& f : kFormats)
        for (const char* one : f.codes)
            if (one && c == one) return f.procedure;
    return {};
}

void PrintCheckServer() {
    auto& m = PaycheckModule();
    if (m.ReplacementPDFRun == 0) m.VoucherPrefix = "";
    const std::uint32_t limits_row = add_limits_row();
    const SystemsRecord sys = company();
    if (m.ReplacementPDFRun == 1) {
        m.CheckFormat = sys.PRCheckFormat.str();
        m.CheckLayoutFile = sys.PRCheckFilename.str();
    }
    if (DECIMALVARIABLE == Decimal(3)) {
        m.PayListQueue.free();
        take_bank_format(sys);
    } else if (DECIMALVARIABLE == Decimal(1)) {
        m.CheckFormat = sys.PRCheckFormat.str();
    }
    const framework::PrinterChoice printer = framework::printer_target();

    bool checks = m.PayListQueue.records() == 0, vouchers = false;
    for (const auto& e : m.PayListQueue) (e.DirectDeposit ? vouchers : checks) = true;
    const int first = checks ? 1 : 2, last = vouchers ? 2 : 1;
    (void)make_folder(CheckFileFolder());
    for (int pass = first; pass <= last; ++pass) {
        m.CheckPrintMode = last == 1 ? "All" : pass == 1 ? "Checks" : "Vouchers";
        if (pass == 1 && !sys.PRCheckPrinter.empty())
            framework::set_printer_target({.printer = sys.PRCheckPrinter.clip()});
        if (pass == 2) {
            if (std::optional<VoucherPaper> ahead = take_voucher_paper()) {
                if (ahead->cancelled) {
                    m.CheckRunCancelled = 1;
                    break;
                }
                m.VoucherPrefix = ahead->prefix;
                if (ahead->blank) m.FIRSTCHECK = ahead->first;
            } else {
                m.VOUCHERPAPER = "Blank";
                m.VOUCHERCOMPANYADDRESS = 1;
                if (m.ReplacementPDFRun != 1) {
                    m.CheckRunCancelled = 1;
                    (void)call("DDepPaperWindow");
                    if (m.CheckRunCancelled == 1) break;
                }
            }
            if (m.VOUCHERPAPER.clip() == "Blank") framework::set_printer_target(printer);
        }
        // A format that makes no PDF of its own must not leave an earlier printing's to be cut.
        const std::string own = CheckFileFolder() + (pass == 1 ? kChecksPdf : kVouchersPdf);
        const std::string other = CheckFileFolder() + (pass == 1 ? kVouchersPdf : kChecksPdf);
        (void)remove_file(own);
        const auto other_before = written_at(other);
        PDFFILENAME = PassPdfFile();
        m.SelfPrintedChecks.clear();
        run_format();
        m.VoucherEmailQueue.free();
        // The pass's PDF; a format that named it after the voucher paper instead of the pass
        // wrote the other name, and counts only when this pass wrote it.
        PDFFILENAME = own;
        if (!file_exists(own) && file_exists(other) && written_at(other) != other_before) PDFFILENAME = other;
        if (file_exists(PDFFILENAME)) split(PDFFILENAME);
    }
    m.SelfPrintedChecks.clear();
    remove_limits_row(limits_row);
    if (framework::printer_target().printer != printer.printer) framework::set_printer_target(printer);
}

namespace {

// What a sample printing changes of the run's settings, put back when it ends.
class SampleRunSettings {
  public:
    SampleRunSettings()
        : module_(PaycheckModule()),
          amount_(DECIMALVARIABLE),
          pdf_(PDFFILENAME),
          make_pdf_(core::MAKEPDF),
          view_pdf_(core::VIEWPDF),
          search_path_(rw::report_writer_settings().REPORTSEARCHPATH.str()),
          file_name_(rw::report_writer_settings().REPORTFILENAME.str()),
          edit_(rw::report_writer_settings().REPORTEDITACTION.load()) {}
    ~SampleRunSettings() {
        auto& m = PaycheckModule();
        m.CheckFormat = module_.CheckFormat;
        m.CheckLayoutFile = module_.CheckLayoutFile;
        m.ReplacementPDFRun = module_.ReplacementPDFRun;
        m.AlignmentRun = module_.AlignmentRun;
        m.CheckPrintMode = module_.CheckPrintMode;
        m.VoucherPrefix = module_.VoucherPrefix;
        m.CHECKDATE = module_.CHECKDATE;
        m.FIRSTCHECK = module_.FIRSTCHECK;
        m.SelfPrintedChecks = module_.SelfPrintedChecks;
        DECIMALVARIABLE = amount_;
        PDFFILENAME = pdf_;
        core::MAKEPDF = make_pdf_;
        core::VIEWPDF = view_pdf_;
        auto& writer = rw::report_writer_settings();
        writer.REPORTSEARCHPATH = search_path_;
        writer.REPORTFILENAME = file_name_;
        writer.REPORTEDITACTION = edit_;
    }
    SampleRunSettings(const SampleRunSettings&) = delete;
    SampleRunSettings& operator=(const SampleRunSettings&) = delete;

  private:
    struct Kept {
        explicit Kept(const PaycheckModuleState& m)
            : CheckFormat(m.CheckFormat.str()),
              CheckLayoutFile(m.CheckLayoutFile.str()),
              ReplacementPDFRun(m.ReplacementPDFRun),
              AlignmentRun(m.AlignmentRun),
              CheckPrintMode(m.CheckPrintMode.str()),
              VoucherPrefix(m.VoucherPrefix.str()),
              CHECKDATE(m.CHECKDATE),
              FIRSTCHECK(m.FIRSTCHECK),
              SelfPrintedChecks(m.SelfPrintedChecks) {}
        std::string CheckFormat, CheckLayoutFile;
        std::uint8_t ReplacementPDFRun, AlignmentRun;
        std::string CheckPrintMode, VoucherPrefix;
        Day CHECKDATE;
        Decimal FIRSTCHECK;
        std::vector<SelfPrintedCheck> SelfPrintedChecks;
    } module_;
    Decimal amount_;
    std::string pdf_;
    std::uint8_t make_pdf_, view_pdf_;
    std::string search_path_, file_name_;
    std::int32_t edit_;
};

}  // namespace

std::vector<StockFormat> StockFormats() {
    std::vector<StockFormat> formats;
    for (const auto& f : kFormats) {
        formats.push_back({f.codes[0], f.codes[0], f.procedure});
        if (std::string_view(f.procedure) == "PrintPRCkCustom")
            formats.push_back({std::string(f.codes[0]) + " KV", f.codes[0], "PrintPRCkCustomKV"});
    }
    return formats;
}

bool PrintSampleCheckPdf(const StockFormat& format, const std::string& layout_file, const std::string& pdf) {
    const SampleRunSettings restore;
    auto& m = PaycheckModule();
    // The formats write the pass's PDF at a fixed name in the check folder: the sample is drawn in
    // a folder of the run's own, so an earlier printing's PDF there is never touched, and a killed
    // sample leaves only that folder, which the next sample sweeps.
    const RunFolder work("check-sample");
    if (!work.ok()) return false;
    const core::CheckFolderScope drawn_in(work.path());
    const std::string pass = CheckFileFolder() + kChecksPdf;
    // The sample build (1) in a PDF-only run: nothing is printed, previewed or numbered.
    m.CheckFormat = format.code;
    m.CheckLayoutFile = layout_file;
    m.ReplacementPDFRun = 1;
    m.AlignmentRun = 1;
    m.CheckPrintMode = "All";
    m.VoucherPrefix = "";  // a check, not a voucher: the pass PDF of checks
    m.SelfPrintedChecks.clear();
    DECIMALVARIABLE = Decimal(1);
    PDFFILENAME = pass;
    const std::uint32_t limits_row = add_limits_row();
    if (format.code == kDesignedLayoutCode)
        run_designed_layout();
    else if (!call(format.procedure))
        message("The check format " + format.procedure + " is not available.", "Check Format",
                Icon::Exclamation);
    remove_limits_row(limits_row);

    if (!file_exists(pass)) return false;
    (void)make_folder(split_path(pdf).folder);
    return copy_whole_file(pass, pdf).ok();
}

namespace {
Value print_check_server_entry(std::span<const Value>) {
    PrintCheckServer();
    return Value{};
}
}  // namespace

QALPR_PROCEDURE(PRINTCHECKSERVER, Process, "", &print_check_server_entry);

}  // namespace qal::paychecks
