#include "shell/frmStart.h"

#include "ui/colours.h"
#include "ui/focus_helpers.h"
#include "ui/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace qv {

namespace {

using ui::ControlKind;

constexpr std::array<ui::ControlSpec, 4> controlsOf_frmStart{{
    // The title picture, the only control that can take the focus when the form is shown.
    {.name = "picTitle", .kind = ControlKind::PictureBox, .left = 0, .top = 0, .width = 5385, .height = 1590,
     .tabIndex = 0},
    {.name = "imgTitle", .kind = ControlKind::Image, .left = 0, .top = 0, .width = 5325, .height = 1545,
     .container = "picTitle"},
    {.name = "Label1", .kind = ControlKind::Label, .left = 630, .top = 1740, .width = 3975, .height = 255,
     .caption = "Re-Indexing Data Files. Please Wait. ", .tabIndex = 1, .font = {"MS Sans Serif", 9.75, true}},
    {.name = "cmdOk", .kind = ControlKind::CommandButton, .left = 1800, .top = 2130, .width = 1816, .height = 615,
     .caption = "&Start ", .tabIndex = 2, .font = {"MS Sans Serif", 12, true}, .flags = ui::Hidden | ui::Disabled},
}};

}  // namespace

frmStart::frmStart(ColourSettings& colours, Rebuild rebuild, ShowMessage showMessage, std::string messageTitle,
                   QWidget* parent)
    : ui::Form(parent),
      colours_(colours),
      rebuild_(std::move(rebuild)),
      showMessage_(std::move(showMessage)),
      messageTitle_(std::move(messageTitle))
{
    setCaption(QStringLiteral(" Quorvant Material Estimator "));
    setControlBox(ui::ControlBox::None);
    setDesignGeometry(1755, 1350, 5325, 3450);

    const ui::Controls& controls = buildControls(controlsOf_frmStart);
    picTitle_ = controls.get<ui::PictureBox>("picTitle");
    Label1_ = controls.get<QLabel>("Label1");
    cmdOk_ = controls.get<QPushButton>("cmdOk");

    ui::onFocusIn(picTitle_, this, [this] { picTitle_GotFocus(); });
    connect(cmdOk_, &QPushButton::clicked, this, &frmStart::cmdOk_Click);
}

void frmStart::formLoad()
{
    colours_.ComboColor = 0xFFFF00;
    colours_.ColorScheme[0] = 0xC0C0C0;
    colours_.ColorScheme[1] = 0xFFFFFF;
    ui::setBackColour(picTitle_, colours_.ColorScheme[1]);
    ui::setBackColour(this, colours_.ColorScheme[0]);
    ui::setBackColour(Label1_, colours_.ColorScheme[0]);

    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(drawStartBackground(size(), colours_.ColorScheme[0])));
    setPalette(palette);
    controls().get<ui::PictureBox>("imgTitle")->setPicture(
        drawStartTitle(ui::twipsSize(5325, 1545), colours_.ColorScheme[1]));
}

// Where the window manager keeps the focus from a new window, the rebuild starts anyway.
void frmStart::showEvent(QShowEvent* event)
{
    ui::Form::showEvent(event);
    constexpr int FocusGraceMs = 300;
    QTimer::singleShot(FocusGraceMs, this, &frmStart::picTitle_GotFocus);
}

// The picture takes the focus when the form is first shown; the rebuild follows once the
// form is on screen, so the text is visible while it runs.
void frmStart::picTitle_GotFocus()
{
    if (rebuildStarted_)
        return;
    rebuildStarted_ = true;
    picTitle_->setEnabled(false);
    QTimer::singleShot(0, this, &frmStart::runRebuild);
}

// A window the window system has not exposed yet shows nothing, however often it is
// repainted: the rebuild waits until the form is on screen (a while at most).
bool frmStart::onScreen() const
{
    const QWindow* window = windowHandle();
    return window && window->isExposed();
}

void frmStart::runRebuild()
{
    constexpr int ScreenWaitStepMs = 20, ScreenWaitLimitMs = 3000;
    if (!onScreen() && waitedForScreenMs_ < ScreenWaitLimitMs) {
        waitedForScreenMs_ += ScreenWaitStepMs;
        QTimer::singleShot(ScreenWaitStepMs, this, &frmStart::runRebuild);
        return;
    }
    repaint();
    QGuiApplication::sync();  // the text reaches the display before the rebuild blocks
    rebuildStatus_ = rebuild_ ? rebuild_() : FileStatus{};
    rebuildDone_ = true;
    if (!rebuildStatus_) {
        std::string messageText = notice(rebuildStatus_.describe(), messageTitle_);
        showMessage_(messageText);
        hideForm();
        unload();
        return;
    }
    Label1_->hide();
    cmdOk_->setEnabled(true);
    cmdOk_->show();
    cmdOk_->setFocus(Qt::OtherFocusReason);
}

void frmStart::cmdOk_Click()
{
    hideForm();
    unload();
}

QPixmap drawStartTitle(QSize size, Colour back)
{
    QPixmap picture(size);
    picture.fill(ui::qtColour(back));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // A house outline on the left: roof, walls, door.
    const double h = size.height();
    const QColor ink(0x20, 0x30, 0x70);
    painter.setPen(QPen(ink, 3));
    QPainterPath house;
    house.moveTo(h * 0.15, h * 0.5);
    house.lineTo(h * 0.55, h * 0.15);
    house.lineTo(h * 0.95, h * 0.5);
    painter.drawPath(house);
    painter.drawRect(QRectF(h * 0.25, h * 0.5, h * 0.6, h * 0.38));
    painter.drawRect(QRectF(h * 0.47, h * 0.64, h * 0.16, h * 0.24));

    QFont title(QStringLiteral("Liberation Serif"));
    title.setBold(true);
    title.setPixelSize(static_cast<int>(h * 0.26));
    painter.setFont(title);
    painter.setPen(ink);
    const QRectF words(h * 1.1, 0, size.width() - h * 1.2, h);
    painter.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Quorvant\nMaterial Estimator"));
    return picture;
}

QPixmap drawStartBackground(QSize size, Colour back)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, ui::qtColour(back).lighter(110));
    shade.setColorAt(1, ui::qtColour(back).darker(115));
    painter.fillRect(picture.rect(), shade);
    // Faint boards, a nod to the lumber yard.
    painter.setPen(QPen(ui::qtColour(back).darker(125), 1));
    for (int y = 12; y < size.height(); y += 24)
        painter.drawLine(0, y, size.width(), y);
    return picture;
}

}  // namespace qv
