// The boleto print of outgoing notes: the form as its openers show it, the
// dot-matrix hand-over, the laser run with its refusals, the range message,
// the layout fill per bank and profile, and the boleto component's path.
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/RDprint.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "notes_out/boleto/U_Nota_Faturada_Detalhe_Impressao.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <functional>

using namespace orvik;
using receivables::boleto::TLayoutBoleto;

namespace {

// Stands in for the boleto component and keeps what it receives, so tests can compare accounts and
// documents without printing.
class ComponenteGravado : public receivables::TComponenteBoleto {
public:
    QString MascaraNossoNumero() const override { return QStringLiteral("0000000000"); }
    // Adds one account but a whole list of documents per call, so the same index in both lists
    // belongs together only while each call carries one document.
    void ImprimeBoletosSemPreview(const receivables::TContaCobreBem &c,
                                  const QList<receivables::TDocumentoCobreBem> &d) override
    {
        contas << c;
        documentos << d;
    }
    QList<receivables::TContaCobreBem> contas;
    QList<receivables::TDocumentoCobreBem> documentos;
};

// Gives each test shipping list 7 with its notes and titles, and diverts both print paths, the
// layout and the component, into members the tests can read.
class BoletoNotas : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Notes 1000 and 1010 carry titles 500 (300.00) and 501 (500.00) of a boleto kind at bank
        // 1. Note 1020 carries title 502 of kind 'CA', which the form must leave out. Bank 1 last
        // used number 40, so the first number drawn is 41. Account 10 is the default of banks 1,
        // 341, 107 and 741, while bank 2 has no default account. The account has no upper limit;
        // tests about the range set one.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf, ramo_atividade, endereco, numero, bairro, cidade, cep)
  VALUES (1, 'Empresa Um', '11.111.111/0001-11', 'MS', 'OUTR', 'Rua A', '10', 'Centro', 'Campo Grande', '79000-000');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);
INSERT INTO orvik.config_orvik (ativa_log_auditoria) VALUES (0);
INSERT INTO orvik_fin.parametros (codigo_empresa, imprime_boleto_laser, caminho_imagens_cobrebemx) VALUES (1, 1, '/imagens');
INSERT INTO orvik_ven.parametros (codigo_empresa, desconto_abatimento_boleto) VALUES (1, 0);
INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome, tipo_numeracao_boleto, numero_boleto)
  VALUES (1, 'Banco Um', 'Banco Um', 'B', 40), (2, 'Banco Dois', 'Banco Dois', 'B', 0), (341, 'Itau', 'Itau', 'B', 0),
         (107, 'BBM', 'BBM', 'B', 0), (741, 'Ribeirao', 'Ribeirao', 'B', 0);
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, codigo_agencia, nome,
       codigo_empresa, nosso_numero_fim)
  VALUES (10, 1, '1000', '5', '123', 'Cobrança', 1, NULL);
UPDATE orvik_fin.banco SET sequencial_conta_corrente = 10 WHERE codigo_banco IN (1, 341, 107, 741);
INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, digito, nome) VALUES (1, '123', '4', 'Centro');
INSERT INTO orvik_fin.carteira (id_carteira, descricao, carteira) VALUES (1, 'Simples', '09');
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa, id_carteira)
  VALUES (5, 'Boleto Um', 'CO', 1, 2, 1), (6, 'Boleto Dois', 'CO', 2, 2, 1), (7, 'Carteira', 'CA', 1, 0, 1);
