// The order header query and its rules: what the list reads (window, states,
// positions, planner text, filters), the defaults of a new order, every check
// before a post with its message, the follow-up of a changed rancher or
// property, and the clean-up before a delete.
#include "OrdemCompraFixture.h"

#include "framework/db/Errors.h"
#include "framework/net/Secret.h"
#include "framework/testing/FakeHttpPeer.h"
#include "framework/ui/Messages.h"

using namespace orvik;
using purchase::testing::OrdemCompraFixture;

namespace {

// The fixture supplies the header query, its rules and a recording taxpayer lookup; grava() posts
// the current row through the checks and edita() puts an order into edit.
class RegrasTest : public OrdemCompraFixture {};

// Joins one field of all rows with commas. The cursor ends past the last row, so callers have to
// locate an order before reading its fields.
QString lista(Query &q, const char *campo)
{
    QStringList out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName(campo).AsString();
    return out.join(",");
}

// ±14 days around the base date, every state, the line chosen; two orders on
// one day take positions 0 and 1 by number.
TEST_F(RegrasTest, ListReadsTheWindowOfTheLineWithPositionsByNumber)
{
    // Order 5 is inserted before order 3 on the same day, so positions by insertion would come out
    // the other way round.
    ordem(5, 0, "AP");
    ordem(3, 0, "CA");
    ordem(4, 14, "FE");
    ordem(6, -14, "RE");
    // From here on each order breaks just one condition: 15 days after, 15 days before, another
    // line, another company, another record type, no index code. Only orders 3, 4, 5 and 6 remain,
    // and the days +14 and -14 are still inside the window.
    ordem(7, 15);
    ordem(8, -15);
    ordem(9, 1, "PE", "id_linha_producao = 2");
    ordem(10, 1, "PE", "codigo_empresa = 2");
    ordem(11, 1, "PE", "tipo_registro = 'X'");
    ordem(12, 1, "PE", "codigo_indice = NULL");
    MainTable->Open();
    EXPECT_EQ(lista(*MainTable, "ID_ORDEM_COMPRA_GADO").split(",").size(), 4);
    ASSERT_TRUE(MainTable->Locate("ID_ORDEM_COMPRA_GADO", 3));
    EXPECT_EQ(campo("CAMPO_RESOURCE").AsInteger(), 0);
    ASSERT_TRUE(MainTable->Locate("ID_ORDEM_COMPRA_GADO", 5));
    EXPECT_EQ(campo("CAMPO_RESOURCE").AsInteger(), 1);
    EXPECT_EQ(campo("Descrição Situação").AsString(), "Aprovada");
    EXPECT_EQ(campo("Número Ordem Compra").AsInteger(), 5);

    // No state ticked lists nothing.
    MainTable->Close();
    // The six state parameters are cleared to null while the query is closed. Null matches no
    // state, so a search with nothing ticked comes back empty and not unfiltered.
    for (int i = 1; i <= 6; ++i)
        MainTable->ParamByName(QString("SITUACAO%1").arg(i)).Clear();
    MainTable->Open();
    EXPECT_TRUE(MainTable->IsEmpty());
}

TEST_F(RegrasTest, PlannerTextShowsMonitoringOrderRancherAdviserHeadsAndFutureMarket)
{
    // Both orders trade on the future market, but only the second has its negotiation marked 'A';
    // this changes the colour of the last banner from FFF493 to 9EBD79.
    ordem(1, 0, "PE", "negociacao_mercado_futuro = 1");
    ordem(2, 0, "PE", "negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'A'");
    // The adviser's name carries the characters that would break the markup. It must come out
    // escaped, and whole even though the escapes make the line longer than 25 characters.
    exec("UPDATE orvik_ven.entidade SET nome = 'A & B <Pecuária>' WHERE id_entidade = 20");
    // Only order 2 gets a monitoring row. Order 1 has none, which the text must show as not
    // requested instead of losing the banner or the order.
    exec("INSERT INTO orvik_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado, "
         "data_solicitacao, situacao_solicitacao, situacao_monitoramento) VALUES (1, 2, CURRENT_DATE, '2', '3')");
    MainTable->Open();
    ASSERT_TRUE(MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    const QString t1 = campo("NUMERO_DESCRICAO_OC").AsString();
    EXPECT_TRUE(t1.startsWith("<p align=\"center\" style=\"background-color:#C0C0C0\"><b><font color=\"#FFFF00\">"
                              "Não Solicitado</font></b></p>\r\n<p align=\"left\">O.C: Nº 1</p>\r\n"))
        << t1.toStdString();
    // "Pec: " and the name cut to 25 characters in all.
    EXPECT_TRUE(t1.contains("<p align=\"left\">Pec: Pecuarista Pessoa Fí</p>")) << t1.toStdString();
    EXPECT_TRUE(t1.contains("<p align=\"left\">Ass: A &amp; B &lt;Pecuária&gt;</p>")) << t1.toStdString();
    EXPECT_TRUE(t1.contains("<p align=\"left\">Cabeças: 30</p>"));
    EXPECT_TRUE(t1.endsWith("<p align=\"center\" style=\"background-color:#FFF493\"><b><font color=\"#000000\">"
                            "Mercado Futuro</font></b></p>"))
        << t1.toStdString();
    ASSERT_TRUE(MainTable->Locate("ID_ORDEM_COMPRA_GADO", 2));
    const QString t2 = campo("NUMERO_DESCRICAO_OC").AsString();
    EXPECT_TRUE(t2.contains("<font color=\"#FF0000\">Bloqueado</font>"));
    EXPECT_TRUE(t2.contains("background-color:#9EBD79"));
    EXPECT_EQ(campo("STATUS_MONITORAMENTO").AsString(), "Bloqueado");
    // The number is shown with its punctuation, whatever the way it is stored.
    EXPECT_EQ(campo("CPF_CNPJ").AsString(), "123.456.789-09");
}

// Search filters: adviser, order number, species, rancher of the order or of
// a settlement's note (matched through the supplier's entity), dates by kind.
TEST_F(RegrasTest, SearchParametersFilterTheList)
{
    ordem(1, 0);
    // Order 2 differs in three ways at once: no adviser, another rancher, and a closing date 20
    // days back. Each of these is the target of one case below.
    ordem(2, 1, "PE", "id_entidade_acessor = NULL, id_entidade_proprietario = 11, data_fechamento = CURRENT_DATE - 20");
    ordem(3, 2);
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi'), (2, 'Vaca')");
    exec("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
         "id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (1, 1, 2, 10, 17.5, 300.10), (2, 3, 1, 1, 1, 1)");
    exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (900, 'Jurídica', 11)");
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_fornecedor) VALUES (1, 900), (2, 900)");
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (1, 3), (2, 1)");
    // Both notes come from the supplier tied to entity 11, but only the one of settlement 1, which
    // belongs to order 3, has type 'N'. Order 1 has a note of type 'C' and must not be found.
    exec("INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES "
         "(1, 1, 'N'), (2, 2, 'C')");
    // A case sets only the parameters it is about; the rest keep the values filtro() gives them.
    // In the date case the window is a single day 20 days ago, where no order is slaughtered, so
    // only the closing date can match.
    struct Caso {
        QList<QPair<const char *, QVariant>> params;
        const char *ordens;
    } casos[] = {
        {{{"ASSESSOR", 20}}, "1,3"},
        {{{"ID_ORDEM_COMPRA_GADO", 2}}, "2"},
        {{{"ID_ESPECIE_GADO", 2}}, "1"},
        {{{"PROPRIETARIO", 11}}, "2"},
        {{{"PROPRIETARIO", 11}, {"PROPRIETARIO_NOTA", 1}}, "3"},
        {{{"PROPRIETARIO_NOTA", 1}}, "3"},
        {{{"ABATE", 0}, {"FECHAMENTO", 1}, {"DATA_INICIO", QDate::currentDate().addDays(-20)},
          {"DATA_FIM", QDate::currentDate().addDays(-20)}}, "2"},
    };
    for (const auto &c : casos) {
        // Restores the default parameters, or the filters of one case would go on narrowing the
        // next.
        filtro();
        for (const auto &p : c.params)
            MainTable->ParamByName(p.first).SetValue(p.second);
        MainTable->Open();
        QStringList ids = lista(*MainTable, "ID_ORDEM_COMPRA_GADO").split(",");
        // The cases are about which orders are found, not their sequence, so the numbers are
        // sorted; as text this works because they have one digit.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids.join(","), c.ordens) << c.params.first().first;
    }
    // The list's value of an order: weight × price per arroba × heads, no division.
    filtro();
    MainTable->Open();
    ASSERT_TRUE(MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    // 17.5 x 300.10 x 10 = 52,517.5.
    EXPECT_DOUBLE_EQ(campo("Valor Total").AsFloat(), 52517.5);
}

TEST_F(RegrasTest, ApprovalRightIsMatchedByTheWholeUserName)
{
    // 'axb' is what the pattern a_b would match if the name were compared with wildcards. The
    // other name has a capital and outer spaces, yet must be found as "gerente".
    exec("INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, 'axb'), (1, ' Gerente ')");
    Query q;
    q.SQL.SetText(purchase::SqlPermissaoAprovacao());
    const struct { const char *usuario; bool aprova; } casos[] = {
        {"a_b", false}, {"a%", false}, {"axb", true}, {"gerente", true}, {"ger", false}};
    for (const auto &c : casos) {
        // The query is closed before its parameters change and opened again, so each user name is
        // really asked of the database.
        q.Close();
        q.ParamByName("EMPRESA").SetAsInteger(1);
        q.ParamByName("USUARIO").SetAsString(c.usuario);
        q.Open();
        EXPECT_EQ(!q.IsEmpty(), c.aprova) << c.usuario;
    }
}

TEST_F(RegrasTest, NewOrderTakesItsDefaultsAndIsWrittenWithThem)
{
    ordem(1, 0);
    // An order of another company on the same day, there to prove that the position of a new order
    // counts it: two orders already take 0 and 1, so the new one gets 2.
    ordem(2, 0, "PE", "codigo_empresa = 2");
    MainTable->Open();
    bool aposNovo = false;
    // The hook is set before Append because it runs while the new row is being created.
    regras->AposNovoRegistro = [&] { aposNovo = true; };
    MainTable->Append();
    EXPECT_TRUE(aposNovo);
    EXPECT_EQ(campo("Situação").AsString(), "PE");
    EXPECT_EQ(campo("VALOR_ICMS").AsFloat(), 1);
    EXPECT_EQ(campo("Peso Morto").AsFloat(), 1);
    EXPECT_EQ(campo("Pesar Balança").AsFloat(), 1);
    EXPECT_EQ(campo("Código Moeda").AsFloat(), 1);
    EXPECT_EQ(campo("Funrural").AsFloat(), 0);
    EXPECT_EQ(campo("Tipo Frete").AsString(), "C");
    EXPECT_EQ(campo("TIPO_ABATE").AsString(), "P");
    EXPECT_EQ(campo("Empresa").AsInteger(), 1);
    EXPECT_EQ(campo("ID_LINHA_PRODUCAO").AsInteger(), 1);
    EXPECT_EQ(campo("Comprador").AsString(), "postgres");
    EXPECT_EQ(campo("Data Abate").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(campo("CAMPO_RESOURCE").AsInteger(), 2); // orders of any company that day
    const int id = campo("ID_ORDEM_COMPRA_GADO").AsInteger();
    // The order number shown to the user is the generated key itself.
    EXPECT_EQ(campo("Número Ordem Compra").AsInteger(), id);

    // The defaults alone are not enough to post: rancher and property have to be filled in, and
    // the adviser needs both the code and the entity key.
    pecuaristaFisico();
    campo("Código Assessor").SetAsInteger(120);
    campo("ID_ENTIDADE_ACESSOR").SetAsInteger(20);
    campo("CABECA").SetAsInteger(45);
    MessageScript mensagens;
    grava();
    EXPECT_TRUE(mensagens.shown().empty()) << mensagens.texts().join("|").toStdString();
    EXPECT_EQ(consultas.size(), 0); // a natural person needs no taxpayer lookup
    // After a post the row carries plain text with line breaks, not the marked-up text the list
    // query reads; the rancher's line is cut at 25 characters here too.
    EXPECT_EQ(campo("NUMERO_DESCRICAO_OC").AsString(),
              QString("O.C: Nº %1\r\nPec: Pecuarista Pessoa Fí\r\nAss: Assessor Vinte\r\nCabeças: 45").arg(id));
    // The pieces, in the order they are joined: state PE, ICMS 1.00, dead weight 1, record type C,
    // slaughter type P, freight type C.
    EXPECT_EQ(scalar(QString("SELECT situacao || valor_icms || peso_morto || tipo_registro || tipo_abate || tipo_frete "
                             "FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(id)),
              "PE1.001CPC");
}

// One table of refusals: what the case changes, the message shown, and the
// promise that nothing was written and the row is still being edited.
TEST_F(RegrasTest, EachCheckRefusesWithItsMessage)
{
    const QDate hoje = QDate::currentDate();
    struct Caso {
        const char *nome;
        std::function<void(RegrasTest &)> prepara; // runs on the row in insert state
        QString mensagem;
    };
    // Each case starts from a row that would pass and spoils one thing, in the row's fields or in
    // the settings, so the message can only come from the check it is named for.
    const std::vector<Caso> casos = {
        {"sem pecuarista", [](RegrasTest &t) { t.campo("Código Pecuarista").Clear(); },
         "ATENÇÃO! É necessário informar o Pecuarista!"},
        {"sem propriedade", [](RegrasTest &t) { t.campo("ID_PROPRIEDADE_RURAL").Clear(); },
         "ATENÇÃO! É necessário informar a Propriedade Rural!"},
        {"propriedade de outro",
         [](RegrasTest &t) { t.campo("ID_PROPRIEDADE_RURAL").SetAsInteger(101); t.campo("ID_PECUARISTA").SetAsInteger(0); },
         "ATENÇÃO! A proriedade rural informada não pertence a este produtor."},
        {"cnpj inativo", [](RegrasTest &t) { t.pecuaristaJuridico(); t.respostaCNPJ = 1; },
         "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."},
        {"cnpj sem resposta", [](RegrasTest &t) { t.pecuaristaJuridico(); t.respostaCNPJ = -1; },
         "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, "
         "tente novamente mais tarde."},
        {"propriedade bloqueada",
         [](RegrasTest &t) {
             // The older row releases the property and the newer one blocks it. The latest entry
             // decides, and its reason is the one shown.
             t.exec("INSERT INTO orvik_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, motivo) "
                    "VALUES (100, CURRENT_DATE - 9, 'L', 'antigo'), (100, CURRENT_DATE - 1, 'B', 'Área embargada')");
         },
         "Atenção! Propriedade Rural Bloqueada!\nMotivo: Área embargada"},
        {"propriedade do recebimento bloqueada",
         [](RegrasTest &t) {
             // The block is on property 102, used only for the receiving, while the negotiated
             // property stays free; both have to be checked.
             t.exec("INSERT INTO orvik_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, motivo) "
                    "VALUES (102, CURRENT_DATE, 'B', 'Sem GTA')");
             t.campo("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(102);
         },
         "Atenção! Propriedade Rural Bloqueada!\nMotivo: Sem GTA"},
        {"abate depois da janela", [hoje](RegrasTest &t) { t.campo("Data Abate").SetValue(hoje.addDays(6)); },
         QString("A Data do Abate deve estar entre: %1 A %2")
             .arg(hoje.addDays(-5).toString("dd/MM/yyyy"), hoje.addDays(5).toString("dd/MM/yyyy"))},
        {"abate antes da janela", [hoje](RegrasTest &t) { t.campo("Data Abate").SetValue(hoje.addDays(-6)); },
         QString("A Data do Abate deve estar entre: %1 A %2")
             .arg(hoje.addDays(-5).toString("dd/MM/yyyy"), hoje.addDays(5).toString("dd/MM/yyyy"))},
        {"sem CAR",
         [](RegrasTest &t) {
             // The environmental registration is demanded only while this setting is on, so the
             // setting and the empty number are both needed for the refusal.
             t.exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET valida_cadast_ambiental_rural = 1");
             t.campo("NUMERO_CAR").Clear();
         },
         "Não é possivel efetuar a compra para este pecuarista! \nA propriedade rural não possui o Cadastro Ambiental."},
        {"sem comprador",
         [](RegrasTest &t) { t.exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET informar_comprador_oc = 1"); },
         "Não é possivel efetuar a compra para este pecuarista! \nA propriedade rural não possui o Comprador Informado."},
        {"sem parametros de ordem",
         [](RegrasTest &t) { t.exec("DELETE FROM orvik_pec.parametro_ordem_compra_gado"); },
         "Não existe parametros de Ordem de Compra de Gado configurado para a empresa 1."},
        {"terceiro sem almoxarifado", [](RegrasTest &t) { t.campo("TIPO_ABATE").SetAsString("T"); },
         "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista 110 - "
         "Pecuarista Pessoa Física de Nome Longo"},
        {"rastreado sem procedência", [](RegrasTest &t) { t.campo("RASTREADO").SetAsInteger(1); },
         "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é obrigatório informar a "
         "procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!"},
        {"união europeia sem procedência", [](RegrasTest &t) { t.campo("HABILITADO_UE").SetAsInteger(1); },
         "A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União Européia\" marcado.\n"
         "É obrigatório informar a PROCEDÊNCIA neste caso."},
        {"assessor inativo",
         [](RegrasTest &t) {
             // The adviser must be on the order too: an inactive adviser nobody uses would not be
             // reported.
             t.exec("UPDATE orvik_ven.entidade SET ativa = 0 WHERE id_entidade = 20");
             t.campo("ID_ENTIDADE_ACESSOR").SetAsInteger(20);
         },
         "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"pecuarista inativo", [](RegrasTest &t) { t.exec("UPDATE orvik_ven.entidade SET ativa = 0 WHERE id_entidade = 10"); },
         "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"sem tabela de preço",
         [](RegrasTest &t) { t.exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2"); },
         QString("Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!")
             .arg(hoje.toString("dd/MM/yyyy"))},
        {"recebimento na mesma propriedade", [](RegrasTest &t) { t.campo("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(100); },
         "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework runs these two once per test, so they are called by hand to give each case
        // a newly built fixture. Some cases delete or change settings that the next ones rely on.
        TearDown();
        SetUp();
        MainTable->Open();
        MainTable->Append();
        pecuaristaFisico();
        // Runs after the valid rancher is filled in; before it, the helper would overwrite what
        // the case had changed.
        c.prepara(*this);
        MessageScript mensagens;
        EXPECT_THROW(grava(), AbortException);
        ASSERT_FALSE(mensagens.shown().empty());
        // Only the last message is compared, since the refusal is what ends the post.
        EXPECT_EQ(mensagens.shown().back().text, c.mensagem);
        // The row is still in insert, so the user can correct it and post again, and the count
        // below shows that no order was written.
        EXPECT_EQ(MainTable->State(), DataSetState::Insert);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.ordem_compra_gado"), "0");
    }
}

TEST_F(RegrasTest, PassingCasesOfTheChecks)
{
    const QDate hoje = QDate::currentDate();
    struct Caso {
        const char *nome;
        std::function<void(RegrasTest &)> prepara;
    };
    // The counterparts of the refusals above, placed right at their limits: 5 days to either side
    // pass where 6 were refused, so the window includes both ends.
    const std::vector<Caso> casos = {
        {"hoje menos 5", [hoje](RegrasTest &t) { t.campo("Data Abate").SetValue(hoje.addDays(-5)); }},
        {"hoje mais 5", [hoje](RegrasTest &t) { t.campo("Data Abate").SetValue(hoje.addDays(5)); }},
        {"cnpj ativo", [](RegrasTest &t) { t.pecuaristaJuridico(); t.respostaCNPJ = 0; }},
        {"bloqueio aprovado",
         [](RegrasTest &t) {
             // The property is blocked as of today, but the entry is marked as approved, and that
             // lets the purchase go on.
             t.exec("INSERT INTO orvik_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, "
                    "situacao_aprovacao, motivo) VALUES (100, CURRENT_DATE, 'B', 'A', 'Exceção aprovada')");
         }},
        {"terceiro com almoxarifado",
         [](RegrasTest &t) {
             // Third-party slaughter passes once a warehouse marked for third parties is tied to
             // the rancher's entity, here 10; the row after it gives the warehouse an address.
             t.exec("INSERT INTO orvik_mat.almoxarifado (codigo_almoxarifado, descricao, terceiros, "
                    "id_entidade_relacionada) VALUES (5, 'Terceiro', 2, 10)");
             t.exec("INSERT INTO orvik_mat.endereco_almoxarifado VALUES (1, 5, 'A1')");
             t.campo("TIPO_ABATE").SetAsString("T");
         }},
        {"terceiro sem pecuarista com código", [](RegrasTest &t) {
             // With a rancher code of 0 the warehouse is not asked for: the same slaughter type
             // was refused above for code 110.
             t.campo("TIPO_ABATE").SetAsString("T");
             t.exec("UPDATE orvik_ven.entidade SET codigo_entidade = 0 WHERE id_entidade = 10");
             t.campo("Código Pecuarista").SetAsInteger(0);
         }},
        {"tabela de preço vigente",
         [](RegrasTest &t) {
             // The strict quota setting needs a price table in effect on the slaughter day. This
             // one runs from yesterday to tomorrow and has one item, which needs its species to
             // exist first.
             t.exec("UPDATE orvik_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2");
             t.exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi')");
             t.exec("INSERT INTO orvik_pec.preco_originacao (id_preco_originacao, codigo_empresa, vigencia_inicial, "
                    "vigencia_final) VALUES (7, 1, CURRENT_DATE - 1, CURRENT_DATE + 1)");
             t.exec("INSERT INTO orvik_pec.preco_originacao_item VALUES (1, 7, 1, 300, 5)");
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        MainTable->Open();
        MainTable->Append();
        pecuaristaFisico();
        c.prepara(*this);
        MessageScript mensagens;
        EXPECT_NO_THROW(grava());
        EXPECT_TRUE(mensagens.shown().empty()) << mensagens.texts().join("|").toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.ordem_compra_gado"), "1");
    }
    // Reads what the last case wrote, since nothing rebuilds the database after the loop. The
    // price table case must stay last in the list, or this finds an order without a price table.
    EXPECT_EQ(scalar("SELECT id_preco_originacao FROM orvik_pec.ordem_compra_gado"), "7");
}

TEST_F(RegrasTest, TaxpayerLookupRunsForANewOrderAndForAChangedPropertyOnly)
{
    // Property 103 belongs to the same rancher as the order, so moving to it passes the ownership
    // check and only the lookup is in question.
    exec("INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES (103, 'Outra', 11)");
    MainTable->Open();
    MainTable->Append();
    pecuaristaJuridico();
    grava();
    // The property's city gives the state; the property has no CNPJ of its own.
    ASSERT_EQ(consultas.size(), 1);
    EXPECT_EQ(consultas[0], "11.222.333/0001-81/GO/1");

    MainTable->Edit();
    campo("Cabeca").SetAsInteger(12);
    grava();
    // Changing the heads alone asks nothing: the count stays at 1.
    EXPECT_EQ(consultas.size(), 1);

    MainTable->Edit();
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(103);
    grava();
    // The new property brings a second lookup, although the rancher is the same.
    EXPECT_EQ(consultas.size(), 2);
}

// The library's own lookup asks the e-document manager's taxpayer register:
// an active company passes, an inactive one and a register that does not
// answer refuse with their messages.
TEST_F(RegrasTest, DefaultLookupAsksTheTaxpayerRegister)
{
    // A local HTTP peer plays the register, so the real request and the reading of its answer are
    // exercised without a network.
    orvik::testing::FakeHttpPeer peer;
    const QByteArray chave = qgetenv("ORVIK_SECRET_KEY");
    qputenv("ORVIK_SECRET_KEY", "MDVwSqX3Smd4QFVyR4UkKvOzCfO5EHW1BKtgQvIoDXV=");
    // Puts the variable back when the test is left by any path, a failed assertion included. A
    // variable that was not set before is removed again, not left as an empty one.
    struct Restaura {
        QByteArray chave;
        ~Restaura()
        {
            if (chave.isNull())
                qunsetenv("ORVIK_SECRET_KEY");
            else
                qputenv("ORVIK_SECRET_KEY", chave);
        }
    } restaura{chave};
    database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
    // Points the e-document settings at the local peer's port. The password is stored encrypted,
    // so the key has to be in the environment before this statement is built and must stay there
    // while the lookup runs.
    exec("INSERT INTO orvik_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
         "edoc_senha, edoc_delimitador) VALUES (1, '127.0.0.1', '" + QString::number(peer.port()) +
         "', 'GRUPO1', 'edoc', '" + orvik::Encrypt("senha") + "', '|')");
    regras->ConsultaCNPJ = purchase::ConsultaCNPJSefaz;
    // Both answers are the same successful reply and differ only in cSit, which shows that the
    // verdict comes from the company's situation and not from the status of the reply.
    auto resposta = [](const char *situacao) {
        return orvik::testing::FakeReply{
            200,
            QByteArray("<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo>"
                       "<infCad><IE>283</IE><CNPJ>11222333000181</CNPJ><UF>GO</UF><cSit>") +
                situacao + "</cSit><xNome>Agropecuaria Juridica</xNome></infCad></infCons></retConsCad>",
            "text/xml"};
    };
    struct Caso {
        const char *nome;
        orvik::testing::FakeReply reply;
        QStringList mensagens;
    } casos[] = {
        {"inativo", resposta("0"),
         {"ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."}},
        {"sem resposta", orvik::testing::FakeReply{500, "erro", "text/plain"},
         {"ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, "
          "tente novamente mais tarde."}},
        {"ativo", resposta("1"), {}},
    };
    MainTable->Open();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The reply for this path is set again in each round and replaces the one of the round
        // before.
        peer.on("GET", "/ManagerAPIWeb/nfe/conscad", c.reply);
        exec("DELETE FROM orvik.cache_cadastro"); // each case asks the register itself
        MessageScript script;
        MainTable->Append();
        pecuaristaJuridico();
        if (c.mensagens.isEmpty()) {
            grava();
        } else {
            EXPECT_THROW(grava(), orvik::AbortException);
            // A refused row stays in insert; it is dropped here so that the next round appends to
            // a clean list.
            MainTable->Cancel();
        }
        EXPECT_EQ(script.texts(), c.mensagens);
    }
    // At least one request per case: had an answer been kept from an earlier case, the count would
    // fall short.
    EXPECT_GE(peer.requestCount(), 3);
    // Only the active company's order was written.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.ordem_compra_gado"), "1");
}

// An order whose every lot is invoiced is refused; a lot without release, or
// a cancelled settlement, lets it pass; a closed schedule keeps the parties.
TEST_F(RegrasTest, InvoicedLotsAndClosedScheduleGuardAnExistingOrder)
{
    ordem(1, 0);
    // Both lots are released for billing and settled, which makes the whole order invoiced; only
    // lot 1 also has its schedule closed.
    exec("INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_liberacao_fat, "
         "data_fechamento) VALUES (1, 1, 1, CURRENT_DATE, CURRENT_DATE), (2, 1, 1, CURRENT_DATE, NULL)");
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (1, 1)");
    exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 1), (2, 1, 2)");
    edita(1);
    campo("CABECA").SetAsInteger(31);
    MessageScript mensagens;
    EXPECT_THROW(grava(), AbortException);
    EXPECT_EQ(mensagens.last()->text, "Operação não Permitida!\nOrdem de Compra Faturada!");

    // Taking back the release of lot 2 is enough to lift the first refusal. Lot 1 keeps its closed
    // schedule, so the second check is still in force.
    exec("UPDATE orvik_pec.lote_abate SET data_liberacao_fat = NULL WHERE id_lote_abate = 2");
    mensagens.clear();
    // The refused row was still in edit, so the same change of heads is posted again without a new
    // Edit.
    EXPECT_NO_THROW(grava()); // the state change passes the closed schedule
    EXPECT_TRUE(mensagens.shown().empty());

    MainTable->Edit();
    // Now a party changes. The order is no longer wholly invoiced, so it is the closed schedule
    // that refuses, with its own message.
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(102);
    EXPECT_THROW(grava(), AbortException);
    EXPECT_EQ(mensagens.last()->text,
              QString("ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será "
              "possivel alterar Pecuarista e Propriedade Rural."));
}

// A receiving of the order's own rancher keeps the parties; a post that
// changes neither (a date move, a state change) passes.
TEST_F(RegrasTest, ReceivingOfTheRancherRefusesOnlyAChangeOfParties)
{
    ordem(1, 0);
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (1, 1)");
    // The receiving has the same property and rancher as the order and is flagged as the main
    // rancher's; that flag is what turns a change of parties into a refusal.
    exec("INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural, "
         "id_entidade_proprietario, pecuarista_principal) VALUES (1, 1, 100, 10, 1)");
    edita(1);
    // Date and state are changed together to show that neither counts as a change of parties.
    campo("Data Abate").SetValue(QDate::currentDate().addDays(1));
    campo("Situação").SetAsString("FE");
    MessageScript mensagens;
    EXPECT_NO_THROW(grava());
    EXPECT_TRUE(mensagens.shown().empty());

    MainTable->Edit();
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(102);
    EXPECT_THROW(grava(), AbortException);
    // Stops the test if no message was shown, because the next lines read through this pointer.
    ASSERT_NE(mensagens.last(), nullptr);
    EXPECT_EQ(mensagens.last()->caption, "Atenção");
    EXPECT_EQ(mensagens.last()->text,
              "Já existe Recebimento para essa Ordem de Compra !\nPara alterar o Pecuarista e/ou Propriedade da Ordem "
              "de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!");
}

// Changing the property asks to update receivings and notes: No leaves
// everything as it was; Yes writes them with the header, and a later refusal
// of the same post writes neither.
TEST_F(RegrasTest, ChangedPropertyFollowsIntoReceivingsAndNotesOnlyWhenConfirmed)
{
    ordem(1, 0);
    // The main rancher flag is 0 here, so the change is not refused outright and the question is
    // asked instead.
    exec("INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural, "
         "id_entidade_proprietario, pecuarista_principal) VALUES (1, 1, 100, 10, 0)");
    exec("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, "
         "id_propriedade_rural, id_entidade, numero_nota) VALUES (1, 1, 100, 10, '55')");
    // Reads the property of the receiving, the note and the order in one text, so a partial update
    // shows at once, as in 102/100/100. Each part expects a single row in its table.
    const char *estado = "SELECT (SELECT id_propriedade_rural FROM orvik_pec.recebimento_gado) || '/' || "
                         "(SELECT id_propriedade_rural FROM orvik_pec.nota_fiscal_produtor) || '/' || "
                         "(SELECT id_propriedade_rural FROM orvik_pec.ordem_compra_gado)";
    const QString pergunta = "Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e "
                             "Notas Fiscais desta Ordem de Compra. Deseja continuar?";
    edita(1);
    // This change stays pending through all three posts below, as a refused post leaves the row in
    // edit.
    campo("ID_PROPRIEDADE_RURAL").SetAsInteger(102);
    {
        MessageScript mensagens;
        mensagens.answer(mrNo);
        EXPECT_THROW(grava(), AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList{pergunta});
        EXPECT_EQ(scalar(estado), "100/100/100");
    }
    {
        // Yes, then a refusal further on: nothing is written.
        exec("UPDATE orvik_pec.parametros SET dias_limite_abate = 0");
        campo("Data Abate").SetValue(QDate::currentDate().addDays(1));
        MessageScript mensagens;
        mensagens.answer(mrYes);
        EXPECT_THROW(grava(), AbortException);
        EXPECT_EQ(mensagens.texts().size(), 2);
        EXPECT_EQ(scalar(estado), "100/100/100");
    }
    // With 5 days allowed again, tomorrow's date passes, and the third post can write all three
    // records together.
    exec("UPDATE orvik_pec.parametros SET dias_limite_abate = 5");
    MessageScript mensagens;
    mensagens.answer(mrYes);
    grava();
    EXPECT_EQ(scalar(estado), "102/102/102");
    EXPECT_EQ(MainTable->State(), DataSetState::Browse);
}

TEST_F(RegrasTest, CalendarRowAndTextFollowTheSlaughterDate)
{
    ordem(1, 0);
    // Three orders wait two days ahead, one of them from another company; they hold positions 0, 1
    // and 2.
    for (int id = 2; id <= 4; ++id)
        ordem(id, 2, "PE", id == 4 ? "codigo_empresa = 2" : "");
    edita(1);
    campo("CABECA").SetAsInteger(7);
    grava();
    EXPECT_EQ(campo("CAMPO_RESOURCE").AsInteger(), 0); // date unchanged: kept
    MainTable->Edit();
    campo("Data Abate").SetValue(QDate::currentDate().addDays(2));
    grava();
    // The moved order goes behind all three, the other company's order included, and gets 3.
    EXPECT_EQ(campo("CAMPO_RESOURCE").AsInteger(), 3);
    EXPECT_EQ(campo("NUMERO_DESCRICAO_OC").AsString(),
              QString("O.C: Nº 1\r\nPec: Pecuarista Pessoa Fí\r\nAss: Assessor Vinte\r\nCabeças: 7"));
}

TEST_F(RegrasTest, DestinationDocumentsAndDeleteCleanUp)
{
    // Only destination 1 asks for checked signatures; destination 2 is there to show that the same
    // order passes without them.
    exec("INSERT INTO orvik_pec.destino_abate (id_destino_abate, sigla, descricao, exige_conferencia_assinatura) "
         "VALUES (1, 'UE', 'União Europeia', 1), (2, 'MI', 'Mercado Interno', 0)");
    ordem(1, 0);
    // Two signature records, the first with 0 and the second with 1; the receivings below point to
    // them in turn.
    exec("INSERT INTO orvik_pec.recebimento_gado_assinatura VALUES (1, 0, NULL, NULL), (2, 1, NULL, NULL)");
    exec("INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "id_recebimento_gado_assinatura) VALUES (1, 1, 1)");
    edita(1);
    campo("ID_DESTINO_ABATE").SetAsInteger(1);
    campo("SIGLA").SetAsString("UE");
    MessageScript mensagens;
    EXPECT_FALSE(purchase::VerificaDocumentacaoDestinoAbate(*MainTable));
    EXPECT_EQ(mensagens.last()->text, "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra 1 "
                                      "possui Recebimento sem Conferência de Assinatura ou com a Documentação Recusada.");
    campo("ID_DESTINO_ABATE").SetAsInteger(2);
    EXPECT_TRUE(purchase::VerificaDocumentacaoDestinoAbate(*MainTable));
    // Receiving 1 still has its record with 0. One receiving with an accepted record is enough for
    // the order to pass.
    exec("INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, "
         "id_recebimento_gado_assinatura) VALUES (2, 1, 2)");
    campo("ID_DESTINO_ABATE").SetAsInteger(1);
    EXPECT_TRUE(purchase::VerificaDocumentacaoDestinoAbate(*MainTable));
    // The edits only served the checks above and are dropped, so the delete below starts from a
    // browsed list.
    MainTable->Cancel();

    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'AP'");
    // Makes the order leave a modification record behind. The order's own reference to it is then
    // cleared, so the clean-up has to find the record some other way.
    exec("CALL pkg_ordem_compra_gado.gera_log_modificao_oc(1)");
    exec("UPDATE orvik_pec.ordem_compra_gado SET id_modifica_oc = NULL");
    exec("DELETE FROM orvik_pec.recebimento_gado");
    // The statements above went past the list, so it is read again before the order is located and
    // deleted.
    MainTable->Refresh();
    ASSERT_TRUE(MainTable->Locate("ID_ORDEM_COMPRA_GADO", 1));
    // The delete is held in the list until ApplyUpdates sends it, with its clean-up, inside one
    // transaction. CommitUpdates comes after the database commit, so the held change is forgotten
    // only once it is really stored.
    database().StartTransaction();
    MainTable->Delete();
    MainTable->ApplyUpdates();
    database().Commit();
    MainTable->CommitUpdates();
    // The two counts are added, so 0 means that neither the order nor its modification record is
    // left.
    EXPECT_EQ(scalar("SELECT (SELECT COUNT(*) FROM orvik_pec.modifica_oc) + (SELECT COUNT(*) FROM "
                     "orvik_pec.ordem_compra_gado)"),
              "0");
}

} // namespace
