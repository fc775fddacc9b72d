// The specification block of an estimate record (bytes 29 to 821), with its layout table.
// What a field means follows from the screen control that fills it; nothing here checks values.
#pragma once

#include "base/program_settings.h"
#include "records/record_layout.h"

#include <array>
#include <cstdint>
#include <string>

namespace qv {

// A ...No field is a pick-list choice: list position + 1, 0 = nothing chosen. A choice text is
// the trimmed entry text blank-padded to 20. A measurement is a whole number, 0 = not entered.
// FeetByLength element 0 is the 8-ft value, element 4 the 16-ft value.
// Field by field as on disk; offsets in EstimateSpecsLayout are from the start of the record.
struct EstimateSpecs {
    // The first thirteen pick lists repeat one pattern, a two-byte choice number and then its
    // 20-byte text, 22 bytes a pair: the second pair starts at byte 51 and the thirteenth at 293.
    // The members stand in disk order for the reader, but the codecs go by EstimateSpecsLayout, so
    // a member added or moved here needs its table entry changed too.
    std::int16_t FramingGradeNo = 0;
    // The width passed to unfilledText is the one the layout table gives the same text; change one
    // and the other has to follow.
    std::string FramingGrade = unfilledText(20);
    std::int16_t FloorSheathingNo = 0;
    std::string FloorSheathing = unfilledText(20);
    std::int16_t PlateGradeNo = 0;
    std::string PlateGrade = unfilledText(20);
    // A place in the stud list, whose 9-ft and 10-ft entries are grouped at the end of this
    // header.
    std::int16_t StudTypeNo = 0;
    std::string StudType = unfilledText(20);
    std::int16_t WallSheathingNo = 0;
    std::string WallSheathing = unfilledText(20);
    std::int16_t BracingNo = 0;
    std::string Bracing = unfilledText(20);
    std::int16_t RoofSheathingNo = 0;
    std::string RoofSheathing = unfilledText(20);
    std::int16_t RoofingNo = 0;
    std::string Roofing = unfilledText(20);
    std::int16_t FasciaMaterialNo = 0;
    std::string FasciaMaterial = unfilledText(20);
    std::int16_t FasciaSizeNo = 0;
    std::string FasciaSize = unfilledText(20);
    std::int16_t SoffitNo = 0;
    std::string Soffit = unfilledText(20);
    std::int16_t FreizeMouldNo = 0;
    std::string FreizeMould = unfilledText(20);
    std::int16_t BaseMouldNo = 0;
    std::string BaseMould = unfilledText(20);
    // The regular pairs end here, at byte 315. This and the next three members are numeric boxes 0
    // to 3.
    std::int16_t ExtWallFeet = 0;
    std::int16_t CornerCount = 0;
    std::int16_t BearingRunFeet = 0;
    std::int16_t EaveRunFeet = 0;
    // This list and the crawl space list after it keep the number alone, so their rows in
    // PickListFieldTable have a null text.
    std::int16_t WallHeightNo = 0;
    std::int16_t CrawlSpaceNo = 0;
    // The reverse case: pick list 15 keeps its text and no number, so there is no 0 to show that
    // nothing was chosen.
    std::string FinishOption = unfilledText(20);
    std::int16_t FoundationWallNo = 0;
    std::int16_t MajorGirderNo = 0;
    std::int16_t GirderSizeNo = 0;
    std::string GirderSize = unfilledText(20);
    // Five values in ten bytes, 373 to 382, filled by numeric boxes 4 to 8, one element each.
    FeetByLength GirderFeet{};
    std::int16_t DropGirderNo = 0;
    std::int16_t DropGirderSizeNo = 0;
    std::string DropGirderSize = unfilledText(20);
    FeetByLength DropGirderFeet{};
    // Comes from pick list 21, not from a numeric box, so it is a list position + 1 although its
    // name lacks the No ending.
    std::int16_t SillPlies = 0;
    std::int16_t SillSizeNo = 0;
    std::string SillSize = unfilledText(20);
    FeetByLength SillFeet{};
    std::int16_t MudSillSizeNo = 0;
    std::string MudSillSize = unfilledText(20);
    std::int16_t JoistSizeNo = 0;
    std::string JoistSize = unfilledText(20);
    // Boxes 26 to 30 fill these elements. The joist-length box beside each one fills the same
    // element of JoistLength, which lies much further on, at byte 760.
    FeetByLength JoistBayFeet{};
    std::int16_t IntWallFeet = 0;
    // Signed 16-bit like the other measurements, so 32767 is the largest area the record can hold.
    // HeatedArea2 is its neighbour on disk but not among the controls: this is box 25, the other
    // box 44.
    std::int16_t HeatedArea = 0;
    std::int16_t HeatedArea2 = 0;
    std::int16_t OakFloorNo = 0;
    std::int16_t OakFloorArea = 0;
    std::int16_t GarageNo = 0;
    std::int16_t GarageWallFeetA = 0;
    std::int16_t GarageWallFeetB = 0;
    std::int16_t GarageArea = 0;
    // With the plan bits, CheckFlags 65 (64 + 1) has an attached carport and gives 1, while 17 (16
    // + 1) has only an attached garage and gives 2.
    std::int16_t CarportPorchNo = 0;  // 1 when AttachedCarport or AttachedPorch, else 2
    std::int16_t CarportPorchBeamFeet = 0;
    std::int16_t CarportPorchArea = 0;
    // A 2 alone does not tell a half story from a full second story; the half-story bits of
    // CheckFlags do. For example, 1026 (1024 + 2) is a two-story slab plan whose half story is
    // field framed.
    std::int16_t Stories = 0;  // 1 one story, 2 one-and-a-half or two stories
    std::int16_t FloorFraming2No = 0;
    std::int16_t JoistSizeNo2 = 0;
    std::string JoistSize2 = unfilledText(20);
    // The second-floor counterpart of JoistBayFeet: boxes 37 to 41 fill it, and joist boxes 5 to 9
    // fill the matching elements of JoistLength2.
    FeetByLength JoistBayFeet2{};
    std::int16_t BaseMouldNo2 = 0;
    std::string BaseMould2 = unfilledText(20);
    std::int16_t ExtWallFeet2 = 0;
    std::int16_t IntWallFeet2 = 0;
    std::int16_t StudTypeNo2 = 0;
    std::string StudType2 = unfilledText(20);
    std::int16_t HeaderFeet = 0;
    std::int16_t FasciaFeet = 0;
    std::int16_t RoofArea = 0;
    // The widths do not rise in even steps, so inches have to be looked up, not computed from the
    // number; 0 stands for no choice and has no width.
    std::int16_t OverhangNo = 0;  // 1 = 12 in, 2 = 16 in, 3 = 24 in
    // The values are named in WallCoverChoice, where 4 is stucco.
    std::int16_t WallCoverNo = 0;  // 1 brick veneer (forced by BrickVeneer), 2 panel, 3 lap, 5 vinyl siding
    std::int16_t FreizeBoardNo = 0;
    std::string FreizeBoard = unfilledText(20);
    std::int16_t SidingNo = 0;
    std::string Siding = unfilledText(20);
    std::int16_t PanelSidingNo = 0;
    std::string PanelSiding = unfilledText(20);
    std::int16_t CornerBoardNo = 0;
    std::string CornerBoard = unfilledText(20);
    std::int16_t SidingArea = 0;
    std::int16_t SidingArea2 = 0;
    std::int16_t PanelHeightNo = 0;
    std::int16_t CornerCount2 = 0;
    std::int16_t GableArea = 0;
    std::int16_t KneeWallFeet = 0;
    // Neither control table points here, so a walk over the tables leaves the value as it was.
    std::int16_t EaveFeet = 0;  // eaves of the preliminary measurements; on no screen
    // One byte at 725, so the two-byte fields before it start at odd offsets and the fields after
    // it at even ones. No control table refers to it.
    std::string PriceLevel = unfilledText(1);  // "1".."5", a zero byte before the checklist stores it
    std::int16_t ExtraBaseFeet2 = 0;
    // Boxes 9 to 13 fill it, directly after those of GirderFeet, although it is stored 355 bytes
    // behind that member.
    FeetByLength GirderFeetExtraPly{};
    // This member and the 2x8 one after it have no entry in the control tables, so their values do
    // not come from a numbered box.
    FeetByLength CeilingJoist2x6Feet{};
    FeetByLength CeilingJoist2x8Feet{};
    // With a 200 carport and a 120 porch, CarportPorchArea holds 320 and this holds 120; the
    // carport's share is the difference and is not stored.
    std::int16_t PorchOnlyArea = 0;  // the porch part of CarportPorchArea
    // Pairs with JoistBayFeet by element: joist box 2 stands beside box 28, and both fill element
    // 2 of their member.
    FeetByLength JoistLength{};
    FeetByLength JoistLength2{};
    // Covers bytes 780 to 821, up to the first roof section. A new field can take its bytes from
    // here without moving the roof sections, provided this width, its table entry and the table's
    // count change together.
    std::string Reserved = unfilledText(42);  // spare; carried unchanged by every read and write

