#include "platform/runtime/secrets.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/runtime/files.h"

namespace qal::secrets {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kIterations = 200'000;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kHashSize = 32;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::string_view kHashScheme = "pbkdf2-sha256";
constexpr std::string_view kSealPrefix = "v1:";

std::string base64(const Bytes& b) {
    std::string out(4 * ((b.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), b.data(), static_cast<int>(b.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<Bytes> unbase64(std::string_view t) {
    if (t.empty() || t.size() % 4 != 0) return std::nullopt;
    Bytes out(t.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(t.data()),
                                  static_cast<int>(t.size()));
    if (n < 0) return std::nullopt;
    std::size_t pad = 0;
    if (t.back() == '=') ++pad;
    if (t.size() > 1 && t[t.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

Bytes derive(std::string_view password, const Bytes& salt, int iterations) {
    Bytes out(kHashSize);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(out.size()), out.data()) != 1)
        out.clear();
    return out;
}

std::vector<std::string_view> split(std::string_view t, char sep) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const auto at = t.find(sep, from);
        parts.push_back(t.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

void fail(KeyError* error, std::string text) {
    if (error) error->text = std::move(text);
}

// The key, made on first use when create is set.
std::optional<Bytes> load_key(std::string_view key_file, bool create, KeyError* error) {
    const std::string path = native_path(key_file);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
            fail(error, "The key file " + path + " may be read by others; it is not used.");
            return std::nullopt;
        }
        const auto contents = read_binary(path);
        if (!contents.result.ok() || contents.bytes.size() != kKeySize) {
            fail(error, "The key file " + path + " cannot be read.");
            return std::nullopt;
        }
        return Bytes(contents.bytes.begin(), contents.bytes.end());
    }
    if (!create) {
        fail(error, "The key file " + path + " does not exist.");
        return std::nullopt;
    }
    const auto parts = split_path(path);
    if (!parts.folder.empty()) {
        (void)make_folder(parts.folder);
        (void)::chmod(native_path(parts.folder).c_str(), S_IRWXU);
    }
    Bytes key(kKeySize);
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        fail(error, "No random key could be made.");
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        // another process made it meanwhile: use theirs
        if (errno == EEXIST) return load_key(key_file, false, error);
        fail(error, "The key file " + path + " cannot be made: " + std::strerror(errno));
        return std::nullopt;
    }
    const bool written =
        ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        (void)::unlink(path.c_str());
        fail(error, "The key file " + path + " cannot be written.");
        return std::nullopt;
    }
    return key;
}

struct CipherDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

}  // namespace

std::string hash_password(std::string_view password) {
    Bytes salt(kSaltSize);
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return {};
    const Bytes hash = derive(password, salt, kIterations);
    if (hash.empty()) return {};
    return std::string(kHashScheme) + "$" + std::to_string(kIterations) + "$" + base64(salt) + "$" +
           base64(hash);
}

bool password_matches(std::string_view password, std::string_view stored) {
    const auto parts = split(stored, '$');
    if (parts.size() != 4 || parts[0] != kHashScheme) return false;
    int iterations = 0;
    for (char c : parts[1]) {
        if (c < '0' || c > '9' || iterations > 10'000'000) return false;
        iterations = iterations * 10 + (c - '0');
    }
    const auto salt = unbase64(parts[2]);
    const auto hash = unbase64(parts[3]);
    if (iterations < 1 || !salt || !hash || hash->size() != kHashSize) return false;
    const Bytes typed = derive(password, *salt, iterations);
    return typed.size() == hash->size() && CRYPTO_memcmp(typed.data(), hash->data(), typed.size()) == 0;
}

bool is_sealed(std::string_view text) {
    return text.substr(0, kSealPrefix.size()) == kSealPrefix;
}

namespace {

std::optional<std::string> seal_bytes(std::string_view clear, const Bytes& key, std::string_view context,
                                      KeyError* error) {
    Bytes nonce(kNonceSize);
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return std::nullopt;
    Cipher ctx(EVP_CIPHER_CTX_new());
    Bytes out(nonce);
    out.resize(kNonceSize + clear.size() + kTagSize);
    int n = 0, m = 0;
    const bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) == 1 &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(context.data()),
                          static_cast<int>(context.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), out.data() + kNonceSize, &n,
                          reinterpret_cast<const unsigned char*>(clear.data()),
                          static_cast<int>(clear.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx.get(), out.data() + kNonceSize + n, &m) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            out.data() + kNonceSize + clear.size()) == 1;
    if (!ok) {
        fail(error, "The text could not be sealed.");
        return std::nullopt;
    }
    return std::string(kSealPrefix) + base64(out);
}

// The sealed text's bytes when it is one at all.
std::optional<Bytes> sealed_bytes(std::string_view sealed) {
    if (!is_sealed(sealed)) return std::nullopt;
    auto raw = unbase64(sealed.substr(kSealPrefix.size()));
    if (!raw || raw->size() < kNonceSize + kTagSize) return std::nullopt;
    return raw;
}

std::optional<std::string> unseal_bytes(const Bytes& raw, const Bytes& key, std::string_view context,
                                        KeyError* error) {
    const std::size_t size = raw.size() - kNonceSize - kTagSize;
    std::string clear(size, '\0');
    Bytes tag(raw.end() - static_cast<long>(kTagSize), raw.end());
    Cipher ctx(EVP_CIPHER_CTX_new());
    int n = 0, m = 0;
    const bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), raw.data()) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(context.data()),
                          static_cast<int>(context.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(clear.data()), &n,
                          raw.data() + kNonceSize, static_cast<int>(size)) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(clear.data()) + n, &m) == 1;
    if (!ok) {
        OPENSSL_cleanse(clear.data(), clear.size());
        fail(error, "The sealed text does not open with this key.");
        return std::nullopt;
    }
    return clear;
}

std::optional<Bytes> key_bytes(std::string_view key, KeyError* error) {
    if (key.size() != kKeySize) {
        fail(error, "The company's key is not a key.");
        return std::nullopt;
    }
    return Bytes(key.begin(), key.end());
}

}  // namespace

std::optional<std::string> seal(std::string_view clear, std::string_view key_file, std::string_view context,
                                KeyError* error) {
    const auto key = load_key(key_file, true, error);
    if (!key) return std::nullopt;
    return seal_bytes(clear, *key, context, error);
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key_file,
                                  std::string_view context, KeyError* error) {
    const auto raw = sealed_bytes(sealed);
    if (!raw) return std::nullopt;
    const auto key = load_key(key_file, false, error);
    if (!key) return std::nullopt;
    return unseal_bytes(*raw, *key, context, error);
}

std::optional<std::string> make_key() {
    std::string key(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1)
        return std::nullopt;
    return key;
}

std::optional<std::string> seal_with_key(std::string_view clear, std::string_view key,
                                         std::string_view context, KeyError* error) {
    const auto k = key_bytes(key, error);
    if (!k) return std::nullopt;
    return seal_bytes(clear, *k, context, error);
}

std::optional<std::string> unseal_with_key(std::string_view sealed, std::string_view key,
                                           std::string_view context, KeyError* error) {
    const auto raw = sealed_bytes(sealed);
    if (!raw) return std::nullopt;
    const auto k = key_bytes(key, error);
    if (!k) return std::nullopt;
    return unseal_bytes(*raw, *k, context, error);
}

}  // namespace qal::secrets
