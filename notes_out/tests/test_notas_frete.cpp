// The notes a bill carries: one model per bill, a paper note always a third
// party's, the panels and the clearing of the editor, the own note's access
// key, and a note added to a new bill storing the bill first.
#include "FreteFixture.h"

#include "framework/testing/Pictures.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/U_Frete_CTRC_Nota.h"

#include <QGroupBox>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::FreteTest;

namespace {

class NotasFrete : public FreteTest {
protected:
    QString Notas(qint64 frete)
    {
        return scalar(QStringLiteral("SELECT string_agg(modelo_nf || ':' || nota_fiscal_propria || ':' || "
                                     "COALESCE(numero_documento::text, '') || ':' || COALESCE(chave_acesso_nfe, ''), "
                                     "',' ORDER BY id_frete_ctrc_nota) FROM orvik_pec.frete_ctrc_nota "
                                     "WHERE id_frete_ctrc = %1")
                          .arg(frete));
    }
    // Runs `passo` in the note editor opened by the detail's add button on bill `frete`.
    void NovaNota(qint64 frete, const std::function<void(TF_Frete_CTRC_Nota &)> &passo,
                  const std::function<void(TF_Fretes_CTRC_Detalhe &)> &antes = {})
    {
        ModalScript modal;
        Detalhe(
            frete,
            [&](TF_Fretes_CTRC_Detalhe &e) {
                if (antes)
                    antes(e);
                modal.then([&](QDialog &d) {
                    auto &n = static_cast<TF_Frete_CTRC_Nota &>(d);
                    ativa(&n);
                    passo(n);
                    if (n.isVisible()) {
                        n.MainTable->Cancel();
                        n.done(mrCancel);
                    }
                });
                e.PageControl1->setCurrentWidget(e.TS_Nota);
                clica(e.B_IncluiNota);
            },
            &modal);
    }
};

TEST_F(NotasFrete, ABillKeepsOneModelAndAPaperNoteIsAThirdPartys)
{
    Frete(1, 101);
    Frete(2, 102);
    NotaTransportada(50, 1, "55");
    MessageScript messages;
    // A paper note on a bill that carries an NF-e is refused and stays in the editor.
    NovaNota(1, [&](TF_Frete_CTRC_Nota &n) {
        Query &q = *n.MainTable;
        EXPECT_EQ(q.FieldByName("MODELO_NF").AsString(), "55");
        EXPECT_EQ(q.FieldByName("NOTA_FISCAL_PROPRIA").AsInteger(), 1);
        EXPECT_EQ(q.FieldByName("ID_FRETE_CTRC").AsInteger(), 1);
        q.FieldByName("MODELO_NF").SetAsString("1A");
        q.FieldByName("NUMERO_DOCUMENTO").SetValue(777);
        clica(n.B_Grava);
        EXPECT_TRUE(n.isVisible());
        EXPECT_EQ(q.State(), DataSetState::Insert);
    });
    ASSERT_NE(messages.last(), nullptr);
    EXPECT_EQ(messages.last()->text,
              QStringLiteral("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a "
              "espécie NFe!\rSomente é possível inserir notas com a mesma espécie."));
    EXPECT_EQ(Notas(1), "55:1:123:");

    // The first note of a bill may be a paper note; a checked own box does not make it the company's.
    messages.clear();
    NovaNota(2, [&](TF_Frete_CTRC_Nota &n) {
        Query &q = *n.MainTable;
        q.FieldByName("MODELO_NF").SetAsString("1A");
        EXPECT_TRUE(n.Panel_Papel->isVisible());
        EXPECT_FALSE(n.Panel_NFe->isVisible());
        q.FieldByName("NOTA_FISCAL_PROPRIA").SetAsInteger(1);
        q.FieldByName("NUMERO_DOCUMENTO").SetValue(888);
        q.FieldByName("VALOR_PRODUTOS").SetValue(900.5);
        q.FieldByName("VALOR_TOTAL_NF").SetValue(1000);
        clica(n.B_Grava);
        EXPECT_FALSE(n.isVisible());
    });
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(Notas(2), "1A:0:888:");
    // ... and then an NF-e is refused with the paper note's description.
    NovaNota(2, [&](TF_Frete_CTRC_Nota &n) {
        n.MainTable->FieldByName("CHAVE_ACESSO_NFE").SetAsString("5");
        clica(n.B_Grava);
        n.MainTable->Cancel();
        n.done(mrCancel);
    });
    EXPECT_TRUE(messages.last()->text.contains(QStringLiteral("com a espécie NF Modelo 1A!\r")));
    EXPECT_EQ(Notas(2), "1A:0:888:");
}

TEST_F(NotasFrete, TheSpeciesClearsWhatWasTypedAndTheOwnBoxSwitchesPanels)
{
    Frete(1, 101);
    NovaNota(1, [&](TF_Frete_CTRC_Nota &n) {
        Query &q = *n.MainTable;
        EXPECT_TRUE(n.Panel_Propria->isVisible());
        EXPECT_FALSE(n.Panel_Terceiros->isVisible());
        q.FieldByName("NUMERO_DOCUMENTO").SetValue(55);
        q.FieldByName("SERIE").SetAsString("1");
        // Another issuer: the key panel, with what was typed kept.
        q.FieldByName("NOTA_FISCAL_PROPRIA").SetAsInteger(0);
        EXPECT_FALSE(n.Panel_Propria->isVisible());
        EXPECT_TRUE(n.Panel_Terceiros->isVisible());
        EXPECT_EQ(q.FieldByName("NUMERO_DOCUMENTO").AsInteger(), 55);
        // A change of species clears it.
        q.FieldByName("MODELO_NF").SetAsString("1A");
        EXPECT_TRUE(q.FieldByName("NUMERO_DOCUMENTO").IsNull());
        EXPECT_TRUE(q.FieldByName("SERIE").IsNull());
        SavePicture(&n, "nota_frete_papel");
        q.FieldByName("MODELO_NF").SetAsString("55");
        q.FieldByName("NOTA_FISCAL_PROPRIA").SetAsInteger(1);
        SavePicture(&n, "nota_frete_propria");
    });
}

TEST_F(NotasFrete, AnOwnNoteTakesItsAccessKeyByTheChosenNoteOrByNumber)
{
    Frete(1, 101);
    exec(R"SQL(
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, id_nota_fiscal) VALUES
  (71, 1, 4321, '1', 1), (72, 2, 4321, '1', 2), (73, 1, 999, '1', 3);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida, numero_documento, situacao, forma_emissao,
                                   chave_acesso) VALUES
  (1, 71, 4321, 'A', 1, 'CHAVE-EMPRESA-1'), (2, 72, 4321, 'A', 1, 'CHAVE-EMPRESA-2'), (3, 73, 999, 'C', 1, 'CHAVE-CANCELADA');
)SQL");
    ModalScript *lookup = nullptr;
    NovaNota(1, [&](TF_Frete_CTRC_Nota &n) {
        Query &q = *n.MainTable;
        // Typed: the bill company's note of that number.
        digita(n.DBEdit_NOTA_SAIDA, "4321");
        tabFrom(n.DBEdit_NOTA_SAIDA);
        EXPECT_EQ(q.FieldByName("CHAVE_ACESSO").AsString(), "CHAVE-EMPRESA-1");
        EXPECT_TRUE(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull());
        // Chosen in the lookup (authorised notes only): that very note, whatever its company.
        ModalScript escolha;
        lookup = &escolha;
        escolha.then([](QDialog &d) {
            Query *p = F_PesquisaGlobal2->Query;
            EXPECT_EQ(p->RecordCount(), 2);
            ASSERT_TRUE(p->Locate("Sequencial", 72));
            d.done(mrOk);
        });
        clica(n.B_NotaSaida);
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger(), 72);
        EXPECT_EQ(q.FieldByName("NUMERO_DOCUMENTO").AsInteger(), 4321);
        EXPECT_EQ(q.FieldByName("CHAVE_ACESSO").AsString(), "CHAVE-EMPRESA-2");
        clica(n.B_Grava);
    });
    ASSERT_NE(lookup, nullptr);
    EXPECT_EQ(scalar("SELECT sequencial_nota_saida FROM orvik_pec.frete_ctrc_nota WHERE id_frete_ctrc = 1"), "72");
}

