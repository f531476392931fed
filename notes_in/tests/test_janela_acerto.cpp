// The settlements of an automatic note as a user drives them from the editor's
// "Acerto" tab: a new settlement with its defaults and the note's entries it
// books, a refused save that writes nothing, a change that books nothing, a
// delete that keeps the other settlement's entries, the ICMS to recover that
// the note keeps when it is saved afterwards; in the dialog, the producer
// notes chosen one after the other and cleared, the lots of the settlement
// (written at once, kept after a cancel, every lot for order 0) and the
// rate and expenses hidden and shown after a second login.
#include "NotasJanelaSupport.h"

#include "framework/dialogs/U_LoginFaturamento.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/DBEdit.h"
#include "notes_in/U_NotaEntradaAcerto.h"
#include "notes_in/U_NotaEntradaDetalhe.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>


using namespace orvik;
using namespace notas_teste;

namespace {

using Editor = TF_NotaEntradaDetalhe;
using Dialogo = TF_NotaEntradaAcerto;

class AcertoTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        exec("INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CB', 'Cabeça');"
             "INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, "
             "codigo_tipo_tributacao) VALUES ('000', 'Tributada integralmente', 1);"
             "INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo, codigo_unidade_medida) "
             "VALUES (1, 'Boi', 'M', 'CB');"
             "INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1), "
             "(2, 'IPI', 1);"
             "UPDATE orvik_pec.parametros SET empenho_adiantamento = 501, empenho_funrural = 502, "
             "descricao_funrural = 'Funrural' WHERE codigo_empresa = 1;"
             "INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa) "
             "VALUES (300, 600, 'Pecuarista Um', 1);"
             "INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, "
             "inscricao_produtor) VALUES (10, 'Fazenda Boa', 300, '28.123.456-7');"
             // Order 7 paid two advances; order 8 none; order 0 stands for no order.
             "INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa, "
             "id_entidade_proprietario) VALUES (0, 'F', 1, NULL), (7, 'F', 1, 300), (8, 'F', 1, 300);"
             "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, "
             "codigo_empenho, valor) VALUES (1, 7, 601, 100), (2, 7, 602, 200);"
             "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate, "
             "sequencia) VALUES (71, 7, 1, '2026-01-05', 1), (72, 7, 1, '2026-01-06', 2), (81, 8, 1, '2026-01-07', 1);"
             // Producer notes of order 7: 123 carries 120 of ICMS on boi.
             "INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, "
             "id_propriedade_rural, numero_nota, aliquota_icms, valor_total) VALUES "
             "(1, 7, 10, '123', 12, 1000), (2, 7, 10, '456', 12, 0), (3, 7, 10, '789', 12, 0);"
             "INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, "
             "id_nota_fiscal_produtor, id_especie_gado, valor_total) VALUES (1, 1, 1, 1000);");
        // An automatic note of the property, with one cattle line.
        nota(1, 1, 11, "NFE", "1");
        exec("UPDATE orvik_mat.nota_entrada SET uf = 'MS', id_propriedade_rural = 10, id_ordem_compra_gado = 7;"
             "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, "
             "id_especie_gado, quantidade, valor_unitario, valor_total, codigo_unidade_medida, "
             "codigo_situacao_tributaria, aliquota_icms) VALUES (100, 1, 1, 10, 100, 1000, 'CB', '000', 12)");
    }

    // A stored settlement of note 1.
    void acerto(int id, int ordem, const QString &notasProdutor = {})
    {
        exec(QString("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, "
                     "id_propriedade_rural, situacao_acerto, data, valor_liquido, nota_fiscal_produtor) "
                     "VALUES (%1, %2, 1, 10, 'C', '2026-01-08', 500, %3)")
                 .arg(id)
                 .arg(ordem)
                 .arg(notasProdutor.isEmpty() ? "NULL" : "'" + notasProdutor + "'"));
    }

    // The list on its automatic notes, with note 1 current.
    void abreAutomaticas()
    {
        abre();
        lista->RadioButton2->click();
    }

    // Runs `passo`, which opens a lookup, and chooses there the row whose first
    // column reads `valor` (none: cancels); the values the lookup offered
    // (first column, in order).
    static QStringList escolhe(const QString &valor, const std::function<void()> &passo)
    {
        QStringList oferecidos;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(d);
            Query &q = *p.Query;
            for (q.First(); !q.Eof(); q.Next())
                oferecidos << q.Fields(0).AsString();
            if (!valor.isEmpty() && q.Locate(q.Fields(0).FieldName, valor))
                p.done(mrOk);
            else
                p.done(mrCancel);
        });
        passo();
        EXPECT_EQ(modal.shown().size(), 1u) << "no lookup was shown";
        return oferecidos;
    }

    QString entradas()
    {
        return scalar("SELECT COALESCE(string_agg(COALESCE(CAST(id_acerto AS text), '-') || ':' || codigo_empenho "
                      "|| '=' || valor, ' ' ORDER BY id_adiantamento_nota_entrada), '') "
                      "FROM orvik_pec.adiantamento_nota_entrada");
    }

};

