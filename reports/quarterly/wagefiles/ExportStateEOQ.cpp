// "Electronic Export": one state's quarterly unemployment wage file from a state definition (in
// the PRLimits buffer, which the window changes but never writes), in the Florida, Massachusetts
// or Oklahoma layout. The files hold social security numbers: only a user with the right to see
// them may write them.
#include <optional>

#include "core/AccessRights.h"
#include "core/AttachmentFiles.h"
#include "core/ExportFileName.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"
#include "reports/quarterly/wagefiles/StateWageWriters.h"

namespace qal::reports::quarterly::wagefiles {
namespace {

using namespace framework;
using K = ControlKind;

struct WageFormat {
    const char* list_text;
    const char* state;
    WageFileEnd (*writer)(const WageFileInput&);
    const char* default_file;  // after the current folder; none for Florida
    bool needs_account;
};

constexpr WageFormat kWageFormats[] = {
    {"Florida Unemployment Tax", "FL", &WriteFloridaWageFile, "", false},
    {"Massachusetts Quarterly Wages", "MA", &WriteMassachusettsWageFile, "QTRWAGE.TXT", false},
    {"Oklahoma Unemployment Tax", "OK", &WriteOklahomaWageFile, "OklahomaUI.txt", true},
};

constexpr const char* kWageIniSection = "Dornvale Tarnock";
constexpr const char* kWageIniKey = "State Account Number";

constexpr ControlSpec kExportStateControls[] = {
    {K::Prompt, "?FILEFORMAT:PROMPT", "Format"},
    {K::DropList, "?FILEFORMAT", "", "", "@s50"},
    {K::Prompt, "?PRLIM:W2YEAR:PROMPT", "Earnings Year"},
    {K::DropList, "?PRLIM:W2YEAR", "", "", "@n4"},
    {K::Option, "?PRLIM:QUARTER", "Time Period"},
    {K::Radio, "?PRLIM:QUARTER:RADIO1", "First Quarter", "?PRLIM:QUARTER"},
    {K::Radio, "?PRLIM:QUARTER:RADIO2", "Second Quarter", "?PRLIM:QUARTER"},
    {K::Radio, "?PRLIM:QUARTER:RADIO3", "Third Quarter", "?PRLIM:QUARTER"},
    {K::Radio, "?PRLIM:QUARTER:RADIO4", "Fourth Quarter", "?PRLIM:QUARTER"},
    {K::Prompt, "?StateAccountNumber:PROMPT", "State Account Number"},
    {K::Entry, "?StateAccountNumber", "", "", "@s15"},
    {K::Prompt, "?PRLIM:Filename:PROMPT", "Exported File Name"},
    {K::Entry, "?PRLIM:Filename", "", "", "@s100"},
    {K::Button, "?LOOKUPFILE"},
    {K::Group, "?CONTACTGROUP", "Contact Information"},
    {K::Prompt, "?LOC:ContactName:PROMPT", "Name", "?CONTACTGROUP"},
    {K::Entry, "?LOC:ContactName", "", "?CONTACTGROUP", "@s27"},
    {K::Prompt, "?LOC:ContactPhone:PROMPT", "Phone", "?CONTACTGROUP"},
    {K::Entry, "?LOC:ContactPhone", "", "?CONTACTGROUP", "@s15"},
    {K::Prompt, "?LOC:ContactExtension:PROMPT", "Ext.", "?CONTACTGROUP"},
    {K::Entry, "?LOC:ContactExtension", "", "?CONTACTGROUP", "@s5"},
    {K::Prompt, "?LOC:ContactEmail:PROMPT", "Email", "?CONTACTGROUP"},
    {K::Entry, "?LOC:ContactEmail", "", "?CONTACTGROUP", "@s40"},
    {K::Prompt, "?LOC:ContactFax:PROMPT", "Fax", "?CONTACTGROUP"},
    {K::Entry, "?LOC:ContactFax", "", "?CONTACTGROUP", "@s15"},
    {K::Check, "?LOC:AMMENDED", "Amended"},
    {K::Button, "?EXPORT", "&Export Now"},
    {K::Button, "?CLOSE", "&Close"},
};

class ExportStateEOQ final : public WindowManager {
  public:
    ExportStateEOQ() : WindowManager("ExportStateEOQ", "P246$WINDOW") {
        window_.title = "Electronic Export";
        window_.add_controls(kExportStateControls);
        control("?LOOKUPFILE").icon = "lookup.ico";
        for (const auto& f : kWageFormats)
            control("?FILEFORMAT").items.push_back({f.list_text, Value(f.list_text)});
        for (int q = 1; q <= 4; ++q)
            control("?PRLIM:QUARTER:RADIO" + std::to_string(q)).radio_value = Value(q);
        control("?LOC:AMMENDED").true_value = Value("Y");
        control("?LOC:AMMENDED").false_value = Value("N");
        control("?FILEFORMAT").bind(bind(format_));
        control("?PRLIM:W2YEAR").bind(bind(PRLIM.W2YEAR));
        control("?PRLIM:QUARTER").bind(bind(PRLIM.QUARTER));
        control("?StateAccountNumber").bind(bind(in_.account_number));
        control("?PRLIM:Filename").bind(bind_whole(PRLIM.Filename));
        control("?LOC:ContactName").bind(bind(in_.contact_name));
        control("?LOC:ContactPhone").bind(bind(in_.contact_phone));
        control("?LOC:ContactExtension").bind(bind(in_.contact_extension));
        control("?LOC:ContactEmail").bind(bind(in_.contact_email));
        control("?LOC:ContactFax").bind(bind(in_.contact_fax));
        control("?LOC:AMMENDED").bind(bind(in_.amended));
        set_close_control("?CLOSE");
        press_on_key(key::F2, "?LOOKUPFILE");
    }

