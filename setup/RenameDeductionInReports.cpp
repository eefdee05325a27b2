#include "setup/RenameDeductionInReports.h"
#include "platform/data/error_manager.h"

#include "platform/data/errors.h"
#include "platform/data/records/CRDETAIL.h"
#include "platform/data/records/CRHeader.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::setup {
namespace {

// Every occurrence replaced; false when there was none.
bool replace_all(std::string& text, const std::string& from, const std::string& to) {
    bool any = false;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        any = true;
    }
    return any;
}

void report_failure(const char* file) {
    data::ShowFailure(clip(data::error()) + " Saving " + file);
}

void rename_lines(std::uint32_t header, const std::string& old_name, const std::string& new_name) {
    const std::string from = "{" + old_name + "}", to = "{" + new_name + "}";
    auto& lines = Access_CRDETAIL();
    CRD = CRDETAILRecord{};
    CRD.HeaderID = header;
    lines.Set(CRD_KEYREPORTID, CRD_KEYREPORTID);
    while (lines.Next() == data::Level::Benign && CRD.HeaderID == header) {
        bool changed = false;
        if (CRD.LineCaption.clip() == old_name) {
            CRD.LineCaption = new_name;
            changed = true;
        }
        std::string expression = CRD.LineExpression.clip();
        if (replace_all(expression, from, to)) {
            CRD.LineExpression = expression;
            changed = true;
        }
        if (changed && lines.TryUpdate() != data::Level::Benign) report_failure("CRDetail");
    }
}

}  // namespace

void RenameDeductionInReports(const std::string& old_name, const std::string& new_name) {
    const std::string from = "{" + old_name + "}", to = "{" + new_name + "}";
    auto& headers = Access_CRHeader();
    (void)headers.UseFile();
    (void)Access_CRDETAIL().UseFile();
    headers.Set();
    while (headers.Next() == data::Level::Benign) {
        if (CRH.ReportName.clip() != "Earnings Detail") continue;
        const std::uint32_t id = CRH.ReportID;
        std::string text = CRH.ReportText.clip();
        if (replace_all(text, from, to)) {
            CRH.ReportText = text;
            if (headers.TryUpdate() != data::Level::Benign) report_failure("CRHeader");
        }
        rename_lines(id, old_name, new_name);
    }
}

}  // namespace qal::setup
