// Little-endian integers and blank-padded single-byte text inside record buffers.
// Nothing here knows a record layout; the record codecs use these helpers field by field.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qv {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

std::int16_t getInt16(ConstBytes bytes, std::size_t offset);
std::int32_t getInt32(ConstBytes bytes, std::size_t offset);
void putInt16(Bytes bytes, std::size_t offset, std::int16_t value);
void putInt32(Bytes bytes, std::size_t offset, std::int32_t value);

// The raw bytes of a text field, zero bytes and trailing blanks included.
std::string getText(ConstBytes bytes, std::size_t offset, std::size_t width);
// Left-aligned, blank-padded to width, cut at width.
void putText(Bytes bytes, std::size_t offset, std::size_t width, std::string_view text);

// Leading and trailing blanks removed (zero bytes are kept: a never-filled field stays visible).
std::string trimBlanks(std::string_view text);
std::string padRight(std::string_view text, std::size_t width);

}  // namespace qv
