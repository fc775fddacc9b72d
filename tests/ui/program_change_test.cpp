// A change the program makes raises the user's handler when the call site says Raise.
#include "ui/program_change.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qv::ui {
namespace {

TEST(ProgramChange, CheckBoxRaiseRunsTheClickHandler)
{
    QCheckBox box;
    int clicks = 0;
    onUserChange(&box, &box, [&] { ++clicks; });

    setChecked(&box, true, ChangeEvent::Raise);
    EXPECT_EQ(clicks, 1);
    setChecked(&box, true, ChangeEvent::Raise);  // no change, no click
    EXPECT_EQ(clicks, 1);
    // Silent still changes the state, as the unchecked box below shows; it only keeps the handler
    // from running.
    setChecked(&box, false, ChangeEvent::Silent);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(box.isChecked());
    box.click();  // the user's own click reaches the same handler
    EXPECT_EQ(clicks, 2);
}

TEST(ProgramChange, OptionButtonRaisePassesTheNewValue)
{
    QRadioButton option;
    std::vector<bool> seen;
    // This handler takes the new value as an argument while the check box's takes none;
    // onUserChange accepts both forms.
    onUserChange(&option, &option, [&](bool checked) { seen.push_back(checked); });
    setChecked(&option, true, ChangeEvent::Raise);
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST(ProgramChange, TextRaiseRunsTheChangeHandler)
{
    QLineEdit box;
    std::vector<QString> seen;
    onUserChange(&box, &box, [&](const QString& text) { seen.push_back(text); });

    setText(&box, QStringLiteral("24"), ChangeEvent::Raise);
    setText(&box, QStringLiteral("36"), ChangeEvent::Silent);
    // The Silent call has already put 36 in the box, so nothing changes here and the handler stays
    // quiet. What counts is the text now in the box, not the last one the handler saw.
    setText(&box, QStringLiteral("36"), ChangeEvent::Raise);  // unchanged
    EXPECT_EQ(box.text(), QStringLiteral("36"));
    // setText leaves the cursor at the end, so the typed 0 follows 36 and the handler gets "360".
    QTest::keyClicks(&box, QStringLiteral("0"));
    EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("24"), QStringLiteral("360")}));
}

TEST(ProgramChange, ComboAndListRaiseRunTheirHandlers)
{
    QComboBox combo;
    // Qt makes the first entry added to an empty combo current. The handler is attached
    // afterwards, so it misses that, and the move to index 1 is a real change.
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    std::vector<int> comboSeen;
    onUserChange(&combo, &combo, [&](int index) { comboSeen.push_back(index); });
    setCurrentIndex(&combo, 1, ChangeEvent::Raise);
    setCurrentIndex(&combo, 0, ChangeEvent::Silent);
    EXPECT_EQ(comboSeen, std::vector<int>{1});
    EXPECT_EQ(combo.currentIndex(), 0);

    QListWidget list;
    list.addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    std::vector<int> listSeen;
    onUserChange(&list, &list, [&](int row) { listSeen.push_back(row); });
    setCurrentRow(&list, 2, ChangeEvent::Raise);
    setCurrentRow(&list, 1, ChangeEvent::Silent);
    setCurrentRow(&list, 1, ChangeEvent::Raise);  // unchanged
    EXPECT_EQ(listSeen, std::vector<int>{2});
    EXPECT_EQ(list.currentRow(), 1);
}

TEST(ProgramChange, FillsRunNoHandlerAndSelectNothing)
{
    QComboBox combo;
    QListWidget list;
    int comboClicks = 0;
    int listClicks = 0;
    int comboIndexSignals = 0;
    onUserChange(&combo, &combo, [&] { ++comboClicks; });
    onUserChange(&list, &list, [&] { ++listClicks; });
    // Listens to Qt's own signal beside the user handlers, so a fill that let the signal out would
    // be noticed even if the handlers stayed quiet.
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&] { ++comboIndexSignals; });

    setEntries(&combo, std::vector<std::string>{"8 ft", "9 ft", "10 ft"});
    setEntries(&list, QStringList{QStringLiteral("Siding"), QStringLiteral("Brick")});
    // Gives the second fill a selected row to lose.
    setCurrentRow(&list, 1, ChangeEvent::Silent);
    // A second fill replaces the first; the list's row goes back to none, still silently.
    setEntries(&list, std::vector<std::string>{"Stucco", "Vinyl \xC9"});
    EXPECT_EQ(combo.count(), 3);
    // A plain fill of an empty combo would leave entry 0 current, so -1 shows that setEntries
    // takes that selection away.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(list.count(), 2);
    // Byte C9 has to be read as Latin-1; alone at the end of the string it would not be valid
    // UTF-8.
    EXPECT_EQ(list.item(1)->text(), QString::fromLatin1("Vinyl \xC9"));
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(comboClicks, 0);
    EXPECT_EQ(listClicks, 0);
    EXPECT_EQ(comboIndexSignals, 0);

    // The fills must not leave the controls muted: a later Raise still reaches each handler once.
    setCurrentIndex(&combo, 2, ChangeEvent::Raise);
    setCurrentRow(&list, 0, ChangeEvent::Raise);
    EXPECT_EQ(comboClicks, 1);
    EXPECT_EQ(listClicks, 1);
}

}  // namespace
}  // namespace qv::ui
