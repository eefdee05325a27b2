#include "reports/compliance/glaudit/DemoLBAudit.h"

#include "core/ReportServer.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/runtime/files.h"
#include "reports/compliance/glaudit/AuditDemo.h"

namespace qal::reports::compliance::glaudit {

namespace {

constexpr const char* kQuarterFrom = "10/1/2026";
constexpr const char* kQuarterTo = "12/31/2026";

bool lb_demo_failed(std::string& report, const std::string& what) {
    report += "GL audit: " + what + "\n";
    return false;
}

}  // namespace

bool DemoLBAudit(std::string& report) {
    int lines = 0;
    for (Access_PRDetail().Set(); Access_PRDetail().Next() == data::Level::Benign;)
        if (!PRDET.LiabID.clip().empty()) ++lines;
    if (lines == 0) return lb_demo_failed(report, "no posted line carries a liability class");
    report += "GL audit: " + std::to_string(lines) + " posted lines carry a liability class\n";
    const std::string folder = core::report_pdf_folder();
    const std::uint8_t preview = GLO.PRINTPREVIEW;
    GLO.PRINTPREVIEW = 1;
    struct Print {
        const char* title;
        const char* type;
        const char* pdf;
    };
    for (const Print& p : {Print{"Demo GL Audit by State", "Liab Audit by State", kDemoGLStatePdf},
                           Print{"Demo GL Audit by Job", "Liab Audit by Job", kDemoGLJobPdf}}) {
        const std::string pdf = join_path(folder, p.pdf);
        int pages = 0;
        const std::string problem =
            add_and_print_demo_audit({"BrowseLBAuditLimits", "UpdateLBAuditLimits", p.title, p.type, nullptr,
                                      kQuarterFrom, kQuarterTo, pdf},
                                     pages);
        if (!problem.empty() || pages == 0 || !file_exists(pdf)) {
            GLO.PRINTPREVIEW = preview;
            return lb_demo_failed(
                report, p.title + std::string(": ") + (problem.empty() ? "no PDF was made" : problem));
        }
        report += "GL audit: " + std::string(p.pdf) + " written to " + pdf + "\n";
    }
    GLO.PRINTPREVIEW = preview;
    return true;
}

}  // namespace qal::reports::compliance::glaudit
