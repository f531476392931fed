/*
 * Reads single values and records from the database, maintains the rows of a helper table, and
 * edits SQL text before it runs. Most lookups create a short-lived query, open it and copy out the
 * first row, so nothing stays open afterwards; AbreConsulta is the exception and hands an open
 * query to its caller. What a lookup returns when no row is found differs from one to another: an
 * invalid variant, a null pointer, an empty text or zero. The text functions work on copies, and
 * their SQL variants write the result back into the query they receive.
 */
#include "framework/routines/U_ORVIK.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/ui/Messages.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QRegularExpression>

using orvik::Query;

namespace {

QString tr(const char *text) { return QCoreApplication::translate("U_ORVIK", text); }

// A statement of one of these routines: its own query on "Data_Base", freed on return.
std::unique_ptr<Query> statement(const QStringList &lines)
{
    auto q = std::make_unique<Query>();
    q->SQL.Assign(lines);
    return q;
}

// No row gives an invalid variant, which callers turn into their own default through toString,
// toInt or isNull. Any rows after the first are ignored.
QVariant firstValue(const QStringList &lines)
{
    auto q = statement(lines);
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields(0).Value();
}

// The table, column and condition texts become part of the statement itself; only the key value is
// left as a parameter, named 1.
QStringList keyedSelect(const QString &tabela, const QString &campos, const QString &campoChave,
                        const QString &condicao)
{
    QStringList lines{"SELECT " + campos + " FROM " + tabela + " WHERE " + campoChave + " = :1"};
    // The parentheses keep an OR inside the condition from escaping the key test: without them "A
    // = 1 OR B = 2" would also match rows with other keys.
    if (!condicao.isEmpty())
        lines << "AND (" + condicao + ")";
    return lines;
}

} // namespace

QVariant RetornaValorCampo(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                           const QString &Condicao, const QVariant &Valor)
{
    auto q = statement(keyedSelect(Tabela, Campo, CampoChave, Condicao));
    // The key is bound as text here, with a null turned into an empty text, whereas
    // RetornaValoresRegistro binds the variant as it comes.
    q->ParamByName("1").SetAsString(Valor.isNull() ? QString() : Valor.toString());
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields(0).Value();
}

// Returns the first matching row as one text parameter per column, in column order and named after
// the column. The caller owns the result and must test for a null pointer, which means no row
// matched.
std::unique_ptr<orvik::Params> RetornaValoresRegistro(const QString &Tabela, const QString &Campos,
                                                      const QString &CampoChave, const QString &Condicao,
                                                      const QVariant &Valor)
{
    auto q = statement(keyedSelect(Tabela, Campos, CampoChave, Condicao));
    q->ParamByName("1").SetValue(Valor);
    q->Open();
    if (q->IsEmpty())
        return nullptr;
    auto result = std::make_unique<orvik::Params>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        orvik::Param &p = result->Add(q->Fields(i).FieldName);
        p.Kind = orvik::ParamType::InputOutput;
        p.DataType = orvik::FieldType::String;
        // A null column becomes the empty text, never a null.
        p.SetValue(QVariant(q->Fields(i).IsNull() ? QString("") : q->Fields(i).AsString()));
    }
    return result;
}

QVariant RetornaConfiguracao(const QString &Coluna)
{
    return firstValue({"SELECT " + Coluna + " FROM ORVIK.CONFIG_ORVIK"});
}

double RetornaSequencial(const QString &Nome)
{
    const QString nome = Nome.trimmed();
    try {
        // Each call consumes a number: nextval is not undone by a rollback, so gaps in the
        // sequence are normal. The cast to regclass resolves the name as PostgreSQL resolves a
        // table name, schema prefix included.
        auto q = statement({"SELECT nextval(CAST(:NOME AS regclass)) SEQUENCIAL FROM DUAL"});
        q->ParamByName("NOME").SetAsString(nome);
        q->Open();
        return q->Fields(0).AsFloat();
    } catch (const std::exception &) {
        throw orvik::Error(tr("Sequence %1 não existe!").arg(nome));
    }
}

