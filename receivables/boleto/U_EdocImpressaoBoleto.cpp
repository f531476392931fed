/*
 * Turns receivable titles into boletos: as PDFs that are stored, e-mailed and merged for printing,
 * or straight to a printer. GerarBoleto opens the titles and, row by row, reuses the stored PDF or
 * has GeraTitulo draw the number, fill the layout, write the file and record it.
 * B_ImpressaoLaserClick runs a shorter loop with no history or e-mail. Both share the member
 * Boleto and the parameter queries, so AbreParametros must run before the loop and
 * AbreDadosAgencia before each PreencheLayout. Titles flagged UTILIZA_COBREBEMX leave this path
 * and go to ImprimeComponente.
 */
#include "receivables/boleto/U_EdocImpressaoBoleto.h"

#include "edoc/ManagerEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "receivables/boleto/ComponenteBoleto.h"
#include "receivables/boleto/NossoNumero.h"
#include "receivables/boleto/U_MensagemNossoNumero.h"
#include "receivables/boleto/U_ValidacaoHomologacaoBoleto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace orvik;

namespace {

// Takes a copy of the current row, so the values outlive a move or close of the query. Keys are
// upper-cased, which is why every column name passed to the helpers below must be written in
// capitals.
QVariantMap linhaAtual(const Query &q)
{
    QVariantMap l;
    for (int i = 0; i < q.FieldCount(); ++i)
        l.insert(q.Fields(i).FieldName.toUpper(), q.Fields(i).Value());
    return l;
}

// A column that is absent or null reads as empty text here and as 0 in the two numeric helpers, so
// a misspelt column name raises no error.
QString texto(const QVariantMap &l, const char *coluna) { return l.value(QLatin1String(coluna)).toString(); }
double numero(const QVariantMap &l, const char *coluna) { return l.value(QLatin1String(coluna)).toDouble(); }
// Goes through double and rounds, so 2.6 gives 3 and null gives 0. Where null and zero must be
// told apart, the code asks nulo() first.
int inteiro(const QVariantMap &l, const char *coluna) { return qRound(l.value(QLatin1String(coluna)).toDouble()); }
// True both for a database null and for a column the row does not have. Text that is empty but not
// null counts as filled, so some callers test isEmpty() as well.
bool nulo(const QVariantMap &l, const char *coluna)
{
    const QVariant v = l.value(QLatin1String(coluna));
    return v.isNull() || !v.isValid();
}
QDate dataDe(const QVariantMap &l, const char *coluna)
{
    const QVariant v = l.value(QLatin1String(coluna));
    return v.isNull() ? QDate() : v.toDate();
}
// Strips punctuation from tax numbers before padding: "12.345/67" becomes "1234567".
QString digitos(const QString &t) { return QString(t).remove(QRegularExpression(QStringLiteral("[^0-9]"))); }
// Pads on the left and never cuts: "123" with n = 9 gives "000000123", while a text already longer
// than n comes back whole.
QString zeros(const QString &t, int n) { return t.rightJustified(n, u'0'); }
QString dinheiro(double v) { return FormatFloat(QStringLiteral("####0.00"), v); }

// The boleto e-mail's warning is given once a library life, cleared by every new engine.
bool g_avisoEmailDado = false;

} // namespace

