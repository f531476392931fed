/*
 * Edits one item of a purchase order on the dataset it shares with the order editor. FormShow
 * loads the commission settings and decides which controls are open, so it has to run before the
 * species handler uses Comissao. Breed and species can be typed or picked: a picker writes the
 * code into the row and then calls the exit handler that looks up the description.
 */
#include "purchase/U_OrdemCompraItens.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"

#include <QLabel>

using namespace orvik;

// The base class receives the editor's dataset, so editor is dereferenced before the body runs and
// must not be null.
TF_OrdemCompraItens::TF_OrdemCompraItens(TF_OrdemCompraDetalhe *editor)
    : TCF_OrdemCompraItens(editor, editor->DS_Item_Ordem_Compra_Gado), Editor(editor)
{
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    DBEdit1->OnExit = [this](QObject *s) { DBEdit1Exit(s); };
    b_raca->OnClick = [this](QObject *s) { b_racaClick(s); };
    DBEdit5->OnExit = [this](QObject *s) { DBEdit5Exit(s); };
}

void TF_OrdemCompraItens::edita()
{
    // Skipping Edit() on a row already being inserted or edited lets the pickers call this without
    // checking the row's state first.
    if (MainTable->State() != DataSetState::Insert && MainTable->State() != DataSetState::Edit)
        MainTable->Edit();
}

void TF_OrdemCompraItens::FormShow(QObject *Sender)
{
    TCF_OrdemCompraItens::FormShow(Sender);
    Query &ordem = *Editor->Lista->MainTable;
    Query &compra = *Editor->Lista->Q_Parametro_Compra;
    const QString unidade = compra.Active() && !compra.IsEmpty() ? compra.FieldByName("UNIDADE_COMPRA").AsString()
                                                                  : QString();
    lblUnidade->setText(unidade);   // the arroba comes as "@"

    Comissao = Editor->ComissaoEspecie(ordem.FieldByName("Código Assessor").AsString(), Comissao);
    const bool porEspecie = Comissao.utiliza == 1;
    lblComissao->setVisible(porEspecie);
    DBEdit6->setVisible(porEspecie);

    // An item of an order whose negotiation is closed keeps what was negotiated.
    const bool alterando = MainTable->State() == DataSetState::Edit;
    const bool inclui = Editor->habilitaBotaoInclui();
    // Both cases need alterando, so an insert is not locked. With situation "FE" and
    // ID_MODIFICA_OC 12, changing an item locks the controls, while adding one to the same order
    // leaves them open.
    const bool trava = (alterando && ordem.FieldByName("Situação").AsString() == QLatin1String("FE") &&
                        ordem.FieldByName("ID_MODIFICA_OC").AsFloat() > 0) ||
                       (inclui && Editor->validarEspecieNegociada() == 0 && alterando);
    if (trava) {
        // DBEdit2 is not in this list, unlike the one below, so the lock leaves it as it was and
        // it can still take the focus at the end.
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit5, b_raca, DBEdit1, SpeedButton12, DBEdit3, B_Novo,
                                                           DBEdit6})
            w->setEnabled(false);
        Novo1->setEnabled(false);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit5, b_raca, DBEdit1, SpeedButton12, DBEdit2, DBEdit3,
                                                           B_Novo})
            w->setEnabled(true);
        Novo1->setEnabled(true);
        DBEdit6->setEnabled(porEspecie && Comissao.permite_alterar_aliquota == 1);
    }

    // A changed item shows the memo only if it already holds text, and blanks alone count as none;
    // a new item shows it regardless of its text.
    const bool justifica = inclui && (!MainTable->FieldByName("JUSTIFICATIVA").AsString().trimmed().isEmpty() ||
                                      MainTable->State() == DataSetState::Insert);
    lblJustificativa->setVisible(justifica);
    mmJustificativa->setVisible(justifica);
    // The window's size is fixed while shown.
    setFixedHeight(justifica ? 390 : 300);
    if (FirstTabField && FirstTabField->isEnabled())
        FirstTabField->setFocus(Qt::OtherFocusReason);
    else if (DBEdit2->isEnabled())
        DBEdit2->setFocus(Qt::OtherFocusReason);
}

