/*
 * Implements the AES-256 block cipher and a text form of it built on ECB and PKCS7. The
 * constructor expands the key into 15 round keys, which the const methods then only read. Each
 * block method changes a 16-byte state in place through the small helpers below, and every helper
 * that alters the state has an inverse that DecryptBlock applies in reverse order. The text
 * methods cut the input into blocks, run each one independently, and add or check the padding.
 */
#include "shell/save/cloud/aes256.h"

#include <algorithm>
#include <cstring>

namespace bistro {

namespace {

// The AES substitution table, indexed by the byte to replace. Both the cipher and the key
// expansion read it, and the inverse table is derived from it.
constexpr uint8_t kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76, 0xca, 0x82, 0xc9,
    0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0, 0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f,
    0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15, 0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07,
    0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75, 0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3,
    0x29, 0xe3, 0x2f, 0x84, 0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58,
    0xcf, 0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8, 0x51, 0xa3,
    0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2, 0xcd, 0x0c, 0x13, 0xec, 0x5f,
    0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73, 0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88,
    0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb, 0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac,
    0x62, 0x91, 0x95, 0xe4, 0x79, 0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a,
    0xae, 0x08, 0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a, 0x70,
    0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e, 0xe1, 0xf8, 0x98, 0x11,
    0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf, 0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42,
    0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16};

// The inverse S-box, made once from kSbox.
struct InverseSbox {
    uint8_t v[256];
    constexpr InverseSbox() : v() {
        // Swaps index and value: kSbox[0] is 0x63, so v[0x63] becomes 0. This fills the whole
        // table because no value occurs twice in kSbox.
        for (int i = 0; i < 256; ++i) v[kSbox[i]] = static_cast<uint8_t>(i);
    }
};
constexpr InverseSbox kInvSbox;

// Doubles a byte in the AES field. When the top bit is shifted out, 0x1b is XORed in to reduce the
// result: 0x40 gives 0x80, and 0x80 gives 0x1b.
constexpr uint8_t XTime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Multiplies in the AES field by adding (XOR) the doublings of a that b's bits select. Mul(0x80,
// 3) takes 0x80 for bit 0 and 0x1b for bit 1, which makes 0x9b.
constexpr uint8_t Mul(uint8_t a, uint8_t b) {
    uint8_t r = 0;
    while (b) {
        if (b & 1) r ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return r;
}

using Block = Aes256::Block;

void AddRoundKey(Block& s, const uint8_t* k) {
    for (std::size_t i = 0; i < 16; ++i) s[i] ^= k[i];
}

void SubBytes(Block& s) {
    for (auto& b : s) b = kSbox[b];
}

void InvSubBytes(Block& s) {
    for (auto& b : s) b = kInvSbox.v[b];
}

// The state is column-major: byte r + 4c is row r of column c.
void ShiftRows(Block& s) {
    // Reads from a copy, because the loop overwrites bytes that later steps still need. Row r
    // moves left by r columns: byte 1 (row 1, column 0) takes the old byte 5.
    Block t = s;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            s[static_cast<std::size_t>(r + 4 * c)] = t[static_cast<std::size_t>(r + 4 * ((c + r) % 4))];
}

void InvShiftRows(Block& s) {
    // The same index pairs with source and target exchanged, so the old byte 1 goes back to place
    // 5.
    Block t = s;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            s[static_cast<std::size_t>(r + 4 * ((c + r) % 4))] = t[static_cast<std::size_t>(r + 4 * c)];
}

void MixColumns(Block& s) {
    for (std::size_t c = 0; c < 4; ++c) {
        uint8_t* col = &s[4 * c];
        // All four bytes are saved first, since each result depends on the whole old column. The
        // factors are 2, 3, 1, 1, rotated by one place per row, with 3a written as XTime(a) ^ a. A
        // column 01 00 00 00 becomes 02 01 01 03.
        const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = static_cast<uint8_t>(XTime(a0) ^ (XTime(a1) ^ a1) ^ a2 ^ a3);
        col[1] = static_cast<uint8_t>(a0 ^ XTime(a1) ^ (XTime(a2) ^ a2) ^ a3);
        col[2] = static_cast<uint8_t>(a0 ^ a1 ^ XTime(a2) ^ (XTime(a3) ^ a3));
        col[3] = static_cast<uint8_t>((XTime(a0) ^ a0) ^ a1 ^ a2 ^ XTime(a3));
    }
}

void InvMixColumns(Block& s) {
    for (std::size_t c = 0; c < 4; ++c) {
        uint8_t* col = &s[4 * c];
        // The factors 14, 11, 13, 9 form the inverse matrix. For 02 01 01 03 the first byte is 28
        // ^ 11 ^ 13 ^ 27 = 1, the value MixColumns started from.
        const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = static_cast<uint8_t>(Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9));
        col[1] = static_cast<uint8_t>(Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13));
        col[2] = static_cast<uint8_t>(Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11));
        col[3] = static_cast<uint8_t>(Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14));
    }
}

}  // namespace