INSERT INTO orvik_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (10, 5), (10, 6);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
  VALUES (60, 'Cliente A Ltda', '22.222.222/0001-22', 'J', 'Rua B', '20', 'Vila', 'Dourados', 'MS', '79800-000');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, data) VALUES (7, 1, DATE '2024-03-03');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,
       id_especie_cobranca, codigo_representante)
  VALUES (70, 700, 1, 60, 7, 5, 3), (71, 710, 1, 60, 7, 5, 3), (72, 720, 1, 60, 7, 7, 3);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, valor_total, codigo_cliente,
       sequencial_pedido, sequencial_romaneio, origem, data_emissao)
  VALUES (100, 1, 1000, 300, 60, 70, 7, 'F', DATE '2024-03-03'), (101, 1, 1010, 500, 60, 71, 7, 'F', DATE '2024-03-03'),
         (102, 1, 1020, 80, 60, 72, 7, 'F', DATE '2024-03-03');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
       codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, mora_diaria, multa,
       codigo_representante)
  VALUES (500, 1, 1, '1000-1', 60, 1, 5, DATE '2024-03-03', DATE '2024-04-02', 300, 0.2, 2, 3),
         (501, 1, 1, '1010-1', 60, 1, 5, DATE '2024-03-03', DATE '2024-04-02', 500, 0.2, 2, 3),
         (502, 1, 1, '1020-1', 60, 1, 7, DATE '2024-03-03', DATE '2024-04-02', 80, 0, 0, 3);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (500, 100, 70), (501, 101, 71), (502, 102, 72);
)SQL");
        database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
        // Filled layouts land in `impressos` instead of being printed. The replaced function is
        // kept so that TearDown can put it back.
        anterior = notes_out::boleto::SetImpressaoLayout([this](const TLayoutBoleto &b) { impressos << b; });
        componenteAnterior = receivables::SetComponenteBoleto(&componente);
    }

    // Both hooks point into this fixture, so they have to be taken back before it is destroyed; a
    // later print would otherwise use a dead object.
    void TearDown() override
    {
        notes_out::boleto::SetImpressaoLayout(anterior);
        receivables::SetComponenteBoleto(componenteAnterior);
        FormsTest::TearDown();
    }

    // Opens the form for shipping list 7 and runs `acao` on it while it is shown.
    void comFormulario(const std::function<void(TF_Nota_Faturada_Detalhe_Impressao &)> &acao)
    {
        // Must exist before the opener is called, because the opener shows the form modally and
        // returns only once it is closed.
        ModalScript modal;
        bool rodou = false;
        modal.then([&](QDialog &d) {
            // The cast is unchecked: the first dialog to appear has to be the boleto form.
            auto &f = static_cast<TF_Nota_Faturada_Detalhe_Impressao &>(d);
            acao(f);
            rodou = true;
            // Closes the form; without it the modal loop would never return to the test.
            d.done(mrCancel);
        });
        modal.fallback = [&](QDialog &d) {
            // The range message and other windows opened from inside the form.
            if (auto *l = d.findChild<QLabel *>(QStringLiteral("lblMensagem")))
                mensagensFaixa << l->text();
            // Windows opened on top of the form are closed too, or the click that caused them
            // would wait forever.
            d.done(mrOk);
        };
        ImprimeBoletosRomaneio(nullptr, 1, 7, false);
        // Fails when the form never appeared. The expectations inside `acao` would then not have
        // run, and the test would pass without checking anything.
        ASSERT_TRUE(rodou);
    }

    // Selects the listed notes with these numbers only.
    static void seleciona(TF_Nota_Faturada_Detalhe_Impressao &f, const QList<int> &numeros)
    {
        // The form opens with every row selected, so the selection has to be emptied first.
        f.DBGrid1->clearSelection();
        Query &q = *f.Q_Nota;
        for (q.First(); !q.Eof(); q.Next())
            if (numeros.contains(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger()))
                f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(f.DBGrid1->Model()->RowOfRecNo(q.RecNo()), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The cursor ends on the first note whatever was selected, so tests also show that the
        // print follows the selection and not the current row.
        q.First();
    }

    // The bank number saved on the title. A title without one reads ".", so this also tells
    // whether a run has drawn a number.
    QString numeroBanco(int titulo)
    {
        return SelectValue(QStringLiteral("SELECT numero_titulo_banco FROM orvik_fin.titulo_receber "
                                          "WHERE sequencial_titulo_receber = %1").arg(titulo))
            .toString();
    }

    // Grows over all forms opened in one test; SetUp and TearDown don't empty it.
    QList<TLayoutBoleto> impressos;
    QStringList mensagensFaixa;
    ComponenteGravado componente;
    notes_out::boleto::ImpressaoLayout anterior;
    receivables::TComponenteBoleto *componenteAnterior = nullptr;
};

