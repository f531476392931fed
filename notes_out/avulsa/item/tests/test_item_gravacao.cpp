// An item saved from the item form: the editor's check with the failing
// field brought forward; deleting an item.
#include "framework/db/Errors.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::ItemFixture;

namespace {

class ItemGravacao : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil');
UPDATE orvik_fis.empresa SET id_pais = 1;
UPDATE orvik_ven.parametros SET utiliza_nfe = 1;
UPDATE orvik_mat.almoxarifado SET codigo_empresa = 7;
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, cfop_combustivel)
  VALUES (6.656, 'Combustível fora do estado', 'S', 'FE', 1);
INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (100, 'Abate', 1), (101, 'Antigo', 0);
INSERT INTO orvik_fis.bem (id_bem, codigo_bem, descricao) VALUES (71, 'B-71', 'Balança'), (72, 'B-72', 'Câmara');
)SQL");
    }
    void ItemValido(qint64 id, qint64 nota, const QString &extra = {})
    {
        ItemGravado(id, nota,
                    QStringLiteral("tipo = 'P', codigo_produto = 100, sequencial_produto = 1000, codigo_material = 500, "
                                   "descricao = 'Picanha', codigo_unidade_medida = 'KG', quantidade = 1, peso = 2, "
                                   "valor_unitario = 10, valor_total = 20, codigo_situacao_tributaria = '000', icms = 12, "
                                   "codigo_natureza_operacao = 6.102, situacao_tributaria_ipi = '50', "
                                   "situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01'"));
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_mat.item_nota_servico SET %1 WHERE sequencial_item_nota_servico = %2")
                     .arg(extra)
                     .arg(id));
    }
};

} // namespace

TEST_F(ItemGravacao, TheItemCheckRefusesWithItsMessageAndBringsTheFieldForward)
{
    struct Caso {
        const char *nome;
        const char *preparo;   // SQL run before the item is opened
        const char *item;      // the stored item's columns
        int categoria;
        const char *mensagem;  // null: saved
        const char *campo;     // the control that takes the focus
    };
    const Caso casos[] = {
        {"deferral of 100 %", "", "icms_diferido = 100", 1, nullptr, nullptr},
        {"deferral above 100 %", "", "icms_diferido = 100.01", 1,
         "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", "DBEdit_ICMS_DIFERIDO"},
        {"negative deferral", "", "icms_diferido = -0.01", 1,
         "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
         "DBEdit_ICMS_DIFERIDO"},
        {"unknown ICMS situation", "", "codigo_situacao_tributaria = '999'", 1,
         "Situação tributária do ICMS não informada ou inválida!", "DBEdit25"},
        {"unknown Rubro abroad", "UPDATE orvik.config_orvik SET codigo_pais_empresa = 5860",
         "codigo_situacao_tributaria = '999'", 1, "Rubro não informado ou inválido!",
         "DBEdit_CODIGO_SITUACAO_TRIBUTARIA_IVA"},
        {"nature of the state", "", "codigo_natureza_operacao = 5.102", 1,
         "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", "DBEdit15"},
        {"fuel nature without ANP code", "", "codigo_natureza_operacao = 6.656", 1,
         "A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um "
         "código ANP cadastrado. Por favor verifique!",
         "DBEdit15"},
        {"inactive cost object", "", "codigo_objeto_custo_bem = 101", 6, "Objeto de Custo não está ativo! ",
         "DBEdit_CODIGO_OBJETO_CUSTO_BEM"},
        {"warehouse without the material", "", "codigo_almoxarifado = 1", 1,
         "Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.",
         "DBEdit_CODIGO_ALMOXARIFADO"},
        {"more assets than items",
         "INSERT INTO orvik_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem) "
         "VALUES (1, 1, 71), (2, 1, 72)",
         "", 4, "A quantidade de bens não pode ser menor que a quantidade total de itens!", "DBEdit_QUANTIDADE"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM orvik_mat.item_nota_servico_bem; DELETE FROM orvik_mat.item_nota_servico;"
             "DELETE FROM orvik_mat.nota_saida; UPDATE orvik.config_orvik SET codigo_pais_empresa = 55");
        Nota(1, c.categoria, 20);
        ItemValido(1, 1, QString::fromUtf8(c.item));
        if (*c.preparo)
            exec(QString::fromUtf8(c.preparo));
        NovaLista();
        MessageScript mensagens;
        QString foco;
        Item(1, 1, [&](TF_Nota_Avulsa_Detalhe_Item &f) {
            f.MainTable->FieldByName("DESCRICAO").SetAsString(QStringLiteral("Picanha maturada"));
            if (c.mensagem) {
                EXPECT_ANY_THROW(f.B_GravaClick(nullptr));
                settle();
                EXPECT_TRUE(f.isVisible());
                QWidget *campo = f.findChild<QWidget *>(QString::fromLatin1(c.campo));
                ASSERT_TRUE(campo);
                EXPECT_TRUE(campo->hasFocus()) << (f.focusWidget() ? f.focusWidget()->objectName().toStdString() : "");
                EXPECT_TRUE(campo->isVisible());
            } else {
                f.B_GravaClick(nullptr);
                EXPECT_FALSE(f.isVisible());
            }
        });
        if (c.mensagem)
            EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8(c.mensagem));
        else
            EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(scalar("SELECT descricao FROM orvik_mat.item_nota_servico"),
                  c.mensagem ? "Picanha" : "Picanha maturada");
    }
}

TEST_F(ItemGravacao, DeletingTheLastItemTakesItsExportLinksAndFreesTheCategory)
{
    Nota(1, 1, 20);
    ItemValido(1, 1);
    exec("INSERT INTO orvik_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, "
         "quantidade_exportada) VALUES (1, 1, 1), (2, 1, 0.5)");
    TF_Nota_Avulsa &l = Lista();
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 1));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
        EXPECT_FALSE(e.DBEdit17->isEnabled());
        MessageScript mensagens;
        mensagens.answer(mrYes);
        e.ItemClick(notes_out::avulsa::OperacaoItemNota::Exclui);
        EXPECT_EQ(e.Q_Item_Servico->RecordCount(), 0);
        EXPECT_TRUE(e.DBEdit17->isEnabled());
        EXPECT_TRUE(e.B_Categoria->isEnabled());
        e.MainTable->Cancel();
        e.done(mrCancel);
    });
    l.Detalhe()->AlteraRegistro(*l.Q_Nota_Saida);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_servico"), "0");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.item_nota_exportacao"), "0");
}
