#include "platform/components/report_writer/runtime_report.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>
#include <unordered_map>
#include <utility>

#include "platform/components/report_writer/report_run.h"
#include "platform/data/error_manager.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/printer_dialog.h"
#include "platform/report/page_files.h"
#include "platform/report/previewer.h"
#include "platform/report/printer.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/stored_path.h"

namespace qal::rw {
namespace {

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// Names the host bound, read through their readers; nothing else is reachable.
class BoundNames final : public Bindings {
  public:
    std::optional<Value> lookup(std::string_view name) const override {
        const auto it = readers_.find(upper(name));
        if (it == readers_.end()) return std::nullopt;
        return it->second();
    }
    void set(std::string_view name, std::function<Value()> read) { readers_[upper(name)] = std::move(read); }
    void clear() { readers_.clear(); }

  private:
    std::unordered_map<std::string, std::function<Value()>> readers_;
};

// "copies=2;landscape=1;paper=Letter" into a printer choice.
framework::PrinterChoice printer_from(const SavedPrinter& saved) {
    framework::PrinterChoice c;
    c.printer = saved.printer;
    std::string_view s = saved.settings;
    while (!s.empty()) {
        const auto end = s.find(';');
        const std::string_view item = s.substr(0, end);
        const auto eq = item.find('=');
        if (eq != std::string_view::npos) {
            const std::string key = upper(item.substr(0, eq));
            const std::string value(item.substr(eq + 1));
            if (key == "COPIES") c.copies = std::clamp(static_cast<int>(Value(value).as_int()), 1, 999);
            if (key == "LANDSCAPE") c.landscape = value == "1";
            if (key == "PAPER") c.paper = value;
        }
        if (end == std::string_view::npos) break;
        s.remove_prefix(end + 1);
    }
    return c;
}

}  // namespace

ReportWriterSettings& report_writer_settings() {
    static ReportWriterSettings settings;
    return settings;
}

std::int32_t current_thread_number() {
    const auto h = std::hash<std::thread::id>()(std::this_thread::get_id());
    const auto n = static_cast<std::int32_t>(h & 0x7FFFFFFF);
    return n == 0 ? 1 : n;
}

bool claim_designer() {
    std::int32_t none = 0;
    return report_writer_settings().DESKTOPTHREAD.compare_exchange_strong(none, current_thread_number());
}

void release_designer() {
    report_writer_settings().DESKTOPTHREAD = 0;
}

std::string NLS(std::string_view english, std::string_view second, std::string_view, std::string_view) {
    const auto& lang = report_writer_settings().LIBLANGUAGE;
    if (lang.empty() || lang == "English" || second.empty()) return std::string(english);
    return std::string(second);
}

struct RuntimeReport::Impl {
    BoundNames names;
    bool layout_ready = false;                  // loaded, or begun new
    std::map<std::string, std::string> images;  // object name -> picture file found
};

RuntimeReport::RuntimeReport() : impl_(std::make_unique<Impl>()) {}

RuntimeReport::~RuntimeReport() {
    report::delete_page_files(PRINTPREVIEWQUEUE);
}

bool RuntimeReport::set_dictionary(std::string_view text) {
    LEVELSTRING = text;
    auto parsed = parse_dictionary(text);
    if (auto* why = std::get_if<std::string>(&parsed)) {
        error_ = *why;
        dictionary_ = {};
        return false;
    }
    dictionary_ = std::move(std::get<Dictionary>(parsed));
    dictionary_hook(dictionary_);
    return true;
}

void RuntimeReport::bind(std::string_view name, std::function<Value()> read) {
    impl_->names.set(name, std::move(read));
}

void RuntimeReport::bind(std::string_view name, const Bindings& source) {
    const std::string key = upper(name);
    impl_->names.set(key, [&source, key] { return source.lookup(key).value_or(Value()); });
}

void RuntimeReport::unbind_all() {
    impl_->names.clear();
}

const Bindings& RuntimeReport::bound() const {
    return impl_->names;
}

std::variant<Value, ExpressionError> RuntimeReport::evaluate(std::string_view text) const {
    return qal::evaluate(text, impl_->names);
}

std::string RuntimeReport::prepare_filter() {
    const std::string filter = FILTER.str();
    if (!filter.empty() && filter.front() == '=') {
        // The filter's text is worked once: a division by zero there leaves no filter to apply.
        auto v = qal::evaluate(std::string_view(filter).substr(1), impl_->names, qal::DivisionByZero::Fails);
        if (auto* e = std::get_if<ExpressionError>(&v)) {
            data::ShowFailure(e->message + ":|" + filter);
            FILTER = "0 = 1";
            return FILTER.str();
        }
        FILTER = std::get<Value>(v).as_text();
    }
    // The filter the view will apply: one that cannot be evaluated over the bound names says so
    // now, rather than leaving the person with an empty report and no reason.
    if (!FILTER.empty()) {
        auto compiled = Expression::compile(FILTER.view());
        std::optional<ExpressionError> e;
        if (auto* bad = std::get_if<ExpressionError>(&compiled))
            e = *bad;
        else
            e = std::get<Expression>(compiled).check(impl_->names);
        if (e) {
            data::ShowFailure(e->message + ":|" + filter);
            FILTER = "0 = 1";
        }
    }
    return FILTER.str();
}

bool RuntimeReport::check_report_type(std::string_view required) {
    if (REPORTTYPE == required) return true;
    beep();
    message(FILENAME.clip() +
                NLS(" File contain report of type \"", "", "ReportTypeWarning1", "ReportManager") +
                REPORTTYPE.clip() +
                NLS("\". Required report type: \"", "", "ReportTypeWarning2", "ReportManager") +
                clip(required) + "\"!",
            NLS("Different report type", "", "ReportTypeCaption", "ReportManager"), Icon::Hand);
    return false;
}

bool RuntimeReport::row_passes() const {
    if (FILTER.empty()) return true;
    auto v = evaluate(FILTER.view());
    const Value* value = std::get_if<Value>(&v);
    return value && value->truthy();
}

void RuntimeReport::new_report() {
    layout_ = new_layout(REPORTTYPE.clip(), REPORTNAME.clip());
    FILTER = "";
    ORDER = "";
    COPIES = 1;
    impl_->layout_ready = true;
}

bool RuntimeReport::layout_ready() const {
    return impl_->layout_ready;
}

void RuntimeReport::take_layout(Layout layout) {
    layout_ = std::move(layout);
    REPORTTYPE = layout_.report_type;
    REPORTNAME = layout_.report_name;
    FILTER = layout_.filter;
    ORDER = layout_.order;
    COPIES = layout_.copies;
    impl_->layout_ready = true;
}

void RuntimeReport::store_members() {
    layout_.report_type = REPORTTYPE.clip();
    layout_.report_name = REPORTNAME.clip();
    layout_.filter = FILTER.clip();
    layout_.order = ORDER.clip();
    layout_.copies = COPIES == 0 ? 1 : COPIES;
}

int RuntimeReport::print_dialog() {
    if (!framework::printer_dialog(REPORTNAME.clip(), true)) return 0;
    const int copies = framework::printer_target().copies;
    COPIES = static_cast<std::uint16_t>(std::clamp(copies, 1, 9999));
    return 1;
}

int RuntimeReport::process_data() {
    RESPONSE = kResponseCancelled;
    if (!impl_->layout_ready) return RESPONSE;
    if (PRINTDIALOGFLAG != 0 && print_dialog() == 0) return RESPONSE;
    if (report_writer_settings().USESAVEDDEVMODE != 0 && layout_.printer.saved)
        framework::set_printer_target(printer_from(layout_.printer));
    store_members();
    impl_->images.clear();
    report::delete_page_files(PRINTPREVIEWQUEUE);
    PRINTPREVIEWQUEUE.clear();
    ReportRun run(*this);
    RESPONSE = run.run() ? kResponseCompleted : kResponseCancelled;
    if (!run.error().empty()) error_ = run.error();
    return RESPONSE;
}

const std::string* RuntimeReport::image_file(std::string_view object) const {
    const auto it = impl_->images.find(upper(object));
    return it == impl_->images.end() ? nullptr : &it->second;
}

// ---- Hooks ------------------------------------------------------------------------------------

void RuntimeReport::set_image(LayoutObject& object) {
    if (object.text.empty() || object.text.front() == '=') return;
    std::string found = name_search(object.text);
    if (!found.empty()) impl_->images[upper(object.name)] = std::move(found);
}

void RuntimeReport::preview_report() {
    // The writer's own output: with the preview switch on, the previewer, and the printer when
    // the person asks for it there. Otherwise the pages stay in the queue for the caller.
    if (PRINTPREVIEWFLAG == 0 || PRINTPREVIEWQUEUE.empty()) return;
    report::PreviewRequest r;
    r.pages = &PRINTPREVIEWQUEUE;
    r.title = REPORTNAME.clip();
    r.choices = 0;
    if (report::preview_pages(r).print)
        report::print_pages(PRINTPREVIEWQUEUE, COPIES == 0 ? 1 : COPIES, r.title);
}

void RuntimeReport::dictionary_hook(Dictionary&) {}

bool RuntimeReport::set_layout_file(std::string_view path) {
    std::string why;
    if (keep_path(FILENAME, path, why)) return true;
    unfit_ = why;
    return false;
}

bool RuntimeReport::set_search_path(std::string_view folder) {
    std::string why;
    if (keep_path(SEARCHPATH, folder, why)) return true;
    unfit_ = why;
    return false;
}

bool RuntimeReport::load_report() {
    if (!unfit_.empty()) {
        error_ = std::exchange(unfit_, {});
        impl_->layout_ready = false;
        message(error_, NLS("Report", "", "Caption", "LoadReport"), Icon::Hand);
        return false;
    }
    const std::string path = FILENAME.clip();
    auto loaded = load_layout_file(path.empty() ? std::string("(no file name)") : path);
    if (auto* why = std::get_if<std::string>(&loaded)) {
        error_ = *why;
        impl_->layout_ready = false;
        message(error_, NLS("Report", "", "Caption", "LoadReport"), Icon::Hand);
        return false;
    }
    take_layout(std::move(std::get<Layout>(loaded)));
    return true;
}

bool RuntimeReport::save_report() {
    if (FILENAME.empty()) {
        const std::string chosen = new_file_name();
        if (chosen.empty()) return false;
        FILENAME = chosen;
    }
    store_members();
    if (auto why = save_layout_file(layout_, FILENAME.clip())) {
        error_ = *why;
        message(error_, NLS("Report", "", "Caption", "SaveReport"), Icon::Hand);
        return false;
    }
    return true;
}

bool RuntimeReport::load_as(std::string_view file) {
    const FixedString<144> before = FILENAME;
    if (!keep_path(FILENAME, file, error_)) {
        message(error_, NLS("Report", "", "Caption", "LoadReport"), Icon::Hand);
        return false;
    }
    if (load_report()) return true;
    FILENAME = before;
    return false;
}

bool RuntimeReport::save_as(std::string_view file) {
    const FixedString<144> before = FILENAME;
    if (!keep_path(FILENAME, file, error_)) {
        message(error_, NLS("Report", "", "Caption", "SaveReport"), Icon::Hand);
        return false;
    }
    if (!FILENAME.empty() && save_report()) return true;
    FILENAME = before;
    return false;
}

std::string RuntimeReport::new_file_name() {
    framework::FileDialogRequest r;
    r.kind = framework::FileDialogRequest::Kind::Save;
    r.title = NLS("Save Report Layout", "", "SaveLayoutTitle", "ReportManager");
    r.file = REPORTNAME.clip() + ".rpt";
    r.patterns = "Report Layouts|*.rpt|All Files|*.*";
    r.folder = SEARCHPATH.clip();
    return framework::file_dialog(r).value_or(std::string());
}

std::string RuntimeReport::image_file_dialog() {
    framework::FileDialogRequest r;
    r.kind = framework::FileDialogRequest::Kind::Open;
    r.title = NLS("Select a Picture", "", "ImageTitle", "ReportManager");
    r.patterns = "Pictures|*.png|All Files|*.*";
    r.folder = SEARCHPATH.clip();
    return framework::file_dialog(r).value_or(std::string());
}

bool RuntimeReport::load_devmode(std::string& printer, std::string& settings) {
    if (!layout_.printer.saved) return false;
    printer = layout_.printer.printer;
    settings = layout_.printer.settings;
    return true;
}

bool RuntimeReport::save_devmode(std::string_view printer, std::string_view settings) {
    layout_.printer.saved = true;
    layout_.printer.printer = std::string(printer);
    layout_.printer.settings = std::string(settings);
    return true;
}

std::string RuntimeReport::name_search(std::string_view file) {
    if (file.empty()) return {};
    const std::filesystem::path p(native_path(file));
    if (p.is_absolute()) return file_exists(p.string()) ? p.string() : std::string();
    // A relative name stays inside the search folder.
    for (const auto& part : p)
        if (part == "..") return {};
    const std::string folder = SEARCHPATH.clip();
    const std::string full = folder.empty() ? p.string() : join_path(native_path(folder), p.string());
    return file_exists(full) ? full : std::string();
}

void RuntimeReport::open_view() {}
void RuntimeReport::next_record() {
    FETCHERRORCODE = 33;  // the runtime's "record not available": a writer without a host has no rows
}
void RuntimeReport::close_view() {}
void RuntimeReport::save_record() {}
void RuntimeReport::restore_record() {}
void RuntimeReport::restore_previous() {}
void RuntimeReport::open_output() {}
void RuntimeReport::close_output() {}
bool RuntimeReport::draw_barcode(const LayoutObject&, report::Control&) {
    return false;
}
bool RuntimeReport::process_object(const LayoutObject&, report::Control&) {
    return true;
}
bool RuntimeReport::process_band(const LayoutBand&) {
    return true;
}
void RuntimeReport::process_trailing_text(const LayoutObject&, std::string&) {}
std::string RuntimeReport::translate(std::string_view text) {
    return std::string(text);
}

}  // namespace qal::rw
