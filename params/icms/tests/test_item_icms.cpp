// The ICMS item editor over the demo groups: wording and tabs by country,
// the DIFAL tab by destination, single-phase fuels, the presumed-credit and
// Fundersul fields, the aggregated taxes and the copy of an item.
#include "IcmsTestSupport.h"
#include "params/tests/LegibilidadeTestSupport.h"

#include "framework/ui/DBGrid.h"
#include "framework/ui/NumEdit.h"
#include "params/icms/IcmsUi.h"
#include "params/icms/U_Grupo_Icms_Detalhe_Copiar.h"
#include "params/icms/U_Grupo_Icms_Item_Imposto.h"

#include <QGroupBox>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Asks about the tab's header, not the page: a page that isn't the current one reports itself as
// not visible even while its tab is shown. A widget that is no page of the control gives index -1
// and so counts as not visible.
bool abaVisivel(ItemEditor &ed, QWidget *aba)
{
    return ed.PageControl1->isTabVisible(ed.PageControl1->indexOf(aba));
}

} // namespace

// Country 5860 speaks of "Rubro", shows no tabs and asks for the "Inciso";
// any other country shows the tax situation with its tabs.
TEST_F(IcmsTest, PalavrasEAbasPeloPaisDaEmpresa)
{
    // Both countries run through the same item, so each widget is checked once in either state;
    // the flag is the expected answer for the fields of 5860 and its negation for the others.
    for (const auto &[pais, paraguai] : {std::pair{"55", false}, std::pair{"5860", true}}) {
        SCOPED_TRACE(pais);
        // The country is written before the list opens, so the list, the group and the item editor
        // are all opened under the new setting.
        exec(QStringLiteral("UPDATE orvik.config_orvik SET codigo_pais_empresa = %1").arg(pais));
        abreLista();
        vaiPara(10);
        noGrupo(lista->B_Altera, [&](Grupo &g) {
            ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
            noItem(g.B_Modifica, [&](ItemEditor &ed) {
                EXPECT_EQ(ed.L_SituacaoTributaria->text(), paraguai ? "Rubro" : "Situação Tributária");
                EXPECT_EQ(ed.PageControl1->isVisible(), !paraguai);
                EXPECT_EQ(ed.Panel_Suframa->isVisible(), !paraguai);
                EXPECT_EQ(ed.DBEdit_IVA_INCISO->isVisible(), paraguai);
                EXPECT_EQ(ed.DBEdit_IVA_INCISO->isEnabled(), paraguai);
                EXPECT_EQ(ed.L_Inciso->isVisible(), paraguai);
                foto(ed, QStringLiteral("item_pais_%1").arg(pais));
            });
        });
        // The windows are opened afresh for each country. The pointer is cleared with the window,
        // because lista belongs to the fixture and would otherwise still point at the freed list
        // when the next pass begins.
        lista->Free();
        lista = nullptr;
    }
}

