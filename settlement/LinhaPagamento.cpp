/*
 * Moves data between the current payment line and the widgets of the dialog that edits it, and
 * checks the commitment codes entered there. The two search functions focus their edit, let
 * EscolheNaLinha write the chosen code into the line, and then call the exit step handed in by the
 * dialog. The exit steps read the code back from the line, show its description, and then date the
 * line or refuse the commitment. contaDaEmpresa gives the search list and the check of a single
 * commitment the same account condition. Nothing here posts the line.
 */
#include "settlement/LinhaPagamento.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "settlement/C_DetalheAcertoFormaPagamento.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>

using namespace orvik;

namespace settlement {

namespace {

// The ledger account that `coluna` names, of :EMPRESA or of a company whose
// branch company it is, without child accounts.
QString contaDaEmpresa(const QString &coluna)
{
    // Both sides are cast to text, so the comparison does not depend on the column types. The join
    // can return a commitment several times when more than one accepted company has the account,
    // so its users must cope with repeats: one adds DISTINCT, the other LIMIT 1. `coluna` is
    // pasted into the statement and must be a column name, never typed input.
    return QStringLiteral(" JOIN ORVIK_FIS.CONTA_CONTABIL CC ON CAST(CC.CONTA AS VARCHAR) = CAST(%1 AS VARCHAR)\n"
                          "  AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA\n"
                          "       FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                          "  AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
        .arg(coluna);
}

QString descricao(const QString &tabela, const QString &chave, const QVariant &valor)
{
    return RetornaValorCampo(tabela, QStringLiteral("DESCRICAO"), chave, QString(), valor).toString();
}

} // namespace

void MostraLinhaPagamento(TCF_DetalheAcertoFormaPagamento &d, Query &l, int planoContasUnificado)
{
    d.Q_EspecieTitulo->Close();
    d.Q_EspecieTitulo->Open();
    d.DBLookupComboBox1->SetKeyValue(l.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    // A line being inserted leaves the date control as it stands; an exit step such as
    // SaidaFormaPagamentoDoDia sets it once a form is given.
    if (l.State() != DataSetState::Insert) {
        // Only form 99 has a due date of its own; the others follow their days.
        const bool livre = l.FieldByName("CODIGO_FORMA_PAGAMENTO").AsInteger() == 99;
        d.DBDate_DATA->setReadOnly(!livre);
        d.DBDate_DATA->setEnabled(livre);
    }
    d.Label_Empenho->setText(planoContasUnificado == 1
                                 ? QCoreApplication::translate("TF_DetalheAcertoFormaPagamento", "Conta Contábil")
                                 : QCoreApplication::translate("TF_DetalheAcertoFormaPagamento", "Empenho"));
    d.lblFormaPagamento->setText(descricao(QStringLiteral("ORVIK_MAT.FORMA_PAGAMENTO"),
                                           QStringLiteral("CODIGO_FORMA_PAGAMENTO"),
                                           l.FieldByName("CODIGO_FORMA_PAGAMENTO").Value()));
    d.lblEmpenho->setText(descricao(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"),
                                    l.FieldByName("CODIGO_EMPENHO").Value()));
}

bool EscolheNaLinha(Query &linha, const QString &campo, const QString &sql, const QVariantMap &params)
{
    // Without the search window nothing can be chosen, and the caller gets the same false as after
    // a cancel.
    if (!F_PesquisaGlobal5)
        return false;
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString(), params);
    if (codigo.isNull())
        return false;
    // Only a browsing line is put into edit; one already being inserted or changed keeps its
    // state.
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    linha.FieldByName(campo).SetValue(codigo);
    return true;
}

QString SqlPesquisaFormaPagamento()
{
    return QStringLiteral("SELECT /*PRG# 3312*/ CODIGO_FORMA_PAGAMENTO \"Código\",DESCRICAO \"Descrição\" "
                          "FROM ORVIK_MAT.FORMA_PAGAMENTO");
}

// An unknown code gives an empty map: the label is cleared, and a caller that reads DIAS from the
// map as a number gets 0.
QVariantMap LeFormaPagamento(const Field &codigo, QLabel *rotulo)
{
    const QVariantMap forma = SelectRow(QStringLiteral("SELECT /*PRG# 3312*/ DESCRICAO, DIAS FROM ORVIK_MAT.FORMA_PAGAMENTO\n"
                                                       " WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO"),
                                        {{"CODIGO", codigo.AsFloat()}});
    rotulo->setText(forma.value("DESCRICAO").toString());
    return forma;
}

QString SqlPesquisaEmpenhoLinha(bool planoContasUnificado)
{
    // The commitments sit in a sub-select named X, so that the account join can be appended after
    // it and refer to its quoted column.
    QString sql = QStringLiteral(" SELECT X.* FROM( select /*PRG# 3312*/ codigo_empenho \"Código\", descricao "
                                 "\"Descrição\" from orvik_ger.empenho   where codigo_grupo_empenho = :GRUPO_EMPENHO    "
                                 "And ativo = 1   And tipo_empenho_financeiro = 1      )X ");
    if (planoContasUnificado) {
        sql += contaDaEmpresa(QStringLiteral("X.\"Código\""));
        // The searched text must match the start of the statement exactly, with its leading space
        // and capitals. Otherwise DISTINCT is not added and a commitment whose account exists in
        // two accepted companies is listed twice.
        sql.replace(QStringLiteral(" SELECT X.*"), QStringLiteral(" SELECT DISTINCT X.*"));
    }
    return sql;
}

bool EmpenhoContaDaEmpresa(const QVariant &empenho, const QVariant &empresa)
{
    // A null commitment equals no row in SQL, so the answer is then false.
    return !SelectValue(QStringLiteral("SELECT /*PRG# 3331*/ 1 FROM ORVIK_GER.EMPENHO E")
                            + contaDaEmpresa(QStringLiteral("E.CODIGO_EMPENHO"))
                            + QStringLiteral("\n WHERE E.CODIGO_EMPENHO = :CONTA AND NVL(E.ATIVO, 0) = 1\n"
                                             "   AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1\n LIMIT 1"),
                        {{"CONTA", empenho}, {"EMPRESA", empresa}})
                .isNull();
}

void SaidaEmpenhoLinha(const Field &codigo, QLabel *rotulo, QWidget *edit, const QString &textoDigitado)
{
    // A null or 0 code leaves the label with its previous text.
    if (!codigo.IsNull() && codigo.AsFloat() != 0)
        rotulo->setText(descricao(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"), codigo.AsFloat()));
    if (textoDigitado.trimmed().isEmpty())
        return;
    // Null flags count as 0. ATIVO is tested first, so a commitment with both flags at 0 gets only
    // the "Empenho Desativado!!" warning.
    const QVariantMap e = SelectRow(QStringLiteral("SELECT /*PRG# 3312*/ NVL(ATIVO, 0) AS ATIVO,\n"
                                                   "       NVL(TIPO_EMPENHO_FINANCEIRO, 0) AS FINANCEIRO\n"
                                                   "  FROM ORVIK_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                                    {{"CODIGO", codigo.AsFloat()}});
    // A code that names no commitment is not refused here; the function just returns.
    if (e.isEmpty())
        return;
    // Filed under the settlement editor's line dialog, whose texts they were first.
    const char *recusa = e.value("ATIVO").toInt() == 0 ? QT_TRANSLATE_NOOP("TF_DetalheAcertoFormaPagamento",
                                                                           "Empenho Desativado!!")
                         : e.value("FINANCEIRO").toInt() == 0
                             ? QT_TRANSLATE_NOOP("TF_DetalheAcertoFormaPagamento", "Empenho não ativado para Financeiro!!")
                             : nullptr;
    if (!recusa)
        return;
    // QT_TRANSLATE_NOOP only marks the texts for translation; the lookup happens here and needs
    // the same context name.
    MessageDlg(QCoreApplication::translate("TF_DetalheAcertoFormaPagamento", recusa), MsgDlgType::mtWarning, mbOK);
    // Has to come before Abort, which does not return.
    edit->setFocus();
    Abort();
}

void SaidaFormaPagamentoDoDia(TCF_DetalheAcertoFormaPagamento &d, Query &l)
{
    const Field &codigo = l.FieldByName("CODIGO_FORMA_PAGAMENTO");
    if (codigo.IsNull() || codigo.AsFloat() == 0)
        return;
    const QVariantMap forma = LeFormaPagamento(codigo, d.lblFormaPagamento);
    const bool livre = codigo.AsInteger() == 99;
    if (!livre) {
        // With DIAS 30, a line entered on 10 March is dated 9 April; a null DIAS reads as 0 and
        // gives today. The line is not put into edit here.
        l.FieldByName("DATA").SetValue(RetornaDataHoraServidor().date().addDays(forma.value("DIAS").toInt()));
        // The focus moves before the date control is disabled below, since Qt takes the focus away
        // from a widget that is disabled while holding it.
        d.DBLookupComboBox1->setFocus();
    }
    d.DBDate_DATA->setReadOnly(!livre);
    d.DBDate_DATA->setEnabled(livre);
}

// The exit step runs only after a choice; a cancelled search leaves the line and its labels
// untouched.
void PesquisaFormaPagamentoLinha(TCF_DetalheAcertoFormaPagamento &d, Query &l, const std::function<void()> &saida)
{
    d.DBEdit_CODIGO_FORMA_PAGAMENTO->setFocus();
    if (EscolheNaLinha(l, QStringLiteral("CODIGO_FORMA_PAGAMENTO"), SqlPesquisaFormaPagamento()))
        saida();
}

void PesquisaEmpenhoLinha(TCF_DetalheAcertoFormaPagamento &d, Query &l, int planoContasUnificado,
                          const QVariant &empresa, const std::function<void()> &saida)
{
    d.DBEdit_CODIGO_EMPENHO->setFocus();
    QVariantMap params{{"GRUPO_EMPENHO", RetornaConfiguracao(QStringLiteral("GRUPO_EMPENHO"))}};
    // The statement contains :EMPRESA only when the account join is added, so the parameter is
    // passed under the same condition. Only the value 1 means the unified chart.
    if (planoContasUnificado == 1)
        params.insert(QStringLiteral("EMPRESA"), empresa);
    if (EscolheNaLinha(l, QStringLiteral("CODIGO_EMPENHO"), SqlPesquisaEmpenhoLinha(planoContasUnificado == 1), params))
        saida();
}

} // namespace settlement
