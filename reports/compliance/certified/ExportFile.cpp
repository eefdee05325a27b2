#include "reports/compliance/certified/ExportFile.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/whole_file.h"

namespace qal::reports::compliance::certified {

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

// The sequence of a name "<base>_NNN<extension>", or of a run's work file for one (which holds
// its number while the run goes on), or -1 for any other name.
int sequence_of(std::string name, const std::string& base, std::string_view extension) {
    const std::size_t want = base.size() + 1 + 3 + extension.size();
    if (name.size() > want && name.compare(want, 6, ".part-") == 0) name.resize(want);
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
    // A killed run's work file holds no number: only a run still going keeps its own.
    (void)remove_stale_work_files_of(folder, base + "_");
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
    headings_ = 0;
    name_ = next_export_file(folder, federal_id, extension);
    // The work file holds the day's number for this run by its name (so it is named from the
    // start) and tells a folder that cannot take the file before any row.
    file_ = std::make_unique<WholeFile>(name_, FileAccess::OwnerOnly, FileSync::ToDisk, WorkFile::Named);
    const FileResult made = file_->open();
    open_ = made.ok();
    if (!open_) {
        file_.reset();
        message(made.message + " Creating XPTFile", "Error", Icon::Exclamation);
    }
    return open_;
}

void CertifiedTextFile::add_heading(std::string line) {
    if (!open_) return;
    add(std::move(line));
    ++headings_;
}

void CertifiedTextFile::add(std::string line) {
    if (!open_) return;
    if (line.size() > 1500) line.resize(1500);
    lines_.push_back(std::move(line));
}

bool CertifiedTextFile::close() {
    if (!open_) return false;
    open_ = false;
    std::unique_ptr<WholeFile> file = std::move(file_);
    const bool empty = lines_.size() <= headings_;
    std::string bytes;
    for (const std::string& l : lines_) bytes += l + "\r\n";
    lines_.clear();
    if (empty) return false;  // a run that printed nothing makes no file and uses no number
    FileResult done = file->write(bytes);
    if (done.ok()) done = file->commit();
    if (done.ok()) return true;
    message(done.message + " Writing " + name_, "Error", Icon::Exclamation);
    return false;
}

CertifiedTextFile::CertifiedTextFile() = default;
CertifiedTextFile::~CertifiedTextFile() = default;

}  // namespace qal::reports::compliance::certified
