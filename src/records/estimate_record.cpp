/*
 * Translates an estimate record between its 1462-byte disk image and its in-memory form. The two
 * directions mirror each other: shared layout tables drive the header and the specification block,
 * while the roof sections are coded by hand at fixed offsets, so a change to their byte order has
 * to be made in both roof functions.
 */
#include "records/estimate_record.h"

namespace qv {

// Needs ten readable bytes from offset on; the length is not checked here.
RoofSection decodeRoofSection(ConstBytes bytes, std::size_t offset)
{
    RoofSection section;
    section.RoofType = bytes[offset];
    section.RafterGrade = bytes[offset + 1];
    section.RoofPitch = bytes[offset + 2];
    section.RafterSize = bytes[offset + 3];
    section.SectionLength = getInt16(bytes, offset + 4);
    section.RafterRun = getInt16(bytes, offset + 6);
    section.LoadWallRun = getInt16(bytes, offset + 8);
    return section;
}

void encodeRoofSection(const RoofSection& section, Bytes bytes, std::size_t offset)
{
    bytes[offset] = section.RoofType;
    bytes[offset + 1] = section.RafterGrade;
    bytes[offset + 2] = section.RoofPitch;
    bytes[offset + 3] = section.RafterSize;
    putInt16(bytes, offset + 4, section.SectionLength);
    putInt16(bytes, offset + 6, section.RafterRun);
    putInt16(bytes, offset + 8, section.LoadWallRun);
}

EstimateRecord decodeEstimateRecord(ConstBytes bytes)
{
    EstimateRecord record;
    decodeFields(EstimateHeaderLayout, bytes, record);
    decodeFields(EstimateSpecsLayout, bytes, record.Specs);
    // Section i starts at 822 + 10 * i, so element 63 covers bytes 1452 to 1461.
    for (std::size_t i = 0; i < RoofSectionCount; ++i)
        record.RoofSections[i] = decodeRoofSection(bytes, RoofSectionsOffset + RoofSectionSize * i);
    return record;
}

EstimateRecordBytes encodeEstimateRecord(const EstimateRecord& record)
{
    EstimateRecordBytes bytes{};
    encodeFields(EstimateHeaderLayout, record, bytes);
    encodeFields(EstimateSpecsLayout, record.Specs, bytes);
    for (std::size_t i = 0; i < RoofSectionCount; ++i)
        encodeRoofSection(record.RoofSections[i], bytes, RoofSectionsOffset + RoofSectionSize * i);
    return bytes;
}

}  // namespace qv
