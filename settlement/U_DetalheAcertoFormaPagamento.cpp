#include "settlement/U_DetalheAcertoFormaPagamento.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "settlement/AcertoRegras.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <QLabel>

using namespace orvik;

TF_DetalheAcertoFormaPagamento *F_DetalheAcertoFormaPagamento = nullptr;

namespace {

// A percentage as the edit shows it, so that leaving it untouched compares equal.
QString textoPorcentagem(const Field &f) { return f.IsNull() ? QString() : f.AsString(); }

// The single-selection lookup over code and description; the chosen code
// goes into the line's field (the line goes into edit first).
bool escolhe(Query &linha, const QString &campo, const QString &sql, const QVariantMap &params)
{
    if (!F_PesquisaGlobal5)
        return false;
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString(), params);
    if (codigo.isNull())
        return false;
    if (linha.State() == DataSetState::Browse)
        linha.Edit();
    linha.FieldByName(campo).SetValue(codigo);
    return true;
}

} // namespace

TF_DetalheAcertoFormaPagamento::TF_DetalheAcertoFormaPagamento(QWidget *owner, TF_ItemFaturamentoDetalhe *editor)
    : TCF_DetalheAcertoFormaPagamento(owner, editor ? editor->DS_FormaPagamento : nullptr), Editor(editor)
{
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    DBEdit_CODIGO_FORMA_PAGAMENTO->OnExit = [this](QObject *s) { DBEdit_CODIGO_FORMA_PAGAMENTOExit(s); };
    DBEdit_PERCENTAGEM->OnEnter = [this](QObject *s) { DBEdit_PERCENTAGEMEnter(s); };
    DBEdit_PERCENTAGEM->OnExit = [this](QObject *s) { DBEdit_PERCENTAGEMExit(s); };
    DBEdit_CODIGO_EMPENHO->OnExit = [this](QObject *s) { DBEdit_CODIGO_EMPENHOExit(s); };
}

Query &TF_DetalheAcertoFormaPagamento::Linha() const { return *Editor->Q_FormaPagamento; }

