#include "core/EmployeeSecrets.h"

#include <cstdlib>
#include <filesystem>

#include "core/CompanyKey.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/EmpSecret.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/message.h"
#include "platform/runtime/secrets.h"
#include "platform/runtime/text.h"

namespace qal::core {
namespace {

// The employee's row into ESEC; a cleared row for the employee when there is none.
bool fetch(std::uint32_t employee) {
    ESEC = EmpSecretRecord{};
    ESEC.EmployeeID = employee;
    if (Access_EmpSecret().TryFetch(ESEC_KEYEMPLOYEEID) == data::Level::Benign) return true;
    ESEC = EmpSecretRecord{};
    ESEC.EmployeeID = employee;
    return false;
}

// Writes ESEC back: a row left with no secret goes.
bool write(bool existed) {
    auto& file = Access_EmpSecret();
    const bool empty = ESEC.OVHash.clip().empty() && ESEC.VoucherSealed.clip().empty();
    if (!existed) return empty || file.Insert() == data::Level::Benign;
    if (empty) return file.Delete() == data::Level::Benign;
    return file.Update() == data::Level::Benign;
}

std::string context(std::uint32_t employee) {
    return "PREmp " + std::to_string(employee);
}

thread_local SecretsEdit* open_edit = nullptr;

bool write_overview_hash(std::uint32_t employee, const std::string& hash) {
    const bool existed = fetch(employee);
    ESEC.OVHash = hash;
    return write(existed);
}

std::optional<std::string> seal_voucher(const std::string& clear, const std::string& for_context) {
    secrets::KeyError error;
    auto sealed = company_key::Seal(clear, for_context, &error);
    if (!sealed)
        message(error.text + "|The voucher password was not saved.", "Voucher Password", Icon::Exclamation);
    return sealed;
}

bool write_voucher(std::uint32_t employee, const std::string& clear) {
    std::string sealed;
    if (!clear.empty()) {
        const auto s = seal_voucher(clear, context(employee));
        if (!s) return false;
        sealed = *s;
    }
    const bool existed = fetch(employee);
    ESEC.VoucherSealed = sealed;
    return write(existed);
}

}  // namespace

SecretsEdit::SecretsEdit() : outer_(open_edit) {
    open_edit = this;
}

SecretsEdit::~SecretsEdit() {
    open_edit = outer_;
}

bool SecretsEdit::Save(std::uint32_t employee) {
    if (overview_hash && !write_overview_hash(employee, *overview_hash)) return false;
    return !voucher || write_voucher(employee, *voucher);
}

void SecretsEdit::Saved() {
    overview_hash.reset();
    voucher.reset();
}

namespace overview_password {

bool IsSet(std::uint32_t employee) {
    if (open_edit && open_edit->overview_hash) return !open_edit->overview_hash->empty();
    return fetch(employee) && !ESEC.OVHash.clip().empty();
}

bool Matches(std::uint32_t employee, std::string_view typed) {
    std::string hash;
    if (open_edit && open_edit->overview_hash)
        hash = *open_edit->overview_hash;
    else if (fetch(employee))
        hash = ESEC.OVHash.clip();
    if (hash.empty()) return clip(typed).empty();
    return secrets::password_matches(clip(typed), hash);
}

bool Set(std::uint32_t employee, std::string_view password) {
    const std::string clear = clip(password);
    const std::string hash = clear.empty() ? std::string() : secrets::hash_password(clear);
    if (open_edit) {
        open_edit->overview_hash = hash;
        return true;
    }
    return write_overview_hash(employee, hash);
}

}  // namespace overview_password

namespace voucher_password {

std::string KeyFile() {
    // The user's own folder, never the company folder: the folder's copies and backups carry no key.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string own = config && *config ? join_path(config, "qalpr")
                                              : join_path(home && *home ? home : "/", ".config/qalpr");
    if (!DATAPATH.empty()) {
        const std::string ini = join_path(DATAPATH, data::kCompanyIniName);
        const std::string named = clip(get_ini(kKeySection, kKeyFileKey, "", ini));
        if (!named.empty()) return std::filesystem::path(named).is_absolute() ? named : join_path(own, named);
    }
    const std::string company = clip(COMPANYID.str());
    return join_path(join_path(own, "Keys"), (company.empty() ? std::string("company") : company) + ".key");
}

bool IsSet(std::uint32_t employee) {
    if (open_edit && open_edit->voucher) return !open_edit->voucher->empty();
    return fetch(employee) && !ESEC.VoucherSealed.clip().empty();
}

bool Store(std::uint32_t employee, std::string_view password) {
    const std::string clear = clip(password);
    if (!open_edit) return write_voucher(employee, clear);
    // The key is tried now, so a key that cannot be made is told while the password is typed.
    if (!clear.empty() && !seal_voucher(clear, context(employee))) return false;
    open_edit->voucher = clear;
    return true;
}

std::optional<std::string> Reveal(std::uint32_t employee) {
    if (open_edit && open_edit->voucher) return *open_edit->voucher;
    if (!fetch(employee) || ESEC.VoucherSealed.clip().empty()) return std::string();
    secrets::KeyError error;
    auto opened = company_key::Open(ESEC.VoucherSealed.clip(), context(employee), &error);
    if (!opened) {
        message(
            (error.text.empty() ? std::string("The voucher password does not open with this company's key.")
                                : error.text) +
                "|Please enter the voucher password again.",
            "Voucher Password", Icon::Exclamation);
        return std::nullopt;
    }
    if (opened->again && PRREADONLY == 0)
        if (const auto sealed = company_key::Seal(opened->clear, context(employee))) {
            ESEC.VoucherSealed = *sealed;
            (void)Access_EmpSecret().TryUpdate();  // tried again at the next reading
        }
    return std::move(opened->clear);
}

std::string Mask(std::uint32_t employee) {
    return IsSet(employee) ? std::string(8, '*') : std::string();
}

}  // namespace voucher_password

bool ForgetEmployeeSecrets(std::uint32_t employee) {
    if (!fetch(employee)) return true;
    return Access_EmpSecret().Delete() == data::Level::Benign;
}

}  // namespace qal::core
