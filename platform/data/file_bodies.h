#pragma once
// The files a server company keeps for every station (stored attachments, layouts, saved forms):
// their bodies in the company's database (Backend::write_body), through the calling thread's
// connection. A company in a folder keeps its files in the folder: callers ask company_on_server()
// (database.h) first. Each answers false (or nullopt) with why when the database refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qal::data {

bool keep_body(std::string_view name, std::string_view bytes, std::string& why);
// nullopt with why empty: none kept under that name.
std::optional<std::string> kept_body(std::string_view name, std::string& why);
bool drop_body(std::string_view name, std::string& why);
// Names starting with prefix, in byte order.
std::optional<std::vector<std::string>> kept_body_names(std::string_view prefix, std::string& why);

}  // namespace qal::data
