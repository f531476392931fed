/*
 * Turns each fiscal note of a query into a file laid out as the recipient's client record asks,
 * and queues that file for e-mail. Control runs from the loop over the notes, through the checks
 * on client and layout, to a SELECT assembled from the layout's fields, whose rows become
 * delimited or fixed-width text, CSV or JSON in the temporary directory. Text and CSV values are
 * worked out a column at a time, so a column needs at most one call to a database formatter. The
 * window's message flag and vCampoLayoutExpedicao are shared along the way: the first decides the
 * closing message, the second names the field for the error log.
 */
#include "edoc/vendas/ExpedicaoEdoc.h"

#include "edoc/window/U_eDoc.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Format.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QSet>

#include <charconv>

using namespace orvik;

namespace orvik::edoc::vendas {

namespace {

// Columns of these types take the numeric mask in text and CSV files and become plain JSON
// numbers; the rest are handled as text.
bool numerico(FieldType t)
{
    return t == FieldType::Float || t == FieldType::Numeric || t == FieldType::Integer || t == FieldType::LargeInt;
}

// An SQL identifier or alias between double quotes.
QString entreAspas(const QString &nome) { return u'"' + QString(nome).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

const QString kFimLinha = QStringLiteral("\r\n");

// A text array literal of the values (a null value a NULL element).
QString literalArray(const QStringList &valores)
{
    // Backslashes are doubled before quotes are escaped; in the other order the backslash added
    // for a quote would itself be doubled and the quote would end the element early. The value
    // a"b\c becomes "a\"b\\c". A null QString gives a bare NULL, while an empty one gives "", so
    // the two stay distinct on the server.
    QStringList elementos;
    elementos.reserve(valores.size());
    for (const QString &v : valores)
        elementos << (v.isNull() ? QStringLiteral("NULL")
                                 : u'"' + QString(v).replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"');
    return u'{' + elementos.join(u',') + u'}';
}

// A number as the server reads it: a fraction in its shortest exact form.
QString textoNumero(const QVariant &valor)
{
    // QVariant's own text is not used for fractions: to_chars ignores the locale and writes the
    // fewest digits that read back to the same double, so 0.1 goes out as 0.1. The shortest form
    // of a double fits well within the 64 characters.
    if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, valor.toDouble());
        return QString::fromLatin1(buf, int(r.ptr - buf));
    }
    return valor.toString();
}

// Every row of `q` (one per value given, in order), each as its first column's text.
QStringList resultados(Query &q)
{
    QStringList r;
    for (q.First(); !q.Eof(); q.Next())
        r << q.Fields(0).AsString();
    return r;
}

} // namespace

// The window is both the QObject parent and the target of the logs and notifications. The
// statements are set once here; the methods then close a query, bind its parameters and open it
// again.
ExpedicaoEdoc::ExpedicaoEdoc(TF_eDoc &janela) : QObject(&janela), m_janela(janela)
{
    Q_Cliente.SQL.SetText(QStringLiteral(
        "SELECT NVL(C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, 0) ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC\n"
        "  FROM ORVIK_FIN.CLIENTE C\n"
        " WHERE C.ID_ENTIDADE = :ID_ENTIDADE_DEST\n"
        " ORDER BY C.CODIGO_CLIENTE"));
    // The inactive test comes first, so a layout that is both inactive and not for expedition
    // yields 'A'. An active expedition layout yields NULL, which matches neither letter in the
    // caller.
    Q_VerificaLayoutExp.SQL.SetText(QStringLiteral(
        "SELECT CASE WHEN NVL(L.ATIVO, 0) = 0 THEN 'A'\n"
        "            WHEN NVL(L.EXPEDICAO, 0) = 0 THEN 'B' END RESULTADO\n"
        "  FROM ORVIK_VEN.LAYOUT_ARQUIVO_EXP_REC L\n"
        " WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :id_layout_parameto"));
    // The outer join keeps a layout field that has no entry among the available fields; it arrives
    // with a null description, and gerarArquivoExpedicao then rejects it instead of silently
    // dropping a column.
    Q_LayoutArquivoCampos.SQL.SetText(QStringLiteral(
        "SELECT A.CAMPO, D.DESCRICAO, A.FORMATO\n"
        "  FROM ORVIK_VEN.V_ARQUIVO_EXPEDICAO A\n"
        "  LEFT JOIN ORVIK_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = A.CAMPO\n"
        " WHERE A.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT\n"
        " ORDER BY A.ORDEM"));
    // ROW_NUMBER turns the layout's order into positions without gaps, so ORDEM 10, 20, 30 is
    // asked for as 1, 2, 3. The ordering must stay the same as in Q_LayoutArquivoCampos, because
    // position n here is taken as column n of the generated SELECT.
    Q_LocalizaFormatoCampo.SQL.SetText(QStringLiteral(
        "SELECT X.CAMPO, X.FORMATO, X.ORDEM, X.DESCRICAO, X.PERMITE_EDICAO\n"
        "  FROM (SELECT A.CAMPO, A.FORMATO, A.ORDEM, D.DESCRICAO, D.PERMITE_EDICAO,\n"
        "               ROW_NUMBER() OVER (ORDER BY A.ORDEM) POSICAO\n"
        "          FROM ORVIK_VEN.V_ARQUIVO_EXPEDICAO A\n"
        "          LEFT JOIN ORVIK_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = A.CAMPO\n"
        "         WHERE A.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT) X\n"
        " WHERE X.POSICAO = :VALOR"));
    Q_email.SQL.SetText(QStringLiteral(
        "SELECT DISTINCT ID_ENTIDADE, EMAIL, TIPO_MAIL\n"
        "  FROM ORVIK_VEN.ENTIDADE_EMAIL\n"
        " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA'\n"
        " ORDER BY EMAIL"));
    // The columns a layout field may name, as the catalogue spells them.
    Q_ColunasDados.SQL.SetText(QStringLiteral(
        "SELECT COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS\n"
        " WHERE TABLE_SCHEMA = 'orvik_ven' AND TABLE_NAME = 'v_dados_layout_arquivo_exp_rec'"));
    // The formatters take every value of a column at once, in order.
    Q_FormatarNumero.SQL.SetText(QStringLiteral(
        "SELECT TRIM(LPAD(TO_CHAR(CAST(X.VALOR AS NUMERIC), 'FM' || :MASCARA), LENGTH(:MASCARA))) AS RESULTADO\n"
        "  FROM UNNEST(CAST(:VALORES AS TEXT[])) WITH ORDINALITY AS X (VALOR, POSICAO) ORDER BY X.POSICAO"));
    // The hour values must carry the full day, month, year and time text named here; the column's
    // format governs the output alone.
    Q_FormatarHora.SQL.SetText(QStringLiteral(
        "SELECT TO_CHAR(TO_TIMESTAMP(X.VALOR, 'DD/MM/YYYY HH24:MI:SS'), :MASCARA) AS RESULTADO\n"
        "  FROM UNNEST(CAST(:VALORES AS TEXT[])) WITH ORDINALITY AS X (VALOR, POSICAO) ORDER BY X.POSICAO"));
    // RPAD also cuts: with a size of 4, AB becomes AB and two spaces, and ABCDEF becomes ABCD.
    Q_CompletarTexto.SQL.SetText(QStringLiteral(
        "SELECT RPAD(X.VALOR, CAST(:TAMANHO AS INTEGER)) AS RESULTADO\n"
        "  FROM UNNEST(CAST(:VALORES AS TEXT[])) WITH ORDINALITY AS X (VALOR, POSICAO) ORDER BY X.POSICAO"));
}

QString ExpedicaoEdoc::extensaoArquivo(const QString &tipo)
{
    if (tipo == QLatin1String("T") || tipo == QLatin1String("P") || tipo == QLatin1String("F") ||
        tipo == QLatin1String("I"))
        return QStringLiteral(".txt");
    if (tipo == QLatin1String("J"))
        return QStringLiteral(".json");
    if (tipo == QLatin1String("E"))
        return QStringLiteral(".csv");
    // An unknown letter gets no extension, and gerarArquivoExpedicao writes no file for it.
    return {};
}

void ExpedicaoEdoc::logVermelho(const QString &texto)
{
    // Clearing the flag keeps the closing "finalizado" message from following a failure of the
    // last note.
    m_janela.FcontrolaExibicaoMSGExpedicao = 0;
    m_janela.exibirLog(texto, Qt::red);
}

// --- the decision loop --------------------------------------------------------------

void ExpedicaoEdoc::enviarArquivoExpedicaoEmail(Query &notas)
{
    // Set back to false by the first note that passes the checks, so the two introductory messages
    // appear once per run, and not at all when no note qualifies.
    bool primeiro = true;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        // The flag describes one note: gerarArquivoExpedicao raises it once data is found and
        // logVermelho lowers it again. After the loop it therefore holds the outcome of the last
        // note.
        m_janela.FcontrolaExibicaoMSGExpedicao = 0;
        const double entidade = notas.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsFloat();
        Q_Cliente.Close();
        Q_Cliente.ParamByName(QStringLiteral("ID_ENTIDADE_DEST")).SetAsFloat(entidade);
        Q_Cliente.Open();
        // An entity may have several client rows; the one with the lowest CODIGO_CLIENTE is read.
        // This is a reference into Q_Cliente, used down to the end of the iteration, so the query
        // must not be closed or moved before then.
        const Field &layout = Q_Cliente.FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
        Q_VerificaLayoutExp.Close();
        Q_VerificaLayoutExp.ParamByName(QStringLiteral("id_layout_parameto")).SetAsFloat(layout.AsFloat());
        Q_VerificaLayoutExp.Open();
        const QString verificacao = Q_VerificaLayoutExp.FieldByName(QStringLiteral("RESULTADO")).AsString();
        const QString inicio = tr("Arquivo Expedição não enviado porque o Layout ") + layout.AsString() +
                               tr(" parametrizado nas Preferências do Cliente ") + FloatToStr(entidade);
        if (verificacao == QLatin1String("A")) {
            m_janela.exibirLog(inicio + tr(" não está Ativo."), Qt::red);
            continue;
        }
        if (verificacao == QLatin1String("B")) {
            m_janela.exibirLog(inicio + tr(" não é do tipo Expedição."), Qt::red);
            continue;
        }
        // Tested after the layout checks, so a client with sending switched off still gets the red
        // message about an inactive or wrong layout.
        if (Q_Cliente.FieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")).AsInteger() != 1)
            continue;
        if (primeiro) {
            m_janela.exibirLog(tr("Configurando Layout Da Expedição para envio de email..."), Qt::black);
            m_janela.exibirLog(tr("Carregando parâmetros..."), Qt::black);
            primeiro = false;
        }
        Q_LayoutArquivoCampos.Close();
        Q_LayoutArquivoCampos.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(layout.AsFloat());
        Q_LayoutArquivoCampos.Open();
        // A layout without fields gives nothing to select, and the note is passed over without a
        // message.
        if (Q_LayoutArquivoCampos.IsEmpty())
            continue;
        const Field *nome = notas.FindField(QStringLiteral("NOME_DEST"));
        if (!nome)
            nome = notas.FindField(QStringLiteral("RAZAO_SOCIAL"));
        gerarArquivoExpedicao(Q_LayoutArquivoCampos, notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                              notas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(),
                              nome ? nome->AsString() : QString(), layout.AsFloat(),
                              notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), entidade);
    }
    if (m_janela.FcontrolaExibicaoMSGExpedicao == 1 && m_janela.vExisteAutoTexto)
        m_janela.exibirLog(tr("Envio de email com o Layout da Expedição finalizado."), Qt::black);
}

