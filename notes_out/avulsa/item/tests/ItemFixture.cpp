/*
 * Sets up a seeded database and drives the real forms over it, so that a test can work on one note
 * item as a user would. SetUp fills the tables, and Nota and ItemGravado add the note and item
 * rows a test needs. Item then opens the list, the note editor and the item form in turn and hands
 * the item form to the test's step. The list form is built on first use and kept in `lista` until
 * NovaLista or TearDown frees it. Rows must therefore be inserted before the Item call that uses
 * them.
 */
#include "notes_out/avulsa/item/tests/ItemFixture.h"

#include "framework/db/Database.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/FormularioItemNota.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/avulsa/FormularioItemDoEditor.h"

using namespace orvik;
using namespace orvik::testing;

namespace notes_out::testing {

// Seeds one consistent world around company 7 in MS. Customers differ by state and tax profile: 20
// to 22 are in SP, 23 is in MS and 24 is abroad. Categories 1 to 6 differ in one or more of
// operation, complement, electronic service, asset control and entry by total.
void ItemFixture::SetUp()
{
    FormsTest::SetUp();
    // Puts the real item form behind the editor's item operations; TearDown undoes it with an
    // empty registration.
    notes_out::avulsa::InstalaFormularioItemDoEditor();
    // Values differ on purpose of lookup, so a result shows its source. A category 1 item of group
    // 1 sold to SP (region SE) finds 12% with reduction 10, while the same row carries 4% for
    // simples nacional and 18% with reduction 20 and deferral 30 for a final consumer. In MS
    // (region CO) the rate is 17%. The poverty fund is 9 in the group row but 2 in the table for
    // SP and classification 1. Price table 50, named in the configuration, gives product 1000 the
    // price 30.5.
    exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf, ramo_atividade) VALUES
  (7, 'Frigorífico Sete', '77.777.777/0001-77', 'MS', 'FRIG');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 7);
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real'), (2, 'Dólar');
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional, tabela_pauta, codigo_pais_empresa)
  VALUES (0, 1, 50, 55);
INSERT INTO orvik_ven.parametros (codigo_empresa, serie, especie, controla_numeracao_nota, utiliza_nfe)
  VALUES (7, '1', 'NF', 0, 0);
INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 'CO'),
  ('SP', 'São Paulo', 'SE'), ('EX', 'Exterior', 'EX');
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa, tipo_entidade, rg_inscricao, uf, simples_nacional,
                                consumidor_final) VALUES
  (10, 'Cliente Geral', 1, 'J', '1234', 'SP', 0, 0), (11, 'Cliente Simples', 1, 'J', '1235', 'SP', 1, 0),
  (12, 'Consumidor Final', 1, 'F', 'ISENTO', 'SP', 0, 1), (13, 'Cliente Local', 1, 'J', '1236', 'MS', 0, 0),
  (14, 'Cliente Exterior', 1, 'J', NULL, 'EX', 0, 0);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, uf, id_entidade) VALUES
  (20, 'Cliente Geral', 'SP', 10), (21, 'Cliente Simples', 'SP', 11), (22, 'Consumidor Final', 'SP', 12),
  (23, 'Cliente Local', 'MS', 13), (24, 'Cliente Exterior', 'EX', 14);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
                                        nota_complemento, nota_servico_eletronica, controle_patrimonial,
                                        operacao_controle_patrimonial, lancar_item_valor_total) VALUES
  (1, 'Venda', 1, 1, 'V', 0, 0, 0, NULL, 0),
  (2, 'Serviço eletrônico', 1, 1, 'S', 0, 1, 1, 'B', 0),
  (3, 'Complemento', 1, 1, 'V', 1, 0, 0, NULL, 0),
  (4, 'Baixa de bens', 1, 1, 'O', 0, 0, 1, 'B', 0),
  (5, 'Por total', 1, 1, 'V', 0, 0, 0, NULL, 1),
  (6, 'Transferência de bens', 1, 1, 'O', 0, 0, 1, 'T', 0);
INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma'), ('UN', 'Unidade');
INSERT INTO orvik_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES (1, 'Câmara fria');
INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao, unidade_tributavel,
                                            codigo_ncm, codigo_situacao_ipi, aliquota_ipi) VALUES
  (1, '0201', 'Carnes bovinas', 'KG', '02013000', '50', 5);
INSERT INTO orvik_mat.material (codigo_material, descricao, nome, tipo_material, codigo_unidade_medida,
                                id_classificacao_fiscal, codigo_almoxarifado) VALUES
  (500, 'Carne', 'Carne', 'P', 'KG', 1, 1), (600, 'Frete interno', 'Frete interno', 'S', 'UN', 1, 1),
  (601, 'Serviço sem unidade', 'Serviço sem unidade', 'S', NULL, NULL, NULL);
INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 10, 'Carnes');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, sequencial_grupo_icms,
                               id_classificacao_fiscal, codigo_material, quantidade_caixa, natureza, tributa_ipi) VALUES
  (1000, 100, 'Picanha', 'KG', 1, 1, 500, 1, 'P', 1),
  (1001, 101, 'Sem unidade', NULL, 1, 1, 500, 2, 'P', 0);
INSERT INTO orvik_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (50, 1000, 30.5);
INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino,
    sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao, icms_diferido,
    possui_excec_simples_nacional, cst_simples_nacional, aliquota_simples_nacional, reducao_simples_nacional,
    icms_diferido_simples_nacional, cst_consumidor_final, aliquota_consumidor_final, reducao_consumidor_final,
    icms_diferido_consumidor_final, aliquota_interna_dest_difal, tipo_fundo_pobreza_difal, aliquota_fundo_pobreza_difal,
    reducao_substituicao, icms_interno, iva_inciso) VALUES
  (1, 1, 'SE', 1, 6.101, '020', 12, 10, 0, 1, '101', 4, 0, 5, '051', 18, 20, 30, 18, 'P', 9, 0, 0, 'I'),
  (2, 1, 'CO', 1, NULL, '000', 17, 0, 0, 0, NULL, NULL, NULL, 0, NULL, NULL, NULL, 0, 0, 'G', 0, 0, 0, NULL);
INSERT INTO orvik_ven.aliquota_fundo_pobreza (uf, id_classificacao_fiscal, percentual_fundo_pobreza) VALUES ('SP', 1, 2);
INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,
                                           codigo_tipo_reducao, substituicao_tributaria, diferimento) VALUES
  ('000', 'Tributada integralmente', 1, 0, 0, 0), ('020', 'Com redução de base', 1, 1, 0, 0),
  ('040', 'Isenta', 2, 0, 0, 0), ('051', 'Diferimento', 1, 1, 0, 1), ('090', 'Outras', 3, 0, 0, 0),
  ('101', 'Simples com crédito', 1, 0, 0, 0), ('010', 'Com ST', 1, 0, 1, 0);
INSERT INTO orvik_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao,
                                               tributado_aliquota_zero, operacao) VALUES
  ('50', 'Saída tributada', 1, 0, 'S'), ('53', 'Saída não tributada', 2, 0, 'S'), ('51', 'Alíquota zero', 1, 1, 'S');
INSERT INTO orvik_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,
                                                      codigo_tipo_tributacao, tributado_aliquota_zero) VALUES
  ('01', 'Tributável', 'S', 1, 0), ('06', 'Alíquota zero', 'S', 1, 1), ('07', 'Isenta', 'S', 2, 0),
  ('49', 'Outras', 'S', 9, 0);
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (5.102, 'Venda no estado', 'S', 'DE'), (6.102, 'Venda fora do estado', 'S', 'FE'),
  (6.101, 'Venda de produção fora do estado', 'S', 'FE'), (7.101, 'Exportação', 'S', 'EI'),
  (5.949, 'Outra saída', 'S', 'DE'), (1.102, 'Compra', 'E', 'DE');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal) VALUES (70);
)SQL");
}

// Takes things down in the reverse order of their creation: the forms go first, while the base
// fixture still stands, and the base fixture goes last.
void ItemFixture::TearDown()
{
    if (lista)
        lista->Free();
    // Cleared along with the search form's global, because Lista takes a non-null pointer as a
    // form still alive.
    lista = nullptr;
    delete F_PesquisaGlobal2;
    F_PesquisaGlobal2 = nullptr;
    notes_out::avulsa::RegistraFormularioItemNota({});
    FormsTest::TearDown();
}

// Inserts a note of company 7 whose id also serves as its number. The state is read from the
// customer's row, so a note for customer 20 gets SP and one for 23 gets MS. The customer must be
// seeded, otherwise the subquery yields NULL.
void ItemFixture::Nota(qint64 id, int categoria, int cliente, const QString &extra)
{
    exec(QStringLiteral("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, "
                        "especie, serie, data_emissao, data_saida, total_produtos, valor_total, despesas_acessorias, "
                        "codigo_indice, sequencial_categoria_pedido, codigo_cliente, uf) VALUES (%1, 7, 'M', %1, 'NF', '1', "
                        "CURRENT_DATE, CURRENT_DATE, 1000, 1000, 0, 1, %2, %3, "
                        "(SELECT uf FROM orvik_fin.cliente WHERE codigo_cliente = %3))")
             .arg(id)
             .arg(categoria)
             .arg(cliente));
    // A complementary note names the fiscal note it complements.
    if (categoria == 3)
        exec(QStringLiteral("UPDATE orvik_mat.nota_saida SET id_nota_fiscal_referencia = 70 WHERE sequencial_nota_saida = %1")
                 .arg(id));
    // `extra` is raw SQL, the assignments of a SET clause, applied last so that it can override
    // the values above. It must hold no %n marker, since the second arg call would fill that one
    // with the id.
    if (!extra.isEmpty())
        exec(QStringLiteral("UPDATE orvik_mat.nota_saida SET %1 WHERE sequencial_nota_saida = %2").arg(extra).arg(id));
}

