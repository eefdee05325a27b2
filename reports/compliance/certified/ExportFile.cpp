#include "reports/compliance/certified/ExportFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"

namespace qal::reports::certified {

namespace {

namespace fs = std::filesystem;

// The local day a file was last written.
Day file_day(const fs::path& p) {
    std::error_code ec;
    const auto written = fs::last_write_time(p, ec);
    if (ec) return 0;
    const auto system =
        std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                               written - fs::file_time_type::clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&t, &local);
    return make_date(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}

// The sequence of a name "<base>_NNN<extension>", or -1 for any other name.
int sequence_of(const std::string& name, const std::string& base, std::string_view extension) {
    const std::size_t want = base.size() + 1 + 3 + extension.size();
    if (name.size() != want || name.compare(0, base.size(), base) != 0 || name[base.size()] != '_' ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return -1;
    int n = 0;
    for (std::size_t i = base.size() + 1; i < base.size() + 4; ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

std::string next_export_file(const std::string& folder, std::string_view federal_id,
                             std::string_view extension) {
    std::string base;
    for (char c : federal_id)
        if (c >= '0' && c <= '9') base += c;
    int highest = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        const int n = sequence_of(entry.path().filename().string(), base, extension);
        if (n < 0) continue;
        if (file_day(entry.path()) < today()) {
            fs::remove(entry.path(), ec);  // an earlier day's export of this company
            continue;
        }
        if (n > highest) highest = n;
    }
    std::string seq = std::to_string(highest + 1);
    if (seq.size() < 3) seq.insert(0, 3 - seq.size(), '0');
    return (fs::path(folder) / (base + "_" + seq + std::string(extension))).string();
}

bool CertifiedTextFile::open(const std::string& folder, std::string_view federal_id,
                             std::string_view extension) {
    lines_.clear();
    name_ = next_export_file(folder, federal_id, extension);
    const FileResult made = write_binary(name_, "");
    open_ = made.ok();
    if (!open_) message(made.message + " Creating XPTFile", "Error", Icon::Exclamation);
    return open_;
}

void CertifiedTextFile::add(std::string line) {
    if (!open_) return;
    if (line.size() > 1500) line.resize(1500);
    lines_.push_back(std::move(line));
}

bool CertifiedTextFile::close() {
    if (!open_) return false;
    open_ = false;
    const std::string temp = name_ + ".part";
    FileResult done = write_lines(temp, lines_, LineEnding::CrLf);
    lines_.clear();
    if (done.ok()) {
        std::error_code ec;
        fs::rename(temp, name_, ec);  // replaces the empty file the run began with
        if (!ec) return true;
        done.message = ec.message();
    }
    (void)remove_file(temp);
    (void)remove_file(name_);
    message(done.message + " Writing " + name_, "Error", Icon::Exclamation);
    return false;
}

}  // namespace qal::reports::certified