// Tabs of an item of the Brazilian plant: general and aggregated taxes by
// country, price list by line of business, ST in advance and Fundersul by
// configuration, DIFAL and DIEF by the item; presumed credit never.
TEST_F(IcmsTest, AbasDoItemEDifalPeloDestino)
{
    abreLista();
    vaiPara(10);
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
        noItem(g.B_Modifica, [&](ItemEditor &ed) {
            Query &q = *ed.MainTable;
            // Each failure prints the object name of the tab, since the loop would otherwise not
            // tell which of the pages was missing.
            for (QWidget *aba : {ed.TS_Geral, ed.TS_ImpostosAgregados, ed.TS_Pauta, ed.TS_BeneficioFiscal,
                                 ed.TS_STAntecipada, ed.TS_DIFAL, ed.TS_SimplesNacional, ed.TS_ConsumidorFinal,
                                 ed.TS_Fundersul})
                EXPECT_TRUE(abaVisivel(ed, aba)) << aba->objectName().toStdString();
            // 6.101 goes out of the state: no DIEF.
            for (QWidget *aba : {ed.TS_CreditoPresumidoMS, ed.TS_CreditoPresumidoMT, ed.TS_BeneficioFiscalICMS, ed.TS_DIEF})
                EXPECT_FALSE(abaVisivel(ed, aba)) << aba->objectName().toStdString();
            EXPECT_EQ(ed.PageControl1->currentWidget(), ed.TS_Geral);
            EXPECT_FALSE(ed.DBCheckBox_GERA_COMISSAO->isEnabled());   // an existing item
            foto(ed, "item_geral");
            ed.PageControl1->setCurrentWidget(ed.TS_DIFAL);
            foto(ed, "item_difal");

            // "DE": no DIFAL; what was typed there is zeroed.
            EXPECT_EQ(q.FieldByName("ALIQUOTA_INTERNA_DEST_DIFAL").AsFloat(), 12);
            // 5 and "P" are put in first because they differ from the 0 and "G" expected below;
            // without them a destination change that resets nothing could still pass.
            poe(q, "ALIQ_INT_REDUCAO_DEST_DIFAL", 5);
            poe(q, "TIPO_FUNDO_POBREZA_DIFAL", "P");
            digita(ed.DBEdit_DESTINO, "DE");
            EXPECT_EQ(ed.DBText_DESCRICAO_DESTINO->text(), "Dentro do Estado");
            EXPECT_FALSE(abaVisivel(ed, ed.TS_DIFAL));
            for (const char *c : {"ALIQUOTA_INTERNA_DEST_DIFAL", "ALIQ_INT_REDUCAO_DEST_DIFAL",
                                  "ALIQUOTA_FUNDO_POBREZA_DIFAL"})
                EXPECT_EQ(q.FieldByName(c).AsFloat(), 0) << c;
            // The fund type is reset to "G" and not emptied, unlike the rates, which become 0.
            EXPECT_EQ(q.FieldByName("TIPO_FUNDO_POBREZA_DIFAL").AsString(), "G");
            // Moving to another destination brings the tab back within the same edit, so hiding it
            // is not final. The values zeroed under "DE" are not checked again here.
            digita(ed.DBEdit_DESTINO, "SS");
            EXPECT_TRUE(abaVisivel(ed, ed.TS_DIFAL));

            // DIEF for an outgoing nature within the state; an incoming one has none.
            digita(ed.DBEdit_CODIGO_NATUREZA_OPERACAO, "5,405");
            EXPECT_TRUE(abaVisivel(ed, ed.TS_DIEF));
            // Showing the tab is not enough: its query must also have been opened, with two rows
            // for this item.
            EXPECT_EQ(ed.Q_DiefCom->RecordCount(), 2);
            digita(ed.DBEdit_CODIGO_NATUREZA_OPERACAO, "1,101");
            EXPECT_FALSE(abaVisivel(ed, ed.TS_DIEF));
        });
    });
}

