/*
 * Pins the byte layout of the customer record and of its index entry, which the data and index
 * files depend on. Encoding is checked field by field against fixed offsets, and decoding by
 * turning arbitrary bytes into a record and back. A changed width or order would make existing
 * files unreadable.
 */
#include "records/customer_record.h"
#include "support/records_builders.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::ByteVector;

TEST(CustomerRecord, FieldsLandAtTheirOffsets)
{
    CustomerRecord record;
    record.CustName = "ACME LUMBER";
    record.CustCity = "MACON";
    record.CustState = "GA";
    record.CustZip = "31201";
    record.CustPhone = "912-555-0100";
    record.CustContact = "JOE";
    record.CustComment2 = "LAST";
    record.CustNumber = 300;
    const ByteVector bytes = test::bytesOf(record);
    ASSERT_EQ(bytes.size(), 293u);

    struct Case { const char* name; std::size_t offset; std::string expected; };
    // A field that was set is padded with blanks, one never set stays zero bytes, and the two must
    // remain distinct. 300 is 0x012C, stored low byte first as 2C 01.
    const Case cases[] = {
        {"CustName blank-padded to 35", 0, "ACME LUMBER" + std::string(24, ' ')},
        {"CustAddress1 never filled", 35, std::string(35, '\0')},
        {"CustCity", 105, "MACON" + std::string(17, ' ')},
        {"CustState", 127, "GA"},
        {"CustZip", 129, "31201    "},
        {"CustPhone", 138, "912-555-0100  "},
        {"CustFax never filled", 152, std::string(14, '\0')},
        {"CustContact", 166, "JOE" + std::string(22, ' ')},
        {"CustComment2", 241, "LAST" + std::string(46, ' ')},
        {"CustNumber little-endian", 291, "\x2C\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at offset " + std::to_string(c.offset));
        EXPECT_EQ(std::string(bytes.begin() + c.offset, bytes.begin() + c.offset + c.expected.size()), c.expected);
    }
}

TEST(CustomerRecord, DecodeKeepsEveryByte)
{
    ByteVector original(293);
    // The pattern runs through all 256 byte values, so trimming, padding or stopping at a zero
    // byte while decoding would show up as a difference.
    for (std::size_t i = 0; i < original.size(); ++i)
        original[i] = static_cast<std::uint8_t>(i * 7 + 3);
    EXPECT_EQ(test::bytesOf(decodeCustomerRecord(original)), original);
}

TEST(CustomerIndexEntry, NumberThenPositionLittleEndian)
{
    EXPECT_EQ(test::bytesOf(CustomerIndexEntry{0, 1}), (ByteVector{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(test::bytesOf(CustomerIndexEntry{-2, 0x01020304}), (ByteVector{0xFE, 0xFF, 4, 3, 2, 1}));
    // 0x012C is 300 and 0x0127 is 295.
    EXPECT_EQ(decodeCustomerIndexEntry(ByteVector{0x2C, 0x01, 0x27, 0x01, 0, 0}), (CustomerIndexEntry{300, 295}));
}

}  // namespace
}  // namespace qv
