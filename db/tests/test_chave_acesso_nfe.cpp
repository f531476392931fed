// What the NF-e text reads of a note on the server: the access key (its
// parts by position for an outgoing and an incoming note, a check digit that
// validates, no key for an unknown note), the IBGE state codes, and the ICMS
// totals and operation codes of an incoming and an outgoing note's taxation
// lines, state registrations completed to their state's length, amounts in
// the Brazilian way.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/testing/DbTest.h"

#include <QString>

using orvik::testing::DbTest;

namespace {

// The modulo-11 check digit of the 43 digits as the NF-e manual defines it.
int digito(const QString &base)
{
    // Weights run 2, 3, ... 9 from the rightmost digit leftwards and then start again at 2, so the
    // 43rd digit has weight 2 and the 35th has weight 2 as well.
    int soma = 0, peso = 2;
    for (int i = base.size() - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // soma % 11 is 0 to 10, so dv is 1 to 11. The two values that do not fit one digit, 10 and 11
    // (remainders 1 and 0), become 0; a remainder of 4 gives 7.
    const int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}

// Gives each test one company with one outgoing and one incoming note. Tests that need taxation
// lines, NF-e rows or further notes insert them on top of these.
class ChaveAcessoTest : public DbTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the inserts below run through what it provides.
        DbTest::SetUp();
        // The index and the company are inserted before the notes that name them. The CNPJ is
        // stored with its punctuation, while the keys expected below hold its 14 digits alone. The
        // outgoing note's sequence has nine digits on purpose: one more than the key's numeric
        // code can hold.
        exec("INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');"
             "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, cgc) VALUES "
             "(1, 'Frigorífico Um', 'MS', '12.345.678/0001-95');"
             "INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, "
             "data_emissao) VALUES (123456789, 1, 4521, 'NFE', '1', DATE '2026-03-15');"
             "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, "
             "serie, data_emissao, codigo_indice) VALUES (77, 1, 987654321, 'NFE', '12', DATE '2025-11-02', 1)");
    }
};

TEST_F(ChaveAcessoTest, KeyPartsAndCheckDigit)
{
    struct Caso {
        const char *chamada;
        // The key without its check digit: state 50, year and month 2603, the CNPJ, model 55,
        // series 001, number 000004521, emission type 1, code 23456790. Series and number are
        // padded with zeros to three and nine digits.
        const char *base;
    };
    const Caso casos[] = {
        // 23456789 is a run of digits the authority refuses: the next code.
        {"orvik_mat.chave_acesso_nfe(123456789, 'S')", "5026031234567800019555001000004521123456790"},
        {"orvik_mat.chave_acesso_nfe(77, 'EG')", "5025111234567800019555012987654321100000077"},
        {"orvik_mat.chave_acesso_nfe(77, 'E')", "5025111234567800019555012987654321100000077"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chamada);
        const QString chave = scalar(QStringLiteral("SELECT ") + c.chamada);
        // ASSERT, not EXPECT: at(43) below must not be reached with a shorter text.
        ASSERT_EQ(chave.size(), 44);
        EXPECT_EQ(chave.left(43), c.base);
        EXPECT_EQ(chave.at(43).digitValue(), digito(chave.left(43)));
    }
    // Note 78 does not exist, and the function answers NULL instead of raising an error; COALESCE
    // turns that into a text to compare.
    EXPECT_EQ(scalar("SELECT COALESCE(orvik_mat.chave_acesso_nfe(78, 'E'), 'none')"), "none");
}

