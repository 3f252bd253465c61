#include <gtest/gtest.h>

#include "engine/platform/Crypto.h"

using namespace engine;

// If this changes, no existing save file can be read.
TEST(CryptoTest, MatchesValuesComputedElsewhere) {
    const Cipher cipher("password", "salt", 1000);
    const std::string encrypted = cipher.Encrypt("sixteen letters!");
    EXPECT_EQ(Md5Hex(encrypted), "c6f6ba025be6263264405b060bd163e2");
    EXPECT_EQ(cipher.Decrypt(encrypted), "sixteen letters!");
    EXPECT_THROW(cipher.Decrypt(encrypted.substr(1)), std::runtime_error);
}
