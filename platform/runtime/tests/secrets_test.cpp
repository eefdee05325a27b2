#include "platform/runtime/secrets.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/runtime/files.h"
#include "testing/temp_folder.h"

namespace qal::secrets {
namespace {

class SecretsTest : public ::testing::Test {
  protected:
    qal::testing::TempFolder dir;
    std::string key() const { return (dir / "keys" / "company.key").string(); }
};

TEST(PasswordHash, SaltedAndComparedExactly) {
    const std::string a = hash_password("Tr0ub4dor");
    const std::string b = hash_password("Tr0ub4dor");
    EXPECT_NE(a, b);  // a fresh salt each time
    EXPECT_EQ(a.find("Tr0ub4dor"), std::string::npos);
    EXPECT_EQ(a.rfind("pbkdf2-sha256$", 0), 0u);
    struct Case {
        const char* typed;
        bool matches;
    } cases[] = {{"Tr0ub4dor", true}, {"tr0ub4dor", false}, {"Tr0ub4do", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(password_matches(c.typed, a), c.matches) << c.typed;
        EXPECT_EQ(password_matches(c.typed, b), c.matches) << c.typed;
    }
}

TEST(PasswordHash, MalformedStoredTextsMatchNothing) {
    for (const char* stored : {"", "Tr0ub4dor", "pbkdf2-sha256$x$AAAA$AAAA", "md5$1$AAAA$AAAA",
                               "pbkdf2-sha256$1000$!!!!$AAAA", "pbkdf2-sha256$0$AAAA$AAAA"}) {
        EXPECT_FALSE(password_matches("Tr0ub4dor", stored)) << stored;
        EXPECT_FALSE(password_matches("", stored)) << stored;
    }
}

TEST_F(SecretsTest, SealOpensOnlyWithItsKeyAndContext) {
    KeyError error;
    const auto sealed = seal("S3cret-7", key(), "42", &error);
    ASSERT_TRUE(sealed) << error.text;
    EXPECT_TRUE(is_sealed(*sealed));
    EXPECT_EQ(sealed->find("S3cret"), std::string::npos);
    EXPECT_NE(*sealed, *seal("S3cret-7", key(), "42"));  // a fresh nonce each time
    EXPECT_EQ(unseal(*sealed, key(), "42"), "S3cret-7");
    EXPECT_FALSE(unseal(*sealed, key(), "43"));  // another employee's row
    std::string altered = *sealed;
    altered[5] = altered[5] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(unseal(altered, key(), "42"));
    EXPECT_FALSE(unseal("S3cret-7", key(), "42"));
    EXPECT_FALSE(unseal(*sealed, (dir / "other.key").string(), "42", &error));
    EXPECT_NE(error.text.find("does not exist"), std::string::npos);
    EXPECT_EQ(unseal(*seal("", key(), "42"), key(), "42"), "");
}

TEST_F(SecretsTest, TheKeyIsReadableOnlyByItsOwner) {
    ASSERT_TRUE(seal("x", key(), "1"));
    struct stat st {};
    ASSERT_EQ(::stat(key().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((dir / "keys").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(file_size(key()), 32u);

    const auto sealed = seal("S3cret-7", key(), "1");
    ASSERT_EQ(::chmod(key().c_str(), 0644), 0);
    KeyError error;
    EXPECT_FALSE(unseal(*sealed, key(), "1", &error));
    EXPECT_NE(error.text.find("may be read by others"), std::string::npos);
    EXPECT_FALSE(seal("y", key(), "1"));
}

}  // namespace
}  // namespace qal::secrets
