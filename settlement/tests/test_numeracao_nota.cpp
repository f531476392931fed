// The number of the next own incoming note: the scheme chosen by the company's
// configuration, the maxima it reads, the NF-e counter, and the numbering lock
// that makes a second save wait for the first one's note.
#include "FaturamentoFixture.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "settlement/NumeracaoNota.h"

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace orvik;

namespace {

// Each test starts from the same numbering state: species 'NFE' with series '1' for shared
// numbering, series '3' for settlements, and an NF-e counter standing at 499. The three helpers
// then add outgoing notes, incoming notes and settings, and the expected numbers follow from these
// rows.
class NumeracaoNotaTest : public settlement::testing::FaturamentoFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the UPDATE below needs the
        // orvik_pec.parametros row of company 1 to exist already.
        FaturamentoFixture::SetUp();
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, controla_numeracao_nota, especie_materia_prima, "
             "serie_materia_prima) VALUES (1, 1, 'NFE', '1');"
             "UPDATE orvik_pec.parametros SET serie = '3' WHERE codigo_empresa = 1;"
             "INSERT INTO orvik_mat.numeracao_nfe (codigo_empresa, modelo, serie, ultimo_numero) VALUES (1, 'NFE', '1', 499)");
    }
    void saida(int numero, const char *especie = "NFE", const char *serie = "1")
    {
        exec(QString("INSERT INTO orvik_mat.nota_saida (codigo_empresa, nota_saida, especie, serie) "
                     "VALUES (1, %1, '%2', '%3')").arg(numero).arg(especie).arg(serie));
    }
    void entrada(int numero, const char *serie = "1", const char *origem = "F", int empresa = 1)
    {
        exec(QString("INSERT INTO orvik_mat.nota_entrada (codigo_empresa, nota_entrada, especie, serie, origem) "
                     "VALUES (%4, %1, 'NFE', '%2', '%3')").arg(numero).arg(serie).arg(origem).arg(empresa));
    }
    void configura(const char *calculo, int controla)
    {
        // Both statements only change rows that exist, so a test inserts its config_orvik row
        // before calling this. A null calculo is written as SQL NULL and not as quoted text.
        exec(QString("UPDATE orvik.config_orvik SET calculo_faturamento = %1;"
                     "UPDATE orvik_ven.parametros SET controla_numeracao_nota = %2")
                 .arg(calculo ? QString("'%1'").arg(calculo) : "NULL")
                 .arg(controla));
    }
};

TEST_F(NumeracaoNotaTest, SchemeByConfiguration)
{
    exec("INSERT INTO orvik.config_orvik DEFAULT VALUES");
    saida(120);
    saida(130, "NFE", "2");      // another series
    entrada(118);
    entrada(125, "1", "T");      // not an own note
    entrada(7, "3");             // the settlement series
    entrada(9, "3", "D");
    entrada(40, "3", "F", 2);    // another company
    // Three results are possible. Shared numbering takes the highest of outgoing 120 and incoming
    // 118, giving 121 in series 1. The settlement series takes the higher of 7 and 9, giving 10 in
    // series 3. The counter goes from 499 to 500. The last two rows depend on their order, since
    // the first use of the counter moves it on and the second gets 501.
    const struct {
        const char *calculo;
        int controla, nfe, ambiente;
        double numero;
        const char *serie;
    } casos[] = {
        {nullptr, 1, 0, 2, 121, "1"},      // not METODO_C and shared numbering
        {"METODO_A", 1, 0, 2, 121, "1"},
        {"METODO_C", 1, 0, 2, 10, "3"},    // METODO_C: the settlement series
        {"METODO_C", 0, 0, 1, 10, "3"},
        {nullptr, 0, 0, 1, 10, "3"},       // no shared numbering
        {"METODO_C", 0, 1, 2, 10, "3"},    // NF-e in homologation
        {"METODO_C", 0, 2, 2, 121, "1"},   // an NF-e use other than 0 and 1
        {"METODO_C", 0, 1, 1, 500, "1"},   // NF-e in production: the counter
        {nullptr, 1, 1, 1, 501, "1"},
    };
    for (const auto &c : casos) {
        configura(c.calculo, c.controla);
        const settlement::NumeroNota n = settlement::ProximoNumeroNF(1, c.nfe, c.ambiente);
        EXPECT_EQ(n.numero, c.numero) << (c.calculo ? c.calculo : "null") << " " << c.controla << " " << c.nfe
                                      << " " << c.ambiente;
        EXPECT_EQ(n.serie, c.serie);
    }
}