// Leaving the tax situation sets the fields that apply: single-phase fuels
// take an ad rem value, 061 zeroes and locks the rate, a CST without ICMS rate
// zeroes it and offers the exempt-ICMS discount, an unknown CST is refused.
TEST_F(IcmsTest, SituacaoTributariaAjustaOsCampos)
{
    abreLista();
    vaiPara(20);
    MessageScript mensagens;
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        // One new item takes all the situations in turn, so each step starts from the state the
        // previous one left. Reordering the steps changes what each of them proves.
        noItem(g.B_Adiciona, [&](ItemEditor &ed) {
            Query &q = *ed.MainTable;
            digita(ed.DBEdit_DESTINO, "FE");
            // A rate of 12 is typed before the first situation, so that there is a value for 061
            // to zero further down.
            digita(ed.DBEdit_ALIQUOTA, "12");
            // digita returns whether the field accepted the input. The steps that must be accepted
            // are asserted, since the checks after them mean nothing if the code was refused.
            ASSERT_TRUE(digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, "015"));
            EXPECT_EQ(ed.L_Aliquota->text(), "Valor ad rem ICMS");
            EXPECT_EQ(ed.L_Percentual->text(), "Por Litro");
            EXPECT_FALSE(ed.DBEdit_ALIQUOTA->isEnabled());
            EXPECT_TRUE(ed.DBEdit_ALIQUOTA_DESTINO->isEnabled());
            // Nobody typed this value: the editor fills the destination rate itself when 015 is
            // accepted, while the ordinary rate is locked and the labels change to a value per
            // litre.
            EXPECT_DOUBLE_EQ(q.FieldByName("ALIQUOTA_DESTINO").AsFloat(), 0.3333);
            // isVisibleTo asks whether the button would show if the editor were shown, so the
            // answer does not depend on whether its own page or panel is on screen at the moment.
            EXPECT_TRUE(ed.B_AdRem->isVisibleTo(&ed));

            // 061 swaps the open field: the destination rate that 015 had enabled is locked again,
            // the retained ad rem value opens, and the button for the ad rem values disappears.
            ASSERT_TRUE(digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, "061"));
            EXPECT_EQ(q.FieldByName("ALIQUOTA").AsFloat(), 0);
            EXPECT_FALSE(ed.DBEdit_ALIQUOTA->isEnabled());
            EXPECT_TRUE(ed.DBEdit_ADREMICMSRET->isEnabled());
            EXPECT_FALSE(ed.DBEdit_ALIQUOTA_DESTINO->isEnabled());
            EXPECT_FALSE(ed.B_AdRem->isVisibleTo(&ed));

            // Going from a single-phase situation to an ordinary one must also undo the wording:
            // the label returns from "Valor ad rem ICMS" to "Alíquota", though the rate stays
            // locked at 0.
            ASSERT_TRUE(digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, "040"));
            EXPECT_EQ(ed.L_Aliquota->text(), "Alíquota");
            EXPECT_EQ(q.FieldByName("ALIQUOTA").AsFloat(), 0);
            EXPECT_FALSE(ed.DBEdit_ALIQUOTA->isEnabled());
            EXPECT_TRUE(ed.DBCheckBox_DESCONTA_ICMS_ISENTO->isEnabled());

            // 060 comes before 051 on purpose of the check on the substitution group: 060 enables
            // it, so finding it disabled after 051 shows that it was switched off and not merely
            // never opened.
            ASSERT_TRUE(digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, "060"));
            EXPECT_TRUE(ed.GB_SubstituicaoTributaria->isEnabled());
            EXPECT_TRUE(ed.DBCheckBox_CALCULA_ICMSST_RETIDO_ANT->isEnabled());
            ASSERT_TRUE(digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, "051"));
            EXPECT_TRUE(ed.DBEdit_ICMS_DIFERIDO->isEnabled());
            EXPECT_FALSE(ed.GB_SubstituicaoTributaria->isEnabled());

            // Earlier messages are dropped, so the text found below can only come from the refused
            // code.
            mensagens.clear();
            EXPECT_FALSE(digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, "999"));
            EXPECT_TRUE(mensagens.texts().contains("Situação Tributária do ICMS informada não encontrada!"));
        });
    });
}

