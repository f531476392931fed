// The standalone-note editor's tabs: the items through the item form's
// opener, the titles, the tax summary with its row dialog, the containers,
// the referenced documents with their chooser, and the header lookups.
#include "notes_out/tests/NotaAvulsaFixture.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/U_DetailGrid2.h"
#include "notes_out/avulsa/FormularioItemNota.h"

#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::Mostra;
using notes_out::testing::NotaAvulsa;
namespace avulsa = notes_out::avulsa;

namespace {

// A record editor of the editor's items standing in for the item form: one
// description field; its save writes the row and runs the commit hook.
class ItemDeTeste : public TF_DetailGrid2 {
public:
    explicit ItemDeTeste(TF_Nota_Avulsa_Detalhe &editor) : TF_DetailGrid2(&editor)
    {
        FormKit kit(this, "ItemDeTeste");
        Descricao = kit.Make<TDBEdit>(this, "Descricao", Bind{editor.DS_Item_Servico, "DESCRICAO"});
        static_cast<QVBoxLayout *>(layout())->addWidget(Descricao);
    }
    TDBEdit *Descricao = nullptr;
};

class FormularioDeTeste : public avulsa::FormularioItemJanela {
public:
    explicit FormularioDeTeste(TF_Nota_Avulsa_Detalhe &editor) : FormularioItemJanela(CreateForm<ItemDeTeste>(editor)) {}
    void DefineTotalProdutosNota(double total) override { totalProdutos = total; }
    static inline double totalProdutos = -1;
};

class NotaAvulsaItens : public NotaAvulsa {
protected:
    void TearDown() override
    {
        NotaAvulsa::TearDown();
        avulsa::RegistraFormularioItemNota({});
    }
};

TEST_F(NotaAvulsaItens, WithoutTheItemFormTheStandInSaysSoAndChangesNothing)
{
    Nota(1, 1);
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        EXPECT_NE(dynamic_cast<avulsa::FormularioItemNotaProvisorio *>(&e.FormularioItem()), nullptr);
        e.PageControl1->setCurrentWidget(e.TabSheetItens);
        MessageScript messages;
        messages.answer(mrOk);
        e.B_AdicionaItem->Click();
        EXPECT_EQ(messages.texts(),
                  QStringList{"O formulário de itens da nota não está instalado: nenhum item foi alterado."});
        EXPECT_EQ(static_cast<avulsa::FormularioItemNotaProvisorio &>(e.FormularioItem()).TotalProdutosNota(), 100);
        // Without items there is nothing to change or delete.
        EXPECT_FALSE(e.B_ModificaItem->isEnabled());
        EXPECT_FALSE(e.B_ExcluiItem->isEnabled());
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), "0");
}

TEST_F(NotaAvulsaItens, TheRegisteredItemFormAddsChangesAndDeletesWithTheEditorsHookInsideItsSave)
{
    avulsa::RegistraFormularioItemNota(
        [](TF_Nota_Avulsa_Detalhe &e) { return std::make_unique<FormularioDeTeste>(e); });
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1");
    Nota(1, 1, {}, "total_produtos = 250");
    TF_Nota_Avulsa &l = Lista();
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        auto *item = static_cast<ItemDeTeste *>(static_cast<FormularioDeTeste &>(e.FormularioItem()).Janela());
        ASSERT_NE(item, nullptr);
        e.PageControl1->setCurrentWidget(e.TabSheetItens);
        // Add: the item form's new record; the hook regenerates the tax summary of an NF-e company.
        {
            ModalScript modal;
            modal.then([&](QDialog &d) {
                EXPECT_EQ(&d, item);
                EXPECT_TRUE(e.FormularioItem().Exibindo());
                item->Descricao->setFocus();
                digita(item->Descricao, "Carne bovina");
                item->MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(5.101);
                item->MainTable->FieldByName("BASE_CALCULO_ICMS").SetValue(1000);
                item->MainTable->FieldByName("ALIQUOTA_ICMS_NFE").SetValue(12);
                item->MainTable->FieldByName("VALOR_ICMS_NFE").SetValue(120);
                item->B_GravaClick(nullptr);
            });
            e.B_AdicionaItem->Click();
        }
        EXPECT_EQ(FormularioDeTeste::totalProdutos, 250);
        EXPECT_FALSE(e.FormularioItem().Exibindo());
        EXPECT_EQ(scalar("SELECT descricao FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = 1"),
                  "Carne bovina");
        EXPECT_EQ(scalar("SELECT imposto_debitado FROM orvik_fis.tributacao_saida WHERE sequencial_nota_saida = 1"),
                  "120.00");
        EXPECT_EQ(e.Q_Item_Servico->RecordCount(), 1);
        EXPECT_TRUE(e.B_ModificaItem->isEnabled());
        EXPECT_FALSE(e.DBEdit17->isEnabled());
        // Change through a double click on the grid.
        {
            ModalScript modal;
            modal.then([&](QDialog &) {
                item->Descricao->setFocus();
                digita(item->Descricao, "Sebo");
                item->B_GravaClick(nullptr);
            });
            e.DBGrid_Itens->OnDblClick(nullptr);
        }
        EXPECT_EQ(scalar("SELECT descricao FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = 1"), "Sebo");
        // Delete after the question; the hook runs again and finds no item.
        {
            MessageScript messages;
            messages.answer(mrYes);
            e.B_ExcluiItem->Click();
        }
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), "0");
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fis.tributacao_saida"), "0");
        EXPECT_FALSE(e.B_ExcluiItem->isEnabled());
    });
}

} // namespace
