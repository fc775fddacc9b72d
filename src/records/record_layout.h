// A record's layout as data: each field's name, offset, width and kind, with the member it maps to.
// The generic decode and encode walk such a table byte by byte; no struct is ever packed or cast.
#pragma once

#include "records/byte_codec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Five measurements for the stock lengths 8, 10, 12, 14 and 16 ft, 8 ft first.
using FeetByLength = std::array<std::int16_t, 5>;

enum class FieldKind { Int16, Text, Lengths };  // Lengths: a FeetByLength member

template <typename Record>
struct FieldLayout {
    std::string_view name;
    std::size_t offset;  // from the start of the whole record on disk
    std::size_t width;
    FieldKind kind;
    std::int16_t Record::*number = nullptr;
    std::string Record::*text = nullptr;
    FeetByLength Record::*lengths = nullptr;
};

template <typename Record>
constexpr FieldLayout<Record> int16Field(std::string_view name, std::size_t offset, std::int16_t Record::*member)
{
    return {name, offset, 2, FieldKind::Int16, member, nullptr, nullptr};
}

template <typename Record>
constexpr FieldLayout<Record> textField(std::string_view name, std::size_t offset, std::size_t width,
                                        std::string Record::*member)
{
    return {name, offset, width, FieldKind::Text, nullptr, member, nullptr};
}

template <typename Record>
constexpr FieldLayout<Record> feetField(std::string_view name, std::size_t offset, FeetByLength Record::*member)
{
    return {name, offset, 10, FieldKind::Lengths, nullptr, nullptr, member};
}

// A text member holding width zero bytes: a field never filled.
inline std::string unfilledText(std::size_t width) { return std::string(width, '\0'); }

template <typename Record, std::size_t N>
void decodeFields(const std::array<FieldLayout<Record>, N>& layout, ConstBytes bytes, Record& record)
{
    for (const auto& field : layout) {
        switch (field.kind) {
        case FieldKind::Int16: record.*field.number = getInt16(bytes, field.offset); break;
        case FieldKind::Text: record.*field.text = getText(bytes, field.offset, field.width); break;
        case FieldKind::Lengths:
            for (std::size_t i = 0; i < 5; ++i)
                (record.*field.lengths)[i] = getInt16(bytes, field.offset + 2 * i);
            break;
        }
    }
}

// Text shorter than its field is padded with blanks, longer text is cut at the width.
template <typename Record, std::size_t N>
void encodeFields(const std::array<FieldLayout<Record>, N>& layout, const Record& record, Bytes bytes)
{
    for (const auto& field : layout) {
        switch (field.kind) {
        case FieldKind::Int16: putInt16(bytes, field.offset, record.*field.number); break;
        case FieldKind::Text: putText(bytes, field.offset, field.width, record.*field.text); break;
        case FieldKind::Lengths:
            for (std::size_t i = 0; i < 5; ++i)
                putInt16(bytes, field.offset + 2 * i, (record.*field.lengths)[i]);
            break;
        }
    }
}

// The layout covers [start, start + size) with no gap and no overlap, in table order.
template <typename Record, std::size_t N>
constexpr bool layoutIsPacked(const std::array<FieldLayout<Record>, N>& layout, std::size_t start, std::size_t size)
{
    std::size_t next = start;
    for (const auto& field : layout) {
        if (field.offset != next)
            return false;
        next += field.width;
    }
    return next == start + size;
}

}  // namespace qv
