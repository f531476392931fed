/*
 * Creates further instalments of a stored title by copying its row under new keys, numbers and, if
 * asked, due dates. B_OKClick does the work: it checks the count, asks, saves the editor's pending
 * changes, then runs one pass per instalment that numbers it, looks for a duplicate and inserts it
 * in a transaction of its own. The source title is not one of the count: 3 gives three titles
 * besides it. v_new_sequencial holds the key of the last instalment created, and v_numero_titulo
 * the last number tried.
 */
#include "receivables/titles/U_GerarParcelasContasReceber.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QDate>
#include <QLabel>

using namespace orvik;

namespace {

// The stored title's columns an instalment copies; it starts open and without a
// bank number, a settlement or its users.
const char *const kCopia =
    "INSERT INTO /*PRG #4050*/ ORVIK_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO,\n"
    "       DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA,\n"
    "       SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_TIPO_BAIXA,\n"
    "       CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR,\n"
    "       MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_RECEBIDO, ORIGEM, JUSTIFICATIVA,\n"
    "       USUARIO_BAIXA, COMISSAO, TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA,\n"
    "       NUMERO_TITULO_BANCO, DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX,\n"
    "       CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,\n"
    "       BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA,\n"
    "       ID_CONTRATO, ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO)\n"
    "SELECT :SEQUENCIAL, :NUMERO, :VENCIMENTO, :VENCIMENTO, SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA,\n"
    "       SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, NULL,\n"
    "       CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR,\n"
    "       MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, NULL, 0, ORIGEM, JUSTIFICATIVA,\n"
    "       NULL, COMISSAO, TERMO_RESPONSABILIDADE, NULL, NULL,\n"
    "       '.', DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX,\n"
    "       CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE,\n"
    "       BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA,\n"
    "       ID_CONTRATO, ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO\n"
    "  FROM ORVIK_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO";

} // namespace

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe *editor)
    : TCF_GerarParcelasContasReceber(editor), m_editor(editor)
{
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
    RG_Metodo->OnClick = [this](QObject *s) { RG_MetodoClick(s); };
    Edit_Parcelas->OnExit = [this](QObject *s) { Edit_ParcelasExit(s); };
}

// The key is cleared so that it can only name an instalment created since this showing.
// RG_MetodoClick is called directly so that the visible fields match the chosen method before the
// first click.
void TF_GerarParcelasContasReceber::FormShow(QObject *Sender)
{
    TCF_GerarParcelasContasReceber::FormShow(Sender);
    v_new_sequencial = 0;
    RG_MetodoClick(RG_Metodo);
    Edit_Parcelas->setFocus();
}

void TF_GerarParcelasContasReceber::RG_MetodoClick(QObject *)
{
    // "Fixo" keeps the first due date; "Projeção Dias" steps by the interval.
    const bool fixo = RG_Metodo->ItemIndex() == 0;
    Label_TituloVencimento->setVisible(fixo);
    Label_Vencimento->setVisible(fixo);
    Label_Prazo->setVisible(!fixo);
    Edit_Prazo->setVisible(!fixo);
}

