#pragma once

// The recorded table as bytes. Every integer is little-endian on every platform; a double is
// its IEEE 754 binary64 bit pattern as a 64-bit integer.
//
//   "HALVRELV"                    8 bytes
//   version                       u32, 1
//   three sections, in the order  "JOUR", "MESU", "PREV", each:
//     name                        4 bytes
//     rows                        u32
//     fingerprint of the inputs   u64 (entrees.h)
//     the rows, one after the other:
//       JOUR: L u64, delta u64, genre u8, then for genre 0 only: alpha u64, heures u8,
//             minutes u8
//       MESU, PREV: genre u8, then for genre 0 only: the value u64
//   "FIN."                        4 bytes, and nothing after
//
// genre is the number of releve::Genre (issue.h). The inputs are not stored: the test builds
// them again (entrees.h) and checks their fingerprints first.

#include "issue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace releve {

struct Table {
    std::uint64_t empreintejours = 0;
    std::uint64_t empreintemesures = 0;
    std::uint64_t empreinteprevisions = 0;
    std::vector<Position> jours;
    std::vector<Issue> mesures;
    std::vector<Issue> previsions;
};

std::string ecris(const Table& table);

// Throws std::runtime_error naming what is wrong when the bytes are not such a table
// (truncated, another version, an unknown genre, bytes left over).
Table lis(std::string_view octets);

} // namespace releve
