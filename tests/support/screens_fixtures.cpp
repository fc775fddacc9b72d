/*
 * Builds the reference files from the shipped sources, writes them to a scratch folder and loads
 * the screens from there, so tests go through the real loading code. The request builders start
 * from the new-estimate request and change only the menu tags. HandlerLog replaces the screens'
 * handlers with ones that note each call in order.
 */
#include "support/screens_fixtures.h"

#include <gtest/gtest.h>

namespace qv::test {

const ReferenceFiles& shippedReferenceFiles()
{
    // The static is built on the first call and kept for the whole process. Later callers share
    // the same bytes, and a build problem is reported only in the test that came first.
    static const ReferenceFiles files = [] {
        ReferenceProblems problems;
        ReferenceFiles built = buildReferenceFiles(std::string(QV_DIST_DIR) + "/reference", problems);
        // Comparing the description with an empty text prints the problems themselves when the
        // check fails.
        EXPECT_EQ(describeProblems(problems), "");
        return built;
    }();
    return files;
}

std::vector<SpecLineRecord> shippedSpecLines() { return decodeSpecLineFile(shippedReferenceFiles().specLines); }
std::vector<PickListItem> shippedPickItems() { return decodePickListFile(shippedReferenceFiles().pickLists); }

void writeScreenFiles(ScratchFolder& scratch, const std::vector<std::uint8_t>& specLines,
                      const std::vector<std::uint8_t>& pickLists)
{
    scratch.write(std::string(SpecLineFileName), specLines);
    scratch.write(std::string(PickListFileName), pickLists);
}

void writeShippedScreenFiles(ScratchFolder& scratch)
{
    writeScreenFiles(scratch, shippedReferenceFiles().specLines, shippedReferenceFiles().pickLists);
}

SpecScreensLoadRequest newEstimateRequest()
{
    // Designated initialisers must follow the order in which the struct declares its fields.
    return {.estMenuTag = "New", .printMenuTag = "", .customerName = "SMITH", .planNumber = "A-100",
            .changeMark = "", .messageTitle = TestMessageTitle};
}

SpecScreensLoadRequest existingEstimateRequest()
{
    SpecScreensLoadRequest request = newEstimateRequest();
    request.estMenuTag = "Existing";
    return request;
}

SpecScreensLoadRequest worksheetRequest()
{
    SpecScreensLoadRequest request = newEstimateRequest();
    // The copied request carries the tag "New", which has to be cleared so that only the print
    // menu tag is set.
    request.estMenuTag = "";
    request.printMenuTag = "Worksheet";
    return request;
}

void HandlerLog::install(SpecScreens& screens)
{
    // The handlers keep a pointer to this log, so it must stay in place for as long as the screens
    // may call them.
    screens.handlers.boxChange = [this](SpecScreens&, int n) { calls.push_back("Change " + std::to_string(n)); };
    screens.handlers.joistChange = [this](SpecScreens&, int m) { calls.push_back("JoistChange " + std::to_string(m)); };
    screens.handlers.listClick = [this](SpecScreens& s, int n) {
        // Visibility is read at the moment of the call, so the log shows whether the list was
        // visible when its click came.
        calls.push_back("Click " + std::to_string(n) + (s.list(n).visible ? " visible" : " hidden"));
    };
}

void loadShipped(SpecScreens& screens, EstimateRecord& estimate, const SpecScreensLoadRequest& request)
{
    // The files exist only until this function returns, so the load has to take all it needs from
    // them.
    ScratchFolder scratch;
    writeShippedScreenFiles(scratch);
    const SpecScreensLoadResult result = LoadSpecScreens(scratch.folder(), request, estimate, screens);
    ASSERT_TRUE(result.loaded) << result.message;
    // A load that succeeds but leaves a message still fails the test.
    EXPECT_EQ(result.message, "");
}

}  // namespace qv::test