// Opens the form once per company setting: 1 offers the laser button only, 2 the dot-matrix button
// only, and 0 the dot-matrix button with the two number fields. The second part adds an indexed
// price table and checks the base date.
TEST_F(BoletoNotas, ShowOffersThePrintOfTheCompanyAndTheBaseDateForIndexedPrices)
{
    // The proposed number has to be the one after this, 42. The bank's own counter stands at 40
    // and would give 41, so the two sources can be told apart.
    exec("UPDATE orvik_fin.titulo_receber SET numero_titulo_banco = '00000000041' WHERE sequencial_titulo_receber = 502");
    struct Caso {
        int laser;
        bool botaoLaser, imprimir, numeros;
        double proposto;
    };
    const Caso casos[] = {{1, true, false, false, 0}, {2, false, true, false, 0}, {0, false, true, true, 42}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.laser);
        // Changed before the form opens, so each case needs a form of its own.
        exec(QStringLiteral("UPDATE orvik_fin.parametros SET imprime_boleto_laser = %1").arg(c.laser));
        comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
            EXPECT_EQ(f.B_Laser->isVisible(), c.botaoLaser);
            EXPECT_EQ(f.B_Imprimir->isEnabled(), c.imprimir);
            EXPECT_EQ(f.E_NumeroBoleto->isEnabled(), c.numeros);
            EXPECT_EQ(f.E_ConfirmaBoleto->isEnabled(), c.numeros);
            EXPECT_EQ(f.E_NumeroBoleto->Value(), c.proposto);
            EXPECT_EQ(f.E_ConfirmaBoleto->Value(), c.proposto);
            // Notes with open titles of a boleto kind only, every row selected, the first row's bank.
            EXPECT_EQ(f.Q_Nota->RecordCount(), 2);
            // Notes 1000 and 1010; note 1020 is missing because its only title is of kind 'CA'.
            EXPECT_EQ(f.DBGrid1->SelectedRows().size(), 2);
            EXPECT_EQ(f.E_Banco->Value(), 1);
            // No order has a price table with an index yet, so there is nothing for a base date to
            // convert.
            EXPECT_FALSE(f.AdrockDateTimeEdit1->isEnabled());
            // Representative 3 has no record of its own yet; the second part adds one and expects
            // its code here.
            EXPECT_EQ(f.Q_Nota->FieldByName(QStringLiteral("MARCHANT")).AsInteger(), 0);
            if (c.laser == 1)
                orvik::testing::SavePicture(&f, QStringLiteral("boleto_notas"));
        });
    }
    exec("INSERT INTO orvik_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_indice) VALUES (1, 1, 2);"
         "UPDATE orvik_ven.pedido SET sequencial_tabela_preco = 1 WHERE sequencial_pedido = 70");
    // An order sold by an agent who is its own customer, with commission composition 'R'.
    exec("INSERT INTO orvik_fin.representante (codigo_representante, razao_social, id_entidade, composicao_comissao)"
         " VALUES (3, 'Agente', 90, 'R');"
         "UPDATE orvik_fin.cliente SET id_entidade = 90 WHERE codigo_cliente = 60");
    comFormulario([](TF_Nota_Faturada_Detalhe_Impressao &f) {
        // Representative 3 and customer 60 now share entity 90, so the column returns the
        // representative's code.
        EXPECT_EQ(f.Q_Nota->FieldByName(QStringLiteral("MARCHANT")).AsInteger(), 3);
        EXPECT_TRUE(f.AdrockDateTimeEdit1->isEnabled());
        EXPECT_FALSE(f.AdrockDateTimeEdit1->text().trimmed().isEmpty());
        // setChecked() doesn't emit clicked(), so the click below starts from a ticked box and
        // turns it off.
        f.CB_SelecionarTodos->setChecked(true);
        // With the selection empty, the two rows expected below can only come from the click.
        f.DBGrid1->clearSelection();
        f.CB_SelecionarTodos->click();   // unticks the box, still selects every row
        EXPECT_EQ(f.DBGrid1->SelectedRows().size(), 2);
    });
}

