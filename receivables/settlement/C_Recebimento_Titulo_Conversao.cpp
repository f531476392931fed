/*
 * Builds the conversion window, where existing titles are exchanged for new ones. The origin grid
 * shows the caller's source, while the destination grid shows a query owned by this form, paired
 * with an UpdateSql that describes how its rows are written to the title table. Query, source and
 * UpdateSql are created before the widgets because the destination grid needs the source. The
 * query is neither opened nor given its key here, and the client name and both totals are left for
 * other code to fill.
 */
#include "receivables/settlement/C_Recebimento_Titulo_Conversao.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>

using namespace orvik;

// Fetches the title whose key is :CHAVE, with the descriptions the editor displays. Currency and
// collection kind use LEFT JOIN, so a title without them still comes back with those descriptions
// null. Species, expense code, company and client use inner joins: if one of them has no match,
// the title itself disappears from the result. A null representative is passed to the function as
// 0, and the returned name is cut to 40 characters.
const char *const TCF_Recebimento_Titulo_Conversao::kSqlTituloDestino =
    "SELECT /*PRG# 8003*/ T.*, E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO, EMP.DESCRICAO DESCRICAO_EMPENHO,\n"
    "       EO.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM, I.DESCRICAO DESCRICAO_INDICE,\n"
    "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
    "       SUBSTR(ORVIK_FIN.DESCRICAO_REPRESENTANTE(COALESCE(T.CODIGO_REPRESENTANTE, 0)), 1, 40)\n"
    "         RAZAO_SOCIAL_REPRESENTANTE\n"
    "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
    "  JOIN ORVIK_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  JOIN ORVIK_GER.EMPENHO EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO\n"
    "  JOIN ORVIK_FIS.EMPRESA EO ON EO.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
    "  LEFT JOIN ORVIK_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
    "  JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE";

