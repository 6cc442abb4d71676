/*
 * Checks the AES-256 block cipher, its padded ECB form for texts and the Base64 codec, against
 * published vectors and by round trips. Small helpers turn hex into raw bytes and back, so that
 * vectors can be written as they are printed. Block calls change the given block in place, while
 * the text calls return a new string. Decoding and decryption answer with an optional, which is
 * empty when the input is refused. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/save/cloud/aes256.h"
#include "shell/save/cloud/base64.h"

namespace {

using bistro::Aes256;
using bistro::Base64;

// Writes two lower-case digits per byte, high half first: 0xea gives "ea". The loop variable is
// unsigned because a byte of 0x80 or more could be negative as a plain char and would then index
// outside the digit table.
std::string Hex(const std::string& text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

// Reads the digits in pairs, so "8ea2" becomes the bytes 0x8e and 0xa2. A single digit left at the
// end is dropped, and a pair such as "zz" makes stoi throw.
std::string Bytes(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Needs at least 32 hex digits, because the loop takes a whole block of 16 bytes from the string
// without looking at its length.
Aes256::Block BlockOf(const std::string& hex) {
    Aes256::Block b{};
    std::string bytes = Bytes(hex);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(bytes[i]);
    return b;
}

std::string HexOf(const Aes256::Block& b) { return Hex(std::string(b.begin(), b.end())); }

// FIPS-197, appendix C.3.
TEST(Aes256Test, TheStandardsKnownAnswer) {
    Aes256 aes(Bytes("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"));
    Aes256::Block block = BlockOf("00112233445566778899aabbccddeeff");
    aes.EncryptBlock(block);
    EXPECT_EQ(HexOf(block), "8ea2b7ca516745bfeafc49904b496089");
    // Works on the block that was just encrypted, so the cipher text is the input and the plain
    // text must return.
    aes.DecryptBlock(block);
    EXPECT_EQ(HexOf(block), "00112233445566778899aabbccddeeff");
}

// NIST SP 800-38A, F.1.5 and F.1.6 (ECB-AES256), all four blocks.
TEST(Aes256Test, TheEcbExampleVectors) {
    Aes256 aes(Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
    const std::pair<const char*, const char*> blocks[] = {
        {"6bc1bee22e409f96e93d7e117393172a", "f3eed1bdb5d2a03c064b5a7e3db181f8"},
        {"ae2d8a571e03ac9c9eb76fac45af8e51", "591ccb10d410ed26dc5ba74a31362870"},
        {"30c81c46a35ce411e5fbc1191a0a52ef", "b6ed21b99ca6f4f9f153e7b1beafed1d"},
        {"f69f2445df4f9b17ad2b417be66c3710", "23304b7a39f9f3ff067d8d8f9e24ecc7"}};
    // One object serves both directions in turn, which also shows that decrypting a block leaves
    // it fit to encrypt the next.
    for (const auto& [plain, cipher] : blocks) {
        Aes256::Block b = BlockOf(plain);
        aes.EncryptBlock(b);
        EXPECT_EQ(HexOf(b), cipher);
        aes.DecryptBlock(b);
        EXPECT_EQ(HexOf(b), plain);
    }
}

TEST(Aes256Test, PaddingAlwaysAddsOneToSixteenBytesAndComesOff) {
    Aes256 aes("opmpeqscwpm2m2916sg9p8vjssoi8qzt");
    std::string text;
    // The text grows by one letter at the end of each round, so its length is n. Lengths 0 to 40
    // cross the block bounds at 16 and 32: 15 bytes give a cipher of 16, and 16 bytes give one of
    // 32.
    for (int n = 0; n <= 40; ++n) {
        std::string cipher = aes.EncryptEcb(text);
        EXPECT_EQ(cipher.size(), (text.size() / 16 + 1) * 16) << n;
        auto back = aes.DecryptEcb(cipher);
        ASSERT_TRUE(back.has_value()) << n;
        EXPECT_EQ(*back, text);
        text += static_cast<char>('a' + n % 26);
    }
    // A whole block of text gets a whole block of padding (sixteen bytes of 16).
    Aes256::Block last{};
    std::string cipher = aes.EncryptEcb(std::string(16, 'x'));
    // The cipher is 32 bytes long here, and its second half holds nothing but padding. ECB treats
    // each block by itself, so that half can be decrypted alone to show the raw padding.
    for (std::size_t i = 0; i < 16; ++i) last[i] = static_cast<uint8_t>(cipher[16 + i]);
    aes.DecryptBlock(last);
    EXPECT_EQ(HexOf(last), "10101010101010101010101010101010");
}

TEST(Aes256Test, DamagedOrForeignCiphersAreRefused) {
    Aes256 aes("opmpeqscwpm2m2916sg9p8vjssoi8qzt");
    std::string cipher = aes.EncryptEcb(R"({"gold":100})");
    // Even an empty text encrypts to one block, so an empty cipher cannot be a valid one.
    EXPECT_FALSE(aes.DecryptEcb("").has_value());
    // The JSON text has 12 bytes and fills one block with its padding; 15 and 17 bytes are no
    // whole number of blocks.
    EXPECT_FALSE(aes.DecryptEcb(cipher.substr(0, 15)).has_value());
    EXPECT_FALSE(aes.DecryptEcb(cipher + "x").has_value());
    std::string flipped = cipher;
    flipped.back() = static_cast<char>(flipped.back() ^ 0x5a);
    EXPECT_FALSE(aes.DecryptEcb(flipped).has_value());
    // This key differs from the first in one character.
    Aes256 other("0pmpeqscwpm2m2916sg9p8vjssoi8qzt");
    EXPECT_FALSE(other.DecryptEcb(cipher).has_value());
}

TEST(Base64Test, TheStandardsVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        // The empty case expects an optional that holds "", which is not the same as a refusal.
        EXPECT_EQ(Base64::Decode(encoded), std::optional<std::string>(plain));
    }
    // Covers each byte value once, zero and those above 127 included, so the codec may not treat
    // its input as a C string.
    std::string all;
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), std::optional<std::string>(all));
}

TEST(Base64Test, MalformedTextIsRefused) {
    // Covers a wrong length, padding too early or in the middle, text after the padding, a foreign
    // character, a line break and a blank. White space is refused, not skipped.
    for (const char* bad : {"Zg=", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!A==", "Zm9v\nYmFy", "Zm 9v", "Zm=v"})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

}  // namespace