// A new settlement: its defaults, a save refused by the database that writes
// nothing, then the stored row with the order's two advances and the Funrural
// as entries of the note; a change books nothing more; a second settlement on
// an order without advances books the advance empenho; deleting the first
// keeps the second's entries. The note saved afterwards keeps the ICMS to
// recover that the settlement's save computed.
TEST_F(AcertoTest, SettlementsOfTheNoteAndTheirEntries)
{
    abreAutomaticas();
    noEditor([&](Editor &ed) {
        ed.PageControl1->setCurrentWidget(ed.TS_Acerto);
        EXPECT_TRUE(ed.PageControl1->isTabVisible(ed.PageControl1->indexOf(ed.TS_Acerto)));
        EXPECT_EQ(ed.B_IncluiAcerto->toolTip(), "Inclui Item na Oferta");
        EXPECT_EQ(ed.B_AlteraAcerto->toolTip(), "Altera Item da Oferta");
        EXPECT_EQ(ed.B_ExcluiAcerto->toolTip(), "Exclui Item da Oferta");

        noDialogo<Dialogo>(ed.B_IncluiAcerto, [&](Dialogo &d) {
            EXPECT_EQ(d.windowTitle(), "Detalhes do Acerto");
            Query &a = *d.MainTable;
            EXPECT_EQ(&a, ed.Q_Acerto);
            EXPECT_EQ(a.State(), DataSetState::Insert);
            EXPECT_GT(a.FieldByName("ID_ACERTO").AsInteger(), 0);
            EXPECT_EQ(a.FieldByName("DATA").AsDateTime().date(), QDate::currentDate());
            EXPECT_FALSE(a.FieldByName("USUARIO").AsString().isEmpty());
            EXPECT_EQ(a.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 1);
            EXPECT_EQ(a.FieldByName("SITUACAO_ACERTO").AsString(), "C");
            EXPECT_EQ(a.FieldByName("ID_PROPRIEDADE_RURAL").AsInteger(), 10);
            EXPECT_EQ(d.DBText_Propriedade->text(), "Fazenda Boa");
            EXPECT_TRUE(d.DBEdit_Propriedade->isReadOnly());
            EXPECT_FALSE(d.B_Propriedade->isEnabled());
            EXPECT_TRUE(d.DBEdit_Adiantamento->isEnabled());
            EXPECT_EQ(d.Label_Funrural->text(), "Funrural");
            EXPECT_EQ(d.Label_AliquotaFunrural->text(), "Alíquota Funrural");
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_Acerto);

            a.FieldByName("VALOR_BRUTO").SetAsFloat(1350);
            a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(300);
            a.FieldByName("VALOR_FUNRURAL").SetAsFloat(50);
            a.FieldByName("VALOR_LIQUIDO").SetAsFloat(1000);
            // No order: the database refuses and nothing is written.
            EXPECT_THROW(d.B_Grava->Click(), orvik::Error);
            EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.acerto"), "0");
            EXPECT_EQ(entradas(), "");
            EXPECT_TRUE(a.UpdatesPending());

            // The order chosen in its lookup.
            QStringList ordens = escolhe("7", [&] { d.B_OrdemCompra->OnClick(d.B_OrdemCompra); });
            ordens.sort();
            EXPECT_EQ(ordens, (QStringList{"0", "7", "8"}));
            EXPECT_EQ(a.FieldByName("ID_ORDEM_COMPRA_GADO").AsInteger(), 7);
            foto(d, "nota_entrada_acerto");
            EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }), "");
        });
        const QString primeiro = scalar("SELECT id_acerto FROM orvik_pec.acerto");
        EXPECT_EQ(scalar("SELECT id_ordem_compra_gado || ' ' || valor_liquido || ' ' || situacao_acerto || ' ' || "
                         "valor_despesas || ' ' || aliquota_funrural FROM orvik_pec.acerto"),
                  "7 1000.00 C 0.00 0.0000");
        EXPECT_EQ(entradas(), primeiro + ":601=100.00 " + primeiro + ":602=200.00 " + primeiro + ":502=50.00");
        // The settlement's save set the note's ICMS to recover; the note in the
        // editor carries it.
        EXPECT_EQ(scalar("SELECT icms_rec_origem FROM orvik_mat.nota_entrada"), "120.00");
        EXPECT_EQ(ed.MainTable->FieldByName("ICMS_REC_ORIGEM").AsFloat(), 120);
        ASSERT_EQ(ed.Q_Acerto->RecordCount(), 1);
        EXPECT_EQ(ed.Q_Acerto->FieldByName("PROPRIETARIO").AsString(), "Pecuarista Um");
        EXPECT_EQ(ed.Q_Acerto->FieldByName("INSCRICAO_PRODUTOR").AsString(), "28.123.456-7");
        EXPECT_EQ(ed.Q_Acerto->FieldByName("NOTA_ENTRADA").AsInteger(), 11);
        EXPECT_EQ(ed.Q_Acerto->FieldByName("VALOR_LIQUIDO").DisplayText(), "1.000,00");
        foto(ed, "nota_entrada_aba_acerto");

        // A change (the grid's double click) books nothing more; the advance stays.
        noDialogo<Dialogo>(ed.Modifica6, [&](Dialogo &d) {
            Query &a = *d.MainTable;
            EXPECT_EQ(a.State(), DataSetState::Edit);
            EXPECT_FALSE(d.DBEdit_Adiantamento->isEnabled());
            a.FieldByName("VALOR_LIQUIDO").SetAsFloat(900);
            EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }), "");
        });
        EXPECT_EQ(scalar("SELECT valor_liquido FROM orvik_pec.acerto"), "900.00");
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.adiantamento_nota_entrada"), "3");

        // A second settlement, on an order without advances.
        noDialogo<Dialogo>(ed.Adiciona6, [&](Dialogo &d) {
            Query &a = *d.MainTable;
            a.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(8);
            a.FieldByName("VALOR_ADIANTAMENTO").SetAsFloat(80);
            EXPECT_EQ(mensagem([&] { d.B_Grava->Click(); }), "");
        });
        const QString segundo = scalar("SELECT max(id_acerto) FROM orvik_pec.acerto");
        EXPECT_EQ(ed.Q_Acerto->RecordCount(), 2);
        EXPECT_TRUE(entradas().endsWith(" " + segundo + ":501=80.00")) << entradas().toStdString();

        // Deleting the first, after its confirmation, keeps the second's entries.
        ASSERT_TRUE(ed.Q_Acerto->Locate("ID_ACERTO", primeiro.toInt()));
        {
            MessageScript mensagens;
            mensagens.answer(mrYes);
            ModalScript modal;
            modal.fallback = [](QDialog &d) { d.done(mrCancel); };
            ed.B_ExcluiAcerto->Click();
            ASSERT_TRUE(mensagens.last());
            EXPECT_EQ(mensagens.last()->text, "Deseja excluir registro?");
        }
        EXPECT_EQ(scalar("SELECT string_agg(CAST(id_acerto AS text), ',') FROM orvik_pec.acerto"), segundo);
        EXPECT_EQ(entradas(), segundo + ":501=80.00");
        EXPECT_EQ(ed.Q_Acerto->RecordCount(), 1);

        // Saving the note keeps the ICMS to recover of the remaining settlement.
        const QString icms = scalar("SELECT icms_rec_origem FROM orvik_mat.nota_entrada");
        EXPECT_EQ(mensagem([&] { ed.GravaNota(); }), "");
        EXPECT_EQ(scalar("SELECT icms_rec_origem FROM orvik_mat.nota_entrada"), icms);
    });
}

