/*
 * Builds the window that lists documents issued in EPEC contingency and not yet authorised, with a
 * tick on each row to choose the ones to act on. One query supplies the rows, their initial ticks
 * and the totals; the grid shows the rows, and a log below is there for progress messages. Every
 * column except the tick is read-only. The constructor creates the buttons, labels and log but
 * gives them no behaviour or text beyond captions and hints.
 */
#include "edoc/dialogs/C_eDocContingenciaEPEC.h"

#include "framework/db/Query.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

using namespace orvik;

TCF_eDocContingenciaEPEC::TCF_eDocContingenciaEPEC(QWidget *owner) : TF_DetailGrid5(owner)
{
    setObjectName("F_eDocContingenciaEPEC");
    resize(1100, 620);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Documentos em Contingência EPEC não Autorizados"));

    // Notes of emission form 4 in status P or R qualify by themselves; the others must be listed
    // in CLAUSULA_IN under key 2. A note that turns to A thus leaves the next read unless it is
    // listed there, and then arrives with SEL 0, while P, D and R arrive ticked. The totals cover
    // the whole result and repeat on each row: three notes in R, one in A and one in D give 3, 1
    // and 5. An empty result has no row to read totals from. COALESCE keeps CRIACAO from becoming
    // null when the user or date is missing.
    Q_Notas = kit.NewQuery(
        "Q_Notas",
        "SELECT /*9038*/ CASE WHEN NF.SITUACAO IN ('P', 'D', 'R') THEN 1 ELSE 0 END SEL,\n"
        "  COALESCE(M.CODIGO, '55') MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA,\n"
        "  SUBSTR(ORVIK_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
        "  SUBSTR(ORVIK_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,\n"
        "  NF.ID_ENTIDADE ID_ENTIDADE_DEST, EN.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, NF.RAZAO_SOCIAL NOME_DEST,\n"
        "  EN.NOME RAZAO, NF.DATA_EMISSAO, NF.DATA_HORA_SAIDA DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL, NF.PESO_BRUTO,\n"
        "  COALESCE(NF.USUARIO, '') || ' ' || COALESCE(TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS'), '') CRIACAO,\n"
        "  NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO,\n"
        "  NF.ORIGEM, NF.SEQUENCIAL_NOTA,\n"
        "  COUNT(*) FILTER (WHERE NF.SITUACAO IN ('R', 'P')) OVER () QTD_ERROS,\n"
        "  COUNT(*) FILTER (WHERE NF.SITUACAO = 'A') OVER () QTD_AUTORIZADOS,\n"
        "  COUNT(*) OVER () QTD_TOTAL\n"
        "FROM ORVIK_NFE.NOTA_FISCAL NF\n"
        "LEFT JOIN ORVIK_FIS.MODELO_DOCUMENTO_EFD M ON M.CODIGO = NF.MODELO\n"
        "LEFT JOIN ORVIK_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NF.ID_ENTIDADE\n"
        "WHERE (NF.FORMA_EMISSAO = 4 AND NF.SITUACAO IN ('P', 'R'))\n"
        "   OR NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM ORVIK.CLAUSULA_IN CI WHERE CI.CHAVE = 2)\n"
        "ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL",
        &DS_Notas);
    // SEL is computed by the query and has no table column behind it, so ticks can live only in
    // the cached rows.
    Q_Notas->CachedUpdates = true;

    B_Transmitir = kit.Button(ToolBar1, "B_Transmitir", QT_TR_NOOP("&Transmitir"), QT_TR_NOOP("Transmitir NFe"));
    B_Resolver = kit.Button(ToolBar1, "B_Resolver", QT_TR_NOOP("&Resolver"), QT_TR_NOOP("Resolver NFe"));
    B_Localiza = kit.Button(ToolBar1, "B_Localiza", QT_TR_NOOP("&Localiza"), QT_TR_NOOP("Localizar NFe"));
    // B_Grava stays visible here, with a hint saying that it also closes the window.
    kit.Hint(B_Grava, QT_TR_NOOP("Gravar e fechar a tela"));
    B_Novo->hide();

    // Null if the form has no box layout; each use below tests it, and the widgets are then
    // created but not placed.
    auto *raiz = qobject_cast<QBoxLayout *>(layout());
    pnlSelecao = new QFrame(this);
    pnlSelecao->setObjectName("pnlSelecao");
    auto *linha = new QHBoxLayout(pnlSelecao);
    linha->setContentsMargins(6, 4, 6, 4);
    btnSelecionarTodos = kit.TextButton(pnlSelecao, "btnSelecionarTodos", QT_TR_NOOP("Selecionar Todos"), 130);
    btnDesmarcarTodos = kit.TextButton(pnlSelecao, "btnDesmarcarTodos", QT_TR_NOOP("Desmarcar Todos"), 130);
    btnInverterSelecao = kit.TextButton(pnlSelecao, "btnInverterSelecao", QT_TR_NOOP("Inverter Seleção"), 130);
    btnExportarExcel = kit.TextButton(pnlSelecao, "btnExportarExcel", QT_TR_NOOP("Exportar para Excel"), 150);
    // Hidden but still added to the row, so showing it later puts it in its place without further
    // layout work.
    btnExportarExcel->hide();
    // A braced list in a range-for needs one element type, hence the casts to QWidget.
    for (QWidget *w : {static_cast<QWidget *>(btnSelecionarTodos), static_cast<QWidget *>(btnDesmarcarTodos),
                       static_cast<QWidget *>(btnInverterSelecao), static_cast<QWidget *>(btnExportarExcel)})
        linha->addWidget(w);
    // Added before the labels, so the free space pushes them to the right edge.
    linha->addStretch(1);
    // Each pair holds the address of a label member, so assigning through it sets the member
    // itself. The labels start without text, and the minimum width reserves their place until they
    // get some.
    for (auto [rotulo, nome] : {std::pair{&lblEnviados, "lblEnviados"}, std::pair{&lblAutorizados, "lblAutorizados"},
                                std::pair{&lblComErro, "lblComErro"}}) {
        *rotulo = new QLabel(pnlSelecao);
        (*rotulo)->setObjectName(nome);
        (*rotulo)->setMinimumWidth(150);
        linha->addSpacing(12);
        linha->addWidget(*rotulo);
    }
    if (raiz)
        raiz->addWidget(pnlSelecao);

    cxGrid1 = kit.Grid(this, "cxGrid1", cxGridDBTNotas, "cxGridDBTNotas", DS_Notas);
    auto *sel = kit.Column(cxGridDBTNotas, "cxGridDBTNotasSEL", "SEL", QT_TR_NOOP("Sel"), 32);
    sel->SetCheckBox("1", "0");
    // Posts a tick at once, so that code reading the rows does not miss one whose cell is still
    // being edited.
    sel->SetImmediatePost(true);
    // The order here is the column order. Some captions end in a blank that is part of the source
    // text, so trimming it would also change the text that translations are looked up by.
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {
        {"MODELO", QT_TR_NOOP("Mod."), 40},
        {"ESPECIE", QT_TR_NOOP("Esp."), 45},
        {"SERIE", QT_TR_NOOP("Serie "), 45},
        {"NUMERO_DOCUMENTO", QT_TR_NOOP("Documento"), 80},
        {"ID_NOTA_FISCAL", QT_TR_NOOP("Chave"), 70},
        {"MODO", QT_TR_NOOP("Modo "), 110},
        {"SITUACAO_NOTA", QT_TR_NOOP("Situação"), 140},
        {"CODIGO_ENTIDADE_DEST", QT_TR_NOOP("Destinatário"), 90},
        {"RAZAO", QT_TR_NOOP("Razão Social"), 200},
        {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 80},
        {"DATA_SAIDA_ENTRADA", QT_TR_NOOP("Saída/Entrada"), 120},
        {"VALOR_TOTAL", QT_TR_NOOP("Valor Total"), 90},
        {"CATEGORIA", QT_TR_NOOP("Categoria "), 75},
        {"CRIACAO", QT_TR_NOOP("Usuário Criação"), 170},
        {"CHAVE_ACESSO", QT_TR_NOOP("Chave de Acesso"), 300},
    };
    // The name is the view name plus the field, as in cxGridDBTNotasMODELO. Field names are plain
    // ASCII and can go through QLatin1String; the titles hold accented letters and are passed on
    // as they are.
    for (const auto &c : colunas)
        kit.Column(cxGridDBTNotas, QStringLiteral("cxGridDBTNotas") + QLatin1String(c.campo), QLatin1String(c.campo),
                   c.titulo, c.largura)
            ->SetReadOnly(true);
    if (raiz)
        raiz->addWidget(cxGrid1, 3);

    GroupProgresso = new QGroupBox(this);
    GroupProgresso->setObjectName("GroupProgresso");
    kit.Caption(GroupProgresso, QT_TR_NOOP("Progresso"));
    auto *gp = new QVBoxLayout(GroupProgresso);
    RichProgresso = kit.Make<TRichLog>(GroupProgresso, "RichProgresso");
    gp->addWidget(RichProgresso);
    // The stretches of 3 and 2 divide the height between grid and log: of 500 pixels to share,
    // about 300 go to the grid and 200 to the log, minimum sizes permitting.
    if (raiz)
        raiz->addWidget(GroupProgresso, 2);
}
