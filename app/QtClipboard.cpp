/*
 * Puts widgets on the system clipboard as a dumped fragment and parses them back from it. A
 * fragment that fails to parse throws once and is kept in refused_; while the same bytes stay
 * there, Widgets returns an empty list instead.
 */
#include "QtClipboard.h"
#include "layoutfile/LayoutFormat.h"
#include "qt/Latin1.h"
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <stdexcept>
#include <string>

namespace vorlentia {

void QtClipboard::PutWidgets(std::span<const Build> widgets) {
    auto* data = new QMimeData;
    data->setData(MimeType, QByteArray::fromStdString(DumpFragment(widgets)));
    QStringList texts;
    for (const Build& widget : widgets)
        texts.append(FromLatin1(widget.Text));
    data->setText(texts.join(QLatin1Char('\n')));
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::vector<Build> QtClipboard::Widgets() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(MimeType)) {
        refused_.reset();
        return {};
    }
    const QByteArray fragment = data->data(MimeType);
    // An unset refused_ equals no fragment, not even an empty one.
    if (fragment == refused_)
        return {};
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
