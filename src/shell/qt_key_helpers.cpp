#include "shell/qt_key_helpers.h"

#include "records/record_file.h"
#include "shell/frmCalc.h"
#include "shell/frmMbox.h"
#include "shell/help_lookup.h"
#include "ui/control_events.h"
#include "ui/help_viewer.h"

#include <QApplication>

#include <memory>

namespace qv {

namespace {

void runCalculatorFor(QWidget* control, const FormServices& services)
{
    services.status(" F1=Calculator Help  SHIFT+INSERT=Automatically Insert Number  <ESC>=Exit", 0);
    RunCalculator(control, services.calcPaste ? *services.calcPaste : 0, services);
    if (QWidget* active = QApplication::activeWindow())
        active->update();
}

class RightClickFilter : public QObject {
public:
    RightClickFilter(QObject* parent, FormServices services) : QObject(parent), services_(std::move(services)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* field = static_cast<QWidget*>(watched);
        if (!field->isEnabled())
            return false;
        field->setFocus(Qt::MouseFocusReason);
        runCalculatorFor(field, services_);
        return true;  // no edit menu
    }

private:
    FormServices services_;
};

}  // namespace

void HandleCalcKey(int& keyCode, int& shift, const FormServices& services)
{
    if (keyCode == ui::KeyCodeF2 && (shift & ui::AltBit))
        runCalculatorFor(QApplication::focusWidget(), services);
}

void openCalculatorOnCalcKey(QWidget* control, const FormServices& services)
{
    ui::onKeyDown(control, [services](int keyCode, int shift) { HandleCalcKey(keyCode, shift, services); });
}

void openCalculatorOnRightClick(QWidget* field, const FormServices& services)
{
    field->installEventFilter(new RightClickFilter(field, services));
}

void installShellHelpKey(const std::filesystem::path& folder, std::string messageTitle)
{
    auto files = std::make_shared<const DataFolder>(folder);
    const auto lookUp = [files](int context) { return lookUpHelp(*files, context); };
    ui::installHelpKey(lookUp, messageForm(), std::move(messageTitle));
}

}  // namespace qv
