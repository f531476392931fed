// Incoming notes the plant numbers and standalone outgoing notes share the
// company's series: saved at once from several sessions through their windows,
// every note keeps a number of its own. The sessions are this executable run
// again as workers (one connection and one set of windows each).
#include "NotasJanelaSupport.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <memory>

using namespace orvik;
using namespace notas_teste;

namespace {

const char *const kTrabalho = "ORVIK_NUMERACAO_TRABALHO";

class NumeracaoConcorrente : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        // Company 1 numbers its notes; its sales species and series are the
        // raw-material ones, so incoming and outgoing notes share NFE/1.
        exec("UPDATE orvik_ven.parametros SET especie = 'NFE', serie = '1' WHERE codigo_empresa = 1;"
             "UPDATE orvik.config_orvik SET moeda_nacional = 1, ativa_log_auditoria = 0;"
             "INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (10, 'Cliente Ativo', 1);"
             "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (20, 'Cliente Ativo', 10);"
             "INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, "
             "permite_nota_avulsa, operacao, gera_doc_sem_validade_fiscal, utiliza_serie_especifica, permissao_empresa) "
             "VALUES (1, 'Venda', 1, 1, 'V', 0, 0, 0)");
    }
};

// One incoming note through the list's "Novo": the system's number, the supplier, "Grava".
void salvaEntrada(NumeracaoConcorrente *, TF_NotaEntrada &lista)
{
    orvik::ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &ed = dynamic_cast<TF_NotaEntradaDetalhe &>(d);
        settle();
        ed.MainTable->FieldByName("CODIGO_FORNECEDOR").SetAsFloat(500);
        ed.DBEdit1Exit(ed.DBEdit1);
        ed.B_Grava->Click();
        if (ed.isVisible())
            ed.Close();
    });
    modal.fallback = [](QDialog &d) { d.done(orvik::mrCancel); };
    lista.B_Novo->Click();
}

// One outgoing note through the list's "Novo": its fields, its category typed and left, "Grava".
void salvaSaida(TF_Nota_Avulsa &lista)
{
    orvik::ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
        orvik::testing::ativa(&e);
        Query &n = *e.MainTable;
        n.FieldByName("CODIGO_CLIENTE").SetValue(20);
        n.FieldByName("TOTAL_PRODUTOS").SetValue(100);
        n.FieldByName("VALOR_TOTAL").SetValue(100);
        orvik::testing::focusOn(e.DBEdit17);
        orvik::testing::digita(e.DBEdit17, "1");
        orvik::testing::tabFrom(e.DBEdit17);
        orvik::testing::clica(e.B_Grava);
        if (e.isVisible()) {
            n.Cancel();
            n.CancelUpdates();
            e.done(mrCancel);
        }
    });
    lista.B_Novo->Click();
}

// A worker: "entrada" or "saida", the number of saves, the database (run by the test below only).
TEST(NumeracaoConcorrenteTrabalho, Salva)
{
    const QStringList trabalho = qEnvironmentVariable(kTrabalho).split('|');
    if (trabalho.size() != 3)
        GTEST_SKIP() << "runs only as a worker of NumeracaoConcorrente";
    auto *db = new Database(nullptr, QStringLiteral("Data_Base"));
    std::unique_ptr<Database> fecha(db);
    db->Params = QStringList{QStringLiteral("SERVER NAME=") + trabalho[2]};
    db->Open();
    db->Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
    orvik::MessageScript mensagens;
    const int vezes = trabalho[1].toInt();
    if (trabalho[0] == QLatin1String("entrada")) {
        F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
        auto *lista = CreateForm<TF_NotaEntrada>();
        lista->show();
        settle();
        for (int i = 0; i < vezes; ++i)
            salvaEntrada(nullptr, *lista);
        lista->Free();
    } else {
        F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>();
        F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
        auto *lista = CreateForm<TF_Nota_Avulsa>();
        orvik::testing::ativa(lista);
        for (int i = 0; i < vezes; ++i)
            salvaSaida(*lista);
        lista->Free();
    }
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
}

// Two sessions save incoming notes the plant numbers and two save outgoing
// notes of the same company and series, 200 saves each, at once: every note is
// stored, each with a number of its own.
TEST_F(NumeracaoConcorrente, FourSessionsOfIncomingAndOutgoingNotesNeverShareANumber)
{
    const int vezes = 200;
    std::vector<std::unique_ptr<QProcess>> sessoes;
    for (const char *tipo : {"entrada", "saida", "entrada", "saida"}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kTrabalho, QStringLiteral("%1|%2|%3").arg(QLatin1String(tipo)).arg(vezes).arg(connInfo()));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=NumeracaoConcorrenteTrabalho.*"});
        ASSERT_TRUE(p->waitForStarted());
        sessoes.push_back(std::move(p));
    }
    for (auto &p : sessoes) {
        EXPECT_TRUE(p->waitForFinished(600000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().right(3000).toStdString();
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), QString::number(2 * vezes));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_saida"), QString::number(2 * vezes));
    EXPECT_EQ(scalar("SELECT count(DISTINCT n) FROM (SELECT nota_entrada n FROM orvik_mat.nota_entrada "
                     "WHERE upper(especie) = 'NFE' AND serie = '1' UNION ALL SELECT nota_saida FROM orvik_mat.nota_saida "
                     "WHERE upper(especie) = 'NFE' AND serie = '1') x"),
              QString::number(4 * vezes));
}

// A supplier's note typed by hand (the legal-person rule opens the number
// edits; with NF-e off the box is not shown) that is already booked is refused
// when saved, and nothing is stored.
TEST_F(NumeracaoConcorrente, ATypedDuplicateOfASuppliersNoteIsRefused)
{
    nota(9001, 1, 77, "NFE", "5");
    abre();
    orvik::MessageScript mensagens;
    noEditor(lista->B_Novo, [&](TF_NotaEntradaDetalhe &ed) {
        Query &n = *ed.MainTable;
        n.FieldByName("ACERTO_PESSOA_JURIDICA").SetAsFloat(1);
        ed.DBCheckBox5Click(ed.DBCheckBox5);
        EXPECT_FALSE(ed.NumeroDoSistema());
        // Species and series typed (their exits propose a number), then the supplier's number.
        n.FieldByName("ESPECIE").SetAsString("nfe");
        n.FieldByName("SERIE").SetAsString("5");
        n.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(500);
        ed.DBEdit1->setFocus();
        ed.DBEdit1Exit(ed.DBEdit1);
        n.FieldByName("NOTA_ENTRADA").SetAsFloat(77);
        EXPECT_ANY_THROW(ed.B_Grava->Click());
        ASSERT_NE(mensagens.last(), nullptr);
        EXPECT_EQ(mensagens.last()->text, "Nota de Entrada já Cadastrada!!");
        EXPECT_TRUE(ed.isVisible());
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), "1");
}

} // namespace
