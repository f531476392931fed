// Drawing nosso números: the bank's or the account's counter by the bank's
// numbering, a title that has one keeps it, and a caller's rollback gives the
// number back.
#include "framework/db/Database.h"
#include "framework/testing/DbTest.h"
#include "receivables/boleto/NossoNumero.h"

using namespace orvik;

namespace {

class NossoNumero : public orvik::testing::DbTest {};

TEST_F(NossoNumero, CountersByBankOrAccountAndKeptNumbers)
{
    exec(R"SQL(
INSERT INTO orvik_fin.banco (codigo_banco, descricao, tipo_numeracao_boleto, numero_boleto) VALUES
  (1, 'Banco Um', 'B', 41), (2, 'Banco Dois', 'C', 0);
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, numero_boleto) VALUES
  (10, 1, '1000', 500), (20, 2, '2000', 7), (21, 2, '2100', 90);
UPDATE orvik_fin.banco SET sequencial_conta_corrente = 20 WHERE codigo_banco = 2;
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, codigo_banco,
       sequencial_conta_corrente, numero_titulo_banco) VALUES
  (1, 1, 'A', 10, 1, 10, '.'), (2, 1, 'B', 10, 1, NULL, NULL), (3, 1, 'C', 10, 2, 21, '.'),
  (4, 1, 'D', 10, 2, NULL, '.'), (5, 1, 'E', 10, 1, 10, '777'), (6, 1, 'F', 10, NULL, NULL, '.');
)SQL");
    Database &db = database();
    const struct {
        qint64 titulo;
        const char *numero;
    } casos[] = {
        {1, "42"},    // the bank's counter, whatever the account
        {2, "43"},
        {3, "91"},    // per account: the title's account
        {4, "8"},     // per account: the bank's default account
        {5, "777"},   // kept
        {1, "42"},    // kept on a second draw
    };
    for (const auto &c : casos)
        EXPECT_EQ(receivables::GeraNossoNumero(db, c.titulo), c.numero) << c.titulo;
    EXPECT_EQ(scalar("SELECT numero_boleto FROM orvik_fin.banco WHERE codigo_banco = 1"), "43");
    EXPECT_THROW(receivables::GeraNossoNumero(db, 6), std::exception);   // no bank: nothing drawn

    // Inside a caller's transaction that is rolled back, the number goes back too.
    exec("UPDATE orvik_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 2");
    db.StartTransaction();
    EXPECT_EQ(receivables::GeraNossoNumero(db, 2), "44");
    db.Rollback();
    EXPECT_EQ(scalar("SELECT numero_titulo_banco || ':' || (SELECT numero_boleto FROM orvik_fin.banco WHERE codigo_banco = 1) "
                     "FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 2"),
              ".:43");
}

} // namespace
