// SPDX-License-Identifier: MIT
// mervalo's start-up (application object, help-file path, main window, event loop),
// ended at the main window's first paint.
#include "ErrorReport.h"
#include "FirstPaint.h"
#include "HelpFile.h"
#include "MainWindow.h"

#include <QDir>

int main(int argc, char** argv) {
    mervalo::MervaloApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("mervalo"));
    const QDir folder(QCoreApplication::applicationDirPath());
    mervalo::SetHelpFile(QDir::cleanPath(folder.filePath(QString::fromLatin1(mervalo::kHelpRelativePath))));
    MainWindow form;
    new QuitAtFirstPaint(&form);
    form.show();
    return app.exec();
}
