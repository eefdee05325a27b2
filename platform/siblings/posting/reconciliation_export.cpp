#include "platform/siblings/posting/reconciliation_export.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <system_error>

#include "platform/data/records/GLTrans.h"
#include "platform/data/records/JCLimits.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PostLog.h"
#include "platform/runtime/csv_field.h"
#include "platform/runtime/files.h"
#include "platform/runtime/whole_file.h"
#include "platform/runtime/xml_document.h"
#include "platform/runtime/xml_text.h"

namespace qal::posting {

using data::Level;

namespace {

constexpr const char* kReport = "AP Check Export";
// The posting log's line of a check run.
constexpr const char* kCheckRunPosting = "PR Check Run Posting";

struct Definition {
    std::string file;
    char format = 'F';
};

// The first enabled definition of the checking account.
std::optional<Definition> definition_for(const std::string& checking) {
    auto& l = Access_JCLimits();
    l.Clear();
    JCL.Report = kReport;
    JCL.ReportTitle = kReport;
    l.Set(JCL_KEYREPORT, JCL_KEYREPORT);
    while (l.Next() == Level::Benign && JCL.Report.clip() == kReport && JCL.ReportTitle.clip() == kReport) {
        if (JCL.Enabled != 1 || JCL.Account.clip() != checking) continue;
        const std::string format = JCL.ExportFormat.clip();
        return Definition{JCL.ExportFile.clip(), format.empty() ? 'F' : format[0]};
    }
    return std::nullopt;
}

struct Payment {
    std::string check_no, date, amount, employee, payee;
};

std::string mmddyyyy(Day d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", month_of(d), day_of(d), year_of(d));
    return buf;
}

std::string separated(const Payment& p, char separator) {
    const auto cell = [&](std::string text) {
        if (separator == '\t') {
            for (char& c : text)
                if (c == '\t') c = ' ';
            return text;
        }
        return csv_field(text);
    };
    const std::string s(1, separator);
    return cell(p.check_no) + s + p.date + s + p.amount + s + p.employee + s + cell(p.payee);
}

// A one-sheet workbook in the XML spreadsheet form spreadsheet programs open as ".xls": a row of
// the sheet on a line of its own, CR LF ends.
std::string workbook(const std::vector<Payment>& payments) {
    XmlForm form;
    form.head = {R"(<?xml version="1.0"?>)", R"(<?mso-application progid="Excel.Sheet"?>)"};
    form.line_end = "\r\n";
    form.escapes = XmlEscapes::AllFive;
    form.layout = XmlLayout::Inline;
    XmlDocument doc("Workbook", form);
    XmlElement book = doc.root();
    book.attribute("xmlns", "urn:schemas-microsoft-com:office:spreadsheet")
        .attribute("xmlns:ss", "urn:schemas-microsoft-com:office:spreadsheet")
        .lay_out(XmlLayout::Rows);
    XmlElement sheet = book.child("Worksheet");
    sheet.attribute("ss:Name", "Checks");
    XmlElement table = sheet.child("Table");
    table.lay_out(XmlLayout::Rows);
    for (const Payment& p : payments) {
        XmlElement row = table.child("Row");
        const auto cell = [&row](const char* type, const std::string& v) {
            row.child("Cell").child("Data", v).attribute("ss:Type", type);
        };
        cell("String", p.check_no);
        cell("String", p.date);
        cell("Number", p.amount);
        cell("Number", p.employee);
        cell("String", p.payee);
    }
    return doc.text();
}

// The file of def, written whole from the payment rows among rows.
std::string write_export(const Definition& def, const std::vector<LedgerRow>& rows,
                         const std::string& checking) {
    std::vector<Payment> payments;
    auto& tr = Access_PRTrans();
    auto& emp = Access_PREmp();
    for (const LedgerRow& r : rows) {
        if (r.employee == 0 || r.account != checking) continue;
        Payment p;
        p.check_no = r.check_no;
        p.amount = (-r.amount).to_string(2);
        p.employee = std::to_string(r.employee);
        tr.Clear();
        PRTR.TransID = static_cast<std::int32_t>(r.trans_id);
        p.date = mmddyyyy(tr.TryFetch(PRTR_KEYTRANSID) == Level::Benign ? PRTR.CheckDate : r.date);
        emp.Clear();
        PRE.EmployeeID = r.employee;
        if (emp.TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign) p.payee = PRE.FullName.clip();
        payments.push_back(std::move(p));
    }
    std::string body;
    if (def.format == 'S') {
        body = workbook(payments);
    } else {
        const char separator = def.format == 'C' ? ',' : '\t';
        for (const Payment& p : payments) body += separated(p, separator) + "\r\n";
    }
    if (def.format == 'S')
        for (const Payment& p : payments)
            if (!xml_text(p.payee))
                return "the payee " + p.payee + " is not proper UTF-8, so no file was written.";
    // Whole and the user's alone: a reader never sees half a file.
    if (const FileResult w = write_whole_file(def.file, body); !w.ok()) return w.message;
    return {};
}

// The ledger rows of journal, in the order the posting wrote them.
std::vector<LedgerRow> journal_rows(std::uint32_t journal) {
    std::vector<LedgerRow> rows;
    auto& gl = Access_GLTrans();
    const Decimal number(static_cast<std::int64_t>(journal));
    gl.Clear();
    GLT.JournalNo = number;
    gl.Set(GLT_KEYJOURNALNO, GLT_KEYJOURNALNO);
    while (gl.Next() == Level::Benign && GLT.JournalNo.value() == number) {
        LedgerRow r;
        r.account = GLT.Account.clip();
        r.amount = GLT.Amount;
        r.employee = GLT.EmployeeID;
        r.check_no = GLT.CheckNo.clip();
        r.trans_id = GLT.PRTransID;
        r.date = GLT.Date;
        rows.push_back(std::move(r));
    }
    return rows;
}

// Whether the check run of journal was a run of checking: its paychecks name the account even when
// they were all vouchers drawn on the deposit account, whose file then holds no payment.
bool run_of(std::uint32_t journal, const std::string& checking) {
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.PaidJournalNo = static_cast<std::int32_t>(journal);
    tr.Set(PRTR_KEYPAIDJOURNALNO, PRTR_KEYPAIDJOURNALNO);
    while (tr.Next() == Level::Benign && PRTR.PaidJournalNo == static_cast<std::int32_t>(journal))
        if (PRTR.CheckingAccount.clip() == checking) return true;
    return false;
}

// The journals of the check runs still standing, latest first.
std::vector<std::uint32_t> check_run_journals() {
    std::set<std::uint32_t, std::greater<>> journals;
    auto& log = Access_PostLog();
    log.Set();
    while (log.Next() == Level::Benign)
        if (PLOG.Type.clip() == "P" && PLOG.Description.clip() == kCheckRunPosting)
            journals.insert(static_cast<std::uint32_t>(PLOG.JournalNo.value().to_int64()));
    return {journals.begin(), journals.end()};
}

}  // namespace

std::string export_reconciliation(const std::vector<LedgerRow>& rows, const std::string& checking) {
    const auto def = definition_for(checking);
    if (!def || def->file.empty()) return {};  // a blank name: the run was started knowing so
    return write_export(*def, rows, checking);
}

std::string reconciliation_file(const std::string& checking) {
    const auto def = definition_for(checking);
    return def ? def->file : std::string();
}

std::string export_reconciliation_of_journal(std::uint32_t journal, const std::string& checking) {
    return export_reconciliation(journal_rows(journal), checking);
}

std::string export_reconciliation_after_undo(const std::string& checking, bool existed_before) {
    const auto def = definition_for(checking);
    if (!def || def->file.empty()) return {};
    if (existed_before)
        for (const std::uint32_t journal : check_run_journals())
            if (run_of(journal, checking)) return write_export(*def, journal_rows(journal), checking);
    if (!file_exists(def->file)) return {};
    if (const FileResult r = remove_file(def->file); !r.ok()) return r.message;
    return {};
}

}  // namespace qal::posting