// The presumed rate follows the retention while none was given; Fundersul
// codes are checked against their tables and unticking its payable empties them.
TEST_F(IcmsTest, CreditoPresumidoEFundersul)
{
    abreLista();
    vaiPara(10);
    MessageScript mensagens;
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
        noItem(g.B_Modifica, [&](ItemEditor &ed) {
            Query &q = *ed.MainTable;
            // A retention rate and the presumed rate it must lead to when none was given. The
            // figures fit 12 less the retention, never below zero: 12 - 3 = 9, while 12 - 15 would
            // be -3 and gives 0.
            struct Caso {
                double retencao;
                double presumido;
            };
            for (const Caso &c : {Caso{3, 9}, Caso{15, 0}}) {
                // The presumed rate is set to null in each pass, not to 0. Left at the 9 of the
                // first pass, it would count as already given and the second case would keep it.
                poe(q, "ALIQUOTA_CREDITO_PRESUMIDO", QVariant());
                poe(q, "ALIQUOTA_RETENCAO", c.retencao);
                // poe writes to the field without going through the edit control, so the exit
                // handler is called by hand to run the calculation.
                ed.DBEdit_ALIQUOTA_RETENCAOExit(ed.DBEdit_ALIQUOTA_RETENCAO);
                EXPECT_DOUBLE_EQ(q.FieldByName("ALIQUOTA_CREDITO_PRESUMIDO").AsFloat(), c.presumido) << c.retencao;
            }
            // A rate already given stays.
            poe(q, "ALIQUOTA_CREDITO_PRESUMIDO", 4);
            ed.DBEdit_ALIQUOTA_RETENCAOExit(ed.DBEdit_ALIQUOTA_RETENCAO);
            EXPECT_DOUBLE_EQ(q.FieldByName("ALIQUOTA_CREDITO_PRESUMIDO").AsFloat(), 4);

            ed.PageControl1->setCurrentWidget(ed.TS_Fundersul);
            // The item must start with the box unticked, because click only toggles it: the first
            // click enables the fields, the second one further down disables and empties them.
            EXPECT_FALSE(ed.DBEdit_EMPRESA_LOCAL_FUNDERSUL->isEnabled());
            ed.DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL->click();
            ASSERT_TRUE(ed.DBEdit_EMPRESA_LOCAL_FUNDERSUL->isEnabled());
            ASSERT_TRUE(digita(ed.DBEdit_EMPRESA_LOCAL_FUNDERSUL, "1"));
            EXPECT_EQ(ed.L_EmpresaFundersul->text(), "Frigorífico Boa Vista Ltda");
            ASSERT_TRUE(digita(ed.DBEdit_ESPECIE_FUNDERSUL, "4"));
            EXPECT_EQ(ed.L_EspecieFundersul->text(), "GR - Guia de Recolhimento");
            mensagens.clear();
            // A refused supplier must leave its label empty as well, so that no name stands beside
            // a code that was not found.
            EXPECT_FALSE(digita(ed.DBEdit_FORNECEDOR_FUNDERSUL, "4242"));
            EXPECT_TRUE(mensagens.texts().contains("Fornecedor não encontrado. por favor, verifique!"));
            EXPECT_TRUE(ed.L_FornecedorFundersul->text().isEmpty());
            // A supplier is entered after the refused one, so the field has something to lose when
            // the box is unticked; the company and the species were filled above for the same
            // check.
            digita(ed.DBEdit_FORNECEDOR_FUNDERSUL, "9001");
            mensagens.clear();
            EXPECT_FALSE(digita(ed.DBEdit_ALIQUOTA_FUNDERSUL, "-1"));
            EXPECT_TRUE(mensagens.texts().contains("A Porcentagem da Aliquota não pode ser negativa. Verifique!"));
            // The refused -1 is replaced by an empty rate before saving. The query after the
            // editor closes finds it stored as 0, not as null.
            digita(ed.DBEdit_ALIQUOTA_FUNDERSUL, "");
            ed.DBCheckBox_GERAR_TITULO_PAGAR_FUNDERSUL->click();
            // The codes become null rather than 0 or an empty text, the label of the company goes
            // with them, and the fields are locked again.
            for (const char *c : {"EMPRESA_LOCAL_FUNDERSUL", "ESPECIE_FUNDERSUL", "FORNECEDOR_FUNDERSUL",
                                  "CONTA_CONTABIL_FUNDERSUL", "OBJETO_CUSTO_FUNDERSUL"})
                EXPECT_TRUE(q.FieldByName(c).IsNull()) << c;
            EXPECT_TRUE(ed.L_EmpresaFundersul->text().isEmpty());
            EXPECT_FALSE(ed.DBEdit_EMPRESA_LOCAL_FUNDERSUL->isEnabled());
            EXPECT_TRUE(grava(ed)) << mensagens.texts().join(" | ").toStdString();
        });
    });
    // An empty Fundersul rate is stored as none.
    EXPECT_EQ(scalar("SELECT aliquota_fundersul FROM orvik_ven.item_grupo_icms WHERE sequencial_item_grupo_icms = 2"), "0");
    // The 4 given by hand reaches the table, although the retention saved with it would have led
    // to 0.
    EXPECT_EQ(scalar("SELECT aliquota_credito_presumido FROM orvik_ven.item_grupo_icms WHERE sequencial_item_grupo_icms = 2"),
              "4");
}

