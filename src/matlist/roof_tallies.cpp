/*
 * Turns roof sections, held as inches and codes, into whole-number material tallies.
 * TallyRoofSections passes the elements one by one to TallyRoofSection, which skips those failing
 * IsTalliedRoofSection before any code serves as an index. Run and pitch give a sloped length, and
 * BoardLengthClass turns that into the first index of the piece tables. Feet and rafter pieces are
 * added through addRounded, which rounds the running tally at each step.
 */
#include "matlist/roof_tallies.h"

#include "matlist/takeoff_line.h"

#include <cmath>

namespace qv {

namespace {

enum RoofTypeCode : int { GableSection = 1, GableWithValley = 2, HipSection = 3, HipWithValley = 4, ShedSection = 5 };

// The tally := the sum stored as a whole number, halves to even (67.5 stores 68, 66.5 stores 66).
void addRounded(std::int32_t& tally, double amount)
{
    tally = static_cast<std::int32_t>(roundHalfEven(tally + amount));
}

// The bracing span of a section; sheds are not braced.
double bracingSpan(int type, double lengthFeet, double runFeet)
{
    if (type == GableSection || type == GableWithValley)
        return roundHalfEven(lengthFeet * 0.5);
    // Both hip types lose one run: 40 ft long with a 14-ft run gives 6, where a gable gives 20.
    return roundHalfEven(lengthFeet * 0.5 - runFeet);
}

double ridgeFeet(int type, double lengthFeet, double runFeet)
{
    switch (type) {
    case GableSection:
    case HipWithValley:
        return lengthFeet * 0.5;
    case GableWithValley:
        return (lengthFeet + runFeet) * 0.5;
    case HipSection:
        return lengthFeet * 0.5 - runFeet;
    default:
        return 0;
    }
}

void addRafterPiece(RoofTallies& tallies, const RoofSection& section, double runFeet, bool twoPiece,
                    double piecesPerRun)
{
    double length = RafterLengthFeet(section.RoofPitch + 3, runFeet);
    // Each piece of a two-piece rafter gets a foot for the lap over the wall.
    if (twoPiece)
        length += 1;
    const int board = BoardLengthClass(length, RafterBoardClasses);
    // A length beyond the longest board class gives -1, and its pieces are left out of the tally.
    if (board >= 0)
        addRounded(tallies.RafterCount[board][section.RafterSize][section.RafterGrade], piecesPerRun);
}

}  // namespace

double RafterLengthFeet(int risePerFoot, double runFeet)
{
    const double rise = risePerFoot * runFeet / 12;
    return std::sqrt(rise * rise + runFeet * runFeet);
}

double HipValleyLengthFeet(int risePerFoot, double runFeet)
{
    // In plan a hip or valley is the diagonal of a square with the run as its side. A 12-ft run
    // rising 6 inches per foot gives 18 ft, against about 13.4 for the rafter.
    const double plan = std::sqrt(runFeet * runFeet * 2);
    const double rise = risePerFoot * runFeet / 12;
    return std::sqrt(rise * rise + plan * plan);
}

// Kept: counted down by 2 ft from the 8-ft board.
int BoardLengthClass(double lengthFeet, int classCount)
{
    // For 14.5 ft the remainder goes 6.5, 4.5, 2.5, 0.5, -1.5, so class 4, the 16-ft board, is
    // returned.
    double remaining = lengthFeet - 8;
    for (int k = 0; k < classCount; ++k) {
        if (remaining < 0)
            return k;
        remaining -= 2;
    }
    return -1;
}

bool IsTalliedRoofSection(const RoofSection& section)
{
    return section.RoofType >= GableSection && section.RoofType <= ShedSection &&
           section.RafterSize < RafterSizeCodes && section.RafterGrade < RafterGradeCodes &&
           section.RoofPitch < RoofPitchCodes;
}

void TallyRoofSection(const RoofSection& section, RoofTallies& tallies)
{
    if (!IsTalliedRoofSection(section))
        return;
    const int type = section.RoofType;
    // Dividing by 12.0 keeps the part of a foot: 150 inches is 12.5 ft.
    const double lengthFeet = section.SectionLength / 12.0;
    const double runFeet = section.RafterRun / 12.0;
    const double loadWallFeet = section.LoadWallRun / 12.0;

    if (type != ShedSection) {
        addRounded(tallies.RidgeFeet[section.RafterSize], ridgeFeet(type, lengthFeet, runFeet));
        // A gable 40 ft long with a 14-ft run adds 7 * (20 * 0.75) = 105.
        addRounded(tallies.BracingFeet, runFeet / 2 * (bracingSpan(type, lengthFeet, runFeet) * 0.75));
    }

    // Every piece of a rafter run gets the section's full count.
    const double piecesPerRun = RoundHalfUp(lengthFeet * 0.82);
    // A load wall splits the rafter in two, and both parts get the full count: 40 ft gives 33
    // pieces, so a 14-ft run with the wall at 6 tallies 33 over 8 ft and 33 over 6 ft. Sheds stay
    // in one piece.
    if (type != ShedSection && loadWallFeet > 0) {
        addRafterPiece(tallies, section, runFeet - loadWallFeet, true, piecesPerRun);
        addRafterPiece(tallies, section, loadWallFeet, true, piecesPerRun);
    } else {
        addRafterPiece(tallies, section, runFeet, false, piecesPerRun);
    }

    if (type == GableWithValley || type == HipSection || type == HipWithValley) {
        const int board = BoardLengthClass(HipValleyLengthFeet(section.RoofPitch + 3, runFeet), HipValleyBoardClasses);
        // One valley, or two hips.
        if (board >= 0)
            tallies.HipValleyCount[board][section.RafterSize][section.RafterGrade] += type == GableWithValley ? 1 : 2;
    }
}

RoofTallies TallyRoofSections(const std::array<RoofSection, RoofSectionCount>& sections)
{
    RoofTallies tallies;
    // Rounding at each step makes the order matter: 0.5 then 1 tallies 1, but 1 then 0.5 tallies
    // 2.
    for (const RoofSection& section : sections)
        TallyRoofSection(section, tallies);
    return tallies;
}

}  // namespace qv
