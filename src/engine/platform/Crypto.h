#pragma once

#include <array>
#include <string>
#include <string_view>

// Bytes travel in strings. Everything here throws `std::runtime_error` when it fails, and works on any thread.
namespace engine {

/// AES-128 in CBC mode with PKCS7 padding.
class Cipher {
public:
    /// The key, then the IV, come from PBKDF2 with HMAC-SHA1.
    Cipher(std::string_view password, std::string_view salt, int iterations);

    std::string Encrypt(std::string_view plain) const { return Run(plain, true); }
    std::string Decrypt(std::string_view encrypted) const { return Run(encrypted, false); }

private:
    static constexpr std::size_t kBlockSize = 16;

    std::string Run(std::string_view input, bool encrypts) const;

    std::array<unsigned char, 2 * kBlockSize> _keyAndIV;
};

/// The MD5 digest, as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
