#include "timesheets/transfer/export/ServiceExportWindow.h"

#include "core/AttachmentFiles.h"
#include "platform/framework/binding.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/keys.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/text.h"

namespace qal::transfer {
namespace {

using namespace framework;
using K = ControlKind;

constexpr const char* kSection = "Dornvale Tarnock";

}  // namespace

ServiceExportWindow::ServiceExportWindow(const Settings& s, std::span<const ControlSpec> extra)
    : WindowManager(s.procedure, s.label), settings_(s) {
    window_.title = s.title;
    window_.add(K::Button, "?PROCEED", "Export Timesheets from Tagged Batches");
    window_.add(K::Prompt, "?TEXT", s.text);
    window_.add_controls(extra);
    window_.add(K::Entry, "?FOLDER").picture = "@s200";
    window_.add(K::Button, "?LOOKUPFOLDER").icon = "lookup.ico";
    window_.add(K::Button, "?CLOSE", "&Close");
    window_.add(K::Button, "?HELP", "&Help");
    control("?FOLDER").bind(bind(folder_));
    set_close_control("?CLOSE");
    set_help("?HELP", s.procedure);
    press_on_key(key::F10, "?PROCEED");
}

std::string ServiceExportWindow::ini_file() {
    return core::TarnockSetupIniFile();
}

std::string ServiceExportWindow::clip_folder_() const {
    return clip(folder_);
}

int ServiceExportWindow::init() {
    take_request();
    folder_ = get_ini(kSection, settings_.folder_key, settings_.folder_default, ini_file());
    load_settings();
    return WindowManager::init();
}

int ServiceExportWindow::kill() {
    window_.update();
    (void)put_ini(kSection, settings_.folder_key, folder(), ini_file());
    save_settings();
    return WindowManager::kill();
}

int ServiceExportWindow::take_accepted() {
    const int f = field();
    if (f == window_.number("?PROCEED")) {
        window_.update();
        proceed();
        window_.display();
        return Benign;
    }
    if (f == window_.number("?LOOKUPFOLDER")) {
        window_.update();
        FileDialogRequest r;
        r.kind = FileDialogRequest::Kind::Folder;
        r.title = settings_.folder_dialog;
        r.folder = folder();
        if (const auto chosen = file_dialog(r)) folder_ = *chosen;
        window_.display();
        return Benign;
    }
    return WindowManager::take_accepted();
}

}  // namespace qal::transfer
