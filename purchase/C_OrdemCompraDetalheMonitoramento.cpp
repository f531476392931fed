// The "Monitoramento" tab of the order editor's visual class, with its queries.
#include "purchase/C_OrdemCompraDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ToolBar.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The texts of the two states, shared by both lists.
#define DESCRICOES_MONITORAMENTO                                                                                       \
    "CASE m.situacao_solicitacao WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Em Análise' WHEN 2 THEN 'Respondida' "            \
    "  WHEN 3 THEN 'Dados Insuficientes' END AS descricao_solicitacao, "                                                \
    "CASE m.situacao_monitoramento WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Liberado' WHEN 2 THEN 'Alerta' "                \
    "  WHEN 3 THEN 'Bloqueado' END AS descricao_monitoramento"

// The requests of the order and those made for its properties outside any
// order (the properties in the IN-list key 25); newest first.
const char *const kSolicitacoes = "SELECT /*PRG# 3380*/ m.*, " DESCRICOES_MONITORAMENTO R"SQL(,
       p.descricao AS propriedade_rural, e.nome AS pecuarista,
       CASE WHEN m.id_propriedade_rural = :ID_PROPRIEDADE_RURAL THEN 1 ELSE 0 END AS propriedade_principal,
       CASE WHEN m.id_propriedade_rural = :ID_PROPRIEDADE_RURAL_RECEB THEN 1 ELSE 0 END AS propriedade_recebimento
FROM (SELECT x.* FROM orvik_pec.ordem_compra_monitoramento x WHERE x.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
      UNION
      SELECT x.* FROM orvik_pec.ordem_compra_monitoramento x
       WHERE x.id_ordem_compra_gado IS NULL
         AND x.id_propriedade_rural IN (SELECT c.numero FROM orvik.clausula_in c WHERE c.chave = 25)) m
LEFT JOIN orvik_pec.propriedade_rural p ON p.id_propriedade_rural = m.id_propriedade_rural
LEFT JOIN orvik_ven.entidade e ON e.id_entidade = p.id_entidade
ORDER BY m.id_ordem_compra_monitoramento DESC)SQL";

// The monitoring rows that carry one monitoring id, newest first. The shared text macro ends
// without a comma, so FROM can follow it directly here, while the request list adds its own comma
// before its further columns; a column appended to the macro reaches both lists. There are no
// joins, so the property and the breeder are not available from this statement. A null
// ID_MONITORAMENTO equals nothing in SQL, and the list is then empty.
const char *const kResultados = "SELECT /*PRG# 3380*/ m.*, " DESCRICOES_MONITORAMENTO R"SQL(
FROM orvik_pec.ordem_compra_monitoramento m
WHERE m.id_monitoramento = :ID_MONITORAMENTO
ORDER BY m.id_ordem_compra_monitoramento DESC)SQL";

#undef DESCRICOES_MONITORAMENTO

} // namespace