// --- one note's file ------------------------------------------------------------------

void ExpedicaoEdoc::campoEmEscrita(int posicao, const QString &nome)
{
    // Builds a text such as "3 - Quantidade", counted from 1. It has to be called before a field
    // is worked on, since the catch block of gerarArquivoExpedicao can name just the last one
    // noted.
    vCampoLayoutExpedicao = QString::number(posicao) + QStringLiteral(" - ") + nome;
}

void ExpedicaoEdoc::gerarArquivoExpedicao(Query &campos, const QString &numero_documento, double codigo_empresa,
                                          const QString & /*nome_dest*/, double id_layout, double id_nota_fiscal,
                                          double id_entidade_dest)
{
    vCampoLayoutExpedicao.clear();
    // Standard exceptions raised while this file is made end here as a red message, so one bad
    // layout does not stop the remaining notes.
    try {
        Q_email.Close();
        Q_email.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id_entidade_dest);
        Q_email.Open();

        // The statement is made of the layout's own fields only: each must be a
        // column of the data view, and is quoted as an identifier (its name an alias).
        Q_ColunasDados.Close();
        Q_ColunasDados.Open();
        // Held in lower case so that the layout's spelling does not matter in the lookup below.
        QSet<QString> colunas;
        for (Q_ColunasDados.First(); !Q_ColunasDados.Eof(); Q_ColunasDados.Next())
            colunas.insert(Q_ColunasDados.Fields(0).AsString().toLower());
        QStringList sql{QStringLiteral("SELECT")};
        int posicao = 0;
        for (campos.First(); !campos.Eof(); campos.Next()) {
            ++posicao;
            const QString campo = campos.FieldByName(QStringLiteral("CAMPO")).AsString().trimmed();
            const QString descricao = campos.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            campoEmEscrita(posicao, descricao.isEmpty() ? campo : descricao);
            // The name is about to become part of the SQL text, where a parameter cannot stand,
            // hence the check against the catalogue. The description must not be empty because it
            // serves as the alias. The field was noted just above, so the log names it.
            if (!colunas.contains(campo.toLower()) || descricao.isEmpty())
                throw Error(tr("O campo %1 não é um campo da Expedição.").arg(campo));
            // A field QTD described as Quantidade gives TMP."qtd" AS "Quantidade". Quoted
            // identifiers are case sensitive, hence the lower case. The alias matters later: it
            // comes back as FieldName, whose wording selects the value rules, and it becomes the
            // CSV heading and the JSON key.
            sql << (posicao == 1 ? QStringLiteral("  TMP.") : QStringLiteral(" ,TMP.")) + entreAspas(campo.toLower()) +
                       QStringLiteral(" AS ") + entreAspas(descricao);
        }
        // From here a failure belongs to the statement as a whole, so no single field should be
        // named until the writers note one.
        vCampoLayoutExpedicao.clear();
        sql << QStringLiteral(" FROM ( SELECT V.* ") << QStringLiteral("          FROM ORVIK_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V ")
            << QStringLiteral("         WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ") << QStringLiteral("        ) TMP ");
        Query dados;
        dados.SQL.Assign(sql);
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
        dados.Open();
        // Leaves before the flag is raised and before the addresses are looked at, so a note
        // without data gives this message alone.
        if (dados.IsEmpty()) {
            logVermelho(tr("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora "
                           "para envio do Arquivo por E-mail!"));
            return;
        }

        m_janela.FcontrolaExibicaoMSGExpedicao = 1;
        QString tipo;
        retornarFormatoLayout(tipo, id_layout);
        // The directory is joined without a separator and must bring its own. Document 1234 with
        // kind E gives EXPEDICAO_NF1234.csv.
        const QString arquivo =
            TF_eDoc::GetNomeDiretorioTemp() + QStringLiteral("EXPEDICAO_NF") + numero_documento + extensaoArquivo(tipo);
        // A leftover of the same name must go first: for a letter that writes nothing, the exists
        // test below would otherwise find it and queue old content.
        QFile::remove(arquivo);
        if (tipo == QLatin1String("T") || tipo == QLatin1String("P") || tipo == QLatin1String("F") ||
            tipo == QLatin1String("I"))
            gerarArquivoLayoutTexto(dados, tipo, id_layout, arquivo);
        else if (tipo == QLatin1String("J"))
            gerarArquivoLayoutJSON(dados, id_layout, arquivo);
        else if (tipo == QLatin1String("E"))
            gerarArquivoLayoutCSV(dados, id_layout, arquivo);
        // The fields are done; an error while queuing should not be blamed on the last column.
        vCampoLayoutExpedicao.clear();

        // A letter that is no kind writes no file: nothing to queue.
        if (QFile::exists(arquivo)) {
            // One notification per address, all sharing the same file, which is deleted as soon as
            // the loop ends.
            for (Q_email.First(); !Q_email.Eof(); Q_email.Next())
                m_janela.gerarNotificacaoExpedicao(arquivo, Q_email.FieldByName(QStringLiteral("EMAIL")).AsString(),
                                                   FloatToStr(id_nota_fiscal), numero_documento, codigo_empresa);
            QFile::remove(arquivo);
        }
        // Reported after the file was made and dropped; the red log also lowers the flag raised
        // above.
        if (Q_email.IsEmpty())
            logVermelho(tr("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento "
                           "do documento ") +
                        numero_documento + u'!');
    } catch (const std::exception &) {
        logVermelho(tr("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                       "configurado possui o campo ") +
                    vCampoLayoutExpedicao + tr(" com problema de formato.") +
                    tr(" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! "));
    }
}