    // Compares all members, the spare bytes included, so two blocks that look alike on the screens
    // can still be unequal. Texts compare with their padding: a choice text left unpadded differs
    // from the same text padded to 20.
    bool operator==(const EstimateSpecs&) const = default;
};

// The record header before it takes 2 + 15 + 10 + 2 = 29 bytes, numbered 0 to 28.
inline constexpr std::size_t EstimateSpecsOffset = 29;
// The sum of 65 two-byte numbers (130), 26 texts of 20 (520), ten sets of five lengths (100), the
// price level (1) and the spare bytes (42).
inline constexpr std::size_t EstimateSpecsSize = 793;

// Reading and writing use this one table, so they cannot disagree on where a field lies. A text
// entry gives its width after the offset; the number and length entries need none. The count is
// spelled out and has to be raised when a field is added, since surplus entries do not compile.
// Changing an offset changes the file format, and records already stored would then be read
// wrongly.
inline constexpr std::array<FieldLayout<EstimateSpecs>, 103> EstimateSpecsLayout{{
    int16Field("FramingGradeNo", 29, &EstimateSpecs::FramingGradeNo),
    textField("FramingGrade", 31, 20, &EstimateSpecs::FramingGrade),
    int16Field("FloorSheathingNo", 51, &EstimateSpecs::FloorSheathingNo),
    textField("FloorSheathing", 53, 20, &EstimateSpecs::FloorSheathing),
    int16Field("PlateGradeNo", 73, &EstimateSpecs::PlateGradeNo),
    textField("PlateGrade", 75, 20, &EstimateSpecs::PlateGrade),
    int16Field("StudTypeNo", 95, &EstimateSpecs::StudTypeNo),
    textField("StudType", 97, 20, &EstimateSpecs::StudType),
    int16Field("WallSheathingNo", 117, &EstimateSpecs::WallSheathingNo),
    textField("WallSheathing", 119, 20, &EstimateSpecs::WallSheathing),
    int16Field("BracingNo", 139, &EstimateSpecs::BracingNo),
    textField("Bracing", 141, 20, &EstimateSpecs::Bracing),
    int16Field("RoofSheathingNo", 161, &EstimateSpecs::RoofSheathingNo),
    textField("RoofSheathing", 163, 20, &EstimateSpecs::RoofSheathing),
    int16Field("RoofingNo", 183, &EstimateSpecs::RoofingNo),
    textField("Roofing", 185, 20, &EstimateSpecs::Roofing),
    int16Field("FasciaMaterialNo", 205, &EstimateSpecs::FasciaMaterialNo),
    textField("FasciaMaterial", 207, 20, &EstimateSpecs::FasciaMaterial),
    int16Field("FasciaSizeNo", 227, &EstimateSpecs::FasciaSizeNo),
    textField("FasciaSize", 229, 20, &EstimateSpecs::FasciaSize),
    int16Field("SoffitNo", 249, &EstimateSpecs::SoffitNo),
    textField("Soffit", 251, 20, &EstimateSpecs::Soffit),
    int16Field("FreizeMouldNo", 271, &EstimateSpecs::FreizeMouldNo),
    textField("FreizeMould", 273, 20, &EstimateSpecs::FreizeMould),
    int16Field("BaseMouldNo", 293, &EstimateSpecs::BaseMouldNo),
    textField("BaseMould", 295, 20, &EstimateSpecs::BaseMould),
    int16Field("ExtWallFeet", 315, &EstimateSpecs::ExtWallFeet),
    int16Field("CornerCount", 317, &EstimateSpecs::CornerCount),
    int16Field("BearingRunFeet", 319, &EstimateSpecs::BearingRunFeet),
    int16Field("EaveRunFeet", 321, &EstimateSpecs::EaveRunFeet),
    int16Field("WallHeightNo", 323, &EstimateSpecs::WallHeightNo),
    int16Field("CrawlSpaceNo", 325, &EstimateSpecs::CrawlSpaceNo),
    textField("FinishOption", 327, 20, &EstimateSpecs::FinishOption),
    int16Field("FoundationWallNo", 347, &EstimateSpecs::FoundationWallNo),
    int16Field("MajorGirderNo", 349, &EstimateSpecs::MajorGirderNo),
    int16Field("GirderSizeNo", 351, &EstimateSpecs::GirderSizeNo),
    textField("GirderSize", 353, 20, &EstimateSpecs::GirderSize),
    feetField("GirderFeet", 373, &EstimateSpecs::GirderFeet),
    int16Field("DropGirderNo", 383, &EstimateSpecs::DropGirderNo),
    int16Field("DropGirderSizeNo", 385, &EstimateSpecs::DropGirderSizeNo),
    textField("DropGirderSize", 387, 20, &EstimateSpecs::DropGirderSize),
    feetField("DropGirderFeet", 407, &EstimateSpecs::DropGirderFeet),
    int16Field("SillPlies", 417, &EstimateSpecs::SillPlies),
    int16Field("SillSizeNo", 419, &EstimateSpecs::SillSizeNo),
    textField("SillSize", 421, 20, &EstimateSpecs::SillSize),
    feetField("SillFeet", 441, &EstimateSpecs::SillFeet),
    int16Field("MudSillSizeNo", 451, &EstimateSpecs::MudSillSizeNo),
    textField("MudSillSize", 453, 20, &EstimateSpecs::MudSillSize),
    int16Field("JoistSizeNo", 473, &EstimateSpecs::JoistSizeNo),
    textField("JoistSize", 475, 20, &EstimateSpecs::JoistSize),
    feetField("JoistBayFeet", 495, &EstimateSpecs::JoistBayFeet),
    int16Field("IntWallFeet", 505, &EstimateSpecs::IntWallFeet),
    int16Field("HeatedArea", 507, &EstimateSpecs::HeatedArea),
    int16Field("HeatedArea2", 509, &EstimateSpecs::HeatedArea2),
    int16Field("OakFloorNo", 511, &EstimateSpecs::OakFloorNo),
    int16Field("OakFloorArea", 513, &EstimateSpecs::OakFloorArea),
    int16Field("GarageNo", 515, &EstimateSpecs::GarageNo),
    int16Field("GarageWallFeetA", 517, &EstimateSpecs::GarageWallFeetA),
    int16Field("GarageWallFeetB", 519, &EstimateSpecs::GarageWallFeetB),
    int16Field("GarageArea", 521, &EstimateSpecs::GarageArea),
    int16Field("CarportPorchNo", 523, &EstimateSpecs::CarportPorchNo),
    int16Field("CarportPorchBeamFeet", 525, &EstimateSpecs::CarportPorchBeamFeet),
    int16Field("CarportPorchArea", 527, &EstimateSpecs::CarportPorchArea),
    int16Field("Stories", 529, &EstimateSpecs::Stories),
    int16Field("FloorFraming2No", 531, &EstimateSpecs::FloorFraming2No),
    int16Field("JoistSizeNo2", 533, &EstimateSpecs::JoistSizeNo2),
    textField("JoistSize2", 535, 20, &EstimateSpecs::JoistSize2),
    feetField("JoistBayFeet2", 555, &EstimateSpecs::JoistBayFeet2),
    int16Field("BaseMouldNo2", 565, &EstimateSpecs::BaseMouldNo2),
    textField("BaseMould2", 567, 20, &EstimateSpecs::BaseMould2),
    int16Field("ExtWallFeet2", 587, &EstimateSpecs::ExtWallFeet2),
    int16Field("IntWallFeet2", 589, &EstimateSpecs::IntWallFeet2),
    int16Field("StudTypeNo2", 591, &EstimateSpecs::StudTypeNo2),
    textField("StudType2", 593, 20, &EstimateSpecs::StudType2),
    int16Field("HeaderFeet", 613, &EstimateSpecs::HeaderFeet),
    int16Field("FasciaFeet", 615, &EstimateSpecs::FasciaFeet),
    int16Field("RoofArea", 617, &EstimateSpecs::RoofArea),
    int16Field("OverhangNo", 619, &EstimateSpecs::OverhangNo),
    int16Field("WallCoverNo", 621, &EstimateSpecs::WallCoverNo),
    int16Field("FreizeBoardNo", 623, &EstimateSpecs::FreizeBoardNo),
    textField("FreizeBoard", 625, 20, &EstimateSpecs::FreizeBoard),
    int16Field("SidingNo", 645, &EstimateSpecs::SidingNo),
    textField("Siding", 647, 20, &EstimateSpecs::Siding),
    int16Field("PanelSidingNo", 667, &EstimateSpecs::PanelSidingNo),
    textField("PanelSiding", 669, 20, &EstimateSpecs::PanelSiding),
    int16Field("CornerBoardNo", 689, &EstimateSpecs::CornerBoardNo),
    textField("CornerBoard", 691, 20, &EstimateSpecs::CornerBoard),
    int16Field("SidingArea", 711, &EstimateSpecs::SidingArea),
    int16Field("SidingArea2", 713, &EstimateSpecs::SidingArea2),
    int16Field("PanelHeightNo", 715, &EstimateSpecs::PanelHeightNo),
    int16Field("CornerCount2", 717, &EstimateSpecs::CornerCount2),
    int16Field("GableArea", 719, &EstimateSpecs::GableArea),
    int16Field("KneeWallFeet", 721, &EstimateSpecs::KneeWallFeet),
    int16Field("EaveFeet", 723, &EstimateSpecs::EaveFeet),
    textField("PriceLevel", 725, 1, &EstimateSpecs::PriceLevel),
    int16Field("ExtraBaseFeet2", 726, &EstimateSpecs::ExtraBaseFeet2),
    feetField("GirderFeetExtraPly", 728, &EstimateSpecs::GirderFeetExtraPly),
    feetField("CeilingJoist2x6Feet", 738, &EstimateSpecs::CeilingJoist2x6Feet),
    feetField("CeilingJoist2x8Feet", 748, &EstimateSpecs::CeilingJoist2x8Feet),
    int16Field("PorchOnlyArea", 758, &EstimateSpecs::PorchOnlyArea),
    feetField("JoistLength", 760, &EstimateSpecs::JoistLength),
    feetField("JoistLength2", 770, &EstimateSpecs::JoistLength2),
    textField("Reserved", 780, 42, &EstimateSpecs::Reserved),
}};
// Ties the table to its start and size at compile time: the last entry ends at 780 + 42 = 822,
// which is 29 + 793.
static_assert(layoutIsPacked(EstimateSpecsLayout, EstimateSpecsOffset, EstimateSpecsSize));

// ---- The screens' controls and their fields ----
// The specification screens hold 94 lines: 40 pick lists and 54 numeric boxes, ten of which
// have a joist-length box beside them. Each control fills one field (a pick list up to two),
// and the screens' copies in both directions and the coverage plans walk these tables.
inline constexpr int SpecLineCount = SpecLineMax + 1;
// ComboMax serves as the highest index, hence the + 1: the 40 lists are numbered 0 to 39.
inline constexpr int PickListCount = ComboMax + 1;
// Counted the same way, giving boxes 0 to 53.
inline constexpr int NumericBoxCount = TextMax + 1;
// Written out instead of derived from a settings constant: five boxes for each of the two joist
// sets.
inline constexpr int JoistBoxCount = 10;
// 40 + 54 = 94. The joist-length boxes share a line with a numeric box and are therefore not part
// of the sum.
static_assert(PickListCount + NumericBoxCount == SpecLineCount);

// Pick list n's choice number (list position + 1, 0 none) and its chosen text, either absent.
struct PickListFields {
    // A pointer to member holds no address of a particular record, so one constant table serves
    // any EstimateSpecs through specs.*number. Test for null first, since applying a null one is
    // undefined; in the table below that is list 15 alone.
    std::int16_t EstimateSpecs::*number;
    // Null for the 14 lists that store only a number. The other 26 cover all the 20-character
    // texts of the block, and no row has both pointers null.
    std::string EstimateSpecs::*text;
};

// The index is the pick list's number, so the order of the rows is the contract. Two rows
// exchanged would still compile, because the types are the same, and each list would then fill the
// other's field. Looking up 24, for instance, gives JoistSizeNo and JoistSize.
inline constexpr std::array<PickListFields, PickListCount> PickListFieldTable{{
    {&EstimateSpecs::FramingGradeNo, &EstimateSpecs::FramingGrade},  // 0
    {&EstimateSpecs::FloorSheathingNo, &EstimateSpecs::FloorSheathing},  // 1
    {&EstimateSpecs::PlateGradeNo, &EstimateSpecs::PlateGrade},  // 2
    {&EstimateSpecs::StudTypeNo, &EstimateSpecs::StudType},  // 3
    {&EstimateSpecs::WallSheathingNo, &EstimateSpecs::WallSheathing},  // 4
    {&EstimateSpecs::BracingNo, &EstimateSpecs::Bracing},  // 5
    {&EstimateSpecs::RoofSheathingNo, &EstimateSpecs::RoofSheathing},  // 6
    {&EstimateSpecs::RoofingNo, &EstimateSpecs::Roofing},  // 7
    {&EstimateSpecs::FasciaMaterialNo, &EstimateSpecs::FasciaMaterial},  // 8
    {&EstimateSpecs::FasciaSizeNo, &EstimateSpecs::FasciaSize},  // 9
    {&EstimateSpecs::SoffitNo, &EstimateSpecs::Soffit},  // 10
    {&EstimateSpecs::FreizeMouldNo, &EstimateSpecs::FreizeMould},  // 11
    {&EstimateSpecs::BaseMouldNo, &EstimateSpecs::BaseMould},  // 12
    {&EstimateSpecs::WallHeightNo, nullptr},  // 13
    {&EstimateSpecs::CrawlSpaceNo, nullptr},  // 14
    {nullptr, &EstimateSpecs::FinishOption},  // 15
    {&EstimateSpecs::FoundationWallNo, nullptr},  // 16
    {&EstimateSpecs::MajorGirderNo, nullptr},  // 17
    {&EstimateSpecs::GirderSizeNo, &EstimateSpecs::GirderSize},  // 18
    {&EstimateSpecs::DropGirderNo, nullptr},  // 19
    {&EstimateSpecs::DropGirderSizeNo, &EstimateSpecs::DropGirderSize},  // 20
    {&EstimateSpecs::SillPlies, nullptr},  // 21
    {&EstimateSpecs::SillSizeNo, &EstimateSpecs::SillSize},  // 22
    {&EstimateSpecs::MudSillSizeNo, &EstimateSpecs::MudSillSize},  // 23
    {&EstimateSpecs::JoistSizeNo, &EstimateSpecs::JoistSize},  // 24
    {&EstimateSpecs::OakFloorNo, nullptr},  // 25
    {&EstimateSpecs::GarageNo, nullptr},  // 26
    {&EstimateSpecs::CarportPorchNo, nullptr},  // 27
    {&EstimateSpecs::Stories, nullptr},  // 28
    {&EstimateSpecs::FloorFraming2No, nullptr},  // 29
    {&EstimateSpecs::JoistSizeNo2, &EstimateSpecs::JoistSize2},  // 30
    {&EstimateSpecs::BaseMouldNo2, &EstimateSpecs::BaseMould2},  // 31
    {&EstimateSpecs::StudTypeNo2, &EstimateSpecs::StudType2},  // 32
    {&EstimateSpecs::OverhangNo, nullptr},  // 33
    {&EstimateSpecs::WallCoverNo, nullptr},  // 34
    {&EstimateSpecs::FreizeBoardNo, &EstimateSpecs::FreizeBoard},  // 35
    {&EstimateSpecs::SidingNo, &EstimateSpecs::Siding},  // 36
    {&EstimateSpecs::PanelSidingNo, &EstimateSpecs::PanelSiding},  // 37
    {&EstimateSpecs::CornerBoardNo, &EstimateSpecs::CornerBoard},  // 38
    {&EstimateSpecs::PanelHeightNo, nullptr},  // 39
}};

// A numeric box fills a whole number, or one element of five lengths (element 0 the 8-ft one).
struct NumericBoxField {
    // Set for a box that fills a whole number. The two helpers below set exactly one of number and
    // lengths, and boxValue relies on that.
    std::int16_t EstimateSpecs::*number = nullptr;
    // Set for a box that fills one of the five lengths, with number left null.
    FeetByLength EstimateSpecs::*lengths = nullptr;
    // Index into lengths, 0 to 4; it has no meaning when number is set.
    int element = 0;
};
// The braces fill the members in the order they are declared, so reordering NumericBoxField would
// break both helpers.
constexpr NumericBoxField numberBox(std::int16_t EstimateSpecs::*member) { return {member, nullptr, 0}; }
// Pass an element from 0 to 4; it is stored as given, and boxValue later indexes with it.
constexpr NumericBoxField lengthBox(FeetByLength EstimateSpecs::*member, int element)
{
    return {nullptr, member, element};
}

// The index is the box number, which does not follow disk order: box 9 leads to byte 728, while
// box 14 leads back to 407. Five consecutive boxes cover one set of lengths, so box 28 is element
// 28 - 26 = 2 of JoistBayFeet. The trailing numbers are the only guide when a row is moved,
// because the compiler checks just the count's upper limit.
inline constexpr std::array<NumericBoxField, NumericBoxCount> NumericBoxFieldTable{{
    numberBox(&EstimateSpecs::ExtWallFeet),  // 0
    numberBox(&EstimateSpecs::CornerCount),  // 1
    numberBox(&EstimateSpecs::BearingRunFeet),  // 2
    numberBox(&EstimateSpecs::EaveRunFeet),  // 3
    lengthBox(&EstimateSpecs::GirderFeet, 0),  // 4
    lengthBox(&EstimateSpecs::GirderFeet, 1),  // 5
    lengthBox(&EstimateSpecs::GirderFeet, 2),  // 6
    lengthBox(&EstimateSpecs::GirderFeet, 3),  // 7
    lengthBox(&EstimateSpecs::GirderFeet, 4),  // 8
    lengthBox(&EstimateSpecs::GirderFeetExtraPly, 0),  // 9
    lengthBox(&EstimateSpecs::GirderFeetExtraPly, 1),  // 10
    lengthBox(&EstimateSpecs::GirderFeetExtraPly, 2),  // 11
    lengthBox(&EstimateSpecs::GirderFeetExtraPly, 3),  // 12
    lengthBox(&EstimateSpecs::GirderFeetExtraPly, 4),  // 13
    lengthBox(&EstimateSpecs::DropGirderFeet, 0),  // 14
    lengthBox(&EstimateSpecs::DropGirderFeet, 1),  // 15
    lengthBox(&EstimateSpecs::DropGirderFeet, 2),  // 16
    lengthBox(&EstimateSpecs::DropGirderFeet, 3),  // 17
    lengthBox(&EstimateSpecs::DropGirderFeet, 4),  // 18
    lengthBox(&EstimateSpecs::SillFeet, 0),  // 19
    lengthBox(&EstimateSpecs::SillFeet, 1),  // 20
    lengthBox(&EstimateSpecs::SillFeet, 2),  // 21
    lengthBox(&EstimateSpecs::SillFeet, 3),  // 22
    lengthBox(&EstimateSpecs::SillFeet, 4),  // 23
    numberBox(&EstimateSpecs::IntWallFeet),  // 24
    numberBox(&EstimateSpecs::HeatedArea),  // 25
    lengthBox(&EstimateSpecs::JoistBayFeet, 0),  // 26
    lengthBox(&EstimateSpecs::JoistBayFeet, 1),  // 27
    lengthBox(&EstimateSpecs::JoistBayFeet, 2),  // 28
    lengthBox(&EstimateSpecs::JoistBayFeet, 3),  // 29
    lengthBox(&EstimateSpecs::JoistBayFeet, 4),  // 30
    numberBox(&EstimateSpecs::OakFloorArea),  // 31
    numberBox(&EstimateSpecs::GarageWallFeetA),  // 32
    numberBox(&EstimateSpecs::GarageWallFeetB),  // 33
    numberBox(&EstimateSpecs::GarageArea),  // 34
    numberBox(&EstimateSpecs::CarportPorchBeamFeet),  // 35
    numberBox(&EstimateSpecs::CarportPorchArea),  // 36
    lengthBox(&EstimateSpecs::JoistBayFeet2, 0),  // 37
    lengthBox(&EstimateSpecs::JoistBayFeet2, 1),  // 38
    lengthBox(&EstimateSpecs::JoistBayFeet2, 2),  // 39
    lengthBox(&EstimateSpecs::JoistBayFeet2, 3),  // 40
    lengthBox(&EstimateSpecs::JoistBayFeet2, 4),  // 41
    numberBox(&EstimateSpecs::ExtWallFeet2),  // 42
    numberBox(&EstimateSpecs::IntWallFeet2),  // 43
    numberBox(&EstimateSpecs::HeatedArea2),  // 44
    numberBox(&EstimateSpecs::HeaderFeet),  // 45
    numberBox(&EstimateSpecs::FasciaFeet),  // 46
    numberBox(&EstimateSpecs::RoofArea),  // 47
    numberBox(&EstimateSpecs::SidingArea),  // 48
    numberBox(&EstimateSpecs::SidingArea2),  // 49
    numberBox(&EstimateSpecs::CornerCount2),  // 50
    numberBox(&EstimateSpecs::GableArea),  // 51
    numberBox(&EstimateSpecs::KneeWallFeet),  // 52
    numberBox(&EstimateSpecs::ExtraBaseFeet2),  // 53
}};

// Joist boxes 0 to 4 stand beside boxes 26 to 30, 5 to 9 beside boxes 37 to 41.
inline constexpr std::array<NumericBoxField, JoistBoxCount> JoistBoxFieldTable{{
    lengthBox(&EstimateSpecs::JoistLength, 0),
    lengthBox(&EstimateSpecs::JoistLength, 1),
    lengthBox(&EstimateSpecs::JoistLength, 2),
    lengthBox(&EstimateSpecs::JoistLength, 3),
    lengthBox(&EstimateSpecs::JoistLength, 4),
    lengthBox(&EstimateSpecs::JoistLength2, 0),
    lengthBox(&EstimateSpecs::JoistLength2, 1),
    lengthBox(&EstimateSpecs::JoistLength2, 2),
    lengthBox(&EstimateSpecs::JoistLength2, 3),
    lengthBox(&EstimateSpecs::JoistLength2, 4),
}};

// Box 36 holds the carport and porch area; its Tag carries the porches' part alone.
inline constexpr int PorchAreaBox = 36;
// Described like a box so that boxValue can read and write it, but it is no row of
// NumericBoxFieldTable. A loop over that table therefore misses it, and copying box 36 takes a
// separate step for this field.
inline constexpr NumericBoxField PorchAreaTagField = numberBox(&EstimateSpecs::PorchOnlyArea);

// The field a box fills, in the given specs.
inline std::int16_t& boxValue(EstimateSpecs& specs, const NumericBoxField& field)
{
    // The number pointer decides which kind of box this is. A default-made NumericBoxField has
    // both pointers null and must not be passed in, as the other branch would then apply a null
    // pointer.
    if (field.number != nullptr)
        return specs.*field.number;
    // Box 8 gets here with GirderFeet and element 4 and yields the 16-ft value. The result is a
    // reference into specs, so assigning to it changes the record, and it is valid only as long as
    // specs lives.
    return (specs.*field.lengths)[static_cast<std::size_t>(field.element)];
}
// Chosen when the specs are const. It returns a copy, so a caller can read the value but not store
// through it.
inline std::int16_t boxValue(const EstimateSpecs& specs, const NumericBoxField& field)
{
    if (field.number != nullptr)
        return specs.*field.number;
    // Has to pick the same field as the writable form above; if the two drifted apart, a value
    // stored through a box would not be read back from it.
    return (specs.*field.lengths)[static_cast<std::size_t>(field.element)];
}

// ---- Choice numbers the materials list tests ----
// A choice number is the entry's place in the shipped list, counted from 1.
namespace WallCoverChoice {
// A value of WallCoverNo, distinct from the plan bit of the same name, which is 512 in CheckFlags.
inline constexpr std::int16_t BrickVeneer = 1;
// Says only that the cover is panel siding; the panel picked from the list is in PanelSidingNo.
inline constexpr std::int16_t PanelSiding = 2;
inline constexpr std::int16_t LapSiding = 3;
inline constexpr std::int16_t Stucco = 4;
// The number rests on the order of the list: an entry inserted ahead of this one would move it to
// 6, while stored records would still say 5.
inline constexpr std::int16_t VinylSiding = 5;
}  // namespace WallCoverChoice

namespace MajorGirderChoice {
// A real first entry of the list, not the same as 0, which means nothing was chosen. A test for a
// plan without a major girder has to allow for both.
inline constexpr std::int16_t None = 1;
inline constexpr std::int16_t SingleBeam = 5;  // one ply, a beam in place of built-up members
}  // namespace MajorGirderChoice

// The stud list holds 2X4 then 2X6 studs, each for 8, 9 and 10 ft walls in two cuts.
inline constexpr std::array<std::int16_t, 4> NineFootStudChoices{3, 4, 9, 10};
// Counting size, height and cut from 0, a stud's number is (size * 3 + height) * 2 + cut + 1. Ten
// feet is height 2, giving 5 and 6 for 2X4 and (3 + 2) * 2 + 1 = 11 and 12 for 2X6. The 8-ft
// studs, 1, 2, 7 and 8, are in neither array.
inline constexpr std::array<std::int16_t, 4> TenFootStudChoices{5, 6, 11, 12};

}  // namespace qv
