/*
 * Builds the editor for one return reason and binds it to a data source supplied from outside. The
 * constructor creates the controls and the lookup list of sectors, and Vincula then connects each
 * control to its field. The sector box therefore works with two sources: its own query for the
 * choices and the reason's source for the chosen key.
 */
#include "logistics/returns/C_MotivoDevolucaoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_MotivoDevolucaoDetalhe::TCF_MotivoDevolucaoDetalhe(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName("F_MotivoDevolucaoDetalhe");
    resize(520, 260);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Motivo Devolução Detalhe"));

    // Feeds only the choices of the sector box, sorted by the text the user sees; the query is not
    // opened here.
    qrySetorOcorrenciaDevolucao = kit.NewQuery(
        "qrySetorOcorrenciaDevolucao",
        "SELECT /* PRG #5123 */ s.id_setor_ocorrencia_devolucao, s.descricao\n"
        "FROM orvik_ven.setor_ocorrencia_devolucao s ORDER BY s.descricao",
        &DS_SetorOcorrenciaDevolucao);

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    FormRows rows(kit, corpo);
    rows.Row(QT_TR_NOOP("Código")).Add(DBText1, "DBText1", 90);
    rows.Row(QT_TR_NOOP("Descrição")).Add(DBEdit1, "DBEdit1");
    rows.Row(QT_TR_NOOP("Setor Ocorrência")).Add(cmbSetorOcorrenciaDevolucao, "cmbSetorOcorrenciaDevolucao");
    rows.Line(ckbQuebraPeso, "ckbQuebraPeso").Text(QT_TR_NOOP("Quebra de Peso"));
    rows.Line(ckbConfirmar, "ckbConfirmar").Text(QT_TR_NOOP("Confirmar Motivo na Recepção Física"));
    rows.Line(ckbAtivo, "ckbAtivo").Text(QT_TR_NOOP("Ativo"));
    rows.End();
    // The rows above have created the controls and filled the pointers, so settings on them must
    // come after that.
    DBEdit1->setMaxLength(60);
    cmbSetorOcorrenciaDevolucao->SetListSource(DS_SetorOcorrenciaDevolucao);
    // The key field is what gets matched and stored, while the list field is the text shown for
    // it.
    cmbSetorOcorrenciaDevolucao->SetKeyField("ID_SETOR_OCORRENCIA_DEVOLUCAO");
    cmbSetorOcorrenciaDevolucao->SetListField("DESCRICAO");
    // The flags are stored as 1 and 0, the values that the reason list also filters and
    // translates.
    for (TDBCheckBox *c : {ckbQuebraPeso, ckbConfirmar, ckbAtivo}) {
        c->SetValueChecked("1");
        c->SetValueUnchecked("0");
    }
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FirstTabField = DBEdit1;
}

// Needs the controls the constructor made. A new bound control has to be added to this table as
// well, or it stays without source and field.
void TCF_MotivoDevolucaoDetalhe::Vincula(DataSource *fonte)
{
    const struct {
        DBControl *controle;
        const char *campo;
    } campos[] = {{DBText1, "CODIGO_MOTIVO_DEVOLUCAO_VENDA"},
                  {DBEdit1, "DESCRICAO"},
                  {cmbSetorOcorrenciaDevolucao, "ID_SETOR_OCORRENCIA_DEVOLUCAO"},
                  {ckbQuebraPeso, "QUEBRA_PESO"},
                  {ckbConfirmar, "CONFIRMAR_MOTIVO"},
                  {ckbAtivo, "ATIVO"}};
    for (const auto &c : campos) {
        c.controle->SetDataSource(fonte);
        c.controle->SetDataField(QLatin1String(c.campo));
    }
}

void TCF_MotivoDevolucaoDetalhe::RetranslateUi()
{
    TF_DetailGrid2::RetranslateUi();
    setWindowTitle(tr("Motivo Devolução Detalhe"));
}
