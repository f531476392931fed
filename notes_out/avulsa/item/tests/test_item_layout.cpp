// The item form's roundings, its tax layout by country and category, the
// manual-base boxes by the note's status and the customer's ICMS indicator.
#include "framework/db/Database.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBRadioGroup.h"
#include "notes_out/avulsa/item/ArredondamentoItem.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::ItemFixture;

namespace {

class ItemLayout : public ItemFixture {};

// A page that is not in this tab widget has index -1, which Qt reports as not visible, so it
// counts as hidden.
bool Mostrada(QTabWidget *abas, QWidget *pagina) { return abas->isTabVisible(abas->indexOf(pagina)); }

} // namespace

// The same input can give different results: 0.125 becomes 0.13 with Truncar and ArredondaBanco
// but 0.12 with RedondaValores. Swapping one function for another therefore changes amounts by a
// cent, and the cases fix the rule of each.
TEST_F(ItemLayout, EachRoundingKeepsItsOwnRule)
{
    struct Caso {
        // The input and the result expected from Truncar. The guard lifts 12.3449999 to 12.35,
        // while 12.344 stays at 12.34; -1.019 loses its third decimal and becomes -1.01.
        double valor, truncar;
    };
    // Half up on the third decimal after the guard; negatives cut toward zero.
    for (const Caso &c : {Caso{12.3449999, 12.35}, Caso{12.344, 12.34}, Caso{0.125, 0.13}, Caso{2.675, 2.68},
                          Caso{0.004951, 0.00}, Caso{-1.019, -1.01}, Caso{8.325, 8.33}})
        EXPECT_DOUBLE_EQ(notes_out::avulsa::Truncar(c.valor), c.truncar) << c.valor;
    // Ties to even in extended precision.
    EXPECT_DOUBLE_EQ(notes_out::avulsa::RedondaValores(2, 0.125), 0.12);
    // Here the even neighbour is the upper one, so the tie goes up to 0.14, whereas 0.125 went
    // down to 0.12.
    EXPECT_DOUBLE_EQ(notes_out::avulsa::RedondaValores(2, 0.135), 0.14);
    EXPECT_DOUBLE_EQ(notes_out::avulsa::RedondaValores(2, 514.441152), 514.44);
    // The database's half away from zero.
    database();
    EXPECT_DOUBLE_EQ(notes_out::avulsa::ArredondaBanco(0.125, 2), 0.13);
    // A negative tie moves away from zero, to -0.13; rounding half up would give -0.12.
    EXPECT_DOUBLE_EQ(notes_out::avulsa::ArredondaBanco(-0.125, 2), -0.13);
    // With no decimals 2.5 becomes 3, where a tie to even would give 2.
    EXPECT_DOUBLE_EQ(notes_out::avulsa::ArredondaBanco(2.5, 0), 3);

    // A company abroad rounds a note in its national currency to units, in another to cents.
    exec("UPDATE orvik.config_orvik SET codigo_pais_empresa = 5860");
    // The two notes differ only in codigo_indice, so the note's currency alone decides between
    // units and cents.
    Nota(1, 1, 20);
    Nota(2, 1, 20, "codigo_indice = 2");
    Item(1, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        EXPECT_DOUBLE_EQ(f.arredondarValorBanco(10.5), 11);
        // 0.125 disappears when rounded to units; the same value on note 2 gives 0.13.
        EXPECT_DOUBLE_EQ(f.arredondarValorBanco(0.125), 0);
    });
    Item(2, 0, [](TF_Nota_Avulsa_Detalhe_Item &f) { EXPECT_DOUBLE_EQ(f.arredondarValorBanco(0.125), 0.13); });
}