void TF_OrdemCompraItens::B_NovoClick(QObject *Sender)
{
    DBEdit5->setFocus(Qt::OtherFocusReason);
    TCF_OrdemCompraItens::B_NovoClick(Sender);
}

void TF_OrdemCompraItens::SpeedButton12Click(QObject *)
{
    DBEdit1->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3381*/ id_especie_gado AS \"Código\", descricao AS \"Descrição\" "
        "FROM orvik_pec.especie_gado WHERE ativo = 1",
        1, 2, 3, pgWordSearch, "");
    // Leaving before edita() keeps a cancelled search from putting the row into edit state.
    if (codigo.isNull())
        return;
    edita();
    MainTable->FieldByName("Código").SetValue(codigo);
    DBEdit1Exit(DBEdit1);
}

void TF_OrdemCompraItens::DBEdit1Exit(QObject *)
{
    Field &codigo = MainTable->FieldByName("Código");
    Field &descricao = MainTable->FieldByName("Espécie do Gado");
    if (codigo.AsString().trimmed().isEmpty() || codigo.AsFloat() == 0) {
        if (!descricao.IsNull())
            descricao.Clear();
        return;
    }
    const QVariantMap e = SelectRow("SELECT /*PRG# 3381*/ descricao, NVL(ativo, 0) AS ativo FROM orvik_pec.especie_gado "
                                    "WHERE id_especie_gado = :especie",
                                    {{"especie", codigo.AsFloat()}});
    // NVL turns a null flag into 0, and a map without ATIVO also reads as 0, so both end in the
    // message like an inactive species.
    if (e.value("ATIVO").toInt() == 0) {
        MessageDlg(tr("Atenção! Esta espécie %1 está inativado no sistema!").arg(e.value("DESCRICAO").toString()),
                   MsgDlgType::mtInformation, mbOK);
        if (!descricao.IsNull())
            descricao.Clear();
        DBEdit1->setFocus(Qt::OtherFocusReason);
        Abort();
    }
    descricao.SetValue(e.value("DESCRICAO"));
    Field &aliquota = MainTable->FieldByName("ALIQUOTA_COMISSAO");
    // A rate other than 0 is kept: with 1.5 in the row, changing the species leaves 1.5, while
    // null or 0 takes the rate of the new species.
    if (Comissao.utiliza == 1 && (aliquota.IsNull() || aliquota.AsFloat() == 0))
        aliquota.SetAsFloat(Editor->aliquotaComissaoEspecie(Comissao.idEspecieComissao, codigo.AsInteger()));
}

void TF_OrdemCompraItens::b_racaClick(QObject *)
{
    DBEdit5->setFocus(Qt::OtherFocusReason);
    const QVariant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 3381*/ codigo_raca AS \"Código\", descricao AS \"Descrição\" FROM orvik_pec.raca", 1, 2, 3,
        pgWordSearch, "");
    if (codigo.isNull())
        return;
    edita();
    MainTable->FieldByName("CODIGO_RACA").SetValue(codigo);
    DBEdit5Exit(DBEdit5);
}

void TF_OrdemCompraItens::DBEdit5Exit(QObject *)
{
    const QString codigo = MainTable->FieldByName("CODIGO_RACA").AsString().trimmed();
    const QVariant descricao =
        codigo.isEmpty() ? QVariant() : RetornaValorCampo("ORVIK_PEC.RACA", "DESCRICAO", "CODIGO_RACA", "", codigo);
    // With no description found and none stored, leaving the field does not start an edit. If the
    // code is erased while a description is stored, the row goes into edit and the description
    // becomes null.
    if (descricao.isNull() && MainTable->FieldByName("DESCRICAO_RACA").IsNull())
        return;
    edita();
    MainTable->FieldByName("DESCRICAO_RACA").SetValue(descricao);
}
