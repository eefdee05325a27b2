#include "core/OpenDataFile.h"

#include "core/ShowWarning.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/runtime/message.h"

namespace qal::core {

namespace {

// A data file of the data layer; the database takes no open modes, and opening it makes its
// table when the table is missing.
class FileManagerAccess final : public DataFileAccess {
  public:
    explicit FileManagerAccess(data::FileManager& f) : f_(f) {}
    std::string Name() const override { return f_.name(); }
    void Open(int) override {
        if (f_.IsOpen()) {
            data::set_error(data::kFileAlreadyOpen, f_.name());
            return;
        }
        (void)f_.TryOpen();
    }
    void SendOption(std::string_view option) override { f_.SendHint(option); }
    void Create() override {
        if (f_.TryOpen() == data::Level::Benign) (void)f_.Close();
    }
    void RebuildKeys() override { (void)f_.RebuildKeys(); }

  private:
    data::FileManager& f_;
};

}  // namespace

bool CreateDataFile(DataFileAccess& file, int mode) {
    file.Create();
    if (data::errorcode() != 0) {
        ShowWarning(4, file.Name());
        return false;
    }
    file.Open(mode);
    if (data::errorcode() != 0) {
        ShowWarning(5, file.Name());
        return false;
    }
    return true;
}

void OpenDataFile(DataFileAccess& file, std::uint8_t create, bool must_exist, std::uint8_t access_mode,
                  bool shared) {
    const int mode = shared ? kSharedOpenMode : access_mode;
    file.Open(mode);
    if (data::errorcode() == data::kFileLocked) {
        file.SendOption("Recover=10");
        file.Open(mode);
    }
    switch (data::errorcode()) {
        case data::kNoError:
        case data::kFileAlreadyOpen:
            return;
        case data::kFileNotFound:
            if (must_exist) break;
            if (create == 1)
                (void)CreateDataFile(file, mode);
            else
                ShowWarning(4, file.Name());
            return;  // created and open, or halted
        case data::kInvalidRecordDeclaration:
            ShowWarning(1, file.Name());
            return;
        case data::kKeysMustBeRebuilt:
            if (ShowWarning(2, file.Name()) != BUTTON_YES) return;  // halted
            file.RebuildKeys();
            if (data::errorcode() != 0) {
                ShowWarning(3, file.Name());
                return;
            }
            file.Open(mode);
            break;
        default:
            break;
    }
    if (data::errorcode() != 0) {
        ShowWarning(30, file.Name());
        data::error_manager().Halt("Disk Error");
    }
}

void OpenDataFile(data::FileManager& file, std::uint8_t create, bool must_exist, std::uint8_t access_mode,
                  bool shared) {
    FileManagerAccess access(file);
    OpenDataFile(access, create, must_exist, access_mode, shared);
}

}  // namespace qal::core