// A new aggregated tax takes the next order of its item; formulas are read-only
// for a user without the administrator role; a new item is saved before its
// first tax.
TEST_F(IcmsTest, ImpostosAgregadosOrdemEFormulas)
{
    abreLista();
    vaiPara(10);
    MessageScript mensagens;
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
        noItem(g.B_Modifica, [&](ItemEditor &ed) {
            // The item editor holds a tax form of its own, separate from the dialog opened further
            // down; the read-only state is checked on that embedded form.
            EXPECT_TRUE(ed.F_Grupo_Icms_Item_Imposto->DBMemo_FORMULA->isReadOnly());
            EXPECT_TRUE(ed.F_Grupo_Icms_Item_Imposto->DBMemo_FORMULA_DEVOLUCAO->isReadOnly());
            ModalScript modal;
            // The script for the dialog is queued before the click, because the click runs the
            // modal dialog and returns only once it has been closed.
            modal.then([&](QDialog &d) {
                auto &imp = dynamic_cast<TF_Grupo_Icms_Item_Imposto &>(d);
                // The item already has two taxes with orders 1 and 2, so the new one is offered 3.
                EXPECT_EQ(imp.MainTable->FieldByName("ORDEM").AsInteger(), 3);
                digita(imp.DBEdit_CODIGO_TIPO_IMPOSTO, "21");
                EXPECT_EQ(imp.DBText_DESCRICAO_TIPO_IMPOSTO->text(), "FETHAB");
                digita(imp.DBEdit_ALIQUOTA, "1,5");
                EXPECT_TRUE(grava(imp));
            });
            ed.B_AdicionaImposto->Click();
            EXPECT_EQ(ed.Q_Impostos->RecordCount(), 3);
        });
        // A new item: saved at the first tax, which gets order 1.
        noItem(g.B_Adiciona, [&](ItemEditor &ed) {
            // The destination, category, situation and rate are filled in before the button is
            // pressed, since the item itself is saved at that point.
            digita(ed.DBEdit_DESTINO, "SS");
            digita(ed.DBEdit_SEQUENCIAL_CATEGORIA_PEDIDO, "5");
            digita(ed.DBEdit_CODIGO_SITUACAO_TRIBUTARIA, "000");
            digita(ed.DBEdit_ALIQUOTA, "12");
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto &imp = dynamic_cast<TF_Grupo_Icms_Item_Imposto &>(d);
                // The order is counted within the item, not the group: item 2 has reached 3 by
                // now, and this new item still begins at 1.
                EXPECT_EQ(imp.MainTable->FieldByName("ORDEM").AsInteger(), 1);
                digita(imp.DBEdit_CODIGO_TIPO_IMPOSTO, "20");
                EXPECT_TRUE(grava(imp));
            });
            ed.B_AdicionaImposto->Click();
            // After the first tax the item is a stored row under edit, no longer one being
            // inserted; the tax row could not refer to it otherwise.
            EXPECT_EQ(ed.MainTable->State(), DataSetState::Edit);
        });
    });
    // Each tax is written as order:type, so "3:21" is the one added above and the first two show
    // that the existing taxes kept their orders.
    EXPECT_EQ(scalar("SELECT string_agg(ordem || ':' || codigo_tipo_imposto, ',' ORDER BY ordem)"
                     " FROM orvik_ven.item_grupo_icms_imposto WHERE sequencial_item_grupo_icms = 2"),
              "1:20,2:22,3:21");
    // The key of the new item is not known to the test, so the item is found by its destination
    // "SS", which must therefore belong to no other item with taxes.
    EXPECT_EQ(scalar("SELECT string_agg(t.ordem || ':' || t.codigo_tipo_imposto, ',')"
                     " FROM orvik_ven.item_grupo_icms_imposto t JOIN orvik_ven.item_grupo_icms i"
                     " USING (sequencial_item_grupo_icms) WHERE i.destino = 'SS'"),
              "1:20");
}