Aes256::Aes256(std::string_view key) {
    // Key expansion with Nk = 8 words: 60 words of round keys.
    constexpr int Nk = 8;
    constexpr int Words = 4 * (Rounds + 1);
    const std::size_t n = std::min(key.size(), Key_Bytes);
    std::memcpy(roundKeys_.data(), key.data(), n);
    uint8_t rcon = 1;
    // The key itself is words 0 to 7. Each later word is the word eight places back XORed with the
    // previous word, which is first transformed at every fourth word.
    for (int i = Nk; i < Words; ++i) {
        uint8_t t[4];
        std::memcpy(t, &roundKeys_[static_cast<std::size_t>(4 * (i - 1))], 4);
        if (i % Nk == 0) {
            // Words 8, 16 and so on up to 56 rotate the previous word by one byte, substitute it
            // and mix in rcon. t[0] is kept because it is overwritten before t[3] needs it.
            const uint8_t first = t[0];
            t[0] = static_cast<uint8_t>(kSbox[t[1]] ^ rcon);
            t[1] = kSbox[t[2]];
            t[2] = kSbox[t[3]];
            t[3] = kSbox[first];
            rcon = XTime(rcon);
        } else if (i % Nk == 4) {
            // Words 12, 20 and so on up to 52 get a substitution without rotation or rcon, a step
            // that belongs to 256-bit keys.
            for (auto& b : t) b = kSbox[b];
        }
        for (int j = 0; j < 4; ++j)
            roundKeys_[static_cast<std::size_t>(4 * i + j)] =
                static_cast<uint8_t>(roundKeys_[static_cast<std::size_t>(4 * (i - Nk) + j)] ^ t[j]);
    }
}

void Aes256::EncryptBlock(Block& s) const {
    AddRoundKey(s, &roundKeys_[0]);
    for (int round = 1; round < Rounds; ++round) {
        SubBytes(s);
        ShiftRows(s);
        MixColumns(s);
        AddRoundKey(s, &roundKeys_[static_cast<std::size_t>(16 * round)]);
    }
    // The fourteenth round leaves out MixColumns, so DecryptBlock has no InvMixColumns before its
    // first InvShiftRows.
    SubBytes(s);
    ShiftRows(s);
    AddRoundKey(s, &roundKeys_[16 * Rounds]);
}

void Aes256::DecryptBlock(Block& s) const {
    AddRoundKey(s, &roundKeys_[16 * Rounds]);
    for (int round = Rounds - 1; round > 0; --round) {
        InvShiftRows(s);
        InvSubBytes(s);
        // The round key has to come off before InvMixColumns, because EncryptBlock adds it after
        // MixColumns. Swapping the two would need transformed round keys.
        AddRoundKey(s, &roundKeys_[static_cast<std::size_t>(16 * round)]);
        InvMixColumns(s);
    }
    InvShiftRows(s);
    InvSubBytes(s);
    AddRoundKey(s, &roundKeys_[0]);
}

std::string Aes256::EncryptEcb(std::string_view plain) const {
    // Five bytes of text get 11 bytes of value 11; a text of exactly 16 bytes gets a whole extra
    // block of value 16. The padding is never empty, so the last byte always tells its length.
    const std::size_t pad = Block_Bytes - plain.size() % Block_Bytes;
    std::string out(plain);
    out.append(pad, static_cast<char>(pad));
    for (std::size_t at = 0; at < out.size(); at += Block_Bytes) {
        Block b;
        std::memcpy(b.data(), out.data() + at, Block_Bytes);
        EncryptBlock(b);
        std::memcpy(out.data() + at, b.data(), Block_Bytes);
    }
    return out;
}

std::optional<std::string> Aes256::DecryptEcb(std::string_view cipher) const {
    // EncryptEcb yields at least one block, so an empty input cannot be its output; refusing it
    // also keeps out.back() valid below.
    if (cipher.empty() || cipher.size() % Block_Bytes != 0) return std::nullopt;
    std::string out(cipher);
    for (std::size_t at = 0; at < out.size(); at += Block_Bytes) {
        Block b;
        std::memcpy(b.data(), out.data() + at, Block_Bytes);
        DecryptBlock(b);
        std::memcpy(out.data() + at, b.data(), Block_Bytes);
    }
    const auto pad = static_cast<uint8_t>(out.back());
    // The range is checked before the loop, so out.size() - pad cannot go below zero.
    if (pad == 0 || pad > Block_Bytes) return std::nullopt;
    for (std::size_t i = out.size() - pad; i < out.size(); ++i)
        if (static_cast<uint8_t>(out[i]) != pad) return std::nullopt;
    // A padding of 16 in a single block leaves an empty string, which is a valid result and
    // distinct from none.
    out.resize(out.size() - pad);
    return out;
}

}  // namespace bistro