    int init() override {
        take_request();
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        if (Access_UserFile().TryFetch(USR_KEYUSERID) == data::Level::Benign)
            in_.contact_name = cut(upper(USR.FirstName.clip()) + " " + upper(USR.LastName.clip()), 27);
        auto& sys = Access_Systems();
        sys.Clear();
        SYS = SystemsRecord{};
        sys.Set();
        if (sys.Next() != data::Level::Benign) SYS = SystemsRecord{};
        in_.contact_phone = cut(SYS.PHONE.clip(), 15);
        in_.contact_fax = cut(SYS.FAX.clip(), 15);
        in_.amended = " ";
        for (const auto& f : kWageFormats)
            if (PRLIM.StateID.clip() == f.state) {
                format_ = f.list_text;
                if (PRLIM.Filename.empty() && *f.default_file)
                    PRLIM.Filename = join_path(short_path(current_folder()), f.default_file);
            }
        in_.account_number = core::CompanySetupIni().read(kWageIniSection, kWageIniKey, "");
        auto& years = control("?PRLIM:W2YEAR").items;
        years.clear();
        for (int y = year_of(today()), i = 0; i < 5; ++i, --y) years.push_back({std::to_string(y), Value(y)});
        return WindowManager::init();
    }

    int kill() override {
        window_.update();
        (void)core::CompanySetupIni().write(kWageIniSection, kWageIniKey, clip(in_.account_number));
        return WindowManager::kill();
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?LOOKUPFILE")) {
            window_.update();
            FileDialogRequest r;
            r.kind = FileDialogRequest::Kind::Save;
            r.title = "Indicate an Export Filename";
            r.patterns = "Text Files|*.txt|All Files|*.*";
            r.file = PRLIM.Filename.clip();
            if (const auto chosen = file_dialog(r)) (void)core::KeepChosenPath(PRLIM.Filename, *chosen);
            window_.display();
            return Benign;
        }
        if (f == window_.number("?EXPORT")) {
            window_.update();
            export_now();
            window_.display();
            return Benign;
        }
        return WindowManager::take_accepted();
    }

  private:
    void export_now() {
        if (PRLIM.Filename.empty()) {
            message("Please provide a filename.", "Missing Filename", Icon::Exclamation);
            select("?PRLIM:Filename");
            return;
        }
        const WageFormat* chosen = nullptr;
        for (const auto& w : kWageFormats)
            if (clip(format_) == w.list_text) chosen = &w;
        if (!chosen) return;
        if (PRLIM.QUARTER < 1 || PRLIM.QUARTER > 4) {
            message("Please choose the quarter to report.", "Missing Quarter", Icon::Exclamation);
            select("?PRLIM:QUARTER");
            return;
        }
        if (chosen->needs_account && clip(in_.account_number).empty()) {
            message("Please provide a state account number.", "Missing Account Number", Icon::Exclamation);
            select("?StateAccountNumber");
            return;
        }
        in_.year = PRLIM.W2YEAR;
        in_.quarter = PRLIM.QUARTER;
        in_.file_name = PRLIM.Filename.clip();
        WageFileInput run = in_;
        run.contact_name = clip(run.contact_name);
        // The error window's report names the definition and the records tested.
        ReportFilter = std::to_string(PRLIM.LimitID);
        if (chosen->writer(run) == WageFileEnd::Halted) close(RequestCancelled);
    }

    std::string format_;
    WageFileInput in_;
};

Value export_state_eoq(std::span<const Value> args) {
    if (!core::UserHasRight(&UserFileRecord::ViewConfidential)) {
        message(
            "You do not have the right to view confidential information (social security numbers),|so you "
            "cannot write a state wage file.",
            "Insufficient Access", Icon::Exclamation);
        global_response() = RequestCancelled;
        return Value(RequestCancelled);
    }
    return core::RunWindow<ExportStateEOQ>(args);
}

}  // namespace

std::vector<std::string> StatesWithWageFiles() {
    std::vector<std::string> states;
    for (const WageFormat& f : kWageFormats) states.emplace_back(f.state);
    return states;
}

QALPR_PROCEDURE(ExportStateEOQ, Window, "", &export_state_eoq);

}  // namespace qal::reports::quarterly::wagefiles
