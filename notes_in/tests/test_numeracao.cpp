// Numbering of incoming notes, the save rules and the field checks.
#include "NotasTestSupport.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Messages.h"
#include "notes_in/NumeracaoNota.h"
#include "notes_in/RegrasNotaEntrada.h"

#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <memory>
#include <thread>

using namespace orvik;
using namespace orvik::notas_entrada;

namespace {

// Checks the numbers proposed for incoming notes, and the rules that let a note be saved, against
// a PostgreSQL database. The numbering tests seed notes and compare the next number. The rule
// tests open an editable row, change it and run the checks on it, reading the message shown and
// whether the code aborted. The last test joins both parts: a second connection holds the
// numbering lock while the row is being saved.
class NumeracaoTest : public notas_teste::NotasTest {};

TEST_F(NumeracaoTest, NextNumberByBranch)
{
    struct Caso {
        const char *nome;
        const char *perfil;      // CALCULO_FATURAMENTO
        int empresa;
        ContextoNumeracao contexto;
        double esperado;
    };
    // Company 1 numbers its notes (species NFE, series 1; devolutions NFD, 2),
    // company 2 does not (purchase series 9).
    nota(1, 1, 5, "nfe", "1");                       // counts: species without case
    nota(2, 1, 9, "NFE", "1", "E");                  // origin E never counts here
    nota(3, 1, 12, "NFE", "2", "D");                 // other series
    notaSaida(1, 7, "Nfe", "1");
    nota(4, 1, 30, "NFD", "2", "F");
    nota(5, 2, 50, "NF", "9", "F", "2026-01-10");
    nota(6, 2, 40, "NF", "9", "D", "2026-01-12");    // latest emission: follows it, not the greatest
    nota(7, 2, 60, "NF", "9", "E", "2026-01-12");    // origin E sets the date only
    nota(8, 2, 70, "NF", "8", "F", "2026-01-20");    // another series
    // In branch 2 company 1 holds 5 and the outgoing 7, so the next is 8; the devolution series
    // holds 30 and gives 31. In branch 3 the latest date of series 9 is 2026-01-12: 60 has origin
    // E and only sets that date, so 40 gives 41, not 51 from the greater but older 50. The last
    // two cases must stay in this order, since the first takes 8 from the counter and the second
    // then gets 9.
    const Caso casos[] = {
        {"ramo 2", "METODO_F", 1, {}, 8},
        {"ramo 2 devolução", "METODO_F", 1, {0, 0, "DEM"}, 31},
        {"METODO_C vai ao ramo 3", "METODO_C", 1, {}, 0},
        {"ramo 3 segue a última emissão", "METODO_F", 2, {}, 41},
        {"NF-e em homologação não numera pelo contador", "METODO_F", 1, {1, 2, "NE"}, 8},
        // The counter of the series never gives a number the series holds (outgoing 7).
        {"NF-e em produção", "METODO_F", 1, {1, 1, ""}, 8},
        {"NF-e em produção, segundo número", "METODO_C", 1, {1, 1, "NE"}, 9},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        config(QString("calculo_faturamento = '%1'").arg(c.perfil));
        EXPECT_EQ(ProximoNumeroNF(c.empresa, c.contexto), c.esperado);
    }

    // Without any note: branch 2 gives 1, branch 3 gives 0.
    exec("DELETE FROM orvik_mat.nota_entrada; DELETE FROM orvik_mat.nota_saida");
    // The loop ended on METODO_C, so the profile has to be set back before branch 2 can be tested.
    config("calculo_faturamento = 'METODO_F'");
    EXPECT_EQ(ProximoNumeroNF(1, {}), 1);
    EXPECT_EQ(ProximoNumeroNF(2, {}), 0);
}

TEST_F(NumeracaoTest, RoundMillionsAreSkipped)
{
    // Only exact multiples of a million move, and by one: 1500000 stays. Zero is a multiple as
    // well but must remain 0, the value that branch 3 gives when it finds no note.
    const struct { double numero, esperado; } casos[] = {
        {2000000, 2000001}, {1500000, 1500000}, {1000000, 1000001}, {999999, 999999}, {0, 0}, {10000000, 10000001},
    };
    for (const auto &c : casos)
        EXPECT_EQ(SaltaNumeroRedondo(c.numero), c.esperado) << c.numero;
}

// Renumbering by species and series: exact species, entry notes of origin D
// and F only, except series "6"; round numbers skipped.
TEST_F(NumeracaoTest, NumberBySpeciesAndSeries)
{
    nota(1, 1, 20, "NFE", "1");
    nota(2, 1, 25, "NFE", "1", "E");
    nota(3, 1, 22, "nfe", "1");
    notaSaida(1, 21, "NFE", "1");
    nota(4, 1, 40, "NFE", "6", "E");
    nota(5, 1, 35, "NFE", "6", "F");
    nota(6, 1, 1999999, "NFP", "1");
    // NFE/1 counts entry 20 and outgoing 21, giving 22; the 25 has origin E and the 22 is stored
    // as "nfe". That "nfe" note is a sequence of its own and gives 23. In series 6 origin E does
    // count, so 40 beats 35. An unused series starts at 1, and 1999999 + 1 lands on a round number
    // and moves to 2000001.
    const struct { const char *especie, *serie; double esperado; } casos[] = {
        {"NFE", "1", 22}, {"nfe", "1", 23}, {"NFE", "6", 41}, {"NFE", "7", 1}, {"NFP", "1", 2000001},
    };
    for (const auto &c : casos)
        EXPECT_EQ(NumeroPorEspecieSerie(1, c.especie, c.serie), c.esperado) << c.especie << "/" << c.serie;
}

// A note row of the list's shape, being inserted.
class RegrasTest : public notas_teste::NotasTest {
protected:
    // Opens the row query empty but with its full set of columns, including those from the joins,
    // which the rules read and write. The base SetUp runs first because the queries need its
    // database.
    void SetUp() override
    {
        NotasTest::SetUp();
        q = std::make_unique<Query>();
        q->SQL.Assign({"SELECT N.*, F.ID_ENTIDADE, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO",
                       "  FROM ORVIK_MAT.NOTA_ENTRADA N",
                       "  LEFT JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR",
                       "  LEFT JOIN ORVIK_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = N.CODIGO_OBJETO_CUSTO",
                       " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :sequencial"});
        // No note has the key -1, so nothing is loaded and the tests work on inserted rows only.
        q->ParamByName("sequencial").SetAsFloat(-1);
        // With cached updates a Post stays in memory until ApplyUpdates.
        q->CachedUpdates = true;
        q->Open();
        conta = std::make_unique<Query>();
        conta->SQL.Assign(SqlContaContabil());
    }

