/*
 * Puts a widget on the system clipboard as a dumped fragment plus its text, and parses that
 * fragment back on request.
 */
#include "QtClipboard.h"
#include "layoutfile/LayoutFormat.h"
#include "qt/Latin1.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vorlentia {

void QtClipboard::PutWidget(const Build& widget) {
    auto* data = new QMimeData;
    data->setData(MimeType, QByteArray::fromStdString(DumpFragment(widget)));
    data->setText(FromLatin1(widget.Text));
    // The clipboard takes ownership of the data, so nothing here deletes it.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<Build> QtClipboard::Widget() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(MimeType))
        return std::nullopt;
    try {
        return ParseFragment(data->data(MimeType).toStdString(), "the clipboard");
    } catch (const LayoutFileError&) {
        return std::nullopt;
    }
}

// Checks the format without parsing, so Widget() may still return nothing after a true here.
bool QtClipboard::HoldsWidget() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(MimeType);
}

} // namespace vorlentia