TEST_F(ChaveAcessoTest, TheKeyFollowsTheEmissionTypeAndItsCodeIsNeverTheNumberNorARefusedOne)
{
    // Note 90011 has a sequence equal to its number, so the code taken from the sequence would
    // repeat the number and has to move to 00090012. It is tied to an NF-e of emission type 5;
    // note 11111111 has no NF-e and falls back to type 1.
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, forma_emissao, situacao) VALUES (50, 5, 'D');"
         "INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, "
         "id_nota_fiscal) VALUES (90011, 1, 90011, '1', DATE '2026-03-15', 50), "
         "(11111111, 1, 7, '1', DATE '2026-03-15', NULL)");
    struct Caso {
        const char *chamada;
        const char *tipo, *codigo; // the key's 35th digit and its numeric code
    };
    const Caso casos[] = {
        {"orvik_mat.chave_acesso_nfe(90011, 'S')", "5", "00090012"},      // the NF-e's type; the number moved on
        {"orvik_mat.chave_acesso_nfe(90011, 'S', 6)", "6", "00090012"},   // the type of the send
        {"orvik_mat.chave_acesso_nfe(11111111, 'S')", "1", "11111112"},   // one digit repeated
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.chamada);
        const QString chave = scalar(QStringLiteral("SELECT ") + c.chamada);
        ASSERT_EQ(chave.size(), 44);
        // mid counts from 0: position 34 is the 35th digit, and the eight from position 35 are the
        // code, just before the check digit.
        EXPECT_EQ(chave.mid(34, 1), c.tipo);
        EXPECT_EQ(chave.mid(35, 8), c.codigo);
        EXPECT_EQ(chave.at(43).digitValue(), digito(chave.left(43)));
    }
    // For each d from 0 to 9 both the repeated digit and the run starting at d must be refused.
    // Runs wrap from 9 to 0, so d = 9 tests 90123456; the source text has 17 digits so that this
    // last start still yields eight.
    EXPECT_EQ(scalar("SELECT count(*) FROM generate_series(0, 9) d WHERE orvik.codigo_numerico_nfe_recusado("
                     "repeat(d::text, 8), 1) AND orvik.codigo_numerico_nfe_recusado(substr('01234567890123456', d + 1, 8), 1)"),
              "10");
    // The run breaks at its last digit, 7 followed by 9, so the code is accepted.
    EXPECT_EQ(scalar("SELECT orvik.codigo_numerico_nfe_recusado('12345679', 1)"), "f");

    // No key for a note the authority could not take.
    const struct {
        // Each case spoils one value, expects the message, then puts a usable value back. The
        // updates have no WHERE and touch every row of the table; that suffices here because only
        // note 90011 is read afterwards.
        const char *preparo, *desfaz, *erro;
    } recusas[] = {
        {"UPDATE orvik_mat.nota_saida SET nota_saida = NULL", "UPDATE orvik_mat.nota_saida SET nota_saida = 90011",
         "não tem número, série ou data de emissão"},
        {"UPDATE orvik_mat.nota_saida SET serie = ' '", "UPDATE orvik_mat.nota_saida SET serie = '1'",
         "não tem número, série ou data de emissão"},
        {"UPDATE orvik_mat.nota_saida SET data_emissao = NULL",
         "UPDATE orvik_mat.nota_saida SET data_emissao = DATE '2026-03-15'", "não tem número, série ou data de emissão"},
        {"UPDATE orvik_fis.empresa SET uf = 'EX'", "UPDATE orvik_fis.empresa SET uf = 'MS'",
         "O estado \"EX\" da empresa da nota 90011 não é conhecido"},
    };
    for (const auto &r : recusas) {
        SCOPED_TRACE(r.preparo);
        exec(r.preparo);
        // Stays empty when nothing is thrown, so a key given in spite of the spoiled value fails
        // the check below.
        QString erro;
        try {
            database().Execute(QStringLiteral("SELECT orvik_mat.chave_acesso_nfe(90011, 'S')"));
        } catch (const orvik::Error &e) {
            erro = e.Message();
        }
        // EXPECT lets the loop go on to the undo, so the next case does not inherit this one's
        // spoiled value.
        EXPECT_TRUE(erro.contains(QString::fromUtf8(r.erro))) << erro.toStdString();
        exec(r.desfaz);
    }
}

TEST_F(ChaveAcessoTest, AnNFeNotYetIssuedTakesAKeyOfItsNewEmissionType)
{
    // Emission type 1, code 31415926, check digit 1: the weighted sum is 670, which leaves 10, and
    // 11 - 10 = 1.
    const QString chave = "50260312345678000195550010000045211314159261";
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, forma_emissao, situacao, chave_acesso) VALUES "
         "(60, 1, 'D', '" + chave + "'), (61, 1, 'A', '" + chave + "'), (62, 1, 'D', 'sem chave')");
    // Only the emission type is written; the database itself must rewrite the key. For note 60 the
    // 35th digit goes from 1 to 4 at weight 2, the sum from 670 to 676, the remainder to 5 and the
    // check digit to 6.
    exec("UPDATE orvik_nfe.nota_fiscal SET forma_emissao = 4");
    const QString nova = scalar("SELECT chave_acesso FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 60");
    EXPECT_EQ(nova.left(34), chave.left(34));
    EXPECT_EQ(nova.mid(34, 1), "4");
    EXPECT_EQ(nova.mid(35, 8), chave.mid(35, 8));
    EXPECT_EQ(nova.at(43).digitValue(), digito(nova.left(43)));
    // An authorised note keeps the key it was authorised under; text that is no key stays as it is.
    EXPECT_EQ(scalar("SELECT chave_acesso FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 61"), chave);
    EXPECT_EQ(scalar("SELECT chave_acesso FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 62"), "sem chave");
    // Going back to type 1 must restore the very same key, which holds only if the numeric code
    // was kept and the check digit worked out anew.
    exec("UPDATE orvik_nfe.nota_fiscal SET forma_emissao = 1 WHERE id_nota_fiscal = 60");
    EXPECT_EQ(scalar("SELECT chave_acesso FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 60"), chave);
}

TEST_F(ChaveAcessoTest, IbgeStateCodes)
{
    // Lower case and surrounding blanks are accepted: 50, 35 and 52 joined.
    EXPECT_EQ(scalar("SELECT orvik.codigo_uf_ibge('MS') || orvik.codigo_uf_ibge('sp') || orvik.codigo_uf_ibge(' GO ')"),
              "503552");
    EXPECT_EQ(scalar("SELECT COALESCE(orvik.codigo_uf_ibge('EX'), 'none')"), "none");
}

