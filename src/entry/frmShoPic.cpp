/*
 * Builds a fixed-size window around one drawing and one button. The constructor creates both
 * controls from a table, draws the picture and routes a left click on it and the button's click
 * into the same close handler. The picture starts hidden, so showPicture has to be called before
 * the drawing can be seen.
 */
#include "entry/frmShoPic.h"

#include "entry/qt_roof_drawings.h"
#include "ui/help_viewer.h"
#include "ui/colours.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace qv {

namespace {

using K = ui::ControlKind;

constexpr std::array<ui::ControlSpec, 2> controlsOf_frmShoPic{{
    {.name = "pctVIEW", .kind = K::Image, .left = 120, .top = 120, .width = 9300, .height = 3600, .index = 0,
     .flags = ui::Hidden},
    {.name = "cmdDONE", .kind = K::CommandButton, .left = 4170, .top = 3870, .width = 1215, .height = 465,
     .caption = "DONE", .tabIndex = 0, .font = {"Arial", 9.75, true}},
}};

// A click on the picture: the picture box has no Click signal of its own.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested first because the cast to QMouseEvent holds only for mouse events.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            handler_();
        // False lets the event go on to the picture after the handler has run.
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

frmShoPic::frmShoPic(QWidget* parent) : ui::Form(parent)
{
    ui::setHelpContext(this, HelpContext::MeasurementPictures);
    setCaption(QStringLiteral("Quorvant Tutorial Viewer"));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(1200, 1500, 9660, 4860);
    ui::setBackColour(this, 0x4080);
    const ui::Controls& built = buildControls(controlsOf_frmShoPic);
    cmdDONE_ = built.get<QPushButton>("cmdDONE");
    ui::PictureBox* picture = pctVIEW(0);
    // The drawing is made to the picture's size, so the controls must be built before this.
    picture->setPicture(overhangPitchDrawing(picture->size()));
    // The picture is the filter's parent, so Qt deletes the filter along with it.
    picture->installEventFilter(new ClickFilter(picture, [this] { close_Click(); }));
    // DONE is both the default and the cancel button: Enter and Esc press it.
    setDefaultButton(cmdDONE_);
    setCancelButton(cmdDONE_);
    connect(cmdDONE_, &QPushButton::clicked, this, &frmShoPic::close_Click);
}

ui::PictureBox* frmShoPic::pctVIEW(int index) const { return controls().get<ui::PictureBox>("pctVIEW", index); }

void frmShoPic::showPicture(int index) { pctVIEW(index)->setVisible(true); }

void frmShoPic::close_Click()
{
    hideForm();
    unload();
}

}  // namespace qv