// Goes through the number checks in their order and then registers a routine to see what the form
// hands over.
TEST_F(BoletoNotas, DotMatrixChecksTheNumbersAndHandsThePreparedQueryToTheBanksRoutine)
{
    exec("UPDATE orvik_fin.parametros SET imprime_boleto_laser = 2");
    struct Caso {
        const char *ramo;
        double numero, confirma;
        const char *mensagem;
        bool limpa;
    };
    // The 'FRIG' pair brackets the length limit: 12 digits are refused and 11 accepted. An
    // accepted number goes on to the last message, because bank 1 has no routine yet.
    const Caso casos[] = {
        {"OUTR", 0, 0, "Digite o número do primeiro boleto!", false},
        {"OUTR", 5, 6, "Número do boleto não confere! Digite novamente!", true},
        {"FRIG", 123456789012, 123456789012, "Número de Boleto inválido!", false},
        {"OUTR", 5, 5, "Não foi possível executar a impressão de boletos do banco", false},
        {"FRIG", 12345678901, 12345678901, "Não foi possível executar a impressão de boletos do banco", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'").arg(QLatin1String(c.ramo)));
        comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
            // With setting 2 the fields start disabled, so they are enabled by hand before values
            // are set.
            f.E_NumeroBoleto->setEnabled(true);
            f.E_ConfirmaBoleto->setEnabled(true);
            f.E_NumeroBoleto->SetValue(c.numero);
            f.E_ConfirmaBoleto->SetValue(c.confirma);
            MessageScript mensagens;
            f.B_Imprimir->Click();
            // Exactly one message: the first failed check ends the run.
            ASSERT_EQ(mensagens.shown().size(), 1u);
            EXPECT_EQ(mensagens.shown()[0].text, QString::fromUtf8(c.mensagem));
            if (QString::fromUtf8(c.mensagem).startsWith(QStringLiteral("Não foi possível"))) {
                EXPECT_EQ(mensagens.shown()[0].caption, QStringLiteral("Erro na impressão"));
            }
            // Only a mismatch empties the field, to have the number typed again; the other
            // refusals leave it as it was.
            EXPECT_EQ(f.E_NumeroBoleto->text().isEmpty(), c.limpa);
        });
    }

    // A registered routine gets the form: the query prepared (the selected notes, the bank) and the text page.
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'OUTR';"
         "UPDATE orvik_fin.banco SET procedure_imprime_boleto = 'BoletoBancoUm' WHERE codigo_banco = 1");
    QList<double> titulos;
    QString primeiro;
    bool comPagina = false;
    // The routine captures locals of this test by reference, so it may be registered only while
    // they exist.
    plugin::RegistraRotinaImpressao(QStringLiteral("BoletoBancoUm"), [&](QObject &form, double) {
        auto &f = static_cast<TF_Nota_Faturada_Detalhe_Impressao &>(form);
        // The query must arrive prepared but closed: opening and closing it is the routine's part.
        EXPECT_FALSE(f.Q_Impressao_Boleto->Active());
        comPagina = f.RDprint1 != nullptr && f.RDprint1->TamanhoQteLinhas == 24 && f.RDprint1->TamanhoQteColunas == 82;
        f.Q_Impressao_Boleto->Open();
        for (f.Q_Impressao_Boleto->First(); !f.Q_Impressao_Boleto->Eof(); f.Q_Impressao_Boleto->Next())
            titulos << f.Q_Impressao_Boleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        // The loop ended past the last row, so the cursor goes back before a column is read.
        f.Q_Impressao_Boleto->First();
        primeiro = f.Q_Impressao_Boleto->FieldByName(QStringLiteral("NUMERO_PRIMEIRO_BOLETO")).AsString();
        f.Q_Impressao_Boleto->Close();
    });
    comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
        seleciona(f, {1010});
        f.E_NumeroBoleto->setEnabled(true);
        f.E_ConfirmaBoleto->setEnabled(true);
        f.E_NumeroBoleto->SetValue(77);
        f.E_ConfirmaBoleto->SetValue(77);
        MessageScript mensagens;
        f.B_Imprimir->Click();
        // Silence means that the routine was found and called; a missing one would show the error
        // message.
        EXPECT_TRUE(mensagens.shown().empty());
    });
    // Replaced with an empty function before the captured locals go out of scope.
    plugin::RegistraRotinaImpressao(QStringLiteral("BoletoBancoUm"), {});
    // Title 501 belongs to note 1010. Title 500 is of the same bank but its note wasn't selected,
    // so it must not appear.
    EXPECT_EQ(titulos, QList<double>{501});
    // The number typed on the form reaches the routine as a column of the query.
    EXPECT_EQ(primeiro, QStringLiteral("77"));
    EXPECT_TRUE(comPagina);
}

// Each case reaches a later check than the one before: bank, selection, titles of the bank,
// account. None may print or draw a number.
TEST_F(BoletoNotas, LaserRefusesWithoutBankSelectionTitlesOrAccountAndPrintsNothing)
{
    // Bank 2 now has an account, but no title of the fixture belongs to it.
    exec("INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, nome) "
         "VALUES (20, 2, '2000', '1', 'Outra')");
    struct Caso {
        const char *preparo;
        double banco;
        QList<int> notas;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"", 0, {1000}, "Não é possível imprimir os boletos para o banco 000!!!"},
        {"", 1, {}, "Selecione alguma Nota para poder imprimir o boleto!!!"},
        {"", 2, {1000, 1010}, "Não há boletos a serem impressos para este banco!"},
        // Bank 3 has no default account: the first title has its own, the second none.
        {"INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome) VALUES (3, 'Banco Tres', 'Tres');"
         "UPDATE orvik_fin.titulo_receber SET codigo_banco = 3 WHERE sequencial_titulo_receber IN (500, 501);"
         "UPDATE orvik_fin.titulo_receber SET sequencial_conta_corrente = 10 WHERE sequencial_titulo_receber = 500",
         3, {1000, 1010}, "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The change stays in the database for the cases after it, so the only case that has one
        // comes last.
        if (*c.preparo)
            exec(QString::fromUtf8(c.preparo));
        comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
            seleciona(f, c.notas);
            f.E_Banco->SetValue(c.banco);
            MessageScript mensagens;
            f.B_Laser->Click();
            ASSERT_EQ(mensagens.shown().size(), 1u);
            EXPECT_EQ(mensagens.shown()[0].text, QString::fromUtf8(c.mensagem));
        });
    }
    // In the last case title 500 has an account and 501 doesn't. Nothing may come out for 500
    // either, so the accounts have to be checked before the first title is printed.
    EXPECT_TRUE(impressos.isEmpty());
    // Still the initial value: the refused runs did not use up a number.
    EXPECT_EQ(numeroBanco(500), QStringLiteral("."));
}

