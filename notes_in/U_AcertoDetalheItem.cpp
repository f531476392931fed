#include "notes_in/U_AcertoDetalheItem.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "notes_in/U_Acerto.h"
#include "notes_in/U_AcertoDetalhe.h"
#include "settlement/AcertoRegras.h"

#include <QLabel>

using namespace orvik;

TF_AcertoDetalheItem *F_AcertoDetalheItem = nullptr;

namespace {

QString descricao(const QString &tabela, const QString &chave, const QVariant &valor)
{
    return RetornaValorCampo(tabela, QStringLiteral("DESCRICAO"), chave, QString(), valor).toString();
}

} // namespace

TF_AcertoDetalheItem::TF_AcertoDetalheItem(QWidget *owner, TF_AcertoDetalhe *detalhe)
    : TCF_DetalheAcertoFormaPagamento(owner, detalhe->DS_FormaPagamento), Detalhe(detalhe)
{
    F_AcertoDetalheItem = this;
    setObjectName("F_AcertoDetalheItem");
    SetCaption(this, "TF_AcertoDetalheItem", QT_TRANSLATE_NOOP("TF_AcertoDetalheItem", "Itens do Acerto Forma de Pagamento"));
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    DBEdit_CODIGO_FORMA_PAGAMENTO->OnExit = [this](QObject *s) { DBEdit_CODIGO_FORMA_PAGAMENTOExit(s); };
    DBEdit_PERCENTAGEM->OnExit = [this](QObject *s) { DBEdit_PERCENTAGEMExit(s); };
    DBEdit_CODIGO_EMPENHO->OnExit = [this](QObject *s) { DBEdit_CODIGO_EMPENHOExit(s); };
}

TF_AcertoDetalheItem::~TF_AcertoDetalheItem()
{
    if (F_AcertoDetalheItem == this)
        F_AcertoDetalheItem = nullptr;
}

Query &TF_AcertoDetalheItem::linha() const { return *Detalhe->Q_FormaPagamento; }

QVariant TF_AcertoDetalheItem::empresa() const { return Detalhe->Acerto().FieldByName("Empresa").Value(); }

void TF_AcertoDetalheItem::mostraDescricoes()
{
    Query &l = linha();
    lblFormaPagamento->setText(descricao(QStringLiteral("ORVIK_MAT.FORMA_PAGAMENTO"),
                                         QStringLiteral("CODIGO_FORMA_PAGAMENTO"),
                                         l.FieldByName("CODIGO_FORMA_PAGAMENTO").Value()));
    lblEmpenho->setText(
        descricao(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"), l.FieldByName("CODIGO_EMPENHO").Value()));
}

void TF_AcertoDetalheItem::FormShow(QObject *Sender)
{
    TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
    Query &l = linha();
    Q_EspecieTitulo->Close();
    Q_EspecieTitulo->Open();
    DBLookupComboBox1->SetKeyValue(l.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value());
    if (l.State() == DataSetState::Edit) {
        const bool livre = l.FieldByName("CODIGO_FORMA_PAGAMENTO").AsInteger() == 99;
        DBDate_DATA->setReadOnly(!livre);
        DBDate_DATA->setEnabled(livre);
    }
    valor_anterior = l.FieldByName("VALOR").AsFloat();
    porcentagem_anterior = l.FieldByName("PERCENTAGEM").AsFloat();
    plano_contas_unificado = RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->setText(plano_contas_unificado == 1 ? tr("Conta Contábil") : tr("Empenho"));
    mostraDescricoes();
}

void TF_AcertoDetalheItem::SpeedButton12Click(QObject *)
{
    DBEdit_CODIGO_FORMA_PAGAMENTO->setFocus();
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_FORMA_PAGAMENTO \"Código\", DESCRICAO \"Descrição\" FROM ORVIK_MAT.FORMA_PAGAMENTO"),
        1, 2, 1, pgWordSearch, QString());
    if (v.isNull())
        return;
    Query &l = linha();
    if (l.State() == DataSetState::Browse)
        l.Edit();
    l.FieldByName("CODIGO_FORMA_PAGAMENTO").SetValue(v);
    DBEdit_CODIGO_FORMA_PAGAMENTOExit(DBEdit_CODIGO_FORMA_PAGAMENTO);
}

