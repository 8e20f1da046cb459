// The booklet as the bytes of a PDF document, for a careful file writer.
#include <QBuffer>
#include <QPdfWriter>

#include "booklet/paint.h"

namespace booklet {

QByteArray bookletPdf(const Booklet& booklet, int resolution) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(bookletPageLayout());
        writer.setTitle(booklet.title);
        writer.setCreator(QStringLiteral("brokkel-helper"));
        if (!paintBooklet(writer, resolution, booklet)) return {};
    }
    return bytes;
}

}  // namespace booklet
