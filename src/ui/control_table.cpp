/*
 * Turns rows of control data into child widgets of a form and hands back a lookup from name and
 * index to widget. One pass over the rows creates, places and registers each widget, so a
 * container's row has to precede the rows inside it. Rows with a tab index are then sorted, and
 * two further passes over that sorted list give labels their buddies and chain the focus order.
 * Both look widgets up again by name, so they depend on the first pass having filled the map. The
 * form's object tree owns the widgets; the lookup holds plain pointers.
 */
#include "ui/control_table.h"

#include "ui/colours.h"
#include "ui/numeric_box.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace qv::ui {

// Starts without focus for both picture kinds; buildControls raises the policy for a PictureBox
// row that has a tab index and no NoTabStop flag.
PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // Drawing into rect() scales the pixmap to the widget's current size without keeping its
    // proportions.
    painter.drawPixmap(rect(), picture_);
}

QString fromLatin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toLatin1(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString controlName(std::string_view name, int index)
{
    QString result = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Index 0 is a real array element, so only negative values leave the suffix off: ("Page", 0)
    // gives "Page(0)", ("cmdOK", -1) gives "cmdOK".
    if (index >= 0)
        result += QStringLiteral("(%1)").arg(index);
    return result;
}

void setTag(QWidget* control, const QString& tag) { control->setProperty("Tag", tag); }

QString tag(const QWidget* control) { return control->property("Tag").toString(); }

QWidget* Controls::find(std::string_view name, int index) const
{
    // The index is part of the key, so looking up "Page" alone does not find "Page(0)".
    auto found = byName_.find(std::pair<std::string, int>(std::string(name), index));
    return found == byName_.end() ? nullptr : found->second;
}

QWidget* Controls::firstInTabOrder() const
{
    for (QWidget* widget : tabOrder_) {
        // isVisibleTo asks whether the widget would show once its window does, so this also works
        // before the form is on screen. A NoTabStop control lacks the TabFocus bit and is passed
        // over.
        if (widget->isVisibleTo(widget->window()) && widget->isEnabled() &&
            (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    }
    return nullptr;
}

namespace {

QWidget* createControl(const ControlSpec& spec, QWidget* parent)
{
    const QString caption = QString::fromUtf8(spec.caption.data(), static_cast<qsizetype>(spec.caption.size()));
    switch (spec.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(spec.flags & WordWrap);
        label->setAlignment((spec.flags & Centred) ? Qt::AlignHCenter | Qt::AlignTop
                                                    : Qt::AlignLeft | Qt::AlignTop);
        // Plain text keeps a caption with angle brackets from being read as HTML. buildControls
        // changes this for a label that gets a buddy.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(caption, parent);
        return box;
    }
    case ControlKind::NumericBox: {
        auto* box = new NumericBox(parent);
        box->setText(caption);
        return box;
    }
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(caption, parent);
        // With auto-default off, Return is not taken by the button itself and reaches the form's
        // own key handling.
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(caption, parent);
    case ControlKind::OptionButton: return new QRadioButton(caption, parent);
    case ControlKind::Frame: return new QGroupBox(caption, parent);
    case ControlKind::ComboBox: return new QComboBox(parent);
    case ControlKind::ListBox: return new QListWidget(parent);
    case ControlKind::PictureBox: return new PictureBox(parent);
    // Drawn as it is even inside a disabled picture box, where a QLabel would grey it.
    case ControlKind::Image: return new PictureBox(parent);
    }
    return new QWidget(parent);
}

// A container by its name, or as "name(index)" for an element of a control array.
QWidget* findContainer(const Controls& controls, std::string_view container)
{
    if (QWidget* found = controls.find(container))
        return found;
    const std::size_t open = container.find('(');
    if (open == std::string_view::npos || !container.ends_with(')'))
        return nullptr;
    // For "Page(12)", open is 4 and the size 8, so two characters from position 5 remain: "12",
    // which the loop turns into 1, then 12. "Page()" leaves nothing and yields null, as does a
    // sign or space among the digits.
    const std::string_view digits = container.substr(open + 1, container.size() - open - 2);
    int index = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return nullptr;
        index = index * 10 + (c - '0');
    }
    return digits.empty() ? nullptr : controls.find(container.substr(0, open), index);
}

// Only kinds that can hold the focus enter the tab order.
bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::Label && kind != ControlKind::Frame && kind != ControlKind::Image;
}

}  // namespace

