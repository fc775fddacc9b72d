/*
 * Places each adjustment slot on a page of the editor and passes opening and storing on to the
 * adjustment functions. The table stands in slot order, so an entry's index is its slot number,
 * and screen order comes from page, column and row instead: slot 94 stands at column 1, row 2 of
 * the first page, between slots 1 and 2. Captions repeat ("Blocking" belongs to slots 29, 50 and
 * 56), so only the slot number identifies an entry. Opening and storing work on the caller's
 * FormulaAdjustments and turn a failed file status into a message for the form.
 */
#include "refdata/waste_editor.h"

namespace qv {

// Slot 0 (column 0) has no box shown; slots 0 and 49 feed no takeoff line but are kept.
const std::array<WasteSlotPlace, FormulaAdjustments::SlotCount> WasteSlots{{
    {0, WastePage::FirstFloor, 0, 0, "Wall Studs 1st Floor"},
    {1, WastePage::FirstFloor, 1, 1, "Mud Sill"},
    {2, WastePage::FirstFloor, 1, 3, "Box Sill"},
    {3, WastePage::FirstFloor, 1, 4, "Sill"},
    {4, WastePage::FirstFloor, 1, 5, "Ledger-Sills"},
    {5, WastePage::FirstFloor, 1, 6, "Girders - Major"},
    {6, WastePage::FirstFloor, 1, 7, "Ledger-Girders"},
    {7, WastePage::FirstFloor, 1, 8, "Drop Girders"},
    {8, WastePage::FirstFloor, 1, 9, "24' RIM BOARD"},
    {9, WastePage::FirstFloor, 1, 10, "i-Joist Blocking 1st"},
    {10, WastePage::FirstFloor, 2, 1, "Floor Joist"},
    {11, WastePage::FirstFloor, 2, 2, "Flr. I Joist"},
    {12, WastePage::FirstFloor, 2, 3, "Floor Sheathing"},
    {13, WastePage::FirstFloor, 2, 4, "Floor Adhesive"},
    {14, WastePage::FirstFloor, 2, 5, "Framing Nails"},
    {15, WastePage::FirstFloor, 2, 6, "Vapor barrier"},
    {16, WastePage::FirstFloor, 2, 7, "Shoe Ext wall"},
    {17, WastePage::FirstFloor, 2, 8, "Shoe Int Wall"},
    {18, WastePage::FirstFloor, 2, 9, "Ext Wall Studs"},
    {19, WastePage::FirstFloor, 2, 10, "Int Wall Studs"},
    {20, WastePage::FirstFloor, 3, 1, "Plates, Blk. Ext"},
    {21, WastePage::FirstFloor, 3, 2, "Plates, Blk. Int"},
    {22, WastePage::FirstFloor, 3, 3, "Headers, Beams"},
    {23, WastePage::FirstFloor, 3, 4, "Wall Sheathing"},
    {24, WastePage::FirstFloor, 3, 5, "House Wrap"},
    {25, WastePage::FirstFloor, 3, 6, "Shoe, Garage"},
    {26, WastePage::FirstFloor, 3, 7, "Garage Studs"},
    {27, WastePage::SecondFloor, 1, 1, "2nd flr. Band"},
    {28, WastePage::SecondFloor, 1, 2, "Solid Bridging"},
    {29, WastePage::SecondFloor, 1, 3, "Blocking"},
    {30, WastePage::SecondFloor, 1, 4, "2-Flr. Joist"},
    {31, WastePage::SecondFloor, 1, 5, "Flr. Truss Band"},
    {32, WastePage::SecondFloor, 2, 1, "Strong Backs"},
    {33, WastePage::SecondFloor, 2, 2, "Floor Sheathing"},
    {34, WastePage::SecondFloor, 2, 3, "Floor Adhesive"},
    {35, WastePage::SecondFloor, 2, 4, "Framing Nails"},
    {36, WastePage::SecondFloor, 2, 5, "Ext Wall Studs"},
    {37, WastePage::SecondFloor, 3, 1, "Int Wall Studs"},
    {38, WastePage::SecondFloor, 3, 2, "Shoe, Plates Ext"},
    {39, WastePage::SecondFloor, 3, 3, "Shoe, Plates Int"},
    {40, WastePage::SecondFloor, 3, 4, "Wall Sheathing"},
    {41, WastePage::Roof, 1, 1, "Gable Sheathing"},
    {42, WastePage::Roof, 1, 2, "Ceiling Joist"},
    {43, WastePage::Roof, 1, 3, "Ridge"},
    {44, WastePage::Roof, 1, 4, "Hip/Valley Rafter"},
    {45, WastePage::Roof, 1, 5, "Rafter"},
    {46, WastePage::Roof, 2, 1, "Truss Bracing"},
    {47, WastePage::Roof, 2, 2, "Roof Bracing"},
    {48, WastePage::Roof, 2, 3, "Band, Barges"},
    {49, WastePage::Roof, 2, 4, "Truss Bracing"},
    {50, WastePage::Roof, 2, 5, "Blocking"},
    {51, WastePage::Roof, 3, 1, "Roof Sheathing"},
    {52, WastePage::Roof, 3, 2, "Sheathing Clips"},
    {53, WastePage::Roof, 3, 3, "Underlay-Roof"},
    {54, WastePage::Roof, 3, 4, "Shingles / Cover"},
    {55, WastePage::Roof, 3, 5, "Roof Edge"},
    {56, WastePage::Trim, 1, 1, "Blocking"},
    {57, WastePage::Trim, 1, 2, "Fascia"},
    {58, WastePage::Trim, 1, 3, "Freize Board"},
    {59, WastePage::Trim, 1, 4, "Trim Coil"},
    {60, WastePage::Trim, 1, 5, "Trim Bd., Window"},
    {61, WastePage::Trim, 1, 6, "Brick Ties"},
    {62, WastePage::Trim, 1, 7, "Eave Channel"},
    {63, WastePage::Trim, 1, 8, "Rake Channel"},
    {64, WastePage::Trim, 1, 9, "Freize Mould"},
    {65, WastePage::Trim, 2, 1, "Soffit, Ceiling.'s"},
    {66, WastePage::Trim, 2, 2, "Furring Strips"},
    {67, WastePage::Trim, 2, 3, "Box Beam"},
    {68, WastePage::Trim, 2, 4, "Soffit Vent"},
    {69, WastePage::Trim, 2, 5, "Ext. Sdg.-1st Floor"},
    {70, WastePage::Trim, 2, 6, "Ext. Sdg.-2nd Floor"},
    {71, WastePage::Trim, 2, 7, "Lap type Siding(s) all"},
    {72, WastePage::Trim, 2, 8, "Corner Boards"},
    {73, WastePage::Trim, 2, 9, "Drip Cap"},
    {74, WastePage::Trim, 3, 1, "Z Flashing"},
    {75, WastePage::Trim, 3, 2, "Vinyl Gable Siding"},
    {76, WastePage::Trim, 3, 3, "Vinyl Starter"},
    {77, WastePage::Trim, 3, 4, "Vinyl Undersill Trim"},
    {78, WastePage::Trim, 3, 5, "Vinyl J-Channel"},
    {79, WastePage::Trim, 3, 6, "Vinyl Siding"},
    {80, WastePage::Trim, 3, 7, "Vinyl OS Corners"},
    {81, WastePage::Trim, 3, 8, "Vinyl IS Corners"},
    {82, WastePage::FSIT, 1, 1, "Felt Underlay-Floor"},
    {83, WastePage::FSIT, 1, 2, "Particle bd Underlay"},
    {84, WastePage::FSIT, 1, 3, "Oak Flooring"},
    {85, WastePage::FSIT, 1, 4, "Sheetrock 1st floor"},
    {86, WastePage::FSIT, 2, 1, "Sheetrock 2nd floor"},
    {87, WastePage::FSIT, 2, 2, "Sheetrock Garage"},
    {88, WastePage::FSIT, 2, 3, "BaseBoard 1st Floor"},
    {89, WastePage::FSIT, 2, 4, "BaseBoard 2nd Floor"},
    {90, WastePage::FSIT, 3, 1, "Shelving"},
    {91, WastePage::FSIT, 3, 2, "Shoe Mould"},
    {92, WastePage::FSIT, 3, 3, "Closet Rod"},
    {93, WastePage::FSIT, 3, 4, "Closet Cleats"},
    {94, WastePage::FirstFloor, 1, 2, "Sill Sealer"},
}};

// The views returned point at string literals, so a caller may keep them for as long as it likes.
std::string_view wastePageCaption(WastePage page)
{
    switch (page) {
    case WastePage::FirstFloor:
        return "1st Floor";
    case WastePage::SecondFloor:
        return "2nd Floor";
    case WastePage::Roof:
        return "Roof System";
    case WastePage::Trim:
        // The ampersand is doubled for caption text in which a single one marks a shortcut key;
        // compared as plain text, the caption holds both characters.
        return "Exterior && Trim";
    case WastePage::FSIT:
        return "Flooring, Sheetrock, Interior Trim";
    }
    // Reached only by a value outside the enumeration, such as a page number of 5 cast to
    // WastePage, which gets an empty caption. The switch has no default, so a compiler that warns
    // about unhandled enumerators can point here when a page is added.
    return {};
}

// A caller has to read 0 as "set no limit" and not pass it on as a length, since an edit box with
// a maximum of 0 takes no text. On the first page "12.5" fits and "12.25" does not.
int wasteBoxMaxLength(WastePage page) { return page == WastePage::FirstFloor ? 4 : 0; }

// Fills the caller's adjustments and reports back; it opens no window. Whether the editor appears
// after a failure is for the caller to decide from ok.
WasteEditorOutcome openWasteEditor(const DataFolder& folder, FormulaAdjustments& adjustments)
{
    WasteEditorOutcome outcome;
    // Called at every opening, because the decision whether a read is needed lies in this function
    // and not with the editor.
    FileStatus status = ensureAdjustmentsLoaded(folder, adjustments);
    // The outcome starts as ok with an empty message, so only the failing path has anything to
    // set.
    if (!status) {
        outcome.ok = false;
        outcome.message = "The formula adjustments could not be read: " + status.describe();
    }
    return outcome;
}

// Stores the table as a whole, so changes made on several pages go out in one call. It reads no
// box: the form must have put the typed values into adjustments first, or the old ones are
// written.
WasteEditorOutcome storeWasteEditor(const DataFolder& folder, FormulaAdjustments& adjustments)
{
    WasteEditorOutcome outcome;
    FileStatus status = StoreWasteTable(folder, adjustments);
    if (!status) {
        outcome.ok = false;
        // The first half says which action failed and the status text gives the cause, so the form
        // can show the message as it stands. The adjustments stay with the caller, who can try
        // again.
        outcome.message = "The formula adjustments were not stored: " + status.describe();
    }
    return outcome;
}

}  // namespace qv