// Producer notes appended one by one (a chosen number no longer offered) and
// cleared; the settlement's lots: only the order's lots not yet in it (every
// lot for order 0), each include and remove written at once and kept when the
// dialog is cancelled; "Visualiza dados Reais" after a second login.
TEST_F(AcertoTest, ProducerNotesLotsAndTheRealData)
{
    acerto(1, 7);
    exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (900, 1, 71)");
    abreAutomaticas();
    noEditor([&](Editor &ed) {
        noDialogo<Dialogo>(ed.B_AlteraAcerto, [&](Dialogo &d) {
            Query &a = *d.MainTable;
            // Producer notes.
            const QStringList primeira =
                escolhe("123", [&] { d.B_NotaFiscalProdutor->OnClick(d.B_NotaFiscalProdutor); });
            EXPECT_EQ(primeira, (QStringList{"123", "456", "789"}));
            EXPECT_EQ(a.FieldByName("NOTA_FISCAL_PRODUTOR").AsString(), "123");
            const QStringList segunda =
                escolhe("456", [&] { d.B_NotaFiscalProdutor->OnClick(d.B_NotaFiscalProdutor); });
            EXPECT_EQ(segunda, (QStringList{"456", "789"}));
            EXPECT_EQ(a.FieldByName("NOTA_FISCAL_PRODUTOR").AsString(), "123, 456");
            const QStringList terceira =
                escolhe(QString(), [&] { d.B_NotaFiscalProdutor->OnClick(d.B_NotaFiscalProdutor); });
            EXPECT_EQ(terceira, QStringList{"789"});
            EXPECT_EQ(a.FieldByName("NOTA_FISCAL_PRODUTOR").AsString(), "123, 456");
            d.B_LimpaNotaFiscalProdutor->Click();
            EXPECT_EQ(a.FieldByName("NOTA_FISCAL_PRODUTOR").AsString(), "");
            EXPECT_EQ(d.DBEdit_NotaFiscalProdutor->text(), "");

            // Lots: lot 71 is the settlement's; the lookup offers the order's other one.
            EXPECT_EQ(d.Q_AcertoLote->RecordCount(), 1);
            const QStringList lotes = escolhe("72", [&] { d.B_IncluirLote->Click(); });
            EXPECT_EQ(lotes, QStringList{"72"});
            EXPECT_EQ(scalar("SELECT string_agg(CAST(id_lote_abate AS text), ',' ORDER BY id_lote_abate) "
                             "FROM orvik_pec.acerto_lote WHERE id_acerto = 1"),
                      "71,72");
            EXPECT_EQ(d.Q_AcertoLote->RecordCount(), 2);
            // The row was saved before (the cleared producer notes) and is back in edit.
            EXPECT_EQ(scalar("SELECT COALESCE(nota_fiscal_produtor, '-') FROM orvik_pec.acerto"), "-");
            EXPECT_EQ(a.State(), DataSetState::Edit);

            // Removing asks first; No keeps the lot.
            ASSERT_TRUE(d.Q_AcertoLote->Locate("ID_LOTE_ABATE", 72));
            for (int resposta : {int(mrNo), int(mrYes)}) {
                MessageScript mensagens;
                mensagens.answer(resposta);
                d.B_ExcluirLote->Click();
                ASSERT_TRUE(mensagens.last());
                EXPECT_EQ(mensagens.last()->text, "Deseja excluir o registro?");
            }
            EXPECT_EQ(scalar("SELECT string_agg(CAST(id_lote_abate AS text), ',') FROM orvik_pec.acerto_lote"), "71");

            // Order 0 offers every lot not in the settlement.
            a.FieldByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(0);
            const QStringList todos = escolhe(QString(), [&] { d.B_IncluirLote->Click(); });
            EXPECT_EQ(todos, (QStringList{"72", "81"}));

            // "Visualiza dados Reais": a hidden item of the lots grid's menu.
            EXPECT_FALSE(d.VisualizadadosReais1->isVisible());
            EXPECT_EQ(d.VisualizadadosReais1->shortcut(), QKeySequence("Shift+Ctrl+F12"));
            d.PageControl1->setCurrentWidget(d.TS_Lotes);
            const std::initializer_list<QWidget *> reais{d.Label_AliquotaFunrural, d.Label_Despesa,
                                                         d.DBEdit_AliquotaFunrural, d.DBEdit_Despesas};
            auto login = [&](const QString &senha) {
                ModalScript modal;
                modal.then([&](QDialog &x) {
                    auto &l = dynamic_cast<TF_LoginFaturamento &>(x);
                    l.Edit1->setText("comprador");
                    l.Edit2->setText(senha);
                    l.B_Ok->Click();
                    if (l.isVisible())
                        x.done(mrCancel);
                });
                MessageScript mensagens;
                mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrOk); };
                d.VisualizadadosReais1->Click();
            };
            auto ocultos = [&] {
                int n = 0;
                for (QWidget *w : reais)
                    n += w->isHidden() ? 1 : 0;
                return n;
            };
            EXPECT_EQ(ocultos(), 0);
            login("errada");
            EXPECT_EQ(ocultos(), 0);
            login("compra123");
            EXPECT_EQ(ocultos(), 4);
            login("compra123");
            EXPECT_EQ(ocultos(), 0);
            foto(d, "nota_entrada_acerto_lotes");
        });
        // The dialog was cancelled: the lots stay as written.
        EXPECT_EQ(scalar("SELECT string_agg(CAST(id_lote_abate AS text), ',') FROM orvik_pec.acerto_lote"), "71");
    });
}

} // namespace