// Hands back the layout's kind letter through formato. It is trimmed because the callers compare
// it with single letters, and padding would make them all fail.
void ExpedicaoEdoc::retornarFormatoLayout(QString &formato, double id_layout)
{
    Query q;
    q.SQL.SetText(
        QStringLiteral("SELECT FORMATO FROM ORVIK_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :PARAMETRO"));
    q.ParamByName(QStringLiteral("PARAMETRO")).SetAsFloat(id_layout);
    q.Open();
    formato = q.FieldByName(QStringLiteral("FORMATO")).AsString().trimmed();
}

// Element k holds the format of position k + 1. The caller passes the column count of the data
// query, which has one column per layout field in the same order, so the index fits both.
std::vector<ExpedicaoEdoc::CampoLayout> ExpedicaoEdoc::formatosCampos(double id_layout, int quantidade)
{
    std::vector<CampoLayout> formatos;
    for (int posicao = 1; posicao <= quantidade; ++posicao) {
        Q_LocalizaFormatoCampo.Close();
        Q_LocalizaFormatoCampo.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(id_layout);
        Q_LocalizaFormatoCampo.ParamByName(QStringLiteral("VALOR")).SetAsInteger(posicao);
        Q_LocalizaFormatoCampo.Open();
        formatos.push_back({Q_LocalizaFormatoCampo.FieldByName(QStringLiteral("FORMATO")).AsString(),
                            Q_LocalizaFormatoCampo.FieldByName(QStringLiteral("DESCRICAO")).AsString()});
    }
    return formatos;
}