TEST_F(ChaveAcessoTest, TotalsAndOperationsOfAnIncomingNote)
{
    exec("INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1), "
         "(2, 'IPI', 1);"
         "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES "
         "(1.101, 'Compra para industrialização', 'E'), (2.101, 'Compra fora do estado', 'E');"
         "INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
         "imposto_creditado) VALUES "
         "(1, 77, 1, 1, 1.101, 1000, 12, 120), (2, 77, 1, 1, 2.101, 500, 7, 35), (3, 77, 1, 2, 1.101, 300, 0, 0), "
         "(4, 77, 1, 5, 1.101, 200, 12, 24), (5, 77, 2, 1, 1.101, 1000, 5, 50)");
    EXPECT_EQ(scalar("SELECT orvik_mat.f_base_icms(77) || '|' || orvik_mat.f_valor_icms(77) || '|' || "
                     "orvik_fis.base_icms_substituicao_entr(77) || '|' || orvik_fis.valor_icms_substituicao_entr(77)"),
              "1500.00|155.00|200.00|24.00");
    // The single code is 2.101 although 1.101 has more lines and the larger base, so the choice
    // does not go by amount.
    EXPECT_EQ(scalar("SELECT orvik_mat.f_natureza_operacao(77)"), "2.101");
    // 1.101 stands on four lines but is listed once, in code order.
    EXPECT_EQ(scalar("SELECT orvik_mat.concatena_cfop_entrada(77)"),
              QString::fromUtf8("1.101 Compra para industrialização / 2.101 Compra fora do estado"));
    // For an unknown note the base is 0, not NULL, while the list of operations is NULL.
    EXPECT_EQ(scalar("SELECT orvik_mat.f_base_icms(78) || '|' || COALESCE(orvik_mat.concatena_cfop_entrada(78), 'none')"),
              "0|none");
}

TEST_F(ChaveAcessoTest, StateRegistrationsAndAmounts)
{
    struct Caso {
        const char *ie, *uf, *tipo, *esperado;
    };
    // Digits are padded with zeros on the left: 9 for MS, 12 for SP, 13 for MG. Type P in SP puts
    // a P before the 12 digits. BA pads to 8 yet keeps a registration of 9, and one longer than
    // its state's length is not cut, as RS shows. Text without digits is kept, with "isento" put
    // in capitals.
    const Caso casos[] = {
        {"28.123.456-7", "MS", "J", "281234567"},   {"123", "MS", "F", "000000123"},
        {"isento", "MS", "F", "ISENTO"},            {"123", "SP", "P", "P000000000123"},
        {"110.042.490.114", "SP", "J", "110042490114"}, {"1234567", "MG", "J", "0000001234567"},
        {"1234567", "BA", "J", "01234567"},         {"123456789", "BA", "J", "123456789"},
        {"12345678901234567", "RS", "J", "12345678901234567"}, {"", "MS", "J", "null"},
        {"ABC", "MS", "J", "ABC"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(scalar(QString("SELECT COALESCE(orvik.completar_ie('%1', '%2', '%3'), 'null')")
                             .arg(c.ie, c.uf, c.tipo)),
                  c.esperado)
            << c.ie << " " << c.uf;
    // Two decimals in every case, halves rounded away from zero: -12.345 gives -12,35.
    EXPECT_EQ(scalar("SELECT orvik.valor_br(1234567.5) || ' ' || orvik.valor_br(0) || ' ' || orvik.valor_br(-12.345)"),
              "1.234.567,50 0,00 -12,35");
    // The country code 55 and the punctuation go, the area code stays; a text without digits gives
    // NULL.
    EXPECT_EQ(scalar("SELECT orvik.fone_nfe('+55 (67) 3321-4567') || COALESCE(orvik.fone_nfe('sem'), '-')"),
              "6733214567-");
}

TEST_F(ChaveAcessoTest, TotalsAndOperationsOfAnOutgoingNote)
{
    // The same amounts as in the incoming test, so both sides must agree on the totals. The last
    // line, of tax type 3, has a base of 1000 that must not reach the ICMS.
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (88, 1, 4522);"
         "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES "
         "(5.101, 'Venda', 'S'), (6.101, 'Venda fora do estado', 'S');"
         "INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, "
         "codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES "
         "(88, 1, 1, 5.101, 1000, 12, 120), (88, 1, 1, 6.101, 500, 7, 35), (88, 1, 5, 5.101, 200, 12, 24), "
         "(88, 3, 1, 5.101, 1000, 1.65, 16.5)");
    EXPECT_EQ(scalar("SELECT orvik_fis.base_icms(88) || '|' || orvik_fis.valor_icms(88) || '|' || "
                     "orvik_fis.base_icms_substituicao(88) || '|' || orvik_fis.valor_icms_substituicao(88) || '|' || "
                     "orvik_ven.codigo_natureza(88)"),
              "1500.00|155.00|200.00|24.00|6.101");
    // 5.101 is on three lines, one of them of the other tax, and still appears once.
    EXPECT_EQ(scalar("SELECT orvik_ven.concatena_cfop_saida(88)"), "5.101 Venda / 6.101 Venda fora do estado");
}

} // namespace