void TF_DetalheAcertoFormaPagamento::MostraDescricoes()
{
    Query &l = Linha();
    lblFormaPagamento->setText(
        RetornaValorCampo(QStringLiteral("ORVIK_MAT.FORMA_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("CODIGO_FORMA_PAGAMENTO"), QString(), l.FieldByName("CODIGO_FORMA_PAGAMENTO").Value())
            .toString());
    lblEmpenho->setText(RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_EMPENHO"), QString(),
                                          l.FieldByName("CODIGO_EMPENHO").Value())
                            .toString());
}

void TF_DetalheAcertoFormaPagamento::FormShow(QObject *Sender)
{
    TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
    Query &l = Linha();
    Q_EspecieTitulo->Close();
    Q_EspecieTitulo->Open();
    DBLookupComboBox1->SetKeyValue(l.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    if (l.State() != DataSetState::Insert) {
        // Only form 99 has a due date of its own; the others follow their days.
        const bool livre = l.FieldByName("CODIGO_FORMA_PAGAMENTO").AsInteger() == 99;
        DBDate_DATA->setReadOnly(!livre);
        DBDate_DATA->setEnabled(livre);
    }
    valor_anterior = l.FieldByName("VALOR").AsFloat();
    porcentagem_anterior = l.FieldByName("PERCENTAGEM").AsFloat();
    plano_contas_unificado = RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Old_Porcentagem = textoPorcentagem(l.FieldByName("PERCENTAGEM"));
    New_Porcentagem = Old_Porcentagem;
    Label_Empenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    MostraDescricoes();
}

void TF_DetalheAcertoFormaPagamento::SpeedButton12Click(QObject *)
{
    DBEdit_CODIGO_FORMA_PAGAMENTO->setFocus();
    if (escolhe(Linha(), QStringLiteral("CODIGO_FORMA_PAGAMENTO"),
                QStringLiteral("SELECT /*PRG# 3312*/ CODIGO_FORMA_PAGAMENTO \"Código\",DESCRICAO \"Descrição\" "
                               "FROM ORVIK_MAT.FORMA_PAGAMENTO"),
                {}))
        DBEdit_CODIGO_FORMA_PAGAMENTOExit(DBEdit_CODIGO_FORMA_PAGAMENTO);
}

void TF_DetalheAcertoFormaPagamento::DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *)
{
    Query &l = Linha();
    const Field &codigo = l.FieldByName("CODIGO_FORMA_PAGAMENTO");
    if (codigo.IsNull() || codigo.AsFloat() == 0)
        return;
    const QVariantMap forma = SelectRow(QStringLiteral("SELECT /*PRG# 3312*/ DESCRICAO, DIAS FROM ORVIK_MAT.FORMA_PAGAMENTO\n"
                                                       " WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO"),
                                        {{"CODIGO", codigo.AsFloat()}});
    lblFormaPagamento->setText(forma.value("DESCRICAO").toString());
    TF_FaturamentoDetalhe *c = Editor->Cabecalho;
    if (codigo.AsInteger() != 99) {
        if (!forma.isEmpty()) {
            const QDate base = Editor->Parametro("FORMA_CALCULO_VENCIMENTO").toString() == QLatin1String("A")
                                   ? c->Faturamento->Campo(QStringLiteral("Data Abate")).toDate()
                                   : Editor->Acerto().FieldByName("DATA").AsDateTime().date();
            QDate data = base.addDays(forma.value("DIAS").toInt());
            if (Editor->Parametro("ATIVA_ALCADA_COMPRA").toInt() == 1)
                data = Editor->DiaUtil(data);
            l.FieldByName("DATA").SetValue(data);
            DBDate_DATA->setReadOnly(true);
            DBDate_DATA->setEnabled(false);
            DBLookupComboBox1->setFocus();
        }
    } else {
        DBDate_DATA->setReadOnly(false);
        DBDate_DATA->setEnabled(true);
    }
    QVariant empenho;
    if (c->Faturamento->Campo(QStringLiteral("COMPRA_TRANSFERENCIA")).toInt() != 0)
        empenho = Editor->Parametro("EMPENHO_TRANSFERENCIA");
    else
        empenho = RetornaConfiguracao(!forma.value("DIAS").isNull() && forma.value("DIAS").toInt() > 10
                                          ? QStringLiteral("EMPENHO_A_PRAZO")
                                          : QStringLiteral("EMPENHO_A_VISTA"));
    l.FieldByName("CODIGO_EMPENHO").SetValue(empenho);
    lblEmpenho->setText(RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_EMPENHO"), QString(), empenho)
                            .toString());
}

void TF_DetalheAcertoFormaPagamento::DBEdit_PERCENTAGEMEnter(QObject *)
{
    Old_Porcentagem = textoPorcentagem(Linha().FieldByName("PERCENTAGEM"));
}

void TF_DetalheAcertoFormaPagamento::DBEdit_PERCENTAGEMExit(QObject *)
{
    Query &l = Linha();
    const double p = l.FieldByName("PERCENTAGEM").AsFloat();
    New_Porcentagem = textoPorcentagem(l.FieldByName("PERCENTAGEM"));
    VvalorOcorrencia = Editor->Cabecalho->ValorOcorrencia(Editor->Acerto().FieldByName("ID_ACERTO").AsFloat());
    const Field &valor = l.FieldByName("VALOR");
    if (!valor.IsNull() && valor.AsFloat() != 0 && New_Porcentagem == Old_Porcentagem)
        return;
    l.FieldByName("VALOR").SetAsFloat(settlement::Redonda(2, p * (Editor->BaseLinhas() + VvalorOcorrencia) / 100));
}

void TF_DetalheAcertoFormaPagamento::SpeedButton1Click(QObject *)
{
    DBEdit_CODIGO_EMPENHO->setFocus();
    QString sql = QStringLiteral(" SELECT X.* FROM( select /*PRG# 3312*/ codigo_empenho \"Código\", descricao "
                                 "\"Descrição\" from orvik_ger.empenho   where codigo_grupo_empenho = :GRUPO_EMPENHO    "
                                 "And ativo = 1   And tipo_empenho_financeiro = 1      )X ");
    QVariantMap params{{"GRUPO_EMPENHO", RetornaConfiguracao(QStringLiteral("GRUPO_EMPENHO"))}};
    if (plano_contas_unificado == 1) {
        sql += QStringLiteral(
            " JOIN ORVIK_FIS.CONTA_CONTABIL CC ON CAST(X.\"Código\" AS VARCHAR) = CAST(CC.CONTA AS VARCHAR)\n"
            "  AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F\n"
            "                                                             WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
            "  AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0");
        sql.replace(QStringLiteral(" SELECT X.*"), QStringLiteral(" SELECT DISTINCT X.*"));
        params.insert(QStringLiteral("EMPRESA"), Editor->Cabecalho->Empresa());
    }
    if (escolhe(Linha(), QStringLiteral("CODIGO_EMPENHO"), sql, params))
        DBEdit_CODIGO_EMPENHOExit(DBEdit_CODIGO_EMPENHO);
}

void TF_DetalheAcertoFormaPagamento::DBEdit_CODIGO_EMPENHOExit(QObject *)
{
    const Field &codigo = Linha().FieldByName("CODIGO_EMPENHO");
    if (!codigo.IsNull() && codigo.AsFloat() != 0)
        lblEmpenho->setText(RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("CODIGO_EMPENHO"), QString(), codigo.AsFloat())
                                .toString());
    if (DBEdit_CODIGO_EMPENHO->text().trimmed().isEmpty())
        return;
    const QVariantMap e = SelectRow(QStringLiteral("SELECT /*PRG# 3312*/ NVL(ATIVO, 0) AS ATIVO,\n"
                                                   "       NVL(TIPO_EMPENHO_FINANCEIRO, 0) AS FINANCEIRO\n"
                                                   "  FROM ORVIK_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                                    {{"CODIGO", codigo.AsFloat()}});
    if (e.isEmpty())
        return;
    const char *recusa = e.value("ATIVO").toInt() == 0                   ? QT_TR_NOOP("Empenho Desativado!!")
                         : e.value("FINANCEIRO").toInt() == 0            ? QT_TR_NOOP("Empenho não ativado para Financeiro!!")
                                                                         : nullptr;
    if (!recusa)
        return;
    MessageDlg(tr(recusa), MsgDlgType::mtWarning, mbOK);
    DBEdit_CODIGO_EMPENHO->setFocus();
    Abort();
}