// A failed open or a short write throws, which skips the queuing in gerarArquivoExpedicao, so a
// partial file is not sent.
void ExpedicaoEdoc::escreverArquivo(const QString &arquivo, const QByteArray &conteudo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw Error(tr("Não foi possível gravar o arquivo %1.").arg(arquivo));
}

// --- values ---------------------------------------------------------------------------

bool ExpedicaoEdoc::reformatarData(QString &texto, const QString &formato)
{
    // Most values are no date: asked without an exception per field.
    QDate data;
    // On false the text is left as it came, and callers rely on that to go on with the original
    // value.
    if (!TryStrToDate(texto.trimmed(), data) || !data.isValid())
        return false;
    // A plain date: its midnight in UTC, which always exists. In local time a
    // day the clocks went forward at midnight had none, and the date was lost.
    texto = FormatDateTime(formato, QDateTime(data, QTime(0, 0), Qt::UTC));
    return true;
}

QStringList ExpedicaoEdoc::valoresColuna(Query &dados, int i, QChar tipo, const QString &formato)
{
    // Gives one text per row of column i, in row order. The field follows the query's cursor, so
    // the same reference reads each row of the loop below.
    const Field &campo = dados.Fields(i);
    campoEmEscrita(i + 1, campo.FieldName);
    // Which column of the kinds' rules the value takes: that of the fixed
    // width (also CSV and the first field of ";" and "|"), of the later fields
    // of ";" and "|", or of ",".
    enum class Regra { Fixa, Delimitada, Virgula };
    // For kind P, column 0 is Fixa and the later ones Delimitada; for T even the first is Virgula.
    // Delimitada and Virgula part ways just at the "Texto Fixo" fields, where the separator is
    // blanked.
    const Regra regra = tipo == u'T'                                  ? Regra::Virgula
                        : (tipo == u'F' || tipo == u'E' || i == 0) ? Regra::Fixa
                                                                     : Regra::Delimitada;
    const bool numero = numerico(campo.DataType);
    const QString nome = campo.FieldName;
    const bool textoFixo = !numero && nome.startsWith(QLatin1String("Texto Fixo"));
    const bool data = nome.startsWith(QLatin1String("Data"));
    // The kinds are recognised by the alias. HORA may stand anywhere in any case, while the other
    // words must open the name exactly as spelt. A name can match two, such as "Data Hora": under
    // Fixa the date rule is tested first and wins, otherwise the hour rule does.
    const bool hora = nome.toUpper().contains(QLatin1String("HORA"));
    const bool zeros = nome.startsWith(QLatin1String("Zeros"));

    // A text is a function of its value only, and a note's boxes repeat the
    // note's and the item's values: each distinct value is formatted once, in
    // the order it first appears, and every row takes its value's text.
    QList<int> indice;
    QStringList distintos;   // the texts' values; for numbers, the values as the server reads them
    QVariantList numerosDistintos;
    int nulo = -1;           // the index of a null number
    {
        // The values A, A, B, A give distintos A, B and indice 0, 0, 1, 0. A null number gets its
        // own entry, added to both lists so that they stay parallel, and it leaves the previous
        // value alone: 5, null, 5 gives 0, 1, 0.
        QHash<QString, int> vistos;
        QString anterior;
        int indiceAnterior = -1;
        for (dados.First(); !dados.Eof(); dados.Next()) {
            if (numero && campo.IsNull()) {
                if (nulo < 0) {
                    nulo = int(numerosDistintos.size());
                    numerosDistintos << QVariant();
                    distintos << QString();
                }
                indice << nulo;
                continue;
            }
            const QVariant v = numero ? campo.Value() : QVariant();
            const QString chave = numero ? textoNumero(v) : campo.AsString();
            // A run of equal values skips the hash. The index test is needed for the first row,
            // whose empty text would equal the still empty anterior and be recorded as -1.
            if (indiceAnterior < 0 || chave != anterior) {
                auto it = vistos.constFind(chave);
                if (it == vistos.constEnd()) {
                    it = vistos.insert(chave, int(distintos.size()));
                    distintos << chave;
                    numerosDistintos << v;
                }
                anterior = chave;
                indiceAnterior = *it;
            }
            indice << indiceAnterior;
        }
    }

    // The distinct values' texts, and those the database formats: the formatter,
    // the values it formats and where their texts go.
    enum class Chamada { Nenhuma, Numero, Hora, Texto };
    // One variable is enough for the column: the branches below choose the formatter by type,
    // name, format and rule, not by the value, so two formatters cannot mix.
    Chamada chamada = Chamada::Nenhuma;
    QStringList textos;
    QList<int> posicoes;
    QStringList valores;
    QVariantList numeros;
    for (qsizetype k = 0; k < distintos.size(); ++k) {
        const int posicao = int(textos.size());
        textos << QString();
        if (numero) {
            // A null number is a single space under a mask that starts with 9 and is formatted as
            // zero otherwise: 9990 gives a space, 0000 gives 0000.
            if (int(k) == nulo && formato.startsWith(u'9')) {
                textos.last() = QStringLiteral(" ");
            } else {
                chamada = Chamada::Numero;
                posicoes << posicao;
                numeros << (int(k) == nulo ? QVariant(0.0) : numerosDistintos[k]);
            }
            continue;
        }
        const QString &valor = distintos[k];
        if (textoFixo) {
            // The format itself is the content and the row's value is ignored. In a later column
            // of kind P, A;B becomes A B, so that it does not read as two fields.
            textos.last() = formato;
            if (regra == Regra::Delimitada)
                textos.last().replace(tipo == u'P' ? u';' : u'|', u' ');
        } else if (data && regra == Regra::Fixa) {
            // Passed on unchanged; the date step after the database call applies the format.
            textos.last() = valor;
        } else if (hora) {
            chamada = Chamada::Hora;
            posicoes << posicao;
            valores << valor;
        } else if (zeros && regra != Regra::Fixa) {
            textos.last() = formato;
        } else if (regra != Regra::Fixa) {
            textos.last() = QString(valor).replace(u',', u'.');
        } else if (formato.startsWith(u'0') || formato.startsWith(u'9')) {
            // Blank text counts as zero, so the mask 0000 gives 0000. Text that is no number
            // throws and ends this note's file, with this column named in the log.
            double n = 0;
            if (!valor.trimmed().isEmpty() && !TryStrToFloat(valor.trimmed(), n))
                throw Error(tr("'%1' não é um número.").arg(valor));
            chamada = Chamada::Numero;
            posicoes << posicao;
            numeros << n;
        } else {
            chamada = Chamada::Texto;
            posicoes << posicao;
            valores << valor;
        }
    }
    if (!posicoes.isEmpty()) {
        // Relies on the formatters giving one row per value, in the order sent: formatados[k]
        // belongs to posicoes[k].
        const QStringList formatados = chamada == Chamada::Numero ? formatarNumerosLayout(formato, numeros)
                                       : chamada == Chamada::Hora ? formatarHorasLayout(formato, valores)
                                                                  : completarTextosRPAD(formato, valores);
        for (qsizetype k = 0; k < posicoes.size(); ++k)
            textos[posicoes[k]] = formatados[k];
    }
    // The date attempt comes first and changes the text when it succeeds; the mask is for what is
    // no date. The suffix completes the mask: literals are part of the text and a space stands for
    // a blank.
    if (!numero)
        for (QString &texto : textos)
            if (!reformatarData(texto, formato) && tipo != u'T' && !textoFixo && formato.contains(u'9'))
                texto = FormatMaskText(formato + QStringLiteral(";1; "), texto);

    // Spreads the distinct texts back over the rows, so indice 0, 0, 1, 0 repeats the first text
    // three times.
    QStringList linhas;
    linhas.reserve(indice.size());
    for (const int k : indice)
        linhas << textos[k];
    return linhas;
}