// A product of another ICMS group is not exempted from this group's price list.
TEST_F(IcmsTest, ProdutoDaPautaDoProprioGrupo)
{
    abreLista();
    vaiPara(10);
    MessageScript mensagens;
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 1));
        noItem(g.B_Modifica, [&](ItemEditor &ed) {
            EXPECT_EQ(ed.Q_Pauta->RecordCount(), 2);
            // A product of another group, no product at all, and one of this group. The refused
            // ones come first, so the single accepted save is also the only row added.
            for (const auto &[codigo, aceito] : {std::pair{"20001", false}, std::pair{"", false}, std::pair{"10002", true}}) {
                SCOPED_TRACE(codigo);
                ModalScript modal;
                bool gravou = false;
                modal.then([&](QDialog &d) {
                    auto &p = dynamic_cast<TF_DetailGrid5 &>(d);
                    auto *campo = d.findChild<TDBEdit *>("DBEdit_CODIGO_PRODUTO");
                    digita(campo, codigo);
                    gravou = grava(p);
                    // A refused save leaves the dialog open. It has to be closed here, or the
                    // click that opened it would never return.
                    if (d.isVisible())
                        fecha(d, *p.MainTable);
                });
                ed.B_AdicionaPauta->Click();
                EXPECT_EQ(gravou, aceito);
            }
        });
    });
    // The messages are not cleared between the products, so both refusals are looked up together
    // after the loop.
    EXPECT_TRUE(mensagens.texts().contains("O produto informado não pertence a este Grupo de Icms!"));
    EXPECT_TRUE(mensagens.texts().contains("Por favor informe um produto!"));
    // The price list began with two products, 10010 and 10011; only 10002 is added, and neither of
    // the refused codes leaves a row behind.
    EXPECT_EQ(scalar("SELECT string_agg(p.codigo_produto::text, ',' ORDER BY p.codigo_produto)"
                     " FROM orvik_ven.item_grupo_icms_produto_pauta x JOIN orvik_ven.produto p USING (sequencial_produto)"
                     " WHERE x.sequencial_item_grupo_icms = 1"),
              "10002,10010,10011");
}

// The copy of an item: refused for a destination and category the group
// already has, refused for an inactive category, otherwise one new row with
// the source's note and flags and nothing of its DIFAL or taxes.
TEST_F(IcmsTest, CopiaDeItem)
{
    abreLista();
    vaiPara(10);
    MessageScript mensagens;
    // One attempt at copying: the destination and category typed over the source's own, and the
    // message expected. An empty message means that the copy must succeed.
    struct Caso {
        const char *nome;
        QString destino;
        double categoria;
        QString mensagem;
    };
    // The first case differs from the existing item in its nature only (5.101) and is still
    // refused, so the nature is no part of what makes an item unique in its group.
    const Caso casos[] = {
        {"mesmo destino e categoria, outra natureza", "DE", 1, "Item Grupo ICMS já existe! Por favor, verifique!"},
        {"categoria desativada", "NE", 6, "Atenção! Esta categoria está desativada!"},
        {"novo destino", "NE", 1, ""},
    };
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
        // With no row selected the button must only complain; no dialog is scripted for this
        // click.
        g.DBGrid_Itens->clearSelection();
        mensagens.clear();
        g.B_Copiar->Click();
        EXPECT_TRUE(mensagens.texts().contains("Selecione um registro!!!"));
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // Each case returns to item 2, because the source of the copy is the selected row and
            // the list may stand elsewhere after the previous attempt.
            ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
            // RecNo counts from 1 and the grid's rows from 0, so record 2 is row 1.
            g.DBGrid_Itens->selectRow(g.Q_Itens->RecNo() - 1);
            mensagens.clear();
            ModalScript modal;
            bool fechou = false;
            modal.then([&](QDialog &d) {
                auto &copia = dynamic_cast<TF_Grupo_Icms_Detalhe_Copiar &>(d);
                // The dialog opens filled with the destination and nature of the source, which
                // shows that the selected row was the one handed over.
                EXPECT_EQ(copia.Edit_Destino->text(), "FE");
                EXPECT_EQ(copia.Edit_Natureza->text(), "6,101");
                copia.Edit_Destino->setText(c.destino);
                copia.NumEdit_Categoria->SetValue(c.categoria);
                // The nature is typed key by key over the selected text, not set, because the
                // point is the keyboard handling: the dot typed in "5.101" must appear as a comma.
                copia.Edit_Natureza->setFocus();
                copia.Edit_Natureza->selectAll();
                QTest::keyClicks(copia.Edit_Natureza, "5.101");
                EXPECT_EQ(copia.Edit_Natureza->text(), "5,101");
                foto(copia, "copia");
                copia.B_Copiar->Click();
                // A successful copy closes the dialog by itself and a refused one leaves it open;
                // in that case it is cancelled here so that the click below can return.
                fechou = !copia.isVisible();
                if (copia.isVisible())
                    copia.done(mrCancel);
            });
            g.B_Copiar->Click();
            EXPECT_EQ(fechou, c.mensagem.isEmpty());
            if (!c.mensagem.isEmpty()) {
                EXPECT_TRUE(mensagens.texts().contains(c.mensagem)) << mensagens.texts().join(" | ").toStdString();
            }
        }
        // Three items before and four now: of the three attempts only the last added a row.
        EXPECT_EQ(g.Q_Itens->RecordCount(), 4);
    });
    // Reads the copy as one line: nature 5.101, category 1, rate 12, the note, the commission flag
    // 1, then 0 for DIFAL and 0 taxes. The source has a DIFAL rate of 12 and two taxes, so both
    // zeros show what is left behind.
    EXPECT_EQ(scalar("SELECT codigo_natureza_operacao || ' ' || sequencial_categoria_pedido || ' ' || aliquota || ' '"
                     " || observacao || ' ' || gera_comissao || ' ' || aliquota_interna_dest_difal || ' '"
                     " || (SELECT count(*) FROM orvik_ven.item_grupo_icms_imposto t"
                     "     WHERE t.sequencial_item_grupo_icms = i.sequencial_item_grupo_icms)"
                     " FROM orvik_ven.item_grupo_icms i WHERE destino = 'NE'"),
              "5.101 1 12 Operação interestadual. 1 0 0");
}

