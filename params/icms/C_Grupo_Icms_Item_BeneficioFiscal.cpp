/*
 * Builds the benefit form entirely in its constructor: six stacked panels, then a group box for
 * assessment and EFD data. Small local lambdas create each label, edit and coded field, bind it to
 * the given data source and place it in a grid, while the created controls are kept in members.
 * The order of the blocks matters twice, since it sets both the order on screen and the numbers in
 * the label names. The row being edited and the list of benefit kinds come from two different
 * sources.
 */
#include "params/icms/C_Grupo_Icms_Item_BeneficioFiscal.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/FormKit.h"
#include "params/icms/IcmsUi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::icms;

// The source of the benefits is not kept in a member here; it lives on only in the field bindings
// given to the controls.
TCF_Grupo_Icms_Item_BeneficioFiscal::TCF_Grupo_Icms_Item_BeneficioFiscal(QWidget *owner, DataSource *beneficios)
    : TF_DetailGrid2(owner)
{
    setObjectName("F_Grupo_Icms_Item_BeneficioFiscal");
    // Passing this class's staticMetaObject gives the kit the class name. QT_TR_NOOP only marks a
    // text for extraction and returns it unchanged, so the captions below reach the kit as
    // untranslated keys.
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Benefício Fiscal"));
    Q_ListaBeneficio = kit.NewQuery("Q_ListaBeneficio",
                                    "SELECT CODIGO_BENEFICIO_FISCAL, DESCRICAO_BENEFICIO_FISCAL\n"
                                    "FROM ORVIK_VEN.V_BENEFICIO_FISCAL ORDER BY CODIGO_BENEFICIO_FISCAL",
                                    &DS_ListaBeneficio);
    // Created without a data source, unlike the list above. The state shown on the form is the UF
    // field of the benefit row, not a row of this query.
    Q_Estado = kit.NewQuery("Q_Estado", "SELECT UF, NOME FROM ORVIK_MAT.ESTADO ORDER BY UF");

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *v = new QVBoxLayout(corpo);
    v->setSpacing(2);
    int n = 0;
    // Names labels by a running count: the benefit label is Label1, Empresa is Label2, UF is
    // Label3, and Observação ends as Label20. Inserting a label renumbers those created after it,
    // which matters to code that looks them up by object name.
    const auto rotulo = [&](QWidget *p, const char *texto) {
        auto *l = kit.Make<QLabel>(p, QStringLiteral("Label%1").arg(++n));
        kit.Caption(l, texto);
        return l;
    };
    // Makes a panel, appends it to the body at once and returns it with its grid. Each panel is a
    // widget of its own, so hiding one takes all its rows away and the layout closes the gap.
    // Column 3 takes the spare width, which keeps labels, edits and buttons packed to the left.
    const auto painel = [&](const char *nome) {
        auto *p = new QWidget(corpo);
        p->setObjectName(nome);
        auto *g = new QGridLayout(p);
        g->setContentsMargins(0, 0, 0, 0);
        g->setColumnStretch(3, 1);
        v->addWidget(p);
        return std::pair{p, g};
    };
    // Puts a label in column 0 and the edit in column 1 of the row. The field name serves twice,
    // as the binding and as the end of the object name, so DECRETO gives DBEdit_DECRETO.
    const auto edit = [&](QWidget *p, QGridLayout *g, int row, const char *campo, const char *texto, int largura = 90) {
        auto *e = kit.Make<TDBEdit>(p, QStringLiteral("DBEdit_") + campo, {beneficios, campo});
        e->setFixedWidth(largura);
        g->addWidget(rotulo(p, texto), row, 0);
        g->addWidget(e, row, 1);
        return e;
    };
    // Extends edit() with a search button in column 2 and a description in column 3. The edit has
    // to exist first because the button is built around it. The button and text go back through
    // the reference parameters, straight into the members passed by the caller.
    const auto codigo = [&](QWidget *p, QGridLayout *g, int row, const char *campo, const char *descricao,
                            const char *texto, SpeedButton *&b, TDBText *&d) {
        TDBEdit *e = edit(p, g, row, campo, texto, 80);
        b = BotaoPesquisa(p, QStringLiteral("B_") + campo, e);
        d = kit.Make<TDBText>(p, QStringLiteral("DBText_") + descricao, {beneficios, descricao});
        g->addWidget(b, row, 2);
        g->addWidget(d, row, 3);
        return e;
    };

    {
        auto [p, g] = painel("Panel_Beneficio");
        Panel_Beneficio = p;
        // Two sources meet here: the chosen code is stored in BENEFICIO_FISCAL of the benefit row,
        // while the choices come from the list query. The key field must hold the same kind of
        // value as the bound field; the list field is only what the user sees.
        DBLookupComboBox_BENEFICIO_FISCAL = kit.Make<TDBLookupComboBox>(p, "DBLookupComboBox_BENEFICIO_FISCAL", {beneficios, "BENEFICIO_FISCAL"});
        DBLookupComboBox_BENEFICIO_FISCAL->SetListSource(DS_ListaBeneficio);
        DBLookupComboBox_BENEFICIO_FISCAL->SetKeyField("CODIGO_BENEFICIO_FISCAL");
        DBLookupComboBox_BENEFICIO_FISCAL->SetListField("DESCRICAO_BENEFICIO_FISCAL");
        g->addWidget(rotulo(p, QT_TR_NOOP("Benefício Fiscal")), 0, 0);
        g->addWidget(DBLookupComboBox_BENEFICIO_FISCAL, 0, 1, 1, 3);
    }
    {
        auto [p, g] = painel("Panel_Empresa");
        Panel_Empresa = p;
        DBEdit_CODIGO_EMPRESA = codigo(p, g, 0, "CODIGO_EMPRESA", "RAZAO_SOCIAL", QT_TR_NOOP("Empresa"),
                                       B_CODIGO_EMPRESA, DBText_RAZAO_SOCIAL);
        DBText_UF = kit.Make<TDBText>(p, "DBText_UF", {beneficios, "UF"});
        // Columns 4 and 5 lie beyond the stretching description column, so the state sits at the
        // right edge of the panel.
        g->addWidget(rotulo(p, QT_TR_NOOP("UF")), 0, 4);
        g->addWidget(DBText_UF, 0, 5);
    }
    {
        auto [p, g] = painel("Panel_Aliquota");
        Panel_Aliquota = p;
        DBEdit_ALIQUOTA_CREDITO_PRESUMIDO = edit(p, g, 0, "ALIQUOTA_CREDITO_PRESUMIDO", QT_TR_NOOP("Alíquota"));
    }
    {
        auto [p, g] = painel("Panel_Decreto");
        Panel_Decreto = p;
        DBEdit_DECRETO = edit(p, g, 0, "DECRETO", QT_TR_NOOP("Decreto"), 360);
        // edit() has already put this field in column 1 alone. Adding it again moves it to a cell
        // spanning columns 1 to 3, so its 360 pixels do not widen column 1 for the 90-pixel rate
        // edit below.
        g->addWidget(DBEdit_DECRETO, 0, 1, 1, 3);
        DBEdit_ALIQUOTA_CUSTO_ICMS = edit(p, g, 1, "ALIQUOTA_CUSTO_ICMS", QT_TR_NOOP("Alíquota Custo ICMS"));
        g->addWidget(rotulo(p, QT_TR_NOOP("%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)")), 1, 2, 1, 2);
        g->addWidget(rotulo(p, QT_TR_NOOP("Fórmula para Cálculo")), 2, 0);
        DBMemo_FORMULA = kit.Make<TDBMemo>(p, "DBMemo_FORMULA", {beneficios, "FORMULA"});
        // The formula is shown but cannot be typed here, so its text has to come from the data.
        DBMemo_FORMULA->setReadOnly(true);
        DBMemo_FORMULA->setFixedHeight(40);
        g->addWidget(DBMemo_FORMULA, 2, 1, 1, 3);
    }
    {
        auto [p, g] = painel("Panel_Resolucao");
        Panel_Resolucao = p;
        DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33 = kit.Make<TDBCheckBox>(p, "DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33", {beneficios, "POSSUI_RESOLUCAO_SEFAZ_33"});
        kit.Caption(DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33, QT_TR_NOOP("Possui Resolução SEFAZ nº 33"));
        g->addWidget(DBCheckBox_POSSUI_RESOLUCAO_SEFAZ_33, 0, 0, 1, 3);
        DBEdit_ALIQUOTA_BENEFICIO_FISCAL = edit(p, g, 1, "ALIQUOTA_BENEFICIO_FISCAL", QT_TR_NOOP("Alíquota"));
        DBEdit_REDUCAO_BENEFICIO_FISCAL = edit(p, g, 2, "REDUCAO_BENEFICIO_FISCAL", QT_TR_NOOP("Redução"));
        // Both values are for display only; the check box above is the one control of this panel
        // that the user can change.
        DBEdit_ALIQUOTA_BENEFICIO_FISCAL->setReadOnly(true);
        DBEdit_REDUCAO_BENEFICIO_FISCAL->setReadOnly(true);
    }
    {
        auto [p, g] = painel("Panel_Retencao");
        Panel_Retencao = p;
        DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO = kit.Make<TDBCheckBox>(p, "DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO", {beneficios, "GERAR_TITULO_PAGAR_RETENCAO"});
        kit.Caption(DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO, QT_TR_NOOP("Gera Título Pagar Retenção"));
        g->addWidget(DBCheckBox_GERAR_TITULO_PAGAR_RETENCAO, 0, 0, 1, 3);
        DBEdit_ALIQUOTA_RETENCAO = edit(p, g, 1, "ALIQUOTA_RETENCAO", QT_TR_NOOP("Alíquota Retenção"));
        // From here each row is a coded field, with the code and its description as two fields of
        // the same benefit row. The query behind the source has to supply the NOME_ fields as well
        // as the codes.
        DBEdit_EMPRESA_LOCAL_RETENCAO = codigo(p, g, 2, "EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA",
                                               QT_TR_NOOP("Empresa Local"), B_EMPRESA_LOCAL_RETENCAO, DBText_NOME_EMPRESA);
        DBEdit_CODIGO_ESPECIE = codigo(p, g, 3, "CODIGO_ESPECIE", "NOME_ESPECIE", QT_TR_NOOP("Espécie"),
                                       B_CODIGO_ESPECIE, DBText_NOME_ESPECIE);
        DBEdit_FORNECEDOR_RETENCAO = codigo(p, g, 4, "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR", QT_TR_NOOP("Fornecedor"),
                                            B_FORNECEDOR_RETENCAO, DBText_NOME_FORNECEDOR);
        DBEdit_CONTA = codigo(p, g, 5, "CONTA", "NOME_CONTA_CONTABIL", QT_TR_NOOP("Conta Contábil"), B_CONTA,
                              DBText_NOME_CONTA_CONTABIL);
        DBEdit_OBJETO_CUSTO_RETENCAO = codigo(p, g, 6, "OBJETO_CUSTO_RETENCAO", "NOME_OBJ_CUSTO",
                                              QT_TR_NOOP("Objeto Custo"), B_OBJETO_CUSTO_RETENCAO, DBText_NOME_OBJ_CUSTO);
    }
    // Created as a child of the body but not placed yet; it joins the layout only after the
    // panels, which puts it below them.
    GB_ApuracaoEFD = kit.Make<QGroupBox>(corpo, "GB_ApuracaoEFD");
    kit.Caption(GB_ApuracaoEFD, QT_TR_NOOP("Apuração e EFD"));
    {
        auto *g = new QGridLayout(GB_ApuracaoEFD);
        g->setColumnStretch(3, 1);
        DBEdit_CODIGO_AJUSTE = edit(GB_ApuracaoEFD, g, 0, "CODIGO_AJUSTE", QT_TR_NOOP("Código Ajuste Doc. Fiscal"), 140);
        DBEdit_CODIGO_AJUSTE_APURACAO = edit(GB_ApuracaoEFD, g, 1, "CODIGO_AJUSTE_APURACAO",
                                             QT_TR_NOOP("Código Ajuste Apuração ICMS"), 140);
        DBEdit_ID_HISTORICO_ICMS = codigo(GB_ApuracaoEFD, g, 2, "ID_HISTORICO_ICMS", "HISTORICO_ICMS",
                                          QT_TR_NOOP("Histórico"), B_ID_HISTORICO_ICMS, DBText_HISTORICO_ICMS);
        g->addWidget(rotulo(GB_ApuracaoEFD, QT_TR_NOOP("Observação")), 3, 0);
        DBMemo_OBSERVACAO = kit.Make<TDBMemo>(GB_ApuracaoEFD, "DBMemo_OBSERVACAO", {beneficios, "OBSERVACAO"});
        DBMemo_OBSERVACAO->setFixedHeight(60);
        g->addWidget(DBMemo_OBSERVACAO, 3, 1, 1, 3);
        auto *h = new QHBoxLayout;
        B_CamposSubstituicao = new SpeedButton(GB_ApuracaoEFD, "B_CamposSubstituicao");
        kit.Caption(B_CamposSubstituicao, QT_TR_NOOP("Campos de Substituição (F3)"));
        B_ObservacoesAnteriores = new SpeedButton(GB_ApuracaoEFD, "B_ObservacoesAnteriores");
        kit.Caption(B_ObservacoesAnteriores, QT_TR_NOOP("Incluir Observações Anteriores"));
        for (SpeedButton *b : {B_CamposSubstituicao, B_ObservacoesAnteriores}) {
            // Text only, with one fixed width for both, so the buttons look alike whatever the
            // length of their captions.
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setFixedWidth(200);
            h->addWidget(b);
        }
        h->addStretch(1);
        g->addLayout(h, 4, 1, 1, 3);
    }
    v->addWidget(GB_ApuracaoEFD);
    // The stretch at the end takes the spare height, so the panels stay at the top instead of
    // spreading out when some are hidden or the window grows.
    v->addStretch(1);
    // The cast is not checked at run time: it relies on the base form having installed a
    // QVBoxLayout. A different layout there would make this call undefined.
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FirstTabField = DBLookupComboBox_BENEFICIO_FISCAL;
    resize(640, 638);
}