// A deque does not move its elements when it grows at the end, so earlier views stay valid even
// for short strings stored inside the string object.
std::string_view RowTexts::keep(std::string text) { return texts_.emplace_back(std::move(text)); }

Controls buildControls(QWidget* form, std::span<const ControlSpec> fixedRows,
                       std::span<const ControlSpec> generatedRows)
{
    // Only the rows are copied; their texts are still views of the caller's strings. The joined
    // table outlives the inner call, which keeps pointers to its rows while it runs.
    std::vector<ControlSpec> table(fixedRows.begin(), fixedRows.end());
    table.insert(table.end(), generatedRows.begin(), generatedRows.end());
    return buildControls(form, table);
}

Controls buildControls(QWidget* form, std::span<const ControlSpec> table)
{
    Controls controls;
    std::vector<std::pair<int, const ControlSpec*>> byTabIndex;
    for (const ControlSpec& spec : table) {
        // Only containers already registered are found. A later or misspelt one throws, and the
        // widgets made so far stay on the form.
        QWidget* parent = spec.container.empty() ? form : findContainer(controls, spec.container);
        if (!parent)
            throw std::logic_error("container " + std::string(spec.container) + " must come before its controls");
        QWidget* widget = createControl(spec, parent);
        widget->setObjectName(controlName(spec.name, spec.index));
        // The place is relative to the parent, so a control in a frame is measured from the
        // frame's corner.
        widget->setGeometry(twipsRect(spec.left, spec.top, spec.width, spec.height));
        if (spec.font.points > 0)
            widget->setFont(formFont(spec.font));
        if (!spec.tag.empty())
            setTag(widget, QString::fromUtf8(spec.tag.data(), static_cast<qsizetype>(spec.tag.size())));
        if (spec.flags & Transparent)
            setTransparent(widget);
        if (spec.flags & Hidden)
            widget->setVisible(false);
        if (spec.flags & Disabled)
            widget->setEnabled(false);
        if (spec.kind == ControlKind::PictureBox && spec.tabIndex >= 0 && !(spec.flags & NoTabStop))
            widget->setFocusPolicy(Qt::StrongFocus);
        // Click focus drops the Tab stop but still lets the mouse focus the control. A control
        // that takes no focus keeps that policy, or the flag would make it focusable.
        if (spec.flags & NoTabStop)
            widget->setFocusPolicy(widget->focusPolicy() == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus);
        controls.byName_[{std::string(spec.name), spec.index}] = widget;
        if (spec.tabIndex >= 0)
            byTabIndex.emplace_back(spec.tabIndex, &spec);
    }
    // A stable sort keeps table order among equal tab indexes: rows A 3, B 1, C 3 become B, A, C.
    std::stable_sort(byTabIndex.begin(), byTabIndex.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    // A label's access key focuses the next control in tab order.
    for (std::size_t i = 0; i < byTabIndex.size(); ++i) {
        const ControlSpec& spec = *byTabIndex[i].second;
        if (spec.kind != ControlKind::Label || spec.caption.find('&') == std::string_view::npos)
            continue;
        // Kinds that cannot hold the focus are skipped: with a label at 4, a frame at 5 and a text
        // box at 6, the text box becomes the buddy. A label with tab index -1 is not in this list
        // and gets none.
        for (std::size_t j = i + 1; j < byTabIndex.size(); ++j) {
            if (takesFocus(byTabIndex[j].second->kind)) {
                auto* label = controls.get<QLabel>(spec.name, spec.index);
                label->setTextFormat(Qt::AutoText);
                label->setBuddy(controls.find(byTabIndex[j].second->name, byTabIndex[j].second->index));
                break;
            }
        }
    }

    QWidget* previous = nullptr;
    for (const auto& [tabIndex, spec] : byTabIndex) {
        if (!takesFocus(spec->kind))
            continue;
        QWidget* widget = controls.find(spec->name, spec->index);
        controls.tabOrder_.push_back(widget);
        // setTabOrder links one pair at a time, so the pairs must be made front to back: A to B,
        // then B to C.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    return controls;
}

}  // namespace qv::ui
