// SHA-256 (FIPS 180-4) as lower-case hex: a study's parts name the study file they were
// run from by it, hashed as the file is read.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexa::runner {

class Sha256
{
  public:
    void add(std::string_view bytes);
    // The digest of the bytes added; the hasher is spent.
    std::string hex();

  private:
    void compress();

    std::array<std::uint32_t, 8> state_ = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    unsigned char block_[64] = {};
    size_t fill_ = 0;
    std::uint64_t length_ = 0;
};

std::string sha256Hex(std::string_view bytes);

} // namespace vexa::runner