QString RetornaUsuarioBanco()
{
    // session_user: the login, which SET ROLE of the application role leaves unchanged.
    return firstValue({"select session_user \"USER\" from dual"}).toString();
}

int RetornaCodigoUsuario()
{
    return firstValue({"select CAST(oid AS bigint) \"CODIGO_USER\" from pg_roles where rolname = session_user"})
        .toInt();
}

QDateTime RetornaDataHoraServidor()
{
    // In PostgreSQL this is the start time of the current transaction, in whole seconds, so
    // repeated calls within one transaction return the same value.
    return firstValue({"SELECT LOCALTIMESTAMP(0) \"Data\" FROM DUAL"}).toDateTime();
}

QVariant RetornaEmpresaCorrente()
{
    const QVariant v = firstValue({"select pkg_orvik.get_empresa() EMPRESA from dual"});
    // A null stays an invalid variant instead of becoming 0, so callers can tell an unset company
    // from a numeric code.
    return v.isNull() ? QVariant() : QVariant(v.toInt());
}

QString RetornaNomeEmpresa(double Codigo)
{
    // Zero and negative codes are answered without a query. An unknown positive code gives an
    // empty text.
    if (Codigo <= 0)
        return QStringLiteral("<Todas>");
    auto q = statement({"SELECT RAZAO_SOCIAL FROM ORVIK_FIS.EMPRESA WHERE Codigo_Empresa = :codigo"});
    q->ParamByName("codigo").SetAsFloat(Codigo);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields(0).AsString().toUpper();
}

// A missing row, a null column, bytes that are not a readable image and a database error all give
// a null image, so the caller need only test isNull.
QImage RetornaLogotipoEmpresa()
{
    try {
        const QVariant v = firstValue(
            {"SELECT LOGOTIPO FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = pkg_orvik.get_empresa()"});
        if (v.isNull())
            return {};
        return QImage::fromData(v.toByteArray());
    } catch (const std::exception &) {
        return {};
    }
}