// Opening an item and leaving it untouched asks nothing and writes nothing.
TEST_F(IcmsTest, ItemSemAlteracaoFechaSemPergunta)
{
    abreLista();
    vaiPara(10);
    // One collector spans all three items, so a question from any of them fails the test at the
    // end, with its text.
    MessageScript mensagens;
    for (int item : {1, 2, 3}) {
        SCOPED_TRACE(item);
        noGrupo(lista->B_Altera, [&](Grupo &g) {
            ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", item));
            noItem(g.B_Modifica, [&](ItemEditor &ed) { ed.B_Sair->Click(); });
        });
    }
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(" | ").toStdString();
}

// The five radio groups of a stored item show what the row holds, and a save
// writes back what was read.
TEST_F(IcmsTest, RadiosMostramEGravamOValorGuardado)
{
    // One set of stored codes and the button each of them must select. The indices follow the
    // order of the codes in the struct, which is also the order of the radios below.
    struct Caso {
        QString documento, fundo, consumidor, naoContribuinte, motivo;
        int indices[5];
    };
    // The index is the position of a code among its buttons, not the code itself: for the last
    // group "9" is button 1 and "1" is button 0.
    const Caso casos[] = {
        {"G", "G", "N", "U", "9", {0, 0, 0, 0, 1}},
        {"D", "P", "D", "U", "1", {1, 1, 2, 0, 0}},
    };
    // The columns are joined in the same order as the codes of a case, so the stored row can be
    // compared with one string.
    const QString colunas = "tipo_documento_icmsst_antec || tipo_fundo_pobreza_difal || forma_difal_consumidor_final"
                            " || forma_difal_nao_contribuinte || motredadrem";
    abreLista();
    vaiPara(10);
    for (const Caso &c : casos) {
        // Each code is a single character, so the string doubles as a table: character i belongs
        // to radio i. The first case gives "GGNU9".
        const QString guardado = c.documento + c.fundo + c.consumidor + c.naoContribuinte + c.motivo;
        SCOPED_TRACE(guardado.toStdString());
        exec(QStringLiteral("UPDATE orvik_ven.item_grupo_icms SET tipo_documento_icmsst_antec = '%1',"
                            " tipo_fundo_pobreza_difal = '%2', forma_difal_consumidor_final = '%3',"
                            " forma_difal_nao_contribuinte = '%4', motredadrem = %5, codigo_dae = '77'"
                            " WHERE sequencial_item_grupo_icms = 2")
                 .arg(c.documento, c.fundo, c.consumidor, c.naoContribuinte, c.motivo));
        MessageScript mensagens;
        noGrupo(lista->B_Altera, [&](Grupo &g) {
            ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
            noItem(g.B_Modifica, [&](ItemEditor &ed) {
                TDBRadioGroup *const radios[] = {
                    ed.DBRadioGroup_TIPO_DOCUMENTO_ICMSST_ANTEC, ed.DBRadioGroup_TIPO_FUNDO_POBREZA_DIFAL,
                    ed.DBRadioGroup_FORMA_DIFAL_CONSUMIDOR_FINAL, ed.DBRadioGroup_FORMA_DIFAL_NAO_CONTRIBUINTE,
                    ed.DBRadioGroup_MOTREDADREM};
                for (int i = 0; i < 5; ++i) {
                    EXPECT_EQ(radios[i]->ItemIndex(), c.indices[i]) << radios[i]->objectName().toStdString();
                    // The value is checked besides the index, since it is the value that a save
                    // writes back.
                    EXPECT_EQ(radios[i]->Value(), guardado.mid(i, 1)) << radios[i]->objectName().toStdString();
                }
                // Saved untouched, then saved with another field changed.
                EXPECT_TRUE(grava(ed));
            });
            // The item is opened a second time, so the next save starts from what the untouched
            // save left in the table.
            ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
            noItem(g.B_Modifica, [&](ItemEditor &ed) {
                // The table must be in edit state before a field can be set directly; here no
                // typing in a control has put it there.
                ed.MainTable->Edit();
                poe(*ed.MainTable, "OBSERVACAO", "Conferido.");
                EXPECT_TRUE(grava(ed)) << mensagens.texts().join(" | ").toStdString();
            });
        });
        // Both saves are judged together: the first case must read "GGNU9 Conferido.", with all
        // five codes as they were and only the note changed.
        EXPECT_EQ(scalar("SELECT " + colunas + " || ' ' || observacao FROM orvik_ven.item_grupo_icms"
                         " WHERE sequencial_item_grupo_icms = 2"),
                  guardado + " Conferido.");
    }
}

