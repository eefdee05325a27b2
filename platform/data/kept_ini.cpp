#include "platform/data/kept_ini.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_bodies.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/whole_file.h"

namespace qal::data {
namespace {

constexpr int kChangeWaitMs = 5000;

std::string body_name(const std::string& file) {
    return split_path(file).name + split_path(file).extension;
}

// The server's text, or the station's own file taken over when the server keeps none.
std::optional<std::string> server_text(const std::string& file, std::string& why) {
    const std::string name = body_name(file);
    if (auto kept = kept_body(name, why)) return kept;
    if (!why.empty()) return std::nullopt;
    if (!file_exists(file)) return std::string();
    auto here = read_binary(file);
    if (!here.result.ok()) {
        why = here.result.message;
        return std::nullopt;
    }
    // Until the server takes it (its owner not signed in since it keeps files, say), the station's
    // own file still reads; a change is refused, naming why.
    if (!keep_body(name, here.bytes, why)) why.clear();
    return std::move(here.bytes);
}

// A working copy of text in a private folder of its own, gone with the object. Each copy has its
// own folder: two threads changing the same file took turns on the server, and the first one's
// clean-up removed the second one's copy under it, which then saved a file without the first's.
class WorkingCopy {
  public:
    explicit WorkingCopy(const std::string& file, std::string_view text) {
        const std::string folder = private_folder("qalpr-kept");
        if (folder.empty()) return;
        static std::atomic<std::uint64_t> made{0};
        const std::string mine = join_path(folder, std::to_string(::getpid()) + "-" + std::to_string(++made));
        if (!make_owner_only_folder(mine).ok()) return;
        folder_ = mine;
        const std::string path = join_path(mine, body_name(file));
        if (write_whole_file(path, text).ok()) path_ = path;
    }
    ~WorkingCopy() {
        if (!path_.empty()) {
            (void)remove_file(path_);
            (void)remove_file(path_ + ".lock");
        }
        if (!folder_.empty()) (void)::rmdir(folder_.c_str());
    }
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string folder_;
    std::string path_;
};

FileResult refused(const std::string& file, const std::string& why) {
    return FileResult{FILE_SYSTEM_ERROR,
                      "The company's " + body_name(file) + " on its server cannot be used: " + why};
}

// Reads through the file itself, or through a working copy of the server's text.
template <class T>
T reading(const std::string& file, T none, const std::function<T(const IniFile&)>& read) {
    if (!company_on_server()) return read(IniFile(file));
    std::string why;
    const auto text = server_text(file, why);
    if (!text) return none;
    const WorkingCopy copy(file, *text);
    if (copy.path().empty()) return none;
    return read(IniFile(copy.path()));
}

// Changes the file itself, or the server's text under the company's lock.
FileResult changing(const std::string& file, const std::function<FileResult(const IniFile&)>& change) {
    if (!company_on_server()) return change(IniFile(file));
    Backend* b = thread_backend();
    if (!b) return refused(file, error());
    const bool own = !b->in_transaction();
    if (own)
        if (Outcome o = b->begin(kChangeWaitMs); !o.ok())
            return refused(file,
                           o.driver_message.empty() ? std::string(error_text(o.code)) : o.driver_message);
    const auto undo = [&](FileResult r) {
        if (own) (void)b->rollback();
        return r;
    };
    std::string why;
    const auto text = server_text(file, why);
    if (!text) return undo(refused(file, why));
    const WorkingCopy copy(file, *text);
    if (copy.path().empty()) return undo(refused(file, "no private working folder could be made"));
    if (FileResult r = change(IniFile(copy.path())); !r.ok()) return undo(r);
    const auto changed = read_binary(copy.path());
    if (!changed.result.ok()) return undo(changed.result);
    if (!keep_body(body_name(file), changed.bytes, why)) return undo(refused(file, why));
    if (own)
        if (Outcome o = b->commit(); !o.ok())
            return refused(file,
                           o.driver_message.empty() ? std::string(error_text(o.code)) : o.driver_message);
    return {};
}

}  // namespace

KeptIni::KeptIni(std::string file) : file_(std::move(file)) {}

std::optional<std::string> KeptIni::find(std::string_view section, std::string_view key) const {
    return reading<std::optional<std::string>>(file_, std::nullopt,
                                               [&](const IniFile& ini) { return ini.find(section, key); });
}

std::string KeptIni::read(std::string_view section, std::string_view key,
                          std::string_view default_value) const {
    return reading<std::string>(file_, std::string(default_value),
                                [&](const IniFile& ini) { return ini.read(section, key, default_value); });
}

std::vector<std::pair<std::string, std::string>> KeptIni::values(std::string_view section) const {
    return reading<std::vector<std::pair<std::string, std::string>>>(
        file_, {}, [&](const IniFile& ini) { return ini.values(section); });
}

FileResult KeptIni::write(std::string_view section, std::string_view key, std::string_view value) const {
    return changing(file_, [&](const IniFile& ini) { return ini.write(section, key, value); });
}

FileResult KeptIni::write_all(std::string_view section,
                              std::span<const std::pair<std::string, std::string>> values) const {
    return changing(file_, [&](const IniFile& ini) { return ini.write_all(section, values); });
}

}  // namespace qal::data
