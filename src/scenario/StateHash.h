// The state hash that lets a replay be compared with its recording.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/ScreenHost.h"
#include "platform/SettingsStore.h"

namespace jl::sim {

// FNV-1a, 64 bits: offset basis 0xcbf29ce484222325, prime 0x100000001b3.
std::uint64_t fnv1a64(std::string_view text);

// The canonical text that is hashed, one item a line:
//   card I STATUS OWNER        for every catalogue record (OWNER "-" when none)
//   hands S0 S1 ...            the match's hand slots ("hands -" on a screen without a match)
//   seq P1 P2 P3               the sequence counts ("seq -" without a match)
//   screen ID                  the current screen ("-" before the first)
//   int "KEY" N / text "KEY" "VALUE"   every stored value, keys in byte order
std::string canonicalState(const ScreenHost& host, const SettingsStore& store);

// "hash " followed by the 16 lower-case hex digits of fnv1a64(canonicalState(...)).
std::string hashLine(const ScreenHost& host, const SettingsStore& store);

}  // namespace jl::sim
