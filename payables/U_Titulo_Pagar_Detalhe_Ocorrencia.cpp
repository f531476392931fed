#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/MaskEdit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

using namespace orvik;

namespace {

// The kind of an occurrence and whether the connected user may use it.
QVariantMap tipo(const QVariant &id)
{
    return SelectRow(QStringLiteral("SELECT /*PRG #4043*/ DESCRICAO, COMPLEMENTO, TIPO_COMPLEMENTO, CAMPO_MODIFICACAO,\n"
                                    "       ATUALIZA_TITULO, PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) "
                                    "PERMISSAO,\n"
                                    "       CASE WHEN PKG_OCORRENCIA_PAGAR.E_ABATIMENTO(ID_OCORRENCIA_PAGAR) THEN 1 ELSE 0 END ABATIMENTO\n"
                                    "  FROM ORVIK_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :ID"),
                     {{QStringLiteral("ID"), id}});
}

} // namespace

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe *editor)
    : TCF_Titulo_Pagar_Detalhe_Ocorrencia(nullptr, editor->DS_HistoricoOcorrencia), Editor(editor)
{
    DBEdit_Ocorrencia->OnExit = [this](QObject *s) { DBEdit_OcorrenciaExit(s); };
    b_Ocorrencia->OnClick = [this](QObject *s) { b_OcorrenciaClick(s); };
    // The complement edit writes the field as it is typed.
    MaskEdit_Complemento->OnChange = [this](QObject *) {
        Query &q = linha();
        if (q.State() == DataSetState::Insert || q.State() == DataSetState::Edit)
            q.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(MaskEdit_Complemento->Text());
    };
    Query &o = *editor->Q_HistoricoOcorrencia;
    o.BeforePost = [this](Query &q) { Q_HistoricoOcorrenciaBeforePost(q); };
    o.AfterPost = [this](Query &q) { Q_HistoricoOcorrenciaAfterPost(q); };
    o.AfterInsert = [this](Query &q) { Q_HistoricoOcorrenciaAfterInsert(q); };
    o.BeforeDelete = [this](Query &q) { Q_HistoricoOcorrenciaBeforeDelete(q); };
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia()
{
    Query &o = *Editor->Q_HistoricoOcorrencia;
    o.BeforePost = nullptr;
    o.AfterPost = nullptr;
    o.AfterInsert = nullptr;
    o.BeforeDelete = nullptr;
}

Query &TF_Titulo_Pagar_Detalhe_Ocorrencia::linha() const { return *Editor->Q_HistoricoOcorrencia; }

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(QObject *Sender)
{
    TCF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(Sender);
    DBDate_Data->setEnabled(false);
    MaskEdit_Complemento->SetEditMask(QString());
    MaskEdit_Complemento->SetText(QString());
    if (DBEdit_Ocorrencia->isEnabled())
        DBEdit_Ocorrencia->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::semPermissao(const QString &descricao)
{
    MessageDlg(tr("Operação não permitida! Usuário: \"%1\", não tem permissão na oocorrencia a pagar: \"%2\".  Por "
                  "favor, verifique!")
                   .arg(RetornaUsuarioBanco(), descricao),
               MsgDlgType::mtError, mbOK);
    if (DBEdit_Ocorrencia->isVisible() && DBEdit_Ocorrencia->isEnabled())
        DBEdit_Ocorrencia->setFocus();
    Abort();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit_OcorrenciaExit(QObject *)
{
    Query &q = linha();
    if (q.State() != DataSetState::Insert && q.State() != DataSetState::Edit)
        return;
    const QVariantMap t = tipo(q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    auto semComplemento = [&] {
        q.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("."));
        MaskEdit_Complemento->setEnabled(false);
    };
    // 1
    if (!t.isEmpty()) {
        q.FieldByName(QStringLiteral("COMPLEMENTO")).EditMask.clear();
        if (t.value(QStringLiteral("PERMISSAO")).toInt() == 0)
            semPermissao(t.value(QStringLiteral("DESCRICAO")).toString());
    }
    // 2-3
    if (!t.isEmpty() && t.value(QStringLiteral("COMPLEMENTO")).toInt() == 1) {
        MaskEdit_Complemento->setEnabled(true);
        MaskEdit_Complemento->SetEditMask(QString());
        const QString tipoComplemento = t.value(QStringLiteral("TIPO_COMPLEMENTO")).toString();
        if (tipoComplemento == QLatin1String("D")) {
            MaskEdit_Complemento->SetEditMask(QStringLiteral("!99/99/0000;0;"));
        } else if (tipoComplemento == QLatin1String("C")) {
            const QString campo = t.value(QStringLiteral("CAMPO_MODIFICACAO")).toString();
            Query &titulo = *Editor->MainTable;
            if (campo == QLatin1String("U"))
                MaskEdit_Complemento->SetText(titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
            else if (campo == QLatin1String("R"))
                MaskEdit_Complemento->SetText(titulo.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString());
            else if (campo == QLatin1String("G")) {
                MaskEdit_Complemento->SetText(QStringLiteral("."));
                MaskEdit_Complemento->setEnabled(false);
            }
        } else if (tipoComplemento == QLatin1String("V")) {
            semComplemento();
        }
    } else {
        semComplemento();
    }
    // 4
    q.FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).SetValue(t.value(QStringLiteral("DESCRICAO")));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_OcorrenciaClick(QObject *)
{
    if (!b_Ocorrencia->isEnabled())
        return;
    if (PesquisaParaCampo(
            linha(), QStringLiteral("ID_OCORRENCIA_PAGAR"),
            QStringLiteral("SELECT /*PRG #4043*/ DESCRICAO \"Descrição\", ID_OCORRENCIA_PAGAR \"Código\"\n"
                           "  FROM ORVIK_FIN.OCORRENCIA_PAGAR\n"
                           " WHERE UPPER(DESCRICAO) LIKE :WordSearch\n"
                           "   AND PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) = 1\n"
                           " ORDER BY DESCRICAO"),
            2))
        DBEdit_OcorrenciaExit(DBEdit_Ocorrencia);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Grava()
{
    if (!Editor->ModoDevolucao()) {
        TCF_Titulo_Pagar_Detalhe_Ocorrencia::Grava();
        return;
    }
    // The returns wizard applies the occurrence at once.
    ExecutaOnExit();
    TF_Titulo_Pagar_Detalhe::AplicaSemTransacao(linha());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaBeforePost(Query &q)
{
    const QVariantMap t = tipo(q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (!t.isEmpty() && t.value(QStringLiteral("PERMISSAO")).toInt() == 0)
        semPermissao(t.value(QStringLiteral("DESCRICAO")).toString());
    if (q.FieldByName(QStringLiteral("COMPLEMENTO")).AsString().isEmpty()) {
        MessageDlg(tr("Por Favor informe o Complemento!"), MsgDlgType::mtWarning, mbOK);
        if (DBEdit_Ocorrencia->isVisible() && DBEdit_Ocorrencia->isEnabled())
            DBEdit_Ocorrencia->setFocus();
        Abort();
    }
    // An abatement is added to the title: its complement must read as a value
    // the way the plant types it (the server refuses it too).
    double valor = 0;
    const QString complemento = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsString();
    if (t.value(QStringLiteral("ABATIMENTO")).toInt() == 1 && !TryStrToFloat(complemento, valor)) {
        MessageDlg(tr("O Complemento \"%1\" não é um valor! Informe o abatimento como 1.000,25.").arg(complemento),
                   MsgDlgType::mtWarning, mbOK);
        if (MaskEdit_Complemento->isVisible() && MaskEdit_Complemento->isEnabled())
            MaskEdit_Complemento->setFocus();
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaAfterPost(Query &)
{
    TF_Titulo_Pagar *lista = Editor->Lista();
    if (!lista)
        return;
    Query &t = *Editor->MainTable;
    auto texto = [&t](const char *nome) { return t.FieldByName(QLatin1String(nome)).AsString(); };
    auto valor = [&t](const char *nome) {
        return FormatFloat(QStringLiteral("###,###,##0.00"), t.FieldByName(QLatin1String(nome)).AsFloat());
    };
    lista->Log_Orvik = QStringLiteral("Chave: ") + texto("SEQUENCIAL_TITULO_PAGAR") + QStringLiteral("; Emissao: ") +
                       texto("DATA_EMISSAO") + QStringLiteral("; Vencimento: ") + texto("DATA_VENCIMENTO") +
                       QStringLiteral("; Valor: ") + valor("VALOR") + QStringLiteral("; Baixa: ") + texto("DATA_BAIXA") +
                       QStringLiteral("; Valor Pago: ") + valor("VALOR_PAGO") + QStringLiteral("; Local de cobrança: ") +
                       texto("CODIGO_EMPRESA_LOCAL");
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaAfterInsert(Query &q)
{
    const QDateTime agora = RetornaDataHoraServidor();
    q.FieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
        .SetAsFloat(RetornaSequencial(QStringLiteral("ORVIK_FIN.SQ_HISTORICO_OCORRENCIA")));
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(Editor->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q.FieldByName(QStringLiteral("USUARIO")).SetAsString(RetornaUsuarioBanco());
    q.FieldByName(QStringLiteral("DATA")).SetAsDateTime(DateToDateTime(agora.date()));
    q.FieldByName(QStringLiteral("DATA_CRIACAO")).SetAsDateTime(agora);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::Q_HistoricoOcorrenciaBeforeDelete(Query &q)
{
    // 1: made by the note's fixed-day rule.
    if (!q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull() &&
        q.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A") &&
        q.FieldByName(QStringLiteral("OBSERVACAO")).AsString().startsWith(QLatin1String("(CVF)"))) {
        MessageDlg(tr("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em "
                      "dias Fixo. Por favor verifique."),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    // 2: occurrences that update the title go newest first.
    const QVariantMap t = tipo(q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value());
    if (t.value(QStringLiteral("ATUALIZA_TITULO")).toInt() != 1)
        return;
    const QVariant ultima = SelectValue(
        QStringLiteral("SELECT /*PRG #4043*/ MAX(H.DATA_CRIACAO) FROM ORVIK_FIN.HISTORICO_OCORRENCIA H\n"
                       "  JOIN ORVIK_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
                       " WHERE H.SEQUENCIAL_TITULO_PAGAR = :TITULO AND O.ATUALIZA_TITULO = 1"),
        {{QStringLiteral("TITULO"), q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()}});
    if (ultima.toDateTime() != q.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime()) {
        MessageDlg(tr("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo "
                      "devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a "
                      "primeira a ser excluída."),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(QObject *Sender)
{
    TCF_Titulo_Pagar_Ocorrencia::FormCreate(Sender);
    Memo1->clear();
}
