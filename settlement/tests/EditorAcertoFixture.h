/*
 * Two nested test fixtures that open the list, header and editor windows on a seeded database and
 * press their buttons. The first seeds an order ready to be settled; its helpers open the windows
 * and run a test's function inside the modal editor. The second adds a settlement, and helpers
 * that link notes to it and edit it. Dialog and message scripts have to be in place before a
 * button is clicked, because the dialog is answered while the click is still running. The helpers
 * open the windows, not the setup, so a test can add rows first.
 */
#pragma once
// The settlement editor as a user drives it from the header: an individual's
// order with one priced lot of 10 heads and its producer note
// (ItemFaturamentoDetalheTest), and a legal entity's settlement 50 of that
// lot with its notes (NotasAcertoTest).
#include "FaturamentoFixture.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <functional>
#include <memory>
#include <vector>

namespace settlement::testing {

using namespace orvik;
using namespace orvik::testing;

class ItemFaturamentoDetalheTest : public settlement::testing::FaturamentoFixture {
protected:
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        // Order 1 of the rancher (code 110) from property 100, one lot of 10
        // heads priced 20 on 2500 kg, a producer note of the property.
        exec("INSERT INTO orvik.config_orvik (empenho_a_vista, empenho_a_prazo) VALUES (1, 2);"
             "INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade, "
             "imprime_nota_devolucao, forma_pgto_sefaz) VALUES (5, 'Compra de Gado', 'F', 1, '15');"
             "UPDATE orvik_pec.parametros SET categoria_a_prazo = 5 WHERE codigo_empresa = 1;"
             "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (700, 'Pecuarista', 10);"
             "INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('GO', 'Goiás', 'CO');"
             "INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1),"
             "  (2, 'IPI', 1), (9, 'Funrural', 1);");
        // No producer note from the builder: the one inserted below takes the same key 1 and also
        // carries the property, the owner and an ICMS rate.
        ordem(1, false);
        // The receipt, its item and the pen row lead from order 1 to lot 1 and carry its 10 heads.
        // The sequence is set to return 41 next, so the first settlement a test creates has a
        // known key, apart from settlement 50 of the derived fixture.
        exec("UPDATE orvik_pec.lote_abate SET situacao_lote = 'C' WHERE id_lote_abate = 1;"
             "INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural)"
             "  VALUES (1, 1, 100);"
             "INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, "
             "  id_especie_gado, quantidade) VALUES (1, 1, 1, 10);"
             "INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado,"
             "  numero_curral, quantidade) VALUES (1, 1, 1, 'C1', 10);"
             "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade,"
             "  quantidade_acerto, peso, peso_liquido, valor_unitario, id_especie_gado_nota) VALUES"
             "  (1, 1, 'M', 10, 10, 2500, 2500, 20, 1);"
             "INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate,"
             "  id_propriedade_rural, id_entidade, numero_nota, aliquota_icms) VALUES (1, 1, 1, 100, 10, '501', 12);"
             "SELECT setval('orvik_pec.sq_acerto', 41, false)");
    }
    void TearDown() override
    {
        // Header before list, as the header was created on the list; a test that never opened the
        // windows leaves both null.
        if (cabecalho)
            cabecalho->Free();
        if (lista)
            lista->Free();
        FaturamentoFixture::TearDown();
    }
    void abre()
    {
        // A test that opens the windows again gets new ones.
        if (cabecalho)
            cabecalho->Free();
        if (lista)
            lista->Free();
        lista = CreateForm<TF_FaturamentoEntrada>();
        ativa(lista);
        // The header is created from the list, so the list must stand on order 1 first.
        ASSERT_TRUE(lista->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 1));
        cabecalho = CreateForm<TF_FaturamentoDetalhe>(nullptr, lista);
        // Replaced before the window is shown, so the tests answer the CNPJ lookup themselves.
        cabecalho->ConsultaCNPJ = [](const QString &, const QString &, double) { return 0; };
        ativa(cabecalho);
        settle();
    }
    // A new settlement through the header; `noEditor` runs while it shows.
    void novo(const std::function<void(TF_ItemFaturamentoDetalhe &)> &noEditor)
    {
        // The windows must already be open: unlike editor(), this helper does not call abre().
        ModalScript modal;
        modal.then([&](QDialog &d) {
            noEditor(static_cast<TF_ItemFaturamentoDetalhe &>(d));
            // A dialog the test left open is cancelled here, so that the click can return.
            if (d.isVisible())
                d.done(mrCancel);
        });
        MessageScript mensagens;
        mensagens.answerDefaults();
        cabecalho->SpeedButton4->Click();
        // Fails when the editor did not open, and also when a second dialog appeared.
        ASSERT_EQ(modal.shown().size(), 1u);
    }
    QVariantMap acerto(int id)
    {
        return SelectRow("SELECT valor_bruto, valor_liquido, aliquota_funrural, valor_funrural, icms_origem, "
                         "valor_adiantamento, (SELECT COUNT(*) FROM orvik_pec.acerto_lote al WHERE al.id_acerto = a.id_acerto)"
                         " AS lotes FROM orvik_pec.acerto a WHERE id_acerto = :ID",
                         {{"ID", id}});
    }
    int integral() { return SelectValue("SELECT integral FROM orvik_pec.lote_abate WHERE id_lote_abate = 1").toInt(); }

    TF_FaturamentoEntrada *lista = nullptr;
    TF_FaturamentoDetalhe *cabecalho = nullptr;
};

