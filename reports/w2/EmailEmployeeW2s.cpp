// The employees' own W-2 PDFs, cut from the employee copies (one page a W-2 record) and mailed.
// A W-2 is only ever sent protected: by the employee's voucher password (AES-256, a random owner
// password), or, for an employee without one, as a copy whose SSN is masked.
#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "core/CheckFileFolder.h"
#include "core/EmployeeSecrets.h"
#include "core/PDFToolsClass.h"
#include "platform/data/globals.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/w2/W2Records.h"
#include "reports/w2/W2Run.h"

namespace qal::reports::w2 {
namespace {

std::string random_owner_password() {
    std::random_device rd;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 32; ++i) s += kHex[rd() % 16];
    return s;
}

// The employee's pages (1-based) of the employee copies, in order.
std::map<std::uint32_t, std::vector<int>> pages_by_employee(const W2RecordQueue& rows) {
    std::map<std::uint32_t, std::vector<int>> out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const std::uint32_t employee = rows.employee_at(i); employee != 0)
            out[employee].push_back(static_cast<int>(i) + 1);
    return out;
}

// Writes the employee's file from the source's pages; false (file removed) on any failure.
bool write_employee_pdf(core::PDFToolsClass& source, const std::vector<int>& pages, const std::string& file,
                        const std::string& password) {
    (void)remove_file(file);
    core::PDFToolsClass one;
    one.Init();
    for (const int page : pages)
        if (one.InsertPagesFrom(source, -1, page, page) != 0) return false;
    if (!password.empty() && one.SetPassword(password, random_owner_password(), -4, 256) != 0) return false;
    if (one.Write(file) != 0 || !file_exists(file)) {
        (void)remove_file(file);
        return false;
    }
    return true;
}

}  // namespace

void EmailEmployeeW2s() {
    W2RunData& run = W2Run();
    TAGQUE2.free();
    const std::string full_pdf = run.employee_pdf;
    const std::string masked_pdf = run.employee_masked_pdf;
    if (full_pdf.empty()) return;
    std::vector<std::string> written, failed;
    // Whatever way the mailing ends, no W-2 file of the run is left behind.
    struct Cleanup {
        W2RunData& run;
        std::vector<std::string>& files;
        ~Cleanup() {
            for (const std::string& f : files) (void)remove_file(f);
            run.employee_pdf.clear();
            run.employee_masked_pdf.clear();
            run.mail_folder.reset();
        }
    } cleanup{run, written};
    core::PDFToolsClass full, masked;
    full.Init();
    masked.Init();
    const bool have_full = full.Read(full_pdf) == 0;
    const bool have_masked = !masked_pdf.empty() && masked.Read(masked_pdf) == 0;
    // Cut into the run's own private folder, beside the copies they are cut from, and named to the
    // e-mail window from there.
    const std::string folder =
        run.mail_folder && run.mail_folder->ok() ? run.mail_folder->path() : std::string();
    const core::W2MailFolderScope mailed_from(folder);
    for (const auto& [employee, pages] : pages_by_employee(run.W2Queue)) {
        const std::string file = folder + "W2_Emp_" + std::to_string(employee) + ".pdf";
        const auto password = core::voucher_password::Reveal(employee);
        bool ok = false;
        if (folder.empty())
            ok = false;
        else if (password && !password->empty())
            ok = have_full && write_employee_pdf(full, pages, file, *password);
        else if (password)
            ok = have_masked && write_employee_pdf(masked, pages, file, "");
        if (!ok) {
            failed.push_back(std::to_string(employee));
            continue;
        }
        written.push_back(file);
        TAGQUE2.add(TagQueueRow{employee});
        for (const int page : pages) {
            const auto at = static_cast<std::size_t>(page - 1);
            W2Record r = run.W2Queue[at];
            r.W2PDFFILENAME = file;
            run.W2Queue.set(at, r);
        }
    }
    if (!failed.empty()) {
        std::string ids;
        for (const std::string& id : failed) ids += (ids.empty() ? "" : ", ") + id;
        message("The W-2 PDF of these employees could not be made, so they are not mailed:|" + ids,
                "Email W-2s", Icon::Exclamation);
    }
    if (TAGQUE2.records() > 0) {
        const std::string kept = ReportFilter.str();
        ReportFilter = "W2s";
        (void)ProcedureTable::instance().call("EmailVouchers");
        ReportFilter = kept;
    }
}

}  // namespace qal::reports::w2