// Gives the queries their SQL and parameter names; the values are bound later by AbreParametros,
// AbreDadosAgencia and TextoObservacao. The text given to Q_Boleto is only a starting one, since
// AbreTitulos replaces it on each run.
TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget *owner) : TFilter(owner)
{
    setObjectName(QStringLiteral("F_eDocImpressaoBoleto"));
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhe Nota Faturada"));
    B_ImpressaoLaser = kit.TextButton(this, QStringLiteral("B_ImpressaoLaser"), QT_TR_NOOP("&Impressão"), 100);
    B_ImpressaoLaser->setVisible(false);
    B_ImpressaoLaser->OnClick = [this](QObject *s) { B_ImpressaoLaserClick(s); };

    Q_Boleto = kit.NewQuery(QStringLiteral("Q_Boleto"), SqlBoletoGeral());
    Q_ParametrosFinanceiro = kit.NewQuery(
        QStringLiteral("Q_ParametrosFinanceiro"),
        QStringLiteral("SELECT IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX FROM ORVIK_FIN.PARAMETROS "
                       "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_ParametrosVenda = kit.NewQuery(
        QStringLiteral("Q_ParametrosVenda"),
        QStringLiteral("SELECT VALOR_MINIMO_BOLETO, TAXA_ADICIONAL, COALESCE(DESCONTO_ABATIMENTO_BOLETO, 0) "
                       "DESCONTO_ABATIMENTO_BOLETO FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // A null NUMERO makes the whole ', ' || NUMERO null, so the COALESCE also drops the comma:
    // "Rua A" with number 10 gives "Rua A, 10", and with no number just "Rua A".
    Q_Cedente = kit.NewQuery(QStringLiteral("Q_Cedente"),
                             QStringLiteral("SELECT RAZAO_SOCIAL CEDENTE, CGC, COALESCE(ENDERECO, '') || COALESCE(', ' || "
                                            "NUMERO, '') ENDERECO, CEP, BAIRRO, CIDADE, UF FROM ORVIK_FIS.EMPRESA "
                                            "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // Folds the title's account and the correspondent account into one row, one set of columns for
    // each. Being an aggregate without GROUP BY, it returns a row even when no account matches;
    // the columns are then null and read as empty text. A null :CORRESPONDENTE matches nothing and
    // leaves its own columns null.
    Q_DadosAgencia = kit.NewQuery(
        QStringLiteral("Q_DadosAgencia"),
        QStringLiteral(
            "SELECT MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CONTA THEN c.CODIGO_AGENCIA END) CODIGO_AGENCIA_DEFAULT,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CONTA THEN a.DIGITO END) DIGITO_AGENCIA_DEFAULT,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CONTA THEN c.NUMERO_CONTA END) NUMERO_CONTA_DEFAULT,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CONTA THEN c.DIGITO END) DIGITO_CONTA_DEFAULT,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CONTA THEN c.PREFIXO_BOLETO END) PREFIXO_BOLETO_DEFAULT,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CORRESPONDENTE THEN c.CODIGO_AGENCIA END) "
            "CODIGO_AGENCIA_CORRESPONDENTE,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CORRESPONDENTE THEN a.DIGITO END) "
            "DIGITO_AGENCIA_CORRESPONDENTE,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CORRESPONDENTE THEN c.NUMERO_CONTA END) "
            "NUMERO_CONTA_CORRESPONDENTE,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CORRESPONDENTE THEN c.DIGITO END) "
            "DIGITO_CONTA_CORRESPONDENTE,\n"
            "       MAX(CASE WHEN c.SEQUENCIAL_CONTA_CORRENTE = :CORRESPONDENTE THEN c.PREFIXO_BOLETO END) "
            "PREFIXO_BOLETO_CORRESPONDENTE,\n"
            "       MAX(a.POSTO_AGENCIA) POSTO_AGENCIA\n"
            "  FROM ORVIK_FIN.CONTA_CORRENTE c\n"
            "  LEFT JOIN ORVIK_FIN.AGENCIA a ON a.CODIGO_BANCO = c.CODIGO_BANCO AND a.CODIGO_AGENCIA = c.CODIGO_AGENCIA\n"
            " WHERE c.SEQUENCIAL_CONTA_CORRENTE IN (:CONTA, :CORRESPONDENTE)"));
    // The account's text wins only when its UTILIZA_OBSERVACAO_BOLETO is 1; otherwise the bank's
    // is used. The LEFT JOIN keeps the bank's row when the account is null or unknown.
    // GERAR_OBS_PADRAO_VARIAVEIS counts only together with the account's own text, so a bank text
    // always comes with 0.
    Q_Observacao = kit.NewQuery(
        QStringLiteral("Q_Observacao"),
        QStringLiteral("SELECT CASE WHEN cc.UTILIZA_OBSERVACAO_BOLETO = 1 THEN cc.OBSERVACAO_BOLETO ELSE b.OBSERVACAO_BOLETO "
                       "END OBSERVACAO_BOLETO,\n"
                       "       CASE WHEN cc.UTILIZA_OBSERVACAO_BOLETO = 1 THEN COALESCE(cc.GERAR_OBS_PADRAO_VARIAVEIS, 0) "
                       "ELSE 0 END GERAR_OBS_PADRAO_VARIAVEIS\n"
                       "  FROM ORVIK_FIN.BANCO b\n"
                       "  LEFT JOIN ORVIK_FIN.CONTA_CORRENTE cc ON cc.SEQUENCIAL_CONTA_CORRENTE = :CONTA\n"
                       " WHERE b.CODIGO_BANCO = :BANCO"));
    Q_Duplicata = kit.NewQuery(QStringLiteral("Q_Duplicata"), SqlDuplicata());
    qryDadosEmail = kit.NewQuery(QStringLiteral("qryDadosEmail"), SqlDadosEmail());
    qryEntidade = kit.NewQuery(
        QStringLiteral("qryEntidade"),
        QStringLiteral("SELECT ee.EMAIL FROM ORVIK_VEN.ENTIDADE_EMAIL ee WHERE ee.ID_ENTIDADE = :ID_ENTIDADE "
                       "AND ee.TIPO_MAIL = 'FI' ORDER BY ee.ID_ENTIDADE_EMAIL"));
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

// Reads the calculation methods once for the life of the form, so a changed setting is seen only
// by a new form. The mora and multa settings are trimmed and upper-cased because they are later
// compared with exact texts such as METODO_C.
void TF_eDocImpressaoBoleto::FormCreate(QObject *Sender)
{
    TFilter::FormCreate(Sender);
    g_avisoEmailDado = false;
    Metodo_Faturamento = SelectValue(QStringLiteral("SELECT CALCULO_FATURAMENTO FROM ORVIK.CONFIG_ORVIK")).toString();
    Calculo_Mora = RetornaConfiguracao(QStringLiteral("calculo_mora")).toString().trimmed().toUpper();
    Calculo_Multa = RetornaConfiguracao(QStringLiteral("calculo_multa")).toString().trimmed().toUpper();
}

void TF_eDocImpressaoBoleto::FormShow(QObject *Sender)
{
    TFilter::FormShow(Sender);
    // SubstituiTags sets this flag when the observation carries its own protest days, and
    // TextosFixos then leaves out its standard protest sentence. Showing the form starts it at
    // false.
    ObservacaoDiasProtesto = false;
}

// Creates the run's temporary folder on first use and then hands out the same one. QTemporaryDir
// deletes the folder with its contents when it is destroyed, so the PDF paths built on it are good
// only while m_pasta holds the object.
QString TF_eDocImpressaoBoleto::Pasta()
{
    if (!m_pasta)
        m_pasta = std::make_unique<QTemporaryDir>();
    return m_pasta->path();
}

// Ends the operation in one of two ways: an Error carrying the text when the title screen started
// the run, so that no dialog opens here, or else a dialog followed by Abort. GerarBoleto and
// VerificaPrimeiroTitulo go straight on after calling it, with no return of their own, so control
// must not come back from here.
void TF_eDocImpressaoBoleto::Mensagem(const QString &Texto)
{
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw Error(Texto);
    MessageDlg(Texto, MsgDlgType::mtError, mbOK);
    Abort();
}

// Rebuilds the SQL of Q_Boleto and opens it. Ordem is appended to the end of the text, so it must
// bring its own leading space and the ORDER BY words.
void TF_eDocImpressaoBoleto::AbreTitulos(const QString &Origem, int OpcaoValor, const QDate &DataBase,
                                         const QString &Ordem, bool SomenteNFe)
{
    // No manager window may be visible, in which case the general SQL is used. With SomenteNFe an
    // open NFS-e tab does not count, so only the NF-e tab can select the avulso SQL.
    edoc::TManagerEdoc *manager = edoc::ManagerEdocVisivel();
    const bool avulsa =
        manager && (manager->TabSheetNFeVisible() || (!SomenteNFe && manager->TabSheetNFSeVisible()));
    Q_Boleto->Close();
    QString sql = avulsa ? SqlBoletoAvulso() : SqlBoletoGeral();
    const QStringList ambas{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    // Both sections are switched off before one is switched on, so exactly one criterion stays
    // active whatever state the SQL text came in: CRITERIO-01 for origin A and CRITERIO-00 for
    // every other origin.
    sql = AtivaSecoesTexto(sql, ambas, false);
    sql = AtivaSecoesTexto(sql, {Origem == QLatin1String("A") ? QStringLiteral("CRITERIO-01") : QStringLiteral("CRITERIO-00")},
                           true);
    Q_Boleto->SQL.SetText(sql + Ordem);
    Q_Boleto->ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(DataBase);
    Q_Boleto->ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(OpcaoValor);
    Q_Boleto->Open();
}

// Looks at the first title only, before anything is generated, to stop a run that has no bank or
// account to work with. A title with a supplier authorisation code is let through without either
// check.
void TF_eDocImpressaoBoleto::VerificaPrimeiroTitulo(const QVariantMap &Primeira)
{
    if (!texto(Primeira, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty())
        return;
    if (nulo(Primeira, "CODIGO_BANCO"))
        Mensagem(tr("O título referente a nota ") + texto(Primeira, "NOTA_SAIDA") +
                 tr(" não esta relacionado a nenhum banco!"));
    if (nulo(Primeira, "CONTA_CORRENTE_DEFAULT"))
        Mensagem(tr("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
}

// The range of the correspondent account when the title has a correspondent
// bank, else of its own (or the bank's default) account; it only warns.
void TF_eDocImpressaoBoleto::VerificaFaixa(const QVariantMap &l)
{
    if (!nulo(l, "BANCO_CORRESPONDENTE"))
        receivables::VerificaFaixaNossoNumero(l.value(QStringLiteral("BANCO_CORRESPONDENTE")),
                                              l.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")));
    else
        receivables::VerificaFaixaNossoNumero(l.value(QStringLiteral("CODIGO_BANCO")),
                                              l.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
}

// Opens the parameters for the company of the first title and keeps them for the whole run, so all
// titles of a run share one set. Each query is closed first so that the new company takes effect.
void TF_eDocImpressaoBoleto::AbreParametros(const QVariantMap &Primeira)
{
    const QVariant empresa = Primeira.value(QStringLiteral("CODIGO_EMPRESA"));
    for (Query *q : {Q_ParametrosFinanceiro, Q_ParametrosVenda}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
        q->Open();
    }
    double local = numero(Primeira, "EMPRESA_LOCAL");
    // Under METODO_E the issuing company is looked up under another code: EMPRESA_LOCAL 1 becomes
    // 3 and 2 becomes 4, while any other value is used as it stands. The comparison is fuzzy
    // because the column was read as a double.
    if (Metodo_Faturamento == QLatin1String("METODO_E")) {
        if (qFuzzyCompare(local, 1.0))
            local = 3;
        else if (qFuzzyCompare(local, 2.0))
            local = 4;
    }
    Q_Cedente->Close();
    Q_Cedente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(local);
    Q_Cedente->Open();
}

// Must run for each title before PreencheLayout, which reads the agency fields from this query and
// not from the title's row. A title without correspondent binds null and gets empty correspondent
// fields.
void TF_eDocImpressaoBoleto::AbreDadosAgencia(const QVariantMap &Linha)
{
    Q_DadosAgencia->Close();
    Q_DadosAgencia->ParamByName(QStringLiteral("CONTA")).SetValue(Linha.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    Q_DadosAgencia->ParamByName(QStringLiteral("CORRESPONDENTE"))
        .SetValue(Linha.value(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")));
    Q_DadosAgencia->Open();
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel)
{
    edoc::TManagerEdoc *manager = edoc::ManagerEdocVisivel();
    const QDate hoje = QDate::currentDate();
    if (manager && manager->TabSheetNFSeVisible() && Operacao == opVisualizar)
        return GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, hoje, {}, false, Enviar, SomenteLinhaDigitavel);
    return GerarBoleto(QStringLiteral("A"), Operacao == opVisualizar ? QStringLiteral("I") : QStringLiteral("N"), 0, hoje,
                       {}, false, Enviar, SomenteLinhaDigitavel);
}

// Walks through the titles and decides for each one whether it is listed for printing, whether it
// is e-mailed and whether its stored PDF will do. The files collected in impressao are merged and
// printed once, after the loop. Returns false when a required e-mail or the final print failed.
bool TF_eDocImpressaoBoleto::GerarBoleto(const QString &Origem, const QString &Operacao, int OpcaoValor,
                                         const QDate &DataBase, const QString &Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel)
{
    // 1-2
    VDivergenciaHomologacao = false;
    QStringList impressao;
    bool impressaoFinal = false;
    bool resultado = true;
    bool falhaEmail = false;   // a failed e-mail keeps the run's result false
    const bool porNota = Origem == QLatin1String("A");
    AbreTitulos(Origem, OpcaoValor, DataBase,
                porNota ? QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ")
                        : QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
    if (Q_Boleto->IsEmpty())
        Mensagem(tr("Não há boletos a serem impressos!"));

    // 3
    Q_Boleto->First();
    // Kept as a copy, because the loop below moves the same query on while the parameters must
    // stay those of the first title.
    const QVariantMap primeira = linhaAtual(*Q_Boleto);
    VerificaPrimeiroTitulo(primeira);

    // 4
    auto pdfDisponivel = [] {
        return DLLDisponivel(QStringLiteral("PDFSplitMerge.DLL")) && DLLDisponivel(QStringLiteral("pdfkit.dll"));
    };
    // The PDF libraries are tested, installed if absent and tested again. If they are still not
    // there, a run from the title screen ends with an Error; otherwise the user is told and the
    // run continues.
    if (!pdfDisponivel()) {
        InstalaComponentePDF(false);
        if (!pdfDisponivel()) {
            const QString m = tr("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o "
                                 "Setor de T.I. ");
            if (ImpressaoBoletoPelaTelaTituloReceber)
                throw Error(m);
            MessageDlg(m, MsgDlgType::mtError, mbOK);
        }
    }

    // 5
    AbreParametros(primeira);

    // 6-12
    bool listado = false;
    bool email = false;
    for (Q_Boleto->First(); !Q_Boleto->Eof(); Q_Boleto->Next()) {
        const QVariantMap l = linhaAtual(*Q_Boleto);
        const double titulo = numero(l, "SEQUENCIAL_TITULO_RECEBER");
        // Checked for each title, and a refusal ends the whole run, not just this title. When only
        // the typeable line is wanted, approval is not required.
        if (texto(l, "SITUACAO_APROVACAO") != QLatin1String("A") && !SomenteLinhaDigitavel)
            Mensagem(tr("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não "
                        "autorizada!"));
        // A title marked as not issued at invoicing is kept out of the print list and the e-mail,
        // yet it still goes through the code below, so its PDF is loaded or generated all the
        // same.
        if (porNota && Enviar && inteiro(l, "NAO_EMITE_BOLETO_FATURAMENTO") == 1) {
            listado = false;
            email = false;
        } else if (m_enviaApenasSeNaoExistir == 1) {
            // The history is counted before GeraTitulo can add a row for this title; counted
            // afterwards, a freshly generated boleto would look like an old one and never be
            // listed. The e-mail follows Enviar alone and does not depend on this count.
            const bool semHistorico =
                SelectValue(QStringLiteral("SELECT COUNT(*) FROM ORVIK_FIN.TITULO_RECEBER_BOLETO "
                                           "WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                            {{QStringLiteral("T"), titulo}})
                    .toInt() == 0;
            listado = impressaoFinal = semHistorico;
            email = Enviar;
        } else if (m_enviaApenasSeNaoExistir == 0) {
            // With 0 the history does not matter and each title is listed. Any value other than 0
            // or 1 matches no branch, so listado and email keep their initial false.
            listado = impressaoFinal = true;
            email = Enviar;
        }
        // These fields describe one title only. They are emptied here because a reused PDF or a
        // component title never reaches PreencheLayout, which would otherwise overwrite them.
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!texto(l, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty())
            regerar = false;

        bool feito = false;
        QString arquivo;
        if (!regerar) {
            // An empty path means that there is no stored boleto or that it could not be written
            // out; feito then stays false and the title is generated further down.
            arquivo = carregarBoleto(titulo);
            if (!arquivo.isEmpty()) {
                feito = true;
                if (Operacao != QLatin1String("N")) {
                    // falhaEmail is sticky: if title 1 fails to send and title 2 succeeds, title 2
                    // sets resultado to !true, which is still false.
                    resultado = !falhaEmail;
                } else if (GerarNotificacaoEnvioBoleto(titulo, arquivo, email)) {
                    resultado = !falhaEmail;
                } else {
                    impressaoFinal = false;
                    resultado = false;
                    falhaEmail = true;
                }
            }
        }
        // Runs when regeneration was asked for, and also as the fallback when the stored file
        // could not be loaded.
        if (regerar || !feito) {
            arquivo.clear();
            const Geracao g = GeraTitulo(l, Origem, OpcaoValor, Justificativa, email);
            arquivo = g.arquivo;
            // A title printed by the component returns with gerado false and no file, so it leaves
            // resultado alone and is skipped by the list below.
            if (g.gerado)
                resultado = !falhaEmail;
            if (g.falhaEmail) {
                impressaoFinal = false;
                resultado = false;
                falhaEmail = true;
            }
        }
        if (listado && !arquivo.isEmpty())
            impressao << arquivo;
    }

    // 13
    if (impressaoFinal && Faturamento == 0)
        resultado = ImprimeBoletosGerados(impressao) && !falhaEmail;
    return resultado;
}

// Generates one title from start to finish. The order matters: the agency data and the number feed
// the layout, the layout supplies the instruction lines and the PDF, and the history needs the
// finished file. The notification comes last, when the file has been recorded.
TF_eDocImpressaoBoleto::Geracao TF_eDocImpressaoBoleto::GeraTitulo(const QVariantMap &l, const QString &Origem,
                                                                   int OpcaoValor, const QString &Justificativa,
                                                                   bool Email)
{
    Geracao g;
    const double titulo = numero(l, "SEQUENCIAL_TITULO_RECEBER");
    // G1
    AbreDadosAgencia(l);
    // A bank without a layout is refused before a nosso número is spent on it
    // (the component path lays boletos out on its own).
    if (inteiro(l, "UTILIZA_COBREBEMX") != 1) {
        const int banco = inteiro(l, "CODIGO_BANCO");
        // Called only for its refusal; the rule it returns is dropped. Banks 107 and 741 are
        // looked up as 237, the same mapping PreencheLayout uses for the printed bank code, and
        // the two must stay in step.
        receivables::boleto::RegraDoBanco(banco == 107 || banco == 741 ? 237 : banco);
    }
    // G2
    QString nossoNumero = receivables::GeraNossoNumero(*Q_Boleto->GetDatabase(), qint64(titulo));
    // G3
    VerificaFaixa(l);
    // G4: the component prints this title; the run goes on with the next.
    if (inteiro(l, "UTILIZA_COBREBEMX") == 1) {
        // For bank 104 the component receives the number without its first character, so "24001"
        // is passed as "4001". The layout path below takes it whole.
        if (inteiro(l, "CODIGO_BANCO") == 104)
            nossoNumero = nossoNumero.mid(1);
        ImprimeComponente(l, nossoNumero);
        return g;
    }
    // G5-G10
    PreencheLayout(l, OpcaoValor, nossoNumero, false);
    // G11
    const QStringList linhas = LinhasHistorico(m_observacao, Boleto.Instrucoes);
    // G12
    if (ImpressaoBoletoPelaTelaTituloReceber) {
        // The check receives the whole form, so it runs after the layout holds this title's data
        // and before a file is written. Runs started elsewhere skip it.
        receivables::ValidaHomologacaoBoleto(*this);
        if (receivables::ExisteDivergenciaHomologacao())
            VDivergenciaHomologacao = true;
    }
    if (VDivergenciaHomologacao) {
        Mensagem(tr("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!"));
        return g;
    }
    // The PDF goes to the temporary folder, and GravaHistorico reads it back from there to store
    // its bytes.
    const receivables::boleto::TLayoutBoleto::Arquivo a = Boleto.GeraPdf(Pasta());
    GravaHistorico(l, Origem, Justificativa, a, linhas);
    g.arquivo = a.Caminho;
    g.gerado = true;
    // Origin A sends through the overload that takes no path, and a failure there is reported to
    // GerarBoleto. For other origins the new file is passed directly and the outcome does not
    // affect the run's result.
    if (Origem == QLatin1String("A")) {
        if (!GerarNotificacaoEnvioBoleto(titulo, Email))
            g.falhaEmail = true;
    } else {
        GerarNotificacaoEnvioBoleto(titulo, a.Caminho, Email);
    }
    return g;
}

// Picks the carteira text to print. Without a CARTEIRA_IMPRESSAO a few banks have fixed texts and
// the rest fall back to CARTEIRA; bank 422 has its fixed text only under METODO_H. With one filled
// in, that text is used except for banks 741 and 399.
QString TF_eDocImpressaoBoleto::Carteira(int Banco, const QVariantMap &Linha, const QString &MetodoFaturamento)
{
    const bool registrada = inteiro(Linha, "COBRANCA_REGISTRADA") == 1;
    if (nulo(Linha, "CARTEIRA_IMPRESSAO") || texto(Linha, "CARTEIRA_IMPRESSAO").isEmpty()) {
        switch (Banco) {
        case 453:
            return QStringLiteral("CS-46");
        case 399:
            return registrada ? QStringLiteral("CSB") : QStringLiteral("CNR");
        case 741:
            return QStringLiteral("19");
        case 422:
            if (MetodoFaturamento == QLatin1String("METODO_H"))
                return QStringLiteral("02");
            break;
        default:
            break;
        }
        return texto(Linha, "CARTEIRA");
    }
    if (Banco == 741)
        return QStringLiteral("19");
    // A filled CARTEIRA_IMPRESSAO is overruled for bank 399 only when TIPO_COBRANCA_CARTEIRA is 0
    // or null. COBRANCA_REGISTRADA 1 gives CSB and 0 gives CNR; another value, say 2, keeps the
    // filled text, whereas the branch above would give CNR for it.
    if (Banco == 399 && inteiro(Linha, "TIPO_COBRANCA_CARTEIRA") == 0) {
        if (registrada)
            return QStringLiteral("CSB");
        if (inteiro(Linha, "COBRANCA_REGISTRADA") == 0)
            return QStringLiteral("CNR");
    }
    return texto(Linha, "CARTEIRA_IMPRESSAO");
}

// Copies one title into the shared Boleto object from three sources: the title's row, the issuing
// company and the agency query. Laser marks the direct print path, which takes the assignor codes
// unpadded and skips some rules of the PDF path. Later blocks deliberately overwrite earlier ones,
// so their order counts.
void TF_eDocImpressaoBoleto::PreencheLayout(const QVariantMap &l, int OpcaoValor, const QString &NossoNumero, bool Laser)
{
    using namespace receivables::boleto;
    const int banco = inteiro(l, "CODIGO_BANCO");
    // An empty map stands in for a missing row, so the reads below yield empty text instead of
    // touching a query without a current record.
    const QVariantMap cedente = Q_Cedente->IsEmpty() ? QVariantMap() : linhaAtual(*Q_Cedente);
    const QVariantMap agencia = Q_DadosAgencia->IsEmpty() ? QVariantMap() : linhaAtual(*Q_DadosAgencia);
    TCedente &c = Boleto.Cedente;
    TContaBancaria &conta = c.ContaBancaria;

    // Tested for null and not for emptiness: a stored empty text is used as it is, and only null
    // leads to the defaults.
    Boleto.LocalPagamento = !nulo(l, "LOCAL_PAGAMENTO")
                                ? texto(l, "LOCAL_PAGAMENTO")
                                : (banco == 341 ? tr("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : texto(l, "CIDADE"));
    c.LinhaDigitavelRecibPagador = texto(l, "LINHA_DIGITAVEL_RECIB_PAGADOR");
    Boleto.DataVencimento = dataDe(l, "DATA_VENCIMENTO");
    Boleto.DataJuliana = texto(l, "VENCIMENTO_JULIANO");
    Boleto.Parcela = texto(l, "PARCELA");
    Boleto.TipoIdentificadorBoleto = texto(l, "TIPO_IDENTIFICADOR_BOLETO");
    Boleto.CobrancaRegistrada = inteiro(l, "COBRANCA_REGISTRADA");
    // Only the printed code is mapped to 237. The local banco keeps 107 or 741, and the later
    // rules, such as the carteira and the fixed texts, still depend on that original code.
    c.CodigoBanco = (banco == 107 || banco == 741) ? QStringLiteral("237") : QString::number(banco);
    c.Nome = texto(l, "NOME_CEDENTE").isEmpty() ? texto(cedente, "CEDENTE") : texto(l, "NOME_CEDENTE");
    // Replaces the name chosen just above, so for bank 604 on the PDF path neither NOME_CEDENTE
    // nor the company name is used.
    if (banco == 604 && !Laser)
        c.Nome = texto(l, "NOME_BENEFICIARIO");
    if (inteiro(l, "IMPRIME_ENDERECO_CEDENTE") == 1)
        c.EnderecoCedente = texto(l, "ENDERECO_CEDENTE");
    c.IdentificacaoEmpresa = texto(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
    c.CodigoEmpresaBanco = texto(l, "CODIGO_EMPRESA_BANCO");
    const QString codigoCedente = texto(l, "CODIGO_CEDENTE");
    if (Laser) {
        c.CodigoCedente = codigoCedente;
        c.DigitoCodigoCedente = texto(l, "DIGITO_CEDENTE");
        c.CodigoConvenio = texto(l, "CODIGO_EMPRESA_BANCO");
    } else if (banco == 707) {
        c.CodigoCedente = zeros(texto(l, "CODIGO_CEDENTE_DAYCOVAL"), 9);
        c.DigitoCodigoCedente = texto(l, "DIGITO_CEDENTE_DAYCOVAL");
        c.CodigoConvenio = texto(l, "OPERACAO_DAYCOVAL");
    } else if (banco == 224) {
        c.CodigoCedente = zeros(codigoCedente, 9);
        c.DigitoCodigoCedente = texto(l, "DIGITO_CEDENTE");
        c.CodigoConvenio = texto(l, "OPERACAO_DAYCOVAL");
    } else {
        // Nine digits is the normal width; bank 33 uses seven when the code has fewer than eight
        // characters. For bank 33, "12345" becomes "0012345" and "12345678" becomes "012345678".
        c.CodigoCedente = zeros(codigoCedente, banco == 33 && codigoCedente.size() < 8 ? 7 : 9);
        c.DigitoCodigoCedente = texto(l, "DIGITO_CEDENTE");
        c.CodigoConvenio = texto(l, "CODIGO_EMPRESA_BANCO");
    }
    // Measured on the code as stored. c.CodigoCedente was padded to nine above, so its length
    // could no longer show that the code had seven positions.
    c.Cedente7posicoes = !Laser && banco == 104 && codigoCedente.size() == 7;
    conta.NumeroConta = texto(l, "CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = texto(l, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = texto(l, "TIPO_CONTA");
    conta.UsoBanco = texto(l, "USO_BANCO_COBRANCA");
    // A null setting means that the digit is printed. inteiro() alone would read null as 0 and
    // switch it off.
    conta.ImprimirDigitoBoleto = nulo(l, "IMPRIME_DIGITO_VERIFICADOR") || inteiro(l, "IMPRIME_DIGITO_VERIFICADOR") == 1;
    conta.CIP = texto(l, "CIP");
    conta.NossoNumeroRegraPadrao = inteiro(l, "NOSSO_NUMERO_REGRA_PADRAO") == 1;
    // Held as text, with empty meaning no correspondent bank. The comparisons with "320" here and
    // in TextosFixos, and the bank choice in TextoObservacao, rely on this form.
    conta.BancoCorrespondente = nulo(l, "BANCO_CORRESPONDENTE") ? QString() : QString::number(inteiro(l, "BANCO_CORRESPONDENTE"));
    conta.BoletoResponsabilidade = texto(l, "BOLETO_RESPONSABILIDADE").isEmpty() ? QStringLiteral("B")
                                                                                 : texto(l, "BOLETO_RESPONSABILIDADE");
    Boleto.AceiteDocumento = texto(l, "ACEITE_COBRANCA") == QLatin1String("S");
    // Has to follow the block above, which has already set CodigoConvenio for every bank; for
    // these two the payment agreement replaces it.
    if (banco == 246 || banco == 643)
        c.CodigoConvenio = texto(l, "CODIGO_CONVENIO_PAGAMENTO");
    // The contract is cut out of the company identification by position: "ABCD12EFGHIJK9" gives
    // type "12", number "EFGHIJK" and digit "9". A shorter text gives shorter or empty parts, not
    // an error.
    if (banco == 453) {
        const QString id = texto(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }
    // For this correspondent the issuing company's own name, tax number and address are filled in
    // from Q_Cedente. The number is reduced to digits and padded to 15, so a 14-digit one gains a
    // leading zero.
    if (conta.BancoCorrespondente == QLatin1String("320")) {
        c.RazaoSocial = texto(cedente, "CEDENTE");
        c.NumeroCPFCGC = zeros(digitos(texto(cedente, "CGC")), 15);
        c.Endereco.Rua = texto(cedente, "ENDERECO");
        c.Endereco.CEP = texto(cedente, "CEP").left(8);
        c.Endereco.Bairro = texto(cedente, "BAIRRO");
        c.Endereco.Cidade = texto(cedente, "CIDADE");
        c.Endereco.Estado = texto(cedente, "UF").left(2);
    }
    // Placed after the previous block, so when both apply the street from the title's
    // ENDERECO_CEDENTE is the one that stays. A null COBRANCA_REGISTRADA counts as 0 here.
    if (c.CodigoBanco == QLatin1String("399") && inteiro(l, "COBRANCA_REGISTRADA") == 0) {
        c.Endereco.Rua = texto(l, "ENDERECO_CEDENTE");
        c.Endereco.Complemento = texto(l, "COMPLEMENTO_CEDENTE");
    }
    conta.CodigoAgencia = texto(agencia, "CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = texto(agencia, "DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = texto(agencia, "CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = texto(agencia, "DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = texto(agencia, "NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = texto(agencia, "DIGITO_CONTA_CORRESPONDENTE");
    conta.PostoAgencia = texto(agencia, "POSTO_AGENCIA");
    Boleto.DataDocumento = dataDe(l, "DATA_EMISSAO");
    Boleto.NumeroDocumento = NomeArquivoValido(texto(l, "NUMERO_TITULO"));
    Boleto.DataProcessamento = QDateTime::currentDateTime();
    Boleto.NossoNumero = NossoNumero;
    Boleto.Carteira = Carteira(banco, l, Metodo_Faturamento);
    Boleto.ValorDocumento = numero(l, "VALOR");
    // These three methods show the title's VALOR_DESCONTO as an abatement and not as a dated
    // discount. Of the three, only METODO_E also gives it a date.
    const bool metodoAbatimento = Metodo_Faturamento == QLatin1String("METODO_C") ||
                                  Metodo_Faturamento == QLatin1String("METODO_H") ||
                                  Metodo_Faturamento == QLatin1String("METODO_E");
    // With option 2 neither discount nor daily interest is passed on. On the PDF path TextosFixos
    // then prints that the amount charged already includes interest, fines and deductions.
    if (OpcaoValor != 2) {
        if (!metodoAbatimento) {
            Boleto.DataDesconto = dataDe(l, "DATA_DESCONTO");
            Boleto.ValorDesconto = numero(l, "VALOR_DESCONTO");
        } else {
            Boleto.ValorAbatimento = numero(l, "VALOR_DESCONTO");
            if (Metodo_Faturamento == QLatin1String("METODO_E"))
                Boleto.DataAbatimento = dataDe(l, "DATA_DESCONTO");
        }
        // Under METODO_C MORA_DIARIA is a percentage of the title's value: 1000.00 at 0.2 gives
        // 1000 * 0.2 / 100 = 2.00 a day. Under the other methods it is already the daily amount.
        Boleto.ValorMoraJuros = Calculo_Mora != QLatin1String("METODO_C")
                                    ? numero(l, "MORA_DIARIA")
                                    : numero(l, "VALOR") * numero(l, "MORA_DIARIA") / 100;
    }
    // Only DM and DMI are taken from the title; any other text leaves EspecieDocumento untouched.
    // TextosFixos runs later and may still replace the value with FAT.
    const QString especie = texto(l, "ESPECIE_BOLETO").trimmed();
    if (especie == QLatin1String("DM") || especie == QLatin1String("DMI"))
        Boleto.EspecieDocumento = especie;
    V_PostoAgencia = conta.PostoAgencia;
    // Accounts without agency data leave it empty.
    const QStringList dadosAgencia{conta.CodigoAgencia, conta.DigitoAgencia, conta.CodigoAgenciaCorrespondente,
                                   conta.DigitoAgenciaCorrespondente, conta.NumeroContaCorrespondente,
                                   conta.DigitoContaCorrespondente};
    // The list is first joined without a separator to see whether anything is filled in, as six
    // empty parts joined with bars would give "|||||" and not an empty text. Agency 1234 with
    // digit 5 and no correspondent gives "1234|5||||".
    V_DadosAgenciaBoleto = dadosAgencia.join(QString()).isEmpty() ? QString() : dadosAgencia.join(u'|');

    // G6
    Boleto.Instrucoes.clear();
    // The observation goes first: its lines lead the list, and TextosFixos needs to know whether
    // there was one.
    const bool comObservacao = Observacao(l, OpcaoValor, conta.BancoCorrespondente);
    TextosFixos(l, OpcaoValor, comObservacao, Laser, texto(cedente, "CGC"));

    // G7
    Boleto.Sacado.Nome = texto(l, "NOME_CLIENTE");
    // A person's number is printed as stored, while a company's is reduced to digits and padded to
    // 15.
    Boleto.Sacado.Fisica = texto(l, "TIPO_INSCRICAO") == QLatin1String("F");
    Boleto.Sacado.NumeroCPFCGC =
        Boleto.Sacado.Fisica ? texto(l, "CNPJ_CLIENTE") : zeros(digitos(texto(l, "CNPJ_CLIENTE")), 15);
    Boleto.Sacado.Endereco.Rua = texto(l, "ENDERECO");
    Boleto.Sacado.Endereco.CEP = texto(l, "CEP").left(8);
    Boleto.Sacado.Endereco.Bairro = texto(l, "BAIRRO");
    Boleto.Sacado.Endereco.Cidade = texto(l, "CIDADE");
    Boleto.Sacado.Endereco.Estado = texto(l, "UF").left(2);
    // G8
    Boleto.ValorDescontoAbatimento = ValorDescontoAbatimento(l);
    // G9: a title without guarantor prints none (the previous title's is not carried over).
    Boleto.ComSacadoAvalista = !nulo(l, "BANCO_CORRESPONDENTE") || inteiro(l, "IMPRIME_SACADOR_AVALISTA") == 1;
    if (Boleto.ComSacadoAvalista) {
        Boleto.SacadoAvalista.Nome = texto(l, "SACADOR_AVALISTA");
        const QString d = digitos(texto(l, "SACADOR_AVALISTA_CNPJ"));
        Boleto.SacadoAvalista.NumeroCPFCGC = d.isEmpty() ? QStringLiteral("000000000000000") : zeros(d, 14);
    }
    // G10
    if (!Q_ParametrosFinanceiro->IsEmpty())
        Boleto.ImprimeComprovanteEntrega =
            Q_ParametrosFinanceiro->FieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA")).AsInteger() == 1;
}

// Returns the abatement to show in its own field, or 0. If the observation already states it
// through its tag, the field stays at 0 so that the amount does not appear twice: with 15.00 and
// the parameter at 1, the result is 15.00 without the tag and 0 with it.
double TF_eDocImpressaoBoleto::ValorDescontoAbatimento(const QVariantMap &l) const
{
    const bool porParametro =
        !Q_ParametrosVenda->IsEmpty() &&
        Q_ParametrosVenda->FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1;
    return porParametro && !ObservacaoValorAbatimento ? numero(l, "DESCONTO_ABATIMENTO") : 0;
}

// Looks up the raw observation, tags included, for the correspondent bank if there is one, else
// for the title's bank. The account bound is the title's own in both cases, so its text can still
// win over the bank's. GeraVariaveis is always set, to 0 when no row is found, and the query is
// left open for Observacao to inspect.
QString TF_eDocImpressaoBoleto::TextoObservacao(const QVariantMap &l, const QString &BancoCorrespondente, int &GeraVariaveis)
{
    Q_Observacao->Close();
    Q_Observacao->ParamByName(QStringLiteral("BANCO"))
        .SetValue(BancoCorrespondente.isEmpty() ? l.value(QStringLiteral("CODIGO_BANCO")) : QVariant(BancoCorrespondente.toInt()));
    Q_Observacao->ParamByName(QStringLiteral("CONTA")).SetValue(l.value(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")));
    Q_Observacao->Open();
    GeraVariaveis = Q_Observacao->IsEmpty()
                        ? 0
                        : int(Q_Observacao->FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).AsInteger());
    return Q_Observacao->IsEmpty() ? QString() : Q_Observacao->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).AsString();
}

// Adds the title's observation to the instructions and returns whether there was one. The first
// lines clear the previous title's state, so on the early return LinhasHistorico finds an empty
// m_observacao and falls back to the instruction list.
bool TF_eDocImpressaoBoleto::Observacao(const QVariantMap &l, int OpcaoValor, const QString &BancoCorrespondente)
{
    Boleto.GeraObsevacaoPadraoVariaveis = 0;
    m_observacao.clear();
    int geraVariaveis = 0;
    const QString bruto = TextoObservacao(l, BancoCorrespondente, geraVariaveis);
    // Keeps the text as configured, before the tags are replaced.
    V_ObservacaoBoleto = bruto;
    // Asks the open query and not the string, because a null observation and an empty one both
    // read as empty text. Only null counts as having no observation.
    if (Q_Observacao->IsEmpty() || Q_Observacao->FieldByName(QStringLiteral("OBSERVACAO_BOLETO")).IsNull())
        return false;
    if (BancoCorrespondente != QLatin1String("320"))
        Boleto.Instrucoes << QStringLiteral("  ");
    Boleto.GeraObsevacaoPadraoVariaveis = geraVariaveis;
    m_observacao = SubstituiTags(bruto, l, OpcaoValor, geraVariaveis);
    Boleto.Instrucoes << m_observacao;
    return true;
}

// Replaces the known tags in the observation with values of the title. Tags must match exactly,
// including case, and text that matches none stays as it was. With GeraVariaveis at 1, the
// abatement and protest tags expand to whole sentences instead of bare numbers.
QString TF_eDocImpressaoBoleto::SubstituiTags(const QString &Texto, const QVariantMap &l, int OpcaoValor,
                                              int GeraVariaveis)
{
    QString t = Texto;
    // Each tag on its own: a failing lookup leaves the text as it was.
    auto troca = [&t](const QString &tag, const std::function<QString()> &valor) {
        // The value is worked out only if its tag occurs, which spares the order lookup for most
        // texts. If the lookup throws, replace() has not yet run, so t still holds the tag.
        if (!t.contains(tag))
            return;
        try {
            t.replace(tag, valor());
        } catch (const std::exception &) {
        }
    };
    const double titulo = numero(l, "SEQUENCIAL_TITULO_RECEBER");
    troca(QStringLiteral("<numero nota>"), [&] { return texto(l, "NOTA_SAIDA"); });
    // A title can be linked to several orders; the one with the lowest SEQUENCIAL_NOTA_SAIDA is
    // shown. When there is no link, the tag is replaced by the empty text.
    troca(QStringLiteral("<numero pedido>"), [&] {
        return SelectValue(QStringLiteral("SELECT p.NUMERO_PEDIDO FROM ORVIK_FIN.V_RELACIONAMENTO_TITULO_RECEB r "
                                          "JOIN ORVIK_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = r.SEQUENCIAL_PEDIDO "
                                          "WHERE r.SEQUENCIAL_TITULO_RECEBER = :T ORDER BY r.SEQUENCIAL_NOTA_SAIDA LIMIT 1"),
                           {{QStringLiteral("T"), titulo}})
            .toString();
    });
    troca(QStringLiteral("<codigo cliente>"), [&] { return texto(l, "CODIGO_CLIENTE"); });
    troca(QStringLiteral("<codigo agente>"), [&] { return texto(l, "CODIGO_REPRESENTANTE"); });
    // Must be read before the next call, which removes the tag from t. ValorDescontoAbatimento
    // uses the flag afterwards.
    ObservacaoValorAbatimento = t.contains(QLatin1String("<valor abatimento>"));
    troca(QStringLiteral("<valor abatimento>"), [&] {
        const double v = numero(l, "DESCONTO_ABATIMENTO");
        const QString valor = FormatFloat(QStringLiteral(",0.00"), v);
        // With GeraVariaveis at 1, an abatement of 50 prints the whole sentence and one of 0
        // prints nothing; so does any OpcaoValor other than 0. Otherwise the formatted amount
        // stands alone, even when it is zero.
        if (GeraVariaveis != 1)
            return valor;
        return v > 0 && OpcaoValor == 0 ? tr(" Conceder Abatimento de R$") + valor + tr(" sobre o Valor do Título")
                                        : QString();
    });
    troca(QStringLiteral("<valor_multa>"), [&] { return dinheiro(numero(l, "VALOR_MULTA")); });
    // Recorded before the replacement for the same reason as the abatement flag. For 5 days the
    // tag becomes either "5" or the sentence about protest after 5 days; for 0 it becomes "0" or
    // nothing.
    ObservacaoDiasProtesto = t.contains(QLatin1String("<dias protesto>"));
    troca(QStringLiteral("<dias protesto>"), [&] {
        const int dias = inteiro(l, "DIAS_PROTESTO");
        if (GeraVariaveis != 1)
            return QString::number(dias);
        return dias > 0 ? tr("Sujeito a Protesto após ") + QString::number(dias) + tr(" dias do Vencimento") : QString();
    });
    // The spelling with a space gives the same value as the one with an underscore above. <multa>
    // and <percentual multa> likewise both read MULTA.
    troca(QStringLiteral("<valor multa>"), [&] { return dinheiro(numero(l, "VALOR_MULTA")); });
    troca(QStringLiteral("<multa>"), [&] { return dinheiro(numero(l, "MULTA")); });
    troca(QStringLiteral("<percentual multa>"), [&] { return dinheiro(numero(l, "MULTA")); });
    troca(QStringLiteral("<valor mora diaria>"), [&] { return dinheiro(numero(l, "MORA_DIARIA")); });
    troca(QStringLiteral("<percentual mora diaria>"), [&] { return dinheiro(numero(l, "PERCENTUAL_MORA_DIARIA")); });
    troca(QStringLiteral("<valor desconto>"), [&] { return dinheiro(numero(l, "VALOR_DESCONTO")); });
    troca(QStringLiteral("<percentual desconto>"), [&] { return dinheiro(numero(l, "DESCONTO")); });
    troca(QStringLiteral("<data desconto>"), [&] {
        // A missing date is replaced by empty text, so no tag or made-up date reaches the boleto.
        const QDate d = dataDe(l, "DATA_DESCONTO");
        return d.isValid() ? DateToStr(d) : QString();
    });
    troca(QStringLiteral("<data protesto>"), [&] { return texto(l, "DATA_PROTESTO"); });
    return t;
}

// Adds the standard sentences that depend on billing method, bank and observation. At most one
// branch of the chain applies, and methods other than METODO_E get nothing from it except in the
// METODO_B and METODO_H cases. Under METODO_E the standard texts appear only when there is no
// observation.
void TF_eDocImpressaoBoleto::TextosFixos(const QVariantMap &l, int OpcaoValor, bool ComObservacao, bool Laser,
                                         const QString &CnpjCedente)
{
    QStringList &in = Boleto.Instrucoes;
    const int banco = inteiro(l, "CODIGO_BANCO");
    const QString multa = receivables::boleto::MultaImpressa(numero(l, "MULTA"), Calculo_Multa);
    // The limit itself belongs to the longer term: a title of 300.00 prints 20 days and one of
    // 300.01 prints 5.
    if (!Laser && Metodo_Faturamento == QLatin1String("METODO_B") && inteiro(l, "EMPRESA_LOCAL") == 1) {
        in << QStringLiteral("  ")
           << (numero(l, "VALOR") > 300 ? tr("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                        : tr("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
           << QStringLiteral("  ") << tr("C.N.P.J./CEDENTE - ") + CnpjCedente << QStringLiteral("  ");
        // Two blanks stand in for the spacer and text Observacao would have added. The list has 2
        // + 5 + 1 = 8 lines with an observation and 5 + 2 + 1 = 8 without; a correspondent bank
        // 320 has no spacer and so one line fewer.
        if (!ComObservacao)
            in << QStringLiteral("  ") << QStringLiteral("  ");
        in << QStringLiteral("(") + texto(l, "CODIGO_CLIENTE_REPRESENTANTE") + tr(") (NF: ") + texto(l, "NOTA_SAIDA") +
                  QStringLiteral(")");
    } else if (Metodo_Faturamento != QLatin1String("METODO_E") || ComObservacao) {
        if (Metodo_Faturamento == QLatin1String("METODO_H") && banco == 107) {
            Boleto.EspecieDocumento = QStringLiteral("FAT");
            if (OpcaoValor != 2)
                in << tr("Após o vencimento cobrar R$") +
                          FormatFloat(QStringLiteral(",0.00"), numero(l, "VALOR") * numero(l, "MULTA")) +
                          tr(" diários, referentes a mora.");
            in << tr("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
        }
    } else if (banco == 453) {
        Boleto.EspecieDocumento = QStringLiteral("FAT");
        if (OpcaoValor != 2)
            in << tr("Apos o vencimento cobrar ") + multa;
        in << tr("Sujeito a protesto apos 05 dias do vencimento");
    } else if (Boleto.Cedente.ContaBancaria.BancoCorrespondente != QLatin1String("320")) {
        Boleto.EspecieDocumento = QStringLiteral("FAT");
        // Bank 1 gets the document type FAT but none of the standard sentences.
        if (banco != 1) {
            if (OpcaoValor != 2)
                in << tr("Apos o vencimento cobrar ") + multa;
            in << tr("***Ordem de pagamento nao quita o boleto***");
            if (!ObservacaoDiasProtesto)
                in << tr("Sujeito a protesto apos 03 dias do vencimento");
        }
    }
    // Independent of the chain above and added last. It explains the amount of a boleto for which
    // PreencheLayout left out discount and interest.
    if (!Laser && OpcaoValor == 2)
        in << tr("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
           << tr("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
}

// Returns exactly eight texts of at most 70 characters, one for each LINHA_INSTRUCAO column. An
// observation is preferred and cut into sentences; without one the first eight instruction lines
// are taken.
QStringList TF_eDocImpressaoBoleto::LinhasHistorico(const QString &Observacao, const QStringList &Instrucoes)
{
    QStringList linhas;
    if (!Observacao.trimmed().isEmpty()) {
        QString resto = Observacao;
        // Line breaks go first so that a sentence running over two lines is treated as one piece.
        resto.remove(u'\r').remove(u'\n');
        for (int k = 0; k < 8; ++k) {
            // Each piece runs up to and including the next period. "Primeira. Segunda." gives
            // "Primeira.", "Segunda." and six empty texts, which keep the count at eight.
            const qsizetype ponto = resto.indexOf(u'.');
            if (ponto < 0) {
                linhas << QString();
                continue;
            }
            linhas << resto.left(ponto + 1).trimmed().left(70);
            resto = resto.mid(ponto + 1);
        }
    } else {
        // value(k) returns an empty text past the end of the list, so fewer than eight
        // instructions need no special case.
        for (int k = 0; k < 8; ++k)
            linhas << Instrucoes.value(k).left(70);
    }
    return linhas;
}

// Stores the generated PDF with its instruction lines. Without a Serasa item it adds a history row
// and updates the title's typeable line; with one it updates only that item and leaves the title
// and its history alone.
void TF_eDocImpressaoBoleto::GravaHistorico(const QVariantMap &l, const QString &Origem, const QString &Justificativa,
                                            const receivables::boleto::TLayoutBoleto::Arquivo &Arquivo,
                                            const QStringList &Linhas)
{
    // The file is read before the transaction starts, so an unreadable PDF raises its error with
    // nothing written.
    QFile f(Arquivo.Caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(tr("Não foi possível ler o boleto gerado: ") + Arquivo.Caminho);
    const QByteArray bytes = f.readAll();
    const QString nome = NomeArquivoValido(QFileInfo(Arquivo.Caminho).fileName());
    Database &db = *Q_Boleto->GetDatabase();
    // The history and the title's typeable line go together.
    Transaction tx(db);
    Query q;
    q.SetDatabase(&db);
    if (qFuzzyIsNull(ID_SERASA_PEFIN_ITEM)) {
        q.SQL.SetText(QStringLiteral(
            "INSERT INTO ORVIK_FIN.TITULO_RECEBER_BOLETO (SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO, "
            "USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2, "
            "LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4, LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7, "
            "LINHA_INSTRUCAO_8, MENSAGEM_COMPLETA) VALUES (:TITULO, :NOME, :ARQUIVO, SESSION_USER, LOCALTIMESTAMP(0), "
            ":ORIGEM, :VALOR, :JUSTIFICATIVA, :L1, :L2, :L3, :L4, :L5, :L6, :L7, :L8, :MENSAGEM)"));
        q.ParamByName(QStringLiteral("TITULO")).SetValue(l.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
        q.ParamByName(QStringLiteral("ORIGEM")).SetAsString(Origem);
        q.ParamByName(QStringLiteral("VALOR")).SetValue(l.value(QStringLiteral("VALOR")));
        q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(Justificativa);
        // Holds the full instruction text of the file, one instruction to a line, next to the
        // eight columns that are cut to 70 characters.
        q.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(Arquivo.Instrucoes.join(u'\n'));
    } else {
        q.SQL.SetText(QStringLiteral(
            "UPDATE ORVIK_FIN.SERASA_PEFIN_ITEM SET BOLETO_IMPRESSO = :ARQUIVO, NOME_ARQUIVO = :NOME, "
            "LINHA_DIGITAVEL = :LINHA, LOCAL_PAGAMENTO = :LOCAL, LINHA_INSTRUCAO_1 = :L1, LINHA_INSTRUCAO_2 = :L2, "
            "LINHA_INSTRUCAO_3 = :L3, LINHA_INSTRUCAO_4 = :L4, LINHA_INSTRUCAO_5 = :L5, LINHA_INSTRUCAO_6 = :L6, "
            "LINHA_INSTRUCAO_7 = :L7, LINHA_INSTRUCAO_8 = :L8 WHERE ID_SERASA_PEFIN_ITEM = :ITEM"));
        q.ParamByName(QStringLiteral("LINHA")).SetAsString(Boleto.LinhaDigitavel());
        q.ParamByName(QStringLiteral("LOCAL")).SetAsString(Boleto.LocalPagamento.left(70));
        q.ParamByName(QStringLiteral("ITEM")).SetAsFloat(ID_SERASA_PEFIN_ITEM);
    }
    // These parameters are common to both statements, so the INSERT and the UPDATE must both keep
    // the names NOME, ARQUIVO and L1 to L8.
    q.ParamByName(QStringLiteral("NOME")).SetAsString(nome);
    q.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(bytes);
    for (int k = 0; k < 8; ++k)
        q.ParamByName(QStringLiteral("L%1").arg(k + 1)).SetAsString(Linhas.value(k));
    q.ExecSQL();
    // Same test as above: only a row added to the history goes with a new typeable line on the
    // title.
    if (qFuzzyIsNull(ID_SERASA_PEFIN_ITEM)) {
        Query t;
        t.SetDatabase(&db);
        t.SQL.SetText(QStringLiteral("UPDATE ORVIK_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA "
                                     "WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
        t.ParamByName(QStringLiteral("LINHA")).SetAsString(Boleto.LinhaDigitavel());
        t.ParamByName(QStringLiteral("TITULO")).SetValue(l.value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
        t.ExecSQL();
    }
    // An exception in either statement leaves before this point, so a history row is never
    // committed without the title's line.
    tx.Commit();
}

// Writes the latest stored boleto of a title into the temporary folder and returns its path. Each
// failure, whether no row, a database error or a file that cannot be written, comes back as an
// empty path, which GerarBoleto answers by generating the boleto and ImprimeBoletoGerado by
// returning false.
QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo)
{
    try {
        // DATA_CRIACAO is stored without fractions of a second, so two boletos of the same second
        // tie and the higher ID decides which one is the latest.
        const QVariantMap r = SelectRow(
            QStringLiteral("SELECT NOME_ARQUIVO, BOLETO_IMPRESSO FROM ORVIK_FIN.TITULO_RECEBER_BOLETO "
                           "WHERE SEQUENCIAL_TITULO_RECEBER = :T ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC "
                           "LIMIT 1"),
            {{QStringLiteral("T"), SequencialTitulo}});
        if (r.isEmpty())
            return {};
        QString nome = QFileInfo(r.value(QStringLiteral("NOME_ARQUIVO")).toString()).fileName();
        // Only for rows stored without a name. Title 123 gets "Tit123" followed by 17 digits of
        // date and time down to the millisecond, and ".pdf".
        if (nome.trimmed().isEmpty())
            nome = QStringLiteral("Tit") + QString::number(qint64(SequencialTitulo)) +
                   QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmsszzz")) + QStringLiteral(".pdf");
        // A stored name is only a file name: no folder of it is ever used.
        const QString caminho = QDir(Pasta()).filePath(NomeArquivoValido(nome).replace(u'/', u'-'));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        const QByteArray bytes = r.value(QStringLiteral("BOLETO_IMPRESSO")).toByteArray();
        // A short write counts as failure, so a truncated PDF is never handed on.
        if (f.write(bytes) != bytes.size())
            return {};
        return caminho;
    } catch (const std::exception &) {
        return {};
    }
}

// Opens or prints the boleto already stored and never generates one. False means that none could
// be loaded or that the shell call failed.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar)
{
    try {
        const QString arquivo = carregarBoleto(SequencialTitulo);
        if (arquivo.isEmpty())
            return false;
        if (Visualizar)
            CurrentShell().Open(arquivo);
        else
            CurrentShell().Print(arquivo);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Merges the collected files into one PDF and opens or prints it. Having nothing to merge is
// reported to the user but, without the title-screen flag, still counts as success.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList &Boletos)
{
    try {
        QString juntado;
        // The target is given relative to the system's temporary folder: with Pasta() at /tmp/abc
        // it is "abc/Merge.pdf". The path of the result comes back in juntado, and an empty one
        // means that nothing was merged.
        JuntaPDFs(Boletos, QDir(QDir::tempPath()).relativeFilePath(QDir(Pasta()).filePath(QStringLiteral("Merge.pdf"))),
                  juntado);
        if (juntado.isEmpty()) {
            const QString m = tr("Nenhum Boleto a Ser Impresso!");
            if (ImpressaoBoletoPelaTelaTituloReceber)
                throw Error(m);
            MessageDlg(m, MsgDlgType::mtInformation, mbOK);
            return true;
        }
        // The user's own setting can force viewing: V opens the file even when Imprimir asks for
        // printing. A user without a record gives an empty mode, and Imprimir alone decides.
        const QString modo =
            SelectValue(QStringLiteral("SELECT MODO_EMISSAO_DOCUMENTO_EDOC FROM ORVIK_RH.FUNCIONARIO "
                                       "WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))"),
                        {{QStringLiteral("USUARIO"), RetornaUsuarioBanco()}})
                .toString();
        if (modo == QLatin1String("V") || Imprimir == 0)
            CurrentShell().Open(juntado);
        else
            CurrentShell().Print(juntado);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Prints the titles directly from the layout. No PDF is stored, no e-mail is sent and the approval
// state is not checked, but each title still gets its number from the server. The titles are
// selected by the server's date, whereas GerenciarGeracaoBoleto uses the local one.
void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(QObject * /*Sender*/)
{
    AbreTitulos(QStringLiteral("A"), 0, RetornaDataHoraServidor().date(), QStringLiteral(" ORDER BY t.nota_saida "), true);
    // An empty selection ends quietly here, while GerarBoleto reports it.
    if (Q_Boleto->IsEmpty())
        return;
    Q_Boleto->First();
    const QVariantMap primeira = linhaAtual(*Q_Boleto);
    VerificaPrimeiroTitulo(primeira);
    AbreParametros(primeira);
    for (Q_Boleto->First(); !Q_Boleto->Eof(); Q_Boleto->Next()) {
        const QVariantMap l = linhaAtual(*Q_Boleto);
        AbreDadosAgencia(l);
        QString nossoNumero =
            receivables::GeraNossoNumero(*Q_Boleto->GetDatabase(), qint64(numero(l, "SEQUENCIAL_TITULO_RECEBER")));
        VerificaFaixa(l);
        // Same split as in GeraTitulo, including the number of bank 104 without its first
        // character, so a change to one belongs in the other too.
        if (inteiro(l, "UTILIZA_COBREBEMX") == 1) {
            if (inteiro(l, "CODIGO_BANCO") == 104)
                nossoNumero = nossoNumero.mid(1);
            ImprimeComponente(l, nossoNumero);
            continue;
        }
        PreencheLayout(l, 0, nossoNumero, true);
        // Imprimir at 0 is the same condition under which ImprimeBoletosGerados opens its file
        // instead of printing it.
        Boleto.Imprime(this, Imprimir == 0);
    }
}

// Builds an account and a document for the boleto component and prints them, without filling
// Boleto. It is the counterpart of PreencheLayout for titles with UTILIZA_COBREBEMX, and it adds
// no history row and sends no notification itself.
void TF_eDocImpressaoBoleto::ImprimeComponente(const QVariantMap &l, const QString &NossoNumero)
{
    using receivables::TContaCobreBem;
    using receivables::TDocumentoCobreBem;
    const QString imagens = Q_ParametrosFinanceiro->IsEmpty()
                                ? QString()
                                : Q_ParametrosFinanceiro->FieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX")).AsString();
    // The image folder is a requirement for the component, so the operation stops here before any
    // data is assembled.
    if (imagens.trimmed().isEmpty()) {
        if (ImpressaoBoletoPelaTelaTituloReceber)
            throw Error(tr("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"));
        MessageDlg(tr("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "), MsgDlgType::mtError,
                   mbOK);
        Abort();
    }
    AbreDadosAgencia(l);
    const QVariantMap agencia = Q_DadosAgencia->IsEmpty() ? QVariantMap() : linhaAtual(*Q_DadosAgencia);
    TContaCobreBem conta;
    conta.CodigoBanco = QString::number(inteiro(l, "CODIGO_BANCO"));
    conta.CodigoAgencia = texto(agencia, "CODIGO_AGENCIA_DEFAULT");
    // Agency 1234 with digit 5 becomes "1234-5"; a blank digit adds no hyphen.
    if (!texto(agencia, "DIGITO_AGENCIA_DEFAULT").trimmed().isEmpty())
        conta.CodigoAgencia += u'-' + texto(agencia, "DIGITO_AGENCIA_DEFAULT");
    conta.NumeroContaCorrente = texto(l, "CONTA_CORRENTE_DEFAULT") + u'-' + texto(l, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.CodigoCedente = texto(l, "CODIGO_CEDENTE_FORMATADO").trimmed();
    conta.InicioNossoNumero = QStringLiteral("1");
    conta.FimNossoNumero = QStringLiteral("4");
    conta.ProximoNossoNumero = QStringLiteral("2");
    receivables::PadroesContaComponente(conta, texto(l, "EMAIL_FINANCEIRO"), texto(l, "NOME_EMPRESA"), imagens);
    // Set after the defaults have been applied, so this subject stands whatever they contain.
    conta.Assunto = tr("Boleto de Cobrança");
    const QString html =
        SelectValue(QStringLiteral("SELECT HTML_BOLETO_COBREBEMX FROM ORVIK_FIN.BANCO WHERE CODIGO_BANCO = :B"),
                    {{QStringLiteral("B"), l.value(QStringLiteral("CODIGO_BANCO"))}})
            .toString();
    // A bank with its own HTML gets the personalised receipt layout that uses it; the others get
    // the fixed layout.
    if (!html.isEmpty()) {
        conta.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        conta.HTMLReciboPersonalizado = html;
    } else {
        conta.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }

    TDocumentoCobreBem d;
    d.NumeroDocumento = NomeArquivoValido(texto(l, "NUMERO_TITULO"));
    receivables::PreenchePagadorDocumento(d, [&l](const char *coluna) { return texto(l, coluna); });
    d.DataDocumento = d.DataProcessamento = DateToStr(QDate::currentDate());
    // With no due date the field is left as it is, so no invalid date is formatted.
    if (!nulo(l, "DATA_VENCIMENTO"))
        d.DataVencimento = DateToStr(dataDe(l, "DATA_VENCIMENTO"));
    d.ValorDocumento = numero(l, "VALOR");
    // The component accepts a percentage as such, so under METODO_C MORA_DIARIA is passed on
    // unconverted, where PreencheLayout has to turn it into an amount.
    if (Calculo_Mora != QLatin1String("METODO_C"))
        d.ValorJurosDiaAtraso = numero(l, "MORA_DIARIA");
    else
        d.PercentualJurosDiaAtraso = numero(l, "MORA_DIARIA");
    // MULTA is an amount under METODO_C only (pkg_titulo_receber.multa_em_valor).
    if (receivables::boleto::MultaEmValor(Calculo_Multa))
        d.valorMultaAtraso = numero(l, "MULTA");
    else
        d.PercentualMultaAtraso = numero(l, "MULTA");
    d.ValorOutrosAcrescimos = 0;
    d.Demonstrativo.clear();
    // The observation of the bank the layout holds as correspondent, else the title's.
    int geraVariaveis = 0;
    const QString bruto = TextoObservacao(l, Boleto.Cedente.ContaBancaria.BancoCorrespondente, geraVariaveis);
    // Comes before ValorDescontoAbatimento for its side effect: replacing the tags records whether
    // the text already states the abatement.
    d.InstrucoesCaixa = bruto.isEmpty() ? QString() : SubstituiTags(bruto, l, 0, geraVariaveis);
    d.ValorDesconto = ValorDescontoAbatimento(l);
    d.EmailSacadoNome = d.NomeSacado;
    d.EmailSacadoEndereco.clear();
    d.Imprime = d.EnviaEmail = d.GravaRemessa = 0;
    d.NossoNumero = NossoNumero;
    receivables::TComponenteBoleto &componente = receivables::ComponenteBoleto();
    // A number no longer than the mask is taken to lack its check digit, and the component is
    // asked to work it out. With a mask of 10 characters, a number of 10 sets the flag and one of
    // 11 does not.
    if (!NossoNumero.isEmpty() && NossoNumero.size() < componente.MascaraNossoNumero().size() + 1)
        d.CalculaDacNossoNumero = true;
    // toLongLong() returns 0 for text that is not a number as well as for zeros, so "0000" and
    // "12A" are both refused, as is a value too large for 64 bits.
    if (NossoNumero.trimmed().isEmpty() || NossoNumero.toLongLong() == 0) {
        // Only this title goes without boleto: the run goes on.
        const QString m = tr("Nosso Número em branco ou Inválido (") + NossoNumero + QStringLiteral(")");
        if (ImpressaoBoletoPelaTelaTituloReceber)
            throw Error(m);
        MessageDlg(m, MsgDlgType::mtError, mbOK);
        return;
    }
    componente.ImprimeBoletosSemPreview(conta, {d});
}