TEST_F(NotasFrete, ANoteAddedToANewBillStoresTheBillFirst)
{
    MessageScript messages;
    qint64 novo = 0;
    NovaNota(
        0,
        [&](TF_Frete_CTRC_Nota &n) {
            // The bill is stored with its number and series before the editor opens.
            novo = n.MainTable->FieldByName("ID_FRETE_CTRC").AsInteger();
            EXPECT_EQ(scalar(QStringLiteral("SELECT numero_ctrc || serie FROM orvik_pec.frete_ctrc "
                                            "WHERE id_frete_ctrc = %1")
                                 .arg(novo)),
                      "1U");
            n.MainTable->FieldByName("NOTA_FISCAL_PROPRIA").SetAsInteger(0);
            n.MainTable->FieldByName("CHAVE_ACESSO_NFE").SetAsString("50240111111111000111550010000001231000001230");
            clica(n.B_Grava);
        },
        [](TF_Fretes_CTRC_Detalhe &e) {
            Query &f = *e.MainTable;
            f.FieldByName("ID_CIDADE_COLETA").SetValue(101);
            f.FieldByName("ID_CIDADE_ENTREGA").SetValue(100);
            f.FieldByName("TOTAL_FATURA").SetValue(5000);
            f.FieldByName("ID_ENTIDADE_REMETENTE").SetValue(10);
            f.FieldByName("ID_ENTIDADE_DESTINATARIO").SetValue(20);
            f.FieldByName("ID_NATUREZA_CARGA").SetValue(1);
            f.FieldByName("SITUACAO_TRIBUTACAO_ICMS").SetValue("000");
            f.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(6.352);
            f.FieldByName("CODIGO_VEICULO").SetValue(900);
        });
    ASSERT_GT(novo, 5000);
    EXPECT_EQ(Notas(novo), "55:0::50240111111111000111550010000001231000001230");
}

} // namespace
