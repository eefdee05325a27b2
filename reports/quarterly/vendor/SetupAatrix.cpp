// Where the e-filing forms vendor's program and its data files are installed.
#include <array>

#include "core/ProcedureRegistration.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "reports/quarterly/vendor/VendorExport.h"

namespace qal::reports::quarterly::vendor {
namespace {

using framework::ControlKind;

constexpr std::array<framework::ControlSpec, 8> kSetupControls{{
    {ControlKind::Prompt, "?PROMPT:PROGRAM", "Please indicate folder where the Aatrix Program is installed:"},
    {ControlKind::Entry, "?AATRIXPATH"},
    {ControlKind::Button, "?LOOKUP:PROGRAM"},
    {ControlKind::Prompt, "?PROMPT:DATA",
     "Please indicate folder where the Aatrix Data Files are installed:"},
    {ControlKind::Entry, "?AATRIXDATAPATH"},
    {ControlKind::Button, "?LOOKUP:DATA"},
    {ControlKind::Button, "?OK", "OK"},
    {ControlKind::Button, "?CANCEL", "Cancel"},
}};

// The folder chosen, one trailing separator removed; nullopt when the dialog was closed.
std::optional<std::string> ChooseVendorFolder(const std::string& from) {
    framework::FileDialogRequest r;
    r.kind = framework::FileDialogRequest::Kind::Folder;
    r.title = "Select a Directory";
    r.folder = from;
    auto chosen = framework::file_dialog(r);
    if (chosen && chosen->size() > 1 && (chosen->back() == '\\' || chosen->back() == '/')) chosen->pop_back();
    return chosen;
}

}  // namespace

class SetupAatrix final : public framework::WindowManager {
  public:
    SetupAatrix() : WindowManager("SetupAatrix", "P56$WINDOW") {
        ok_on_f10 = false;
        window_.title = "Aatrix Program Interface";
        window_.add_controls(kSetupControls);
        for (const char* b : {"?LOOKUP:PROGRAM", "?LOOKUP:DATA"}) control(b).icon = "Lookup.ico";
        for (const char* e : {"?AATRIXPATH", "?AATRIXDATAPATH"}) {
            control(e).picture = "@s250";
            control(e).alerted_keys.push_back(framework::key::F2);
        }
        control("?AATRIXPATH").bind(framework::bind(AatrixFolders().program));
        control("?AATRIXDATAPATH").bind(framework::bind(AatrixFolders().data));
        window_.alerted_keys.push_back(framework::key::F10);
        set_ok("?OK");
        set_cancel("?CANCEL");
    }

    int init() override {
        ReadAatrixFolders(true);
        return WindowManager::init();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?LOOKUP:PROGRAM" || name == "?LOOKUP:DATA") {
            window_.update();
            const bool program = name == "?LOOKUP:PROGRAM";
            // A dialog closed unchosen keeps both folders as they are.
            if (auto chosen = ChooseVendorFolder(program ? AatrixFolders().program : AatrixFolders().data)) {
                if (program) {
                    AatrixFolders().program = *chosen;
                    AatrixFolders().data = join_path(*chosen, "Aatrix Forms");
                } else {
                    AatrixFolders().data = *chosen;
                }
            }
            window_.display();
        } else if (name == "?OK") {
            window_.update();
            WriteAatrixFolders();
        }
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F2) {
            const std::string& name = window_.control(field()).name();
            post(framework::event::Accepted, name == "?AATRIXPATH" ? "?LOOKUP:PROGRAM" : "?LOOKUP:DATA");
        }
        return WindowManager::take_field_event();
    }

    int take_window_event() override {
        if (event() == framework::event::AlertKey && keycode() == framework::key::F10) {
            post(framework::event::Accepted, "?OK");
            return framework::Benign;
        }
        return WindowManager::take_window_event();
    }
};

QALPR_WINDOW(SetupAatrix, Window);

}  // namespace qal::reports::quarterly::vendor
