// SPDX-License-Identifier: MIT
#include "Help.h"

#include <QFileInfo>
#include <QTextDocument>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "Appearance.h"
#include "Controls.h"
#include "Fonts.h"
#include "ProgramIcon.h"

namespace mervalo {

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Mervalo 도움말"));
    setWindowIcon(ProgramIcon());
    resize(640, 560);

    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));
    Browser->setFont(KoreanFont(GulimFamilies(), 14));
    Browser->setOpenLinks(true);
    Browser->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    FollowDesktopPalette(this, {}, [this] { FollowLinkColour(); });
    CloseWithKeys(this, true);
}

void HelpViewer::FollowLinkColour() {
    // Many dark schemes keep a mid blue for links that is hard to read on their dark
    // page; lighten it as far as reading needs, and leave a legible one alone.
    const QPalette pal = Browser->palette();
    const QColor link =
        LegibleOn(pal.color(QPalette::Link), pal.color(QPalette::Base), kDrawnTextAim);
    const QString sheet = QStringLiteral("a[href] { color: %1; }").arg(link.name());
    if (Browser->document()->defaultStyleSheet() == sheet) return;
    Browser->document()->setDefaultStyleSheet(sheet);
    if (!ShowingMessage && !Browser->source().isEmpty()) Browser->reload();
}

void HelpViewer::ShowTopic(const QString& path, const QString& anchor) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || !file.isReadable()) {
        // QTextBrowser would show an empty page and only warn on the console.
        Browser->clearHistory();
        ShowingMessage = true;
        Browser->setPlainText(
            path.isEmpty() ? QStringLiteral("도움말 파일의 위치가 정해지지 않았습니다.")
                           : QStringLiteral("도움말 파일을 찾을 수 없습니다: %1").arg(path));
        return;
    }
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    url.setFragment(anchor);
    // A hidden browser keeps the anchor and scrolls to it once it is shown.
    Browser->setSource(url);
    if (ShowingMessage) {
        // The browser still takes the message for the document it last loaded.
        Browser->reload();
        ShowingMessage = false;
    }
    Browser->scrollToAnchor(anchor);
}

HelpViewer* ShowHelpContents(QWidget* owner, const QString& path) {
    auto* viewer = owner ? owner->findChild<HelpViewer*>(QStringLiteral("HelpViewer"),
                                                         Qt::FindDirectChildrenOnly)
                         : nullptr;
    if (!viewer) {
        viewer = new HelpViewer(owner);
        if (!owner)
            viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer->ShowTopic(path, QString::fromLatin1(kHelpContentsAnchor));
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

}  // namespace mervalo
