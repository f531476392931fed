/*
 * Writes notes as the NF-e text layout: records of a tag and fields, each closed by '|', with a
 * carriage return after each record. A row of named values is turned into records by listing
 * column names in the order the layout wants, so position in those lists is the meaning of a
 * field. MontaBlocoNFe goes through the groups from A to Z for one note, and an item with an
 * unsupported tax situation abandons the whole block. ArquivoNFe then puts finished blocks behind
 * a line with their count.
 */
#include "notes_in/LayoutNFe.h"

#include "framework/routines/Rotinas.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"

#include <QVariant>

namespace orvik::notas_entrada {

namespace {
constexpr QChar kFim = u'\r';

// A separator or line break inside a value would shift the fields after it or start a false
// record, so each becomes a space.
void SemQuebras(QString &valor)
{
    for (QChar &c : valor)
        if (c == u'|' || c == u'\r' || c == u'\n')
            c = u' ';
}

QVariant Campo(const LinhaNFe &r, const QString &nome) { return r.Valor(nome); }

QVariantList Campos(const LinhaNFe &r, const QStringList &nomes)
{
    QVariantList v;
    v.reserve(nomes.size());
    for (const QString &n : nomes)
        v << Campo(r, n);
    return v;
}

QString Texto(const LinhaNFe &r, const QString &nome) { return Campo(r, nome).toString().trimmed(); }

// Situations compared "as a number": a text that is not one matches no row.
std::optional<int> Numero(const LinhaNFe &r, const QString &nome)
{
    bool ok = false;
    // "040" and "40" both give 40; an empty or null column gives no number.
    const int n = Texto(r, nome).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The ICMS line of an item: "N" + the tag of its CST, orig, then the CST's fields.
bool LinhaIcms(BlocoNFe &b, const LinhaNFe &item)
{
    static const QStringList base{"CST", "modBC", "vBC", "pICMS", "vICMS"};
    static const QStringList st{"modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"};
    static const QStringList reducao{"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"};
    // Most situations are matched as exact text, so "0" is not taken for "00"; only 40, 41 and 50
    // are compared as numbers.
    const QString cst = Texto(item, "CST");
    const std::optional<int> numero = Numero(item, "CST");
    QString tag;
    QStringList campos;
    if (cst == u"00") {
        tag = "02", campos = base;
    } else if (cst == u"10") {
        tag = "03", campos = base + st;
    } else if (cst == u"20") {
        tag = "04", campos = reducao;
    } else if (cst == u"30") {
        tag = "05", campos = QStringList{"CST"} + st;
    } else if (numero && (*numero == 40 || *numero == 41 || *numero == 50)) {
        tag = "06", campos = {"CST"};
    } else if (cst == u"51") {
        tag = "07", campos = reducao;
    } else if (cst == u"60") {
        tag = "08", campos = {"CST", "vBCST", "vICMSST"};
    } else if (cst == u"70" || cst == u"90") {
        tag = cst == u"70" ? "09" : "10", campos = reducao + st;
    } else {
        // Nothing has been written to the block at this point; the caller reports the situation.
        return false;
    }
    // With CST 20 this gives N04 with orig, CST, modBC, pRedBC, vBC, pICMS and vICMS, in that
    // order.
    b.Registro("N" + tag, QVariantList{Campo(item, "orig")} + Campos(item, campos));
    return true;
}

// The PIS line ("Q") or the COFINS line ("S") of an item by its situation.
bool LinhaPisCofins(BlocoNFe &b, const LinhaNFe &item, const QString &letra, bool pis)
{
    // CST_CONFINS is the column's name as the rows carry it; GrupoItem uses the same spelling when
    // it reports the situation.
    const QString cst = pis ? "CST_PIS" : "CST_CONFINS";
    const QString vBC = pis ? "vBC_PIS" : "vBC_COFINS";
    const QString aliquota = pis ? "pPIS" : "pCOFINS";
    const QString valor = pis ? "vPIS" : "vCOFINS";
    const QString qBC = pis ? "qBCProd" : "qBCProd_COFINS";
    const QString vAliq = pis ? "vAliqProd" : "vAliqProd_COFINS";
    const std::optional<int> n = Numero(item, cst);
    if (!n)
        return false;
    // Situations 1 and 2 are written with base and rate, 3 with quantity and value per unit, 4 and
    // 6 to 9 with the situation alone. 99 takes two records, its value before its base and rate.
    // Any other number, such as 5, is refused.
    switch (*n) {
    case 1:
    case 2:
        b.Registro(letra + "02", Campos(item, {cst, vBC, aliquota, valor}));
        return true;
    case 3:
        b.Registro(letra + "03", Campos(item, {cst, qBC, vAliq, valor}));
        return true;
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
        b.Registro(letra + "04", Campos(item, {cst}));
        return true;
    case 99:
        b.Registro(letra + "05", Campos(item, {cst, valor}));
        b.Registro(letra + "07", Campos(item, {vBC, aliquota}));
        return true;
    default:
        return false;
    }
}

// Returns false as soon as a situation has no record, leaving the item half written in the block,
// so the caller must drop that block.
bool GrupoItem(BlocoNFe &b, const LinhaNFe &item, int nItem, QString *motivo)
{
    b.Registro("H", {nItem, Campo(item, "infAdProd")});
    b.Registro("I", Campos(item, {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom", "qCom",
                                  "vUnCom", "vProd", "cEANtrib", "uTrib", "qTrib", "vUnTrib", "vFrete", "vSeg",
                                  "vDesc"}));
    b.Registro("M").Registro("N");
    auto fora = [&](const QString &coluna) {
        // Names the column, its value and the item, for example "CST 80 (item 3)".
        if (motivo)
            *motivo = QStringLiteral("%1 %2 (item %3)").arg(coluna, Texto(item, coluna)).arg(nItem);
        return false;
    };
    if (!LinhaIcms(b, item))
        return fora("CST");
    if (Texto(item, "CRIA_TAG_O") == u"SIM") {
        b.Registro("O", Campos(item, {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"}));
        const std::optional<int> ipi = Numero(item, "CST_IPI");
        // These four situations carry value, base and rate; any other, even one that is not a
        // number, is written alone in O08 and does not fail the item.
        if (ipi && (*ipi == 0 || *ipi == 49 || *ipi == 50 || *ipi == 99)) {
            b.Registro("O07", Campos(item, {"CST_IPI", "vIPI"}));
            b.Registro("O10", Campos(item, {"vBCIPI", "pIPI"}));
        } else {
            b.Registro("O08", Campos(item, {"CST_IPI"}));
        }
    }
    b.Registro("Q");
    if (!LinhaPisCofins(b, item, "Q", true))
        return fora("CST_PIS");
    // CST_PIS is known to be a number here, since LinhaPisCofins accepted it; only situation 7
    // goes without the R records.
    if (Numero(item, "CST_PIS") != 7) {
        b.Registro("R", Campos(item, {"vPIS"}));
        b.Registro("R02", Campos(item, {"vBC_PIS", "pPIS"}));
    }
    b.Registro("S");
    if (!LinhaPisCofins(b, item, "S", false))
        return fora("CST_CONFINS");
    return true;
}
} // namespace

LinhaNFe::LinhaNFe(std::initializer_list<std::pair<QString, QVariant>> campos)
{
    for (const auto &[nome, valor] : campos)
        Define(nome, valor);
}

// Field names are the query's column names, so the aliases in a statement must be those
// MontaBlocoNFe asks for.
LinhaNFe LinhaNFe::Corrente(const orvik::Query &q)
{
    LinhaNFe l;
    for (int i = 0; i < q.FieldCount(); ++i)
        l.Define(q.Fields(i).FieldName, q.Fields(i).Value());
    return l;
}

BlocoNFe &BlocoNFe::Registro(const QString &tag, const QVariantList &campos)
{
    m_texto += tag;
    m_texto += u'|';
    for (const QVariant &v : campos) {
        // A null field still gets its '|', which keeps later fields in place: tag T with 1, null
        // and "a|b" gives "T|1||a b|".
        if (!v.isNull()) {
            QString valor = v.toString();
            SemQuebras(valor);
            m_texto += valor;
        }
        m_texto += u'|';
    }
    m_texto += kFim;
    return *this;
}

// For a line that already holds its tag and inner separators: '|' is kept, line breaks become
// spaces, and the closing '|' is added here.
BlocoNFe &BlocoNFe::RegistroPronto(const QString &linha)
{
    QString l = linha;
    for (QChar &c : l)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    m_texto += l;
    m_texto += u'|';
    m_texto += kFim;
    return *this;
}

QString BlocoNFe::Texto() const { return RemoveAcentos(m_texto); }

qint64 NumeroNotaNFe(const QString &tipo, qint64 nNF, double nfini, int ambiente, int indice)
{
    // For kind F with ambiente 2 the numbers run from nfini: 500 with indice 3 gives 503. An nfini
    // of -1 means no such start, and the note keeps nNF.
    if (tipo == u"F" && nfini != -1 && ambiente == 2)
        return static_cast<qint64>(nfini) + indice;
    return nNF;
}

// Gives the finished block, or nullopt with the reason in motivo when an item is refused. Groups
// that a kind does not use are skipped even if the note carries rows for them.
std::optional<QString> MontaBlocoNFe(const QString &tipo, const NotaNFe &nota, QString *motivo)
{
    const LinhaNFe &h = nota.cabecalho;
    BlocoNFe b;
    b.Registro("A", Campos(h, {"versao", "id"}));
    // The number comes from nota.numero between serie and dEmi, not from a header column, so a
    // number chosen by the caller ends up in the record.
    b.Registro("B", Campos(h, {"cUF", "cNF", "natOp", "indPag", "mod", "serie"}) + QVariantList{nota.numero} +
                        Campos(h, {"dEmi", "dSaiEnt", "tpNF", "cMunFG", "tpImp", "tpEmis", "cDV", "tpAmb", "finNFe",
                                   "procEmi", "verProc"}));
    if (tipo == u"DE" || tipo == u"DS" || tipo == u"A") {
        for (const LinhaNFe &r : nota.referenciadas) {
            // A referenced note with an access key needs only the key; without one it is
            // identified by state, month, CNPJ, model, series and number.
            if (!Texto(r, "refNFe").isEmpty())
                b.Registro("B13", Campos(r, {"refNFe"}));
            else
                b.Registro("B14", Campos(r, {"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"}));
        }
    }
    b.Registro("C", Campos(h, {"xNome", "xFant", "IE", "IEST", "IM", "CNAE"}));
    b.Registro("C02", Campos(h, {"CNPJ"}));
    b.Registro("C05", Campos(h, {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais",
                                 "fone"}));
    b.Registro("E", Campos(h, {"xNomedest", "IEdest", "ISUF"}));
    // The header row itself decides the record: TAG_E02_03 holds the digits that follow "E".
    b.Registro("E" + Texto(h, "TAG_E02_03"), Campos(h, {"CNPJdest"}));
    b.Registro("E05", Campos(h, {"xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest", "UFdest",
                                 "CEPdest", "cPaisdest", "xPaisdest", "fonedest"}));
    if (tipo == u"F" && !Texto(h, "sequencial_local_entrega").isEmpty())
        b.Registro("G", Campos(h, {"CNPJentr", "xLgrentr", "nroentr", "xCplentr", "xBairroentr", "cMunentr",
                                   "xMunentr", "UFentr"}));
    for (int i = 0; i < nota.itens.size(); ++i)
        if (!GrupoItem(b, nota.itens.at(i), i + 1, motivo))
            return std::nullopt;
    b.Registro("W");
    b.Registro("W02", Campos(h, {"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg", "vDesc",
                                 "vII", "vIPI", "vPIS", "vCOFINS", "vOutro", "vNF"}));
    b.Registro("X", Campos(h, {"modFrete"}));
    QVariantList x03 = Campos(h, {"xNome_TRANS", "IE_TRANS", "xEnder_TRANS", "UF_TRANS", "xMun_TRANS"});
    // Index 1 is IE_TRANS, so it depends on the order of the list above; "ISENTO" is written as a
    // single space.
    if (x03.at(1).toString().trimmed() == u"ISENTO")
        x03[1] = QStringLiteral(" ");
    b.Registro("X03", x03);
    b.RegistroPronto(Campo(h, "CPF_CNPJ_TRANS").toString());
    b.Registro("X18", Campos(h, {"placa", "UF_placa", "RNTC"}));
    b.Registro("X26", Campos(h, {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"}));
    if (tipo == u"F")
        b.Registro("X33", Campos(h, {"nLacre"}));
    if (tipo == u"F" || tipo == u"A") {
        b.Registro("Y");
        // Y02 is written even when there are no titles, from an empty row; with several, only the
        // first supplies its totals, while each title gets its own Y07.
        const LinhaNFe primeiro = nota.titulos.isEmpty() ? LinhaNFe() : nota.titulos.first();
        b.Registro("Y02", Campos(primeiro, {"NFAT", "VORIG", "VDESC", "VLIQ"}));
        for (const LinhaNFe &t : nota.titulos)
            b.Registro("Y07", Campos(t, {"NDUP", "DVENC", "VDUP"}));
    }
    const QVariant infCpl = Campo(h, "infCpl");
    // The remark rows follow infCpl with no space added here, so any gap must already be in the
    // texts.
    b.Registro("Z", {Campo(h, "infAdFisco"),
                     infCpl.isNull() && nota.observacoes.isEmpty() ? QVariant()
                                                                   : QVariant(infCpl.toString() + nota.observacoes)});
    return b.Texto();
}

QString ArquivoNFe(const QStringList &blocos)
{
    // Blocks end with their own carriage return, so they are joined with nothing between them; two
    // blocks start with "NOTA FISCAL|2|".
    return QStringLiteral("NOTA FISCAL|") + QString::number(blocos.size()) + u'|' + kFim + blocos.join(QString());
}

// The copy of one note is a complete file of its own, with a count of 1.
QString CopiaNFe(const QString &bloco) { return ArquivoNFe({bloco}); }

} // namespace orvik::notas_entrada
