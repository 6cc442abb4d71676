// AES with a 256-bit key (FIPS-197): single 16-byte blocks, and ECB over whole texts with PKCS7
// padding, as the encrypted save file uses. Small and table-driven; not hardened against timing
// attacks, which a local save file does not face.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bistro {

class Aes256 {
public:
    static constexpr std::size_t Key_Bytes = 32;
    static constexpr std::size_t Block_Bytes = 16;
    using Block = std::array<uint8_t, Block_Bytes>;

    // The key must be exactly Key_Bytes bytes; check with IsKeySize first.
    explicit Aes256(std::string_view key);
    static bool IsKeySize(std::string_view key) { return key.size() == Key_Bytes; }

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

    // ECB with PKCS7 padding: always 1 to 16 bytes of padding, so the result is a whole number
    // of blocks longer than the text.
    std::string EncryptEcb(std::string_view plain) const;
    // None when the bytes are not whole blocks or the padding is not PKCS7 (a wrong key or a
    // damaged text).
    std::optional<std::string> DecryptEcb(std::string_view cipher) const;

private:
    static constexpr int Rounds = 14;
    std::array<uint8_t, Block_Bytes*(Rounds + 1)> roundKeys_{};
};

}  // namespace bistro
