#include "reports/compliance/eeo/EEO1File.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/files.h"
#include "platform/runtime/fixed_width.h"
#include "platform/runtime/whole_file.h"
#include "platform/runtime/launch.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::reports::eeo {

namespace {

std::string as_stored(std::string_view s, std::size_t width) {
    return fixed_text(s, width);
}
std::string left(std::string_view s, std::size_t width) {
    const std::size_t first = s.find_first_not_of(' ');
    return as_stored(first == std::string_view::npos ? std::string_view() : s.substr(first), width);
}
std::string count(std::uint32_t n, std::size_t width) {
    return right_justify(std::to_string(n), width);
}
const char* yes_no(bool yes) {
    return yes ? "1" : "2";
}

// The job-category rows in the order of the file's blocks: 1.1, 1.2, 2 to 9, total.
constexpr int kBlockRows[11] = {1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

std::string eeo1_record(const EEO1Values& v) {
    std::string r = "1      11      ";
    r += left(v.company, 35);
    r += left(v.address1, 34);
    r += left(v.address2, 25);
    r += as_stored(v.city, 20);
    r += as_stored(v.state, 2);
    r += left(v.zip, 5);
    r += yes_no(v.filed_last_year);
    r += yes_no(v.question1);
    r += yes_no(v.question2);
    r += yes_no(v.question3);
    r += as_stored(v.dun_number, 9);
    r += as_stored(v.county, 18);
    r += as_stored(v.period, 16);
    r += as_stored(v.naics, 6);
    r += as_stored(v.official_title, 35);
    r += as_stored(v.official_name, 35);
    r += as_stored(v.phone, 10);
    r += as_stored(v.email, 40);
    for (int row : kBlockRows) {
        const auto& cells = v.counts[static_cast<std::size_t>(row - 1)];
        for (std::size_t c = 0; c < 14; ++c) r += count(cells[c], 6);
        r += count(cells[14], 7);
    }
    r += as_stored(v.ein, 9);
    return r;
}

std::string eeo1_file_name(const std::string& folder, int year) {
    return join_path(folder, "File1" + std::to_string(year) + "0000001.txt");
}

bool write_eeo1_file(const std::string& path, const EEO1Values& v) {
    // An earlier file is replaced whole or kept.
    const FileResult r = write_whole_file(path, eeo1_record(v) + "\r\n");
    if (!r.ok()) {
        message(clip(r.message) + " Creating XPTFile", "Error", Icon::Exclamation);
        return false;
    }
    const LaunchResult shown = open_document(path);
    (void)shown;
    return true;
}

}  // namespace qal::reports::eeo
