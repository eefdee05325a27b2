#pragma once
// The employees' secrets, kept apart from the employee record in EmpSecret so that nothing that
// lists employee fields (report writer, exports, send-to) can show them: PRE:Password and
// PRE:VoucherPassword stay blank on file.
//
// The overview password is kept only as a salted hash. The voucher password (the PDF password of
// e-mailed vouchers and W-2s) must be read back, so it is sealed under the company's key
// (CompanyKey.h: the key file outside the company folder, KeyFile, or a server company's key on
// its server); every reader (paycheck run, e-mail, W-2) opens it here, and windows show it masked
// (a password entry, never kept in type-ahead).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qal::core {

namespace overview_password {
bool IsSet(std::uint32_t employee);
// Compared as typed: letter case counts, trailing blanks do not.
bool Matches(std::uint32_t employee, std::string_view typed);
// Keeps the password's hash; a blank password removes it. False after the file error was shown.
bool Set(std::uint32_t employee, std::string_view password);
}  // namespace overview_password

namespace voucher_password {
// The company's key file: the one named by key "KeyFile" of section "Secrets" in the company's
// qalpr.ini (a key shared by the stations of an office; a name without a folder is taken in the
// user's folder), else the user's own: $XDG_CONFIG_HOME/qalpr/Keys/<company id>.key, or
// ~/.config/qalpr/Keys/<company id>.key. Never the company folder.
inline constexpr const char* kKeySection = "Secrets";
inline constexpr const char* kKeyFileKey = "KeyFile";
std::string KeyFile();
bool IsSet(std::uint32_t employee);
// Seals and keeps the password; a blank one removes it. False after a message (key or file).
bool Store(std::uint32_t employee, std::string_view password);
// The password ("" when the employee has none); nullopt when it cannot be opened (key missing
// or refused), after telling the person why.
std::optional<std::string> Reveal(std::uint32_t employee);
// What a window shows in its place: "********" when one is kept, else blank.
std::string Mask(std::uint32_t employee);
}  // namespace voucher_password

// Removes every secret of an employee (with the employee's delete). False after the file error.
bool ForgetEmployeeSecrets(std::uint32_t employee);

// While an employee form runs, the passwords its windows set wait for the employee's save: a
// form cancelled (or a new employee never saved) leaves no secret behind. Readers on the thread
// see what waits. Without an open edit, Set and Store write at once.
class SecretsEdit {
  public:
    SecretsEdit();
    ~SecretsEdit();
    SecretsEdit(const SecretsEdit&) = delete;
    SecretsEdit& operator=(const SecretsEdit&) = delete;

    // Writes what waits for the employee saved, inside the caller's unit of work; what waits
    // stays until Saved(), so a save that rolls back can be tried again. False after a message.
    bool Save(std::uint32_t employee);
    void Saved();

    std::optional<std::string> overview_hash;  // "" removes it
    std::optional<std::string> voucher;        // the password as typed; "" removes it

  private:
    SecretsEdit* outer_;
};

}  // namespace qal::core
