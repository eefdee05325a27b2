#include "core/CompanyKey.h"

#include "core/EmployeeSecrets.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/file_bodies.h"

namespace qal::core::company_key {
namespace {

constexpr int kMakeWaitMs = 5000;

void tell(secrets::KeyError* error, std::string text) {
    if (error) error->text = std::move(text);
}

std::string why_key(const std::string& why) {
    return "The company's key on its server cannot be read: " + why;
}

// The server's key; made (under the company's lock, so two stations never make two) when create.
// none tells a server that answered but holds no key yet.
std::optional<std::string> server_key(bool create, secrets::KeyError* error, bool* none = nullptr) {
    std::string why;
    if (auto kept = data::kept_body(kServerKeyName, why)) return kept;
    if (!why.empty()) {
        tell(error, why_key(why));
        return std::nullopt;
    }
    if (!create) {
        if (none) *none = true;
        tell(error, "The company's server holds no key yet.");
        return std::nullopt;
    }
    data::Backend* b = data::thread_backend();
    if (!b) {
        tell(error, why_key(data::error()));
        return std::nullopt;
    }
    const bool own = !b->in_transaction();
    const auto refused = [&](const data::Outcome& o) {
        if (own) (void)b->rollback();
        tell(error,
             why_key(o.driver_message.empty() ? std::string(data::error_text(o.code)) : o.driver_message));
        return std::nullopt;
    };
    if (own)
        if (data::Outcome o = b->begin(kMakeWaitMs); !o.ok()) return refused(o);
    // Another station may have made it while this one waited for the lock.
    auto key = data::kept_body(kServerKeyName, why);
    if (!key && why.empty()) {
        key = secrets::make_key();
        if (!key) {
            if (own) (void)b->rollback();
            tell(error, "No random key could be made.");
            return std::nullopt;
        }
        if (!data::keep_body(kServerKeyName, *key, why)) key.reset();
    }
    if (!key) {
        if (own) (void)b->rollback();
        tell(error, why_key(why));
        return std::nullopt;
    }
    if (own)
        if (data::Outcome o = b->commit(); !o.ok()) return refused(o);
    return key;
}

}  // namespace

std::optional<std::string> Seal(std::string_view clear, std::string_view context, secrets::KeyError* error) {
    if (!data::company_on_server()) return secrets::seal(clear, voucher_password::KeyFile(), context, error);
    const auto key = server_key(true, error);
    if (!key) return std::nullopt;
    return secrets::seal_with_key(clear, *key, context, error);
}

std::optional<Opened> Open(std::string_view sealed, std::string_view context, secrets::KeyError* error) {
    if (!data::company_on_server()) {
        if (auto clear = secrets::unseal(sealed, voucher_password::KeyFile(), context, error))
            return Opened{std::move(*clear), false};
        // A copy of a server company keeps the server's key: what the server sealed opens, and
        // is sealed again under this company's key file.
        std::string why;
        if (const auto key = data::kept_body(kServerKeyName, why))
            if (auto clear = secrets::unseal_with_key(sealed, *key, context))
                return Opened{std::move(*clear), true};
        return std::nullopt;
    }
    secrets::KeyError server_error;
    bool none = false;
    const auto key = server_key(false, &server_error, &none);
    if (key)
        if (auto clear = secrets::unseal_with_key(sealed, *key, context))
            return Opened{std::move(*clear), false};
    // Sealed before the server kept a key, at a station that sealed under its own key file.
    if (auto clear = secrets::unseal(sealed, voucher_password::KeyFile(), context))
        return Opened{std::move(*clear), true};
    tell(error, key || none
                    ? std::string("It was sealed at another station, under that station's own key, and is "
                                  "the company's once that station has opened it.")
                    : server_error.text);
    return std::nullopt;
}

}  // namespace qal::core::company_key
