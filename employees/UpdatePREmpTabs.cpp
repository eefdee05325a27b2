#include "employees/UpdatePREmpTabs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "employees/UpdatePREmp.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/framework/image_resource.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

// The topics as the help file has them: the later tabs' anchors are named after older tabs.
constexpr std::array<std::string_view, kEmployeeTabs> kHelpTopics = {
    "html/PR_Employees.htm#pr_general_tab",    "html/PR_Employees.htm#pr_personal_tab",
    "html/PR_Employees.htm#pr_rates_tab",      "html/PR_Employees.htm#pr_deductions_tab",
    "html/PR_Employees.htm#pr_federal_tab",    "html/PR_Employees.htm#pr_state_tab",
    "html/PR_Employees.htm#pr_local_tab",      "html/PR_Employees.htm#pr_expirations_user_tab",
    "html/PR_Employees.htm#pr_dependents_tab", "html/PR_Employees.htm#pr_history_notes_tab",
};

struct TypeIcon {
    std::string_view type;
    std::string_view icon;
};
constexpr TypeIcon kTypeIcons[] = {
    {"PDF", "~pdf.png"},      {"DOC", "~worddoc.png"}, {"XL", "~xldoc.png"},        {"PPT", "~ppdoc.png"},
    {"TXT", "~textfile.png"}, {"WebPage", "~web.png"}, {"Other", "~OtherFile.png"},
};

}  // namespace

std::string_view EmployeeTabHelpTopic(int tab) {
    if (tab < 1 || tab > kEmployeeTabs) return {};
    return kHelpTopics[static_cast<std::size_t>(tab - 1)];
}

WizardStep WizardBack(int current, const std::function<bool(int)>& hidden) {
    for (int n = current - 1; n >= 1; --n) {
        if (!hidden(n)) return {n, false};
        if (n == 1) return {current, true};
    }
    return {current, false};
}

WizardStep WizardNext(int current, int last, const std::function<bool(int)>& hidden) {
    for (int n = current + 1; n <= last; ++n) {
        if (!hidden(n)) return {n, false};
        if (n == last) return {current, true};
    }
    return {current, false};
}

std::string_view AttachmentTypeIcon(std::string_view image_type) {
    while (!image_type.empty() && image_type.back() == ' ') image_type.remove_suffix(1);
    for (const auto& t : kTypeIcons)
        if (t.type == image_type) return t.icon;
    return {};
}

framework::Rect FitPicture(int width, int height, const framework::Rect& frame) {
    framework::Rect r{frame.x, frame.y, std::max(width, 0), std::max(height, 0)};
    // a picture without size, or a frame the window leaves no room for, keeps its own size
    if (r.w == 0 || r.h == 0 || frame.w <= 0 || frame.h <= 0) return r;
    const double ratio = static_cast<double>(width) / height;
    if (r.h > frame.h) {
        r.h = frame.h;
        r.w = static_cast<int>(r.h * ratio);
    }
    if (r.w > frame.w) {
        r.w = frame.w;
        r.h = static_cast<int>(r.w / ratio);
    }
    if (r.w < frame.w) r.x = frame.x + frame.w / 2 - r.w / 2;
    if (r.h < frame.h) r.y = frame.y + frame.h / 2 - r.h / 2;
    return r;
}

// ---- the form's tabs ----

