/*
 * Builds the editor of one ICMS group item: a header with the item's key fields and rate, thirteen
 * tabs of settings, and a note with flags below them. Nearly all controls are bound to the item
 * data source passed in, so edits go straight to its current row. Taxes, price-list products and
 * fiscal benefits are child lists, each with its own query, update object and data source keyed by
 * the item number. Small local builders create each control with its caption and grid cell, and
 * derive object names from column names. Queries must exist before the grids and combos that show
 * them, and the column widths are fitted at the end.
 */
#include "params/icms/C_Grupo_Icms_Item.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Caption.h"
#include "framework/ui/FormKit.h"
#include "params/Legibilidade.h"
#include "params/icms/IcmsUi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::icms;

// The data source is stored in the initializer list because the builders below bind through the
// member DS_Itens. The base constructor must have installed the QVBoxLayout and the inherited
// members used further down.
TCF_Grupo_Icms_Item::TCF_Grupo_Icms_Item(QWidget *owner, DataSource *itens) : TF_DetailGrid2(owner), DS_Itens(itens)
{
    setObjectName("F_Grupo_Icms_Item");
    // The kit carries this class's meta object, whose name serves as the translation context.
    // Captions are passed as QT_TR_NOOP literals, which stay untranslated in the code but are
    // picked up by the translation tools; a bare literal would not be.
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Item Grupo Icms "));

    // Builders: the control with its caption.
    const auto rotulo = [&kit](QWidget *parent, const QString &name, const char *texto) {
        auto *l = kit.Make<QLabel>(parent, name);
        kit.Caption(l, texto);
        return l;
    };
    // Counts the captions made by the edit builder. The first three header fields get Label_1 to
    // Label_3, the tax situation has no caption text and takes no number, and the Suframa discount
    // gets Label_4. Inserting a captioned edit therefore renames the labels of all later ones.
    int rotulos = 0;
    const auto edit = [&](QWidget *parent, QGridLayout *g, int row, int col, const char *campo, const char *texto,
                          int largura = 90) {
        // The object name is the prefix plus the column, so binding a second edit to the same
        // column would create two objects with one name.
        auto *e = kit.Make<TDBEdit>(parent, QStringLiteral("DBEdit_") + campo, {DS_Itens, campo});
        e->setFixedWidth(largura);
        // A null text leaves the caption's cell empty and the counter unchanged. Callers use this
        // when the label has to be a named member, and then place that label in the same cell
        // themselves. The edit goes to the next column in either case.
        if (texto)
            g->addWidget(rotulo(parent, QStringLiteral("Label_%1").arg(++rotulos), texto), row, col);
        g->addWidget(e, row, col + 1);
        return e;
    };
    const auto check = [&](QWidget *parent, const char *campo, const char *texto) {
        auto *c = kit.Make<TDBCheckBox>(parent, QStringLiteral("DBCheckBox_") + campo, {DS_Itens, campo});
        kit.Caption(c, texto);
        return c;
    };
    const auto texto = [&](QWidget *parent, const char *campo) {
        return kit.Make<TDBText>(parent, QStringLiteral("DBText_") + campo, {DS_Itens, campo});
    };
    // A radio group is bound once its items and their values exist, so the
    // stored value finds its item.
    const auto radio = [&](QWidget *parent, const char *campo, const char *titulo,
                           std::initializer_list<const char *> itens, const QStringList &valores) {
        // Inside this builder `itens` is the list of option captions and hides the constructor's
        // parameter of that name, so the binding goes through DS_Itens.
        auto *r = kit.Make<TDBRadioGroup>(parent, QStringLiteral("DBRadioGroup_") + campo);
        if (titulo)
            kit.Caption(r, titulo);
        // Captions and stored values are matched by position and must have equal length: {"GNRE",
        // "DAE"} with {"G", "D"} stores D when DAE is chosen.
        kit.Items(r, itens, valores, int(itens.size()));
        r->SetDataSource(DS_Itens);
        r->SetDataField(campo);
        return r;
    };
    // Code field, lookup button and description on one row.
    const auto codigo = [&](QWidget *parent, QGridLayout *g, int row, const char *campo, const char *descricao,
                            const char *texto_, SpeedButton *&botao, TDBText *&desc, int largura = 70) {
        // The row is fixed as caption, edit, button and description in columns 0 to 3, so a grid
        // using this builder must keep all four free on that row. Button and description come back
        // through the reference parameters; the description pointer is left untouched when no
        // column is given.
        TDBEdit *e = edit(parent, g, row, 0, campo, texto_, largura);
        botao = BotaoPesquisa(parent, QStringLiteral("B_") + campo, e);
        g->addWidget(botao, row, 2);
        if (descricao) {
            desc = texto(parent, descricao);
            g->addWidget(desc, row, 3);
        }
        return e;
    };
    const auto aba = [&](const char *nome, const char *titulo) {
        auto *w = new QWidget(PageControl1);
        w->setObjectName(nome);
        // The page is added without a title because the caption goes through the translation
        // context next. PageControl1 is read when the builder is called, not when it is defined,
        // so the tab widget has to be created before the first page.
        PageControl1->addTab(w, QString());
        SetTabCaption(PageControl1, w, kit.Context(), titulo);
        return w;
    };
    const auto grade = [](QWidget *w) {
        auto *g = new QGridLayout(w);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(4);
        return g;
    };
    // The tax-substitution box of the Simples Nacional and final-consumer tabs:
    // the same settings, in columns ending in `sufixo`.
    const auto substituicao = [&](QWidget *parent, const char *nome, const QString &sufixo, TDBEdit *&margem,
                                  TDBEdit *&reducao, TDBEdit *&anulacao, TDBEdit *&interno, TDBCheckBox *&retido) {
        auto *box = kit.Make<QGroupBox>(parent, nome);
        kit.Caption(box, QT_TR_NOOP("Parâmetros Substituição Tributária"));
        auto *gst = grade(box);
        // Joins root and suffix, so "MARGEM_LUCRO_" with "SSN" gives MARGEM_LUCRO_SSN. The result
        // is a temporary byte array: the pointer taken from it below is valid until the end of
        // that one call, and must not be kept in a variable.
        const auto coluna = [&](const char *raiz) { return (raiz + sufixo).toUtf8(); };
        // The controls are returned through references to the caller's members, which lets two
        // tabs share this code while each keeps its own named fields. The suffix must match
        // existing columns for all five settings.
        margem = edit(box, gst, 0, 0, coluna("MARGEM_LUCRO_").constData(), QT_TR_NOOP("Margem Lucro"));
        reducao = edit(box, gst, 1, 0, coluna("REDUCAO_SUBSTITUICAO_").constData(), QT_TR_NOOP("Redução"));
        anulacao = edit(box, gst, 2, 0, coluna("ANULACAO_PROPORCIONAL_").constData(), QT_TR_NOOP("Anulação Proporcional"));
        interno = edit(box, gst, 3, 0, coluna("ICMS_INTERNO_").constData(), QT_TR_NOOP("ICMS Interno do Destino"));
        retido = check(box, coluna("CALCULA_ICMSST_RETIDO_").constData(), QT_TR_NOOP("Calcula ICMS ST Retido Anteriormente"));
        gst->addWidget(retido, 4, 0, 1, 2);
        return box;
    };

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *v = new QVBoxLayout(corpo);
    v->setContentsMargins(6, 4, 6, 4);

    // Header
    auto *cab = new QWidget(corpo);
    cab->setObjectName("Panel_Cabecalho");
    auto *gc = grade(cab);
    // The header's grid is filled by fixed row numbers, 0 to 6. Moving a field means changing the
    // rows of the labels placed by hand as well.
    DBEdit_DESTINO = codigo(cab, gc, 0, "DESTINO", "DESCRICAO_DESTINO", QT_TR_NOOP("Destino"), B_DESTINO,
                            DBText_DESCRICAO_DESTINO, 50);
    DBEdit_DESTINO->setMaxLength(3);
    DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO = codigo(cab, gc, 1, "SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO_CATEGORIA",
                                                QT_TR_NOOP("Categoria Pedido"), B_SEQUENCIAL_CATEGORIA_PEDIDO,
                                                DBText_DESCRICAO_CATEGORIA);
    DBEdit_CODIGO_NATUREZA_OPERACAO = codigo(cab, gc, 2, "CODIGO_NATUREZA_OPERACAO", "NOME",
                                             QT_TR_NOOP("Natureza Operação"), B_CODIGO_NATUREZA_OPERACAO, DBText_NOME);
    // No caption text is passed, so column 0 of this row stays free for L_SituacaoTributaria,
    // which is created without text below.
    DBEdit_CODIGO_SITUACAO_TRIBUTARIA = codigo(cab, gc, 3, "CODIGO_SITUACAO_TRIBUTARIA", "DESCRICAO_SITUACAO_TRIBUTARIA",
                                               nullptr, B_CODIGO_SITUACAO_TRIBUTARIA,
                                               DBText_DESCRICAO_SITUACAO_TRIBUTARIA, 50);
    DBEdit_CODIGO_SITUACAO_TRIBUTARIA->setMaxLength(3);
    L_SituacaoTributaria = kit.Make<QLabel>(cab, "L_SituacaoTributaria");
    gc->addWidget(L_SituacaoTributaria, 3, 0);
    L_Inciso = rotulo(cab, "L_Inciso", QT_TR_NOOP("Inciso"));
    DBEdit_IVA_INCISO = kit.Make<TDBEdit>(cab, "DBEdit_IVA_INCISO", {DS_Itens, "IVA_INCISO"});
    gc->addWidget(L_Inciso, 4, 0);
    // Spans the columns that hold edit, button and description in the rows above, since this field
    // has neither button nor description.
    gc->addWidget(DBEdit_IVA_INCISO, 4, 1, 1, 3);
    L_Aliquota = kit.Make<QLabel>(cab, "L_Aliquota");
    // Made without the edit builder because the rate shares its cell with a button and a unit
    // label, in a row layout of their own. L_Aliquota and L_Percentual are both created without
    // text.
    DBEdit_ALIQUOTA = kit.Make<TDBEdit>(cab, "DBEdit_ALIQUOTA", {DS_Itens, "ALIQUOTA"});
    DBEdit_ALIQUOTA->setFixedWidth(90);
    L_Percentual = kit.Make<QLabel>(cab, "L_Percentual");
    B_AdRem = BotaoPesquisa(cab, "B_AdRem", DBEdit_ALIQUOTA);
    auto *linhaAliquota = new QHBoxLayout;
    linhaAliquota->addWidget(DBEdit_ALIQUOTA);
    linhaAliquota->addWidget(B_AdRem);
    linhaAliquota->addWidget(L_Percentual);
    linhaAliquota->addStretch(1);
    gc->addWidget(L_Aliquota, 5, 0);
    gc->addLayout(linhaAliquota, 5, 1, 1, 3);
    // The discount and its caption sit in a panel of their own, so the pair can be shown, hidden
    // or disabled as one widget. The zero margins keep it in line with the rows above.
    Panel_Suframa = new QWidget(cab);
    Panel_Suframa->setObjectName("Panel_Suframa");
    auto *gs = grade(Panel_Suframa);
    gs->setContentsMargins(0, 0, 0, 0);
    DBEdit_DESCONTO_SUFRAMA = edit(Panel_Suframa, gs, 0, 0, "DESCONTO_SUFRAMA", QT_TR_NOOP("Desconto Suframa"));
    gs->setColumnStretch(2, 1);
    gc->addWidget(Panel_Suframa, 6, 0, 1, 4);
    gc->setColumnStretch(3, 1);
    v->addWidget(cab);

    // Created before any page, because the page builder parents its widgets to this tab widget.
    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName("PageControl1");
    v->addWidget(PageControl1, 1);

    // General
    TS_Geral = aba("TS_Geral", QT_TR_NOOP("Geral"));
    {
        // This page works on a grid of four columns, two pairs of caption and edit. Single check
        // boxes span a pair, and wide controls span all four.
        auto *g = grade(TS_Geral);
        // REDUCAO gets no caption from the builder; L_Reducao takes the empty cell and has no text
        // at this point.
        DBEdit_REDUCAO = edit(TS_Geral, g, 0, 0, "REDUCAO", nullptr);
        L_Reducao = kit.Make<QLabel>(TS_Geral, "L_Reducao");
        g->addWidget(L_Reducao, 0, 0);
        DBCheckBox_REGIME_RICMS_DECRETO_49113 = check(TS_Geral, "REGIME_RICMS_DECRETO_49113",
                                                      QT_TR_NOOP("Regime RCMS - Decreto 49113"));
        g->addWidget(DBCheckBox_REGIME_RICMS_DECRETO_49113, 0, 2, 1, 2);
        DBEdit_ICMS_DIFERIDO = edit(TS_Geral, g, 1, 0, "ICMS_DIFERIDO", QT_TR_NOOP("ICMS Diferido"));
        DBEdit_ALIQUOTA_FUNDEINFRA = edit(TS_Geral, g, 1, 2, "ALIQUOTA_FUNDEINFRA", QT_TR_NOOP("Fundeinfra"));
        L_MotivoReducao = rotulo(TS_Geral, "L_MotivoReducao", QT_TR_NOOP("Motivo Redução ad rem"));
        // The stored values are 1 and 9. The group editor's update writes 9 when this column is
        // empty, which is the second option here, while its insert leaves it NULL.
        DBRadioGroup_MOTREDADREM = radio(TS_Geral, "MOTREDADREM", nullptr,
                                         {QT_TR_NOOP("Transporte Coletivo de Passageiros"), QT_TR_NOOP("Outros")},
                                         {"1", "9"});
        g->addWidget(L_MotivoReducao, 2, 0);
        g->addWidget(DBRadioGroup_MOTREDADREM, 2, 1, 1, 3);
        DBEdit_ADREMICMSRET = edit(TS_Geral, g, 3, 0, "ADREMICMSRET", nullptr);
        L_AdRemRetido = rotulo(TS_Geral, "L_AdRemRetido", QT_TR_NOOP("Alíquota ad rem ICMS Retido anteriormente"));
        L_AdRemRetidoPerc = kit.Make<QLabel>(TS_Geral, "L_AdRemRetidoPerc");
        // Set directly and not through the kit, since a percent sign needs no translation.
        L_AdRemRetidoPerc->setText("%");
        g->addWidget(L_AdRemRetido, 3, 0);
        g->addWidget(L_AdRemRetidoPerc, 3, 2);
        DBEdit_ALIQUOTA_DESTINO = edit(TS_Geral, g, 4, 0, "ALIQUOTA_DESTINO", nullptr);
        L_PercentualDestino = rotulo(TS_Geral, "L_PercentualDestino", QT_TR_NOOP("Percentual Destino"));
        L_PercentualDestinoPerc = kit.Make<QLabel>(TS_Geral, "L_PercentualDestinoPerc");
        L_PercentualDestinoPerc->setText("%");
        g->addWidget(L_PercentualDestino, 4, 0);
        g->addWidget(L_PercentualDestinoPerc, 4, 2);
        DBCheckBox_DESCONTA_ICMS_ISENTO = check(TS_Geral, "DESCONTA_ICMS_ISENTO", QT_TR_NOOP("Descontar Valor ICMS Isento "));
        g->addWidget(DBCheckBox_DESCONTA_ICMS_ISENTO, 5, 0, 1, 2);
        DBEdit_ALIQUOTA_DESCONTO_ICMS_ISENTO = edit(TS_Geral, g, 5, 2, "ALIQUOTA_DESCONTO_ICMS_ISENTO",
                                                    QT_TR_NOOP("Alíquota  de Desconto "));
        DBCheckBox_AGREGAR_IPI_ICMS = check(TS_Geral, "AGREGAR_IPI_ICMS", QT_TR_NOOP("Agregar IPI no ICMS Próprio"));
        g->addWidget(DBCheckBox_AGREGAR_IPI_ICMS, 6, 0, 1, 2);
        DBCheckBox_CALCULA_ICMSST_RETIDO_ANT = check(TS_Geral, "CALCULA_ICMSST_RETIDO_ANT",
                                                     QT_TR_NOOP("Calcula ICMS ST Retido Anteriormente"));
        g->addWidget(DBCheckBox_CALCULA_ICMSST_RETIDO_ANT, 6, 2, 1, 2);
        GB_SubstituicaoTributaria = kit.Make<QGroupBox>(TS_Geral, "GB_SubstituicaoTributaria");
        kit.Caption(GB_SubstituicaoTributaria, QT_TR_NOOP("Parâmetros Substituição Tributária"));
        auto *gst = grade(GB_SubstituicaoTributaria);
        // These four edits go into the box's own grid, so their row and column numbers start again
        // at 0 and are independent of the page's. The group editor's statements write 0 for each
        // of them when left empty.
        DBEdit_MARGEM_LUCRO = edit(GB_SubstituicaoTributaria, gst, 0, 0, "MARGEM_LUCRO", QT_TR_NOOP("Margem Lucro"));
        DBEdit_REDUCAO_SUBSTITUICAO = edit(GB_SubstituicaoTributaria, gst, 0, 2, "REDUCAO_SUBSTITUICAO", QT_TR_NOOP("Redução"));
        DBEdit_ANULACAO_PROPORCIONAL = edit(GB_SubstituicaoTributaria, gst, 1, 0, "ANULACAO_PROPORCIONAL",
                                            QT_TR_NOOP("Anulação Proporcional"));
        DBEdit_ICMS_INTERNO = edit(GB_SubstituicaoTributaria, gst, 1, 2, "ICMS_INTERNO", QT_TR_NOOP("ICMS Interno do Destino"));
        g->addWidget(GB_SubstituicaoTributaria, 7, 0, 1, 4);
        DBCheckBox_POSSUI_EXCECAO_BASE_PIS_COFINS = check(TS_Geral, "POSSUI_EXCECAO_BASE_PIS_COFINS",
                                                          QT_TR_NOOP("Possui exceção para a Base de Cálculo PIS / COFINS"));
        g->addWidget(DBCheckBox_POSSUI_EXCECAO_BASE_PIS_COFINS, 8, 0, 1, 4);
        // The four deduction flags belong to the item. Q_Empresa further down reads similar flags
        // of the company, where two names differ: DEDUZ_ICMS_BASE_PIS here is DEDUZ_ICMS_PIS
        // there, and the COFINS one likewise.
        DBCheckBox_DEDUZ_ICMS_BASE_PIS = check(TS_Geral, "DEDUZ_ICMS_BASE_PIS", QT_TR_NOOP("Deduz ICMS da Base do PIS"));
        DBCheckBox_DEDUZ_ICMS_BASE_COFINS = check(TS_Geral, "DEDUZ_ICMS_BASE_COFINS", QT_TR_NOOP("Deduz ICMS da Base do COFINS"));
        DBCheckBox_DEDUZ_FECP_BASE_PIS = check(TS_Geral, "DEDUZ_FECP_BASE_PIS", QT_TR_NOOP("Deduz FECP da Base do PIS"));
        DBCheckBox_DEDUZ_FECP_BASE_COFINS = check(TS_Geral, "DEDUZ_FECP_BASE_COFINS", QT_TR_NOOP("Deduz FECP da Base do COFINS"));
        g->addWidget(DBCheckBox_DEDUZ_ICMS_BASE_PIS, 9, 0, 1, 2);
        g->addWidget(DBCheckBox_DEDUZ_ICMS_BASE_COFINS, 9, 2, 1, 2);
        g->addWidget(DBCheckBox_DEDUZ_FECP_BASE_PIS, 10, 0, 1, 2);
        g->addWidget(DBCheckBox_DEDUZ_FECP_BASE_COFINS, 10, 2, 1, 2);
        // Row 11 is empty and takes the spare height, so the rows above stay together. The other
        // tabs do the same with the row after their last one, and that number must move when a row
        // is added.
        g->setRowStretch(11, 1);
        g->setColumnStretch(3, 1);
    }

    // A child list: grid and buttons, with its query and statements.
    const auto lista = [&](QWidget *aba_, const char *grid, TDBGrid *&dbGrid, DataSource *ds,
                           std::vector<std::pair<SpeedButton **, const char *>> botoes) {
        // The data source is passed by value, so the query that creates it has to be built before
        // this call. Buttons are passed as addresses of the members because the members are still
        // null; they can be captioned just after the call returns.
        auto *l = new QVBoxLayout(aba_);
        auto *barra = new QHBoxLayout;
        for (auto &[b, nome] : botoes) {
            *b = new SpeedButton(aba_, nome);
            barra->addWidget(*b);
        }
        barra->addStretch(1);
        l->addLayout(barra);
        dbGrid = kit.Make<TDBGrid>(aba_, grid);
        dbGrid->SetDataSource(ds);
        dbGrid->setReadOnly(true);
        l->addWidget(dbGrid, 1);
        // The layout is returned so that a caller can put more widgets around the list, as the
        // price-list tab does.
        return l;
    };
    // A child list's query, with the update object its statements go into.
    const auto consulta = [&kit, this](const char *nome, const QString &sql, UpdateSql **upd, DataSource **ds) {
        // The data source pointer is filled in through `ds`, and the grid or combo that shows the
        // query reads it right after.
        Query *q = kit.NewQuery(nome, sql, ds);
        // Without an update object the query is for reading: no cached updates are switched on.
        // With one, its name is taken from the query's by dropping the first two characters, so
        // Q_Impostos gives UPD_Impostos. Query names must therefore keep a two-character prefix.
        if (upd) {
            q->CachedUpdates = true;
            *upd = new UpdateSql(this);
            (*upd)->setObjectName(QStringLiteral("UPD_") + QString(nome).mid(2));
            q->UpdateObject = *upd;
            (*upd)->SetDataSet(q);
        }
        return q;
    };

    // Aggregated taxes
    TS_ImpostosAgregados = aba("TS_ImpostosAgregados", QT_TR_NOOP("Impostos Agregados"));
    // Returns rows for the item number set as parameter. The inner join means that a tax whose
    // type has no row in TIPO_IMPOSTO does not appear. DESCRICAO_TIPO_IMPOSTO is for display and
    // is in none of the statements below.
    Q_Impostos = consulta("Q_Impostos",
                          "SELECT I.*, T.DESCRICAO AS DESCRICAO_TIPO_IMPOSTO\n"
                          "FROM ORVIK_VEN.ITEM_GRUPO_ICMS_IMPOSTO I\n"
                          "JOIN ORVIK_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO\n"
                          "WHERE I.SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS\n"
                          "ORDER BY I.ORDEM",
                          &UPD_Impostos, &DS_Impostos);
    // The row's own key and the item number are plain parameters, so both must be in the new row
    // before the insert is applied.
    UPD_Impostos->InsertSQL.SetText(
        "INSERT INTO ORVIK_VEN.ITEM_GRUPO_ICMS_IMPOSTO (ID_ITEM_GRUPO_ICMS_IMPOSTO, SEQUENCIAL_ITEM_GRUPO_ICMS,\n"
        "  CODIGO_TIPO_IMPOSTO, ALIQUOTA, ORDEM, FORMULA, FORMULA_DEVOLUCAO)\n"
        "VALUES (:ID_ITEM_GRUPO_ICMS_IMPOSTO, :SEQUENCIAL_ITEM_GRUPO_ICMS, :CODIGO_TIPO_IMPOSTO, :ALIQUOTA, :ORDEM,\n"
        "  :FORMULA, :FORMULA_DEVOLUCAO)");
    // The item number is not assigned, so an update cannot move a tax to another item. The row is
    // matched on the key it had when it was read.
    UPD_Impostos->ModifySQL.SetText(
        "UPDATE ORVIK_VEN.ITEM_GRUPO_ICMS_IMPOSTO SET CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, ALIQUOTA = :ALIQUOTA,\n"
        "  ORDEM = :ORDEM, FORMULA = :FORMULA, FORMULA_DEVOLUCAO = :FORMULA_DEVOLUCAO\n"
        "WHERE ID_ITEM_GRUPO_ICMS_IMPOSTO = :OLD_ID_ITEM_GRUPO_ICMS_IMPOSTO");
    UPD_Impostos->DeleteSQL.SetText(
        "DELETE FROM ORVIK_VEN.ITEM_GRUPO_ICMS_IMPOSTO WHERE ID_ITEM_GRUPO_ICMS_IMPOSTO = :OLD_ID_ITEM_GRUPO_ICMS_IMPOSTO");
    // Hands over DS_Impostos, which the query call above has just filled, and creates the three
    // buttons.
    lista(TS_ImpostosAgregados, "DBGrid_Impostos", DBGrid_Impostos, DS_Impostos,
          {{&B_AdicionaImposto, "B_AdicionaImposto"}, {&B_ModificaImposto, "B_ModificaImposto"},
           {&B_ExcluiImposto, "B_ExcluiImposto"}});
    kit.Caption(B_AdicionaImposto, QT_TR_NOOP("Adiciona"));
    kit.Caption(B_ModificaImposto, QT_TR_NOOP("Modifica"));
    kit.Caption(B_ExcluiImposto, QT_TR_NOOP("Exclui"));
    // Writing std::tuple with its braces turns literals of different lengths into the same pointer
    // type. The list needs this, because all its elements must have one type; adding an entry with
    // a width that is not an int would break it.
    for (auto [campo, titulo, largura] :
         {std::tuple{"ORDEM", QT_TR_NOOP("Ordem"), 60}, std::tuple{"CODIGO_TIPO_IMPOSTO", QT_TR_NOOP("Tipo Imposto"), 90},
          std::tuple{"DESCRICAO_TIPO_IMPOSTO", QT_TR_NOOP("Nome"), 260},
          std::tuple{"ALIQUOTA", QT_TR_NOOP("Alíquota (%)"), 90}})
        SetColumnCaption(DBGrid_Impostos, DBGrid_Impostos->AddColumn(campo, QString(), largura), kit.Context(), titulo);
    PopupMenu_Impostos = new QMenu(this);
    PopupMenu_Impostos->setObjectName("PopupMenu_Impostos");
    AdicionaImposto1 = NewMenuItem(PopupMenu_Impostos, "AdicionaImposto1", QKeySequence(Qt::Key_Insert));
    ModificaImposto1 = NewMenuItem(PopupMenu_Impostos, "ModificaImposto1", QKeySequence());
    ExcluiImposto1 = NewMenuItem(PopupMenu_Impostos, "ExcluiImposto1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(AdicionaImposto1, QT_TR_NOOP("&Adiciona"));
    kit.Caption(ModificaImposto1, QT_TR_NOOP("&Modifica"));
    kit.Caption(ExcluiImposto1, QT_TR_NOOP("&Exclui"));
    // Attached once the entries exist; the menu offers the same three actions as the buttons above
    // the grid.
    SetPopupMenu(DBGrid_Impostos, PopupMenu_Impostos);

    // Price list
    TS_Pauta = aba("TS_Pauta", QT_TR_NOOP("Pauta"));
    // The product's code and description are joined in for display, and the product editor binds
    // to these two names. The link itself is stored by SEQUENCIAL_PRODUTO.
    Q_Pauta = consulta("Q_Pauta",
                       "SELECT P.*, PR.CODIGO_PRODUTO, PR.DESCRICAO AS DESCRICAO_PRODUTO\n"
                       "FROM ORVIK_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA P\n"
                       "JOIN ORVIK_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                       "WHERE P.SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS\n"
                       "ORDER BY PR.CODIGO_PRODUTO",
                       &UPD_Pauta, &DS_Pauta);
    // Saves the internal product number and not the typed code, so SEQUENCIAL_PRODUTO must be
    // filled from the product before a new row is applied.
    UPD_Pauta->InsertSQL.SetText(
        "INSERT INTO ORVIK_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA (ID_ITEM_GRUPO_ICMS_PROD_PAUTA, SEQUENCIAL_ITEM_GRUPO_ICMS,\n"
        "  SEQUENCIAL_PRODUTO)\n"
        "VALUES (:ID_ITEM_GRUPO_ICMS_PROD_PAUTA, :SEQUENCIAL_ITEM_GRUPO_ICMS, :SEQUENCIAL_PRODUTO)");
    // This text contains no statement, so a change made to an existing link would not reach the
    // table. Replacing a product means removing its row and adding another.
    UPD_Pauta->ModifySQL.SetText("/* rows are only added and removed */");
    UPD_Pauta->DeleteSQL.SetText("DELETE FROM ORVIK_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA\n"
                                 "WHERE ID_ITEM_GRUPO_ICMS_PROD_PAUTA = :OLD_ID_ITEM_GRUPO_ICMS_PROD_PAUTA");
    {
        // The returned layout already holds the button strip and the grid; it is kept here to put
        // the check boxes above them.
        auto *l = lista(TS_Pauta, "DBGrid_Pauta", DBGrid_Pauta, DS_Pauta,
                        {{&B_AdicionaPauta, "B_AdicionaPauta"}, {&B_ExcluiPauta, "B_ExcluiPauta"}});
        kit.Caption(B_AdicionaPauta, QT_TR_NOOP("Adiciona"));
        kit.Caption(B_ExcluiPauta, QT_TR_NOOP("Exclui"));
        Panel_Pauta = new QWidget(TS_Pauta);
        Panel_Pauta->setObjectName("Panel_Pauta");
        // The panel can take the focus itself, by Tab or by a click, and not just through its
        // check boxes.
        Panel_Pauta->setFocusPolicy(Qt::StrongFocus);
        auto *hp = new QHBoxLayout(Panel_Pauta);
        hp->setContentsMargins(0, 0, 0, 0);
        // The two check boxes are bound to the item and not to the product rows, although they
        // share the tab. They are saved with the item, and the group editor's statements write 0
        // when they are empty.
        DBCheckBox_NAO_UTILIZAR_PAUTA_ICMS = check(Panel_Pauta, "NAO_UTILIZAR_PAUTA_ICMS",
                                                   QT_TR_NOOP("Não utilizar Pauta no cálculo do ICMS"));
        DBCheckBox_NAO_UTILIZAR_PAUTA_ICMS_ST = check(Panel_Pauta, "NAO_UTILIZAR_PAUTA_ICMS_ST",
                                                      QT_TR_NOOP("Não utilizar Pauta no cálculo do ICMS ST"));
        hp->addWidget(DBCheckBox_NAO_UTILIZAR_PAUTA_ICMS);
        hp->addWidget(DBCheckBox_NAO_UTILIZAR_PAUTA_ICMS_ST);
        hp->addStretch(1);
        // Index 0 places the panel above the button strip, which the builder added first.
        l->insertWidget(0, Panel_Pauta);
    }
    SetColumnCaption(DBGrid_Pauta, DBGrid_Pauta->AddColumn("CODIGO_PRODUTO", QString(), 90), kit.Context(),
                     QT_TR_NOOP("Produto"));
    SetColumnCaption(DBGrid_Pauta, DBGrid_Pauta->AddColumn("DESCRICAO_PRODUTO", QString(), 360), kit.Context(),
                     QT_TR_NOOP("Descrição"));
    PopupMenu_Pauta = new QMenu(this);
    PopupMenu_Pauta->setObjectName("PopupMenu_Pauta");
    AdicionaPauta1 = NewMenuItem(PopupMenu_Pauta, "AdicionaPauta1", QKeySequence(Qt::Key_Insert));
    ExcluiPauta1 = NewMenuItem(PopupMenu_Pauta, "ExcluiPauta1", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(AdicionaPauta1, QT_TR_NOOP("&Adiciona"));
    kit.Caption(ExcluiPauta1, QT_TR_NOOP("&Exclui"));
    SetPopupMenu(DBGrid_Pauta, PopupMenu_Pauta);

    // Presumed credit (MS): the retention payable
    TS_CreditoPresumidoMS = aba("TS_CreditoPresumidoMS", QT_TR_NOOP("Crédito Presumido (MS)"));
    {
        auto *g = grade(TS_CreditoPresumidoMS);
        DBEdit_ALIQUOTA_RETENCAO = edit(TS_CreditoPresumidoMS, g, 0, 0, "ALIQUOTA_RETENCAO", QT_TR_NOOP("Alíquota Retenção"));
        DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO = check(TS_CreditoPresumidoMS, "GERAR_TITULO_PAGAR_RETENCAO",
                                                       QT_TR_NOOP("Gerar Título Pagar"));
        g->addWidget(DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO, 0, 2, 1, 2);
        // The description is a column of the item row, so it shows the name that came with the
        // row. It changes when the dataset's NOME_EMPRESA does, not by itself when a new code is
        // typed.
        DBEdit_EMPRESA_LOCAL_RETENCAO = codigo(TS_CreditoPresumidoMS, g, 1, "EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA",
                                               QT_TR_NOOP("Empresa Local"), B_EMPRESA_LOCAL_RETENCAO, DBText_NOME_EMPRESA);
        // Bound to the readable code. The group editor's statements write ESPECIE_RETENCAO
        // instead, so that column has to be set from the typed code for the choice to be saved.
        DBEdit_CODIGO_ESPECIE = codigo(TS_CreditoPresumidoMS, g, 2, "CODIGO_ESPECIE", "NOME_ESPECIE",
                                       QT_TR_NOOP("Espécie"), B_CODIGO_ESPECIE, DBText_NOME_ESPECIE);
        DBEdit_FORNECEDOR_RETENCAO = codigo(TS_CreditoPresumidoMS, g, 3, "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR",
                                            QT_TR_NOOP("Fornecedor"), B_FORNECEDOR_RETENCAO, DBText_NOME_FORNECEDOR);
        // As with the title type, CONTA is the account as typed, while the column written is
        // CONTA_CONTABIL_RETENCAO. Q_ContaContabil, built near the end, finds an account by CONTA
        // and gives its CODIGO_CONTA_CONTABIL.
        DBEdit_CONTA = codigo(TS_CreditoPresumidoMS, g, 4, "CONTA", "NOME_CONTA_CONTABIL", QT_TR_NOOP("Conta Contábil"),
                              B_CONTA, DBText_NOME_CONTA_CONTABIL);
        DBEdit_OBJETO_CUSTO_RETENCAO = codigo(TS_CreditoPresumidoMS, g, 5, "OBJETO_CUSTO_RETENCAO", "NOME_OBJ_CUSTO",
                                              QT_TR_NOOP("Objeto Custo"), B_OBJETO_CUSTO_RETENCAO, DBText_NOME_OBJ_CUSTO);
        DBEdit_ALIQUOTA_CREDITO_PRESUMIDO = edit(TS_CreditoPresumidoMS, g, 6, 0, "ALIQUOTA_CREDITO_PRESUMIDO",
                                                 QT_TR_NOOP("Alíquota Crédito Presumido"));
        g->setRowStretch(7, 1);
        g->setColumnStretch(3, 1);
    }
    TS_CreditoPresumidoMT = aba("TS_CreditoPresumidoMT", QT_TR_NOOP("Crédito Presumido (MT)"));
    {
        auto *g = grade(TS_CreditoPresumidoMT);
        DBEdit_ALIQUOTA_CREDITO_PRESUMIDO_MT = edit(TS_CreditoPresumidoMT, g, 0, 0, "ALIQUOTA_CREDITO_PRESUMIDO_MT",
                                                    QT_TR_NOOP("Alíquota Crédito Presumido"));
        g->addWidget(rotulo(TS_CreditoPresumidoMT, "L_DecretoMT",
                            QT_TR_NOOP("* Decreto no. 231/2015  - Legislação Tributária ICMS do Estado de Mato Grosso")),
                     1, 0, 1, 3);
        g->setRowStretch(2, 1);
        g->setColumnStretch(2, 1);
    }

    // Fiscal benefits
    TS_BeneficioFiscal = aba("TS_BeneficioFiscal", QT_TR_NOOP("Benefício Fiscal"));
    // The two CASE columns feed a single pair of grid columns from different fields, depending on
    // the state. A row without UF and with ALIQUOTA_BENEFICIO_FISCAL 3 shows 3, or 0 if that is
    // empty; a row with a UF shows ALIQUOTA_CREDITO_PRESUMIDO, empty if not given. The left joins
    // keep benefits whose optional codes are blank, but the benefit itself must exist in the view.
    // FORMULA holds a message to the user when the function returns nothing.
    Q_Beneficio = consulta(
        "Q_Beneficio",
        "SELECT B.*, V.DESCRICAO_BENEFICIO_FISCAL, E.RAZAO_SOCIAL, EL.RAZAO_SOCIAL AS NOME_EMPRESA,\n"
        "       F.RAZAO_SOCIAL AS NOME_FORNECEDOR, CC.DESCRICAO AS NOME_CONTA_CONTABIL, CC.CONTA,\n"
        "       OC.DESCRICAO AS NOME_OBJ_CUSTO, ET.CODIGO_ESPECIE, ET.DESCRICAO AS NOME_ESPECIE,\n"
        "       H.DESCRICAO AS HISTORICO_ICMS,\n"
        "       CASE WHEN B.UF IS NULL THEN NVL(B.ALIQUOTA_BENEFICIO_FISCAL, 0) ELSE B.ALIQUOTA_CREDITO_PRESUMIDO END\n"
        "         AS ALIQUOTA_CREDITO_BENEFICIO,\n"
        "       CASE WHEN B.UF IS NULL THEN NVL(B.REDUCAO_BENEFICIO_FISCAL, 0) ELSE B.ALIQUOTA_RETENCAO END\n"
        "         AS ALIQUOTA_RETENCAO_BENEFICIO,\n"
        "       NVL(PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO(B.BENEFICIO_FISCAL, B.UF, 'N'),\n"
        "           'Fórmula para Cálculo ainda não definida! Realize a parametrização no Cadastro de Fórmulas "
        "Benefício Fiscal') AS FORMULA\n"
        "FROM ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL B\n"
        "JOIN ORVIK_VEN.V_BENEFICIO_FISCAL V ON V.CODIGO_BENEFICIO_FISCAL = B.BENEFICIO_FISCAL\n"
        "LEFT JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = B.CODIGO_EMPRESA\n"
        "LEFT JOIN ORVIK_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = B.EMPRESA_LOCAL_RETENCAO\n"
        "LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = B.FORNECEDOR_RETENCAO\n"
        "LEFT JOIN ORVIK_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = B.CONTA_CONTABIL_RETENCAO\n"
        "LEFT JOIN ORVIK_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = B.OBJETO_CUSTO_RETENCAO\n"
        "LEFT JOIN ORVIK_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = B.ESPECIE_RETENCAO\n"
        "LEFT JOIN ORVIK_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = B.ID_HISTORICO_ICMS\n"
        "WHERE B.SEQUENCIAL_ITEM_GRUPO_ICMS = :SEQUENCIAL_ITEM_GRUPO_ICMS\n"
        "ORDER BY B.CODIGO_EMPRESA, B.UF",
        &UPD_Beneficio, &DS_Beneficio);
    {
        // One list of 22 columns drives both statements. The string is split on single spaces, so
        // each literal before the last needs its trailing space. Computed and joined columns of
        // the query must stay out of it, as the table does not have them.
        static const QStringList colunas = QStringLiteral(
            "ID_GRUPO_ICMS_BENEFICIO_FISCAL SEQUENCIAL_ITEM_GRUPO_ICMS BENEFICIO_FISCAL CODIGO_EMPRESA UF "
            "ALIQUOTA_CREDITO_PRESUMIDO ALIQUOTA_RETENCAO DECRETO ALIQUOTA_CUSTO_ICMS CODIGO_AJUSTE "
            "CODIGO_AJUSTE_APURACAO ID_HISTORICO_ICMS OBSERVACAO GERAR_TITULO_PAGAR_RETENCAO EMPRESA_LOCAL_RETENCAO "
            "ESPECIE_RETENCAO FORNECEDOR_RETENCAO CONTA_CONTABIL_RETENCAO OBJETO_CUSTO_RETENCAO "
            "ALIQUOTA_BENEFICIO_FISCAL REDUCAO_BENEFICIO_FISCAL POSSUI_RESOLUCAO_SEFAZ_33").split(' ');
        QStringList valores, atribuicoes;
        for (const QString &c : colunas) {
            valores << ':' + c;
            // The key and the item number are inserted but never updated, so an edited benefit
            // keeps its identity and its item. That leaves 20 assignments; UF, for example, gives
            // "UF = :UF".
            if (c != QLatin1String("ID_GRUPO_ICMS_BENEFICIO_FISCAL") && c != QLatin1String("SEQUENCIAL_ITEM_GRUPO_ICMS"))
                atribuicoes << c + " = :" + c;
        }
        UPD_Beneficio->InsertSQL.SetText("INSERT INTO ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL (" + colunas.join(", ")
                                         + ")\nVALUES (" + valores.join(", ") + ")");
        // The assignments are joined by commas, so the text is valid with any number of columns
        // above zero.
        UPD_Beneficio->ModifySQL.SetText("UPDATE ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL SET " + atribuicoes.join(",\n  ")
                                         + "\nWHERE ID_GRUPO_ICMS_BENEFICIO_FISCAL = :OLD_ID_GRUPO_ICMS_BENEFICIO_FISCAL");
        UPD_Beneficio->DeleteSQL.SetText("DELETE FROM ORVIK_VEN.GRUPO_ICMS_BENEFICIO_FISCAL\n"
                                         "WHERE ID_GRUPO_ICMS_BENEFICIO_FISCAL = :OLD_ID_GRUPO_ICMS_BENEFICIO_FISCAL");
    }
    // Placed after the query because it passes DS_Beneficio on to the grid.
    lista(TS_BeneficioFiscal, "DBGrid_Beneficio", DBGrid_Beneficio, DS_Beneficio,
          {{&B_IncluiBeneficio, "B_IncluiBeneficio"}, {&B_AlteraBeneficio, "B_AlteraBeneficio"},
           {&B_ExcluiBeneficio, "B_ExcluiBeneficio"}});
    kit.Caption(B_IncluiBeneficio, QT_TR_NOOP("Inclui Benefício Fiscal"));
    kit.Caption(B_AlteraBeneficio, QT_TR_NOOP("Altera Item"));
    kit.Caption(B_ExcluiBeneficio, QT_TR_NOOP("Exclui Benefício Fiscal"));
    // The rate columns named here are the computed ones, so the grid shows the right rate for rows
    // with and without a UF. They are results of the query and not fields to write back to.
    for (auto [campo, titulo, largura] :
         {std::tuple{"CODIGO_EMPRESA", QT_TR_NOOP("Empresa"), 60},
          std::tuple{"DESCRICAO_BENEFICIO_FISCAL", QT_TR_NOOP("Benefício"), 150}, std::tuple{"UF", QT_TR_NOOP("UF"), 35},
          std::tuple{"ALIQUOTA_CREDITO_BENEFICIO", QT_TR_NOOP("Alíquota"), 70},
          std::tuple{"ALIQUOTA_RETENCAO_BENEFICIO", QT_TR_NOOP("Alíquota Retenção"), 100},
          std::tuple{"ALIQUOTA_CUSTO_ICMS", QT_TR_NOOP("Alíquota Custo ICMS"), 100},
          std::tuple{"CODIGO_AJUSTE", QT_TR_NOOP("Código Ajuste Doc. Fiscal"), 130},
          std::tuple{"DECRETO", QT_TR_NOOP("Decreto"), 200}})
        SetColumnCaption(DBGrid_Beneficio, DBGrid_Beneficio->AddColumn(campo, QString(), largura), kit.Context(), titulo);

    // ST in advance
    TS_STAntecipada = aba("TS_STAntecipada", QT_TR_NOOP("Substituição Tributária Antecipada "));
    {
        auto *g = grade(TS_STAntecipada);
        DBEdit_IVA = edit(TS_STAntecipada, g, 0, 0, "IVA", QT_TR_NOOP("IVA"));
        // The reduction is one of the columns that get 0 when left empty on insert but stay NULL
        // when cleared by an update.
        DBEdit_REDUCAO_ST_ANTECIPADO = edit(TS_STAntecipada, g, 0, 2, "REDUCAO_ST_ANTECIPADO", QT_TR_NOOP("Redução"));
        DBEdit_ICMS_INTERNO_DESTINO = edit(TS_STAntecipada, g, 1, 0, "ICMS_INTERNO_DESTINO",
                                           QT_TR_NOOP("ICMS Interno do Destino"));
        DBEdit_ICMS_OPERACAO = edit(TS_STAntecipada, g, 1, 2, "ICMS_OPERACAO", QT_TR_NOOP("ICMS Sobre Operação"));
        // G stands for GNRE and D for DAE in the stored column. The DAE code beside it is a
        // separate column, and nothing in this constructor ties it to the choice.
        DBRadioGroup_TIPO_DOCUMENTO_ICMSST_ANTEC = radio(TS_STAntecipada, "TIPO_DOCUMENTO_ICMSST_ANTEC",
                                                         QT_TR_NOOP("Tipo Documento"),
                                                         {QT_TR_NOOP("GNRE"), QT_TR_NOOP("DAE")}, {"G", "D"});
        g->addWidget(DBRadioGroup_TIPO_DOCUMENTO_ICMSST_ANTEC, 2, 0, 1, 2);
        DBEdit_CODIGO_DAE = edit(TS_STAntecipada, g, 2, 2, "CODIGO_DAE", QT_TR_NOOP("Código DAE"));
        DBCheckBox_GERAR_TITULO_PAGAR_ICMSST_ANT = check(TS_STAntecipada, "GERAR_TITULO_PAGAR_ICMSST_ANT",
                                                         QT_TR_NOOP("Gerar Título Pagar"));
        g->addWidget(DBCheckBox_GERAR_TITULO_PAGAR_ICMSST_ANT, 3, 0, 1, 2);
        g->setRowStretch(4, 1);
        // Column 4 is beyond the two pairs in use, so it absorbs the spare width and the edits
        // stay at the left.
        g->setColumnStretch(4, 1);
    }

    // DIFAL
    TS_DIFAL = aba("TS_DIFAL", QT_TR_NOOP("DIFAL"));
    {
        auto *g = grade(TS_DIFAL);
        DBEdit_ALIQUOTA_INTERNA_DEST_DIFAL = edit(TS_DIFAL, g, 0, 0, "ALIQUOTA_INTERNA_DEST_DIFAL",
                                                  QT_TR_NOOP("Alíquota Interna Destino"));
        DBEdit_ALIQ_INT_REDUCAO_DEST_DIFAL = edit(TS_DIFAL, g, 1, 0, "ALIQ_INT_REDUCAO_DEST_DIFAL",
                                                  QT_TR_NOOP("Alíquota Interna Redução Destino"));
        // Stores G for the general fund and P for the one by NCM.
        DBRadioGroup_TIPO_FUNDO_POBREZA_DIFAL = radio(TS_DIFAL, "TIPO_FUNDO_POBREZA_DIFAL", QT_TR_NOOP("Fundo Pobreza"),
                                                      {QT_TR_NOOP("Geral"), QT_TR_NOOP("por NCM")}, {"G", "P"});
        g->addWidget(DBRadioGroup_TIPO_FUNDO_POBREZA_DIFAL, 2, 0, 1, 2);
        // The caption comes from L_FundoPobreza, a named member placed in the cell this call
        // leaves empty.
        DBEdit_ALIQUOTA_FUNDO_POBREZA_DIFAL = edit(TS_DIFAL, g, 3, 0, "ALIQUOTA_FUNDO_POBREZA_DIFAL", nullptr);
        L_FundoPobreza = rotulo(TS_DIFAL, "L_FundoPobreza", QT_TR_NOOP("Alíquota Fundo Pobreza"));
        g->addWidget(L_FundoPobreza, 3, 0);
        GB_FormaCalculo = kit.Make<QGroupBox>(TS_DIFAL, "GB_FormaCalculo");
        kit.Caption(GB_FormaCalculo, QT_TR_NOOP(" Forma de Cálculo "));
        auto *gf = new QVBoxLayout(GB_FormaCalculo);
        // The values are in the order of the captions: N does not calculate, U uses the single
        // base, D the double base. The group editor's update writes N when the column is empty, so
        // an undecided item is saved as not calculated.
        DBRadioGroup_FORMA_DIFAL_CONSUMIDOR_FINAL =
            radio(GB_FormaCalculo, "FORMA_DIFAL_CONSUMIDOR_FINAL", QT_TR_NOOP("Consumidor Final Contribuinte do ICMS"),
                  {QT_TR_NOOP("Não Calcular"), QT_TR_NOOP("Base Única (Por Fora)"), QT_TR_NOOP("Base Dupla (Por Dentro)")},
                  {"N", "U", "D"});
        // There is one option, U, and the group editor's update writes the same U when the column
        // is empty. An insert keeps an empty value as NULL, in which case no option matches.
        DBRadioGroup_FORMA_DIFAL_NAO_CONTRIBUINTE = radio(GB_FormaCalculo, "FORMA_DIFAL_NAO_CONTRIBUINTE",
                                                          QT_TR_NOOP("Não Contribuinte do ICMS"),
                                                          {QT_TR_NOOP("Base Única (Por Fora)")}, {"U"});
        gf->addWidget(DBRadioGroup_FORMA_DIFAL_CONSUMIDOR_FINAL);
        gf->addWidget(DBRadioGroup_FORMA_DIFAL_NAO_CONTRIBUINTE);
        // The box spans rows 0 to 3 beside the rate fields, in the column that takes the spare
        // width.
        g->addWidget(GB_FormaCalculo, 0, 2, 4, 1);
        g->setRowStretch(4, 1);
        g->setColumnStretch(2, 1);
    }

    // Simples Nacional
    TS_SimplesNacional = aba("TS_SimplesNacional", QT_TR_NOOP("Simples Nacional"));
    {
        auto *g = grade(TS_SimplesNacional);
        // Saved as 0 when empty, which means no exception. The fields below stay enabled as far as
        // this constructor is concerned.
        DBCheckBox_POSSUI_EXCEC_SIMPLES_NACIONAL = check(TS_SimplesNacional, "POSSUI_EXCEC_SIMPLES_NACIONAL",
                                                         QT_TR_NOOP("Possui exceção de regra para Clientes Simples Nacional"));
        g->addWidget(DBCheckBox_POSSUI_EXCEC_SIMPLES_NACIONAL, 0, 0, 1, 4);
        // The description is a separate column of the item row for this tax situation, distinct
        // from the one in the header.
        DBEdit_CST_SIMPLES_NACIONAL = codigo(TS_SimplesNacional, g, 1, "CST_SIMPLES_NACIONAL",
                                             "DESCRICAO_CST_SIMPLES_NACIONAL", QT_TR_NOOP("Situação Tributária"),
                                             B_CST_SIMPLES_NACIONAL, DBText_DESCRICAO_CST_SIMPLES_NACIONAL, 50);
        DBEdit_ALIQUOTA_SIMPLES_NACIONAL = edit(TS_SimplesNacional, g, 2, 0, "ALIQUOTA_SIMPLES_NACIONAL", QT_TR_NOOP("Alíquota"));
        DBEdit_REDUCAO_SIMPLES_NACIONAL = edit(TS_SimplesNacional, g, 3, 0, "REDUCAO_SIMPLES_NACIONAL", QT_TR_NOOP("Redução"));
        DBEdit_ICMS_DIFERIDO_SIMPLES_NACIONAL = edit(TS_SimplesNacional, g, 4, 0, "ICMS_DIFERIDO_SIMPLES_NACIONAL",
                                                     QT_TR_NOOP("ICMS Diferido"));
        DBEdit_RETENCAO_SIMPLES_NACIONAL = edit(TS_SimplesNacional, g, 5, 0, "RETENCAO_SIMPLES_NACIONAL",
                                                QT_TR_NOOP("Retenção Crédito Presumido"));
        DBEdit_PRESUMIDO_SIMPLES_NACIONAL = edit(TS_SimplesNacional, g, 6, 0, "PRESUMIDO_SIMPLES_NACIONAL",
                                                 QT_TR_NOOP("Crédito Presumido"));
        g->addWidget(rotulo(TS_SimplesNacional, "L_ObservacaoSN", QT_TR_NOOP("Observação")), 7, 0);
        // Built by hand with its own caption, because the edit builder makes single-line edits
        // only.
        DBMemo_OBSERVACAO_SIMPLES_NACIONAL = kit.Make<TDBMemo>(TS_SimplesNacional, "DBMemo_OBSERVACAO_SIMPLES_NACIONAL",
                                                               {DS_Itens, "OBSERVACAO_SIMPLES_NACIONAL"});
        DBMemo_OBSERVACAO_SIMPLES_NACIONAL->setFixedHeight(44);
        g->addWidget(DBMemo_OBSERVACAO_SIMPLES_NACIONAL, 7, 1, 1, 3);
        // With the suffix SSN the five controls bind to MARGEM_LUCRO_SSN,
        // REDUCAO_SUBSTITUICAO_SSN, ANULACAO_PROPORCIONAL_SSN, ICMS_INTERNO_SSN and
        // CALCULA_ICMSST_RETIDO_SSN. The references must be passed in that order: four of them
        // have the same type, so a swap would compile and put the wrong column behind a member.
        GB_SubstituicaoSN = substituicao(TS_SimplesNacional, "GB_SubstituicaoSN", "SSN", DBEdit_MARGEM_LUCRO_SSN,
                            DBEdit_REDUCAO_SUBSTITUICAO_SSN, DBEdit_ANULACAO_PROPORCIONAL_SSN,
                            DBEdit_ICMS_INTERNO_SSN, DBCheckBox_CALCULA_ICMSST_RETIDO_SSN);
        // Rows 2 to 6 are those of the five edits at the left. The box cannot start higher, as row
        // 1 uses columns 2 and 3 for the lookup button and the description.
        g->addWidget(GB_SubstituicaoSN, 2, 2, 5, 2);
        g->setRowStretch(8, 1);
        g->setColumnStretch(3, 1);
    }

    // Final consumer
    TS_ConsumidorFinal = aba("TS_ConsumidorFinal", QT_TR_NOOP("Consumidor Final"));
    {
        auto *g = grade(TS_ConsumidorFinal);
        // Laid out like the Simples Nacional tab but one row higher, as there is no exception
        // check box here.
        DBEdit_CST_CONSUMIDOR_FINAL = codigo(TS_ConsumidorFinal, g, 0, "CST_CONSUMIDOR_FINAL",
                                             "DESCRICAO_CST_CONSUMIDOR_FINAL", QT_TR_NOOP("Situação Tributária"),
                                             B_CST_CONSUMIDOR_FINAL, DBText_DESCRICAO_CST_CONSUMIDOR_FINAL, 50);
        DBEdit_ALIQUOTA_CONSUMIDOR_FINAL = edit(TS_ConsumidorFinal, g, 1, 0, "ALIQUOTA_CONSUMIDOR_FINAL", QT_TR_NOOP("Alíquota"));
        DBEdit_REDUCAO_CONSUMIDOR_FINAL = edit(TS_ConsumidorFinal, g, 2, 0, "REDUCAO_CONSUMIDOR_FINAL", QT_TR_NOOP("Redução"));
        DBEdit_ICMS_DIFERIDO_CONSUMIDOR_FINAL = edit(TS_ConsumidorFinal, g, 3, 0, "ICMS_DIFERIDO_CONSUMIDOR_FINAL",
                                                     QT_TR_NOOP("ICMS Diferido"));
        g->addWidget(rotulo(TS_ConsumidorFinal, "L_ObservacaoCF", QT_TR_NOOP("Observação")), 4, 0);
        DBMemo_OBSERVACAO_CONSUMIDOR_FINAL = kit.Make<TDBMemo>(TS_ConsumidorFinal, "DBMemo_OBSERVACAO_CONSUMIDOR_FINAL",
                                                               {DS_Itens, "OBSERVACAO_CONSUMIDOR_FINAL"});
        DBMemo_OBSERVACAO_CONSUMIDOR_FINAL->setFixedHeight(44);
        g->addWidget(DBMemo_OBSERVACAO_CONSUMIDOR_FINAL, 4, 1, 1, 3);
        // The suffix SSC selects the final-consumer set of the same five columns.
        GB_SubstituicaoCF = substituicao(TS_ConsumidorFinal, "GB_SubstituicaoCF", "SSC", DBEdit_MARGEM_LUCRO_SSC,
                            DBEdit_REDUCAO_SUBSTITUICAO_SSC, DBEdit_ANULACAO_PROPORCIONAL_SSC,
                            DBEdit_ICMS_INTERNO_SSC, DBCheckBox_CALCULA_ICMSST_RETIDO_SSC);
        // Spans rows 1 to 3, beside this tab's three edits; row 0 is taken by the tax situation's
        // lookup.
        g->addWidget(GB_SubstituicaoCF, 1, 2, 3, 2);
        g->setRowStretch(5, 1);
        g->setColumnStretch(3, 1);
    }

    // Fundersul
    TS_Fundersul = aba("TS_Fundersul", QT_TR_NOOP("Fundersul"));
    {
        auto *g = grade(TS_Fundersul);
        // An empty rate is written as 0 by the group editor, on insert and on update.
        DBEdit_ALIQUOTA_FUNDERSUL = edit(TS_Fundersul, g, 0, 0, "ALIQUOTA_FUNDERSUL", QT_TR_NOOP("Alíquota"));
        DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL = check(TS_Fundersul, "GERAR_TITULO_PAGAR_FUNDERSUL",
                                                        QT_TR_NOOP("Gerar Titulo Pagar"));
        g->addWidget(DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL, 0, 2, 1, 2);
        const auto fundersul = [&](int row, const char *campo, const char *texto_, SpeedButton *&b, QLabel *&l,
                                   const char *nomeRotulo) {
            // Differs from the general code builder in its description, which is a plain label and
            // not a bound text. It does not follow the dataset: its text has to be set whenever
            // the code or the current row changes.
            TDBEdit *e = edit(TS_Fundersul, g, row, 0, campo, texto_);
            b = BotaoPesquisa(TS_Fundersul, QStringLiteral("B_") + campo, e);
            l = kit.Make<QLabel>(TS_Fundersul, nomeRotulo);
            g->addWidget(b, row, 2);
            g->addWidget(l, row, 3);
            return e;
        };
        DBEdit_EMPRESA_LOCAL_FUNDERSUL = fundersul(1, "EMPRESA_LOCAL_FUNDERSUL", QT_TR_NOOP("Empresa Local"),
                                                   B_EMPRESA_LOCAL_FUNDERSUL, L_EmpresaFundersul, "L_EmpresaFundersul");
        // Unlike the retention tab, this edit and the account below are bound directly to the
        // columns that are saved. What is typed is what ESPECIE_FUNDERSUL and
        // CONTA_CONTABIL_FUNDERSUL receive.
        DBEdit_ESPECIE_FUNDERSUL = fundersul(2, "ESPECIE_FUNDERSUL", QT_TR_NOOP("Espécie"), B_ESPECIE_FUNDERSUL,
                                             L_EspecieFundersul, "L_EspecieFundersul");
        DBEdit_FORNECEDOR_FUNDERSUL = fundersul(3, "FORNECEDOR_FUNDERSUL", QT_TR_NOOP("Fornecedor"),
                                                B_FORNECEDOR_FUNDERSUL, L_FornecedorFundersul, "L_FornecedorFundersul");
        DBEdit_CONTA_CONTABIL_FUNDERSUL = fundersul(4, "CONTA_CONTABIL_FUNDERSUL", QT_TR_NOOP("Conta Contábil"),
                                                    B_CONTA_CONTABIL_FUNDERSUL, L_ContaFundersul, "L_ContaFundersul");
        DBEdit_OBJETO_CUSTO_FUNDERSUL = fundersul(5, "OBJETO_CUSTO_FUNDERSUL", QT_TR_NOOP("Objeto Custo"),
                                                  B_OBJETO_CUSTO_FUNDERSUL, L_ObjetoCustoFundersul,
                                                  "L_ObjetoCustoFundersul");
        g->setRowStretch(6, 1);
        g->setColumnStretch(3, 1);
    }

    TS_BeneficioFiscalICMS = aba("TS_BeneficioFiscalICMS", QT_TR_NOOP("Beneficio Fiscal ICMS"));
    {
        auto *g = grade(TS_BeneficioFiscalICMS);
        DBEdit_ALIQUOTA_DESONERACAO_BENEFICIO = edit(TS_BeneficioFiscalICMS, g, 0, 0, "ALIQUOTA_DESONERACAO_BENEFICIO",
                                                     QT_TR_NOOP("Alíquota para  Desoneração"));
        g->setRowStretch(1, 1);
        g->setColumnStretch(2, 1);
    }

    // DIEF
    TS_DIEF = aba("TS_DIEF", QT_TR_NOOP("DIEF"));
    // The first branch adds a blank entry with a null code, so the user can choose no operation.
    // ORDEM is 0 for it and 1 for the rest, and sorting by the third and then the first column
    // keeps it on top with the others by code.
    const QString dief = "SELECT NULL AS CODIGO, ' ' AS DESCRICAO, 0 AS ORDEM\n"
                         "UNION ALL\n"
                         "SELECT CODIGO, CODIGO || ' - ' || DESCRICAO, 1 FROM ORVIK_FIS.V_OP_ST_DIEF_SAIDA\n"
                         "WHERE CODIGO IN (%1)\n"
                         "ORDER BY 3, 1";
    // The placeholder takes a ready-made list: "2, 3, 4" below becomes IN (2, 3, 4), so it must be
    // valid SQL and never typed text. Each combo has its own query because the two offer different
    // codes.
    Q_DiefCom = consulta("Q_DiefCom", dief.arg("1"), nullptr, &DS_DiefCom);
    Q_DiefSem = consulta("Q_DiefSem", dief.arg("2, 3, 4"), nullptr, &DS_DiefSem);
    {
        auto *l = new QVBoxLayout(TS_DIEF);
        auto *gb = kit.Make<QGroupBox>(TS_DIEF, "GB_DIEF");
        kit.Caption(gb, QT_TR_NOOP("Operação ICMS ST - Anexo II DIEF"));
        auto *g = grade(gb);
        int row = 0;
        // The list copies the data source pointers, so both queries must be built before it. The
        // combos are passed as addresses of members, since the loop is what creates them.
        for (auto [combo, campo, ds, texto_] :
             {std::tuple{&DBLookupComboBox_OPERACAO_ST_DIEF, "OPERACAO_ST_DIEF", DS_DiefCom,
                         QT_TR_NOOP("Com ICMS ST Destacado na Nota Fiscal")},
              std::tuple{&DBLookupComboBox_OPERACAO_ST_DIEF_SEM, "OPERACAO_ST_DIEF_SEM", DS_DiefSem,
                         QT_TR_NOOP("Sem ICMS ST Destacado na Nota Fiscal")}}) {
            *combo = kit.Make<TDBLookupComboBox>(gb, QStringLiteral("DBLookupComboBox_") + campo, {DS_Itens, campo});
            (*combo)->SetListSource(ds);
            (*combo)->SetKeyField("CODIGO");
            (*combo)->SetListField("DESCRICAO");
            g->addWidget(rotulo(gb, QStringLiteral("L_") + campo, texto_), row, 0);
            // The counter moves on here, after the caption has been placed, so caption and combo
            // share a row.
            g->addWidget(*combo, row++, 1);
        }
        g->setColumnStretch(1, 1);
        l->addWidget(gb);
        l->addStretch(1);
    }

    // Company settings for the company given as parameter, with empty flags read as 0. The left
    // join keeps a company that has no country, and CODIGO_PAIS is then null. It gets neither
    // update object nor data source, so no control is bound to it.
    Q_Empresa = consulta("Q_Empresa",
                         "SELECT E.CODIGO_EMPRESA, P.CODIGO_PAIS, NVL(E.DEDUZ_ICMS_PIS, 0) AS DEDUZ_ICMS_PIS,\n"
                         "       NVL(E.DEDUZ_ICMS_COFINS, 0) AS DEDUZ_ICMS_COFINS,\n"
                         "       NVL(E.DEDUZ_FECP_BASE_PIS, 0) AS DEDUZ_FECP_BASE_PIS,\n"
                         "       NVL(E.DEDUZ_FECP_BASE_COFINS, 0) AS DEDUZ_FECP_BASE_COFINS\n"
                         "FROM ORVIK_FIS.EMPRESA E LEFT JOIN ORVIK_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
                         "WHERE E.CODIGO_EMPRESA = :EMPRESA",
                         nullptr, nullptr);
    // POSSUI_OBJETO_CUSTO is a count and not a yes or no. CODIGO_OBJETO_CUSTO is filled when there
    // is exactly one: a single link to 15 gives 1 and 15, three links give 3 and null, none gives
    // 0 and null. The account may belong to the company itself or to one that lists it as a
    // branch, so a number used by both returns two rows, in no fixed order.
    Q_ContaContabil = consulta(
        "Q_ContaContabil",
        "SELECT /*PRG# 5998*/ C.CONTA, C.POSSUI_CENTRO_CUSTO, C.CODIGO_CONTA_CONTABIL,\n"
        "       (SELECT COUNT(*) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "        WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) AS POSSUI_OBJETO_CUSTO,\n"
        "       CASE WHEN (SELECT COUNT(*) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "                  WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
        "            THEN (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM ORVIK_FIS.CONTA_CONTABIL_OBJETO_CUSTO X\n"
        "                  WHERE X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) END AS CODIGO_OBJETO_CUSTO\n"
        "FROM ORVIK_FIS.CONTA_CONTABIL C\n"
        "WHERE C.CONTA = :CONTA\n"
        "  AND (C.CODIGO_EMPRESA = :EMPRESA\n"
        "       OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORVIK_FIS.FILIAL F\n"
        "                               WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))",
        nullptr, nullptr);

    // Note and flags
    Panel_Observacao = new QWidget(corpo);
    Panel_Observacao->setObjectName("Panel_Observacao");
    {
        auto *g = grade(Panel_Observacao);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(rotulo(Panel_Observacao, "L_Observacao", QT_TR_NOOP("Observação")), 0, 0, 1, 3);
        // Bound to the item's general note; the Simples Nacional and final-consumer tabs have note
        // columns of their own.
        DBMemo_OBSERVACAO = kit.Make<TDBMemo>(Panel_Observacao, "DBMemo_OBSERVACAO", {DS_Itens, "OBSERVACAO"});
        DBMemo_OBSERVACAO->setFixedHeight(48);
        g->addWidget(DBMemo_OBSERVACAO, 1, 0, 1, 3);
        DBCheckBox_GERA_COMISSAO = check(Panel_Observacao, "GERA_COMISSAO", QT_TR_NOOP("Gera Comissão"));
        DBCheckBox_GERA_CONTAS_RECEBER = check(Panel_Observacao, "GERA_CONTAS_RECEBER", QT_TR_NOOP("Gera Contas a Receber"));
        DBCheckBox_GERA_SAIDA_ESTOQUE = check(Panel_Observacao, "GERA_SAIDA_ESTOQUE", QT_TR_NOOP("Gera Saida do Estoque"));
        g->addWidget(DBCheckBox_GERA_COMISSAO, 2, 0);
        g->addWidget(DBCheckBox_GERA_CONTAS_RECEBER, 2, 1);
        g->addWidget(DBCheckBox_GERA_SAIDA_ESTOQUE, 2, 2);
    }
    // Added after the tabs and outside them, so note and flags stay visible whichever page is
    // open.
    v->addWidget(Panel_Observacao);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);

    FirstTabField = DBEdit_DESTINO;
    // Each call puts the second field directly after the first in the focus chain, so the calls
    // must run from the first field to the last. In another order, a later call would pull a field
    // out of the chain already made. The lookup buttons are left out of this sequence, so Tab goes
    // from code to code.
    setTabOrder(DBEdit_DESTINO, DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO);
    setTabOrder(DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO, DBEdit_CODIGO_NATUREZA_OPERACAO);
    setTabOrder(DBEdit_CODIGO_NATUREZA_OPERACAO, DBEdit_CODIGO_SITUACAO_TRIBUTARIA);
    setTabOrder(DBEdit_CODIGO_SITUACAO_TRIBUTARIA, DBEdit_IVA_INCISO);
    setTabOrder(DBEdit_IVA_INCISO, DBEdit_ALIQUOTA);
    // Called when the tab widget has all its pages, as they act on the window and on its tabs as a
    // whole.
    params::AbasInteiras(this);
    params::AbasAoLado(PageControl1);
    resize(760, 666);

    // Widens the columns of the grids to their titles, so it has to follow the last caption.
    params::ColunasPelosTitulos(this);
}

// The base class goes first, so the deferred step finds the new texts. With the window as context
// object, the call is dropped if the window is destroyed before the event loop gets to it.
void TCF_Grupo_Icms_Item::RetranslateUi()
{
    TF_DetailGrid2::RetranslateUi();
    // The grids' titles take the new language after the window itself: their
    // columns are widened to them once they have.
    QTimer::singleShot(0, this, [this] { params::ColunasPelosTitulos(this); });
}
