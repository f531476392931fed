/*
 * Assembles the settlement window of a purchase order: queries and data sources first, then
 * toolbar and popup menu, then four stacked blocks for the order, the new settlement's inputs, the
 * settlements and the fiscal notes. The order of work matters, since controls are bound to data
 * sources as they are created. Order data comes from the caller's source, the payment inputs sit
 * on a one-row query of the form's own, and the two grids read Q_Acerto and Q_ExibeNF. The
 * constructor prepares the SQL but opens no query and connects no action.
 */
#include "settlement/C_FaturamentoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/report/RDprint.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "settlement/AcertoSql.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Adds the fund to deduct, worked out from two switches. With DESCONTAR_FUNDEINFRA = 1 both rate
// and label are Fundeinfra's. Otherwise the rate is ALIQUOTA_FUNDEPEC, and the label is 'Fundesa'
// when DESCONTAR_FUNDEPEC is 0, else the Fundepec description. A null switch matches neither test,
// so two nulls give the Fundepec rate and label. The order number is needed only by the two
// package functions; the row itself is chosen by EMPRESA.
const char *const kParametros = R"SQL(SELECT /*PRG# 3321*/ P.*,
       PKG_ACERTO.IMPRIME_DESPESAS_ACESSORIAS(:ID_ORDEM_COMPRA_GADO) AS IMPRIME_DESPESAS_ACESSORIAS,
       PKG_ACERTO.TFSA_UTILIZA(:ID_ORDEM_COMPRA_GADO) AS TFSA_UTILIZA,
       CASE WHEN P.DESCONTAR_FUNDEINFRA = 1 THEN P.ALIQUOTA_FUNDEINFRA ELSE P.ALIQUOTA_FUNDEPEC END
         AS ALIQUOTA_FUNDEPEC_ACERTO,
       CASE WHEN P.DESCONTAR_FUNDEINFRA = 1 THEN P.DESCRICAO_CAMPO_FUNDEINFRA
            WHEN P.DESCONTAR_FUNDEPEC = 0 THEN 'Fundesa' ELSE P.DESCRICAO_CAMPO_FUNDEPEC END
         AS DESCRICAO_CAMPO_FUNDEPEC_ACERTO,
       NVL(P.ATIVA_ALCADA_COMPRA, 0) AS ATIVA_ALCADA
  FROM ORVIK_PEC.PARAMETROS P WHERE P.CODIGO_EMPRESA = :EMPRESA)SQL";

// A column of either grid. `titulo` is kept untranslated and goes to SetColumnCaption together
// with the context name, which must stay the one used in QT_TRANSLATE_NOOP or the translation is
// not found.
struct Coluna {
    const char *campo;
    const char *titulo;
    int largura;
};

