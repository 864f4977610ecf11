// SPDX-License-Identifier: MIT
#include "Tooltip.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

namespace mervalo {

namespace {

// One filter for every widget whose tooltips wrap.
class TipWrapper : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops the event before the widget's own handler, which would show the text
    // unwrapped. The cast to QWidget holds because WrapToolTips installs the filter on widgets
    // alone.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        QRect area;
        if (auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
            view && view->viewport() == widget) {
            // The event reaches the viewport, so its position is already in the coordinates
            // indexAt expects. Over empty space the index is invalid and the text comes out empty.
            const QModelIndex index = view->indexAt(help->pos());
            text = index.data(Qt::ToolTipRole).toString();
            area = view->visualRect(index);
        } else {
            text = widget->toolTip();
            area = widget->rect();
        }
        if (text.isEmpty()) {
            // Takes down a tip still showing from a neighbouring item.
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        // Qt hides the tip once the pointer leaves `area`, so moving to another item asks for a
        // new one.
        QToolTip::showText(help->globalPos(), WrappedText(text, QFontMetrics(QToolTip::font())),
                           widget, area);
        return true;
    }
};

}  // namespace

// Fills lines greedily. With a width of 420, a blank of 5 and words of 200, 200 and 100, the first
// two make 405 and stay together; the third would make 510 and starts a new line.
QString WrappedText(const QString& text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    QString out, line;
    for (const QString& word : text.split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        // An empty line takes its word unmeasured, so an overlong word cannot leave a blank line
        // before it.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        out += line + u'\n';
        line = word;
    }
    return out + line;
}

void WrapToolTips(QWidget* widget) {
    // Created once, on the first call, and owned by the application object, which must exist by
    // then.
    static TipWrapper* wrapper = new TipWrapper(QCoreApplication::instance());
    widget->installEventFilter(wrapper);
}

}  // namespace mervalo
