// "1st FLOOR - FLOOR SYSTEM": sills, girders, ledgers, drop girders, I-joist band and blocking,
// joists or I-joists, floor sheathing, adhesive and nails of a crawl-space first floor.
#include "matlist/sections.h"

#include "matlist/joist_text.h"
#include "matlist/takeoff_line.h"
#include "records/byte_codec.h"
#include "records/estimate_record.h"

#include <cstdint>
#include <string>

namespace qv {

namespace {

// Works out material quantities from the estimate's footages, areas and choice numbers, and hands
// each to TakeoffLine with a unit, a description, an adjustment slot, a note and a price key.
// Quantities go in unadjusted because the slot applies the percentage. The adjustments must
// therefore be loaded first, and the lines must fall between BeginSection and EndSection. Whether
// the joist text names an I-joist decides between two framing paths: box sill and lumber joists,
// or band, blocking and lineal feet of I-joist.
constexpr std::string_view Title = "1st FLOOR - FLOOR SYSTEM";

// The sealer roll is as wide as the mud sill; a size the list does not know names the sealer alone.
std::string sillSealerText(const std::string& mudSill)
{
    // Substring tests, where the first match wins: "2X6" fails the "4" test and gets the 6 inch
    // roll, and "2X10" shares the 8 inch roll.
    if (Contains(mudSill, "4"))
        return "4\" X 50' SILL SEALER";
    if (Contains(mudSill, "6"))
        return "6\" X 50' SILL SEALER";
    if (Contains(mudSill, "8") || Contains(mudSill, "10"))
        return "8\" X 50' SILL SEALER";
    return "SILL SEALER";
}

// Nail pounds from the three areas, each rounded to hundreds (wide: no 16-bit overflow).
std::int64_t nailPounds(const EstimateSpecs& specs, int perHeated, int perGarage, int perCarport)
{
    // Each area is rounded before its rate applies. With rates 12, 5 and 3, areas of 1840, 480 and
    // 120 sq ft become 18, 5 and 1 hundreds, giving 216 + 25 + 3 = 244 pounds.
    return perHeated * static_cast<std::int64_t>(RoundHalfUp(specs.HeatedArea / 100.0)) +
           perGarage * static_cast<std::int64_t>(RoundHalfUp(specs.GarageArea / 100.0)) +
           perCarport * static_cast<std::int64_t>(RoundHalfUp(specs.CarportPorchArea / 100.0));
}

}  // namespace

void PrintFirstFloorFloorSystem(ReportContext& report)
{
    // Every later section and WasteMark read the adjustments: load them even when skipped.
    EnsureAdjustmentsLoaded(report);
    const EstimateRecord& estimate = report.estimate;
    const EstimateSpecs& specs = estimate.Specs;
    const bool slab = IsSlabPlan(estimate.CheckFlags);
    const bool crawlSpace = IsCrawlSpacePlan(estimate.CheckFlags);
    const std::string grade = trimBlanks(specs.FramingGrade);
    // The repaired text feeds the I-joist test, the descriptions and the price keys, so they all
    // have to start from this one string.
    const std::string joist = RepairedJoistText(trimBlanks(specs.JoistSize));
    const bool iJoist = IsIJoistText(joist);
    const std::string mudSill = trimBlanks(specs.MudSillSize);
    const std::string sillSize = trimBlanks(specs.SillSize);
    const std::string girderSize = trimBlanks(specs.GirderSize);
    const std::string dropGirderSize = trimBlanks(specs.DropGirderSize);
    const double extWallFeet = specs.ExtWallFeet;

    // A slab plan is excluded here; its framing nails come from the wall system section instead.
    if (BeginSection(report, FirstFloorFloorBit, slab, 29, Title)) {
        const std::string mudSillText = mudSill + "- 14 #2C SYP TREATED";
        // Takes the bare size, not mudSillText: the "- 14" in that text would match the "4" test
        // for every sill.
        const std::string sealerText = sillSealerText(mudSill);
        // Crawl space is tested on its own because "not a slab" does not imply it; a plan with
        // neither flag still gets the girder, joist and sheathing parts below.
        if (crawlSpace && specs.FoundationWallNo == 1) {
            // Ten percent extra, in 14 ft pieces: 150 ft of wall gives 165 / 14 = 11.79, so 12
            // pieces.
            TakeoffLine(report, RoundHalfUp(extWallFeet * 1.1 / 14), "pcs.", mudSillText, 1, "(Mud Sill)", mudSillText);
            TakeoffLine(report, RoundHalfUp(extWallFeet * 1.1 / 50), "rolls", sealerText, 94, "(Sill Sealer)", sealerText);
            // I-joist floors take the rim board of the "(Band)" line instead of a lumber box sill.
            if (!iJoist) {
                const std::string boxSill = joist + "- 14 " + grade;
                TakeoffLine(report, RoundHalfUp(extWallFeet * 1.1 / 14), "pcs.", boxSill, 2, "(Box Sill)", boxSill);
            }
        }
        // "NONE" is honoured only on pier and curtain; a foundation wall always gets its mud sill.
        if (crawlSpace && specs.FoundationWallNo == 2 && !Contains(mudSill, "NONE")) {
            TakeoffLine(report, RoundHalfUp(extWallFeet * 1.1 / 14), "pcs.", mudSillText, 1, "(Mud Sill)", mudSillText);
            TakeoffLine(report, RoundHalfUp(extWallFeet * 1.1 / 50), "rolls", sealerText, 94, "(Sill Sealer)", sealerText);
        }
        if (crawlSpace && specs.FoundationWallNo == 2) {
            // Index i ties a footage entry to its piece length, so the two must stay in the same
            // order.
            for (int i = 0; i < 5; ++i) {
                const float length = PieceLength(i);
                if (specs.SillFeet[i] <= 0)
                    continue;
                // The description has two blanks after the length, the key one.
                TakeoffLine(report, RoundHalfUp(specs.SillFeet[i] * 1.1 * specs.SillPlies / length), "pcs.",
                            sillSize + "-" + ListingForm(length) + " " + grade, 3, "(Sill)",
                            sillSize + "-" + NumberText(length) + " " + grade);
            }
            TakeoffLine(report, RoundHalfUp(specs.BearingRunFeet * 1.1 * 2), "Lft.", "2X2 " + grade, 4,
                        "(Ledger-Sills)", "Lft. 2X2 " + grade);
        }

        // Girder plies: a single beam is one ply; extra-ply footage counts one more.
        const int plies = specs.MajorGirderNo == 5 ? 1 : specs.MajorGirderNo;
        std::int32_t girderTotal = 0;
        if (specs.MajorGirderNo > 1) {
            for (int i = 0; i < 5; ++i) {
                const float length = PieceLength(i);
                if (specs.GirderFeet[i] <= 0)
                    continue;
                // Both footages are summed before the single rounding. For choice 2 at a 16 ft
                // length, 32 ft plus 16 ft of extra ply gives 4.4 + 3.3 = 7.7, so 8 pieces;
                // rounding each part would give 7. ListingForm brings its own trailing blank, so
                // only the key adds one before the grade.
                TakeoffLine(report,
                            RoundHalfUp(specs.GirderFeet[i] * 1.1 * plies / length +
                                        specs.GirderFeetExtraPly[i] * 1.1 * (plies + 1) / length),
                            "pcs.", girderSize + "-" + ListingForm(length) + grade, 5, "(Girders)",
                            girderSize + "-" + NumberText(length) + " " + grade);
                // Raw feet, without plies or the ten percent: the ledger follows the girder's
                // length, not its lumber.
                girderTotal += specs.GirderFeet[i];
                girderTotal += specs.GirderFeetExtraPly[i];
            }
        }
        // Floor only, no half added: 10 ft gives floor(22.000000000000004) = 22.
        if (girderTotal != 0) {
            const std::int32_t doubled = girderTotal * 2;
            // 48 ft of girder gives 96 * 1.1 = 105.6, listed as 105.
            TakeoffLine(report, Floor(doubled * 1.1), "Lft.", "2X2 " + grade, 6, "(Ledger-Girders)",
                        "Lft. 2X2 " + grade);
        }

        // Drop girders print for every choice but 1 ("none"), choice 0 included.
        const int dropPlies = specs.DropGirderNo == 4 ? 1 : specs.DropGirderNo;
        if (specs.DropGirderNo != 1 && !Contains(dropGirderSize, "LVL")) {
            for (int i = 0; i < 5; ++i) {
                const float length = PieceLength(i);
                if (specs.DropGirderFeet[i] <= 0)
                    continue;
                TakeoffLine(report, RoundHalfUp(specs.DropGirderFeet[i] * 1.1 * dropPlies / length), "pcs.",
                            dropGirderSize + "-" + ListingForm(length) + grade, 7, "(Drop Girders)",
                            dropGirderSize + "-" + NumberText(length) + " " + grade);
            }
        }
        if (specs.DropGirderNo != 1 && Contains(dropGirderSize, "LVL")) {
            // LVL is listed by the foot on one line, with no ten percent added: 20 ft and 30 ft at
            // two plies make 100.
            double lvlFeet = 0;
            for (int i = 0; i < 5; ++i) {
                if (specs.DropGirderFeet[i] > 0)
                    lvlFeet += static_cast<double>(specs.DropGirderFeet[i]) * dropPlies;
            }
            TakeoffLine(report, lvlFeet, "lft.", dropGirderSize, 7, "(Drop Girders)", dropGirderSize);
        }

        const std::string iJoistKey = IJoistPriceKey(joist);
        if (iJoist) {
            const std::string band = RimBoardText(joist);
            // No waste factor, but one piece more: 150 ft gives 6.25, rounded to 6, plus 1 = 7.
            TakeoffLine(report, RoundHalfUp(extWallFeet / 24) + 1, "pcs.", band, 8, "(Band)", band);
            // The bearing part is rounded before it is multiplied by 4. With 8 corners and a 40 ft
            // run, 32 + 4 * 3 = 44 ft.
            TakeoffLine(report, specs.CornerCount * 4.0 + 4 * RoundHalfUp(specs.BearingRunFeet * 2 / 25.0), "lft.",
                        IJoistBlockingText(joist), 9, "(Blocking)", iJoistKey);
        }
        if (!iJoist) {
            for (int i = 0; i < 5; ++i) {
                if (specs.JoistBayFeet[i] <= 0)
                    continue;
                const double joistLength = specs.JoistLength[i];
                // 0.9 joist per foot of bay: 40 ft gives 36. The length comes from the estimate's
                // own row, not from PieceLength.
                TakeoffLine(report, RoundHalfUp(specs.JoistBayFeet[i] * 0.9), "pcs.",
                            joist + "-" + ListingForm(joistLength) + grade, 10, "(Flr. Joist)",
                            joist + "-" + NumberText(joistLength) + " " + grade);
            }
        }
        if (iJoist) {
            const double spacing = IJoistSpacingFactor(joist);
            for (int i = 0; i < 5; ++i) {
                if (specs.JoistBayFeet[i] <= 0)
                    continue;
                // The piece count is not adjusted; the lineal feet are.
                const double pieces = Floor(specs.JoistBayFeet[i] * spacing + 0.5) + 1;
                // With a spacing factor of 0.75, 40 ft of bay gives 30 + 1 = 31 pieces; at 16 ft
                // each that is 496 ft.
                TakeoffLine(report, pieces * specs.JoistLength[i], "lft.",
                            joist + " (" + DigitsText(pieces) + " pcs.)", 11, "(Flr. I Joist)", iJoistKey);
            }
        }

        const std::string sheathing = trimBlanks(specs.FloorSheathing);
        // A 4X8 sheet covers 32 sq ft: 1840 sq ft gives 63.25, so 63 sheets.
        TakeoffLine(report, RoundHalfUp(specs.HeatedArea * 1.1 / 32), "pcs.", sheathing, 12, "(Floor Sheathing)",
                    sheathing);
        // Choices 1 and 2 get no adhesive; PrintFlooring gives those same choices felt and
        // particleboard.
        if (specs.FloorSheathingNo > 2)
            TakeoffLine(report, RoundHalfUp(specs.HeatedArea / 29.0 / 5), "tubes", "29 OZ. CONSTRUCTION ADHESIVE", 13,
                        "(Flr. Adhesive)", "29 OZ. CONSTRUCTION ADHESIVE");

        // Counts print already adjusted by the nail slot, beside the adjusted pounds.
        const std::int64_t pounds16 = nailPounds(specs, 12, 5, 3);
        // Only the count is adjusted here. TakeoffLine gets the raw pounds, since slot 14 would
        // otherwise be applied to them twice. 244 pounds make 11956 nails before adjustment.
        const double count16 = AdjustedQuantity(report, static_cast<double>(pounds16 * 49), 14);
        TakeoffLine(report, static_cast<double>(pounds16), "lbs.",
                    {ListingForm(count16) + "AG Count", 35, "16d COMMON NAILS"}, 14, "(1st Flr. Nails)",
                    "16d COMMON NAILS");
        const std::int64_t pounds8 = nailPounds(specs, 5, 3, 2);
        const double count8 = AdjustedQuantity(report, static_cast<double>(pounds8 * 106), 14);
        TakeoffLine(report, static_cast<double>(pounds8), "lbs.",
                    {ListingForm(count8) + "AG Count", 35, "8d COMMON NAILS"}, 14, "(1st Flr. Nails)",
                    "8d COMMON NAILS");
    }
    // Stands outside the if, so it also runs when the section was skipped, as in the other section
    // printers.
    EndSection(report, Title);
}

}  // namespace qv