namespace {

std::string tab_name(int n) {
    return "?TAB:" + std::to_string(n);
}

void show(framework::Window& w, const char* name, bool on) {
    if (auto* c = w.find(name)) c->hidden = !on;
}
void enable(framework::Window& w, const char* name, bool on) {
    if (auto* c = w.find(name)) c->disabled = !on;
}

struct RefusedEntry {
    const char* arriving;  // the control the focus arrives on
    std::uint8_t UpdatePREmp::*flag;
    bool locality;
    const char* refused;  // the entry the focus goes back to
};
constexpr RefusedEntry kRefusedEntries[] = {
    {"?PRE:LBSTATE", &UpdatePREmp::WCompStateRefused, false, "?PRE:WCOMPSTATE"},
    {"?PRE:UNEMPSTATE", &UpdatePREmp::LBStateRefused, false, "?PRE:LBSTATE"},
    {"?PRE:DEFAULTLOCALITY1", &UpdatePREmp::UnempStateRefused, false, "?PRE:UNEMPSTATE"},
    {"?PRE:DEFAULTLOCALITY2", &UpdatePREmp::Locality1Refused, true, "?PRE:DEFAULTLOCALITY1"},
    {"?PRE:RATE4", &UpdatePREmp::Locality2Refused, true, "?PRE:DEFAULTLOCALITY2"},
};

std::string refused_value(const char* entry) {
    const std::string e = entry;
    if (e == "?PRE:WCOMPSTATE") return PRE.WCompState.str();
    if (e == "?PRE:LBSTATE") return PRE.LBState.str();
    if (e == "?PRE:UNEMPSTATE") return PRE.UnempState.str();
    if (e == "?PRE:DEFAULTLOCALITY1") return PRE.DefaultLocality1.clip();
    return PRE.DefaultLocality2.clip();
}

}  // namespace

bool EmployeeTabs::tab_hidden(int tab) const {
    const auto* c = form_.window().find(tab_name(tab));
    return c == nullptr || c->hidden;
}

void EmployeeTabs::SetEntryWizard() {
    auto& w = form_.window();
    const bool on = form_.WizardMode != 0;
    auto& sheet = w.control("?CURRENTTAB");
    sheet.choice = 1;
    sheet.properties["WIZARD"] = Value(on ? 1 : 0);
    for (const char* c : {"?TABTITLEPANEL", "?TABTITLE", "?BACK", "?NEXT", "?REQUIREDFIELDLEGEND",
                          "?REQUIREDFIELD1", "?REQUIREDFIELD2"})
        show(w, c, on);
    if (auto* ok = w.find("?OK")) {
        ok->text = on ? "&Finish" : "&OK";
        ok->disabled = on;
    }
    enable(w, "?BACK", false);
    enable(w, "?NEXT", true);
    form_.WizardTab = 1;
    form_.TabTitle = on ? form_.TabTitles[0] : "";
    w.display(w.number("?TABTITLE"));
}

int EmployeeTabs::take_back() {
    const WizardStep s = WizardBack(form_.WizardTab, [this](int n) { return tab_hidden(n); });
    if (s.refused) {
        enable(form_.window(), "?BACK", false);
        return framework::Notify;
    }
    form_.WizardTab = s.tab;
    show_wizard_tab();
    return framework::Benign;
}

int EmployeeTabs::take_next() {
    const WizardStep s =
        WizardNext(form_.WizardTab, form_.WizardLastTab, [this](int n) { return tab_hidden(n); });
    if (s.refused) {
        enable(form_.window(), "?NEXT", false);
        return framework::Notify;
    }
    form_.WizardTab = s.tab;
    show_wizard_tab();
    return framework::Benign;
}

void EmployeeTabs::show_wizard_tab() {
    auto& w = form_.window();
    const int tab = std::clamp(form_.WizardTab, 1, kEmployeeTabs);
    // Without the wizard only the tab is shown: the buttons keep the form's own state.
    if (form_.WizardMode) {
        form_.TabTitle = form_.TabTitles[static_cast<std::size_t>(tab - 1)];
        if (tab == 1) {
            enable(w, "?OK", false);
            enable(w, "?BACK", false);
        } else if (tab == form_.WizardLastTab) {
            enable(w, "?OK", true);
            enable(w, "?NEXT", false);
        } else {
            enable(w, "?OK", false);
            enable(w, "?BACK", true);
            enable(w, "?NEXT", true);
        }
    }
    w.control("?CURRENTTAB").choice = tab;
    form_.reset(true);
    tab_changed();
}

void EmployeeTabs::take_help() {
    const int tab = std::max(form_.window().control("?CURRENTTAB").choice, 1);
    if (const auto topic = EmployeeTabHelpTopic(tab); !topic.empty())
        form_.set_help_topic(std::string(topic));
    form_.show_help();
}

void EmployeeTabs::tab_changed() {
    auto& w = form_.window();
    const int tab = std::max(w.control("?CURRENTTAB").choice, 1);
    w.drop_ids.clear();
    if (tab == kAttachmentsTab) w.drop_ids.push_back("~FILE");
    TAGQUE.free();
}

