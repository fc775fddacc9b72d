// Changes the program makes to a control's value, with the call site saying whether the
// user's handler runs. Qt signals a click or an edit only when the user makes it; the
// forms' handlers expect to run on a program change too, unless told otherwise.
//
// Each kind has one user signal, which onUserChange connects and Raise emits:
//   check box, option button: clicked(bool)     text box: textEdited(QString)
//   combo box: activated(int)                    list box: currentRowChanged(int)
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <string>
#include <utility>
#include <vector>

namespace qv::ui {

enum class ChangeEvent {
    Raise,   // the handler runs as if the user had made the change
    Silent,  // the value changes, no handler runs
};

// A check box or option button. Raise runs the handler only when the value changes.
void setChecked(QAbstractButton* box, bool checked, ChangeEvent event);
// A text box. Raise runs the handler only when the text changes.
void setText(QLineEdit* box, const QString& text, ChangeEvent event);
// A combo box's choice (-1 for none). Raise runs the handler only when it changes.
void setCurrentIndex(QComboBox* box, int index, ChangeEvent event);
// A list box's selected row (-1 for none). Raise runs the handler only when it changes.
void setCurrentRow(QListWidget* list, int row, ChangeEvent event);

// The program's fill of a list: the entries in order, none selected, no handler run (a
// list box's row signal, which Qt sends when a fill moves the row, is held back too).
// Entries as Qt text, or as the program's single-byte (Latin-1) strings.
void setEntries(QComboBox* box, const QStringList& entries);
void setEntries(QListWidget* list, const QStringList& entries);
void setEntries(QComboBox* box, const std::vector<std::string>& entries);
void setEntries(QListWidget* list, const std::vector<std::string>& entries);

// Connects handler to the one signal above that both the user and Raise send.
template <class Handler>
void onUserChange(QAbstractButton* box, QObject* context, Handler handler)
{
    QObject::connect(box, &QAbstractButton::clicked, context, std::move(handler));
}
template <class Handler>
void onUserChange(QLineEdit* box, QObject* context, Handler handler)
{
    QObject::connect(box, &QLineEdit::textEdited, context, std::move(handler));
}
template <class Handler>
void onUserChange(QComboBox* box, QObject* context, Handler handler)
{
    QObject::connect(box, &QComboBox::activated, context, std::move(handler));
}
template <class Handler>
void onUserChange(QListWidget* list, QObject* context, Handler handler)
{
    QObject::connect(list, &QListWidget::currentRowChanged, context, std::move(handler));
}

}  // namespace qv::ui
