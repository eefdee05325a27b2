#pragma once
// Secrets kept by the module: passwords only as salted slow hashes, and texts that must be read
// back (a PDF password) sealed with authenticated encryption under a key kept in a file of its
// own, outside any company database, readable only by its owner.
#include <optional>
#include <string>
#include <string_view>

namespace qal::secrets {

// "pbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64; a fresh salt each call.
std::string hash_password(std::string_view password);
// True when the password gives the stored hash (compared in constant time); a stored text that
// is not such a hash matches nothing.
bool password_matches(std::string_view password, std::string_view stored);

struct KeyError {
    std::string text;  // why the key could not be used, for the person
};

// Sealed text: "v1:" + base64(nonce, cipher text, tag). The context (an employee id, say) is
// bound into the tag: a sealed text opens only with the same context. The key file is made on
// the first seal (mode 0600, its folder 0700); a key file others may read is refused.
std::optional<std::string> seal(std::string_view clear, std::string_view key_file, std::string_view context,
                                KeyError* error = nullptr);
// The clear text; nullopt when the key is missing or refused, or the text was not sealed with
// it and that context (or was altered).
std::optional<std::string> unseal(std::string_view sealed, std::string_view key_file,
                                  std::string_view context, KeyError* error = nullptr);
bool is_sealed(std::string_view text);

// The same sealing under a key held by the caller (a key the company keeps in its database): a
// fresh random key, and seal and unseal with it; a key of the wrong size seals and opens nothing.
std::optional<std::string> make_key();
std::optional<std::string> seal_with_key(std::string_view clear, std::string_view key,
                                         std::string_view context, KeyError* error = nullptr);
std::optional<std::string> unseal_with_key(std::string_view sealed, std::string_view key,
                                           std::string_view context, KeyError* error = nullptr);

}  // namespace qal::secrets