// An NF-e access key of GO (52), December 2026, the given issuer, model 55,
// series and number, with its check digit.
inline QString chaveNFe(const QString &documento, const QString &serie, const QString &numero)
{
    // The parts are joined without padding, so the caller passes them at full width: 6 + 14
    // (issuer) + 2 + 3 (series) + 9 (number) + 9 gives 43 digits, and the check digit makes 44.
    const QString base = QStringLiteral("522612") + documento + QStringLiteral("55") + serie + numero +
                         QStringLiteral("112345678");
    // Modulus 11 from the right, with weights 2 to 9 and then 2 again: a base ending in 5678
    // starts with 8*2 + 7*3 + 6*4 + 5*5 = 86.
    int soma = 0, peso = 2;
    for (int i = base.size() - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // Remainders 0 and 1 would give 11 and 10, which are not one digit, so they become 0; a
    // remainder of 4 gives 7.
    const int resto = soma % 11;
    return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

// A legal entity's settlement (50) of the order's lot, its notes and the
// property's CNPJ; `editor` runs in the settlement's editor.
class NotasAcertoTest : public ItemFaturamentoDetalheTest {
protected:
    void SetUp() override
    {
        ItemFaturamentoDetalheTest::SetUp();
        // These rows refer to order 1, lot 1 and category 5, so the base setup has to run first.
        // State code 52 for GO agrees with the start of the keys chaveNFe() makes. Categories 7
        // and 8 are both for complements, but only 7 is active.
        exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido,"
             "  situacao_acerto, acerto_pessoa_juridica, id_propriedade_rural, sequencial_categoria_entrada)"
             "  VALUES (50, 1, CURRENT_DATE, 3256.67, 3256.67, 'C', 1, 100, 5);"
             "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (50, 50, 1);"
             "UPDATE orvik_pec.propriedade_rural SET cnpj_propriedade = '12345678000195';"
             "UPDATE orvik_mat.estado SET codigo_orgao_sefaz = 52 WHERE uf = 'GO';"
             "UPDATE orvik_pec.nota_fiscal_produtor SET valor_total = 1000, especie = 'NFP' WHERE id_nota_fiscal_produtor = 1;"
             "INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade,"
             "  ativa, nota_complemento) VALUES (7, 'Complemento', 'F', 1, 1), (8, 'Complemento Inativo', 'F', 0, 1);"
             "INSERT INTO orvik_ven.parametros (codigo_empresa, serie_materia_prima, especie_materia_prima)"
             "  VALUES (1, '2', 'NFe');"
             "UPDATE orvik_pec.parametros SET tipo_imposto_funrural = 9 WHERE codigo_empresa = 1");
        // The unique_ptr owns the search window; the global only points to it.
        F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
        pesquisa.reset(F_PesquisaGlobal5);
    }
    void TearDown() override
    {
        // Destroyed before the base teardown, and the global is cleared so that it does not point
        // at a deleted window.
        pesquisa.reset();
        F_PesquisaGlobal5 = nullptr;
        ItemFaturamentoDetalheTest::TearDown();
    }
    // A note of the settlement with its incoming note, as the server makes it.
    void nota(int id, const char *tipo, double valor, const char *extra = "NULL")
    {
        // One id serves as link key, note number and argument of the procedure. `extra` goes in
        // unquoted: a producer note's key or NULL.
        exec(QString("INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, numero_nota,"
                     " serie, especie, valor, id_nota_fiscal_produtor) VALUES (%1, 50, '%2', '%1', '1', 'NFP', %3, %4);"
                     "CALL pkg_acerto.gera_acerto_nota_fiscal(50, %1)")
                 .arg(id)
                 .arg(tipo)
                 .arg(valor)
                 .arg(extra));
    }
    // Opens the windows anew, runs `acao` in the editor of settlement 50 and hands the dialogs
    // that follow to the steps of `depois`, in order.
    void editor(std::function<void(TF_ItemFaturamentoDetalhe &)> acao, std::vector<std::function<void(QDialog &)>> depois = {})
    {
        abre();
        ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 50));
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
            acao(e);
            // The gross value the notes make, so the editor closes.
            Query &a = *cabecalho->Q_Acerto;
            // With notes of 4000 the stored gross value of 3256.67 is raised to 4000; with notes
            // of 1000 it stays.
            const double notas = cabecalho->TotalNotasPessoaJuridica(50);
            if (notas > a.FieldByName("VALOR_BRUTO").AsFloat()) {
                // `acao` may have left the dataset in edit already, so Edit() is called only from
                // browse.
                if (a.State() == DataSetState::Browse)
                    a.Edit();
                a.FieldByName("VALOR_BRUTO").SetAsFloat(notas);
            }
            MessageScript m;
            m.answerDefaults();
            if (d.isVisible())
                d.done(mrCancel);
        });
        for (auto &passo : depois)
            modal.then(passo);
        MessageScript mensagens;
        mensagens.answerDefaults();
        cabecalho->SpeedButton5->Click();
        // A step of `depois` whose dialog never appeared is still pending and fails the test.
        EXPECT_EQ(modal.pendingHooks(), 0);
    }
    int conta(const QString &sql) { return SelectValue(sql).toInt(); }

    std::unique_ptr<TF_PesquisaGlobal5> pesquisa;
};

} // namespace settlement::testing