// Opens a new item for each category and checks which tabs are shown and which one is in front. It
// then changes the company's country and expects a single layout, whatever the category.
TEST_F(ItemLayout, TheTaxTabsFollowTheCountryAndTheCategory)
{
    struct Caso {
        const char *nome;
        int categoria;
        bool impostos, patrimonio, complemento, servico;
        // The name for the saved picture, or null when the case takes none.
        const char *picture;
    };
    const Caso casos[] = {
        {"venda", 1, true, false, false, false, "item_impostos"},
        // An electronic service note: the service tab only, even with asset control.
        {"servico eletronico", 2, false, false, false, true, "item_servico"},
        {"complemento", 3, false, false, true, false, "item_complemento"},
        {"baixa de bens", 4, true, true, false, false, nullptr},
        {"transferencia de bens", 6, true, true, false, false, nullptr},
    };
    for (const Caso &c : casos) {
        // The category also serves as the note's key, so notes 1 and 3 are still there for the
        // second loop.
        Nota(c.categoria, c.categoria, 20);
        Item(c.categoria, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            EXPECT_EQ(Mostrada(f.PageControl1, f.tsImpostos), c.impostos) << c.nome;
            EXPECT_EQ(Mostrada(f.PageControl1, f.TabSheetPatrimonio), c.patrimonio) << c.nome;
            EXPECT_EQ(Mostrada(f.PageControl1, f.TabSheetComplemento), c.complemento) << c.nome;
            EXPECT_EQ(Mostrada(f.PageControl1, f.TabSheetNFSE), c.servico) << c.nome;
            // The service tab comes first, then the complement, and otherwise the taxes. For the
            // asset categories 4 and 6 the taxes stay in front although the asset tab is shown as
            // well.
            QWidget *ativa = c.servico ? f.TabSheetNFSE : c.complemento ? f.TabSheetComplemento : f.tsImpostos;
            EXPECT_EQ(f.PageControl1->currentWidget(), ativa) << c.nome;
            EXPECT_FALSE(Mostrada(f.PageControlComplemento, f.tsIVA)) << c.nome;
            if (c.servico) {
                // On a service note the type is fixed as S and cannot be changed, and the product
                // edit is bound to the material's code. Asset control is switched off in the form
                // even if the category has it.
                EXPECT_EQ(Texto(f, "TIPO"), "S");
                EXPECT_FALSE(f.DBRadioGroup_TIPO->isEnabled());
                EXPECT_EQ(f.Label_Produto->text(), "Serviço");
                EXPECT_EQ(f.DBEdit9->DataField(), "CODIGO_MATERIAL");
                EXPECT_EQ(f.v_controle_patrimonial, 0);
            }
            // Category 4 only writes assets off, so it has no location page; a transfer, category
            // 6, needs both pages.
            if (c.categoria == 4) {
                EXPECT_TRUE(Mostrada(f.PageControlPatrimonio, f.tsBaixa));
                EXPECT_FALSE(Mostrada(f.PageControlPatrimonio, f.tsLocalizacao));
            }
            if (c.categoria == 6) {
                EXPECT_TRUE(Mostrada(f.PageControlPatrimonio, f.tsBaixa));
                EXPECT_TRUE(Mostrada(f.PageControlPatrimonio, f.tsLocalizacao));
            }
            if (c.picture)
                SavePicture(&f, c.picture);
        });
    }

    // Abroad: the one "IVA" tab as flat buttons, whatever the category.
    exec("UPDATE orvik.config_orvik SET codigo_pais_empresa = 5860");
    // Categories 1 and 3 had different tabs at home, taxes for one and the complement for the
    // other, so equal results here come from the country.
    for (int categoria : {1, 3}) {
        Item(categoria, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            EXPECT_FALSE(Mostrada(f.PageControl1, f.tsImpostos)) << categoria;
            EXPECT_FALSE(Mostrada(f.PageControl1, f.TabSheetPatrimonio)) << categoria;
            EXPECT_FALSE(Mostrada(f.PageControl1, f.TabSheetNFSE)) << categoria;
            EXPECT_TRUE(Mostrada(f.PageControl1, f.TabSheetComplemento)) << categoria;
            for (QWidget *aba : {f.tsICMS_Comp, f.tsICMSST_Comp, f.tsIPI_Comp, f.tsPIS_Comp, f.tsCOFINS_Comp, f.tsOutros_Comp})
                EXPECT_FALSE(Mostrada(f.PageControlComplemento, aba)) << categoria;
            EXPECT_TRUE(Mostrada(f.PageControlComplemento, f.tsIVA)) << categoria;
            EXPECT_EQ(f.PageControlComplemento->currentWidget(), f.tsIVA);
            // Document mode draws the tab widget without its frame, which gives the flat look.
            EXPECT_TRUE(f.PageControlComplemento->documentMode());
            if (categoria == 1)
                SavePicture(&f, "item_iva");
        });
    }
}

