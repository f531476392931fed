// The monitoring of the order's properties: with the monitoring service in use
// the order's monitoring number (required to close the order) and the rancher
// and property the cattle is actually received from, with their own number.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraRegras.h"

#include <QFrame>
#include <QTabWidget>

using namespace orvik;
using purchase::idEntidade;
using purchase::numeroSql;

void TF_OrdemCompraDetalhe::LigaMonitoramento()
{
    btnPecuaristaReceb->OnClick = [this](QObject *s) { btnPecuaristaRecebClick(s); };
    edtPecuaristaReceb->OnExit = [this](QObject *s) { edtPecuaristaRecebExit(s); };
    btnPropriedadeReceb->OnClick = [this](QObject *s) { btnPropriedadeRecebClick(s); };
    edtPropriedadeReceb->OnExit = [this](QObject *s) { edtPropriedadeRecebExit(s); };
}

void TF_OrdemCompraDetalhe::AtivaMonitoramento()
{
    const bool monitora = parametroCompra("UTILIZA_INTEGRACAO_NICEPLANET") == 1;
    pnlNumeroMonitoramentoTac->setVisible(monitora);
    mostraAba(tbPropriedadeRecebimento, monitora);
    const bool pendente = header().FieldByName("Situação").AsString() == QLatin1String("PE");
    DBEdtNumeroTAC->setEnabled(pendente);
    edtMonitTacReceb->setEnabled(pendente);
    // The request list of the tab "Monitoramento" is not part of the editor yet.
    mostraAba(tabMonitoramento, false);
}

bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTac()
{
    if (parametroCompra("UTILIZA_INTEGRACAO_NICEPLANET") != 1 || !DBEdtNumeroTAC->text().trimmed().isEmpty())
        return true;
    MessageDlg(tr("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" "), MsgDlgType::mtWarning, mbOK);
    return false;
}

void TF_OrdemCompraDetalhe::btnPecuaristaRecebClick(QObject *)
{
    pesquisa(edtPecuaristaReceb,
             "SELECT DISTINCT e.codigo_entidade AS \"Entidade\", e.nome AS \"Nome\", e.cpf_cnpj AS \"CPF_CNPJ\" "
             "FROM orvik_ven.v_entidade e JOIN orvik_pec.pecuarista p ON p.id_entidade = e.id_entidade "
             "JOIN orvik_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade "
             "WHERE r.id_tipo_entidade = " +
                 numeroSql(idTipo("Proprietario")),
             "CODIGO_ENTIDADE_RECEB");
}

void TF_OrdemCompraDetalhe::edtPecuaristaRecebExit(QObject *)
{
    Query &t = header();
    editaCabecalho();
    Field &codigo = t.FieldByName("CODIGO_ENTIDADE_RECEB");
    if (!codigo.IsNull()) {
        AtivaEntidade(codigo.AsFloat());
        t.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").SetAsFloat(idEntidade(*Q_Entidade));
    }
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        t.FieldByName("NOME_ENTIDADE_RECEB").Clear();
        t.FieldByName("ID_ENTIDADE_PROPRIETARIO_RECEB").Clear();
        return;
    }
    const double id = numero("ID_ENTIDADE_PROPRIETARIO_RECEB");
    if (EntidadeAtiva(id) == 0) {
        MessageDlg(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                   MsgDlgType::mtError, mbOK);
        Abort();
    }
    if (relacionada(id, "Proprietario")) {
        t.FieldByName("NOME_ENTIDADE_RECEB").SetValue(Q_Entidade->FieldByName("NOME").Value());
        return;
    }
    MessageDlg(tr("O Código selecionado não é um pecuarista válido! "), MsgDlgType::mtInformation, mbOK);
    if (edtPecuaristaReceb->isVisible() && edtPecuaristaReceb->isEnabled())
        edtPecuaristaReceb->setFocus();
    t.FieldByName("NOME_ENTIDADE_RECEB").Clear();
}

void TF_OrdemCompraDetalhe::btnPropriedadeRecebClick(QObject *)
{
    if (numero("CODIGO_ENTIDADE_RECEB") == 0) {
        MessageDlg(tr("Informe o pecuarista!!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    pesquisa(edtPropriedadeReceb,
             "SELECT p.id_propriedade_rural AS \"Propriedade Rural\", p.descricao AS \"Descrição\", p.cep AS \"Cep\", "
             "p.endereco || ' ' || p.numero AS \"Endereço\", p.telefone AS \"Telefone\" "
             "FROM orvik_pec.propriedade_rural p WHERE p.id_entidade = " +
                 numeroSql(numero("ID_ENTIDADE_PROPRIETARIO_RECEB")) +
                 " AND NOT EXISTS (SELECT 1 FROM orvik_pec.historico_bloqueio_propriedade h "
                 "  WHERE h.id_propriedade_rural = p.id_propriedade_rural AND h.tipo = 'B' "
                 "    AND h.data = (SELECT MAX(x.data) FROM orvik_pec.historico_bloqueio_propriedade x "
                 "                  WHERE x.id_propriedade_rural = p.id_propriedade_rural))",
             "ID_PROPRIEDADE_RURAL_RECEB");
}

void TF_OrdemCompraDetalhe::edtPropriedadeRecebExit(QObject *)
{
    Query &t = header();
    editaCabecalho();
    const double propriedade = numero("ID_PROPRIEDADE_RURAL_RECEB");
    if (propriedade == 0) {
        t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO").Clear();
        return;
    }
    const auto foca = [this] {
        if (edtPropriedadeReceb->isVisible() && edtPropriedadeReceb->isEnabled())
            edtPropriedadeReceb->setFocus();
    };
    if (!Lista->Regras->ValidaPropriedade(propriedade, numero("ID_ENTIDADE_PROPRIETARIO_RECEB")) ||
        Lista->Regras->PropriedadeBloqueada(propriedade)) {
        foca();
        return;
    }
    t.FieldByName("DESC_PROPRIEDADE_RECEBIMENTO")
        .SetValue(SelectValue("SELECT /*PRG# 3380*/ descricao FROM orvik_pec.propriedade_rural "
                              "WHERE id_propriedade_rural = :id",
                              {{"id", propriedade}}));
}
