/*
 * Wraps OpenSSL's EVP functions for password-based encryption and for digests, and turns their
 * failures into exceptions through Require. A Cipher derives its key material once, in the
 * constructor. Run only reads it and makes a context of its own for each call.
 */
#include "engine/platform/Crypto.h"

#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace engine {
namespace {

// OpenSSL counts these bytes in an int. Half its range leaves room for the padding, so the summed
// output size cannot overflow.
constexpr std::size_t kMaxInputSize = std::numeric_limits<int>::max() / 2;

void Require(bool succeeded, const char* failure) {
    if (!succeeded) throw std::runtime_error(failure);
}

int SizeOf(std::string_view bytes) {
    Require(bytes.size() <= kMaxInputSize, "too many bytes for the cipher");
    return static_cast<int>(bytes.size());
}

const unsigned char* BytesOf(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

}  // namespace

Cipher::Cipher(std::string_view password, std::string_view salt, int iterations) {
    // Fills 32 bytes in one derivation: Run takes the first 16 as the key and the rest as the IV.
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), SizeOf(password), BytesOf(salt), SizeOf(salt), iterations,
                                   static_cast<int>(_keyAndIV.size()), _keyAndIV.data()) == 1,
            "cannot derive a key");
}

std::string Cipher::Run(std::string_view input, bool encrypts) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32 and fit in 36, while 16 also become 32
    // and fill the buffer.
    std::string output(input.size() + kBlockSize, '\0');
    auto* const out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // Each step needs the one before, and && stops at the first failure. When decrypting, the
    // final call checks the padding, so input that is not whole blocks fails there.
    Require(context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, &_keyAndIV[0], &_keyAndIV[kBlockSize],
                                  encrypts) == 1 &&
                EVP_CipherUpdate(context.get(), out, &bodySize, BytesOf(input), SizeOf(input)) == 1 &&
                EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize) == 1,
            encrypts ? "cannot encrypt" : "cannot decrypt");
    output.resize(bodySize + tailSize);
    return output;
}

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest;
    Require(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) == 1,
            "cannot compute a digest");
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