// The same stored item is opened under three note statuses: null and D enable the manual-base
// boxes, P disables them. The relief fields depend on the company's flag instead and are checked
// with it off and then on.
TEST_F(ItemLayout, ManualBasesOnlyWhileTheNoteIsTypedOrDivergentAndReliefFieldsByTheCompany)
{
    Nota(1, 1, 20);
    ItemGravado(1, 1, "tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, codigo_situacao_tributaria = '000', "
                      "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01', icms = 12");
    exec("UPDATE orvik.config_orvik SET metodo_pis_cofins = 'METODO_A'");
    struct Caso {
        // Null stands for SQL NULL; any other value is put in quotes when the UPDATE is built.
        const char *situacao;
        bool liberadas;
    };
    for (const Caso &c : {Caso{nullptr, true}, Caso{"D", true}, Caso{"P", false}}) {
        exec(QStringLiteral("UPDATE orvik_mat.nota_saida SET situacao = %1")
                 .arg(c.situacao ? QStringLiteral("'%1'").arg(c.situacao) : QStringLiteral("NULL")));
        Item(1, 1, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            // The complement tab has an ICMS box of its own, which must follow the same rule as
            // the three others.
            for (TDBCheckBox *b : {f.DBCheck_BASE_ICMS_MANUAL, f.DBCheck_BASE_PIS_MANUAL, f.DBCheck_BASE_COFINS_MANUAL,
                                   f.DBCheck_BASE_ICMS_MANUAL_Comp})
                EXPECT_EQ(b->isEnabled(), c.liberadas) << (c.situacao ? c.situacao : "null") << " "
                                                       << b->objectName().toStdString();
            // The box unlocks its base.
            if (c.liberadas) {
                // The base is closed until the box is ticked, so the check before the click shows
                // that it is the click that opens it.
                EXPECT_FALSE(f.DBEdit_BASE_CALCULO_ICMS->isEnabled());
                clickButton(f.DBCheck_BASE_ICMS_MANUAL);
                EXPECT_TRUE(f.DBEdit_BASE_CALCULO_ICMS->isEnabled());
            }
            // isHidden reads the widget's own flag. isVisible would also be false for an edit on a
            // tab that is not in front, and would prove nothing here.
            EXPECT_TRUE(f.DBEdit_ALIQUOTA_DESONERACAO->isHidden());
        });
    }
    // The loop ended with status P, so the note goes back to null before the company's flag is
    // tested.
    exec("UPDATE orvik_mat.nota_saida SET situacao = NULL");
    exec("UPDATE orvik_fis.empresa SET exige_beneficio_fiscal_icms = 1");
    Item(1, 1, [](TF_Nota_Avulsa_Detalhe_Item &f) {
        EXPECT_FALSE(f.DBEdit_ALIQUOTA_DESONERACAO->isHidden());
        EXPECT_FALSE(f.Label_ValorDesoneracao->isHidden());
        EXPECT_EQ(f.V_exige_beneficio_fiscal_icms, 1);
    });
}

