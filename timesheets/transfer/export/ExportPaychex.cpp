// "Export Timesheets for transfer to Paychex": the pay lines of the tagged batches' timesheets as
// "spi_" + the day + "_" + the Paychex company id + ".txt" in the remembered transfer folder,
// written whole or not at all.
#include <string>
#include <vector>

#include "core/ExportFileName.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/framework/binding.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "timesheets/transfer/export/ExportBatches.h"
#include "timesheets/transfer/export/ServiceExportWindow.h"

namespace qal::transfer {

// The pay rows of one line: one "Hourly" row per kind of hours, else one row of its amount.
struct PaychexRow {
    Decimal hours, rate, amount;
    std::string component;
};
std::vector<PaychexRow> PaychexRows(const PRTimDetRecord& l) {
    std::vector<PaychexRow> rows;
    const std::pair<Decimal, double> kinds[] = {
        {l.REGHOURS, l.REGRATE}, {l.OVTHOURS, l.OVTRATE}, {l.PREMIUMHOURS, l.PREMIUMRATE}};
    for (const auto& [hours, rate] : kinds) {
        if (hours.is_zero()) continue;
        const Decimal r = Decimal::from_double(rate, 6).rounded(3);
        rows.push_back({hours, r, (hours * r).rounded(2), "Hourly"});
    }
    if (!rows.empty()) return rows;
    const char* component = l.RecordType == 3   ? "Taxable Other Pay"
                            : l.RecordType == 4 ? "NonTaxable Other Pay"
                            : l.RecordType == 5 ? "Deduction"
                            : l.RecordType == 6 ? "Salary"
                                                : nullptr;
    if (component) rows.push_back({Decimal(0), Decimal(0), l.AMOUNT, component});
    return rows;
}

std::string PaychexFileName(std::string_view folder, Day day, std::string_view company) {
    return join_path(clip(folder), "spi_" + format_date(day, "@d02").substr(0, 2) +
                                       format_date(day, "@d02").substr(3, 2) +
                                       format_date(day, "@d02").substr(6, 4) + "_" + clip(company) + ".txt");
}

namespace {

using namespace framework;
using K = ControlKind;

constexpr const char* kSection = "Dornvale Tarnock";
constexpr ControlSpec kPaychexControls[] = {
    {K::Prompt, "?COMPANY:PROMPT", "Paychex Company ID"},
    {K::Entry, "?COMPANY", "", "", "@s4"},
};

class ExportPaychex final : public ServiceExportWindow {
  public:
    ExportPaychex()
        : ServiceExportWindow(
              {"ExportPaychex", "P151$WINDOW", "Export Timesheets for transfer to Paychex",
               "This process will create an export file necessary for connection with the Paychex "
               "payroll service. Clicking the Proceed button will create the following files in the "
               "following folder:",
               "Paychex Transfer Folder", "", "Select a Folder for Paychex Transfer"},
              kPaychexControls) {
        control("?COMPANY").bind(bind(company_));
    }

  protected:
    void load_settings() override {
        company_ = cut(get_ini(kSection, "Paychex Company ID", "", ini_file()), 4);
        division_ = get_ini(kSection, "Paychex Division", "", ini_file());
        branch_ = get_ini(kSection, "Paychex Branch", "", ini_file());
    }
    void save_settings() override {
        (void)put_ini(kSection, "Paychex Company ID", clip(company_), ini_file());
        (void)put_ini(kSection, "Paychex Division", division_, ini_file());
        (void)put_ini(kSection, "Paychex Branch", branch_, ini_file());
    }

    void proceed() override {
        if (clip(company_).empty()) {
            message("Please enter a Paychecx Company ID.", "Missing ID", Icon::Information);
            select("?COMPANY");
            return;
        }
        const core::ExportTarget place =
            core::export_target(folder(), PaychexFileName({}, today(), company_));
        if (!place.ok()) {
            TellExportFailed(place.error);
            return;
        }
        const std::string& target = place.path;
        std::vector<std::string> lines{
            "Company ID,Worker ID,Job Number,Pay Component,Line Date,Hours,Rate,Amount"};
        ForEachExportedLine(TaggedBatches(), [&](const PRTimHdRecord&, const PREmpRecord& e,
                                                 const PRTimDetRecord& l) {
            const std::string worker =
                e.ExternalID.empty() ? std::to_string(e.EmployeeID) : clip(cut(e.ExternalID.str(), 10));
            for (const auto& r : PaychexRows(l))
                lines.push_back(clip(COMPANYID) + "," + worker + "," + l.JobID.clip() + "," + r.component +
                                "," + format_date(l.Date, "@d02") + "," + PlainNumber(r.hours) + "," +
                                PlainNumber(r.rate) + "," + PlainNumber(r.amount));
            return true;
        });
        std::string error;
        if (!WriteResultFile(target, lines, error)) {
            TellExportFailed(error);
            return;
        }
        TellExported(folder());
    }

  private:
    std::string company_, division_, branch_;
};

}  // namespace

QALPR_WINDOW(ExportPaychex, Window);

}  // namespace qal::transfer
