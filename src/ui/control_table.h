// A form's controls as one block of data, turned into Qt widgets in one pass.
// Places are in twips; the table also gives captions, tab order, Tags and fonts.
#pragma once

#include "ui/fonts.h"

#include <QString>
#include <QWidget>

#include <deque>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::ui {

enum class ControlKind {
    Label,         // QLabel
    TextBox,       // QLineEdit
    NumericBox,    // ui::NumericBox (ui/numeric_box.h): a QLineEdit with a key rule
    CommandButton, // QPushButton
    CheckBox,      // QCheckBox
    OptionButton,  // QRadioButton (one choice per container)
    Frame,         // QGroupBox: a container, its caption the title
    ComboBox,      // QComboBox
    ListBox,       // QListWidget
    PictureBox,    // PictureBox: can take the focus, as the start form's title picture does
    Image,         // PictureBox that never takes the focus, its picture stretched
};

// Design-time properties beyond place and caption.
enum DesignFlag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Transparent = 1u << 2,  // label or picture shows the form behind it
    WordWrap = 1u << 3,     // label text wraps within its width
    Centred = 1u << 4,      // label text centred
    NoTabStop = 1u << 5,    // keeps its tab index but Tab passes it by
};

// One control, always written with designated initializers (a field left out takes its
// default below):
// {.name = "cmdOK", .kind = ControlKind::CommandButton, .left = 1620, .top = 1500,
//  .width = 960, .height = 465, .caption = "OK", .tabIndex = 3, .font = {"Arial", 12, true}}
// The texts are views: buildControls reads them during the call and keeps copies, so they
// need to live only until it returns (RowTexts below holds generated ones that long).
struct ControlSpec {
    std::string_view name{};
    ControlKind kind = ControlKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption{};
    int tabIndex = -1;             // -1: not in the tab order
    std::string_view tag{};
    FontSpec font{};               // points 0: the form's font
    int index = -1;                // place in a control array; -1 for a single control
    std::string_view container{};  // the Frame or PictureBox holding it, "Page(0)" for one of
                                   // an array; empty: the form
    unsigned flags = 0;            // DesignFlag bits
};

// A picture box: a framed area that may hold the focus and shows a pixmap stretched.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

// The widgets of one form by name (and index for control arrays), with the tab order.
class Controls {
public:
    QWidget* find(std::string_view name, int index = -1) const;

    // The control by name; throws std::logic_error when missing or of another kind,
    // a programming slip the first test run shows.
    template <class Widget>
    Widget* get(std::string_view name, int index = -1) const
    {
        auto* widget = qobject_cast<Widget*>(find(name, index));
        if (!widget)
            throw std::logic_error("no control " + std::string(name) + " of that kind");
        return widget;
    }

    // Focusable controls sorted by tab index.
    const std::vector<QWidget*>& tabOrder() const { return tabOrder_; }
    // The first visible, enabled control in tab order that takes the focus, or null.
    QWidget* firstInTabOrder() const;

private:
    friend Controls buildControls(QWidget*, std::span<const ControlSpec>);
    std::map<std::pair<std::string, int>, QWidget*, std::less<>> byName_;
    std::vector<QWidget*> tabOrder_;
};

// Holds the texts of generated rows (a name or caption built at run time) while the rows
// that view them are in use; views handed out stay valid as more are kept.
class RowTexts {
public:
    std::string_view keep(std::string text);

private:
    std::deque<std::string> texts_;
};

// Creates the table's widgets on form in table order (later rows lie on top of earlier
// ones, so a button's frame label comes before its button), places them, sets captions,
// fonts, Tags and the tab order, and gives labels with an access key their buddy: the
// next control in tab order, which "&" in the label's caption then focuses.
Controls buildControls(QWidget* form, std::span<const ControlSpec> table);
// A form's fixed rows and a generated list of rows (one per line of a file, say) as one
// table: the generated rows come after the fixed ones and may lie in their containers; the
// tab order runs over both by tab index.
Controls buildControls(QWidget* form, std::span<const ControlSpec> fixedRows,
                       std::span<const ControlSpec> generatedRows);

// Tags: a text each control carries for the forms to hand results to each other.
void setTag(QWidget* control, const QString& tag);
QString tag(const QWidget* control);

// The control's name as buildControls sets its objectName: "cmdOK", or "cmdMENU1(2)".
QString controlName(std::string_view name, int index = -1);

// The text of a caption or message, kept single-byte (Latin-1) in the program's strings.
QString fromLatin1(std::string_view text);
std::string toLatin1(const QString& text);

}  // namespace qv::ui