// Changes the customer's row and reads the indicator computed by the form's query. The order of
// the rules matters: a non-contributor, or a customer in state EX, gets 9 even with a registration
// that would otherwise give 1.
TEST_F(ItemLayout, TheCustomersIcmsIndicatorIsTheFirstRuleThatMatches)
{
    Nota(1, 1, 20);
    struct Caso {
        const char *colunas;
        int indicador;
    };
    // The value ' ISENTO ' with spaces counts as exempt, and a missing registration is treated the
    // same way: both give 2. Types J and F share these rules, while the type X gets 9 despite its
    // registration.
    const Caso casos[] = {
        {"nao_contribuinte_icms = 1, tipo_entidade = 'J', rg_inscricao = '1234', uf = 'SP'", 9},
        {"nao_contribuinte_icms = 0, tipo_entidade = 'J', rg_inscricao = '1234', uf = 'EX'", 9},
        {"nao_contribuinte_icms = NULL, tipo_entidade = 'J', rg_inscricao = ' ISENTO ', uf = 'SP'", 2},
        {"nao_contribuinte_icms = 0, tipo_entidade = 'J', rg_inscricao = NULL, uf = 'SP'", 2},
        {"nao_contribuinte_icms = 0, tipo_entidade = 'J', rg_inscricao = '1234', uf = 'SP'", 1},
        {"nao_contribuinte_icms = 0, tipo_entidade = 'F', rg_inscricao = '55', uf = 'SP'", 1},
        {"nao_contribuinte_icms = 0, tipo_entidade = 'F', rg_inscricao = 'ISENTO', uf = 'SP'", 2},
        {"nao_contribuinte_icms = 0, tipo_entidade = 'X', rg_inscricao = '1234', uf = 'SP'", 9},
    };
    Item(1, 0, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
        for (const Caso &c : casos) {
            exec(QStringLiteral("UPDATE orvik_ven.entidade SET %1 WHERE id_entidade = 10").arg(c.colunas));
            // The query keeps the rows it fetched, so it has to be closed and opened again to see
            // the UPDATE.
            f.Q_Entidade->Close();
            f.Q_Entidade->Open();
            EXPECT_EQ(f.Q_Entidade->FieldByName("INDICADOR").AsInteger(), c.indicador) << c.colunas;
        }
        // A null final-consumer flag must be read as 0, so that code comparing it needs no case
        // for null.
        exec("UPDATE orvik_ven.entidade SET consumidor_final = NULL WHERE id_entidade = 10");
        f.Q_Entidade->Close();
        f.Q_Entidade->Open();
        EXPECT_EQ(f.Q_Entidade->FieldByName("CONSUMIDOR_FINAL").AsInteger(), 0);
    });
}

namespace {

// The tab widget a widget sits in (its nearest), or null.
QTabWidget *AbasDe(QWidget *w)
{
    // The search starts at the parent, so a tab widget is never its own answer. Qt puts an
    // internal stack between a page and its tab widget, which is why it climbs until the cast
    // succeeds.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *t = qobject_cast<QTabWidget *>(p))
            return t;
    return nullptr;
}

// Brings every shown page of `abas`, and of the tab widgets on it, to the
// front in turn and hands the innermost page's path ("tsImpostos_tsICMS") to `pagina`.
void CadaAba(QTabWidget *abas, const QString &caminho, const std::function<void(const QString &)> &pagina)
{
    for (int i = 0; i < abas->count(); ++i) {
        if (!abas->isTabVisible(i))
            continue;
        abas->setCurrentIndex(i);
        // The new page must be laid out before the callback measures widths on it.
        settle();
        QWidget *w = abas->widget(i);
        const QString aqui = caminho.isEmpty() ? w->objectName() : caminho + u'_' + w->objectName();
        bool interna = false;
        // findChildren goes down through all levels. Comparing the nearest tab widget keeps those
        // nested deeper for the recursive call; otherwise their pages would be visited twice.
        for (QTabWidget *t : w->findChildren<QTabWidget *>())
            if (AbasDe(t) == abas && t->isVisible()) {
                interna = true;
                CadaAba(t, aqui, pagina);
            }
        // A page with tabs inside is not reported itself, since each of its inner pages already
        // shows it.
        if (!interna)
            pagina(aqui);
    }
}

// The captions of the window's shown labels, check boxes, radio buttons and
// tabs that their room cuts.
QStringList Cortados(QWidget *janela)
{
    QStringList cortados;
    // Widgets on a page that is not in front are not visible and are skipped, so the caller has to
    // bring up each page in turn. Labels that wrap are left out because their hint does not give
    // the width of the text on one line.
    for (QLabel *l : janela->findChildren<QLabel *>())
        if (l->isVisible() && !l->wordWrap() && !l->text().isEmpty() && l->width() < l->sizeHint().width())
            cortados << l->objectName() + u':' + l->text();
    // Of the buttons only check boxes and radio buttons are measured; push buttons are ignored.
    for (QAbstractButton *b : janela->findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().isEmpty() && (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) &&
            b->width() < b->sizeHint().width())
            cortados << b->objectName() + u':' + b->text();
    // A tab counts as cut when its rectangle is narrower than its text alone, without allowing for
    // padding.
    for (QTabWidget *t : janela->findChildren<QTabWidget *>())
        if (t->isVisible())
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) &&
                    t->tabBar()->tabRect(i).width() < t->tabBar()->fontMetrics().horizontalAdvance(t->tabText(i)))
                    cortados << t->objectName() + u':' + t->tabText(i);
    return cortados;
}

} // namespace

