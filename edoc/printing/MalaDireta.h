#pragma once
// Word-processor templates filled from a query's record: an ODT or DOCX file
// whose text parts (ODT: content.xml and styles.xml; DOCX: word/document.xml
// with its headers and footers) are read and written with Qt's XML classes,
// the container with libzip. A marker "<<" + column + ">>" is found without
// regard to case and replaced by the column's text, also when the editor split
// it across several text runs of one paragraph; nothing else of the document
// changes. This takes the place of the office suites' automation.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace orvik::edoc {

// The document kind of a template file by its contents (not its name).
enum class TipoDocumento { Odt, Docx };

class DocumentoMalaDireta {
public:
    // Reads the template file; throws orvik::Error when it is no ODT or DOCX.
    explicit DocumentoMalaDireta(const QString &arquivo);

    TipoDocumento Tipo() const { return m_tipo; }
    // Replaces every marker of a column in every text part (columns as named,
    // upper-cased for the marker); returns how many markers were replaced.
    int Substitui(const QMap<QString, QString> &valores);
    // Writes the document (the template's container with the changed parts) to `arquivo`.
    void Grava(const QString &arquivo) const;
    // The text of the paragraphs of the main part, one per line (what a reader sees).
    QString Texto() const;

private:
    QString m_origem;
    TipoDocumento m_tipo = TipoDocumento::Odt;
    QMap<QString, QByteArray> m_partes;   // entry name -> XML, the text parts only
};

// The paragraphs' text of an ODT or DOCX file (for checks and previews without an office).
QString TextoDocumento(const QString &arquivo);

} // namespace orvik::edoc