std::vector<QStringList> ExpedicaoEdoc::valoresColunas(Query &dados, QChar tipo, double id_layout)
{
    // The result is indexed by column, then by row. Each column walks the whole query again from
    // First, so the rows must allow repeated passes.
    const int n = dados.FieldCount();
    const std::vector<CampoLayout> formatos = formatosCampos(id_layout, n);
    std::vector<QStringList> colunas;
    for (int i = 0; i < n; ++i)
        colunas.push_back(valoresColuna(dados, i, tipo, formatos[size_t(i)].formato));
    return colunas;
}

void ExpedicaoEdoc::gerarArquivoLayoutTexto(Query &dados, const QString &tipo, double id_layout, const QString &arquivo)
{
    const QChar letra = tipo.isEmpty() ? QChar() : tipo.at(0);
    const std::vector<QStringList> colunas = valoresColunas(dados, letra, id_layout);
    const QString separador = letra == u'P' ? QStringLiteral(";") : letra == u'I' ? QStringLiteral("|") : QString();
    QString conteudo;
    // The columns were read from the same rows and have equal length, so the first one's size
    // serves for them all.
    const qsizetype linhas = colunas.empty() ? 0 : colunas.front().size();
    for (qsizetype linha = 0; linha < linhas; ++linha) {
        for (size_t i = 0; i < colunas.size(); ++i) {
            QString texto = colunas[i][linha];
            if (letra == u'P' || letra == u'I') {
                texto = texto.trimmed();
                if (i > 0)
                    texto = separador + texto;
                texto = texto.trimmed();
            } else if (letra == u'T') {
                // Commas inside the value become points before the separating comma is added;
                // afterwards the two could not be told apart. The values A and 1,5 give A,1.5.
                texto.replace(u',', u'.');
                if (i > 0)
                    texto = u',' + texto;
                texto = texto.trimmed();
            }
            conteudo += texto;
        }
        conteudo += kFimLinha;
    }
    escreverArquivo(arquivo, conteudo.toUtf8());
}