// The limit is 100 with a warning margin of 10. The message and the return value are separate: the
// message can appear while the last number is still free.
TEST_F(BoletoNotas, RangeMessageTellsTheNextNumberAndTheLimitAndOnlyWarns)
{
    exec("UPDATE orvik_fin.conta_corrente SET nosso_numero_fim = 100, quantidade_resta_msg = 10, flag_mensagem = 1");
    struct Caso {
        const char *tipo;
        qint64 ultimo;
        int flag;
        bool acabou;
        QString primeiraLinha;
    };
    // After 99 the next number is 100, equal to the limit: the message appears but the range still
    // serves. After 100 it would be 101, so the range is used up. After 95 the next is 96, inside
    // the margin, and the warning depends on the account's flag. Type 'C' names the account in the
    // message.
    const Caso casos[] = {
        {"B", 99, 0, false, "A faixa de nosso-número acabou!"},
        {"B", 100, 0, true, "A faixa de nosso-número acabou!"},
        {"B", 95, 1, false, "A faixa de nosso-número atual está acabando!!"},
        {"B", 95, 0, false, ""},
        {"C", 99, 0, false, "A faixa de nosso-número da conta corrente 1000-5(Cobrança) acabou!"},
        {"X", 99, 1, false, ""},   // counts from 0: far from the end
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.tipo)).arg(c.ultimo).toStdString());
        // %2 appears twice, so the bank's and the account's counters get the same value and only
        // the numbering type decides which one is read.
        exec(QStringLiteral("UPDATE orvik_fin.banco SET tipo_numeracao_boleto = '%1', numero_boleto = %2;"
                            "UPDATE orvik_fin.conta_corrente SET numero_boleto = %2, flag_mensagem = %3")
                 .arg(QLatin1String(c.tipo))
                 .arg(c.ultimo)
                 .arg(c.flag));
        comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
            // Messages of earlier cases are still in the list and would be read as this one's.
            mensagensFaixa.clear();
            EXPECT_EQ(f.AcabouFaixaNN(1, 10), c.acabou);
            // value(0) gives an empty string when no message came, which is what the silent cases
            // expect.
            EXPECT_EQ(mensagensFaixa.value(0).section(u'\r', 0, 0), c.primeiraLinha);
        });
    }
    // The loop ended with type 'X', so numbering type and counter are set again.
    exec("UPDATE orvik_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 99");
    comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
        mensagensFaixa.clear();
        f.AcabouFaixaNN(1, 10);
        // Everything after the first line: the next number, 100, and the limit, also 100.
        EXPECT_EQ(mensagensFaixa.value(0).section(u'\r', 1),
                  "Nosso-Número: \r Atual  -> 100\r Limite -> 100\r\rEntre em contato com o Banco Banco Um, para obter "
                  "uma nova faixa.");
    });
    // In a laser run the warning does not stop the title.
    comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
        seleciona(f, {1000});
        f.E_Banco->SetValue(1);
        mensagensFaixa.clear();
        f.B_Laser->Click();
    });
    ASSERT_EQ(impressos.size(), 1);
    // The calls to AcabouFaixaNN above left the counter at 99, so the run draws the last number of
    // the range.
    EXPECT_EQ(impressos[0].NossoNumero, QStringLiteral("100"));
    EXPECT_EQ(mensagensFaixa.size(), 1);
}

