#include "platform/siblings/paycheck_run_stand_ins.h"

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/NetUser.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/sibling_picker.h"

namespace qal::siblings {

namespace {

// The stand-in finds nothing to repair: the run goes on (CLOSEALL stays as the caller set it).
Value data_integrity_progress(std::span<const Value>) {
    return Value{};
}

Value test_account_reconciliation(std::span<const Value> args) {
    return Value(TestAccountReconciliationSetup(args.empty() ? std::string() : args[0].as_text()));
}

// Clearance is granted when no other user of the company is busy with something.
Value get_posting_clearance(std::span<const Value>) {
    PERMISSIONGRANTED = 1;
    auto& f = Access_NetUser();
    const NetUserRecord keep = NET;
    f.Set();
    while (f.Next() == data::Level::Benign)
        if (NET.COMPANYID.clip() == COMPANYID.clip() && NET.USERID.clip() != UserID.clip() &&
            !NET.ACTIVITY.empty())
            PERMISSIONGRANTED = 0;
    NET = keep;
    return Value(static_cast<long long>(PERMISSIONGRANTED));
}

constexpr PickerColumn kFiscalColumns[] = {{"Period", "GLF:FiscalPeriod", "@n_5"},
                                           {"Description", "GLF:Description", "@s15"},
                                           {"Start", "GLF:StartDate", "@d1"},
                                           {"End", "GLF:EndDate", "@d1"},
                                           {"Status", "GLF:Status", "@s1"}};

class BrowseGLFiscal final : public SiblingPicker {
  public:
    BrowseGLFiscal()
        : SiblingPicker("BROWSEGLFISCAL", "Fiscal Periods", Access_GLFISCAL(), GLF_KEYFISCALPERIODUP,
                        kFiscalColumns) {}
};

}  // namespace

std::string TestAccountReconciliationSetup(std::string_view file_name) {
    const std::string name = native_path(clip(file_name));
    if (name.empty()) return "NoFilename";
    if (name.find_first_of("*?\"<>|") != std::string::npos) return "Invalid";
    if (name.back() == '/' || folder_exists(name)) return "NoFilename";
    const PathParts parts = split_path(name);
    if (!parts.folder.empty() && !folder_exists(parts.folder)) return "BadFolder";
    if (parts.name.empty()) return "Invalid";
    if (parts.extension.empty()) return "AddExtension";
    return "OK";
}

void register_data_integrity_progress() {
    ProcedureTable::instance().add(
        {"DATAINTEGRITYPROGRESS", ProcedureKind::Process, "", &data_integrity_progress});
}

void register_test_account_reconciliation() {
    ProcedureTable::instance().add({"TESTACCOUNTRECONCILIATIONSETUP", ProcedureKind::Function, "(STRING)",
                                    &test_account_reconciliation});
}

void register_get_posting_clearance() {
    ProcedureTable::instance().add(
        {"GETPOSTINGCLEARANCE", ProcedureKind::Window, "", &get_posting_clearance});
}

void register_browse_gl_fiscal() {
    ProcedureTable::instance().add(
        {"BROWSEGLFISCAL", ProcedureKind::Picker, "", &run_stand_in<BrowseGLFiscal>});
}

void register_paycheck_run_stand_ins() {
    register_data_integrity_progress();
    register_test_account_reconciliation();
    register_get_posting_clearance();
    register_browse_gl_fiscal();
}

}  // namespace qal::siblings
