/*
 * Encodes a string with the zint library and returns it as plain geometry: the symbol's size, its
 * filled rectangles and its readable text. Failures to allocate or encode leave as an Error, and
 * the zint symbol is released on every path.
 */
#include "framework/db/Errors.h"

#include <QCoreApplication>
#include "framework/report/ReportEngine_p.h"

#include <zint.h>

namespace orvik::report {

BarcodeShape EncodeBarcode(Symbology type, const QString &data)
{
    struct Deleter {
        void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
    };
    std::unique_ptr<zint_symbol, Deleter> s(ZBarcode_Create());
    if (!s)
        throw Error(QCoreApplication::translate("Report", "Memória insuficiente para o código de barras"));
    switch (type) {
    case Symbology::Interleaved2of5: s->symbology = BARCODE_C25INTER; break;
    case Symbology::Code128: s->symbology = BARCODE_CODE128; break;
    case Symbology::QRCode: s->symbology = BARCODE_QRCODE; break;
    }
    // Matches the UTF-8 bytes passed below; accented text would be misread in zint's raw byte
    // mode.
    s->input_mode = UNICODE_MODE;
    s->show_hrt = 0;
    const QByteArray bytes = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        s.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()), 0);
    // Codes below ZINT_ERROR are success or warnings, so a symbol encoded with a warning is still
    // returned.
    if (rc >= ZINT_ERROR)
        throw Error(QCoreApplication::translate("Report", "Código de barras inválido (%1): %2")
                        .arg(data, QString::fromUtf8(s->errtxt)));
    BarcodeShape shape;
    if (!s->vector)
        return shape;
    shape.width = s->vector->width;
    shape.height = s->vector->height;
    // Rectangles are a linked list owned by the symbol, so they are copied before it is deleted.
    for (const zint_vector_rect *r = s->vector->rectangles; r; r = r->next)
        if (r->colour == -1)
            shape.bars.emplace_back(r->x, r->y, r->width, r->height);
    shape.text = QString::fromUtf8(reinterpret_cast<const char *>(s->text));
    return shape;
}

} // namespace orvik::report