TEST_F(NumeracaoNotaTest, SharedSchemeComparesSpeciesWithoutCaseAndStartsAtOne)
{
    exec("INSERT INTO orvik.config_orvik DEFAULT VALUES");
    configura(nullptr, 1);
    // There is no note yet, so the missing maximum counts as 0 and the first number is 1.
    EXPECT_EQ(settlement::ProximoNumeroNF(1, 0, 2).numero, 1);
    saida(120, "nfe");
    EXPECT_EQ(settlement::ProximoNumeroNF(1, 0, 2).numero, 121);
    // An empty settlement series starts at 1 too.
    configura("METODO_C", 0);
    EXPECT_EQ(settlement::ProximoNumeroNF(1, 0, 2).numero, 1);
}

TEST_F(NumeracaoNotaTest, SecondSaveWaitsForTheFirstNoteAndTakesTheNextNumber)
{
    exec("INSERT INTO orvik.config_orvik (calculo_faturamento) VALUES ('METODO_C')");
    configura("METODO_C", 0);
    entrada(7, "3");
    // The second save needs a database session of its own, since a session does not wait for a
    // lock that it holds itself.
    PGconn *b = PQconnectdb(connInfo().toUtf8().constData());
    ASSERT_EQ(PQstatus(b), CONNECTION_OK);
    std::atomic<bool> iniciou{false};
    std::atomic<int> segundo{0};
    std::thread outra;
    {
        // The numbering lock taken inside this transaction is held until Commit, which keeps the
        // other session waiting while the first note is still missing.
        Transaction t(database());
        const double primeiro = settlement::ProximoNumeroNF(1, 0, 2).numero;
        EXPECT_EQ(primeiro, 8);
        outra = std::thread([&] {
            PQclear(PQexec(b, "BEGIN"));
            // The flag is raised before the lock is requested, because the request itself blocks.
            // The main thread's pause after the flag gives the request time to reach the server.
            iniciou = true;
            PQclear(PQexec(b, "SELECT orvik_mat.trava_numeracao_nota(1)"));
            // The maximum is read in a statement of its own after the lock is granted, so under
            // read committed isolation it sees the note committed meanwhile: 8 + 1 = 9.
            PGresult *r = PQexec(b, "SELECT NVL(MAX(nota_entrada), 0) + 1 FROM orvik_mat.nota_entrada "
                                    "WHERE codigo_empresa = 1 AND serie = '3' AND origem IN ('F', 'D')");
            segundo = QByteArray(PQgetvalue(r, 0, 0)).toInt();
            PQclear(r);
            PQclear(PQexec(b, "COMMIT"));
        });
        while (!iniciou)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(segundo.load(), 0); // still waiting for the lock
        // The note of the first save, in its transaction.
        Query nota;
        nota.SQL.SetText("INSERT INTO orvik_mat.nota_entrada (codigo_empresa, nota_entrada, especie, serie, origem) "
                         "VALUES (1, :NUMERO, 'NFE', '3', 'F')");
        nota.ParamByName("NUMERO").SetAsFloat(primeiro);
        nota.ExecSQL();
        t.Commit();
    }
    // Joining before Commit would deadlock, as the thread waits for the lock of that transaction.
    // The connection is closed after the join because the thread uses it to the end.
    outra.join();
    PQfinish(b);
    EXPECT_EQ(segundo.load(), 9);
}

} // namespace
