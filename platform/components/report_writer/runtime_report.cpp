#include "platform/components/report_writer/runtime_report.h"

#include <functional>
#include <map>
#include <thread>

#include "platform/report/report.h"
#include "platform/runtime/message.h"

namespace qal::rw {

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

struct RuntimeReport::Impl {};

RuntimeReport::RuntimeReport() : impl_(std::make_unique<Impl>()) {}
RuntimeReport::~RuntimeReport() = default;

bool RuntimeReport::set_dictionary(std::string_view) { return false; }
void RuntimeReport::bind(std::string_view, std::function<Value()>) {}
void RuntimeReport::bind(std::string_view, const Bindings&) {}
void RuntimeReport::unbind_all() {}
const Bindings& RuntimeReport::bound() const {
    static ValueBindings none;
    return none;
}
std::variant<Value, ExpressionError> RuntimeReport::evaluate(std::string_view text) const {
    return qal::evaluate(text, bound());
}
std::string RuntimeReport::prepare_filter() { return FILTER.str(); }
bool RuntimeReport::row_passes() const { return true; }
void RuntimeReport::new_report() {}
int RuntimeReport::print_dialog() { return 0; }
int RuntimeReport::process_data() { return RESPONSE; }
int RuntimeReport::edit_page() { return RESPONSE; }

void RuntimeReport::set_image(LayoutObject&) {}
void RuntimeReport::preview_report() {}
void RuntimeReport::dictionary_hook(Dictionary&) {}
bool RuntimeReport::load_report() { return false; }
bool RuntimeReport::save_report() { return false; }
bool RuntimeReport::load_as(std::string_view) { return false; }
bool RuntimeReport::save_as(std::string_view) { return false; }
std::string RuntimeReport::new_file_name() { return {}; }
std::string RuntimeReport::image_file_dialog() { return {}; }
bool RuntimeReport::load_devmode(std::string&, std::string&) { return false; }
bool RuntimeReport::save_devmode(std::string_view, std::string_view) { return false; }
std::string RuntimeReport::name_search(std::string_view file) { return std::string(file); }
void RuntimeReport::open_view() {}
void RuntimeReport::next_record() { FETCHERRORCODE = 33; }
void RuntimeReport::close_view() {}
void RuntimeReport::save_record() {}
void RuntimeReport::restore_record() {}
void RuntimeReport::restore_previous() {}
void RuntimeReport::open_output() {}
void RuntimeReport::close_output() {}
bool RuntimeReport::draw_barcode(const LayoutObject&, report::Control&) { return false; }
bool RuntimeReport::process_object(const LayoutObject&, report::Control&) { return true; }
bool RuntimeReport::process_band(const LayoutBand&) { return true; }
void RuntimeReport::process_trailing_text(const LayoutObject&, std::string&) {}
std::string RuntimeReport::translate(std::string_view text) { return std::string(text); }

}  // namespace qal::rw
