/*
 * Shows the invoiced notes of one shipping list and lets the user add, change, delete, cancel,
 * release and print them. The list's number and modes come from notes_out::Romaneio(). Ativa_Query
 * reloads the notes, and moving to a row runs AplicaRegrasLinha, which decides the buttons for it.
 * Edits go through the Editor form on Q_Nota_Fiscal, whose handlers fill, check and save the
 * record with cached updates. Flags raised for the length of a click (novo_registro,
 * m_exclusaoFrigorifico) tell those handlers which operation is under way.
 */
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include "framework/db/Database.h"
#include "framework/db/DataSource.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/db/Errors.h"
#include "framework/db/UpdateSql.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/ContextoRomaneio.h"
#include "notes_out/FreteSql.h"
#include "notes_out/faturadas/FreteNotaFaturada.h"
#include "notes_out/faturadas/NotaFaturadaSql.h"
#include "notes_out/faturadas/DocumentoSemValidade.h"
#include "notes_out/faturadas/NotasSaidaFaturadas.h"
#include "notes_out/faturadas/OrdemEntrega.h"
#include "notes_out/faturadas/U_AtualizaObservacaoNota.h"
#include "notes_out/faturadas/U_Faturamento_Nota_Saida.h"
#include "notes_out/faturadas/U_Nota_Faturada_Volumes.h"
#include "notes_out/faturadas/U_Nota_Fiscal_Cancela.h"
#include "notes_out/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "notes_out/boleto/U_Receituarios.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace orvik;

TF_Nota_Faturada *F_Nota_Faturada = nullptr;