QString RetornaRamoAtividade(double Codigo)
{
    auto q = statement({"SELECT RAMO_ATIVIDADE FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo"});
    q->ParamByName("codigo").SetAsFloat(Codigo);
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

QString RetornaNomeParametros()
{
    return firstValue({"select UPPER(min(name)) NAME from ORVIK.parameters"}).toString();
}

int EntidadeAtiva(double IdEntidade)
{
    auto q = statement({"SELECT ATIVA FROM ORVIK_VEN.ENTIDADE WHERE ID_ENTIDADE = :id"});
    q->ParamByName("id").SetAsFloat(IdEntidade);
    q->Open();
    // A missing entity and an ATIVA of 0 both give 0, so the result cannot tell them apart.
    return q->IsEmpty() ? 0 : int(q->Fields(0).AsInteger());
}

// Shows the warning itself before returning false, so callers need no message of their own.
// Category 0 passes without a query or a message.
bool VerificaCategoriaPedidoAtiva(double Categoria)
{
    if (Categoria == 0)
        return true;
    auto q = statement({"SELECT ATIVA FROM ORVIK_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :categoria"});
    q->ParamByName("categoria").SetAsFloat(Categoria);
    q->Open();
    if (q->IsEmpty()) {
        orvik::MessageBox(tr("Categoria não cadastrada!"), tr("Atenção"), orvik::MB_OK | orvik::MB_ICONWARNING);
        return false;
    }
    if (q->Fields(0).AsInteger() == 0) {
        orvik::MessageBox(tr("Atenção! Esta categoria está desativada!"), tr("Atenção"),
                          orvik::MB_OK | orvik::MB_ICONERROR);
        return false;
    }
    return true;
}

void LimpaClausulaIn(int Chave)
{
    auto q = statement({"DELETE FROM ORVIK.CLAUSULA_IN WHERE CHAVE = :Chave"});
    q->ParamByName("Chave").SetAsInteger(Chave);
    q->ExecSQL();
}

// Adds one row under Chave, in the column that suits the value's type. Rows accumulate over calls
// until LimpaClausulaIn deletes that key.
void InsereClausulaIn(int Chave, const QVariant &Valor)
{
    QString column;
    QString text;
    // A null value is sent to the default case whatever its declared type, so it raises the error
    // instead of being stored. Types not listed, such as a 64-bit integer or a boolean, end there
    // too.
    switch (Valor.isNull() ? QMetaType::UnknownType : Valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
    case QMetaType::SChar:
        // Each column text also closes the parenthesis opened in the INSERT below.
        column = "NUMERO ) ";
        // Seventeen significant digits are enough to restore any double exactly.
        text = QString::number(Valor.toDouble(), 'g', 17);
        break;
    case QMetaType::QDate:
        column = "DATA )";
        text = Valor.toDate().toString("dd/MM/yyyy");
        break;
    case QMetaType::QDateTime:
        column = "DATA )";
        text = Valor.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        column = "CARACTER ) ";
        text = Valor.toString();
        break;
    default:
        throw orvik::Error(tr("Tipo de dado inválido!"));
    }
    auto q = statement({"INSERT INTO ORVIK.CLAUSULA_IN ( CHAVE , " + column, "VALUES ( :CHAVE , :DADOS )"});
    q->ParamByName("CHAVE").SetAsInteger(Chave);
    q->ParamByName("DADOS").SetAsString(text);
    q->ExecSQL();
}

// The caller owns the query, received both through Consulta and as the result. The pointer passed
// in is overwritten without being freed. If opening fails, the new query is deleted, Consulta is
// set to null and the exception goes on to the caller.
Query *AbreConsulta(Query *&Consulta, const QString &SQL)
{
    Consulta = new Query();
    try {
        Consulta->SQL.SetText(SQL);
        Consulta->Open();
    } catch (...) {
        delete Consulta;
        Consulta = nullptr;
        throw;
    }
    return Consulta;
}

QString SubstituiTexto(const QString &Texto, const QString &Antigo, const QString &Novo)
{
    // An empty search text is found at every position without moving forward, so the loop below
    // would never end.
    if (Antigo.isEmpty())
        return Texto;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = Texto.indexOf(Antigo, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        result += QStringView(Texto).mid(from, at - from);
        result += Novo;
        // The search resumes after the match in the original text, so inserted text is never
        // searched again; replacing ":" with "::" turns "a:b" into "a::b" and stops.
        from = at + Antigo.size();
    }
    result += QStringView(Texto).mid(from);
    return result;
}

void SubstituiTextoSQL(Query *Consulta, const QString &Antigo, const QString &Novo)
{
    // Works line by line, so an Antigo that spans a line break is not found.
    QStringList lines = Consulta->SQL.Lines();
    for (QString &line : lines)
        line = SubstituiTexto(line, Antigo, Novo);
    Consulta->SQL.Assign(lines);
}

QString JuntaLinhas(const QString &Texto)
{
    // Called for every field of every document line: most values hold no line break.
    if (!Texto.contains(u'\n') && !Texto.contains(u'\r'))
        return Texto.trimmed();
    QString result;
    result.reserve(Texto.size());
    qsizetype start = 0;
    const qsizetype n = Texto.size();
    // Running up to i == n closes the last piece, which has no line break after it.
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && Texto[i] != u'\r' && Texto[i] != u'\n')
            continue;
        result += QStringView(Texto).mid(start, i - start).trimmed();
        result += u' ';
        // A CR followed by LF counts as one break. An empty line still adds its own space, so
        // "a\n\nb" becomes "a  b" with two spaces.
        if (i + 1 < n && Texto[i] == u'\r' && Texto[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    return result.trimmed();
}

// Every delimiter closes a part, even an empty one: "a;b;" split on ";" gives "a", "b" and "". An
// empty text gives one empty part. Line breaks are removed first, so they cannot act as
// delimiters.
QStringList QuebraTexto(const QString &Texto, const QString &Delimitadores)
{
    QString text = Texto;
    text.remove('\r').remove('\n');
    QStringList parts;
    QString current;
    for (const QChar c : text) {
        if (Delimitadores.contains(c)) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    return parts;
}

QString AtivaSecoesTexto(const QString &Sql, const QStringList &Secoes, bool Ativar)
{
    QString text = Sql;
    for (const QString &tag : Secoes) {
        const QString activeStart = "/*" + tag + "(I)*/";
        const QString activeEnd = "/*" + tag + "(F)*/";
        const QString inactiveStart = "/*" + tag + "(R)";
        const QString inactiveEnd = tag + "(R)*/";
        const QString fromStart = Ativar ? inactiveStart : activeStart;
        const QString fromEnd = Ativar ? inactiveEnd : activeEnd;
        const QString toStart = Ativar ? activeStart : inactiveStart;
        const QString toEnd = Ativar ? activeEnd : inactiveEnd;
        // Each pass rewrites one section into markers that no longer match the ones sought, so the
        // loop ends. A start without an end is left as it is.
        for (;;) {
            const qsizetype start = text.indexOf(fromStart);
            const qsizetype endAt = text.indexOf(fromEnd, start < 0 ? 0 : start + fromStart.size());
            if (start < 0 || endAt < 0)
                break;
            const qsizetype end = endAt + fromEnd.size();
            QString body = text.mid(start + fromStart.size(), endAt - start - fromStart.size());
            // Colons are doubled on the way out and halved on the way back, so ":1" becomes "::1"
            // and returns as ":1". A cast written "::" becomes "::::" and is restored as well.
            body = Ativar ? SubstituiTexto(body, "::", ":") : SubstituiTexto(body, ":", "::");
            text = text.left(start) + toStart + body + toEnd + text.mid(end);
        }
    }
    return text;
}

void AtivaSecoesSQL(Query *Consulta, const QStringList &Secoes, bool Ativar)
{
    // Uses the whole text rather than separate lines, because a section may span several.
    Consulta->SQL.SetText(AtivaSecoesTexto(Consulta->SQL.Text(), Secoes, Ativar));
}

QVariant SeVariant(const QVariant &Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso)
{
    // For a text, toBool is false only when it is empty, "0" or "false" in any case; "N" therefore
    // selects SeVerdadeiro.
    return Condicao.toBool() ? SeVerdadeiro : SeFalso;
}

QString RetornaNomeMes(int Mes)
{
    // tr receives a variable below, so these macros are what lets the translation tools find the
    // names under this context.
    static const char *const nomes[] = {
        QT_TRANSLATE_NOOP("U_ORVIK", "Janeiro"),  QT_TRANSLATE_NOOP("U_ORVIK", "Fevereiro"),
        QT_TRANSLATE_NOOP("U_ORVIK", "Março"),    QT_TRANSLATE_NOOP("U_ORVIK", "Abril"),
        QT_TRANSLATE_NOOP("U_ORVIK", "Maio"),     QT_TRANSLATE_NOOP("U_ORVIK", "Junho"),
        QT_TRANSLATE_NOOP("U_ORVIK", "Julho"),    QT_TRANSLATE_NOOP("U_ORVIK", "Agosto"),
        QT_TRANSLATE_NOOP("U_ORVIK", "Setembro"), QT_TRANSLATE_NOOP("U_ORVIK", "Outubro"),
        QT_TRANSLATE_NOOP("U_ORVIK", "Novembro"), QT_TRANSLATE_NOOP("U_ORVIK", "Dezembro")};
    if (Mes < 1 || Mes > 12)
        return {};
    return tr(nomes[Mes - 1]);
}
