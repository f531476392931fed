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
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace orvik {
class Query;
}

namespace orvik::notas_entrada {

// One row of a kind's query. Columns are found by name without regard to
// case; a column the row lacks is a null value.
class LinhaNFe {
public:
    LinhaNFe() = default;
    LinhaNFe(std::initializer_list<std::pair<QString, QVariant>> campos);
    // The current row of an open query.
    static LinhaNFe Corrente(const orvik::Query &q);
    QVariant Valor(const QString &nome) const { return m_campos.value(nome.toLower()); }
    void Define(const QString &nome, const QVariant &valor) { m_campos.insert(nome.toLower(), valor); }

private:
    QHash<QString, QVariant> m_campos;
};

class BlocoNFe {
public:
    BlocoNFe &Registro(const QString &tag, const QVariantList &campos = {});
    // A line whose tag and first value come whole from one column (the
    // carrier's "X04|<CNPJ>" or "X05|<CPF>"), then its closing "|".
    BlocoNFe &RegistroPronto(const QString &linha);
    bool Vazio() const { return m_texto.isEmpty(); }
    // The block with its accents removed.
    QString Texto() const;

private:
    QString m_texto;
};

// One note as the queries of its kind deliver it.
struct NotaNFe {
    LinhaNFe cabecalho;
    QList<LinhaNFe> itens;
    QList<LinhaNFe> referenciadas; // kinds DE, DS and A
    QList<LinhaNFe> titulos;       // kinds F and A
    QString observacoes;             // the extra remarks, placed right after infCpl
    qint64 numero = 0;               // the number written in B
};

// The number written in B: the header's nNF, except for kind F in
// homologation (environment 2) with a first number given (not -1): that
// number for the first note, one more for each further note.
qint64 NumeroNotaNFe(const QString &tipo, qint64 nNF, double nfini, int ambiente, int indice);

// One note's block, accents removed. A situation outside the layout's tables
// (an ICMS CST, a PIS or COFINS situation) gives no block: the note is not
// generated and `motivo` says which value.
std::optional<QString> MontaBlocoNFe(const QString &tipo, const NotaNFe &nota, QString *motivo = nullptr);

// The file of a batch: "NOTA FISCAL|", the number of notes, "|", then the blocks.
QString ArquivoNFe(const QStringList &blocos);
// The stored copy of one note: "NOTA FISCAL|1|" and its block.
QString CopiaNFe(const QString &bloco);

} // namespace orvik::notas_entrada