namespace {

constexpr const char *kContexto = "TF_Nota_Faturada";

QString Tr(const char *texto)
{
    return QCoreApplication::translate(kContexto, texto);
}

// LINHA and MAIOR_NOTA repeat on each row the number of notes and the highest note number. They
// are computed outside the DISTINCT, so doubled rows do not count. FormShow reads LINHA for the
// quantity label, and AplicaRegrasLinha compares MAIOR_NOTA with the row to allow the undo.
// ALTERAR_NOTA_SAIDA comes from the employee row of the connected database user; that join is an
// inner one, so a user without such a row sees no notes.
const char *const kSqlNotas =
    "SELECT /*PRG#4492*/ X.*,\n"
    "       COUNT(*) OVER () AS LINHA,\n"
    "       MAX(X.NOTA_SAIDA) OVER () AS MAIOR_NOTA\n"
    "  FROM (SELECT DISTINCT NS.*,\n"
    "               P.NUMERO_PEDIDO, NVL(P.MERCADO, 'I') AS TIPO_MERCADO,\n"
    "               CASE WHEN EC.TIPO = 'CO' THEN 'Sim' ELSE 'Não' END AS BOLETO,\n"
    "               CASE WHEN EC.TIPO = 'CA' THEN 'Sim' ELSE 'Não' END AS DUPLICATA,\n"
    "               C.RAZAO_SOCIAL, C.NOME_FANTAZIA,\n"
    "               T.RAZAO_SOCIAL AS RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "               CP.DESCRICAO AS DESCRICAO_CATEGORIA, CP.OPERACAO AS OPERACAO_PEDIDO,\n"
    "               CP.SERIE AS SERIE_CATEGORIA, CP.ESPECIE AS ESPECIE_CATEGORIA,\n"
    "               CP.GERA_DOC_SEM_VALIDADE_FISCAL,\n"
    "               F.ALTERAR_NOTA_SAIDA,\n"
    "               PA.CODIGO_PAIS, ORVIK.SO_NUMERO(E.CGC) AS CNPJ,\n"
    "               E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.SIF,\n"
    "               SUBSTR(CAST(ORVIK_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) AS VARCHAR), 1, 20)"
    " AS CODIGO_NATUREZA_OPERACAO,\n"
    "               SUBSTR(ORVIK_VEN.DESCRICAO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 20)"
    " AS DESCRICAO_NATUREZA_OPERACAO,\n"
    "               CASE NS.SITUACAO WHEN 'G' THEN 'Gerada' WHEN 'I' THEN 'Impressa'\n"
    "                    WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Denegada' ELSE '' END AS DESCRICAO_SITUACAO,\n"
    "               (SELECT COUNT(*) FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                  JOIN ORVIK_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "                 WHERE R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "                   AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO) AS EXISTE_TITULO\n"
    "          FROM ORVIK_MAT.NOTA_SAIDA NS\n"
    "          LEFT JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "          LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    "          JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "          LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA\n"
    "          JOIN ORVIK_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "          JOIN ORVIK_RH.FUNCIONARIO F ON F.USERNAME = TRIM(USER)\n"
    "          JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
    "          LEFT JOIN ORVIK_FIS.PAIS PA ON PA.ID_PAIS = E.ID_PAIS\n"
    "         WHERE NS.SEQUENCIAL_ROMANEIO = :romaneio\n"
    "           AND NS.SEQUENCIAL_ROMANEIO > 0\n"
    "           AND NS.SEQUENCIAL_NOTA_SAIDA > 0\n"
    "           AND NVL(NS.ORIGEM, ' ') <> 'M') X\n"
    " ORDER BY X.NOTA_SAIDA";

// Columns written back, dates truncated to the day on the server.
const char *const kGravadas[] = {
    "SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "ESPECIE", "SERIE", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS",
    "VALOR_TOTAL", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO", "SEQUENCIAL_ROMANEIO",
    "PESO_LIQUIDO", "PESO_BRUTO", "CODIGO_CLIENTE", "SEQUENCIAL_TRANSPORTADORA", "TIPO_FRETE", "FRETE",
    "OBSERVACOES", "SEQUENCIAL_CATEGORIA_PEDIDO", "OBSERVACOES_CORPO", "SELO_FISCAL",
    "SEQUENCIAL_CONDICAO_PAGAMENTO", "ALIQUOTA_FRETE", "SELO_FISCAL_NUMERO", "SELO_FISCAL_DIGITO",
    "SELO_FISCAL_SERIE"};

// Builds the three statements from kGravadas, so a column added there is both inserted and
// updated. The key and NOTA_SAIDA are added for the insert alone: changing the number of a stored
// note in the dataset does not reach the table through this update.
void ConfiguraUpdate(UpdateSql &upd)
{
    QStringList sets, cols{"SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA"}, vals{":SEQUENCIAL_NOTA_SAIDA", ":NOTA_SAIDA"};
    for (const char *c : kGravadas) {
        const QString col = QLatin1String(c);
        // DATA_SAIDA becomes "DATA_SAIDA = TRUNC(CAST(:DATA_SAIDA AS timestamp))", while FRETE is
        // plainly "FRETE = :FRETE". The prefix decides, so a date column under another name would
        // be written with its time.
        const QString val = col.startsWith(QLatin1String("DATA_"))
                                ? QStringLiteral("TRUNC(CAST(:%1 AS timestamp))").arg(col)
                                : QStringLiteral(":") + col;
        sets << col + QStringLiteral(" = ") + val;
        cols << col;
        vals << val;
    }
    // The row is located by the key as it was read, through the OLD_ parameter.
    upd.ModifySQL.SetText(QStringLiteral("UPDATE /*PRG#4492*/ ORVIK_MAT.NOTA_SAIDA SET %1\n"
                                         " WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA")
                              .arg(sets.join(QStringLiteral(",\n  "))));
    upd.InsertSQL.SetText(QStringLiteral("INSERT /*PRG#4492*/ INTO ORVIK_MAT.NOTA_SAIDA (%1)\nVALUES (%2)")
                              .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    upd.DeleteSQL.SetText(QStringLiteral(
        "DELETE /*PRG#4492*/ FROM ORVIK_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA"));
}

// Text made of blanks counts as empty, as null does.
bool Vazio(const Field &f)
{
    return f.IsNull() || f.AsString().trimmed().isEmpty();
}

// A query not opened yet counts as empty too. Callers test this before FieldByName, which needs a
// current row to give a meaningful value.
bool Vazia(const Query &q)
{
    return !q.Active() || q.IsEmpty();
}

// A width of 0 hides the column.
void Largura(TColumn *c, int largura)
{
    // A hidden column keeps its former width, since the width is set for positive values only.
    c->SetVisible(largura > 0);
    if (largura > 0)
        c->SetWidth(largura);
}

void Mostra(SpeedButton *b, bool visivel, int largura = 0)
{
    b->setVisible(visivel);
    // With a width given, a hidden button also shrinks to one pixel; without one, only the
    // visibility changes.
    if (largura > 0)
        b->setFixedWidth(visivel ? largura : 1);
}

} // namespace

TF_Nota_Faturada::TF_Nota_Faturada(QWidget *owner) : TF_EntryGrid2(owner)
{
    // Set before the dataset and the child forms are built. FormDestroy clears it, provided it
    // still points to this form.
    F_Nota_Faturada = this;
    setObjectName("F_Nota_Faturada");
    resize(1000, 560);
    FormKit kit(this, kContexto);
    kit.Title(QT_TR_NOOP("Notas Faturadas"));

    Q_Nota_Fiscal = kit.NewQuery("Q_Nota_Fiscal", QString::fromUtf8(kSqlNotas), &DS_Nota_Fiscal);
    // Posted notes wait in memory until SaveUpdates runs in DepoisDeGravar, which lets a new note
    // be renumbered or dropped before the table sees it.
    Q_Nota_Fiscal->CachedUpdates = true;
    Upd_Nota_Fiscal = new UpdateSql(this);
    Upd_Nota_Fiscal->setObjectName("Upd_Nota_Fiscal");
    ConfiguraUpdate(*Upd_Nota_Fiscal);
    Q_Nota_Fiscal->UpdateObject = Upd_Nota_Fiscal;
    Upd_Nota_Fiscal->SetDataSet(Q_Nota_Fiscal);
    // Cancelled and denied notes ("C" and "R") stay out of the total, as they do out of the weight
    // in the next query. A blank situation counts as live.
    Q_Total = kit.NewQuery("Q_Total", "SELECT SUM(VALOR_TOTAL) AS VALOR_TOTAL FROM ORVIK_MAT.NOTA_SAIDA\n"
                                      " WHERE SEQUENCIAL_ROMANEIO = :romaneio AND SEQUENCIAL_NOTA_SAIDA > 0\n"
                                      "   AND NVL(SITUACAO, ' ') NOT IN ('C', 'R')");
    // The weight is summed from the items, not taken from PESO_LIQUIDO of the notes, so it follows
    // what is stored in the item table.
    Q_Peso_Romaneio = kit.NewQuery("Q_Peso_Romaneio",
                                   "SELECT NVL(SUM(I.PESO), 0) AS PESO FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO I\n"
                                   "  JOIN ORVIK_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                                   " WHERE N.SEQUENCIAL_ROMANEIO = :romaneio AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')");
    Q_Parametros = kit.NewQuery("Q_Parametros", "SELECT UTILIZA_SELO_FISCAL, SERIE, TRAVAR_FAT_VALOR_DIVERGENTE\n"
                                                "  FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa");
    // Counts the cancelled or denied notes of an order. AplicaRegrasLinha refuses to delete a note
    // while its order has one.
    Q_VerificaBExcluir = kit.NewQuery("Q_VerificaBExcluir",
                                      "SELECT COUNT(*) AS QTD FROM ORVIK_MAT.NOTA_SAIDA\n"
                                      " WHERE SEQUENCIAL_PEDIDO = :pedido AND SITUACAO IN ('C', 'R')");
    // One row per note to print: the FRIG/SOAP notes of scratch key 0 and the
    // others named by :clausula_in (keys joined by ",", bound, never pasted).
    Q_Imprime_Nota = kit.NewQuery(
        "Q_Imprime_Nota",
        "SELECT /*PRG#4492*/ N.*, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO AS DESCRICAO_CONDICAO_PAGAMENTO,\n"
        "       (SELECT string_agg(CAST(PC.QUANTIDADE_DIAS AS varchar), '/' ORDER BY PC.PARCELA)\n"
        "          FROM ORVIK_VEN.PARCELA_CONDICAO PC\n"
        "         WHERE PC.SEQUENCIAL_CONDICAO_PAGAMENTO = N.SEQUENCIAL_CONDICAO_PAGAMENTO) AS DIAS_PARCELAS,\n"
        "       C.RAZAO_SOCIAL, C.CGC, C.INSCRICAO_ESTADUAL, C.ENDERECO, C.NUMERO, C.CEP, C.CIDADE, C.UF AS UF_CLIENTE,\n"
        "       C.ENDERECO_COBRANCA, C.CIDADE_COBRANCA, C.UF_COBRANCA,\n"
        "       COALESCE(T.RAZAO_SOCIAL, 'O PROPRIO') AS RAZAO_SOCIAL_TRANSPORTADORA, T.CNPJ AS CNPJ_TRANSPORTADORA,\n"
        "       RO.PLACA_VEICULO AS PLACA_ROMANEIO, RO.UF_PLACA AS UF_PLACA_ROMANEIO,\n"
        "       P.NUMERO_PEDIDO, P.CODIGO_REPRESENTANTE, RE.RAZAO_SOCIAL AS RAZAO_SOCIAL_REPRESENTANTE,\n"
        "       ORVIK_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) AS CODIGO_NATUREZA_OPERACAO,\n"
        "       ORVIK_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) AS DESCRICAO_NATUREZA_OPERACAO,\n"
        "       (SELECT SUM(I.BASE_CALCULO_ICMS) FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO I\n"
        "         WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) AS BASE_CALCULO_ICMS,\n"
        "       (SELECT SUM(I.VALOR_ICMS_NFE) FROM ORVIK_VEN.ITEM_SAIDA_PRODUTO I\n"
        "         WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) AS VALOR_ICMS,\n"
        "       CA.DESCRICAO AS DESCRICAO_CATEGORIA, EC.DESCRICAO AS DESCRICAO_ESPECIE_COBRANCA\n"
        "  FROM ORVIK_MAT.NOTA_SAIDA N\n"
        "  LEFT JOIN ORVIK_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = N.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
        "  LEFT JOIN ORVIK_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
        "  LEFT JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
        "  LEFT JOIN ORVIK_FIN.REPRESENTANTE RE ON RE.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
        "  LEFT JOIN ORVIK_VEN.CATEGORIA_PEDIDO CA ON CA.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM ORVIK.CLAUSULA_IN CI WHERE CI.CHAVE = 0)\n"
        "    OR N.SEQUENCIAL_NOTA_SAIDA = ANY (CAST(string_to_array(NULLIF(:clausula_in, ''), ',') AS numeric[]))\n"
        " ORDER BY N.NOTA_SAIDA");
    // Keeps a copy of the statement's text. In it an empty :clausula_in becomes NULL and matches
    // no note, which leaves those of scratch key 0; "12,15" adds the notes with these two keys.
    sql_impressao = Q_Imprime_Nota->SQL.Text();
    Q_Doc = kit.NewQuery("Q_Doc", QString::fromUtf8(notes_out::kSqlDoc));
    Q_Tit = kit.NewQuery("Q_Tit", QString::fromUtf8(notes_out::kSqlTit));
    Q_Item = kit.NewQuery("Q_Item", QString::fromUtf8(notes_out::kSqlItem));
    Q_Ordem_Carregamento = kit.NewQuery("Q_Ordem_Carregamento", QString::fromUtf8(notes_out::kSqlOrdemCarregamento));
    MainTable = Q_Nota_Fiscal;

    auto *formLayout = static_cast<QVBoxLayout *>(layout());
    auto *meio = new QHBoxLayout;
    DBGrid1 = kit.Make<TDBGrid>(this, "DBGrid1");
    DBGrid1->SetDataSource(DS_Nota_Fiscal);
    // Releasing notes and generating freight bills work on the rows selected here.
    DBGrid1->SetMultiSelect(true);
    struct Coluna {
        const char *campo;
        const char *titulo;
        int largura;
        bool editavel;
    };
    // The order matters: FormShow and NovaNota reach columns by position. Counting from 0,
    // RAZAO_SOCIAL is 4, NOME_FANTAZIA is 5 and SELO_FISCAL_NUMERO is 10. A column inserted before
    // them shifts those numbers.
    static const Coluna colunas[] = {
        {"NUMERO_PEDIDO", QT_TR_NOOP("Pedido"), 60, false},
        {"SEQUENCIAL_CATEGORIA_PEDIDO", QT_TR_NOOP("Categoria"), 70, true},
        {"NOTA_SAIDA", QT_TR_NOOP("Nota Fiscal"), 80, false},
        {"CODIGO_CLIENTE", QT_TR_NOOP("Cliente"), 60, false},
        {"RAZAO_SOCIAL", QT_TR_NOOP("Razão Social"), 225, false},
        {"NOME_FANTAZIA", QT_TR_NOOP("Fantasia"), 0, false},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor"), 85, false},
        {"DESCRICAO_SITUACAO", QT_TR_NOOP("Situação"), 75, false},
        {"BOLETO", QT_TR_NOOP("Boleto"), 55, false},
        {"DUPLICATA", QT_TR_NOOP("Duplicata"), 70, false},
        {"SELO_FISCAL_NUMERO", QT_TR_NOOP("Selo Fiscal"), 70, true},
        {"SELO_FISCAL_DIGITO", QT_TR_NOOP("Díg."), 40, true},
        {"SELO_FISCAL_SERIE", QT_TR_NOOP("Serie"), 45, true},
        {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 80, true},
        {"DATA_SAIDA", QT_TR_NOOP("Saída"), 80, true},
    };
    for (const Coluna &c : colunas) {
        TColumn *col = DBGrid1->AddColumn(QLatin1String(c.campo), QString(), c.largura);
        SetColumnCaption(DBGrid1, col, kit.Context(), c.titulo);
        // Column by column; the grid as a whole is also switched to read-only in
        // AplicaRegrasLinha, so a column marked editable here can be typed into only on rows where
        // that rule allows it.
        col->SetReadOnly(!c.editavel);
    }
    Grid = DBGrid1;
    meio->addWidget(DBGrid1, 1);

    Panel_Lateral = kit.Make<QFrame>(this, "Panel_Lateral");
    auto *lateral = new QVBoxLayout(Panel_Lateral);
    lateral->setContentsMargins(4, 4, 4, 4);
    B_Cancela = kit.TextButton(Panel_Lateral, "B_Cancela", QT_TR_NOOP("&Cancela"), 100);
    B_Adiciona = kit.TextButton(Panel_Lateral, "B_Adiciona", QT_TR_NOOP("&Adiciona"), 100);
    B_Modifica = kit.TextButton(Panel_Lateral, "B_Modifica", QT_TR_NOOP("&Modifica"), 100);
    B_Excluir = kit.TextButton(Panel_Lateral, "B_Excluir", QT_TR_NOOP("&Exclui"), 100);
    B_Receituario = kit.TextButton(Panel_Lateral, "B_Receituario", QT_TR_NOOP("&Receituário"), 100);
    for (SpeedButton *b : {B_Cancela, B_Adiciona, B_Modifica, B_Excluir, B_Receituario})
        lateral->addWidget(b);
    lateral->addStretch(1);
    meio->addWidget(Panel_Lateral);
    formLayout->addLayout(meio, 1);

    auto *rodape = new QHBoxLayout;
    // Makes a caption and its value box side by side. The value label comes back through a
    // reference to the member pointer, so the same call fills Label_Quantidade, Label_Peso or
    // Label_Valor.
    auto figura = [&](const char *nome, const char *legenda, QLabel *&valor) {
        auto *l = kit.Make<QLabel>(this, QStringLiteral("Label_%1_Titulo").arg(QLatin1String(nome)));
        kit.Caption(l, legenda);
        valor = kit.Make<QLabel>(this, QStringLiteral("Label_%1").arg(QLatin1String(nome)));
        valor->setMinimumWidth(90);
        valor->setFrameShape(QFrame::StyledPanel);
        rodape->addWidget(l);
        rodape->addWidget(valor);
    };
    figura("Quantidade", QT_TR_NOOP("Quantidade"), Label_Quantidade);
    figura("Peso", QT_TR_NOOP("Peso Total"), Label_Peso);
    figura("Valor", QT_TR_NOOP("Valor Total"), Label_Valor);
    rodape->addStretch(1);
    auto *legenda = kit.Make<QLabel>(this, "Label_Legenda");
    kit.Caption(legenda, QT_TR_NOOP("  Legenda:"));
    rodape->addWidget(legenda);
    rodape->setSpacing(8);
    rodape->addWidget(kit.Legend(this, "Legenda_Gerada", QT_TR_NOOP("Gerada"), Qt::darkGreen));
    rodape->addWidget(kit.Legend(this, "Legenda_Impressa", QT_TR_NOOP("Impressa"), Qt::black));
    rodape->addWidget(kit.Legend(this, "Legenda_Cancelada", QT_TR_NOOP("Cancelada"), Qt::gray));
    rodape->addWidget(kit.Legend(this, "Legenda_Denegada", QT_TR_NOOP("Denegada"), QColor(29, 158, 165)));
    formLayout->addLayout(rodape);

    B_Desfazer = kit.Button(ToolBar1, "B_Desfazer", QT_TR_NOOP("&Desfazer"),
                            QT_TR_NOOP("Exclui as Notas Fiscais geradas e volta a situação do Pedido para Aprovado."));
    B_Nota = kit.Button(ToolBar1, "B_Nota", QT_TR_NOOP("&Nota Fiscal"));
    B_Boleto = kit.Button(ToolBar1, "B_Boleto", QT_TR_NOOP("&Boleto"));
    B_Duplicata = kit.Button(ToolBar1, "B_Duplicata", QT_TR_NOOP("&Duplicata"));
    B_Selecionar = kit.Button(ToolBar1, "B_Selecionar", QT_TR_NOOP("Selecionar &Todos"));
    B_Volumes = kit.Button(ToolBar1, "B_Volumes", QT_TR_NOOP("&Alterar Volumes"), QT_TR_NOOP("Alterar volumes da nota"));
    B_CTRC = kit.Button(ToolBar1, "B_CTRC", QT_TR_NOOP("Gerar CTRC"));
    B_Obs = kit.Button(ToolBar1, "B_Obs", QT_TR_NOOP("Alterar Obs"), QT_TR_NOOP("Alterar Observação"));
    B_Liberar = kit.Button(ToolBar1, "B_Liberar", QT_TR_NOOP("Liberar Notas"));
    B_Ordem = kit.Button(ToolBar1, "B_Ordem", QT_TR_NOOP("&Ordem Entrega"));
    for (SpeedButton *b : {B_Desfazer, B_Nota, B_Boleto, B_Duplicata, B_Selecionar, B_Volumes, B_CTRC, B_Obs,
                           B_Liberar, B_Ordem})
        b->move(B_Sair->x() - 1, b->y());
    // The standard buttons give way to the form's own ones, which carry the rules for invoiced
    // notes.
    for (SpeedButton *b : {B_Novo, B_Altera, B_Exclui, B_Filtro, B_Print})
        b->setVisible(false);
    // Hides and disables what the popup inherited, so that its shortcuts do not compete with the
    // ones set below. It must run before the form's own items are added, or it would hide those as
    // well.
    for (QAction *a : PopupMenu1->actions()) {
        a->setVisible(false);
        a->setEnabled(false);
    }
    // These stay hidden until FormShow has read the configuration that decides on each of them.
    for (SpeedButton *b : {B_Desfazer, B_CTRC, B_Liberar, B_Adiciona, B_Modifica, B_Excluir})
        b->setVisible(false);
    ToolBar1->Arrange();

    // Holds a reference to the member pointer, so the loop below can create each menu item and
    // leave it in its member.
    struct Item {
        MenuItem *&item;
        const char *nome;
        const char *legenda;
        QKeySequence atalho;
    };
    const Item itens[] = {
        {Adiciona1, "Adiciona1", QT_TR_NOOP("&Adiciona"), QKeySequence(Qt::Key_Insert)},
        {Modifica1, "Modifica1", QT_TR_NOOP("&Modifica"), QKeySequence(Qt::Key_Return)},
        {Exclui2, "Exclui2", QT_TR_NOOP("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {Cancela1, "Cancela1", QT_TR_NOOP("&Cancela"), QKeySequence(Qt::ALT | Qt::Key_C)},
        {NotaFiscal1, "NotaFiscal1", QT_TR_NOOP("&Nota Fiscal"), QKeySequence(Qt::ALT | Qt::Key_N)},
        {Boleto1, "Boleto1", QT_TR_NOOP("&Boleto"), QKeySequence(Qt::ALT | Qt::Key_B)},
        {SelecionarTodos1, "SelecionarTodos1", QT_TR_NOOP("Selecionar &Todos"), QKeySequence(Qt::ALT | Qt::Key_T)},
        {Duplicata1, "Duplicata1", QT_TR_NOOP("&Duplicata"), QKeySequence(Qt::ALT | Qt::Key_D)},
        {Legenda1, "Legenda1", QT_TR_NOOP("&Legenda"), QKeySequence(Qt::ALT | Qt::Key_L)},
    };
    for (const Item &i : itens) {
        i.item = new MenuItem(PopupMenu1, QLatin1String(i.nome));
        kit.Caption(i.item, i.legenda);
        i.item->setShortcut(i.atalho);
        // The items are also added to the grid as actions. With this context a shortcut such as
        // Return or Insert acts while the focus is in the grid or inside it, and does not fire
        // from other parts of the window.
        i.item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PopupMenu1->addAction(i.item);
        DBGrid1->addAction(i.item);
    }
    // A menu item clicks its button while the button may be used.
    auto liga = [](MenuItem *item, SpeedButton *b, bool exigeVisivel) {
        // The test is made at the moment of the click, so the menu follows whatever
        // AplicaRegrasLinha last decided for the current row.
        item->OnClick = [b, exigeVisivel](QObject *) {
            if (b->isEnabled() && (!exigeVisivel || b->isVisible()))
                b->Click();
        };
    };
    // Adding, changing and deleting also require a visible button, because FormShow hides the
    // three when manual invoicing is off and an enabled but hidden button would otherwise still
    // answer to its shortcut.
    liga(Adiciona1, B_Adiciona, true);
    liga(Modifica1, B_Modifica, true);
    liga(Exclui2, B_Excluir, true);
    liga(Cancela1, B_Cancela, false);
    liga(NotaFiscal1, B_Nota, false);
    liga(Boleto1, B_Boleto, false);
    liga(Duplicata1, B_Duplicata, false);
    SelecionarTodos1->OnClick = [this](QObject *) { SelecionarTodos(); };
    B_Selecionar->OnClick = [this](QObject *) { SelecionarTodos(); };
    B_Liberar->OnClick = [this](QObject *s) { B_LiberarClick(s); };
    B_Cancela->OnClick = [this](QObject *s) { B_CancelaClick(s); };
    B_Desfazer->OnClick = [this](QObject *s) { B_DesfazerClick(s); };
    // A double click means changing the note, under the same conditions as the menu entry.
    DBGrid1->OnDblClick = [this](QObject *) {
        if (B_Modifica->isEnabled() && B_Modifica->isVisible())
            B_Modifica->Click();
    };
    DBGrid1->OnTitleClick = [this](TColumn &c) { OnCliqueTitulo(&c); };
    // Selected or focused cells come first, in white, so that the text stays readable on the
    // highlight. The other colours repeat those of the legend under the grid and have to change
    // together with it.
    DBGrid1->OnDrawColumnCell = [](QObject *, CellDraw &cell) {
        const QString d = cell.Value(QStringLiteral("DESCRICAO_SITUACAO")).toString();
        if (cell.Selected || cell.Focused)
            cell.TextColor = Qt::white;
        else if (d == QLatin1String("Cancelada"))
            cell.TextColor = Qt::gray;
        else if (d == QLatin1String("Denegada"))
            cell.TextColor = QColor(29, 158, 165);
        else if (d == QLatin1String("Impressa"))
            cell.TextColor = Qt::black;
        else if (d == QLatin1String("Gerada"))
            cell.TextColor = Qt::darkGreen;
    };
    // Formats and the stamp mask are applied again after each opening. A field missing from the
    // result is skipped, as FindField gives null for it.
    Q_Nota_Fiscal->AfterOpen = [this](Query &q) {
        for (const char *campo :
             {"VALOR_TOTAL", "FRETE", "QUANTIDADE_VOLUMES", "PESO_BRUTO", "PESO_LIQUIDO", "TOTAL_PRODUTOS"})
            if (Field *f = q.FindField(QLatin1String(campo)))
                f->DisplayFormat = QStringLiteral(",0.00");
        MascaraSelo();
    };
    // Runs on each change of current row, also while code walks through the selected rows, so
    // whatever it calls should be cheap.
    Q_Nota_Fiscal->AfterScroll = [this](Query &) { AplicaRegrasLinha(); };
    // The handlers form a chain: AntesDeInserir admits the insert, NovaNota fills the record,
    // AntesDeGravar checks it, and DepoisDeGravar saves it, during which GravaLinha is called for
    // the rows being written.
    Q_Nota_Fiscal->BeforeInsert = [this](Query &q) { AntesDeInserir(q); };
    Q_Nota_Fiscal->OnNewRecord = [this](Query &q) { NovaNota(q); };
    Q_Nota_Fiscal->BeforePost = [this](Query &q) { AntesDeGravar(q); };
    Q_Nota_Fiscal->AfterPost = [this](Query &q) { DepoisDeGravar(q); };
    Q_Nota_Fiscal->OnUpdateRecord = [this](Query &q, UpdateKind tipo, UpdateAction &acao) { GravaLinha(q, tipo, acao); };
    B_Adiciona->OnClick = [this](QObject *s) { B_AdicionaClick(s); };
    B_Modifica->OnClick = [this](QObject *s) { B_ModificaClick(s); };
    B_Excluir->OnClick = [this](QObject *s) { B_ExcluirClick(s); };
    B_Volumes->OnClick = [this](QObject *s) { B_VolumesClick(s); };
    B_Obs->OnClick = [this](QObject *s) { B_ObsClick(s); };
    B_CTRC->OnClick = [this](QObject *s) { B_CTRCClick(s); };
    B_Nota->OnClick = [this](QObject *s) { B_NotaClick(s); };
    B_Duplicata->OnClick = [this](QObject *s) { B_DuplicataClick(s); };
    B_Receituario->OnClick = [this](QObject *) { notes_out::receituario::EmiteReceituarios(*this); };
    B_Boleto->OnClick = [this](QObject *) {
        // Keys left over from an earlier print are dropped before the boletos are issued.
        clausula_in.clear();
        const notes_out::ContextoRomaneio &ctx = notes_out::Romaneio();
        // The company is read from the current note; with no notes 0 is passed, because there is
        // no row to read it from.
        const double empresa = Q_Nota_Fiscal->Active() && !Q_Nota_Fiscal->IsEmpty()
                                   ? Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA").AsFloat()
                                   : 0;
        ImprimeBoletosRomaneio(this, empresa, ctx.SequencialRomaneio(), ctx.ModoDistribuicao());
    };
    B_Ordem->OnClick = [this](QObject *s) { B_OrdemClick(s); };

    Editor = CreateForm<TF_Faturamento_Nota_Saida>(this);
    F_Faturamento_Nota_Saida = Editor;
    Volumes = CreateForm<TF_Nota_Faturada_Volumes>(this);
    F_Nota_Faturada_Volumes = Volumes;
    // Announces the form to the rest of the notes code once its child forms exist. FormDestroy
    // takes the registration back.
    notes_out::RegistraNotasFaturadas();
}

void TF_Nota_Faturada::FormDestroy(QObject *Sender)
{
    TF_EntryGrid2::FormDestroy(Sender);
    // The child forms are freed and the members and globals pointing to them are cleared, so that
    // later code finds null and not a dead form. AntesDeGravar, for one, tests Editor.
    for (TF_DetailGrid2 *d : std::initializer_list<TF_DetailGrid2 *>{Editor, Volumes})
        if (d)
            d->Free();
    Editor = nullptr;
    Volumes = nullptr;
    F_Faturamento_Nota_Saida = nullptr;
    F_Nota_Faturada_Volumes = nullptr;
    // If another instance has replaced this one in the global, both the pointer and the
    // registration are left to it.
    if (F_Nota_Faturada == this) {
        F_Nota_Faturada = nullptr;
        notes_out::RetiraNotasFaturadas();
    }
}

// The company of the current note decides; with no notes, the company of the shipping list does.
// The answer can thus change when the list is reloaded or its last note goes.
QString TF_Nota_Faturada::Ramo() const
{
    if (!Vazia(*Q_Nota_Fiscal))
        return RetornaRamoAtividade(Q_Nota_Fiscal->FieldByName("CODIGO_EMPRESA").AsFloat());
    return RetornaRamoAtividade(notes_out::Romaneio().EmpresaRomaneio());
}

// Takes in "SOAP" besides "FRIG", unlike the item window, whose own test accepts "FRIG" alone.
bool TF_Nota_Faturada::Frigorifico() const
{
    const QString r = Ramo();
    return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

// False as long as Q_Parametros is closed or has no row for the company, so the stamp columns and
// mask stay off until FormShow has opened it.
bool TF_Nota_Faturada::UsaSelo() const
{
    return !Vazia(*Q_Parametros) && Q_Parametros->FieldByName("UTILIZA_SELO_FISCAL").AsInteger() == 1;
}

// Reads the settings, loads the notes and then sets up buttons and columns. The order counts:
// Ramo() looks at the current note, so what depends on the line of business comes after
// Ativa_Query.
void TF_Nota_Faturada::FormShow(QObject *Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    const notes_out::ContextoRomaneio &ctx = notes_out::Romaneio();
    const double romaneio = ctx.SequencialRomaneio();

    // These settings belong to the company the user is working in, while Q_Parametros further down
    // is opened for the company that invoices the shipping list; the two can differ.
    Query params;
    params.SetDatabase(Q_Nota_Fiscal->GetDatabase());
    params.SQL.SetText("SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR FROM ORVIK_VEN.PARAMETROS\n"
                       " WHERE CODIGO_EMPRESA = :empresa");
    params.ParamByName("empresa").SetValue(RetornaEmpresaCorrente());
    params.Open();
    // Without a parameter row the three values are 0, which makes the combined test for electronic
    // notes in B_CancelaClick fail and leaves cancelling to this window.
    utiliza_nfe = params.IsEmpty() ? 0 : params.FieldByName("UTILIZA_NFE").AsInteger();
    tipo_ambiente = params.IsEmpty() ? 0 : params.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger();
    tipo_emissor = params.IsEmpty() ? 0 : params.FieldByName("TIPO_EMISSOR").AsInteger();
    novo_registro = 0;
    controla_formulario = RetornaConfiguracao("controla_formulario").toDouble();
    forma_faturamento = RetornaConfiguracao("forma_faturamento").toString();

    setWindowTitle(Tr("Notas Faturadas") + QStringLiteral("  -  ") + Tr("Romaneio: ") +
                   QString::number(romaneio, 'f', 0));

    Q_Parametros->Close();
    Q_Parametros->ParamByName("empresa").SetValue(ctx.EmpresaFaturamento());
    Q_Parametros->Open();
    // Column 10 is the stamp number in the table of columns of the constructor.
    TColumn *selo = DBGrid1->Column(10);
    Largura(selo, UsaSelo() ? 70 : 0);
    MascaraSelo();

    Mostra(B_Desfazer, forma_faturamento == QLatin1String("P"));
    // Buttons and menu items are shown or hidden together, so the popup never offers an entry
    // whose button is hidden here.
    const bool manual = RetornaConfiguracao("faturamento_manual").toInt() == 1;
    for (SpeedButton *b : {B_Adiciona, B_Modifica, B_Excluir})
        b->setVisible(manual);
    for (MenuItem *m : {Adiciona1, Modifica1, Exclui2})
        m->setVisible(manual);

    // Emptied before the reload, so that figures of the shipping list shown earlier do not remain
    // if opening the query fails.
    Label_Quantidade->clear();
    Label_Valor->clear();
    Ativa_Query(romaneio);
    // LINHA carries the count on each row, so one row is enough; an empty list leaves the label
    // blank.
    Label_Quantidade->setText(Vazia(*Q_Nota_Fiscal) ? QString()
                                                    : Q_Nota_Fiscal->FieldByName("LINHA").AsString());
    Label_Valor->setText(FormatFloat("###,###,##0.00", Q_Total->FieldByName("VALOR_TOTAL").AsFloat()));
    // Ativa_Query may have returned to the note that was current before. Opening the window starts
    // at the top instead, and the tests on the first note further down rely on it.
    Q_Nota_Fiscal->First();

    Mostra(B_Volumes, Ramo() == QLatin1String("OUTR"), 102);
    // The freight bill: on export freight, or when the shipping list's carrier
    // is one of the group's own carrier companies.
    const bool frete =
        RetornaConfiguracao("EXPORTACAO_FRETE").toInt() == 1 ||
        SelectValue("SELECT 1 FROM ORVIK_VEN.ROMANEIO R\n"
                    "  JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
                    "  JOIN ORVIK_FIS.EMPRESA E ON E.RAMO_ATIVIDADE = 'TRAN'\n"
                    "                          AND ORVIK.SO_NUMERO(E.CGC) = ORVIK.SO_NUMERO(T.CNPJ)\n"
                    " WHERE R.SEQUENCIAL_ROMANEIO = :romaneio LIMIT 1",
                    {{"romaneio", romaneio}})
            .isValid();
    // Shown or hidden before any use of LegendaFrete, whose query is run only when the button is
    // there to carry its text.
    Mostra(B_CTRC, frete, 75);
    if (frete)
        LegendaFrete();

    // Other lines of business see the customer's RAZAO_SOCIAL (column 4); "FRIG" and "SOAP" see
    // NOME_FANTAZIA (column 5) in its place, narrower when the stamp column needs room. The same
    // branch picks the statement used to print duplicates.
    if (!Frigorifico()) {
        Largura(DBGrid1->Column(4), 225);
        Largura(DBGrid1->Column(5), 0);
        B_Liberar->setVisible(false);
        sql_impressao_duplicata = SqlDuplicatas(Duplicatas::Cobranca);
    } else {
        if (ctx.BloqueiaInclusao())
            B_Adiciona->setEnabled(false);
        Largura(DBGrid1->Column(4), 0);
        Largura(DBGrid1->Column(5), UsaSelo() ? 192 : 225);
        // Visible when forms are controlled (controla_formulario is 1) and the three
        // electronic-note settings are not all 1. With controla_formulario 1 and settings 1, 2 and
        // 1 the button shows; with 1, 1 and 1 it does not.
        B_Liberar->setVisible(!(controla_formulario != 1 ||
                                (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1)));
        // Stays 0 outside distribution mode. AplicaRegrasLinha reads it together with that mode,
        // so the 0 has no effect there.
        m_distribuidos = 0;
        if (!ctx.ModoDistribuicao()) {
            // Orders whose agent takes commission type 3 print by instalments, without titles.
            const bool semTitulo =
                !Vazia(*Q_Nota_Fiscal) &&
                SelectValue("SELECT 1 FROM ORVIK_VEN.PEDIDO P\n"
                            "  JOIN ORVIK_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
                            " WHERE P.SEQUENCIAL_ROMANEIO = :romaneio AND R.ID_TIPO_COMISSAO = 3 LIMIT 1",
                            {{"romaneio", romaneio}})
                    .isValid();
            sql_impressao_duplicata = SqlDuplicatas(semTitulo ? Duplicatas::SemTitulo : Duplicatas::MetodoC);
        } else {
            sql_impressao_duplicata = SqlDuplicatas(Duplicatas::Marchant);
            Query q;
            q.SetDatabase(Q_Nota_Fiscal->GetDatabase());
            // Counts the distributed batches of the list's orders that are already tied to a note
            // item. With at least one, the adding and deleting buttons keep the state
            // AplicaRegrasLinha gave them.
            q.SQL.SetText("SELECT COUNT(*) AS QTD FROM ORVIK_VEN.ITEM_PEDIDO_LOTE L\n"
                          "  JOIN ORVIK_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
                          "  JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
                          " WHERE P.SEQUENCIAL_ROMANEIO = :romaneio AND L.DISTRIBUIDO = 1\n"
                          "   AND L.ID_ITEM_SAIDA_PRODUTO IS NOT NULL");
            q.ParamByName("romaneio").SetValue(romaneio);
            q.Open();
            m_distribuidos = q.FieldByName("QTD").AsInteger();
            if (m_distribuidos == 0) {
                // With nothing distributed yet, adding and deleting depend on the user's right,
                // read from the current note; without notes there is no row to read it from and
                // both are disabled.
                const bool pode = !Vazia(*Q_Nota_Fiscal) &&
                                  Q_Nota_Fiscal->FieldByName("ALTERAR_NOTA_SAIDA").AsInteger() == 1;
                B_Adiciona->setEnabled(pode);
                B_Excluir->setEnabled(pode);
            }
        }
    }

    CalculaPeso();

    const QVariant cancela = RetornaValorCampo("ORVIK_RH.FUNCIONARIO", "CANCELAR_PEDIDO", "USERNAME", QString(),
                                               RetornaUsuarioBanco().trimmed());
    // Ativa_Query has already run the row rules with the former value of this right, so the cancel
    // button is set again just below for the first note.
    Permite_Cancelar = cancela.toInt() == 1;
    const bool primeiraImpressa =
        !Vazia(*Q_Nota_Fiscal) && Q_Nota_Fiscal->FieldByName("SITUACAO").AsString() == QLatin1String("I");
    B_Cancela->setEnabled(primeiraImpressa && Permite_Cancelar);

    // Prescriptions and the delivery order belong to the "AGRI" line of business. The prescription
    // button also asks for a printed first note whose order operation is not "R".
    if (Ramo() != QLatin1String("AGRI")) {
        B_Receituario->setVisible(false);
        B_Ordem->setVisible(false);
    } else {
        B_Ordem->setVisible(true);
        B_Receituario->setVisible(primeiraImpressa &&
                                  Q_Nota_Fiscal->FieldByName("OPERACAO_PEDIDO").AsString() != QLatin1String("R"));
    }
    // Last, because the buttons shown and hidden above change what the toolbar has to lay out.
    ToolBar1->Arrange();
}

// Reloads the notes and the total of a shipping list and tries to stay on the same note. It is
// called after each operation that may have changed the rows, and with them LINHA, MAIOR_NOTA and
// the situations.
void TF_Nota_Faturada::Ativa_Query(double Sequencial_Romaneio)
{
    // The key is read before closing. On an empty list it stays invalid and no search is made
    // afterwards; if the note has gone in the meantime, the first one becomes current.
    const QVariant atual = Vazia(*Q_Nota_Fiscal) ? QVariant()
                                                 : Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
    Q_Nota_Fiscal->Close();
    Q_Nota_Fiscal->ParamByName("romaneio").SetValue(Sequencial_Romaneio);
    Q_Nota_Fiscal->Open();
    if (atual.isValid() && !Q_Nota_Fiscal->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual))
        Q_Nota_Fiscal->First();
    // Called outright so that the buttons are set for an empty list too, whatever scroll events
    // the opening raised.
    AplicaRegrasLinha();
    Q_Total->Close();
    Q_Total->ParamByName("romaneio").SetValue(Sequencial_Romaneio);
    Q_Total->Open();
}

// Kept apart from Ativa_Query because it reads the items: it is called after operations that can
// change them, such as adding, changing, deleting and cancelling.
void TF_Nota_Faturada::CalculaPeso()
{
    Q_Peso_Romaneio->Close();
    Q_Peso_Romaneio->ParamByName("romaneio").SetValue(notes_out::Romaneio().SequencialRomaneio());
    Q_Peso_Romaneio->Open();
    Label_Peso->setText(FormatFloat(",0.000", Q_Peso_Romaneio->FieldByName("PESO").AsFloat()));
}

// Decides, for the current row, what may be done. The numbered rules run in order and a later one
// overrides an earlier one, so moving a rule changes the outcome: rule 6 may block adding and rule
// 9 may allow it again.
void TF_Nota_Faturada::AplicaRegrasLinha()
{
    const Query &q = *Q_Nota_Fiscal;
    const bool vazia = Vazia(q);
    // Gives empty text when there is no row, so the comparisons below need no test of their own
    // for an empty list.
    auto texto = [&](const char *c) { return vazia ? QString() : q.FieldByName(QLatin1String(c)).AsString(); };
    const QString situacao = texto("SITUACAO");
    const QString descricao = texto("DESCRICAO_SITUACAO");
    const bool podeAlterar = !vazia && q.FieldByName("ALTERAR_NOTA_SAIDA").AsInteger() == 1;
    const bool frig = Frigorifico();
    const notes_out::ContextoRomaneio &ctx = notes_out::Romaneio();

    B_Obs->setEnabled(situacao == QLatin1String("G"));                                         // 1
    // The grid can be typed into when the company uses stamps and the note is not printed yet; in
    // all other cases it is read-only as a whole.
    DBGrid1->setReadOnly(!(UsaSelo() && situacao != QLatin1String("I")));                      // 2
    MascaraSelo();
    // Undoing works backwards from the newest note: of notes 101, 102 and 103, only the row of 103
    // has the button enabled, and not if 103 is already printed.
    B_Desfazer->setEnabled(!vazia && situacao != QLatin1String("I") &&                         // 3
                           q.FieldByName("NOTA_SAIDA").AsFloat() == q.FieldByName("MAIOR_NOTA").AsFloat());
    if (B_CTRC->isVisible()) {                                                                  // 4
        // The button's text depends on the whole shipping list, its enabled state on this row:
        // cancelled and denied notes get no freight bill.
        LegendaFrete();
        B_CTRC->setEnabled(!situacao.startsWith('C') && !situacao.startsWith('R'));
    }
    B_Adiciona->setEnabled(podeAlterar);                                                        // 5
    if (frig) {                                                                                 // 6
        // Releasing for a new print makes sense for printed notes alone; B_LiberarClick checks the
        // situation again in the database.
        B_Liberar->setEnabled(situacao == QLatin1String("I"));
        if (ctx.BloqueiaInclusao())
            B_Adiciona->setEnabled(false);
    }
    // A cancelled or denied note can no longer be changed, deleted, printed or cancelled again.
    // The menu entry is switched off too, since its handler looks at the button but its own state
    // is shown to the user.
    if (descricao == QLatin1String("Cancelada") || descricao == QLatin1String("Denegada")) {   // 7
        for (SpeedButton *b : {B_Cancela, B_Modifica, B_Excluir, B_Nota})
            b->setEnabled(false);
        NotaFiscal1->setEnabled(false);
    }
    // A printed note can be cancelled by users with that right, but not changed or deleted.
    // Printing it again is left open when controla_formulario is 0.
    if (descricao == QLatin1String("Impressa")) {                                               // 8
        B_Modifica->setEnabled(false);
        B_Excluir->setEnabled(false);
        B_Cancela->setEnabled(Permite_Cancelar);
        NotaFiscal1->setEnabled(true);
        B_Nota->setEnabled(controla_formulario == 0);
    }
    // A generated note can be printed but not cancelled: the way to remove it is to delete it, if
    // the user may alter notes and its order has no cancelled or denied note.
    if (descricao == QLatin1String("Gerada")) {                                                 // 9
        B_Nota->setEnabled(true);
        B_Cancela->setEnabled(false);
        if (podeAlterar) {
            B_Modifica->setEnabled(true);
            Q_VerificaBExcluir->Close();
            Q_VerificaBExcluir->ParamByName("pedido").SetValue(q.FieldByName("SEQUENCIAL_PEDIDO").Value());
            Q_VerificaBExcluir->Open();
            B_Excluir->setEnabled(Q_VerificaBExcluir->FieldByName("QTD").AsInteger() == 0);
            // Overrides the block of rule 6: in distribution mode, as long as no batch is tied to
            // a note item, a user who may alter notes can add one from a generated row.
            if (ctx.ModoDistribuicao() && m_distribuidos == 0)
                B_Adiciona->setEnabled(true);
        } else {
            B_Modifica->setEnabled(false);
            B_Excluir->setEnabled(false);
        }
    }
    // For "FRIG" and "SOAP" the button is left as it is, whatever the order's collection kind.
    if (!frig)                                                                                  // 10
        B_Duplicata->setEnabled(texto("DUPLICATA") == QLatin1String("Sim"));
    // Comes after the rules by situation, because an empty list matches none of them and would
    // otherwise keep the state of the last row shown.
    if (vazia)                                                                                  // 11
        B_Nota->setEnabled(false);
    if (Ramo() == QLatin1String("AGRI")) {                                                      // 12
        B_Receituario->setVisible(!situacao.startsWith('C') && !situacao.startsWith('R') &&
                                  texto("OPERACAO_PEDIDO") != QLatin1String("R"));
    } else {
        B_Receituario->setVisible(false);
    }
}

// Ends on the first row, which is part of the selection. B_LiberarClick needs that, as it refuses
// to run when the current row is not among the selected ones.
void TF_Nota_Faturada::SelecionarTodos()
{
    Q_Nota_Fiscal->DisableControls();
    DBGrid1->selectAll();
    Q_Nota_Fiscal->First();
    Q_Nota_Fiscal->EnableControls();
}

// Gives the selected printed notes a new number and sets them back to generated, so that they can
// be printed again. The keys go through the scratch list of key 0, which both statements read.
void TF_Nota_Faturada::B_LiberarClick(QObject *)
{
    const QList<int> selecionadas = DBGrid1->SelectedRows();
    // The current row has to be one of the selected ones; a selection left elsewhere in the grid
    // is not enough.
    if (selecionadas.isEmpty() || !selecionadas.contains(Q_Nota_Fiscal->RecNo())) {
        MessageDlg(Tr("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), MsgDlgType::mtInformation, mbOK);
        DBGrid1->setFocus();
        return;
    }
    const int atual = Q_Nota_Fiscal->RecNo();
    // Cleared first, because keys left there by an earlier use would be released along with the
    // selected notes.
    LimpaClausulaIn(0);
    for (int recno : selecionadas) {
        Q_Nota_Fiscal->SetRecNo(recno);
        InsereClausulaIn(0, Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    }
    // Filling the list moved the cursor through the selection; the user gets the former row back
    // before being asked.
    Q_Nota_Fiscal->SetRecNo(atual);
    if (MessageDlg(Tr("Deseja liberar as Notas Selecionadas para uma nova impressão? "),
                   MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;

    // Only printed notes are released, and never onto a number another note
    // of the company, species and series already has.
    Database &db = *Q_Nota_Fiscal->GetDatabase();
    Query fora;
    fora.SetDatabase(&db);
    // Collects the notes that will be left out: those not in situation "I" and those whose new
    // number is taken within the same company, species and series.
    fora.SQL.SetText(
        "SELECT N.NOTA_SAIDA FROM ORVIK_MAT.NOTA_SAIDA N\n"
        "  JOIN ORVIK.CLAUSULA_IN CI ON CI.CHAVE = 0 AND CI.NUMERO = N.SEQUENCIAL_NOTA_SAIDA\n"
        " WHERE NVL(N.SITUACAO, ' ') <> 'I'\n"
        "    OR EXISTS (SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA O\n"
        "                WHERE O.SEQUENCIAL_NOTA_SAIDA <> N.SEQUENCIAL_NOTA_SAIDA\n"
        "                  AND O.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND NVL(O.ESPECIE, ' ') = NVL(N.ESPECIE, ' ')\n"
        "                  AND NVL(O.SERIE, ' ') = NVL(N.SERIE, ' ') AND O.NOTA_SAIDA = N.NOTA_SAIDA + 1000)\n"
        " ORDER BY N.NOTA_SAIDA");
    Transaction t(db);
    // Has to run before the update. Afterwards the released notes would be in situation "G" and
    // would be reported as left out too.
    fora.Open();
    QStringList deixadas;
    for (fora.First(); !fora.Eof(); fora.Next())
        deixadas << fora.FieldByName("NOTA_SAIDA").AsString();
    Query libera;
    libera.SetDatabase(&db);
    // Note 1523 becomes 2523 with situation "G". The conditions mirror those of the query above,
    // the other way round; a change to one has to be made in both, or the message would no longer
    // tell what happened.
    libera.SQL.SetText(
        "UPDATE ORVIK_MAT.NOTA_SAIDA N SET NOTA_SAIDA = N.NOTA_SAIDA + 1000, SITUACAO = 'G'\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM ORVIK.CLAUSULA_IN CI WHERE CI.CHAVE = 0)\n"
        "   AND N.SITUACAO = 'I'\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA O\n"
        "                WHERE O.SEQUENCIAL_NOTA_SAIDA <> N.SEQUENCIAL_NOTA_SAIDA\n"
        "                  AND O.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND NVL(O.ESPECIE, ' ') = NVL(N.ESPECIE, ' ')\n"
        "                  AND NVL(O.SERIE, ' ') = NVL(N.SERIE, ' ') AND O.NOTA_SAIDA = N.NOTA_SAIDA + 1000)");
    libera.ExecSQL();
    t.Commit();
    QString msg = Tr("Processo concluído com sucesso!");
    if (!deixadas.isEmpty())
        msg += QStringLiteral("\n") + Tr("Notas não liberadas: ") + deixadas.join(QStringLiteral(", "));
    MessageDlg(msg, MsgDlgType::mtInformation, mbOK);
    // The new numbers change the order of the rows and MAIOR_NOTA, so the list is read again.
    Ativa_Query(notes_out::Romaneio().SequencialRomaneio());
}

// Builds the part of an audit entry that names the current note, so the note must still be current
// when it is called. With the separator " -  ", note 15 gives " -  Nota Saída: 15", followed by
// the total if asked for.
QString TF_Nota_Faturada::TextoNota(bool comValor, const char *separador) const
{
    // Stored entries keep the system's own words whatever the user's language.
    QString texto = QLatin1String(separador) + QStringLiteral("Nota Saída: ") +
                    Q_Nota_Fiscal->FieldByName("NOTA_SAIDA").AsString();
    if (comValor)
        texto += QStringLiteral(" - Valor Total: ") + Q_Nota_Fiscal->FieldByName("VALOR_TOTAL").AsString();
    return texto;
}

// User and date come from the database server, so the entry does not depend on the clock of the
// workstation.
void TF_Nota_Faturada::Auditoria(const QString &texto, const char *acao, const char *form)
{
    GravaLogAuditoria(texto + QStringLiteral(" - Usuário: ") + RetornaUsuarioBanco() + QStringLiteral(" - Data: ") +
                          DateToStr(RetornaDataHoraServidor().date()),
                      QLatin1String(acao), QLatin1String(form));
}

// Cancelling is left to the dialog, which reaches this form through Lista. Notes and weight are
// reloaded afterwards even if the dialog was merely closed.
void TF_Nota_Faturada::B_CancelaClick(QObject *)
{
    // With the three settings at 1, the user is sent to the separate emitter and nothing is
    // recorded here.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1) {
        MessageDlg(Tr("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik."),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Written before the dialog opens, so the entry records that cancelling was started, not that
    // it was carried out.
    Auditoria(QStringLiteral("(Cancelamento)") + TextoNota(), "update");
    auto *dialogo = CreateForm<TF_Nota_Fiscal_Cancela>();
    dialogo->Lista = this;
    // Frees the dialog and clears its global on leaving the method, also when ShowModal or the
    // reload throws.
    struct Libera {
        TF_Nota_Fiscal_Cancela *d;
        ~Libera()
        {
            d->Free();
            F_Nota_Fiscal_Cancela = nullptr;
        }
    } libera{dialogo};
    dialogo->ShowModal();
    Ativa_Query(notes_out::Romaneio().SequencialRomaneio());
    CalculaPeso();
}

// Hands the current note's order to a database function that undoes the invoicing, then shows what
// is left.
void TF_Nota_Faturada::B_DesfazerClick(QObject *)
{
    if (MessageDlg(Tr("Deseja desfazer faturamento?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return;
    const double romaneio = notes_out::Romaneio().SequencialRomaneio();
    Database &db = *Q_Nota_Fiscal->GetDatabase();
    {
        Transaction t(db);
        Query q;
        q.SetDatabase(&db);
        q.SQL.SetText("SELECT pkg_nota_saida.desfazer_faturamento(:romaneio, :pedido)");
        q.ParamByName("romaneio").SetValue(romaneio);
        q.ParamByName("pedido").SetValue(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_PEDIDO").Value());
        q.ExecSQL();
        t.Commit();
    }
    MessageDlg(Tr("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    Ativa_Query(romaneio);
    // The rows are ordered by number, and the undo is enabled on the highest one, so the last row
    // is the next that can be undone.
    Q_Nota_Fiscal->Last();
    Label_Quantidade->setText(Vazia(*Q_Nota_Fiscal) ? QString() : Q_Nota_Fiscal->FieldByName("LINHA").AsString());
    Label_Valor->setText(FormatFloat("###,###,##0.00", Q_Total->FieldByName("VALOR_TOTAL").AsFloat()));
}

// ---- Adding, changing and deleting notes ----

void TF_Nota_Faturada::MascaraSelo()
{
    // Before the first opening the field may not exist yet, and then nothing is done; AfterOpen
    // calls this again. Without stamps the mask is emptied, not left over.
    if (Field *f = Q_Nota_Fiscal->FindField(QStringLiteral("SELO_FISCAL_NUMERO")))
        f->EditMask = UsaSelo() ? QStringLiteral("0000000 0") : QString();
}

// novo_registro is 1 while B_AdicionaClick runs. An insert started in another way ends here,
// before NovaNota takes a key from the sequence.
void TF_Nota_Faturada::AntesDeInserir(Query &)
{
    // Notes are added through "&Adiciona" only.
    if (novo_registro != 1)
        Abort();
}

// Fills a new note from the shipping list's context. Species, series, dates and situation are
// starting values that the editor may still change; the key comes from the sequence, so it is
// known before the note is stored.
void TF_Nota_Faturada::NovaNota(Query &q)
{
    const notes_out::ContextoRomaneio &ctx = notes_out::Romaneio();
    // Without a parameter row the series is null, and the highest number searched for below is
    // then compared with null, which matches no note and gives 1.
    const QVariant serie = Vazia(*Q_Parametros) ? QVariant() : Q_Parametros->FieldByName("SERIE").Value();
    q.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(RetornaSequencial("ORVIK_MAT.SQ_NOTA_SAIDA"));
    q.FieldByName("SEQUENCIAL_ROMANEIO").SetAsFloat(ctx.SequencialRomaneio());
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(ctx.EmpresaRomaneio());
    q.FieldByName("TIPO_FRETE").SetAsString(QStringLiteral("C"));
    q.FieldByName("ESPECIE").SetAsString(QStringLiteral("NF"));
    q.FieldByName("SERIE").SetValue(serie);
    q.FieldByName("FRETE").SetAsFloat(0);
    q.FieldByName("SITUACAO").SetAsString(QStringLiteral("G"));
    // These two are shown at once with a neutral value; AntesDeGravar works them out from the
    // order when the note is posted.
    q.FieldByName("BOLETO").SetAsString(QStringLiteral("Não"));
    q.FieldByName("DUPLICATA").SetAsString(QStringLiteral("Não"));
    q.FieldByName("DATA_EMISSAO").SetAsDate(QDate::currentDate());
    q.FieldByName("DATA_SAIDA").SetAsDate(QDate::currentDate());
    q.FieldByName("ALIQUOTA_FRETE").SetAsFloat(0);
    if (Frigorifico()) {
        // A provisional number: with 1520 as the highest of the series it is 1521. Another session
        // may be given the same one, which is settled in DepoisDeGravar. For other lines of
        // business the number stays empty, and a note posted without one is dropped there.
        q.FieldByName("NOTA_SAIDA").SetValue(
            SelectValue("SELECT COALESCE(MAX(NOTA_SAIDA), 0) + 1 FROM ORVIK_MAT.NOTA_SAIDA WHERE SERIE = :serie",
                        {{"serie", serie}}));
        q.FieldByName("SEQUENCIAL_TRANSPORTADORA")
            .SetValue(RetornaValorCampo("ORVIK_VEN.PARAMETROS", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA",
                                        QString(), ctx.EmpresaRomaneio()));
        q.FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(0);
        q.FieldByName("ESPECIE_VOLUMES").SetAsString(QStringLiteral("CARNE BOVINA"));
    }
    Largura(DBGrid1->Column(10), UsaSelo() ? 70 : 0);
    MascaraSelo();
}

// Checks the note before it is posted. An Abort() stops the post, so DepoisDeGravar does not run
// and nothing is sent to the database.
void TF_Nota_Faturada::AntesDeGravar(Query &q)
{
    const QVariant pedido = q.FieldByName("SEQUENCIAL_PEDIDO").Value();
    // 1: boleto and duplicate by the order's collection kind.
    const QString tipo = SelectValue("SELECT EC.TIPO FROM ORVIK_VEN.PEDIDO P\n"
                                     "  JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
                                     " WHERE P.SEQUENCIAL_PEDIDO = :pedido",
                                     {{"pedido", pedido}})
                             .toString();
    // Both follow the order's collection kind: "CO" gives a boleto, "CA" a duplicate, and another
    // kind, or a note without an order, neither.
    q.FieldByName("BOLETO").SetAsString(tipo == QLatin1String("CO") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    q.FieldByName("DUPLICATA").SetAsString(tipo == QLatin1String("CA") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    // 2: a stamp already printed on another note.
    const QString selo = q.FieldByName("SELO_FISCAL").AsString().trimmed();
    // Asked for changed notes with a stamp filled in. The note itself is left out of the search,
    // or a printed note would collide with its own stamp.
    if (UsaSelo() && q.State() == DataSetState::Edit && !selo.isEmpty() &&
        SelectValue("SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND SELO_FISCAL = :selo\n"
                    "   AND SEQUENCIAL_NOTA_SAIDA <> :nota LIMIT 1",
                    {{"selo", selo}, {"nota", q.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}})
            .isValid()) {
        MessageDlg(Tr("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    // 3: the payment condition typed for an order its customer represents.
    const QVariant condicao = q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO").Value();
    // Without an editor form the code is taken as "0", which the next test treats, like an empty
    // one, as no condition typed.
    const QString codigo = Editor ? Editor->CodigoCondicaoPagamento().trimmed() : QStringLiteral("0");
    // The typed code is turned into a key only when the note has no condition yet, and the order's
    // representative and customer are the same entity under commission composition "R". In other
    // cases the field is left as it is.
    if ((condicao.isNull() || condicao.toDouble() == 0) && codigo != QLatin1String("0") && !codigo.isEmpty() &&
        SelectValue("SELECT 1 FROM ORVIK_VEN.PEDIDO P\n"
                    "  JOIN ORVIK_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
                    "  JOIN ORVIK_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n"
                    "  JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                    " WHERE P.SEQUENCIAL_PEDIDO = :pedido AND TC.COMPOSICAO = 'R'\n"
                    "   AND R.ID_ENTIDADE = C.ID_ENTIDADE",
                    {{"pedido", pedido}})
            .isValid())
        q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
            .SetValue(SelectValue("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM ORVIK_VEN.CONDICAO_PAGAMENTO\n"
                                  " WHERE CODIGO_CONDICAO_PAGAMENTO = :codigo",
                                  {{"codigo", codigo}}));
    // 4: the order belongs to the shipping list.
    if (!pedido.isNull() &&
        !SelectValue("SELECT 1 FROM ORVIK_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido AND SEQUENCIAL_ROMANEIO = :romaneio",
                     {{"pedido", pedido}, {"romaneio", notes_out::Romaneio().SequencialRomaneio()}})
             .isValid()) {
        // A note with a null order skips this check; one that names an order must find it in the
        // current shipping list.
        MessageDlg(Tr("O Pedido digitado não consta no Romaneio a ser Faturado !"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

// Sends the posted note to the database. A new note without a number is dropped, a new one for
// "FRIG" or "SOAP" has its number confirmed under a lock, and then the cached rows are saved and
// committed in one transaction.
void TF_Nota_Faturada::DepoisDeGravar(Query &q)
{
    // The renumbering below posts the same dataset, which calls this handler again. The flag makes
    // that inner call return at once, so there is one audit entry and one save for each note.
    if (m_depoisDeGravar)
        return;
    m_depoisDeGravar = true;
    // Lowers the flag however the method ends. If it stayed up after an exception, later posts
    // would no longer be saved.
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_depoisDeGravar};
    Auditoria(QStringLiteral("(Gravação)") + TextoNota(true, " -  "), "update");
    // Read before the possible delete, after which another row may be current.
    const bool nova = q.GetUpdateStatus() == UpdateStatus::Inserted;
    // A new note left without a number is not kept (a stored one keeps its row).
    if (nova && Vazio(q.FieldByName("NOTA_SAIDA")))
        q.Delete();
    Database &db = *q.GetDatabase();
    Transaction t(db);
    // The status is tested again because the delete above may have made a stored note current, and
    // that one must keep its number.
    if (nova && !q.IsEmpty() && q.GetUpdateStatus() == UpdateStatus::Inserted && Frigorifico()) {
        // The number again under the company's numbering lock, the one every
        // note of the company takes: a number another note of the series holds
        // (incoming or outgoing, stored meanwhile by another session) gives
        // way to the next free one.
        const QVariantMap numero{{"empresa", q.FieldByName("CODIGO_EMPRESA").Value()},
                                 {"especie", q.FieldByName("ESPECIE").AsString()},
                                 {"serie", q.FieldByName("SERIE").AsString()},
                                 {"numero", q.FieldByName("NOTA_SAIDA").Value()},
                                 {"nota", q.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}};
        // The lock is taken inside the transaction and before the free number is asked for. If two
        // sessions both hold 1521, the one that comes second sees the first one's stored note and
        // moves on to the next free number. Asking before locking would let both get the same
        // answer.
        SelectValue("SELECT CAST(orvik_mat.trava_numeracao_nota(:empresa) AS varchar)", {{"empresa", numero.value("empresa")}});
        const QVariant livre =
            SelectValue("SELECT orvik_mat.numero_nota_livre(:empresa, :especie, :serie, :numero, NULL, :nota)", numero);
        // Edits the note only if the number has to change. The post runs AntesDeGravar once more,
        // so its checks apply to the renumbered note as well.
        if (livre.toDouble() != q.FieldByName("NOTA_SAIDA").AsFloat()) {
            q.Edit();
            q.FieldByName("NOTA_SAIDA").SetValue(livre);
            q.Post();
        }
    }
    // Comes after the renumbering, so the insert carries the final number; the update statement
    // does not write NOTA_SAIDA and could not correct it later.
    SaveUpdates(db, {&q});
    t.Commit();
}

// Called for each cached row as SaveUpdates writes it. It acts on deletes started by
// B_ExcluirClick for "FRIG" and "SOAP"; other rows pass through, and the action is left as given,
// so the normal statement still runs.
void TF_Nota_Faturada::GravaLinha(Query &, UpdateKind tipo, UpdateAction &)
{
    if (tipo != UpdateKind::Delete || !m_exclusaoFrigorifico)
        return;
    // Before the note goes, in its transaction: its shipping-list rows, its
    // titles and, in distribution mode, its batches (its items go with it).
    Database &db = *Q_Nota_Fiscal->GetDatabase();
    // The key was noted by B_ExcluirClick, because the deleted note is no longer the current row
    // of the dataset at this point.
    const QVariant nota = numero_nota;
    notes_out::Executa(db,
                       "DELETE FROM ORVIK_VEN.ITEM_ROMANEIO\n"
                       " WHERE SEQUENCIAL_ROMANEIO = :romaneio AND SEQUENCIAL_NOTA_SAIDA = :nota",
                       {{"romaneio", notes_out::Romaneio().SequencialRomaneio()}, {"nota", nota}});
    // Its titles go, or a received one (even in part) stops the delete naming it.
    notes_out::Executa(db, "SELECT PKG_TITULO_RECEBER.EXCLUI_TITULOS_NOTA(:nota)", {{"nota", nota}});
    // In distribution mode the batches are set free before the note is deleted, while its items
    // still exist to find them by.
    if (notes_out::Romaneio().ModoDistribuicao())
        notes_out::LiberaLotesDistribuidos(db, nota);
}

// Raises novo_registro for as long as the editor is open, which is what lets AntesDeInserir accept
// the insert. The small struct puts it back to 0 even if the editor throws.
void TF_Nota_Faturada::B_AdicionaClick(QObject *)
{
    Auditoria(QStringLiteral("(Inclusão)"), "insert");
    novo_registro = 1;
    struct Fim {
        int &n;
        ~Fim() { n = 0; }
    } fim{novo_registro};
    Editor->NovoRegistro(*Q_Nota_Fiscal);
    // The editor's record lacks the columns that come from joins and the totals over the list, so
    // the notes are read again.
    Ativa_Query(notes_out::Romaneio().SequencialRomaneio());
    CalculaPeso();
}

// The audit entry is written first, so it holds the note's total as it was before the change.
void TF_Nota_Faturada::B_ModificaClick(QObject *)
{
    Auditoria(QStringLiteral("(Alteração)") + TextoNota(true), "update");
    Editor->AlteraRegistro(*Q_Nota_Fiscal);
    Ativa_Query(notes_out::Romaneio().SequencialRomaneio());
    // Rule 9 of AplicaRegrasLinha may have enabled adding during the reload; while the context
    // blocks it, it is switched off again.
    if (Frigorifico() && notes_out::Romaneio().BloqueiaInclusao())
        B_Adiciona->setEnabled(false);
    CalculaPeso();
}

// Deletes through the editor form, with the key and the kind of company noted beforehand for
// GravaLinha and for the steps that follow.
void TF_Nota_Faturada::B_ExcluirClick(QObject *)
{
    Auditoria(QStringLiteral("(Exclusão)") + TextoNota(), "delete");
    numero_nota = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    // Asked before the delete: afterwards Ramo() would look at another note, or at the shipping
    // list's company if none is left.
    const bool frigorifico = Frigorifico();
    // Tells GravaLinha to remove the dependent rows during this delete. The struct lowers it on
    // leaving, so deletes from elsewhere, such as the unnumbered note in DepoisDeGravar, do not
    // trigger that clean-up.
    m_exclusaoFrigorifico = frigorifico;
    struct Fim {
        bool &f;
        ~Fim() { f = false; }
    } fim{m_exclusaoFrigorifico};
    Editor->ExcluiRegistro(*Q_Nota_Fiscal);
    if (frigorifico && notes_out::Romaneio().BloqueiaInclusao())
        B_Adiciona->setEnabled(false);
    CalculaPeso();
}

void TF_Nota_Faturada::B_VolumesClick(QObject *)
{
    Volumes->AlteraRegistro(*Q_Nota_Fiscal);
}

void TF_Nota_Faturada::B_ObsClick(QObject *)
{
    auto *dialogo = CreateForm<TF_AtualizaObservacaoNota>(this);
    // Frees the dialog on leaving, also when ShowModal throws; otherwise it would live on as a
    // child of this form.
    struct Libera {
        TF_AtualizaObservacaoNota *d;
        ~Libera() { d->Free(); }
    } libera{dialogo};
    dialogo->ShowModal();
}

// ---- Freight ----

void TF_Nota_Faturada::LegendaFrete()
{
    // True when at least one live note of the list has no freight bill. With three notes and two
    // billed the button reads "Gerar CTRC"; once the third is billed it reads "CTRC". B_CTRCClick
    // chooses its path by the same flag, so text and action agree.
    m_geraFrete = SelectValue("SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA N\n"
                              " WHERE N.SEQUENCIAL_ROMANEIO = :romaneio AND N.SEQUENCIAL_ROMANEIO > 0\n"
                              "   AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')\n"
                              "   AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.FRETE_CTRC F\n"
                              "                    WHERE F.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
                              " LIMIT 1",
                              {{"romaneio", notes_out::Romaneio().SequencialRomaneio()}})
                      .isValid();
    B_CTRC->setText(m_geraFrete ? Tr("Gerar CTRC") : Tr("CTRC"));
}

// Reads the keys by moving the cursor through the selected rows, which runs the row rules for
// each, and then goes back to the row the user was on.
QList<qint64> TF_Nota_Faturada::NotasSelecionadas()
{
    QList<qint64> notas;
    const int atual = Q_Nota_Fiscal->RecNo();
    for (int recno : DBGrid1->SelectedRows()) {
        Q_Nota_Fiscal->SetRecNo(recno);
        notas << qint64(Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    }
    // With no current row there is no position to return to.
    if (atual > 0)
        Q_Nota_Fiscal->SetRecNo(atual);
    return notas;
}

void TF_Nota_Faturada::B_CTRCClick(QObject *)
{
    if (!B_CTRC->isEnabled())
        return;
    // Tested before the keys are collected, so the freight code is never called with an empty list
    // of notes.
    if (DBGrid1->SelectedRows().isEmpty()) {
        MessageDlg(Tr("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const notes_out::ContextoRomaneio &ctx = notes_out::Romaneio();
    // Gathers list, freight kind and selected keys into one value first, so the dialogs do not
    // depend on where the cursor stands.
    const notes_out::NotasRomaneio notas{ctx.SequencialRomaneio(), ctx.Frete().toString(), NotasSelecionadas()};
    // Generates bills while a note of the list still lacks one, and otherwise offers the options
    // for existing ones. The flag speaks for the whole shipping list, not for the selected notes.
    if (m_geraFrete)
        notes_out::FreteNotaFaturada().GerarFrete(this, notas);
    else if (B_CTRC->isVisible())
        notes_out::FreteNotaFaturada().OpcoesCtrc(this, notas);
    // The bills just made or removed may have changed whether a note is still without one, so text
    // and flag are worked out again.
    if (B_CTRC->isVisible())
        LegendaFrete();
}
