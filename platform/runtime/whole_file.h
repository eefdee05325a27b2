#pragma once
// The one way a file holding pay figures or social security numbers is written (e-files, exports,
// PDFs, mail captures). The bytes go to a work file with no name in the target's folder, made
// owner-only (0600) from its first byte; once all of them are on disk it is named beside the
// target and renamed over it, so a reader sees the old file or the new one whole, never half of
// either, and a run killed before then leaves nothing anywhere.
//
// Where the file system has no unnamed files, and for a caller that needs the work file's name
// (one that hands it to another program or library, or whose name holds a place), it is named
// beside the target ("<target>.part-<unique>"), owner-only from its first byte and never through
// a link. A work file not put in place is removed whatever way the writer is left, an exception
// included. Each named work file is locked for its run's life: a later run of the same target
// removes the work files a killed run (or an older one) left, their lock being free, never those
// of a run still going.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/files.h"

namespace qal {

// How the finished file may be read.
enum class FileAccess {
    OwnerOnly,  // 0600: anything holding pay figures or social security numbers
    // A file holding neither (settings, report layouts): the mode the target had, a new one 0666
    // less the umask, as any file the user makes.
    AsBefore,
};

// Whether the file is on disk before it is put in place: every file the user keeps, but not a
// work copy in a RunFolder, which goes with its run and which nothing reads after a crash.
enum class FileSync { ToDisk, WorkCopy };

// Where the bytes wait until they are put in place: a work file with no name, named only for its
// rename (the named kind on a file system without unnamed files), or one named beside the target
// from the start, for a caller that needs its name (work_path()).
enum class WorkFile { Named, Unnamed };

// While one lives, every work file is the named kind, as on a file system without unnamed files:
// for the tests of that fallback, in this process and those it forks.
class NamedWorkFilesOnly {
  public:
    NamedWorkFilesOnly();
    ~NamedWorkFilesOnly();
    NamedWorkFilesOnly(const NamedWorkFilesOnly&) = delete;
    NamedWorkFilesOnly& operator=(const NamedWorkFilesOnly&) = delete;
};

class WholeFile {
  public:
    explicit WholeFile(std::string_view target, FileAccess access = FileAccess::OwnerOnly,
                       FileSync sync = FileSync::ToDisk, WorkFile work = WorkFile::Unnamed);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the work file (removing stale ones of this target first). A target that is a folder
    // is refused here, before anything is written.
    FileResult open();
    FileResult write(std::string_view bytes);
    // The same, gathered and written a large piece at a time: a file made record by record holds
    // no more than a piece in memory. write() and commit() write what was gathered first; a failed
    // piece is answered again by every later call, as write()'s.
    FileResult append(std::string_view bytes);
    // Synced to disk and renamed over the target; the work file is gone whatever the answer.
    FileResult commit();
    // As commit(), but never over a file already at the target: refused (FILE_ACCESS_DENIED) when
    // anything is there, the work file gone all the same.
    FileResult commit_new();
    // Drops the work file, the target untouched.
    void discard();

    bool is_open() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }
    const std::string& target() const { return target_; }
    // The named work file; "" while an unnamed one has no name.
    const std::string& work_path() const { return work_; }

  private:
    FileResult put(bool replace);
    FileResult flush();
    // The unnamed work file given its name beside the target, still locked.
    FileResult name_work_file();

    std::string target_;
    FileAccess access_;
    FileSync sync_;
    WorkFile kind_;
    std::string work_;  // "" while an unnamed work file has no name
    int fd_ = -1;
    FileResult failed_;     // the first failed write, answered again by commit()
    std::string gathered_;  // appended, not yet written
};

// The whole of bytes as target, by a WholeFile.
FileResult write_whole_file(std::string_view target, std::string_view bytes,
                            FileAccess access = FileAccess::OwnerOnly);

// The file at source copied whole to target by a WholeFile. The source is read only when it is a
// plain file, never waiting on what is there (a pipe planted at its name would hold the run).
FileResult copy_whole_file(std::string_view source, std::string_view target,
                           FileAccess access = FileAccess::OwnerOnly);

// Opens path to read only when it is a plain file, without waiting on a pipe or device someone
// put at its name; -1 with errno set otherwise (EINVAL for anything not a plain file). With
// no_link, a link at path is refused too (ELOOP). The caller closes the descriptor.
int open_plain_file(const std::string& path, bool no_link = false);

// Whether a writer may make files in folder: it must be this user's own, and neither group nor
// others may write in it (a name can be planted in such a folder before the writer comes).
enum class FolderTrust { Own, Missing, NotOwn, WritableByOthers };
FolderTrust folder_trust(std::string_view folder);

// Removes the work files of target that no run holds any more (a killed run's); answers how many.
int remove_stale_work_files(std::string_view target);
// The same for a writer whose every run names a new target: the work files in folder, of every
// target whose name begins with prefix, that no run holds any more.
int remove_stale_work_files_of(std::string_view folder, std::string_view prefix);

// Whether target may be written: nothing there, or a plain file the person agrees to replace
// ("The file ... already exists.||Replace it?"). Anything else there (a folder, a link) is
// refused with a message naming what ("<target> is not a plain file: <what> is not written
// there."), and so is a plain file of another user's ("<target> is another user's file: ...").
bool may_replace(const std::string& target, std::string_view what, const std::string& title);

// A folder of captured or handed-over mail and the like: made with its parents, then the folder
// itself this user's alone (0700). Refused when it is a link or another user's.
FileResult make_owner_only_folder(std::string_view path);

// A folder only this run can enter, for work copies that are not the target itself (a file
// checked before it is copied out, PDFs cut apart to be mailed): made mode 0700 inside this
// user's private folder, locked for the run's life, removed with everything in it when the guard
// goes, whatever way. A later run removes the folders that killed runs left.
class RunFolder {
  public:
    explicit RunFolder(std::string_view name);
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    // The folder, ending in "/" ("" when none could be made).
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const {
        return path_.empty() ? std::string() : path_ + std::string(name);
    }

  private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace qal
