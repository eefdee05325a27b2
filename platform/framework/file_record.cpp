#include "platform/framework/file_record.h"

#include "platform/data/errors.h"
#include "platform/data/file_manager.h"

namespace qal::framework {

using data::Level;

SaveOutcome last_save_outcome() {
    switch (data::errorcode()) {
        case data::kNoError:
            return {};
        case data::kDuplicateKey:
            return {SaveResult::Duplicate, data::errorfile()};
        case data::kRecordChanged:
            return {SaveResult::ChangedByOther, data::errorfile()};
        case data::kRecordNotFound:
        case data::kRecordNotAvailable:
            return {SaveResult::NotFound, data::errorfile()};
        default:
            return {SaveResult::Error, data::warning_error_text()};
    }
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

bool FileRecord::fetch(const data::Key& key) {
    return file_.TryFetch(key) == Level::Benign;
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
    return outcome_of(file_.TryUpdate());
}

SaveOutcome FileRecord::remove() {
    return outcome_of(file_.TryDelete());
}

}  // namespace qal::framework
