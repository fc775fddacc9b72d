/*
 * Converts between record bytes and C++ values by shifting single bytes, so the result does not
 * depend on the host's byte order. Offsets count from 0 and are not checked here, so the caller
 * must pass a buffer that holds the whole field.
 */
#include "records/byte_codec.h"

#include <algorithm>

namespace qv {

std::int16_t getInt16(ConstBytes bytes, std::size_t offset)
{
    // Bytes 34 12 (hex) give 0x1234. The work stays unsigned until the last cast, so FF FF becomes
    // -1.
    auto low = static_cast<std::uint16_t>(bytes[offset]);
    auto high = static_cast<std::uint16_t>(bytes[offset + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

std::int32_t getInt32(ConstBytes bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    // Starts at the highest byte: 01 02 00 00 ends as 0x0201, which is 513.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(value);
}

void putInt16(Bytes bytes, std::size_t offset, std::int16_t value)
{
    auto raw = static_cast<std::uint16_t>(value);
    bytes[offset] = static_cast<std::uint8_t>(raw & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(raw >> 8);
}

void putInt32(Bytes bytes, std::size_t offset, std::int32_t value)
{
    auto raw = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>((raw >> (8 * i)) & 0xFF);
}

std::string getText(ConstBytes bytes, std::size_t offset, std::size_t width)
{
    return std::string(reinterpret_cast<const char*>(bytes.data() + offset), width);
}

void putText(Bytes bytes, std::size_t offset, std::size_t width, std::string_view text)
{
    for (std::size_t i = 0; i < width; ++i)
        bytes[offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{' '};
}

std::string trimBlanks(std::string_view text)
{
    auto first = text.find_first_not_of(' ');
    // Text that is empty or all blanks ends here; substr would throw on npos.
    if (first == std::string_view::npos)
        return {};
    auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string padRight(std::string_view text, std::size_t width)
{
    // Cut first, so that resize can only add blanks.
    std::string result(text.substr(0, std::min(width, text.size())));
    result.resize(width, ' ');
    return result;
}

}  // namespace qv