void ExpedicaoEdoc::gerarArquivoLayoutCSV(Query &dados, double id_layout, const QString &arquivo)
{
    const int n = dados.FieldCount();
    const std::vector<QStringList> colunas = valoresColunas(dados, u'E', id_layout);
    QStringList cabecalho;
    for (int i = 0; i < n; ++i)
        cabecalho << dados.Fields(i).FieldName;
    QString conteudo = cabecalho.join(u';') + kFimLinha;
    const qsizetype linhas = colunas.empty() ? 0 : colunas.front().size();
    for (qsizetype linha = 0; linha < linhas; ++linha) {
        for (int i = 0; i < n; ++i) {
            // The columns come formatted by the fixed-width rule, so the padding from RPAD is
            // trimmed off here.
            conteudo += colunas[size_t(i)][linha].trimmed();
            if (i < n - 1)
                conteudo += u';';
        }
        conteudo += kFimLinha;
    }
    escreverArquivo(arquivo, conteudo.toUtf8());
}

void ExpedicaoEdoc::gerarArquivoLayoutJSON(Query &dados, double id_layout, const QString &arquivo)
{
    const int n = dados.FieldCount();
    const std::vector<CampoLayout> formatos = formatosCampos(id_layout, n);
    QJsonArray linhas;
    for (dados.First(); !dados.Eof(); dados.Next()) {
        // Built row by row without valoresColunas, so numeric masks and padding do not apply; the
        // format is used for dates and fixed texts. QJsonObject sorts its keys, so the file does
        // not follow the layout's order, and a repeated name replaces the earlier value.
        QJsonObject linha;
        for (int i = 0; i < n; ++i) {
            const Field &campo = dados.Fields(i);
            campoEmEscrita(i + 1, campo.FieldName);
            if (numerico(campo.DataType)) {
                linha.insert(campo.FieldName, campo.AsFloat());
                continue;
            }
            const QString &formato = formatos[size_t(i)].formato;
            QString texto = campo.FieldName.startsWith(QLatin1String("Texto Fixo")) ? formato : campo.AsString();
            reformatarData(texto, formato);
            linha.insert(campo.FieldName, texto);
        }
        linhas.append(linha);
    }
    escreverArquivo(arquivo, QJsonDocument(linhas).toJson(QJsonDocument::Compact) + kFimLinha.toLatin1());
}

