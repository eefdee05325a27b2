#include "platform/data/file_bodies.h"

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"

namespace qal::data {
namespace {

Backend* backend(std::string& why) {
    why.clear();
    Backend* b = thread_backend();
    if (!b) why = error().empty() ? std::string("the company's database cannot be opened") : error();
    return b;
}

bool answered(const Outcome& o, std::string& why) {
    if (o.ok()) return true;
    why = std::string(error_text(o.code)) + " (" + std::to_string(o.code) + ")";
    if (!o.driver_message.empty()) why += ": " + o.driver_message;
    return false;
}

}  // namespace

bool keep_body(std::string_view name, std::string_view bytes, std::string& why) {
    Backend* b = backend(why);
    return b && answered(b->write_body(name, bytes), why);
}

std::optional<std::string> kept_body(std::string_view name, std::string& why) {
    Backend* b = backend(why);
    if (!b) return std::nullopt;
    std::string bytes;
    bool found = false;
    if (!answered(b->read_body(name, bytes, found), why) || !found) return std::nullopt;
    return bytes;
}

bool drop_body(std::string_view name, std::string& why) {
    Backend* b = backend(why);
    return b && answered(b->erase_body(name), why);
}

std::optional<std::vector<std::string>> kept_body_names(std::string_view prefix, std::string& why) {
    Backend* b = backend(why);
    if (!b) return std::nullopt;
    std::vector<std::string> names;
    if (!answered(b->body_names(prefix, names), why)) return std::nullopt;
    return names;
}

}  // namespace qal::data
