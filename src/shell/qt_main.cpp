#include "shell/qt_main.h"

#include "records/company_record.h"
#include "records/reindex.h"
#include "shell/frmMbox.h"
#include "shell/frmMenu.h"
#include "shell/frmStart.h"
#include "shell/program.h"
#include "shell/qt_key_helpers.h"

#include <QApplication>

#include <clocale>
#include <filesystem>

namespace qv {

namespace {

// The one program-wide instance; nothing but the program's start reaches it.
Program& theProgram()
{
    static Program program;
    return program;
}

}  // namespace

int runProgram(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Qt hands the user's locale to the C library too; prices and printed figures are written
    // with a point whatever it is (the calculator asks QLocale for its own character).
    std::setlocale(LC_NUMERIC, "C");
    Program& program = theProgram();
    installShellHelpKey(std::filesystem::current_path(), program.settings.MessageTitle);  // F1 from the start form on
    return Main(program, std::make_unique<DataFolder>(std::filesystem::current_path()));
}

// ---- The main menu, shown modally. Its "E&xit" ends the process itself; when it returns
// ---- in any other way, Main ends the process.
void showMainMenu(Program& program)
{
    frmMenu menu(program);
    menu.showModal();
}

int Main(Program& program, std::unique_ptr<DataFolder> folder, const MainMenuStep& mainMenu)
{
    // The limits, file names and texts are fixed (their values are the members' defaults).
    program.settings = ProgramSettings{};
    program.folder = std::move(folder);
    const ShowMessage showMessage = messageForm();

    frmStart start(
        program.colours, [&program] { return ReindexDataFiles(*program.folder, program.settings); }, showMessage,
        program.settings.MessageTitle);
    start.showModal();
    if (!start.rebuildStatus())
        return 1;

    // The company record heads the customer file: created on a first start, read after.
    // The customer files are closed again when it returns.
    CustomerRecord company;
    if (FileStatus status = LoadOrCreateCompanyRecord(*program.folder, program.settings, company); !status) {
        std::string messageText = notice(status.describe(), program.settings.MessageTitle);
        showMessage(messageText);
        return 1;
    }
    program.customers.CurrentCustomer = company;
    program.CompanyInfo = company;

    // From here no record file is open until a menu action opens one.
    mainMenu(program);
    return 0;
}

}  // namespace qv
