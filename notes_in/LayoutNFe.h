#pragma once
// The NF-e text the outside emitter reads: one block of records per note.
// A record is its tag, "|", then each value followed by its own "|"; every
// line ends with a carriage return only. A null value is written as nothing;
// a "|", carriage return or line feed inside a value is written as a space,
// so no value splits a field or a line. The block's accents are removed once
// it is complete.
//
//   BlocoNFe b;
//   b.Registro("A", {versao, id}).Registro("M");
//   const QString arquivo = ArquivoNFe({b.Texto()});   // "NOTA FISCAL|1|\r" + block
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace orvik::notas_entrada {

class BlocoNFe {
public:
    BlocoNFe &Registro(const QString &tag, const QVariantList &campos = {});
    bool Vazio() const { return m_texto.isEmpty(); }
    // The block with its accents removed.
    QString Texto() const;

private:
    QString m_texto;
};

// The file of a batch: "NOTA FISCAL|", the number of notes, "|", then the blocks.
QString ArquivoNFe(const QStringList &blocos);
// The stored copy of one note: "NOTA FISCAL|1|" and its block.
QString CopiaNFe(const QString &bloco);

} // namespace orvik::notas_entrada