    // Starts a row that passes the rules as it stands, so a case has to break just one thing. The
    // row is left in insert state, and the caller has to cancel or post it before asking for
    // another.
    void novaNota()
    {
        q->Insert();
        q->FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(1000);
        q->FieldByName("CODIGO_EMPRESA").SetAsFloat(1);
        q->FieldByName("NOTA_ENTRADA").SetAsFloat(77);
        q->FieldByName("ESPECIE").SetAsString("NFE");
        q->FieldByName("SERIE").SetAsString("1");
        q->FieldByName("CODIGO_FORNECEDOR").SetAsFloat(500);
        q->FieldByName("ID_ENTIDADE").SetAsFloat(100);
        q->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(10);
        q->FieldByName("ORIGEM").SetAsString("F");
    }

    // Runs the rules; the message shown ("" when none) and whether they passed.
    std::pair<QString, bool> grava(ContextoGravacao c)
    {
        // Must exist before the rules run, because it is what records the message they show.
        MessageScript script;
        // The context was taken by value, so the caller's own copy is not changed.
        c.conta_contabil = conta.get();
        try {
            // Only the abort is caught. Any other exception, a database error for instance,
            // escapes and fails the test instead of passing for a refusal.
            RegrasGravacao(*q, c);
        } catch (const AbortException &) {
            // An abort without a message returns "abort", which matches none of the expected
            // texts, so a silent refusal cannot pass unnoticed.
            return {script.last() ? script.last()->text : "abort", false};
        }
        return {script.last() ? script.last()->text : QString(), true};
    }

