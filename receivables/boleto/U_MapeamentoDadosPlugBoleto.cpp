/*
 * Turns rows of a title query into the JSON text of a boleto request, and a list of ids into the
 * JSON of a print request. A map pairs a query column with a JSON key and a type; one routine
 * walks the map, another writes each value, and a flag picks between the boleto and print
 * spellings. For boletos the title cursor is moved through its rows, and the observation query is
 * reopened for each one, its tags filled in and its text cut into numbered messages. The print
 * request reads only the current row and leaves the cursor alone.
 */
#include "receivables/boleto/U_MapeamentoDadosPlugBoleto.h"

#include "framework/db/Format.h"
#include "framework/db/Params.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "receivables/boleto/FMXUtils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <functional>

using namespace orvik;

namespace receivables {

namespace {

// Map order is the order of the keys in the JSON. Entries with a column come first, then those
// without one; TituloValor is the only money entry and the rest are strings.
TMapaDadosParaJSON montaMapaDados()
{
    using T = TJSONTipoCampo;
    // Pairs of query column and JSON key. An empty column name keeps the key in the output with
    // the default of its type, so TituloCodDesconto is written as "".
    const char *const comColuna[][2] = {
        {"LOCAL_PAGAMENTO", "TituloLocalPagamento"},
        {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero"},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV"},
        {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero"},
        {"CODIGO_BANCO", "CedenteContaCodigoBanco"},
        {"CNPJ_CLIENTE", "SacadoCPFCNPJ"},
        {"EMAIL_FINANCEIRO", "SacadoEmail"},
        {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero"},
        {"BAIRRO", "SacadoEnderecoBairro"},
        {"CEP", "SacadoEnderecoCep"},
        {"CIDADE", "SacadoEnderecoCidade"},
        {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento"},
        {"ENDERECO", "SacadoEnderecoLogradouro"},
        {"SacadoEnderecoPais", "SacadoEnderecoPais"},
        {"UF", "SacadoEnderecoUf"},
        {"NOME_CLIENTE", "SacadoNome"},
        {"SacadoTelefone", "SacadoTelefone"},
        {"SacadoCelular", "SacadoCelular"},
        {"DATA_EMISSAO", "TituloDataEmissao"},
        {"DATA_VENCIMENTO", "TituloDataVencimento"},
        {"NUMERO_TITULO_BANCO", "TituloNossoNumero"},
        {"NUMERO_TITULO", "TituloNumeroDocumento"},
        {"VALOR", "TituloValor"},
        {"ACEITE_COBRANCA", "TituloAceite"},
        {"TituloDocEspecie", "TituloDocEspecie"},
        {"", "TituloCodDesconto"},
        {"DATA_DESCONTO", "TituloDataDesconto"},
        {"DESCONTO", "TituloValorDescontoTaxa"},
        {"", "TituloCodDesconto2"},
        {"", "TituloDataDesconto2"},
        {"", "TituloValorDescontoTaxa2"},
        {"", "TituloCodigoJuros"},
        {"", "TituloDataJuros"},
        {"", "TituloValorJuros"},
        {"TituloCodigoMulta", "TituloCodigoMulta"},
        {"TituloDataMulta", "TituloDataMulta"},
        {"MULTA", "TituloValorMultaTaxa"},
        {"TituloCodProtesto", "TituloCodProtesto"},
        {"DIAS_PROTESTO", "TituloPrazoProtesto"},
    };
    const char *const semColuna[] = {
        "TituloCodBaixaDevolucao", "TituloPrazoBaixa", "TituloSacadorAvalista", "TituloSacadorAvalistaEndereco",
        "TituloSacadorAvalistaCidade", "TituloSacadorAvalistaCEP", "TituloSacadorAvalistaUF",
        "TituloInscricaoSacadorAvalista", "TituloEmissaoBoleto", "TituloCategoria", "TituloPostagemBoleto",
        "TituloCodEmissaoBloqueto", "TituloOutrosAcrescimos", "TituloInformacoesAdicionais", "TituloInstrucoes",
        "TituloParcela", "TituloVariacaoCarteira", "TituloCodigoReferencia", "TituloTipoCobranca",
    };
    TMapaDadosParaJSON m;
    for (const auto &e : comColuna)
        m.emplace_back(QLatin1String(e[0]), QLatin1String(e[1]),
                       QLatin1String(e[1]) == QLatin1String("TituloValor") ? T::tpMoney : T::tpString);
    for (const char *chave : semColuna)
        m.emplace_back(QString(), QLatin1String(chave), T::tpString);
    return m;
}

// Built when the library loads, freed when it unloads.
const TMapaDadosParaJSON g_mapaDados = montaMapaDados();
// For the print request: a single integer, which becomes 0 when the query lacks the column.
const TMapaDadosParaJSON g_mapaImpressao{
    TDeDadosParaJSON(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), QStringLiteral("TipoImpressao"),
                     TJSONTipoCampo::tpInteger)};

// QJsonDocument takes only an array or an object as its root, so the value is wrapped in a
// one-element array and the outer brackets are cut off again: ["a\"b"] gives "a\"b" with quotes
// and escapes in place. It works the same for strings, numbers and nested arrays.
QString textoJson(const QJsonValue &v)
{
    const QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// numeric(p, 0) columns come as integers; any other numeric is a decimal.
bool pontoFlutuante(const Field &f) { return f.DataType == FieldType::Float || f.DataType == FieldType::Numeric; }
bool inteiro(const Field &f) { return f.DataType == FieldType::Integer || f.DataType == FieldType::LargeInt; }

// The value of one entry as JSON text, "" when nothing is written.
QString valor(const Query &q, const TDeDadosParaJSON &e, bool impressao)
{
    using T = TJSONTipoCampo;
    // A blank column name and a column the query does not have are treated alike: both take the
    // type's default below.
    const Field *f = e.NomeColunaDataSet.trimmed().isEmpty() ? nullptr : q.FindField(e.NomeColunaDataSet);
    if (!f) {
        switch (e.TipoDoCampoJSON) {
        case T::tpString:
            return QStringLiteral("\"\"");
        case T::tpBoolean:
            return QStringLiteral("false");
        case T::tpDate:
        case T::tpDateTime:
            return QStringLiteral("null");
        case T::tpMoney:
            // The empty string makes objeto leave the key out, so a print request carries no money
            // field at all.
            return impressao ? QString() : QStringLiteral("0");
        default:
            return QStringLiteral("0");
        }
    }
    switch (e.TipoDoCampoJSON) {
    case T::tpString: {
        QString t = f->AsString();
        // Only the capital Á is replaced here, and only for boletos; other accented letters pass
        // through unchanged.
        if (!impressao)
            t.replace(QStringLiteral("Á"), QStringLiteral("A"));
        return textoJson(t);
    }
    case T::tpNumeric:
        // A decimal is a bare JSON number in the print request but quoted text in a boleto. A
        // column that is neither decimal nor integer yields nothing and its key is dropped.
        if (pontoFlutuante(*f))
            return impressao ? textoJson(f->AsFloat()) : textoJson(f->AsString());
        return inteiro(*f) ? QString::number(f->AsInteger()) : QString();
    case T::tpInteger:
        return QString::number(f->AsInteger());
    case T::tpBoolean:
        return f->AsBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    case T::tpDate:
        // The text is tested first so that a blank date becomes null instead of a formatted
        // string; 5 March 2024 is written "05-03-2024".
        return f->AsString().trimmed().isEmpty() ? QStringLiteral("null")
                                                 : textoJson(f->AsDateTime().date().toString(QStringLiteral("dd-MM-yyyy")));
    case T::tpDateTime:
        // The two requests differ in one character: milliseconds follow a colon when printing and
        // a period in a boleto.
        return f->AsString().trimmed().isEmpty()
                   ? QStringLiteral("null")
                   : textoJson(f->AsDateTime().toString(impressao ? QStringLiteral("dd-MM-yyyy'T'hh:mm:ss:zzz")
                                                                 : QStringLiteral("dd-MM-yyyy'T'hh:mm:ss.zzz")));
    case T::tpMoney:
        if (impressao || !pontoFlutuante(*f))
            return {};
        // Money goes out as quoted text with grouped thousands and two decimals, not as a JSON
        // number.
        return textoJson(FormatFloat(QStringLiteral("#,##0.00"), f->AsFloat()));
    }
    return {};
}

// The extras must already be complete "key":value pairs; they are appended unescaped after the
// mapped ones.
QString objeto(const Query &q, const TMapaDadosParaJSON &mapa, bool impressao, const QStringList &extras)
{
    QStringList pares;
    for (const TDeDadosParaJSON &e : mapa) {
        const QString v = valor(q, e, impressao);
        if (!v.isEmpty())
            pares << textoJson(e.NomeColunaAPI) + u':' + v;
    }
    pares << extras;
    return u'{' + pares.join(u',') + u'}';
}

// The replacement is a callback so that its value is worked out only when the tag occurs in the
// text. If the callback throws, the text is returned with the tag still in it and the title goes
// on. Inside this function valor means the callback, not the routine above.
QString substitui(const QString &texto, const QString &tag, const std::function<QString()> &valor)
{
    if (!texto.contains(tag))
        return texto;
    try {
        return QString(texto).replace(tag, valor());
    } catch (const std::exception &) {
        return texto;
    }
}

} // namespace

const TMapaDadosParaJSON &MapaDadosBoleto() { return g_mapaDados; }
const TMapaDadosParaJSON &MapaImpressaoBoleto() { return g_mapaImpressao; }

// Without titles the result is "[]".
QString MontaJSONBoletos(Query &Titulos, const TMapaDadosParaJSON &Mapa, Query &Observacao)
{
    return u'[' + MontaObjetosBoletos(Titulos, Mapa, Observacao).join(u',') + u']';
}

// Gives one JSON object per title, in query order. The cursor starts from the first row wherever
// it stood, and ends past the last one; a caller that needs a current row afterwards must position
// it again.
QStringList MontaObjetosBoletos(Query &Titulos, const TMapaDadosParaJSON &Mapa, Query &Observacao)
{
    QStringList objetos;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const QVariant titulo = Titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
        Observacao.Close();
        // Parameters are bound by name to the title's columns, so the observation query can use
        // any column of the title row. One with no matching column keeps the value it already had.
        for (int i = 0; i < Observacao.GetParams().Count(); ++i) {
            orvik::Param &p = Observacao.GetParams()[i];
            if (const Field *f = Titulos.FindField(p.Name))
                p.SetValue(f->Value());
        }
        Observacao.Open();
        QString t = Observacao.IsEmpty() ? QString() : Observacao.FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString();
        // A title may be linked to several notes or orders; the ordering and LIMIT 1 settle on a
        // single link. The left joins keep a link that has only a note or only an order, and the
        // tag of the absent one is replaced by an empty string.
        const QVariantMap ligacao =
            SelectRow(QStringLiteral("SELECT n.NOTA_SAIDA, p.NUMERO_PEDIDO FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER r "
                                     "LEFT JOIN ORVIK_MAT.NOTA_SAIDA n ON n.SEQUENCIAL_NOTA_SAIDA = r.SEQUENCIAL_NOTA_SAIDA "
                                     "LEFT JOIN ORVIK_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = r.SEQUENCIAL_PEDIDO "
                                     "WHERE r.SEQUENCIAL_TITULO_RECEBER = :T ORDER BY r.SEQUENCIAL_NOTA_SAIDA LIMIT 1"),
                      {{QStringLiteral("T"), titulo}});
        t = substitui(t, QStringLiteral("<numero nota>"), [&] { return ligacao.value(QStringLiteral("NOTA_SAIDA")).toString(); });
        t = substitui(t, QStringLiteral("<numero pedido>"),
                      [&] { return ligacao.value(QStringLiteral("NUMERO_PEDIDO")).toString(); });
        const QVariantMap doTitulo =
            SelectRow(QStringLiteral("SELECT CODIGO_CLIENTE, CODIGO_REPRESENTANTE FROM ORVIK_FIN.TITULO_RECEBER "
                                     "WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                      {{QStringLiteral("T"), titulo}});
        t = substitui(t, QStringLiteral("<codigo cliente>"),
                      [&] { return doTitulo.value(QStringLiteral("CODIGO_CLIENTE")).toString(); });
        t = substitui(t, QStringLiteral("<codigo agente>"),
                      [&] { return doTitulo.value(QStringLiteral("CODIGO_REPRESENTANTE")).toString(); });
        // A zero or negative amount removes the tag and leaves no sentence behind.
        t = substitui(t, QStringLiteral("<valor abatimento>"), [&] {
            const double v = Titulos.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO")).AsFloat();
            return v > 0 ? QStringLiteral(" Conceder Abatimento de R$") + FormatFloat(QStringLiteral(",0.00"), v) +
                               QStringLiteral(" sobre o Valor do Título")
                         : QString();
        });
        t = substitui(t, QStringLiteral("<valor_multa>"), [&] {
            return FormatFloat(QStringLiteral("####0.00"), Titulos.FieldByName(QStringLiteral("VALOR_MULTA")).AsFloat());
        });
        // With 5 days the tag becomes "Sujeito a Protesto após 5 dias do Vencimento"; with 0 it
        // disappears.
        t = substitui(t, QStringLiteral("<dias protesto>"), [&] {
            const double dias = Titulos.FieldByName(QStringLiteral("DIAS_PROTESTO")).AsFloat();
            return dias > 0 ? QStringLiteral("Sujeito a Protesto após ") + FloatToStr(dias) +
                                  QStringLiteral(" dias do Vencimento")
                            : QString();
        });
        QStringList mensagens;
        if (!t.trimmed().isEmpty()) {
            // Line breaks go before the cut, so only a period ends a message. The tags are already
            // filled in, so their text is cut too.
            t.remove(u'\r').remove(u'\n');
            // At most eight messages, keyed TituloMensagem01 to TituloMensagem08. "Pagar no banco.
            // Nao receber apos 30 dias. Obs" gives two; "Obs" has no closing period and is not
            // sent.
            for (int k = 1; k <= 8; ++k) {
                const qsizetype ponto = t.indexOf(u'.');
                if (ponto < 0)
                    continue;
                // The period stays with its sentence. A sentence of 90 characters keeps its first
                // 70, and the other 20 are dropped, not carried into the next message, because the
                // whole sentence is removed from the text.
                const QString linha = TFMXUtils::RemoveAcento(t.left(ponto + 1).trimmed().left(70));
                t.remove(0, ponto + 1);
                if (!linha.isEmpty())
                    mensagens << textoJson(QStringLiteral("TituloMensagem%1").arg(k, 2, 10, QLatin1Char('0'))) + u':' +
                                     textoJson(linha);
            }
        }
        objetos << objeto(Titulos, Mapa, false, mensagens);
    }
    return objetos;
}

// Reads the mapped columns from the row Titulos stands on, so the caller must position it first.
// The ids follow under "Boletos", as an array in the order given, which is empty when there are
// none.
QString MontaJSONImpressao(const Query &Titulos, const TMapaDadosParaJSON &Mapa, const QStringList &Ids)
{
    QJsonArray ids;
    for (const QString &id : Ids)
        ids.append(TFMXUtils::ReplaceCommaText(id));
    return objeto(Titulos, Mapa, true, {textoJson(QStringLiteral("Boletos")) + u':' + textoJson(ids)});
}

} // namespace receivables
