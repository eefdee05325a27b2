#include "platform/framework/file_record.h"

#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/framework/binding.h"
#include "platform/runtime/diagnostic_log.h"
#include "platform/runtime/message.h"

namespace qal::framework {

using data::Level;

SaveOutcome last_save_outcome() {
    switch (data::errorcode()) {
        case data::kNoError:
            return {};
        case data::kDuplicateKey:
            return {SaveResult::Duplicate, data::errorfile()};
        case data::kRecordChanged:
            return {SaveResult::ChangedByOther, data::fileerror()};  // the fields both stations changed
        case data::kRecordNotFound:
        case data::kRecordNotAvailable:
            return {SaveResult::NotFound, data::errorfile()};
        default:
            return {SaveResult::Error, data::warning_error_text()};
    }
}

bool last_read_failed() {
    const int code = data::errorcode();
    return code != data::kNoError && code != data::kRecordNotAvailable && code != data::kRecordNotFound;
}

void tell_read_failure(const std::string& file, const char* lost_text) {
    if (data::errorcode() == data::kConnectionLost) {
        // what the engine said is for support; the person learns what happened and what to do
        log_failure("Connection Lost", "Reading " + file + ": " + data::fileerror());
        message(lost_text, "Connection Lost", Icon::Exclamation);
        return;
    }
    data::error_manager().ReportFileError("Reading", file);
}

namespace {
SaveOutcome outcome_of(Level l) {
    if (l == Level::Benign) return {};
    auto o = last_save_outcome();
    if (o.ok()) o = {SaveResult::Error, data::warning_error_text()};
    return o;
}
}  // namespace

FileRecord::FileRecord(data::FileManager& file) : file_(file) {}

Fetched FileRecord::fetch(const data::Key& key) {
    if (file_.TryFetch(key) == Level::Benign) return {Fetched::Found};
    if (!last_read_failed()) return {Fetched::NoSuchRow};
    tell_read_failure(file_.name(), kRecordConnectionLostText);
    return {Fetched::ReadFailed};
}

std::string FileRecord::name() const {
    return file_.name();
}

std::vector<std::string> FileRecord::field_names() const {
    std::vector<std::string> out;
    const std::string prefix = file_.prefix() + ":";
    for (const auto& f : file_.file().fields) {
        if (f.dim <= 1) {
            out.push_back(prefix + std::string(f.name));
        } else {
            for (int i = 1; i <= f.dim; ++i)
                out.push_back(prefix + std::string(f.name) + "[" + std::to_string(i) + "]");
        }
    }
    return out;
}

std::optional<Value> FileRecord::get(std::string_view field) const {
    return file_.Get(field);
}

bool FileRecord::holds_whole(std::string_view field, const Value& v) const {
    const int i = data::find_field(file_.file(), field.substr(0, field.find('[')));
    if (i < 0) return true;
    const auto& f = file_.file().fields[static_cast<std::size_t>(i)];
    return f.type != data::FieldType::Text || v.as_text().size() <= f.size;
}

std::size_t FileRecord::text_bytes(std::string_view field) const {
    const int i = data::find_field(file_.file(), field.substr(0, field.find('[')));
    if (i < 0) return 0;
    const auto& f = file_.file().fields[static_cast<std::size_t>(i)];
    return f.type == data::FieldType::Text ? f.size : 0;
}

bool FileRecord::holds(std::string_view field, const Value& v) const {
    const auto open = field.find('[');
    const int i = data::find_field(file_.file(), field.substr(0, open));
    if (i < 0) return true;
    const auto& f = file_.file().fields[static_cast<std::size_t>(i)];
    switch (f.type) {
        case data::FieldType::Byte:
            return fits_whole(v, 0, 255);
        case data::FieldType::Short:
            return fits_whole(v, -32768, 32767);
        case data::FieldType::UShort:
            return fits_whole(v, 0, 65535);
        case data::FieldType::Long:
            return fits_whole(v, -2147483648LL, 2147483647LL);
        case data::FieldType::ULong:
            return fits_whole(v, 0, 4294967295LL);
        case data::FieldType::Decimal:
            return fits_decimal(v, f.size, f.places);
        default:
            return true;
    }
}

std::unique_ptr<Binding> bind_for_field(Decimal& v, data::FileManager& file, std::string field) {
    return bind(
        [&v] { return Value(v); }, [&v](const Value& x) { v = x.as_decimal(); },
        [&file, field = std::move(field)](const Value& x) { return FileRecord(file).holds(field, x); });
}

bool FileRecord::set(std::string_view field, const Value& v) {
    return file_.Put(field, v);
}

void FileRecord::prime() {
    (void)file_.PrimeRecord();
}

SaveOutcome FileRecord::insert() {
    return outcome_of(file_.TryInsert());
}

SaveOutcome FileRecord::update() {
    return outcome_of(file_.TryUpdateChanged());
}

SaveOutcome FileRecord::remove() {
    return outcome_of(file_.TryDelete());
}

}  // namespace qal::framework