int EmployeeTabs::take_selected_before(int control) {
    auto& w = form_.window();
    if (control == 0) return framework::Benign;
    if (control == w.number("?PRE:CLASSIFICATION")) ReportFilter = "PRE Classification";
    for (const auto& r : kRefusedEntries) {
        if (control != w.number(r.arriving) || form_.*r.flag != 1) continue;
        if (GLO.AUDIBLEBEEPS) beep();
        const std::string value = refused_value(r.refused);
        if (r.locality)
            message("The locality entered (" + value + ") has not been" +
                        " set up for this employee.  To use this locality, you" +
                        " must first add the locality to the Locality Tab for this" + " employee.",
                    "Invalid Locality ID", Icon::Exclamation, BUTTON_OK);
        else
            message("The state entered (" + value + ") has not been" +
                        " set up for this employee.  To use this state, you" +
                        " must first add the state to the State Tab for this" + " employee.",
                    "Invalid State ID", Icon::Exclamation, BUTTON_OK);
        form_.select(r.refused);
        return framework::Notify;
    }
    return framework::Benign;
}

void EmployeeTabs::show_attachment_preview(bool has_row) {
    auto* image = form_.window().find("?IMAGE");
    if (!image) return;
    image->hidden = true;
    if (!has_row) return;
    const std::string icon(AttachmentTypeIcon(IMG.IMAGETYPE.str()));
    if (!icon.empty()) {
        image->text = icon;
    } else {
        std::error_code ec;
        const std::string file = IMG.FILENAME.clip();
        if (!file.empty() && std::filesystem::exists(file, ec)) {
            image->text = file;
        } else {
            PDFFILENAME.clear();
            (void)ProcedureTable::instance().call("EXTRACTIMAGEFILE");
            image->text = clip(PDFFILENAME).empty() ? std::string("~nophoto.gif") : clip(PDFFILENAME);
        }
    }
    const auto found = framework::find_image(image->text);
    image->at.w = found ? found->width : 0;
    image->at.h = found ? found->height : 0;
    FitAttachmentImage();
    image->hidden = false;
}

void EmployeeTabs::FitAttachmentImage() {
    auto& w = form_.window();
    auto* image = w.find("?IMAGE");
    if (!image) return;
    const framework::Rect frame{GLO.IMAGEX, GLO.IMAGEY, GLO.IMAGEWIDTH, w.at.h - 285 + GLO.IMAGEHEIGHT};
    image->at = FitPicture(image->at.w, image->at.h, frame);
    if (auto* region = w.find("?ATTACHMENTCLICKREGION")) {
        region->at = image->at;
        const auto* list = w.find("?IMAGELIST");
        region->hidden = list == nullptr || list->choice == 0;
    }
}

void EmployeeTabs::FitEmployeePhoto() {
    auto& w = form_.window();
    if (auto* photo = w.find("?IMAGE1")) {
        framework::Rect frame = form_.PhotoFrame;
        frame.h = frame.h + w.at.h - 285;
        const auto found = framework::find_image(photo->text);
        photo->at =
            FitPicture(found ? found->width : photo->at.w, found ? found->height : photo->at.h, frame);
        if (auto* region = w.find("?ATTACHMENTCLICKREGION")) {
            region->at = photo->at;
            const auto* list = w.find("?IMAGELIST");
            region->hidden = list == nullptr || list->choice == 0;
        }
    }
    // the extracted working copy of the photo goes once it is shown
    if (IMG.FILENAME.clip().empty()) return;
    std::string name = clip(PDFFILENAME);
    std::string ext = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    if (!ext.empty() && ext[0] == '.') ext = ext.substr(1);
    if (ext.empty()) return;
    char id[16];
    std::snprintf(id, sizeof id, "%08u", static_cast<unsigned>(IMG.RECORDID));
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(APPDATAFOLDER) / "Dornvale" / (std::string(id) + "." + ext),
                            ec);
}

void EmployeeTabs::ShowStateMoveButtons(int state_rows) {
    auto& w = form_.window();
    show(w, "?MOVESTATEUPBUTTON", state_rows >= 2);
    show(w, "?MOVESTATEDOWNBUTTON", state_rows >= 2);
}

}  // namespace qal::employees
