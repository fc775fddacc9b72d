/*
 * Turns a plain F1 press into a modal topic window. An application-wide event filter picks the
 * widget concerned, helpContextOf walks up from it to a help number, and showHelp hands that
 * number to the installed look-up and shows either the topic or a notice of the problem. The
 * look-up, the message function and its title live in one function-local static, so showHelp does
 * nothing until installHelpKey has filled it.
 */
#include "ui/help_viewer.h"

#include "ui/control_table.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv::ui {

namespace {

struct HelpSource {
    HelpLookUp lookUp;
    ShowMessage problems;
    std::string messageTitle;
};

HelpSource& helpSource()
{
    static HelpSource source;
    return source;
}

// F1 on any widget; consumed at the first receiver so it reaches no form.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application sees events for objects of every kind; the cast to QWidget
        // below holds only after this test.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        // The key's own window decides; the focus widget only within it.
        auto* receiver = static_cast<QWidget*>(watched);
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused->window() != receiver->window())
            focused = receiver;
        // F1 inside a help window is still consumed, but opens no second viewer on top of the
        // first.
        if (!qobject_cast<HelpViewer*>(focused->window()))
            showHelp(helpContextOf(focused));
        return true;
    }
};

}  // namespace

void setHelpContext(QWidget* control, int context) { control->setProperty("HelpContextID", context); }

int helpContextOf(const QWidget* control)
{
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        // An unset property converts to 0, so the walk goes on: a box without a number on a form
        // numbered 120 gives 120.
        const int context = widget->property("HelpContextID").toInt();
        if (context > 0)
            return context;
        // The window itself has been tested by now; stopping here keeps a dialog from taking the
        // number of the window that owns it.
        if (widget->isWindow())
            break;
    }
    return 0;
}

void installHelpKey(HelpLookUp lookUp, ShowMessage problems, std::string messageTitle)
{
    static HelpKeyFilter* filter = nullptr;
    helpSource() = {std::move(lookUp), std::move(problems), std::move(messageTitle)};
    // One filter, owned by qApp, serves for good, since it reads helpSource() again at each key
    // press.
    if (!filter) {
        filter = new HelpKeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

void showHelp(int context)
{
    HelpSource& source = helpSource();
    if (!source.lookUp)
        return;
    const HelpLookup lookup = source.lookUp(context);
    if (lookup.outcome != HelpOutcome::Found) {
        std::string message = notice(lookup.problem, source.messageTitle);
        if (source.problems)
            source.problems(message);
        return;
    }
    // exec() runs its own event loop until the window closes, so the viewer can live on the stack.
    HelpViewer viewer(lookup.topic, QApplication::activeWindow());
    viewer.exec();
}

HelpViewer::HelpViewer(const HelpTopic& topic, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quorvant Help - ") + fromLatin1(topic.title));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(fromLatin1(topic.title), this);
    title_->setFont(formFont({"Arial", 13.5, true}));
    text_ = new QPlainTextEdit(fromLatin1(topic.text), this);
    text_->setReadOnly(true);
    // The topics align columns with blanks and break their own lines (at most 78 columns).
    text_->setFont(printerFont());
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    const QFontMetrics metrics(text_->font());
    // 82 character widths leave four to spare beyond the longest topic line.
    text_->setMinimumSize(metrics.horizontalAdvance(QString(82, 'x')) + 24, metrics.lineSpacing() * 24);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    // Buttons in a QDialog are auto-default, so Enter would otherwise press Close.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(title_);
    layout->addWidget(text_);
    layout->addWidget(close, 0, Qt::AlignRight);
}

QString HelpViewer::topicText() const { return text_->toPlainText(); }
QString HelpViewer::topicTitle() const { return title_->text(); }

}  // namespace qv::ui