// Every tab of the item form over an item with its data: each caption reads
// whole at the form's size and the CFOP shows its three decimals (pictures of
// each page on request).
TEST_F(ItemLayout, EveryTabOfTheItemFormReadsWhole)
{
    // The asset to which the transfer item is linked further down.
    exec("INSERT INTO orvik_fis.bem (id_bem, codigo_bem, descricao) VALUES (71, 'B-71', 'Balança')");
    const struct {
        int categoria;
        const char *nome;
    } casos[] = {{1, "venda"}, {3, "complemento"}, {6, "transferencia"}, {2, "servico"}};
    for (const auto &c : casos) {
        // Adds the case's name to every failure below, including those raised inside the
        // callbacks.
        SCOPED_TRACE(c.nome);
        Nota(c.categoria, c.categoria, 20);
        ItemGravado(c.categoria, c.categoria,
                    QStringLiteral("tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, codigo_material = 500, "
                                   "descricao = 'Picanha maturada', codigo_unidade_medida = 'KG', quantidade = 1, "
                                   "peso = 12.5, valor_unitario = 48.9, valor_total = 611.25, "
                                   "codigo_situacao_tributaria = '020', icms = 12, reducao_base_icms = 10, "
                                   "base_calculo_icms = 550.13, valor_icms_nfe = 66.02, codigo_natureza_operacao = 6.101, "
                                   "situacao_tributaria_ipi = '50', ipi = 5, situacao_tributaria_pis = '01', "
                                   "situacao_tributaria_cofins = '01', codigo_almoxarifado = 1, "
                                   "aliq_icms_interna_uf_destino = 18, percentual_combate_pobreza = 2"));
        // The item's key equals the category, so this row links asset 71 to item 6 and gives the
        // transfer's asset pages a record to show.
        if (c.categoria == 6)
            exec("INSERT INTO orvik_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, "
                 "id_bem) VALUES (1, 6, 71)");
        MessageScript mensagens;
        // Any question the form asks gets its default answer, so a message cannot hold up the walk
        // through the tabs.
        mensagens.answerDefaults();
        Item(c.categoria, c.categoria, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            int paginas = 0;
            CadaAba(f.PageControl1, {}, [&](const QString &caminho) {
                ++paginas;
                // The whole window is measured for each page, so captions outside the tabs are
                // checked too. Comparing with an empty list makes a failure print the captions
                // that are cut.
                EXPECT_EQ(Cortados(&f), QStringList{}) << caminho.toStdString();
                SavePicture(&f, QStringLiteral("item_%1_%2").arg(QString::fromLatin1(c.nome), caminho));
            });
            // Without a minimum the test would pass even if the walk visited no page at all. The
            // service item has one tab, so 1 is enough there.
            EXPECT_GE(paginas, c.categoria == 2 ? 1 : 6);
            if (c.categoria != 2) {
                // The number 6.101 is shown with a decimal comma and all three decimals.
                EXPECT_EQ(f.DBEdit15->text(), "6,101");
            }
        });
    }
}
