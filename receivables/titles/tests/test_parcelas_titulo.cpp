// Instalments of a receivable title through the editor's "G&erar Parcelas"
// and the instalment form: numbering with the company's separator, due dates
// by mode, the copies' state, scratch key 33, the duplicate stop, and the list
// the editor leaves behind.
#include "TituloReceberFixture.h"

#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/U_GerarParcelasContasReceber.h"

using namespace orvik;
using receivables::testing::TituloReceberTest;

namespace {

// Each run follows one path: Titulo plants the source title, setval fixes the keys to come, Gera
// drives the editor and the instalment form, and parcelas() reads the result back from the table.
// The source title has key 90, so rows above it count as instalments.
class ParcelasTitulo : public TituloReceberTest {
protected:
    void SetUp() override
    {
        TituloReceberTest::SetUp();
        exec("UPDATE orvik_fin.parametros SET separador_sufixo_parcela = '-'");
    }

    // The title `chave` split into `parcelas` with the form's mode (0 "Fixo",
    // 1 "Projeção Dias"), confirmed with `resposta`.
    void Gera(qint64 chave, int parcelas, int metodo, int resposta = mrYes)
    {
        MessageScript mensagens;
        mensagens.answer(resposta);
        ModalScript modal;
        // The handler for the instalment form is queued before b_parcela is clicked, because the
        // click opens that form and the handler has to be waiting for it.
        Edita(modal, chave, [&](TF_Titulo_Receber_Novo_Detalhe &e) {
            modal.then([&](QDialog &d) {
                auto &f = static_cast<TF_GerarParcelasContasReceber &>(d);
                // The form's own defaults are checked before they are overwritten: one instalment,
                // mode 1.
                EXPECT_EQ(f.Edit_Parcelas->Text(), "1");
                EXPECT_EQ(f.RG_Metodo->ItemIndex(), 1);
                f.Edit_Parcelas->SetText(QString::number(parcelas));
                f.RG_Metodo->SetItemIndex(metodo);
                f.B_OK->Click();
                orvik::testing::SavePicture(&f, "receivables-parcelas");
                f.done(mrOk);
            });
            e.b_parcela->Click();
            // Expected after a No and after a duplicate too, so the flag does not tell that
            // instalments were created.
            EXPECT_TRUE(e.gerou_parcela);
        });
        // Copied into the member because the script is local to this call; the next Gera replaces
        // the list.
        texts = mensagens.texts();
    }

    // One string in key order, which is the order of creation. With no row above key 90 string_agg
    // gives NULL, which the No case expects to read as empty.
    QString parcelas()
    {
        return scalar("SELECT string_agg(numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM') || ' ' || valor || ' ' "
                      "|| numero_titulo_banco || ' ' || valor_recebido || ' ' || (data_baixa IS NULL), ', ' ORDER BY "
                      "sequencial_titulo_receber) FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber > 90");
    }

    QStringList texts;
};

TEST_F(ParcelasTitulo, EveryThirtyDaysFromTheTitlesNumberOpenAndWithoutBankNumber)
{
    Titulo(90, 1, "500-1", QDate(2027, 1, 10),
           "numero_titulo_banco = '000123', valor_recebido = 40, usuario_baixa = 'caixa', codigo_tipo_baixa = 'B'");
    // The next key after setval to 100 is 101, so the three copies get 101, 102 and 103, the
    // numbers expected under key 33 below.
    exec("SELECT setval('orvik_fin.sq_titulo_receber', 100)");
    Gera(90, 3, 1);
    EXPECT_EQ(texts, (QStringList{"Confirma a criação das parcelas?", "Parcelas geradas com sucesso !"}));
    // Each due date is 30 days after the one before, not a calendar month: 10/01 gives 09/02,
    // 11/03 and 10/04. The value is repeated in each copy, not divided.
    EXPECT_EQ(parcelas(), "500-2 09/02 100.00 . 0.00 true, 500-3 11/03 100.00 . 0.00 true, "
                          "500-4 10/04 100.00 . 0.00 true");
    EXPECT_EQ(scalar("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM orvik.clausula_in_dados WHERE chave = 33"),
              "101,102,103");
    // The one row is title 90 itself; its settlement user and type must not reach the copies.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE usuario_baixa IS NOT NULL OR "
                     "codigo_tipo_baixa IS NOT NULL"),
              "1");
    // The list is left on the open titles of every company, with an empty search.
    EXPECT_TRUE(lista->CB_Abertos->Checked());
    EXPECT_FALSE(lista->CB_Liquidados->Checked());
    EXPECT_FALSE(lista->CB_Vencidos->Checked());
    EXPECT_TRUE(lista->Word_Search->Text().isEmpty());
}

TEST_F(ParcelasTitulo, NumbersModesAndRefusals)
{
    struct Caso {
        const char *nome;
        QString numero;
        int quantidade, metodo, resposta;
        QString esperado;
    };
    const Caso casos[] = {
        {"no separator: the number is the instalment", "500", 1, 1, mrYes, "501 09/02 100.00 . 0.00 true"},
        {"Fixo keeps the first due date", "700-1", 2, 0, mrYes,
         "700-2 10/01 100.00 . 0.00 true, 700-3 10/01 100.00 . 0.00 true"},
        {"No creates nothing", "800-1", 2, 1, mrNo, ""},
        {"a duplicate stops the run, the ones made stay", "600-1", 3, 1, mrYes, "600-2 09/02 100.00 . 0.00 true"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber >= 90");
        exec("DELETE FROM orvik.clausula_in_dados");
        Titulo(90, 1, c.numero, QDate(2027, 1, 10));
        // Title 91 takes number 600-3 in advance: 600-2 is created, 600-3 clashes and 600-4 is not
        // made.
        if (c.numero == "600-1")
            Titulo(91, 1, "600-3", QDate(2027, 1, 10));
        // Deleting rows does not turn a sequence back, so it is set again for each case.
        exec("SELECT setval('orvik_fin.sq_titulo_receber', 100)");
        Gera(90, c.quantidade, c.metodo, c.resposta);
        // Key 91 is above 90, so parcelas() would list this planted title among the instalments.
        exec("DELETE FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 91");
        EXPECT_EQ(parcelas(), c.esperado);
        if (c.numero == "600-1") {
            // value(1) gives an empty string when there is no second message, so the check fails
            // instead of reading out of range.
            EXPECT_EQ(texts.value(1), "Operação não permitida! Já existe um título a receber com este mesmo número, "
                                      "cliente, data emissão, espécie e empresa!");
        }
        if (c.resposta == mrNo) {
            EXPECT_EQ(texts, QStringList{"Confirma a criação das parcelas?"});
        }
    }
}

} // namespace
