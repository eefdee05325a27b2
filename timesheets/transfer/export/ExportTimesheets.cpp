// "Payroll Timesheet Export": every line of the highlighted batch's timesheets (PRBatch buffer)
// as one comma-separated line of a file the person names, optionally after a header line. The
// description is quoted with its quotes doubled and dates carry four-digit years, so the built-in
// import definition reads the file back whole.
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/records/PRBatch.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/csv_field.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "timesheets/transfer/export/ExportBatches.h"

namespace qal::transfer {

std::string QuotedDescription(std::string_view text) {
    return csv_field(clip(text), CsvQuote::Always);
}

// One exported line: 35 fields.
std::string TimesheetExportLine(const PREmpRecord& e, const PRTimDetRecord& l) {
    auto two = [](const auto& f) {
        std::string s = f.str();
        s.resize(2, ' ');
        return s;
    };
    const std::string n = ",";
    return std::to_string(l.EmployeeID) + n + e.ExternalID.clip() + n + format_date(l.Date, "@d02") + n +
           PlainNumber(l.REGHOURS) + n + PlainNumber(l.OVTHOURS) + n + PlainNumber(l.PREMIUMHOURS) + n +
           l.GLAccount.clip() + n + l.JobID.clip() + n + l.CostCode.clip() + n + l.EquipmentID.clip() + n +
           l.CostCategory.clip() + n + QuotedDescription(l.Description.str()) + n +
           std::to_string(l.RecordType) + n + std::to_string(l.DEDNUMBER) + n + l.CertID.clip() + n +
           l.WCID.clip() + n + two(l.WCState) + n + l.LiabID.clip() + n + two(l.LBState) + n + two(l.State) +
           n + two(l.UnempState) + n + l.Locality.clip() + n + l.Locality2.clip() + n +
           std::to_string(l.FRTable) + n + PlainNumber(l.FEDWITHHOLDINGAMOUNT) + n +
           PlainNumber(l.STATEWITHHOLDINGAMOUNT) + n + std::to_string(l.OTHERPAYID) + n +
           PlainNumber(l.REGEARNINGS) + n + PlainNumber(l.OVTEARNINGS) + n + PlainNumber(l.PREMIUMEARNINGS) +
           n + PlainNumber(l.AMOUNT) + n + PlainNumber(l.REGRATE) + n + PlainNumber(l.OVTRATE) + n +
           PlainNumber(l.PREMIUMRATE) + n + std::to_string(l.RecordType);
}

namespace {

using namespace framework;
using K = ControlKind;

constexpr const char* kExportHeader =
    "Employee ID,External Employee ID,Timesheet Date,Regular Hours,Overtime Hours,Premium Hours,GL "
    "Account,Job ID,Cost "
    "Code,Equipment ID,Cost Category,Description,Record Type,Deduction Number,Certified Craft,Workers Comp "
    "Craft,Workers Comp State,General Liability Craft,General Liability State,Tax State,Unemployment "
    "State,Locality,Locality 2,Finge Benefit Table,Fed Withholding,State Withholding,Other Pay ID,Regular "
    "Earnings,Overtime Earnings,Premium Earnings,Amount,Reg Rate,Ovt Rate,Prem Rate,Type";

constexpr ControlSpec kExportControls[] = {
    {K::Prompt, "?TEXT",
     "This will create a text file containing the timesheets in the highlighted batch.  Please indicate a "
     "filename for "
     "the export file."},
    {K::Entry, "?FILENAME", "", "", "@s255"},
    {K::Button, "?LOOKUPFILE"},
    {K::Check, "?PREVIEW", "Preview the text file before closing"},
    {K::Check, "?HEADER", "Include file header record"},
    {K::Button, "?PROCEED", "&Proceed"},
    {K::Button, "?CANCEL", "&Cancel"},
};

class ExportTimesheets final : public WindowManager {
  public:
    ExportTimesheets() : WindowManager("ExportTimesheets", "P63$WINDOW") {
        window_.title = "Payroll Timesheet Export";
        window_.add_controls(kExportControls);
        control("?LOOKUPFILE").icon = "lookup.ico";
        control("?FILENAME").bind(bind(file_));
        control("?FILENAME").alerted_keys.push_back(key::F2);
        control("?PREVIEW").bind(bind(preview_));
        control("?HEADER").bind(bind(header_));
        set_cancel("?CANCEL");
    }

    int init() override {
        take_request();
        batch_ = PRB.BatchID;
        return WindowManager::init();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?PROCEED")) {
            window_.update();
            proceed();
            return Benign;
        }
        if (f == window_.number("?LOOKUPFILE")) {
            window_.update();
            FileDialogRequest r;
            r.kind = FileDialogRequest::Kind::Save;
            r.title = "Indicate an Export Filename";
            r.file = file_;
            r.patterns = "Text Files|*.txt|All Files|*.*";
            if (const auto chosen = file_dialog(r)) file_ = *chosen;
            window_.display();
            return Benign;
        }
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == event::AlertKey && keycode() == key::F2 && field() == window_.number("?FILENAME")) {
            (void)press("?LOOKUPFILE");
            return Benign;
        }
        return WindowManager::take_field_event();
    }

  private:
    void proceed() {
        if (clip(file_).empty()) {
            select("?FILENAME");
            return;
        }
        std::vector<std::string> lines;
        int skipped = 0;
        const std::uint16_t batches[] = {batch_};
        bool any = false;
        ForEachExportedLine(
            batches,
            [&](const PRTimHdRecord&, const PREmpRecord& e, const PRTimDetRecord& l) {
                any = true;
                lines.push_back(TimesheetExportLine(e, l));
                return true;
            },
            &skipped);
        (void)any;
        if (header_ && !lines.empty()) lines.insert(lines.begin(), kExportHeader);
        std::string error;
        if (!WriteResultFile(clip(file_), lines, error)) {
            message(error + "|No export file was written.", "Export Failed", Icon::Exclamation);
            return;
        }
        if (skipped == 1)
            message(
                "The export program skipped one timesheet record that was either a handcheck or a voided "
                "check.",
                "Timesheet Record Skipped", Icon::Information);
        else if (skipped > 1)
            message("The export program skipped " + std::to_string(skipped) +
                        " timesheets that were either handchecks or voided checks.",
                    "Timesheet Records Skipped", Icon::Information);
        if (preview_)
            ShowTextFile(clip(file_));
        else
            message("Export Process Complete");
    }

    std::string file_;
    std::uint8_t preview_ = 1;
    std::uint8_t header_ = 0;
    std::uint16_t batch_ = 0;
};

}  // namespace

QALPR_WINDOW(ExportTimesheets, Window);

}  // namespace qal::transfer
