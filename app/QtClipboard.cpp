#include "QtClipboard.h"
#include "layoutfile/LayoutFormat.h"
#include "qt/Latin1.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <stdexcept>
#include <string>

namespace vorlentia {

void QtClipboard::PutWidget(const Build& widget) {
    auto* data = new QMimeData;
    data->setData(MimeType, QByteArray::fromStdString(DumpFragment(widget)));
    data->setText(FromLatin1(widget.Text));
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<Build> QtClipboard::Widget() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(MimeType)) {
        refused_.reset();
        return std::nullopt;
    }
    const QByteArray fragment = data->data(MimeType);
    if (fragment == refused_)
        return std::nullopt;
    refused_.reset();
    try {
        return ParseFragment(fragment.toStdString(), "the clipboard");
    } catch (const LayoutFileError& error) {
        refused_ = fragment;
        throw std::runtime_error("Cannot paste from " + std::string(error.what()));
    }
}

bool QtClipboard::HoldsWidget() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(MimeType);
}

} // namespace vorlentia
