/*
 * Builds a read-only list of return reasons, together with the update statements for the table
 * behind it. Data runs from Q_MotivoDevolucao through DS_MainTable to DBGrid1, and UpdateSQL1 is
 * attached to the same query. The radio group offers the two values that the query's :ATIVO
 * parameter filters on. The constructor neither binds that parameter nor opens the query, so both
 * must happen before rows appear.
 */
#include "logistics/returns/C_MotivoDevolucao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/RadioGroup.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_MotivoDevolucao::TCF_MotivoDevolucao(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName("F_MotivoDevolucao");
    resize(640, 440);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Motivo Devolução"));

    // The CASE columns turn the flags into text: null or 0 gives "Não", any other value gives
    // "Sim". The two marker comments stand outside the inner SELECT, so a condition placed there
    // can use an alias such as descricao_quebra_peso.
    Q_MotivoDevolucao = kit.NewQuery(
        "Q_MotivoDevolucao",
        "SELECT * FROM (SELECT /* PRG #5123 */ m.codigo_motivo_devolucao_venda, m.descricao, m.quebra_peso,\n"
        "  CASE WHEN COALESCE(m.quebra_peso, 0) = 0 THEN 'Não' ELSE 'Sim' END AS descricao_quebra_peso,\n"
        "  m.confirmar_motivo,\n"
        "  CASE WHEN COALESCE(m.confirmar_motivo, 0) = 0 THEN 'Não' ELSE 'Sim' END AS descricao_confirmar,\n"
        "  m.id_setor_ocorrencia_devolucao, m.ativo, m.gera_entrada_estoque, m.efetua_abatimento_titulo,\n"
        "  m.codigo_baixa_devolucao, m.deduzir_cota_venda, m.gera_debito_comissao_agente,\n"
        "  m.instrucao_cobranca_com_envio, m.instrucao_cobranca_sem_envio\n"
        "FROM orvik_ven.motivo_devolucao_venda m\n"
        "WHERE m.ativo = :ATIVO ORDER BY m.codigo_motivo_devolucao_venda) MOTIVO\n"
        "/* Clausula WHERE */\n"
        "/* Clausula ORDER BY */");
    // Only stored columns of the table are listed. The computed descricao_ texts must stay out,
    // because the table has no such columns to write.
    UpdateSQL1 = NewUpdateSql(this, Q_MotivoDevolucao,
                              {"ORVIK_VEN.MOTIVO_DEVOLUCAO_VENDA",
                               {"CODIGO_MOTIVO_DEVOLUCAO_VENDA", "DESCRICAO", "QUEBRA_PESO", "CONFIRMAR_MOTIVO",
                                "ID_SETOR_OCORRENCIA_DEVOLUCAO", "ATIVO"},
                               {"CODIGO_MOTIVO_DEVOLUCAO_VENDA"}});
    UpdateSQL1->setObjectName("UpdateSQL1");
    DS_MainTable = new DataSource(this, Q_MotivoDevolucao);
    DS_MainTable->setObjectName("DS_MainTable");
    // MainTable, like Grid below, is inherited; setting it hands the query to the base form.
    MainTable = Q_MotivoDevolucao;

    rdgAtivos = kit.Make<TRadioGroup>(this, "rdgAtivos");
    // Captions and values pair by position, so index 0, selected next, is "Ativo" with the value
    // "1".
    kit.Items(rdgAtivos, {QT_TR_NOOP("Ativo"), QT_TR_NOOP("Inativo")}, {"1", "0"}, 2);
    rdgAtivos->SetItemIndex(0);

    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("CODIGO_MOTIVO_DEVOLUCAO_VENDA", QString(), 70), kit.Context(),
                     QT_TR_NOOP("Código"));
    SetColumnCaption(DBGrid1, DBGrid1->AddColumn("DESCRICAO", QString(), 300), kit.Context(), QT_TR_NOOP("Descrição"));
    // The grid shows the text made by the CASE expression, not the numeric flag.
    TColumn *quebra = DBGrid1->AddColumn("DESCRICAO_QUEBRA_PESO", QString(), 110);
    quebra->SetAlignment(Qt::AlignCenter);
    SetColumnCaption(DBGrid1, quebra, kit.Context(), QT_TR_NOOP("Quebra de Peso"));
    TColumn *confirmar = DBGrid1->AddColumn("DESCRICAO_CONFIRMAR", QString(), 130);
    confirmar->SetAlignment(Qt::AlignCenter);
    SetColumnCaption(DBGrid1, confirmar, kit.Context(), QT_TR_NOOP("Confirmar Motivo"));
    Grid = DBGrid1;

    // The cast relies on the base form's layout being a QVBoxLayout.
    auto *v = static_cast<QVBoxLayout *>(layout());
    v->addWidget(rdgAtivos);
    v->addWidget(DBGrid1, 1);
}

void TCF_MotivoDevolucao::RetranslateUi()
{
    TF_EntryGrid2::RetranslateUi();
    setWindowTitle(tr("Motivo Devolução"));
}