// Each case changes the fixture, prints both titles and hands their layouts to `confere`, title
// 500 first and 501 second.
TEST_F(BoletoNotas, LaserFillsTheLayoutByBankAndProfile)
{
    struct Caso {
        const char *nome;
        const char *preparo;
        std::function<void(const TLayoutBoleto &primeiro, const TLayoutBoleto &segundo)> confere;
    };
    const Caso casos[] = {
        {"107 and 741 print as 237, 741 wallet 19",
         "UPDATE orvik_fin.titulo_receber SET codigo_banco = 107 WHERE sequencial_titulo_receber = 500;"
         "UPDATE orvik_fin.titulo_receber SET codigo_banco = 741 WHERE sequencial_titulo_receber = 501",
         [](const TLayoutBoleto &a, const TLayoutBoleto &b) {
             // The titles stay at banks 107 and 741; only the code on the boleto changes.
             EXPECT_EQ(a.Cedente.CodigoBanco, "237");
             EXPECT_EQ(a.Carteira, "09");
             EXPECT_EQ(b.Cedente.CodigoBanco, "237");
             // The fixture's wallet is '09', so 19 comes from the rule for bank 741.
             EXPECT_EQ(b.Carteira, "19");
         }},
        {"null place of payment: Itau's text, else the payer's city",
         "UPDATE orvik_fin.titulo_receber SET codigo_banco = 341 WHERE sequencial_titulo_receber = 500",
         [](const TLayoutBoleto &a, const TLayoutBoleto &b) {
             EXPECT_EQ(a.LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
             EXPECT_EQ(b.LocalPagamento, "Dourados");
             EXPECT_EQ(a.EspecieDocumento, "RC");
             // The 14 digits of 22.222.222/0001-22 without punctuation, filled up to 15 with a
             // leading zero.
             EXPECT_EQ(a.Sacado.NumeroCPFCGC, "022222222000122");
             EXPECT_FALSE(a.Sacado.Fisica);
             EXPECT_EQ(a.Cedente.ContaBancaria.CodigoAgencia, "123");
             EXPECT_EQ(a.Cedente.ContaBancaria.DigitoAgencia, "4");
         }},
        {"METODO_B company 1: 300.00 the 20-day line, 300.01 the 5-day line",
         "UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_B';"
         "UPDATE orvik_fin.titulo_receber SET valor = 300.01 WHERE sequencial_titulo_receber = 501",
         [](const TLayoutBoleto &a, const TLayoutBoleto &b) {
             EXPECT_EQ(a.Instrucoes.value(1), "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
             EXPECT_EQ(b.Instrucoes.value(1), "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO");
             EXPECT_EQ(a.Instrucoes.value(3), "C.N.P.J./CEDENTE - 11.111.111/0001-11");
             // Customer 60, representative 3 and the number of the note.
             EXPECT_EQ(a.Instrucoes.last(), "(60/3) (NF: 1000)");
             EXPECT_EQ(a.Instrucoes.size(), 8);
         }},
        {"METODO_C interest: 500 at 0.2 gives 1.00",
         "UPDATE orvik.config_orvik SET calculo_mora = 'METODO_C'",
         [](const TLayoutBoleto &, const TLayoutBoleto &b) { EXPECT_DOUBLE_EQ(b.ValorMoraJuros, 1.0); }},
        {"another interest profile passes the rate",
         "",
         [](const TLayoutBoleto &, const TLayoutBoleto &b) { EXPECT_DOUBLE_EQ(b.ValorMoraJuros, 0.2); }},
        {"METODO_E with an observation: no fine lines, tags replaced",
         "UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_E';"
         "UPDATE orvik_fin.banco SET observacao_boleto = 'NF <numero nota> pedido <numero pedido> cliente <codigo cliente>"
         " agente <codigo agente> multa <valor_multa>' WHERE codigo_banco = 1",
         [](const TLayoutBoleto &a, const TLayoutBoleto &) {
             // The fine shown is an amount: 2% of 300 is 6. With an observation present, the usual
             // fine and protest lines are left out.
             EXPECT_EQ(a.Instrucoes, (QStringList{"  ", "NF 1000 pedido 700 cliente 60 agente 3 multa 6"}));
             EXPECT_EQ(a.EspecieDocumento, "RC");
         }},
        {"METODO_E without observation: fine and protest lines as an invoice",
         "UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_E'",
         [](const TLayoutBoleto &a, const TLayoutBoleto &) {
             EXPECT_EQ(a.Instrucoes, (QStringList{"Apos o vencimento cobrar 2%", "Sujeito a protesto apos 03 dias do vencimento",
                                                  "***Ordem de pagamento nao quita o boleto***"}));
             EXPECT_EQ(a.EspecieDocumento, "FAT");
         }},
        {"METODO_E without observation, the fine an amount under CALCULO_MULTA METODO_C: no percent sign",
         "UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_E', calculo_multa = 'metodo_c'",
         [](const TLayoutBoleto &a, const TLayoutBoleto &) {
             // The setting is stored in lower case here and must still be recognised; the 2 then
             // reads as money instead of a rate.
             EXPECT_EQ(a.Instrucoes.value(0), "Apos o vencimento cobrar R$2,00");
         }},
        {"a guarantor and a species do not carry over to the next title",
         "UPDATE orvik_fin.conta_corrente SET sacador_avalista = 'Avalista' WHERE sequencial_conta_corrente = 10;"
         "INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, nome,"
         " imprime_sacador_avalista, sacador_avalista) VALUES (11, 1, '1100', '2', 'Com avalista', 1, 'Avalista Um');"
         "INSERT INTO orvik_fin.carteira (id_carteira, descricao, carteira, especie_boleto) VALUES (2, 'DM', '09', ' DM ');"
         "INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa, id_carteira)"
         " VALUES (8, 'DM', 'CO', 1, 2, 2);"
         "INSERT INTO orvik_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (11, 8);"
         "UPDATE orvik_fin.titulo_receber SET sequencial_conta_corrente = 11, id_especie_cobranca = 8"
         " WHERE sequencial_titulo_receber = 500",
         [](const TLayoutBoleto &a, const TLayoutBoleto &b) {
             // Title 500 uses account 11, which has the flag to print a guarantor. Account 10 has
             // a guarantor's name but not the flag, so title 501 must come out without one.
             EXPECT_TRUE(a.ComSacadoAvalista);
             EXPECT_EQ(a.SacadoAvalista.Nome, "Avalista Um");
             // The number is the company's own registration, filled up to 15 digits, since the
             // account stores only a name.
             EXPECT_EQ(a.SacadoAvalista.NumeroCPFCGC, "011111111000111");
             // The species is stored as ' DM ', so it has to be trimmed on the way.
             EXPECT_EQ(a.EspecieDocumento, "DM");
             EXPECT_FALSE(b.ComSacadoAvalista);
             EXPECT_TRUE(b.SacadoAvalista.Nome.isEmpty());
             EXPECT_EQ(b.EspecieDocumento, "RC");
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case on the fixture as it starts.
        TearDown();
        // The calls stay in pairs: this SetUp is closed by the next round's TearDown, and the last
        // one by the test framework.
        SetUp();
        if (*c.preparo)
            exec(QString::fromUtf8(c.preparo));
        // The list is a member of the fixture and survives the manual reset.
        impressos.clear();
        comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
            f.E_Banco->SetValue(0);
            // Bank 0 is refused on the laser path: print bank by bank through the titles' banks.
            const QList<double> bancos = {1, 107, 741, 341};
            for (double banco : bancos) {
                f.E_Banco->SetValue(banco);
                MessageScript mensagens;
                // Banks without a title answer with a message; each is confirmed so that the loop
                // goes on to the next bank.
                mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrOk); };
                f.DBGrid1->selectAll();
                f.B_Laser->Click();
            }
        });
        // Guards the two index accesses below, and shows that no title was printed under two
        // banks.
        ASSERT_EQ(impressos.size(), 2);
        // Title 500 (note 1000), then title 501 (note 1010).
        const bool emOrdem = impressos[0].NumeroDocumento == QLatin1String("1000-1");
        c.confere(emOrdem ? impressos[0] : impressos[1], emOrdem ? impressos[1] : impressos[0]);
    }
}