// --- the database formatters ------------------------------------------------------------

QStringList ExpedicaoEdoc::formatarNumerosLayout(const QString &formato, const QVariantList &valores)
{
    // The statement adds FM itself, so one in the format is removed, and the decimal comma becomes
    // a point for TO_CHAR. With 0000,00 the value 12.5 is formatted by 0000.00 to 0012.50, and the
    // comma put back below makes it 0012,50.
    const QString mascara = QString(formato).replace(u',', u'.').remove(QStringLiteral("FM"), Qt::CaseInsensitive);
    QStringList textos;
    for (const QVariant &v : valores)
        textos << textoNumero(v);
    Q_FormatarNumero.Close();
    Q_FormatarNumero.ParamByName(QStringLiteral("VALORES")).SetAsString(literalArray(textos));
    Q_FormatarNumero.ParamByName(QStringLiteral("MASCARA")).SetAsString(mascara);
    Q_FormatarNumero.Open();
    QStringList r = resultados(Q_FormatarNumero);
    if (formato.contains(u','))
        for (QString &t : r)
            t.replace(u'.', u',');
    return r;
}

QStringList ExpedicaoEdoc::formatarHorasLayout(const QString &formato, const QStringList &valores)
{
    // An empty hour is none, as an empty text parameter is.
    QStringList v;
    // The null QString becomes a NULL element, so TO_TIMESTAMP returns NULL instead of trying to
    // parse an empty text.
    for (const QString &x : valores)
        v << (x.isEmpty() ? QString() : x);
    Q_FormatarHora.Close();
    Q_FormatarHora.ParamByName(QStringLiteral("VALORES")).SetAsString(literalArray(v));
    Q_FormatarHora.ParamByName(QStringLiteral("MASCARA")).SetAsString(QString(formato).replace(u',', u'.'));
    Q_FormatarHora.Open();
    return resultados(Q_FormatarHora);
}