    // The note under test, and the account query that the rules receive as a plain pointer. The
    // fixture owns both.
    std::unique_ptr<Query> q;
    std::unique_ptr<Query> conta;
};

TEST_F(RegrasTest, SaveRulesInOrder)
{
    nota(1, 1, 77, "NFE", "1", "F", "2026-01-10", 501);  // another supplier's note of the same number
    // The state is stored as 'GO ' with a trailing space, while the case below expects "GO". It is
    // reached from the property through its CEP to the city.
    exec("INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Rio Verde', 'GO ')");
    exec("INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('75900-000', 1)");
    exec("INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep) "
         "VALUES (9, 'Fazenda', 100, '75900-000')");
    using Ajuste = std::function<void(Query &, ContextoGravacao &)>;
    // Makes an adjustment that sets one field. Name and value are captured by copy because the
    // function runs later, in the loop. An empty QVariant sets the field to null.
    auto campo = [](const char *nome, QVariant valor) -> Ajuste {
        return [=](Query &q, ContextoGravacao &) { q.FieldByName(nome).SetValue(valor); };
    };
    struct Caso {
        const char *nome;
        Ajuste ajuste;
        QString mensagem;
        bool passa;
        const char *campoVerificado = nullptr;
        QString valorEsperado = {};
    };
    const QString nulo;
    // METODO_C refuses a repeated number even from another supplier: the stored 77 belongs to 501
    // and the new row to 500. The other profile tried here, METODO_F, refuses it only for the same
    // supplier. When both flags are set, devolution wins over condemnation and TIPO becomes "D". A
    // missing category is refused with the same message as an inactive one, while carrier 0 counts
    // as no carrier.
    const Caso casos[] = {
        {"duplicada em METODO_C", [](Query &, ContextoGravacao &c) { c.perfil = "METODO_C"; },
         "Nota de Entrada já Cadastrada!!", false},
        {"duplicada fora de METODO_C passa", [](Query &, ContextoGravacao &c) { c.perfil = "METODO_F"; }, "", true},
        {"a mesma nota do fornecedor, em qualquer perfil",
         [](Query &q, ContextoGravacao &c) {
             // Same profile as the case before, which passed. Only the supplier changes, and now
             // it is the one that holds the stored 77.
             c.perfil = "METODO_F";
             q.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(501);
         },
         "Nota de Entrada já Cadastrada!!", false},
        {"categoria inativa", campo("SEQUENCIAL_CATEGORIA_ENTRADA", 12),
         "Categoria de Entrada informada não está ativa! ", false},
        {"sem categoria", campo("SEQUENCIAL_CATEGORIA_ENTRADA", QVariant()),
         "Categoria de Entrada informada não está ativa! ", false},
        {"fornecedor inativo", campo("ID_ENTIDADE", 101),
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", false},
        {"transportadora inativa", campo("SEQUENCIAL_TRANSPORTADORA", 2),
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", false},
        {"transportadora 0 passa", campo("SEQUENCIAL_TRANSPORTADORA", 0), "", true},
        {"transportadora ativa passa", campo("SEQUENCIAL_TRANSPORTADORA", 1), "", true},
        {"devolução", [](Query &, ContextoGravacao &c) { c.devolucao = true; c.condenacao = true; }, "", true,
         "TIPO", "D"},
        {"condenação", [](Query &, ContextoGravacao &c) { c.condenacao = true; }, "", true, "TIPO", "C"},
        {"estado da propriedade",
         [](Query &q, ContextoGravacao &c) {
             // The row says "MS", but the property's state replaces it during the save.
             c.perfil = "METODO_F";
             c.propriedade_rural = "9";
             q.FieldByName("ID_PROPRIEDADE_RURAL").SetAsFloat(9);
             q.FieldByName("UF").SetAsString("MS");
         },
         "", true, "UF", "GO"},
        {"automática de categoria de compra fica ativa",
         [](Query &q, ContextoGravacao &c) {
             // The row enters with situation "X" and the rules themselves put "F" in it, so the
             // save changes data besides checking it.
             c.filtro_automatica = true;
             q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(11);
             q.FieldByName("SITUACAO").SetAsString("X");
         },
         "", true, "SITUACAO", "F"},
        {"conta com objeto de custo fora da tabela",
         [](Query &q, ContextoGravacao &c) {
             // The account rules run only with the unified plan set. Object 71 is refused because
             // it is not among those bound to account 3102; object 70, in a later case, is
             // accepted.
             c.plano_contas_unificado = 1;
             q.FieldByName("CODIGO_EMPENHO").SetAsFloat(3102);
             q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(71);
         },
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", false},
        {"conta com objeto de custo inativo",
         [](Query &q, ContextoGravacao &c) {
             c.plano_contas_unificado = 1;
             q.FieldByName("CODIGO_EMPENHO").SetAsFloat(3102);
             q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(72);
         },
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", false},
        {"conta com objeto de custo da tabela",
         [](Query &q, ContextoGravacao &c) {
             c.plano_contas_unificado = 1;
             q.FieldByName("CODIGO_EMPENHO").SetAsFloat(3102);
             q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(70);
         },
         "", true, "CODIGO_OBJETO_CUSTO", "70"},
        {"conta sem centro de custo limpa o objeto",
         [](Query &q, ContextoGravacao &c) {
             // The object is cleared even though the save is refused, so an abort does not mean
             // the row is as it was before.
             c.plano_contas_unificado = 1;
             q.FieldByName("CODIGO_EMPENHO").SetAsFloat(3103);
             q.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(70);
         },
         "Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no cadastro de Plano de "
         "Contas! ",
         false, "CODIGO_OBJETO_CUSTO", ""},
        {"conta com filhas",
         [](Query &q, ContextoGravacao &c) {
             // An account with others below it cannot take a note. The last case uses the same
             // 3100 without the unified plan and passes.
             c.plano_contas_unificado = 1;
             q.FieldByName("CODIGO_EMPENHO").SetAsFloat(3100);
         },
         "Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no cadastro de Plano de "
         "Contas! ",
         false},
        {"conta da matriz serve à filial",
         [](Query &q, ContextoGravacao &c) {
             // The row belongs to company 2 and names no cost object. The account is found through
             // the head office, and its one bound object, 70, is filled in.
             c.plano_contas_unificado = 1;
             q.FieldByName("CODIGO_EMPRESA").SetAsFloat(2);
             q.FieldByName("CODIGO_EMPENHO").SetAsFloat(3101);
         },
         "", true, "CODIGO_OBJETO_CUSTO", "70"},
        {"sem plano unificado a conta não é vista",
         [](Query &q, ContextoGravacao &) { q.FieldByName("CODIGO_EMPENHO").SetAsFloat(3100); }, "", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        novaNota();
        // A fresh context for each case, so flags set by one adjustment do not reach the next.
        ContextoGravacao contexto;
        c.ajuste(*q, contexto);
        const auto [mensagem, passou] = grava(contexto);
        EXPECT_EQ(mensagem, c.mensagem);
        EXPECT_EQ(passou, c.passa);
        // The rules neither post nor cancel. After a refusal the user's input is still there to be
        // corrected.
        EXPECT_EQ(q->State(), DataSetState::Insert) << "the note stays in edit";
        if (c.campoVerificado) {
            EXPECT_EQ(q->FieldByName(c.campoVerificado).AsString(), c.valorEsperado);
        }
        // Drops the row with whatever the adjustment and the rules changed in it, so the next case
        // starts from a clean insert.
        q->Cancel();
    }
}

TEST_F(RegrasTest, FieldChecks)
{
    // The stored note belongs to company 2. The number check takes no company, so number and
    // supplier are enough for a clash.
    nota(1, 2, 88, "NF", "3", "F", "2026-01-10", 500);
    using Passo = std::function<void()>;
    // An empty message means the check must return normally. The last argument of VerificaEmpenho
    // chooses the rule: 3100 has accounts below it and is refused with true, yet passes with
    // false, and 4001 fails both ways with different messages. Cost object 0 counts as not filled
    // in and passes, while the unknown 99 is treated as inactive.
    const struct { const char *nome; Passo passo; QString mensagem; } casos[] = {
        {"número já usado pelo fornecedor em outra empresa", [] { VerificaNumeroNota(88, 500); },
         "ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!"},
        {"número livre", [] { VerificaNumeroNota(88, 501); }, ""},
        {"conta contábil folha", [] { VerificaEmpenho(3101, 1, true); }, ""},
        {"conta contábil com filhas", [] { VerificaEmpenho(3100, 1, true); }, "Conta Contábil Desativada!!"},
        {"conta contábil sem conta", [] { VerificaEmpenho(4001, 1, true); }, "Conta Contábil Desativada!!"},
        {"empenho desativado", [] { VerificaEmpenho(4000, 1, false); }, "Empenho Desativado!!"},
        {"empenho inexistente", [] { VerificaEmpenho(9999, 1, false); }, "Empenho Desativado!!"},
        {"empenho não financeiro", [] { VerificaEmpenho(4001, 1, false); }, "Empenho não ativado para Financeiro!!"},
        {"empenho ativo", [] { VerificaEmpenho(3100, 1, false); }, ""},
        {"objeto de custo inativo", [] { VerificaObjetoCusto(72); }, "Objeto de Custo não esta Ativo!!"},
        {"objeto de custo inexistente", [] { VerificaObjetoCusto(99); }, "Objeto de Custo não esta Ativo!!"},
        {"objeto de custo 0", [] { VerificaObjetoCusto(0); }, ""},
        {"fornecedor inativo", [] { VerificaFornecedorAtivo(101); },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // One script per case, so a message left by an earlier case cannot be read as this one's.
        MessageScript script;
        bool abortou = false;
        try {
            c.passo();
        } catch (const AbortException &) {
            abortou = true;
        }
        // Message and abort go together: a check that shows its text and then returns would let
        // the caller carry on, and fails here.
        EXPECT_EQ(abortou, !c.mensagem.isEmpty());
        EXPECT_EQ(script.last() ? script.last()->text : QString(), c.mensagem);
    }
}

// The cost object follows the account: one bound object with a cost centre
// fills and fixes it, several leave it free, no cost centre clears it.
TEST_F(RegrasTest, CostObjectFollowsTheAccount)
{
    // The row starts with object 71, "Desossa". Account 3101 replaces it with 70, "Abate", 3102
    // leaves it alone and 3103 empties it. Code and description must change together, or the
    // window would show one object and store another.
    const struct { double conta; ObjetoCusto estado; const char *objeto; const char *descricao; } casos[] = {
        {3101, ObjetoCusto::Fixo, "70", "Abate"},
        {3102, ObjetoCusto::Livre, "71", "Desossa"},
        {3103, ObjetoCusto::SemCentroCusto, "", ""},
    };
    for (const auto &c : casos) {
        novaNota();
        q->FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(71);
        q->FieldByName("DESCRICAO_OBJETO_CUSTO").SetAsString("Desossa");
        // The account comes in as an argument and is not read from the row, whose CODIGO_EMPENHO
        // was never set here.
        EXPECT_EQ(VerificaContaContabil(*q, *conta, c.conta), c.estado) << c.conta;
        EXPECT_EQ(q->FieldByName("CODIGO_OBJETO_CUSTO").AsString(), c.objeto) << c.conta;
        EXPECT_EQ(q->FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), c.descricao) << c.conta;
        q->Cancel();
    }
}

// Two sessions saving new notes of one company at once: the second waits for
// the numbering lock and takes the next number instead of the one the first
// stored meanwhile.
TEST_F(RegrasTest, ConcurrentNewNotesGetDifferentNumbers)
{
    config("calculo_faturamento = 'METODO_F'");
    UpdateSql upd;
    // The row comes from a join, so the insert is given explicitly. ApplyUpdates fills the
    // parameters from the fields of the same names.
    upd.InsertSQL.Assign({"INSERT INTO ORVIK_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA,",
                          "  ESPECIE, SERIE, CODIGO_FORNECEDOR, SEQUENCIAL_CATEGORIA_ENTRADA, ORIGEM, CODIGO_INDICE)",
                          "VALUES (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA, :NOTA_ENTRADA, :ESPECIE, :SERIE,",
                          "  :CODIGO_FORNECEDOR, :SEQUENCIAL_CATEGORIA_ENTRADA, :ORIGEM, 1)"});
    q->UpdateObject = &upd;
    ContextoGravacao contexto;
    // Says that the number was proposed by the system and not typed, which lets the rules replace
    // it when another session has taken it.
    contexto.numero_do_sistema = true;
    // The rules run inside Post, and so inside the transaction that is open at that moment.
    q->BeforePost = [&](Query &nota) { RegrasGravacao(nota, contexto); };

    novaNota();
    // The table is still empty, so the proposal is 1, the very number the other session is about
    // to store.
    const double escolhido = SaltaNumeroRedondo(ProximoNumeroNF(1, {}));
    EXPECT_EQ(escolhido, 1);
    q->FieldByName("NOTA_ENTRADA").SetAsFloat(escolhido);

    // A connection of its own is needed: the wait can only be seen between two database sessions.
    PGconn *outra = PQconnectdb(connInfo().toUtf8().constData());
    ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
    // Written by one thread and polled by the other, hence atomic.
    std::atomic<bool> travou{false};
    // The other session takes the lock for company 1 before it inserts, then keeps both
    // uncommitted. Until its commit, this test's connection cannot see note 1 by reading the
    // table.
    std::thread sessao([&] {
        PQclear(PQexec(outra, "BEGIN"));
        PQclear(PQexec(outra, "SELECT orvik_mat.trava_numeracao_nota(1)"));
        PQclear(PQexec(outra, "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                              "nota_entrada, especie, serie, origem, codigo_indice, numeracao_propria) "
                              "VALUES (999, 1, 1, 'NFE', '1', 'F', 1, 1)"));
        // Set only after the lock is held and the note inserted, so the main thread cannot get to
        // the lock first.
        travou = true;
        // Keeps the transaction open long enough for the main thread to run into the lock. Too
        // short a pause would let the test pass without any waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        PQclear(PQexec(outra, "COMMIT"));
    });
    while (!travou)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    Database &db = database();
    // The transaction has to be open before Post, because the lock is taken there and must last
    // until the new number is committed.
    db.StartTransaction();
    q->Post();
    // Post only placed the row in the cache; this is the step that inserts it.
    q->ApplyUpdates();
    db.Commit();
    // Clears the cached change, and comes after the commit so that a failed save would still have
    // the row.
    q->CommitUpdates();
    // The thread uses the second connection until its commit, so it must end before the connection
    // is closed.
    sessao.join();
    PQfinish(outra);

    // The other session stored 1 and this row moved from 1 to 2 while being saved. A result of
    // "1,1" would mean that the number was not read again after the wait.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(nota_entrada AS text), ',' ORDER BY nota_entrada) "
                     "FROM orvik_mat.nota_entrada WHERE codigo_empresa = 1"),
              "1,2");
}

} // namespace