// With the Simples Nacional exception unticked the deferred share still
// follows its tax situation.
TEST_F(IcmsTest, DiferimentoSimplesNacionalPelaSituacao)
{
    abreLista();
    vaiPara(10);
    // The exception is off in both passes and only the stored situation differs, so it alone
    // decides whether the deferred share is open.
    for (const auto &[cst, habilitado] : {std::pair{"051", true}, std::pair{"000", false}}) {
        SCOPED_TRACE(cst);
        exec(QStringLiteral("UPDATE orvik_ven.item_grupo_icms SET possui_excec_simples_nacional = 0,"
                            " cst_simples_nacional = '%1' WHERE sequencial_item_grupo_icms = 2")
                 .arg(cst));
        noGrupo(lista->B_Altera, [&](Grupo &g) {
            ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 2));
            noItem(g.B_Modifica, [&](ItemEditor &ed) {
                ed.PageControl1->setCurrentWidget(ed.TS_SimplesNacional);
                EXPECT_FALSE(ed.DBCheckBox_POSSUI_EXCEC_SIMPLES_NACIONAL->isChecked());
                // The situation itself stays locked while the exception is unticked, yet its
                // stored value still governs the deferred share: open for 051, closed for 000.
                EXPECT_FALSE(ed.DBEdit_CST_SIMPLES_NACIONAL->isEnabled());
                EXPECT_EQ(ed.DBEdit_ICMS_DIFERIDO_SIMPLES_NACIONAL->isEnabled(), habilitado);
            });
        });
    }
}

// At their default sizes the group and item editors show every tab title and
// every column title whole.
TEST_F(IcmsTest, EditoresLegiveisNoTamanhoPadrao)
{
    abreLista();
    vaiPara(10);
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        // Each window is checked inside its own callback, while it is open, and without being
        // resized first. The group is checked before an item editor opens over it.
        ConfereLegivel(g);
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 1));
        noItem(g.B_Modifica, [&](ItemEditor &ed) { ConfereLegivel(ed); });
    });
}
