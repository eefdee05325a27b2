// "Export Timesheets for transfer to ADP": the lines of the tagged batches' timesheets as
// "ADP_Time_Export.csv" in the remembered transfer folder, written whole or not at all; a salary
// or taxable other-pay line carries its amount, so no pay of the batch stays behind. An
// amount the file's eight places cannot hold, or a negative one, stops the export naming the
// employee and the period instead of being written wrong.
#include <optional>
#include <string>
#include <vector>

#include "core/ExportFileName.h"
#include "core/ProcedureRegistration.h"
#include "platform/runtime/files.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "timesheets/transfer/export/ExportBatches.h"
#include "timesheets/transfer/export/ServiceExportWindow.h"

namespace qal::transfer {

// The ADP file number: the external id (its first six characters, or padded with zeros to six),
// else the employee id as six digits.
std::string AdpFileNumber(const PREmpRecord& e) {
    const std::string external = e.ExternalID.clip();
    if (external.empty()) {
        std::string id = std::to_string(e.EmployeeID);
        return id.size() < 6 ? std::string(6 - id.size(), '0') + id : id;
    }
    if (external.size() > 6) return left_justify(external).substr(0, 6);
    return std::string(6 - external.size(), '0') + external;
}

// An amount in "n_8.2b": empty for zero; nullopt when it is negative or too wide.
std::optional<std::string> AdpAmount(const Decimal& v) {
    if (v.is_zero()) return std::string();
    if (v < Decimal(0) || !fits_picture(v, "@n_8.2")) return std::nullopt;
    return trim(format(v, "@n_8.2"));
}

namespace {

constexpr const char* kAdpHeader =
    "Co Code,Batch ID,File #,Temp Cost Number,Reg Hours,O/T Hours,Reg Earnings,O/T Earnings,Hours 3 "
    "Code,Hours 3 "
    "Amount,Earnings 3 Code,Earnings 3 Amount,Adjust Ded Code,Adjust Ded Amount,Special Action";

std::string mmddyyyy(Day d) {
    const std::string ymd = format_date(d, "@d12");
    return ymd.size() == 8 ? ymd.substr(4, 4) + ymd.substr(0, 4) : std::string(8, '0');
}

class ExportADP final : public ServiceExportWindow {
  public:
    ExportADP()
        : ServiceExportWindow(
              {"ExportADP", "P240$WINDOW", "Export Timesheets for transfer to ADP",
               "This process will create export files necessary for connection with the ADP payroll "
               "service. Clicking the Proceed button will create a text file in the following folder:",
               "ADP Transfer Folder", "C:\\Rapid", "Select a Folder for ADP Transfer"}) {}

  protected:
    void proceed() override {
        std::vector<std::string> lines{kAdpHeader};
        std::string refused;
        const auto batches = TaggedBatches();
        ForEachExportedLine(batches, [&](const PRTimHdRecord& h, const PREmpRecord& e,
                                         const PRTimDetRecord& l) {
            if (l.RecordType == 4 || l.RecordType == 5) return true;
            // pay without hours leaves in the earnings field of its kind: a salary as regular
            // earnings, taxable other pay as the third earnings under its own code
            const bool salary = l.RecordType == 6, other_pay = l.RecordType == 3 && !l.AMOUNT.is_zero();
            const Decimal amounts[] = {l.REGHOURS,
                                       l.OVTHOURS,
                                       salary ? l.REGEARNINGS + l.AMOUNT : Decimal(l.REGEARNINGS),
                                       l.OVTEARNINGS,
                                       l.PREMIUMHOURS,
                                       other_pay ? l.PREMIUMEARNINGS + l.AMOUNT : Decimal(l.PREMIUMEARNINGS)};
            std::string cells[6];
            for (int i = 0; i < 6; ++i) {
                const auto text = AdpAmount(amounts[i]);
                if (!text) {
                    refused = "The amount " + amounts[i].to_string(2) + " of employee " +
                              std::to_string(e.EmployeeID) + " " + e.FullName.clip() + ", period ending " +
                              format_date(h.ENDDATE, "@d02") +
                              ", cannot be written in the ADP file.|No export file was created.";
                    return false;
                }
                cells[i] = *text;
            }
            lines.push_back("RFX," + mmddyyyy(h.ENDDATE) + "," + AdpFileNumber(e) + ",," + cells[0] + "," +
                            cells[1] + "," + cells[2] + "," + cells[3] + ",Prem Hours," + cells[4] + "," +
                            (other_pay ? "Taxable Other Pay" : "Prem Earnings") + "," + cells[5] + ",,,");
            return true;
        });
        if (!refused.empty()) {
            TellExportFailed(refused);
            return;
        }
        if (lines.size() == 1) {
            TellExportFailed("No export file was created.");
            return;
        }
        const core::ExportTarget place = core::export_target(folder(), "ADP_Time_Export.csv");
        if (!place.ok()) {
            TellExportFailed(place.error + "|No export file was created.");
            return;
        }
        const std::string& target = place.path;
        std::string error;
        if (!WriteResultFile(target, lines, error)) {
            TellExportFailed(error + "|No export file was created.");
            return;
        }
        TellExported(folder());
        ShowTextFile(target);
    }
};

}  // namespace

QALPR_WINDOW(ExportADP, Window);

}  // namespace qal::transfer
