#include "ui/program_change.h"

#include <QSignalBlocker>

namespace qv::ui {

void setChecked(QAbstractButton* box, bool checked, ChangeEvent event)
{
    if (box->isChecked() == checked) {
        return;
    }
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
        const QSignalBlocker blocker(list);
        list->setCurrentRow(row);
        return;
    }
    list->setCurrentRow(row);
}

}  // namespace qv::ui
