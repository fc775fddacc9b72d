/*
 * Sets a control's value and, if the caller asks, lets the signal of a user's action go out as
 * well. The single-value setters return early when nothing would change, so no handler runs for an
 * equal value. Buttons, text boxes and combo boxes need that signal emitted by hand, while a list
 * box sends its own.
 */
#include "ui/program_change.h"

#include <QSignalBlocker>

namespace qv::ui {

void setChecked(QAbstractButton* box, bool checked, ChangeEvent event)
{
    if (box->isChecked() == checked) {
        return;
    }
    // Qt itself sends toggled here even for a Silent change; only clicked is left to the line
    // below.
    box->setChecked(checked);
    if (event == ChangeEvent::Raise)
        emit box->clicked(checked);
}

void setText(QLineEdit* box, const QString& text, ChangeEvent event)
{
    if (box->text() == text)
        return;
    box->setText(text);
    if (event == ChangeEvent::Raise)
        emit box->textEdited(text);
}

void setCurrentIndex(QComboBox* box, int index, ChangeEvent event)
{
    if (box->currentIndex() == index)
        return;
    box->setCurrentIndex(index);
    if (event == ChangeEvent::Raise)
        emit box->activated(index);
}

// The list's signal is sent for any change, so a silent change blocks it.
void setCurrentRow(QListWidget* list, int row, ChangeEvent event)
{
    if (list->currentRow() == row)
        return;
    if (event == ChangeEvent::Silent) {
        // Holds back all the list's signals until this block is left.
        const QSignalBlocker blocker(list);
        list->setCurrentRow(row);
        return;
    }
    list->setCurrentRow(row);
}

void setEntries(QComboBox* box, const QStringList& entries)
{
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(entries);
    // Adding items to an empty combo box selects the first one, so the choice is cleared
    // afterwards.
    box->setCurrentIndex(-1);
}

void setEntries(QListWidget* list, const QStringList& entries)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(entries);
    list->setCurrentRow(-1);
}

namespace {

QStringList fromLatin1(const std::vector<std::string>& entries)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries)
        list.push_back(QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size())));
    return list;
}

}  // namespace

void setEntries(QComboBox* box, const std::vector<std::string>& entries) { setEntries(box, fromLatin1(entries)); }

void setEntries(QListWidget* list, const std::vector<std::string>& entries) { setEntries(list, fromLatin1(entries)); }

}  // namespace qv::ui
