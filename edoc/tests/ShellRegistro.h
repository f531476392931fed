#pragma once
// What the print and preview tests share: a shell that records the files it
// is asked to open or print instead of handing them to the desktop, and a
// one-page PDF of a text.
#include "framework/routines/U_Sistema.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

// A shell that records the files it is asked to open or print.
class ShellRegistro : public orvik::Shell {
public:
    bool Open(const QString &file) override
    {
        abertos << file;
        return true;
    }
    bool Print(const QString &file) override
    {
        impressos << file;
        return true;
    }
    QStringList abertos, impressos;
};

inline QByteArray umPdf(const QString &texto)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(100, 100, texto);
    painter.end();
    return pdf;
}