// Switches the account to the component path, checks what the component receives, and then checks
// two stops that must happen before it is called.
TEST_F(BoletoNotas, ComponentPathDescribesTheAccountAndStopsOnAMissingFolderOrNumber)
{
    exec("UPDATE orvik_fin.conta_corrente SET utiliza_cobrebemx = 1;"
         "UPDATE orvik_fin.agencia SET digito = '  ';"
         "UPDATE orvik_fin.cliente SET tipo_pessoa = 'F';"
         "UPDATE orvik_fin.banco SET html_boleto_cobrebemx = '<html/>' WHERE codigo_banco = 1");
    // The exception is caught inside the action, so the form is still closed normally and the
    // messages can be read.
    const auto imprime = [&](QStringList &mensagens) {
        comFormulario([&](TF_Nota_Faturada_Detalhe_Impressao &f) {
            seleciona(f, {1000});
            f.E_Banco->SetValue(1);
            MessageScript script;
            try {
                f.B_Laser->Click();
            } catch (const orvik::AbortException &) {
                // The run stopped after its message.
            }
            // Read here because the script, and the texts with it, end with this block.
            mensagens = script.texts();
        });
    };
    QStringList mensagens;
    imprime(mensagens);
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'|').toStdString();
    ASSERT_EQ(componente.contas.size(), 1);
    EXPECT_EQ(componente.contas[0].LayoutBoleto, "PadraoReciboPersonalizado");
    EXPECT_EQ(componente.contas[0].HTMLReciboPersonalizado, "<html/>");
    // The agency's digit is blank, so the code comes without a separator or trailing spaces.
    EXPECT_EQ(componente.contas[0].CodigoAgencia, "123");
    EXPECT_EQ(componente.contas[0].NumeroContaCorrente, "1000-5");
    // The parameter holds '/imagens'; the closing slash is added by the form.
    EXPECT_EQ(componente.contas[0].CaminhoImagensCodigoBarras, "/imagens/");
    EXPECT_TRUE(componente.contas[0].SMTPSenha.isEmpty());
    // The customer is of type 'F', so the number goes into the CPF field whatever its length.
    // Unlike the layout, the component gets it without a leading zero.
    EXPECT_EQ(componente.documentos[0].CPFSacado, "22222222000122");
    EXPECT_TRUE(componente.documentos[0].CNPJSacado.isEmpty());
    // The number after the bank's counter of 40, without filling zeros.
    EXPECT_EQ(componente.documentos[0].NossoNumero, "41");
    EXPECT_EQ(componente.documentos[0].EnviaEmail, 0);

    // A drawn number 0 stops the run.
    exec("UPDATE orvik_fin.banco SET numero_boleto = -1 WHERE codigo_banco = 1;"
         "UPDATE orvik_fin.titulo_receber SET numero_titulo_banco = NULL");
    // The counter at -1 makes the next number 0. The title's number was cleared because the first
    // run had saved one, and a new one has to be drawn.
    imprime(mensagens);
    EXPECT_EQ(mensagens, QStringList{"Nosso Número em branco ou Inválido (0)"});
    exec("UPDATE orvik_fin.parametros SET caminho_imagens_cobrebemx = NULL");
    imprime(mensagens);
    EXPECT_EQ(mensagens, QStringList{"É necessário informar o caminho das imagens nos Parâmetros Financeiro! "});
    // Still the one account of the first run: neither stopped run reached the component.
    EXPECT_EQ(componente.contas.size(), 1);
}

} // namespace