// Field names must match the result columns of settlement::SqlAcerto. "Valor Total" is written
// with a space here, whereas the notes grid uses VALOR_TOTAL, so entries cannot be copied between
// the two tables.
const Coluna kAcertos[] = {
    {"DATA", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Data"), 85},
    {"PROPRIETARIO", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Pecuarista"), 260},
    {"INSCRICAO_PRODUTOR", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Inscrição Produtor"), 130},
    {"Valor Total", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Valor Total"), 120},
};

// Left-to-right order of the notes grid. The names are looked up as written, DESC_SITUCAO
// included, so a change here needs the same change in settlement::SqlExibeNF.
const Coluna kNotas[] = {
    {"EMITENTE", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Emitente"), 70},
    {"ENTRADASAIDA", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Tipo"), 40},
    {"MODELO_DOCUMENTO", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Mod."), 40},
    {"ESPECIE", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Esp."), 50},
    {"SERIE", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Série"), 45},
    {"NOTA", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Documento"), 85},
    {"DESC_SITUCAO", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Situação"), 110},
    {"DESCRICAO_FORMA_EMISSAO", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Modo"), 70},
    {"CATEGORIA", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Categoria"), 140},
    {"DATA_EMISSAO", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Emissão"), 85},
    {"DATA_ENTRADA", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Movimento"), 85},
    {"VALOR_TOTAL", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Valor Total"), 110},
    {"CRIACAO", QT_TRANSLATE_NOOP("TCF_FaturamentoDetalhe", "Criação"), 140},
};

} // namespace

// `Ordem` is neither created nor deleted here. It is stored in the initializer list because the
// order panel, and the Previdência text further down, read DS_Ordem while they are being built.
TCF_FaturamentoDetalhe::TCF_FaturamentoDetalhe(QWidget *owner, DataSource *Ordem)
    : TF_DetailGrid5(owner), DS_Ordem(Ordem)
{
    setObjectName("F_FaturamentoDetalhe");
    resize(1000, 760);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes do Faturamento de Entrada"));

    Q_Acerto = kit.NewQuery("Q_Acerto", settlement::SqlAcerto(), &DS_Acerto);
    // Edits to a settlement are held by the query until they are applied, and then go through the
    // statements that ConfiguraAtualizacaoAcerto puts into UPD_Acerto.
    Q_Acerto->CachedUpdates = true;
    UPD_Acerto = new UpdateSql(this);
    UPD_Acerto->setObjectName("UPD_Acerto");
    settlement::ConfiguraAtualizacaoAcerto(*UPD_Acerto);
    // The pair is linked in both directions: the query learns its update object here, and the
    // update object its query on the next line.
    Q_Acerto->UpdateObject = UPD_Acerto;
    UPD_Acerto->SetDataSet(Q_Acerto);
    Q_Parametros = kit.NewQuery("Q_Parametros", QString::fromUtf8(kParametros));
    // Finds an entity's relationship row for one entity type. It returns nothing when the entity
    // does not hold that type, so the result can also serve as a test for it.
    Q_Entidade = kit.NewQuery("Q_Entidade", "SELECT /*PRG# 3321*/ R.* FROM ORVIK_VEN.RELACIONAMENTO_ENTIDADE R\n"
                                            "  JOIN ORVIK_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE\n"
                                            " WHERE R.ID_ENTIDADE = :ID_ENTIDADE\n"
                                            "   AND T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ENTIDADE");
    // CODIGO_DESCRICAO is the text shown in the payment combo: code 15 with description X reads
    // "15 - X". CODIGO alone remains the key.
    Q_PgtoSEFAZ = kit.NewQuery("Q_PgtoSEFAZ", "SELECT /*PRG# 3321*/ CODIGO, DESCRICAO,\n"
                                              "       CODIGO || ' - ' || DESCRICAO AS CODIGO_DESCRICAO\n"
                                              "  FROM ORVIK_FIN.V_MEIO_PAGAMENTO_NFE ORDER BY CODIGO",
                               &DS_PgtoSEFAZ);
    // Reads no table and so yields exactly one row, with code '0' and a null description. That row
    // is the storage behind the payment combo and the description edit, which need a record to
    // write to although no settlement exists yet. The casts fix the column types and widths, two
    // characters for the code, which a bare literal or null would leave open.
    Q_CodSEFAZ = kit.NewQuery("Q_CodSEFAZ", "SELECT CAST('0' AS varchar(2)) AS COD_SEFAZ,\n"
                                            "       CAST(NULL AS varchar(100)) AS DESC_MEIO_PAGAMENTO_SEFAZ",
                              &DS_CodSEFAZ);
    // Marks the row as form-local: there is no table behind it to which an edit could be saved.
    Q_CodSEFAZ->MemoryOnly = true;
    Q_ExibeNF = kit.NewQuery("Q_ExibeNF", settlement::SqlExibeNF(), &DS_ExibeNF);
    // Rights of the employee whose user name is the database user's.
    Q_Funcionario = kit.NewQuery("Q_Funcionario", "SELECT /*PRG# 3321*/ NVL(LIBERAR_ACERTO, 0) AS LIBERAR_ACERTO,\n"
                                                  "       NVL(ALTERAR_PROGRAMA_BONUS, 0) AS ALTERAR_PROGRAMA_BONUS\n"
                                                  "  FROM ORVIK_RH.FUNCIONARIO\n"
                                                  " WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))");

    // "Detalhes" of the order takes the save button's place.
    B_Novo->hide();
    Novo1->setVisible(false);
    kit.Caption(B_Grava, QT_TR_NOOP("&Detalhes"));
    kit.Hint(B_Grava, QT_TR_NOOP("Detalhes da Ordem de Compra"));
    SpeedButton4 = kit.Button(ToolBar1, "SpeedButton4", QT_TR_NOOP("&Adiciona"), QT_TR_NOOP("Novo Acerto"));
    SpeedButton5 = kit.Button(ToolBar1, "SpeedButton5", QT_TR_NOOP("&Modifica"), QT_TR_NOOP("Altera Acerto"));
    SpeedButton6 = kit.Button(ToolBar1, "SpeedButton6", QT_TR_NOOP("&Exclui"), QT_TR_NOOP("Exclui Acerto"));
    SpeedButton8 = kit.Button(ToolBar1, "SpeedButton8", QT_TR_NOOP("&Imprime"), QT_TR_NOOP("Documentos Financeiros"));
    B_Encerrar = kit.Button(ToolBar1, "B_Encerrar", QT_TR_NOOP("&Encerrar"), QT_TR_NOOP("Encerra Acerto"));
    SpeedButton15 = kit.Button(ToolBar1, "SpeedButton15", QT_TR_NOOP("e&Doc"), QT_TR_NOOP("Abrir gerenciador eDoc"));
    B_Bonus = kit.Button(ToolBar1, "B_Bonus", QT_TR_NOOP("&Bônus"));
    B_Email = kit.Button(ToolBar1, "B_Email", QT_TR_NOOP("e-&Mail"), QT_TR_NOOP("Enviar Acerto Pecuarista por e-mail"));
    // B_Sair does not move during the loop, so the eight buttons get the same x, one pixel to its
    // left: with B_Sair at 400 they go to 399. This must be done before Arrange, which would
    // otherwise see them where kit.Button left them.
    for (SpeedButton *b : {SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton8, B_Encerrar, SpeedButton15, B_Bonus,
                           B_Email})
        b->move(B_Sair->x() - 1, b->y());
    ToolBar1->Arrange();

    // Filled here but attached to DBGrid_Acerto at the very end, because that grid does not exist
    // yet. The form is its parent and destroys it.
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    Adiciona2 = NewMenuItem(PopupMenu3, "Adiciona2", QKeySequence());
    kit.Caption(Adiciona2, QT_TR_NOOP("&Adiciona"));
    // Stays visible but greyed out, while Modifica2 and Exclui2 start enabled.
    Adiciona2->setEnabled(false);
    Modifica2 = NewMenuItem(PopupMenu3, "Modifica2", QKeySequence());
    kit.Caption(Modifica2, QT_TR_NOOP("&Modifica"));
    Exclui2 = NewMenuItem(PopupMenu3, "Exclui2", QKeySequence());
    kit.Caption(Exclui2, QT_TR_NOOP("&Exclui"));
    Imprime2 = NewMenuItem(PopupMenu3, "Imprime2", QKeySequence(Qt::CTRL | Qt::Key_I));
    kit.Caption(Imprime2, QT_TR_NOOP("&Imprime"));
    Imprime2->setVisible(false);
    Parametros2 = NewMenuItem(PopupMenu3, "Parametros2", QKeySequence(Qt::CTRL | Qt::Key_P));
    kit.Caption(Parametros2, QT_TR_NOOP("&Parâmetros"));
    Parametros2->setVisible(false);
    Atalhos2 = NewMenuItem(PopupMenu3, "Atalhos2", QKeySequence());
    kit.Caption(Atalhos2, QT_TR_NOOP("Atalhos"));
    Atalhos2->setVisible(false);

    // The blocks below are added with stretch factors, which the plain QLayout interface lacks.
    // The unchecked cast relies on the base form using a QVBoxLayout.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());

    // The order, from the invoicing window's current row.
    Panel_Ordem = kit.Make<QFrame>(this, "Panel_Ordem");
    Panel_Ordem->setFrameShape(QFrame::StyledPanel);
    FormRows ordem(kit, Panel_Ordem);
    ordem.StretchColumn(3);
    // Scratch pointer that each Add overwrites. The order's texts are therefore not kept as
    // members and can be reached later only by object name.
    TDBText *t = nullptr;
    // The field names in this panel are those of the invoicing window's list, spaces and accents
    // included. Renaming a column there breaks the matching text here.
    ordem.Row(QT_TR_NOOP("Número")).Add(t, "DBText_Numero", {DS_Ordem, "Número Ordem Compra"}, 90);
    ordem.Row(QT_TR_NOOP("Assessor Pecuário"))
        .Add(t, "DBText_CodigoAssessor", {DS_Ordem, "Código Assessor"}, 90)
        .Add(t, "DBText_Assessor", {DS_Ordem, "Assessor Pecuário"});
    ordem.Row(QT_TR_NOOP("Pecuarista"))
        .Add(t, "DBText_CodigoPecuarista", {DS_Ordem, "Código Pecuarista"}, 90)
        .Add(t, "DBText_Pecuarista", {DS_Ordem, "Pecuarista"});
    ordem.Row(QT_TR_NOOP("Propriedade Rural"))
        .Add(t, "DBText_CodigoPropriedade", {DS_Ordem, "ID_PROPRIEDADE_RURAL"}, 90)
        .Add(t, "DBText_Propriedade", {DS_Ordem, "Propriedade Rural"});
    ordem.Row(QT_TR_NOOP("Cidade")).Add(t, "DBText_Cidade", {DS_Ordem, "Cidade"}, 200).Add(t, "DBText_UF", {DS_Ordem, "UF"}, 40);
    ordem.Row(QT_TR_NOOP("KM Asfalto")).Add(t, "DBText_KmAsfalto", {DS_Ordem, "Distância Asfalto"}, 90);
    ordem.Row(QT_TR_NOOP("KM Terra")).Add(t, "DBText_KmTerra", {DS_Ordem, "Distância Terra"}, 90);
    ordem.Row(QT_TR_NOOP("KM Total")).Add(t, "DBText_KmTotal", {DS_Ordem, "Distância Total"}, 90);
    ordem.Row(QT_TR_NOOP("Abertura")).Add(t, "DBText_Abertura", {DS_Ordem, "Data"}, 90);
    ordem.Row(QT_TR_NOOP("Fechamento"))
        .Add(t, "DBText_Fechamento", {DS_Ordem, "DATA_FECHAMENTO"}, 140)
        .Add(t, "DBText_UsuarioFechamento", {DS_Ordem, "USUARIO_FECHAMENTO"});
    ordem.Row(QT_TR_NOOP("Situação")).Add(t, "DBText_Situacao", {DS_Ordem, "Descrição Situação"}, 140);
    ordem.Row(QT_TR_NOOP("Aprovação"))
        .Add(t, "DBText_Comprador", {DS_Ordem, "Comprador"}, 140)
        .Add(t, "DBText_DataAprovacao", {DS_Ordem, "DATA_APROVACAO"}, 140)
        .Add(t, "DBText_UsuarioAprovacao", {DS_Ordem, "USUARIO_APROVACAO"});
    formLayout->addWidget(Panel_Ordem);

    // This panel mixes three kinds of input: category, dates and the third-party check box have no
    // field and must be read from the controls; the two payment controls write to Q_CodSEFAZ;
    // Previdência is display text from the order.
    Panel_Acerto = kit.Make<QFrame>(this, "Panel_Acerto");
    FormRows acerto(kit, Panel_Acerto);
    acerto.StretchColumn(3);
    acerto.Row(QT_TR_NOOP("Categoria Entrada"))
        .Add(edtCategoriaEntrada, "edtCategoriaEntrada", 90)
        .Lookup(spbCategoriaEntrada, "spbCategoriaEntrada")
        .Hint(QT_TR_NOOP("Consulta Categoria Entrada"))
        .Add(lblCategoriaEntrada, "lblCategoriaEntrada");
    // The category is a code, not a quantity, so 1234 must appear as 1234, with neither decimals
    // nor a thousands separator.
    edtCategoriaEntrada->SetDecimals(0);
    edtCategoriaEntrada->SetShowSeparator(false);
    acerto.Row(QT_TR_NOOP("Meio Pagamento SEFAZ"))
        .Add(DBLKPgtoSEFAZ, "DBLKPgtoSEFAZ", {DS_CodSEFAZ, "COD_SEFAZ"}, 260);
    // Two sources meet in this combo: the choices come from DS_PgtoSEFAZ, and the CODIGO of the
    // chosen one is stored in COD_SEFAZ of DS_CodSEFAZ.
    DBLKPgtoSEFAZ->SetListSource(DS_PgtoSEFAZ);
    DBLKPgtoSEFAZ->SetKeyField("CODIGO");
    DBLKPgtoSEFAZ->SetListField("CODIGO_DESCRICAO");
    acerto.Row(QT_TR_NOOP("Descrição Meio Pagamento"))
        .Add(dbeDescricaoMeioPagamento, "dbeDescricaoMeioPagamento", {DS_CodSEFAZ, "DESC_MEIO_PAGAMENTO_SEFAZ"}, 260);
    acerto.Row(QT_TR_NOOP("Data Emissão")).Add(cxDataEmissao, "cxDataEmissao", 110);
    acerto.Row(QT_TR_NOOP("Data Entrada")).Add(cxDataEntrada, "cxDataEntrada", 110);
    acerto.Row(QT_TR_NOOP("Previdência")).Add(DBText_Previdencia, "DBText_Previdencia", {DS_Ordem, "PREVIDENCIA"}, 200);
    acerto.Line(CheckBox_Terceiros, "CheckBox_Terceiros").Text(QT_TR_NOOP("NF de Terceiros (NFe, NF Modelo 1, NFPe)"));
    formLayout->addWidget(Panel_Acerto);

    GroupBox_Faturamentos = kit.Make<QGroupBox>(this, "GroupBox_Faturamentos");
    kit.Caption(GroupBox_Faturamentos, QT_TR_NOOP("Faturamentos"));
    auto *fat = new QVBoxLayout(GroupBox_Faturamentos);
    DBGrid_Acerto = kit.Make<TDBGrid>(GroupBox_Faturamentos, "DBGrid_Acerto");
    DBGrid_Acerto->SetDataSource(DS_Acerto);
    DBGrid_Acerto->setReadOnly(true);
    // The inner AddColumn runs first and creates the column with an empty caption;
    // SetColumnCaption then gives it the text and the translation context.
    for (const Coluna &c : kAcertos)
        SetColumnCaption(DBGrid_Acerto, DBGrid_Acerto->AddColumn(QString::fromUtf8(c.campo), QString(), c.largura),
                         "TCF_FaturamentoDetalhe", c.titulo);
    fat->addWidget(DBGrid_Acerto, 1);
    auto *leg = new QHBoxLayout;
    // The legend colours set here apply to the labels alone. Whatever paints the grid rows has to
    // use the same colours, or the legend no longer explains them.
    Label_Legenda = kit.Legend(GroupBox_Faturamentos, "Label_Legenda", QT_TR_NOOP("Legenda"), QColor(0, 0, 128));
    // font() gives a read-only reference, so the underline is set on a copy, which is then handed
    // back to the label.
    QFont sublinhado = Label_Legenda->font();
    sublinhado.setUnderline(true);
    Label_Legenda->setFont(sublinhado);
    Label_Encerrados =
        kit.Legend(GroupBox_Faturamentos, "Label_Encerrados", QT_TR_NOOP("Encerrados"), QColor(0, 128, 0));
    Label_NaoEncerrados =
        kit.Legend(GroupBox_Faturamentos, "Label_NaoEncerrados", QT_TR_NOOP("Não Encerados"), Qt::black);
    Label_Cancelados =
        kit.Legend(GroupBox_Faturamentos, "Label_Cancelados", QT_TR_NOOP("Cancelados"), QColor(145, 61, 4));
    for (QLabel *l : {Label_Legenda, Label_Encerrados, Label_NaoEncerrados, Label_Cancelados})
        leg->addWidget(l);
    leg->addStretch(1);
    fat->addLayout(leg);
    // Stretch 1 here and on the notes group splits the spare height evenly between the two grids;
    // the panels above have no stretch and keep their natural height.
    formLayout->addWidget(GroupBox_Faturamentos, 1);

    GroupBox_Notas = kit.Make<QGroupBox>(this, "GroupBox_Notas");
    kit.Caption(GroupBox_Notas, QT_TR_NOOP("Notas Fiscais"));
    auto *nf = new QVBoxLayout(GroupBox_Notas);
    DBGrid_NF = kit.Make<TDBGrid>(GroupBox_Notas, "DBGrid_NF");
    DBGrid_NF->SetDataSource(DS_ExibeNF);
    DBGrid_NF->setReadOnly(true);
    // Same scheme as the settlements grid: columns appear in the order of kNotas.
    for (const Coluna &c : kNotas)
        SetColumnCaption(DBGrid_NF, DBGrid_NF->AddColumn(QString::fromUtf8(c.campo), QString(), c.largura),
                         "TCF_FaturamentoDetalhe", c.titulo);
    nf->addWidget(DBGrid_NF, 1);
    auto *legNf = new QHBoxLayout;
    // Captions and colours come from the database at show.
    lblNaoEmitidas = kit.Legend(GroupBox_Notas, "lblNaoEmitidas", nullptr, Qt::black);
    lblEmitidas = kit.Legend(GroupBox_Notas, "lblEmitidas", nullptr, Qt::black);
    lblCanceladas = kit.Legend(GroupBox_Notas, "lblCanceladas", nullptr, Qt::black);
    lblDenegadas = kit.Legend(GroupBox_Notas, "lblDenegadas", nullptr, Qt::black);
    for (QLabel *l : {lblNaoEmitidas, lblEmitidas, lblCanceladas, lblDenegadas})
        legNf->addWidget(l);
    legNf->addStretch(1);
    nf->addLayout(legNf);
    formLayout->addWidget(GroupBox_Notas, 1);
    // The popup belongs to the settlements grid; the notes grid gets none here.
    SetPopupMenu(DBGrid_Acerto, PopupMenu3);
    RDprint = new report::RDprint(this);
}