QStringList ExpedicaoEdoc::completarTextosRPAD(const QString &formato, const QStringList &valores)
{
    // Null and empty texts are sent as one space, since RPAD of NULL would be NULL; the field then
    // comes out as blanks of the full width.
    QStringList v;
    for (const QString &x : valores)
        v << (x.isEmpty() ? QStringLiteral(" ") : x);
    Q_CompletarTexto.Close();
    Q_CompletarTexto.ParamByName(QStringLiteral("VALORES")).SetAsString(literalArray(v));
    // The format's length is the width and its characters play no part: a five-character format
    // pads or cuts to five.
    Q_CompletarTexto.ParamByName(QStringLiteral("TAMANHO")).SetAsInteger(formato.length());
    Q_CompletarTexto.Open();
    return resultados(Q_CompletarTexto);
}

// Form for a single value, passed as a list of one; constFirst needs the row that the statement
// returns for it.
void ExpedicaoEdoc::formatarNumeroLayout(const QString &formato, const QVariant &valor, QString &texto)
{
    texto = formatarNumerosLayout(formato, {valor}).constFirst();
}

void ExpedicaoEdoc::formatarHoraLayout(const QString &formato, const QString &valor, QString &texto)
{
    texto = formatarHorasLayout(formato, {valor}).constFirst();
}

void ExpedicaoEdoc::completarTextoRPAD(const QString &formato, const QString &valor, QString &texto)
{
    texto = completarTextosRPAD(formato, {valor}).constFirst();
}

} // namespace orvik::edoc::vendas
