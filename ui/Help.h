// SPDX-License-Identifier: MIT
// The program's own help viewer: a top-level, non-modal window with a
// QTextBrowser, owned by the main window and reused on every request. The help
// document's path comes from HelpFile.h; a missing document is reported inside
// the viewer, never as a failure.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace mervalo {

/// The anchor of the help document's contents section.
inline constexpr char kHelpContentsAnchor[] = "Table_of_Contents";

class HelpViewer : public QWidget {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* owner);

    QTextBrowser* Browser;

    /// Shows `path` scrolled to `anchor`, or a line naming the missing file.
    void ShowTopic(const QString& path, const QString& anchor);

private:
    // Link colour for the current palette, through the document's default style sheet.
    void FollowLinkColour();
    bool ShowingMessage = false;
};

/// The help-contents command: opens `path` at Table_of_Contents in the viewer
/// owned by `owner` (created on first use), and brings the viewer to the front.
HelpViewer* ShowHelpContents(QWidget* owner, const QString& path);

}  // namespace mervalo