void TF_AcertoDetalheItem::DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *)
{
    Query &l = linha();
    const Field &codigo = l.FieldByName("CODIGO_FORMA_PAGAMENTO");
    if (codigo.IsNull() || codigo.AsFloat() == 0)
        return;
    const QVariantMap forma = SelectRow(QStringLiteral("SELECT DESCRICAO, DIAS FROM ORVIK_MAT.FORMA_PAGAMENTO "
                                                       "WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO"),
                                        {{"CODIGO", codigo.AsFloat()}});
    lblFormaPagamento->setText(forma.value("DESCRICAO").toString());
    const bool manual = codigo.AsInteger() == 99;
    if (!manual) {
        l.FieldByName("DATA").SetValue(RetornaDataHoraServidor().date().addDays(forma.value("DIAS").toInt()));
        DBLookupComboBox1->setFocus();
    }
    DBDate_DATA->setReadOnly(!manual);
    DBDate_DATA->setEnabled(manual);

    QVariant empenho;
    if (Detalhe->Acerto().FieldByName("COMPRA_TRANSFERENCIA").AsInteger() != 0)
        empenho = Detalhe->Lista ? Detalhe->Lista->Q_Parametros->FieldByName("EMPENHO_TRANSFERENCIA").Value()
                                 : QVariant();
    else
        empenho = RetornaConfiguracao(forma.value("DIAS").toInt() > 10 ? QStringLiteral("EMPENHO_A_PRAZO")
                                                                        : QStringLiteral("EMPENHO_A_VISTA"));
    l.FieldByName("CODIGO_EMPENHO").SetValue(empenho);
    lblEmpenho->setText(descricao(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"), empenho));
}

void TF_AcertoDetalheItem::DBEdit_PERCENTAGEMExit(QObject *)
{
    Query &l = linha();
    const Field &valor = l.FieldByName("VALOR");
    if (!valor.IsNull() && valor.AsFloat() != 0)
        return;
    const double liquido = Detalhe->Acerto().FieldByName("VALOR_LIQUIDO").AsFloat();
    l.FieldByName("VALOR").SetAsFloat(
        settlement::Redonda(2, l.FieldByName("PERCENTAGEM").AsFloat() * liquido / 100));
}

namespace {

// Commitments of the configured group that are active and financial; under
// the unified chart only the childless ledger accounts of the company or of
// the companies it is the branch company of.
const char *const kEmpenhos = R"SQL(SELECT DISTINCT X.* FROM (
SELECT E.CODIGO_EMPENHO "Código", E.DESCRICAO "Descrição"
  FROM ORVIK_GER.EMPENHO E
 WHERE E.CODIGO_GRUPO_EMPENHO = :GRUPO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1) X)SQL";

// The ledger account `coluna` names: of the company (or of a company whose
// branch company it is) and without child accounts.
QString contaDaEmpresa(const QString &coluna)
{
    return QStringLiteral(" JOIN ORVIK_FIS.CONTA_CONTABIL CC ON CAST(CC.CONTA AS VARCHAR) = CAST(%1 AS VARCHAR)\n"
                          "  AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA\n"
                          "       FROM ORVIK_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n"
                          "  AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
        .arg(coluna);
}

} // namespace

void TF_AcertoDetalheItem::SpeedButton1Click(QObject *)
{
    DBEdit_CODIGO_EMPENHO->setFocus();
    QString sql = QString::fromUtf8(kEmpenhos);
    QVariantMap params{{"GRUPO_EMPENHO", RetornaConfiguracao(QStringLiteral("GRUPO_EMPENHO"))}};
    if (plano_contas_unificado == 1) {
        sql += contaDaEmpresa(QStringLiteral("X.\"Código\""));
        params.insert(QStringLiteral("EMPRESA"), empresa());
    }
    const QVariant v = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, QString(), params);
    if (v.isNull())
        return;
    Query &l = linha();
    if (l.State() == DataSetState::Browse)
        l.Edit();
    l.FieldByName("CODIGO_EMPENHO").SetValue(v);
    DBEdit_CODIGO_EMPENHOExit(DBEdit_CODIGO_EMPENHO);
}

void TF_AcertoDetalheItem::DBEdit_CODIGO_EMPENHOExit(QObject *)
{
    const Field &codigo = linha().FieldByName("CODIGO_EMPENHO");
    if (!codigo.IsNull() && codigo.AsFloat() != 0)
        lblEmpenho->setText(descricao(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"), codigo.Value()));
    if (DBEdit_CODIGO_EMPENHO->text().trimmed().isEmpty())
        return;
    const QVariantMap e = SelectRow(QStringLiteral("SELECT COALESCE(ATIVO, 0) ATIVO, COALESCE(TIPO_EMPENHO_FINANCEIRO, 0) "
                                                   "FINANCEIRO FROM ORVIK_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                                    {{"CODIGO", codigo.AsFloat()}});
    if (e.isEmpty())
        return;
    QString recusa;
    if (e.value("ATIVO").toInt() == 0)
        recusa = tr("Empenho Desativado!!");
    else if (e.value("FINANCEIRO").toInt() == 0)
        recusa = tr("Empenho não ativado para Financeiro!!");
    if (recusa.isEmpty())
        return;
    MessageDlg(recusa, MsgDlgType::mtWarning, mbOK);
    DBEdit_CODIGO_EMPENHO->setFocus();
    Abort();
}

void TF_AcertoDetalheItem::AntesDeGravar(Query &Linha)
{
    Linha.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(DBLookupComboBox1->KeyValue());
    const Field &empenho = Linha.FieldByName("CODIGO_EMPENHO");
    if (plano_contas_unificado != 1 || empenho.IsNull() || empenho.AsFloat() == 0)
        return;
    const QString sql = QStringLiteral("SELECT E.CODIGO_EMPENHO FROM ORVIK_GER.EMPENHO E")
                        + contaDaEmpresa(QStringLiteral("E.CODIGO_EMPENHO"))
                        + QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1");
    if (!SelectRow(sql, {{"EMPRESA", empresa()}, {"CODIGO", empenho.Value()}}).isEmpty())
        return;
    MessageDlg(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                  "É necessário configurá-la no cadastro de Plano de Contas! "),
               MsgDlgType::mtError, mbOK);
    DBEdit_CODIGO_EMPENHO->setFocus();
    Abort();
}
