#include "platform/siblings/pre_post_backup.h"

#include <cstdio>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/whole_file.h"
#include "platform/siblings/stand_ins.h"

namespace qal::siblings {
namespace {

std::string stamp() {
    const Day d = today();
    const Time t = clock_now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d %02d%02d%02d", year_of(d), month_of(d), day_of(d),
                  hours_of(t), minutes_of(t), seconds_of(t));
    return text;
}

Value pre_post_backup(std::span<const Value>) {
    return Value(MakePrePostingBackup().empty() ? 0 : 1);
}

}  // namespace

std::string BackupFolder() {
    return join_path(data::company_folder(), "Backup");
}

std::string MakePrePostingBackup() {
    const auto fail = [](const std::string& why) {
        message("The backup of the company before posting could not be made:|" + why, "Backup Failed",
                Icon::Exclamation);
        return std::string();
    };
    if (data::company_folder().empty()) return fail("no company is open.");
    // The backups hold every social security number of the company: their folder is the user's alone.
    if (const auto made = make_owner_only_folder(BackupFolder()); !made.ok()) return fail(made.message);
    data::Backend* backend = data::thread_backend();
    if (!backend) return fail("the company database cannot be opened.");
    std::string path = join_path(BackupFolder(), "PrePosting " + stamp() + ".db");
    for (int n = 2; file_exists(path); ++n)
        path = join_path(BackupFolder(), "PrePosting " + stamp() + " (" + std::to_string(n) + ").db");
    const data::Outcome o = backend->backup(path);
    if (!o.ok())
        return fail(o.driver_message.empty() ? std::string("error ") + std::to_string(o.code)
                                             : o.driver_message);
    return path;
}

void register_pre_post_backup() {
    ProcedureTable::instance().add({"PREPOSTBACKUP", ProcedureKind::Process, "", &pre_post_backup});
}

}  // namespace qal::siblings
