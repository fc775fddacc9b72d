#include "ui/numeric_box.h"

#include "base/text_rules.h"
#include "ui/control_events.h"
#include "ui/control_table.h"
#include "ui/focus_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qv::ui {

NumericBox::NumericBox(QWidget* parent) : QLineEdit(parent)
{
    // A drop would put text in unjudged.
    setAcceptDrops(false);
    selectAllOnEntry(this);
    // The paste mode is read when the key comes, so a later setCalculatorPaste holds.
    onKeyDown(this, [this](int keyCode, int shift) {
        if (calculatorKey_ && keyCode == KeyCodeF2 && (shift & AltBit))
            openCalculator(this, calculatorPaste_);
    });
}

void NumericBox::setKeyRule(KeyRule rule) { rule_ = std::move(rule); }

void NumericBox::setTypingLimit(int characters) { typingLimit_ = characters > 0 ? characters : 0; }

std::string NumericBox::latin1Text() const { return toLatin1(text()); }

double NumericBox::value() const { return leadingNumber(latin1Text()); }

bool NumericBox::pasteJudged(const QString& pasted)
{
    std::string typed;
    for (QChar c : pasted) {
        if (c.unicode() < 32 || c.unicode() > 255)
            return false;
        typed += static_cast<char>(c.unicode());
    }
    const std::string current = latin1Text();
    const std::size_t start = static_cast<std::size_t>(hasSelectedText() ? selectionStart() : cursorPosition());
    const std::size_t length = static_cast<std::size_t>(hasSelectedText() ? selectedText().size() : 0);
    const auto result = typeThroughAt(rule_, current, start, length, typed, static_cast<std::size_t>(typingLimit_));
    if (!result)
        return false;
    // insert() counts as the user's edit: one textEdited, one undo step.
    selectAll();
    insert(fromLatin1(result->text));
    setCursorPosition(static_cast<int>(result->cursor));
    return true;
}

void NumericBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteJudged(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    const int character = typedCharacter(event);
    const bool erases = character == 8 || character == 127;
    if (!erases && (character < 32 || character > 255)) {
        // A key typing something else (a character beyond Latin-1, a composed text) is
        // judged as a paste of it; editing and moving keys go to the box.
        const QString text = event->text();
        const bool types = !text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127 &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (types) {
            pasteJudged(text);
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    const KeyVerdict verdict = rule_ ? rule_(latin1Text(), static_cast<char>(character)) : KeyVerdict{};
    const auto put = keyResult(verdict, static_cast<char>(character));
    event->accept();
    if (!put)
        return;
    // An erase key erases or does nothing; no rule turns a key into an erase.
    if (erases) {
        if (*put == static_cast<char>(character))
            QLineEdit::keyPressEvent(event);
        return;
    }
    const auto putCode = static_cast<unsigned char>(*put);
    if (putCode < 32)
        return;
    const qsizetype kept = text().size() - selectedText().size();
    if (typingLimit_ > 0 && kept + 1 > typingLimit_)
        return;
    if (putCode == character)
        QLineEdit::keyPressEvent(event);
    else
        insert(QString(QChar(putCode)));
}

void NumericBox::contextMenuEvent(QContextMenuEvent* event)
{
    // The calculator in place of the edit menu, whose Paste would go in unjudged.
    event->accept();
    if (!isEnabled())
        return;
    setFocus(Qt::MouseFocusReason);
    openCalculator(this, calculatorPaste_);
}

void NumericBox::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        pasteJudged(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace qv::ui
