// The nosso-número range check: used up, about to end (with and without the
// account's warning flag), numbering per bank or per account, no range.
#include "framework/db/Database.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "receivables/boleto/U_MensagemNossoNumero.h"

#include <QLabel>
#include <memory>

using namespace orvik;

namespace {

// Each test gets its own rows and an open connection. The rows go in through the base fixture's
// exec, while the check runs with the connection opened here under another login.
class FaixaNossoNumero : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Both numbering kinds get the same range, 1 to 1000 with 10 as the warning quantity, so
        // cases differ only by kind, last number and flag. Account 30 has a NULL range.
        exec(R"SQL(
INSERT INTO orvik_fin.banco (codigo_banco, descricao, tipo_numeracao_boleto) VALUES (1, 'Banco Um', 'B'), (2, 'Banco Dois', 'C');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, nome,
       nosso_numero_ini, nosso_numero_fim, quantidade_resta_msg) VALUES
  (10, 1, '1000', '5', 'Cobrança', 1, 1000, 10), (20, 2, '2000', '7', 'Simples', 1, 1000, 10),
  (30, 1, '3000', '1', 'Sem faixa', NULL, NULL, 0);
)SQL");
        banco = std::make_unique<Database>(nullptr, QStringLiteral("Data_Base"));
        banco->Params = QStringList{QStringLiteral("SERVER NAME=") + connInfoAs(QStringLiteral("comprador"),
                                                                                 QStringLiteral("compra123"))};
        banco->Open();
    }

    void TearDown() override
    {
        // Released before the base fixture's teardown, so the connection doesn't outlive what
        // DbTest set up.
        banco.reset();
        DbTest::TearDown();
    }

    // The check with the bank's (1) or the account's (2) last number and flag;
    // the message shown, empty when none.
    QString verifica(int codigoBanco, qint64 conta, qint64 ultimo, int flag, bool &excedida)
    {
        // No WHERE: each bank and account row gets the same last number, so a case holds whichever
        // of the two the check reads.
        exec(QStringLiteral("UPDATE orvik_fin.banco SET numero_boleto = %1; UPDATE orvik_fin.conta_corrente SET "
                            "numero_boleto = %1, flag_mensagem = %2")
                 .arg(ultimo)
                 .arg(flag));
        QString mensagem;
        ModalScript modal;
        // Must be registered before the check runs. The handler copies the text while the dialog
        // still exists, then closes it; if no window opens, mensagem stays empty.
        modal.then([&](QDialog &d) {
            mensagem = d.findChild<QLabel *>("lblMensagem")->text();
            d.done(mrOk);
        });
        excedida = receivables::VerificaFaixaNossoNumero(codigoBanco, conta);
        return mensagem;
    }

    std::unique_ptr<Database> banco;
};

TEST_F(FaixaNossoNumero, WarnsWhenTheRangeEndsAndAnswersWhetherItIsExceeded)
{
    struct Caso {
        int banco;
        qint64 conta, ultimo;
        int flag;
        bool excedida;
        QString primeiraLinha;   // empty: no window
    };
    // The last number is the one already used. With 999 the next is 1000, equal to the limit: the
    // window appears but the answer is still false. With 1000 the next would be 1001, so it is
    // true.
    const Caso casos[] = {
        {1, 10, 999, 0, false, "A faixa de nosso-número acabou!"},
        {1, 10, 1000, 0, true, "A faixa de nosso-número acabou!"},
        {1, 10, 990, 1, false, "A faixa de nosso-número atual está acabando!!"},
        {1, 10, 990, 0, false, ""},
        {1, 10, 500, 1, false, ""},
        {2, 20, 1000, 0, true, "A faixa de nosso-número da conta corrente 2000-7(Simples) acabou!"},
        {2, 20, 995, 1, false, "A faixa de nosso-número atual da conta corrente 2000-7(Simples) está acabando!!"},
        {1, 30, 5000, 1, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.conta).arg(c.ultimo).toStdString());
        bool excedida = false;
        const QString mensagem = verifica(c.banco, c.conta, c.ultimo, c.flag, excedida);
        EXPECT_EQ(excedida, c.excedida);
        // Message lines are separated by a carriage return, not a line feed; an empty message
        // gives an empty first section, which matches the cases without a window.
        EXPECT_EQ(mensagem.section(u'\r', 0, 0), c.primeiraLinha);
    }
    bool excedida = false;
    // Section 1 onwards keeps everything after the title line, including the later carriage
    // return.
    EXPECT_EQ(verifica(1, 10, 999, 0, excedida).section(u'\r', 1),
              "Nosso-Número:  Atual  -> 1000 Limite -> 1000\rEntre em contato com o Banco Banco Um, para obter uma "
              "nova faixa.");
}

} // namespace