// A blank count is refused on leaving the field; the value labels appear only once something was
// typed. Whether it is a number is checked later, in B_OKClick.
void TF_GerarParcelasContasReceber::Edit_ParcelasExit(QObject *)
{
    if (Edit_Parcelas->Text().trimmed().isEmpty()) {
        MessageDlg(tr("Digite a quantidade de parcelas !"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    Label_TituloValorParcela->setVisible(true);
    Label_ValorParcela->setVisible(true);
}

void TF_GerarParcelasContasReceber::B_OKClick(QObject *)
{
    // The count is parsed before the question, so text that is not an integer stops here with
    // nothing saved or created.
    const QString contagem = Edit_Parcelas->Text().trimmed();
    bool ok = false;
    const int quantidade = contagem.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(contagem));
    if (MessageDlg(tr("Confirma a criação das parcelas?"), MsgDlgType::mtInformation, mbYesNo) != mrYes)
        return;
    // The copy reads the title from the table, not from the editor, so a row still in insert or
    // edit has to be saved first. Otherwise the instalments would miss the pending changes, or a
    // new title would not be found at all.
    Query &titulo = *m_editor->MainTable;
    if (titulo.State() == DataSetState::Insert || titulo.State() == DataSetState::Edit)
        m_editor->Grava();
    const bool projecao = RG_Metodo->ItemIndex() == 1;
    const int prazo = Edit_Prazo->Text().trimmed().toInt();
    const QVariant chave = titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    // A company without a parameters row, or with a null separator there, uses "-".
    const QVariantMap t = SelectRow(QStringLiteral("SELECT T.NUMERO_TITULO, T.CODIGO_EMPRESA, T.DATA_VENCIMENTO_ORIGINAL,\n"
                                                   "       COALESCE(P.SEPARADOR_SUFIXO_PARCELA, '-') SEPARADOR\n"
                                                   "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
                                                   "  LEFT JOIN ORVIK_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
                                                   " WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
                                    {{QStringLiteral("CHAVE"), chave}});
    const double empresa = t.value(QStringLiteral("CODIGO_EMPRESA")).toDouble();
    QDate vencimento = t.value(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).toDate();
    QString prefixo;
    int parcela = 0;
    for (int i = 1; i <= quantidade; ++i) {
        // The step builds on the previous pass, starting from the original due date: 10 January
        // with 30 days gives 9 February, then 11 March in a common year. Without projection, every
        // instalment keeps the original date.
        if (projecao)
            vencimento = vencimento.addDays(prazo);
        const qint64 sequencial = qint64(::RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_TITULO_RECEBER")));
        // Only the first pass reads the source number; later ones count on from it. With separator
        // "-", "1234/1" becomes "1234-1", giving prefix "1234" and instalment 1, so the new titles
        // are numbered 2, 3 and so on. An empty instalment part counts as 1 and also leads to 2,
        // while a part that is not an integer starts the count at 1.
        if (i == 1) {
            // The number read with the company's separator: prefix, instalment, the rest.
            const QVariantMap d = SelectRow(
                QStringLiteral("SELECT /*PRG #6085*/\n"
                               "       CASE WHEN STRPOS(X.N, X.S) = 0 THEN '' ELSE SPLIT_PART(X.N, X.S, 1) END PREFIXO,\n"
                               "       CASE WHEN STRPOS(X.N, X.S) = 0 THEN X.N ELSE SPLIT_PART(X.N, X.S, 2) END PARCELA\n"
                               "  FROM (SELECT REPLACE(REPLACE(:NUMERO, '/', :SEPARADOR), '-', :SEPARADOR) N,\n"
                               "               CAST(:SEPARADOR AS varchar) S) X"),
                {{QStringLiteral("NUMERO"), t.value(QStringLiteral("NUMERO_TITULO")).toString().trimmed()},
                 {QStringLiteral("SEPARADOR"), t.value(QStringLiteral("SEPARADOR")).toString()}});
            prefixo = d.value(QStringLiteral("PREFIXO")).toString();
            QString parte = d.value(QStringLiteral("PARCELA")).toString().trimmed();
            if (parte.isEmpty())
                parte = QStringLiteral("1");
            bool inteiro = false;
            const int n = parte.toInt(&inteiro);
            parcela = inteiro ? n + 1 : 1;
        } else {
            ++parcela;
        }
        v_numero_titulo = ::FormataNumeroTituloReceber(prefixo, QString(), QString(), empresa, parcela);
        // A duplicate has the new number together with the source title's company, kind, issue
        // date and client. The join to T supplies those four values from the stored row.
        const bool existe =
            SelectValue(QStringLiteral("SELECT /*PRG #4050*/ 1 FROM ORVIK_FIN.TITULO_RECEBER X\n"
                                       "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = :CHAVE\n"
                                       " WHERE X.NUMERO_TITULO = :NUMERO AND X.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
                                       "   AND X.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                                       "   AND X.DATA_EMISSAO = T.DATA_EMISSAO AND X.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
                        {{QStringLiteral("CHAVE"), chave}, {QStringLiteral("NUMERO"), v_numero_titulo}})
                .isValid();
        // The refusal ends the whole run, but instalments from earlier passes stay: if the third
        // is refused, two remain and v_new_sequencial keeps the key of the second.
        if (existe) {
            MessageDlg(tr("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data "
                          "emissão, espécie e empresa!"),
                       MsgDlgType::mtWarning, mbOK);
            return;
        }
        try {
            // Its own commit when none is open; a savepoint inside a caller's transaction.
            Transaction tx(*titulo.GetDatabase());
            ::InsereClausulaIn(33, double(sequencial));
            // The INSERT ... SELECT takes key, number and both due dates from the parameters and
            // the other copied values from the source row. VALOR comes across whole: three
            // instalments of a 300.00 title are three titles of 300.00.
            Query insere;
            insere.SetDatabase(titulo.GetDatabase());
            insere.SQL.SetText(QString::fromUtf8(kCopia));
            insere.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsInteger(sequencial);
            insere.ParamByName(QStringLiteral("NUMERO")).SetAsString(v_numero_titulo);
            insere.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDate(vencimento);
            insere.ParamByName(QStringLiteral("TITULO")).SetValue(chave);
            insere.ExecSQL();
            tx.Commit();
        } catch (...) {
            // A failure clears the key even when earlier passes succeeded, and the error goes on
            // to the caller.
            v_new_sequencial = 0;
            throw;
        }
        // Set only after Commit, so it does not name an instalment whose insert failed.
        v_new_sequencial = sequencial;
    }
    MessageDlg(tr("Parcelas geradas com sucesso !"), MsgDlgType::mtWarning, mbOK);
    Edit_Parcelas->setFocus();
}