// Stores an item directly in the table, without the editor or the tax engine, so its values are
// exactly those given.
void ItemFixture::ItemGravado(qint64 id, qint64 nota, const QString &extra)
{
    exec(QStringLiteral("INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) "
                        "VALUES (%1, %2)")
             .arg(id)
             .arg(nota));
    // Here `extra` needs at least one assignment: an empty text would leave the SET clause without
    // content and the statement invalid.
    exec(QStringLiteral("UPDATE orvik_mat.item_nota_servico SET %1 WHERE sequencial_item_nota_servico = %2").arg(extra).arg(id));
}

// Drops the list form, so the next Lista or Item call builds a fresh one with none of the old
// form's state.
void ItemFixture::NovaLista()
{
    if (lista)
        lista->Free();
    lista = nullptr;
}

TF_Nota_Avulsa &ItemFixture::Lista()
{
    if (lista)
        return *lista;
    // The company comes before the forms, so that their creation and display already run under
    // company 7.
    database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(7)"));
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>();
    lista = CreateForm<TF_Nota_Avulsa>();
    ativa(lista);
    return *lista;
}

// Runs `passo` on the item form of a note: item 0 adds a new item, another value modifies the
// stored item with that key. Whatever is still pending in the item form and the editor is
// cancelled afterwards, so a step must check such values before it returns.
void ItemFixture::Item(qint64 nota, qint64 item, const std::function<void(TF_Nota_Avulsa_Detalhe_Item &)> &passo)
{
    TF_Nota_Avulsa &l = Lista();
    // Reopened because a list kept from an earlier call would not have the notes inserted since.
    l.Q_Nota_Saida->Close();
    l.Q_Nota_Saida->Open();
    // Stops here when the note is missing, as the editor would otherwise open on another record.
    // It returns from this method only; the calling test goes on.
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", nota)) << nota;
    ModalScript modal;
    bool mostrou = false;
    // The two steps are queued before the editor opens and run nested: ItemClick in the first
    // opens the item form, which the second handles, and only then does the first go on to its
    // clean-up.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
        // The editor's own item operations.
        if (item == 0) {
            e.ItemClick(notes_out::avulsa::OperacaoItemNota::Adiciona);
        } else {
            // A non-fatal check, so that the clean-up below still closes the editor when the item
            // is not found.
            EXPECT_TRUE(e.Q_Item_Servico->Locate("SEQUENCIAL_ITEM_NOTA_SERVICO", item)) << item;
            e.ItemClick(notes_out::avulsa::OperacaoItemNota::Modifica);
        }
        // Pending items and header changes are discarded before closing, which leaves the editor
        // nothing to save or ask about.
        e.Q_Item_Servico->CancelUpdates();
        e.MainTable->Cancel();
        e.MainTable->CancelUpdates();
        e.done(mrCancel);
    });
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Nota_Avulsa_Detalhe_Item &>(d);
        ativa(&f);
        // Set before the step runs, so a failure inside the step is not mistaken for a form that
        // never opened.
        mostrou = true;
        passo(f);
        // A step may have closed the form itself, for instance by saving; only a form still open
        // is cancelled.
        if (f.isVisible()) {
            f.MainTable->Cancel();
            f.done(mrCancel);
        }
    });
    l.Detalhe()->AlteraRegistro(*l.Q_Nota_Saida);
    EXPECT_TRUE(mostrou) << nota;
}

// Types into a field and leaves it, since the form computes on field exits: setting the text alone
// would not trigger a recalculation.
void ItemFixture::Digita(QWidget *campo, const QString &texto)
{
    focusOn(campo);
    if (texto.isEmpty()) {
        // Emptied as the user does: everything selected and deleted.
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Delete);
    } else {
        digita(campo, texto);
    }
    // Leaving by Tab fires the field's exit; settling afterwards lets its effects finish before
    // the test reads the results.
    tabFrom(campo);
    settle();
}

} // namespace notes_out::testing