namespace {

// Note 103 has no order, so bank, kind and representative can only come from its title, found
// through the title relation.
TEST_F(BoletoNotas, StandaloneNoteIsReadWithItsOwnStatementsThroughTheTitleRelation)
{
    // A standalone note: no order; the title's own collection kind and representative.
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, valor_total, codigo_cliente,"
         " origem, data_emissao) VALUES (103, 1, 1030, 90, 60, 'M', DATE '2024-03-04');"
         "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,"
         " codigo_cliente, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento, valor, codigo_representante)"
         " VALUES (503, 1, 1, '1030-1', 60, 1, 5, DATE '2024-03-04', DATE '2024-04-03', 90, 8);"
         "INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
         " VALUES (503, 103)");
    // Scripted here because comFormulario opens the form through the shipping-list opener.
    ModalScript modal;
    bool rodou = false;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Nota_Faturada_Detalhe_Impressao &>(d);
        EXPECT_TRUE(f.PorNotaAvulsa);
        // Only the note asked for, although the same customer has three others with titles.
        EXPECT_EQ(f.Q_Nota->RecordCount(), 1);
        EXPECT_EQ(f.Q_Nota->FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger(), 1030);
        // The index comes from the price table of an order, and this note has no order.
        EXPECT_FALSE(f.AdrockDateTimeEdit1->isEnabled());
        f.E_Banco->SetValue(1);
        // No selection is made here: the form opens with its rows selected, so the single note is
        // printed.
        f.B_Laser->Click();
        rodou = true;
        d.done(mrCancel);
    });
    ImprimeBoletosNotaAvulsa(nullptr, 1, 103);
    // Without this check, a form that never opened would skip the expectations above unnoticed.
    ASSERT_TRUE(rodou);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].NumeroDocumento, "1030-1");
    EXPECT_EQ(impressos[0].NossoNumero, "41");
    // The number on the boleto must also be saved on the title, so that both agree.
    EXPECT_EQ(numeroBanco(503), "41");
}

} // namespace
