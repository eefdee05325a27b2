#include "employees/UpdatePREmp.h"

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/keys.h"

namespace qal::employees {
namespace {

using namespace qal::framework;

// The numbered dispatch: number, procedure.
constexpr std::pair<int, const char*> kDispatch[] = {
    {1, "BrowsePRState"},
    {2, "BrowsePRState"},
    {3, "BrowsePRState"},
    {4, "BrowsePRState"},
    {5, "BrowsePRLocal"},
    {6, "BrowsePRLocal"},
    {7, "BROWSEGLMASTER"},
    {8, "BrowsePRWC"},
    {9, "BrowsePRLiab"},
    {10, "BrowsePRCert"},
    {11, "BrowsePRUnTabl"},
    {12, "BrowsePRShift"},
    {13, "BROWSEJCHEADER"},
    {14, "BROWSEJCCODE"},
    {15, "BrowsePRPayPak"},
    {16, "UpdatePREmployeeLocalTax"},
    {17, "UpdatePREmpHst"},
    {18, "UpdatePREmpDep"},
    {19, "UpdateDocuments"},
    {20, "UPDATENOTES"},
    {21, "UpdatePREmployeeDeduction"},
    {22, "UPDATEIMAGES"},
    {23, "UpdatePRPrior"},
    {24, "UpdatePREmployeeStateTax"},
    {25, "UpdatePREmpTrm"},
    {26, "UPDATEDROPLIST"},
};

}  // namespace

UpdatePREmp::UpdatePREmp() : UpdateForm("UpdatePREmp", Access_PREmp(), "P610$QUICKWINDOW") {
    window_.title = "Update the PREmployee File";
    add_controls();
    for (const auto& [number, procedure] : kDispatch) set_update(number, procedure);
    set_ok("?OK");
    set_cancel("?CANCEL");
    press_on_key(key::F10, "?OK");
    parts_.push_back(MakeEmployeeListsPart(*this));
    parts_.push_back(MakeEmployeeActionsPart(*this));
    parts_.push_back(MakeEmployeeSavePart(*this));
}

UpdatePREmp::~UpdatePREmp() = default;

std::uint8_t UpdatePREmp::fica_to_store() const {
    if (!FicaBox) return 0;
    return FicaExtra ? 2 : 1;
}

void UpdatePREmp::prime_fields() {
    PRE.PayPeriods = 52;
    PRE.FICA = 1;
    PRE.PayType = "Hourly";
    PRE.Status = 1;
    PRE.MAILINGLABEL = 1;
    PRE.EXPIRATIONWARNINGS = 1;
    PRE.MaritalStatus = 0;
    PRE.W4FormYear = "2019";
    PRE.FedMaritalStatus = "Single";
    each_part([](EmployeeFormPart& p) {
        p.prime_fields();
        return 0;
    });
}

int UpdatePREmp::init() {
    const int rc = UpdateForm::init();
    if (rc != Benign) return rc;
    start_up();
    each_part([](EmployeeFormPart& p) {
        p.opened();
        return 0;
    });
    return Benign;
}

// The request is known and a new employee primed; the window is not open yet.
void UpdatePREmp::open() {
    if (opened()) return;
    each_part([](EmployeeFormPart& p) { return p.init(); });
    UpdateForm::open();
}

void UpdatePREmp::start_up() {
    FicaBox = PRE.FICA == 1 || PRE.FICA == 2 ? 1 : 0;
    FicaExtra = PRE.FICA == 2 ? 1 : 0;
    if (Request() == ChangeRecord) {
        OldFullName = PRE.FullName.clip();
        Snapshot = TakeEmployeeSnapshot(EEOText.empty() ? "None" : EEOText);
    }
}

void UpdatePREmp::ask() {
    switch (Request()) {
        case ViewRecord:
            ActionText = "Viewing an Employee";
            break;
        case InsertRecord:
            ActionText = "Adding an Employee";
            break;
        case ChangeRecord:
            ActionText = "Changing an Employee";
            break;
        default:
            ActionText.clear();
            break;
    }
    window_.title = ActionText;
    if (Request() == InsertRecord) window_.title += "  (New)";
    if (Request() == ChangeRecord || Request() == DeleteRecord)
        window_.title += "  (" + std::to_string(PRE.EmployeeID) + " " + PRE.FullName.clip() + ")";
    UpdateForm::ask();
}

int UpdatePREmp::kill() {
    each_part([](EmployeeFormPart& p) {
        p.kill();
        return 0;
    });
    return UpdateForm::kill();
}

void UpdatePREmp::reset(bool force) {
    UpdateForm::reset(force);
    each_part([force](EmployeeFormPart& p) {
        p.reset(force);
        return 0;
    });
}

void UpdatePREmp::set_alerts() {
    UpdateForm::set_alerts();
    each_part([](EmployeeFormPart& p) {
        p.set_alerts();
        return 0;
    });
}

int UpdatePREmp::run(int number, int req) {
    const int answer = UpdateForm::run(number, req);
    each_part([&](EmployeeFormPart& p) {
        p.after_run(number, req, answer);
        return 0;
    });
    return answer;
}

int UpdatePREmp::take_event() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_event(); })) return rc;
    return UpdateForm::take_event();
}

int UpdatePREmp::take_accepted() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_accepted(); })) return rc;
    if (const int rc = UpdateForm::take_accepted()) return rc;
    return each_part([](EmployeeFormPart& p) { return p.accepted(); });
}

int UpdatePREmp::take_selected() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_selected(); })) return rc;
    return UpdateForm::take_selected();
}

int UpdatePREmp::take_new_selection() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_new_selection(); })) return rc;
    return UpdateForm::take_new_selection();
}

int UpdatePREmp::take_field_event() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_field_event(); })) return rc;
    return UpdateForm::take_field_event();
}

int UpdatePREmp::take_window_event() {
    if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_window_event(); })) return rc;
    return UpdateForm::take_window_event();
}

int UpdatePREmp::take_completed() {
    if (!viewing())
        if (const int rc = each_part([](EmployeeFormPart& p) { return p.take_completed(); })) return rc;
    return UpdateForm::take_completed();
}

bool UpdatePREmp::save() {
    PRE.FICA = fica_to_store();
    for (auto& p : parts_) {
        const PartSave answer = p->save();
        if (answer == PartSave::Saved) return true;
        if (answer == PartSave::Refused) return false;
    }
    return UpdateForm::save();
}

int UpdatePREmp::take_close_event() {
    if (const int rc = UpdateForm::take_close_event()) return rc;
    return each_part([](EmployeeFormPart& p) { return p.take_close_event(); });
}

}  // namespace qal::employees

using qal::employees::UpdatePREmp;
QALPR_WINDOW(UpdatePREmp, Form);