// Creates both queries first and then fills the tab from top to bottom, because each grid is
// handed the data source that its NewQuery call has just set. tabMonitoramento must already exist
// and have no layout of its own. The method sets no query parameter and opens neither query
// itself, so the order, the two properties and the monitoring id have to be supplied before the
// lists can show rows.
void TCF_OrdemCompraDetalhe::CriaMonitoramento(const FormKit &kit)
{
    // The IN-list rows of key 25 must be in place when this statement runs, or the second half of
    // the UNION adds nothing. The two halves cannot overlap: one needs an order id, the other a
    // null one. The flags compare each row with the two property parameters: with 10 as the main
    // property and 12 as the receiving one, a request for 12 gets 0 and 1, and if both parameters
    // are 12 it gets 1 and 1. A null parameter gives 0.
    Q_OrdemCompraMonitoramento = kit.NewQuery("Q_OrdemCompraMonitoramento", kSolicitacoes, &DS_OrdemCompraMonitoramento);
    // The statement mixes table columns with joined and computed ones, so the table's own columns
    // are listed here by name. PROPRIEDADE_RURAL, PECUARISTA, the two description texts and the
    // two property flags stay out because they do not exist in ORDEM_COMPRA_MONITORAMENTO. A new
    // table column arrives in the query by itself through m.*, but has to be added to this list to
    // be written back.
    UpdOrdemCompraMonitoramento = NewUpdateSql(
        this, Q_OrdemCompraMonitoramento,
        {"ORVIK_PEC.ORDEM_COMPRA_MONITORAMENTO",
         {"ID_ORDEM_COMPRA_MONITORAMENTO", "ID_ORDEM_COMPRA_GADO", "ID_PROPRIEDADE_RURAL", "ID_SOLICITACAO",
          "DATA_SOLICITACAO", "USUARIO_SOLICITACAO", "SITUACAO_SOLICITACAO", "MENSAGEM", "ID_MONITORAMENTO",
          "DATA_CONCLUSAO", "SITUACAO_MONITORAMENTO", "BIOMA", "LATITUDE", "LONGITUDE", "COORDENADAS_ALTERADAS",
          "LATITUDE_DECIMAL", "LONGITUDE_DECIMAL", "PARECER", "TIPO_MONITORAMENTO", "DATA_MONITORAMENTO", "ANOTACOES",
          "STATUS", "ID_SMBA", "COMERCIALIZACAO", "DATA_CADASTRO_PARTIDA", "USUARIO_ALTERACAO_PERTIDA",
          "BLOCKCHAINHASH", "ANALISE_CARTOGRAFICA_COMPL", "ANALISE_CARTOGRAFICA_PARECER", "LINK_PDF_RESULTADO"},
         {"ID_ORDEM_COMPRA_MONITORAMENTO"}});
    // Reads the same table as the request list, so one table row can appear in both grids. No
    // update SQL is attached to this query here.
    Q_Monitoramento = kit.NewQuery("Q_Monitoramento", kResultados, &DS_Monitoramento);

    // Passing the tab as parent installs the layout on it; the order of the addWidget calls below
    // is the order on screen.
    auto *l = new QVBoxLayout(tabMonitoramento);
    l->setContentsMargins(2, 2, 2, 2);
    auto *botoes = new ToolBar(tabMonitoramento, "ToolBar_Monitoramento");
    bNovaSolicitacao = kit.TextButton(botoes, "bNovaSolicitacao", QT_TR_NOOP("Inserir Solicitação de Monitoramento"), 260);
    btnAtualizaSolicitacao =
        kit.TextButton(botoes, "btnAtualizaSolicitacao", QT_TR_NOOP("Consultar Solicitação de Monitoramento"), 270);
    // Comes after both buttons have been added, so that both take part in the arrangement.
    botoes->Arrange();
    l->addWidget(botoes);

    auto *solicitacao = kit.Make<QGroupBox>(tabMonitoramento, "gbSolicitacao");
    kit.Caption(solicitacao, QT_TR_NOOP("Solicitação"));
    auto *sl = new QVBoxLayout(solicitacao);
    // The call also sets cxGridSolicitacaoView, which is why the short alias is taken only after
    // it.
    cxGridSolicitacao = kit.Grid(solicitacao, "cxGridSolicitacao", cxGridSolicitacaoView, "cxGridSolicitacaoView",
                                 DS_OrdemCompraMonitoramento);
    TcxGridTableView *s = cxGridSolicitacaoView;
    kit.Column(s, "cxGridSolicitacaoID", "ID_SOLICITACAO", QT_TR_NOOP("ID"), 70);
    kit.Column(s, "cxGridSolicitacaoData", "DATA_SOLICITACAO", QT_TR_NOOP("Data"), 130);
    kit.Column(s, "cxGridSolicitacaoUsuario", "USUARIO_SOLICITACAO", QT_TR_NOOP("Usuário"), 100);
    // The text comes from the CASE in the query, not from the table. A state outside 0 to 3, or a
    // null one, matches no WHEN and leaves the cell empty; state 2 reads "Respondida" here, while
    // 2 in the monitoring state reads "Alerta".
    kit.Column(s, "cxGridSolicitacaoSituacao", "DESCRICAO_SOLICITACAO", QT_TR_NOOP("Situação"), 130);
    // Reached through the property's entity by LEFT JOINs: a request whose property or entity is
    // not found keeps its row and shows an empty name.
    kit.Column(s, "cxGridSolicitacaoPecuarista", "PECUARISTA", QT_TR_NOOP("Pecuarista"), 180);
    kit.Column(s, "cxGridSolicitacaoPropriedade", "PROPRIEDADE_RURAL", QT_TR_NOOP("Propriedade Rural"), 180);
    kit.Column(s, "cxGridSolicitacaoMensagem", "MENSAGEM", QT_TR_NOOP("Mensagem"), 300);
    // Editing is off although the query has update SQL, so changes to these rows do not come from
    // the grid's cells.
    s->SetEditing(false);
    sl->addWidget(cxGridSolicitacao);
    // Both group boxes get stretch 1 and the tool bar none, so the two lists share the spare
    // height equally.
    l->addWidget(solicitacao, 1);

    auto *monitoramento = kit.Make<QGroupBox>(tabMonitoramento, "gbMonitoramento");
    kit.Caption(monitoramento, QT_TR_NOOP("Monitoramento"));
    auto *ml = new QVBoxLayout(monitoramento);
    cxGridMonitoramento = kit.Grid(monitoramento, "cxGridMonitoramento", cxGridMonitoramentoView,
                                   "cxGridMonitoramentoView", DS_Monitoramento);
    TcxGridTableView *m = cxGridMonitoramentoView;
    // One entry per plain column, in display order. QT_TR_NOOP only marks the titles for the
    // translation tools and leaves the literal unchanged. Two columns share the title "Data", one
    // for DATA_CONCLUSAO and one for DATA_MONITORAMENTO, so they are told apart by component name
    // and field. Each field has to be a column of the result query, whose m.* supplies all but
    // DESCRICAO_MONITORAMENTO.
    const struct {
        const char *nome, *campo, *titulo;
        int largura;
    } colunas[] = {
        {"cxGridMonitoramentoID", "ID_MONITORAMENTO", QT_TR_NOOP("ID"), 70},
        {"cxGridMonitoramentoDataConclusao", "DATA_CONCLUSAO", QT_TR_NOOP("Data"), 130},
        {"cxGridMonitoramentoSituacao", "DESCRICAO_MONITORAMENTO", QT_TR_NOOP("Situação"), 100},
        {"cxGridMonitoramentoMensagem", "MENSAGEM", QT_TR_NOOP("Mensagem"), 200},
        {"cxGridMonitoramentoBioma", "BIOMA", QT_TR_NOOP("Bioma"), 100},
        {"cxGridMonitoramentoLatitude", "LATITUDE", QT_TR_NOOP("Latitude"), 90},
        {"cxGridMonitoramentoLongitude", "LONGITUDE", QT_TR_NOOP("Longitude"), 90},
        {"cxGridMonitoramentoCoordenadas", "COORDENADAS_ALTERADAS", QT_TR_NOOP("Coordenadas Alteradas"), 150},
        {"cxGridMonitoramentoParecer", "PARECER", QT_TR_NOOP("Parecer"), 200},
        {"cxGridMonitoramentoTipo", "TIPO_MONITORAMENTO", QT_TR_NOOP("Tipo"), 90},
        {"cxGridMonitoramentoData", "DATA_MONITORAMENTO", QT_TR_NOOP("Data"), 130},
        {"cxGridMonitoramentoAnotacoes", "ANOTACOES", QT_TR_NOOP("Anotações"), 200},
        {"cxGridMonitoramentoStatus", "STATUS", QT_TR_NOOP("Status"), 80},
        {"cxGridMonitoramentoLatitudeDecimal", "LATITUDE_DECIMAL", QT_TR_NOOP("Latitude Decimal"), 120},
        {"cxGridMonitoramentoLongitudeDecimal", "LONGITUDE_DECIMAL", QT_TR_NOOP("Longitude Decimal"), 130},
        {"cxGridMonitoramentoIdSmba", "ID_SMBA", QT_TR_NOOP("ID SMBA"), 80},
        {"cxGridMonitoramentoComercializacao", "COMERCIALIZACAO", QT_TR_NOOP("Comercialização"), 120},
        {"cxGridMonitoramentoDataPartida", "DATA_CADASTRO_PARTIDA", QT_TR_NOOP("Data Partida"), 130},
        {"cxGridMonitoramentoUsuarioPartida", "USUARIO_ALTERACAO_PERTIDA", QT_TR_NOOP("Usuário Partida"), 120},
        {"cxGridMonitoramentoHash", "BLOCKCHAINHASH", QT_TR_NOOP("Código Hash"), 150},
        {"cxGridMonitoramentoAnaliseComplementar", "ANALISE_CARTOGRAFICA_COMPL",
         QT_TR_NOOP("Analise Cartográfica Complementar"), 240},
        {"cxGridMonitoramentoAnaliseParecer", "ANALISE_CARTOGRAFICA_PARECER", QT_TR_NOOP("Analise Cartográfica Receber"),
         220},
    };
    for (const auto &c : colunas)
        kit.Column(m, c.nome, c.campo, c.titulo, c.largura);
    // Kept out of the table above because it needs the column that kit.Column returns, to turn its
    // text into a link. It is added after the loop and so comes last.
    kit.Column(m, "cxGridMonitoramentoArquivo", "LINK_PDF_RESULTADO", QT_TR_NOOP("Arquivo Retorno NicePlanet"), 250)
        ->SetHyperlink();
    m->SetEditing(false);
    ml->addWidget(cxGridMonitoramento);
    l->addWidget(monitoramento, 1);
}