TCF_Recebimento_Titulo_Conversao::TCF_Recebimento_Titulo_Conversao(QWidget *owner, DataSource *recebimento)
    : TFilter(owner)
{
    setObjectName("F_Recebimento_Titulo_Conversao");
    resize(860, 620);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Recebimento"));
    // Also fills DS_Titulo_Destino through the last argument. The UpdateSql and DBGrid2 depend on
    // these two objects, so this call must stay ahead of them.
    Q_Titulo_Destino = kit.NewQuery("Q_Titulo_Destino", QString::fromUtf8(kSqlTituloDestino), &DS_Titulo_Destino);
    // Lists columns of TITULO_RECEBER itself; joined ones such as CODIGO_ESPECIE or
    // DESCRICAO_INDICE do not belong to that table and stay out. The species is therefore stored
    // through SEQUENCIAL_ESPECIE_TITULO, not through the code the user sees. A new editable field
    // needs its column here to be written.
    const QStringList colunas{"SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPENHO", "CODIGO_CLIENTE", "DATA_EMISSAO",
                              "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA",
                              "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM",
                              "CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "NUMERO_TITULO_BANCO", "ABATIMENTO",
                              "DESPESAS", "CODIGO_EMPRESA_ORIGEM", "CODIGO_INDICE", "CODIGO_BANCO", "OBSERVACAO",
                              "CODIGO_EMPRESA_LOCAL", "ID_ESPECIE_COBRANCA"};
    // Rows are located by SEQUENCIAL_TITULO_RECEBER. The four date columns get their own
    // expression, so the database converts the bound value to a date instead of taking it as it
    // arrives.
    Upd_Titulo_Destino = NewUpdateSql(this, Q_Titulo_Destino,
                                      {"ORVIK_FIN.TITULO_RECEBER",
                                       colunas,
                                       {"SEQUENCIAL_TITULO_RECEBER"},
                                       {{"DATA_EMISSAO", "CAST(:DATA_EMISSAO AS date)"},
                                        {"DATA_VENCIMENTO_ORIGINAL", "CAST(:DATA_VENCIMENTO_ORIGINAL AS date)"},
                                        {"DATA_VENCIMENTO", "CAST(:DATA_VENCIMENTO AS date)"},
                                        {"DATA_DESCONTO", "CAST(:DATA_DESCONTO AS date)"}}});
    Upd_Titulo_Destino->setObjectName("Upd_Titulo_Destino");
    struct Coluna {
        const char *campo, *legenda;
        int largura;
    };

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    static_cast<QBoxLayout *>(layout())->setStretchFactor(painel, 1);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Cliente")).Add(lbCliente, "lbCliente");
    QGroupBox *origem = nullptr;
    FormRows o = r.Group(origem, "GroupBox1", QT_TR_NOOP("Origem"));
    o.Line(DBGrid1, "DBGrid1", 140).Grow();
    // This source belongs to the caller, so its rows are the same ones other forms on that source
    // see. DBGrid2 below uses the form's own DS_Titulo_Destino.
    DBGrid1->SetDataSource(recebimento);
    DBGrid1->setReadOnly(true);
    const Coluna colunasOrigem[] = {
        {"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60},       {"SEQUENCIAL_TITULO_RECEBER", QT_TR_NOOP("Chave"), 80},
        {"CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 60},       {"NUMERO_TITULO", QT_TR_NOOP("Número Titulo"), 120},
        {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90},   {"VALOR_BRUTO", QT_TR_NOOP("Valor Bruto"), 110}};
    for (const Coluna &c : colunasOrigem)
        SetColumnCaption(DBGrid1, DBGrid1->AddColumn(QLatin1String(c.campo), {}, c.largura),
                         "TCF_Recebimento_Titulo_Conversao", c.legenda);
    // The accelerator is X because E is taken by the destination's "&Exclui". The five buttons use
    // X, A, M, E and P; a new one needs another letter to keep Alt shortcuts unambiguous.
    b_exclui_origem = kit.TextButton(origem, "b_exclui_origem", QT_TR_NOOP("E&xclui"), 110);
    o.Row(QT_TR_NOOP("Total")).Add(lbTotalOrigem, "lbTotalOrigem", 120).Widget(b_exclui_origem);

    QGroupBox *destino = nullptr;
    FormRows d = r.Group(destino, "GroupBox2", QT_TR_NOOP("Destino"));
    d.Line(DBGrid2, "DBGrid2", 140).Grow();
    DBGrid2->SetDataSource(DS_Titulo_Destino);
    DBGrid2->setReadOnly(true);
    // Mirrors the origin columns so the two grids can be compared, except that the amount comes
    // from VALOR here and from VALOR_BRUTO there.
    const Coluna colunasDestino[] = {
        {"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60},       {"SEQUENCIAL_TITULO_RECEBER", QT_TR_NOOP("Chave"), 80},
        {"CODIGO_ESPECIE", QT_TR_NOOP("Espécie"), 60},       {"NUMERO_TITULO", QT_TR_NOOP("Número Título"), 120},
        {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 90},   {"VALOR", QT_TR_NOOP("Valor"), 110}};
    for (const Coluna &c : colunasDestino)
        SetColumnCaption(DBGrid2, DBGrid2->AddColumn(QLatin1String(c.campo), {}, c.largura),
                         "TCF_Recebimento_Titulo_Conversao", c.legenda);
    // The buttons are parented to the group box that Group() returned through destino, then placed
    // in the total row by Widget().
    b_adiciona = kit.TextButton(destino, "b_adiciona", QT_TR_NOOP("&Adiciona"), 100);
    b_modifica = kit.TextButton(destino, "b_modifica", QT_TR_NOOP("&Modifica"), 100);
    b_exclui = kit.TextButton(destino, "b_exclui", QT_TR_NOOP("&Exclui"), 100);
    B_Imprime = kit.TextButton(destino, "B_Imprime", QT_TR_NOOP("Im&prime"), 100);
    d.Row(QT_TR_NOOP("Total"))
        .Add(lbTotalTitulo, "lbTotalTitulo", 120)
        .Widget(b_adiciona)
        .Widget(b_modifica)
        .Widget(b_exclui)
        .Widget(B_Imprime);
    r.Grow();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Removal is the single action on origin titles; adding and modifying exist for the
    // destination alone.
    ExcluiOrigem1 = NewMenuItem(PopupMenu1, "ExcluiOrigem1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(ExcluiOrigem1, QT_TR_NOOP("E&xclui"));
    SetPopupMenu(DBGrid1, PopupMenu1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    Adiciona1 = NewMenuItem(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert));
    kit.Caption(Adiciona1, QT_TR_NOOP("&Adiciona"));
    Modifica1 = NewMenuItem(PopupMenu2, "Modifica1", QKeySequence(Qt::Key_Return));
    kit.Caption(Modifica1, QT_TR_NOOP("&Modifica"));
    Exclui1 = NewMenuItem(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(Exclui1, QT_TR_NOOP("&Exclui"));
    SetPopupMenu(DBGrid2, PopupMenu2);
}
