// The cash-available report over a small fixture of daily purchase limits:
// the period check, the no-data message, the synthetic and analytic layouts
// read back from their PDF text, and "< Todas >" as every permitted company.
#include "framework/db/Database.h"
#include "framework/testing/Pictures.h"
#include "framework/db/Query.h"
#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "balance/U_RSaldoDisponivelVencimento.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

using namespace orvik;
using namespace orvik::testing;

namespace {

// Four days of company 1 in March 2030: an open instalment (Monday), a quiet
// day (Tuesday), a settled title falling due (Wednesday) and a day whose
// purchase has neither (Thursday); company 2 has one day, company 3 one the
// user may not use.
constexpr const char *kFixture = R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES
  (2, 'Frigorífico Boa Vista - Filial GO', 'GO'), (3, 'Outra Empresa S/A', 'SP');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);
INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (5001, 'João Batista de Oliveira'), (5002, 'Maria Souza');
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate,
       id_entidade_proprietario) VALUES
  (901, 1, 'AP', DATE '2030-03-02', 5001), (902, 1, 'AC', DATE '2030-02-20', 5002),
  (903, 1, 'PE', DATE '2030-03-01', 5001), (904, 1, 'CA', DATE '2030-03-01', 5001);
INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
       codigo_forma_pagamento, porcentagem, data, valor_parcela) VALUES
  (91, 901, 1, 60, DATE '2030-03-04', 18000), (92, 901, 2, 40, DATE '2030-03-04', 12000),
  (93, 903, 1, 100, DATE '2030-03-04', 7777), (94, 904, 1, 100, DATE '2030-03-05', 8888);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data_acerto, encerrado, situacao_acerto) VALUES
  (91, 902, DATE '2030-02-25', 1, 'C');
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,
       numero_titulo, data_emissao, data_vencimento, valor, abatimento, valor_pago) VALUES
  (9901, 1, 1, 'NPR 902/1', DATE '2030-02-25', DATE '2030-03-06', 20000, 0, 7499.50);
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, percentagem, valor,
       situacao_pagamento, sequencial_titulo_pagar) VALUES
  (91, 91, DATE '2030-03-06', 100, 20000, 'C', 9901);
INSERT INTO orvik_pec.alcada_compra_diaria (id_alcada_compra_diaria, codigo_empresa, data, caixa_previsto,
       valor_comprado, valor_faturado, caixa_disponivel) VALUES
  (1, 1, DATE '2030-03-04', 100000, 30000, 0, 70000),
  (2, 1, DATE '2030-03-05', 100000, 0, NULL, 100000),
  (3, 1, DATE '2030-03-06', 100000, 0, 12500.50, 87499.50),
  (4, 1, DATE '2030-03-07', 100000, 5000, 0, 95000),
  (5, 2, DATE '2030-03-05', 50000, 0, 0, 50000),
  (6, 3, DATE '2030-03-05', 90000, 0, 0, 90000);
)SQL";

class SaldoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        QFile demo(QStringLiteral(ORVIK_SOURCE_DIR "/db/demo/demo.sql"));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        exec(QString::fromUtf8(demo.readAll()));
        exec(kFixture);
        database().Execute("SELECT pkg_orvik.set_empresa($1)", {1});
        form = CreateForm<TF_RSaldoDisponivelVencimento>();
        form->show();
    }

    void TearDown() override
    {
        if (form)
            form->Free();
        DbTest::TearDown();
    }

    void periodo(int empresa, const QDate &inicial, const QDate &final_, bool analitico)
    {
        form->LCB_Empresa->SetKeyValue(empresa);
        form->DE_DataInicial->SetDate(inicial);
        form->DE_DataFinal->SetDate(final_);
        form->RG_Opcoes->SetItemIndex(analitico ? 1 : 0);
    }

    // Previews the report and returns its PDF text ("" when no preview showed).
    QString visualiza(const QString &nome)
    {
        QString texto;
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &preview = dynamic_cast<TF_Preview &>(d);
            const QString pdf = dir.filePath(nome + ".pdf");
            preview.ppViewer1->Pages()->WritePdf(pdf);
            SavePicture(preview.ppViewer1->Pages()->RenderPage(0, 80), nome);
            QProcess p;
            p.start("pdftotext", {"-layout", pdf, "-"});
            p.waitForFinished(30000);
            texto = QString::fromUtf8(p.readAllStandardOutput());
            d.done(mrCancel);
        });
        form->B_Visualiza->Click();
        return texto;
    }

    // The line of the text that holds `marca`, spaces squeezed.
    static QString linha(const QString &texto, const QString &marca)
    {
        for (const QString &l : texto.split('\n'))
            if (l.contains(marca))
                return l.simplified();
        return {};
    }

    QTemporaryDir dir;
    TF_RSaldoDisponivelVencimento *form = nullptr;
};

} // namespace

// At show: both dates are the server's day and the company is the current one;
// the list offers the permitted companies and "< Todas >".
TEST_F(SaldoTest, AbreComDataDoServidorEEmpresaCorrente)
{
    EXPECT_EQ(form->DE_DataInicial->Date(), QDate::currentDate());
    EXPECT_EQ(form->DE_DataFinal->Date(), QDate::currentDate());
    EXPECT_EQ(form->LCB_Empresa->KeyValue().toInt(), 1);
    EXPECT_EQ(form->LCB_Empresa->Text(), "(01) Frigorífico Boa Vista Ltda");
    EXPECT_EQ(form->Q_Empresa->RecordCount(), 3);
    EXPECT_FALSE(form->Q_Empresa->Locate("CODIGO_EMPRESA", 3));
    EXPECT_EQ(form->RG_Opcoes->ItemIndex(), 1);
    SavePicture(form, "saldo_janela");
}

// A reversed period and a period without limit rows end the click with their
// message and no preview.
TEST_F(SaldoTest, RecusasDoPeriodo)
{
    struct Caso {
        QDate inicial, final_;
        bool analitico;
        QString mensagem;
    };
    const Caso casos[] = {
        {QDate(2030, 3, 6), QDate(2030, 3, 4), true, "Atenção! A Data Inicial não pode ser maior que a Data Final"},
        {QDate(2031, 1, 1), QDate(2031, 1, 31), true, "Não há dados para a Impressão do Relatório! "},
        {QDate(2031, 1, 1), QDate(2031, 1, 31), false, "Não há dados para a Impressão do Relatório! "},
    };
    for (const Caso &c : casos) {
        MessageScript mensagens;
        periodo(1, c.inicial, c.final_, c.analitico);
        EXPECT_TRUE(visualiza("recusa").isEmpty());
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
    }
}

// The analytic report: a group per day with its values, the open instalments
// and the settled title under it, the quiet day alone, the day whose purchase
// has neither left out; the totals of the whole period.
TEST_F(SaldoTest, AnaliticoPorDia)
{
    MessageScript mensagens;
    periodo(1, QDate(2030, 3, 4), QDate(2030, 3, 7), true);
    const QString t = visualiza("saldo_analitico");
    ASSERT_FALSE(t.isEmpty()) << mensagens.texts().join(" | ").toStdString();
    EXPECT_TRUE(t.contains("Relatório de Caixa Disponível (Analitico)"));
    EXPECT_TRUE(t.contains("ABT05"));
    EXPECT_EQ(linha(t, "Período:"), "Período: 04/03/2030 à 07/03/2030");
    EXPECT_EQ(linha(t, "Empresa:"), "Empresa: (01) Frigorífico Boa Vista Ltda");
    EXPECT_EQ(linha(t, "SEG"), "04/03/2030 SEG 100.000,00 30.000,00 0,00 30.000,00 70.000,00");
    EXPECT_EQ(linha(t, "OC 901"), "OC 901 30.000,00 0,00");
    EXPECT_EQ(linha(t, "02/03/2030"), "Abate: 02/03/2030 Pecuarista: 5001 - João Batista de Oliveira");
    EXPECT_EQ(linha(t, "TER"), "05/03/2030 TER 100.000,00 0,00 0,00 0,00 100.000,00");
    EXPECT_EQ(linha(t, "QUA"), "06/03/2030 QUA 100.000,00 0,00 12.500,50 12.500,50 87.499,50");
    EXPECT_EQ(linha(t, "OC 902"), "OC 902 0,00 12.500,50");
    EXPECT_EQ(linha(t, "20/02/2030"), "Abate: 20/02/2030 Pecuarista: 5002 - Maria Souza");
    EXPECT_FALSE(t.contains("07/03/2030 QUI"));
    EXPECT_FALSE(t.contains("OC 903"));
    EXPECT_FALSE(t.contains("OC 904"));
    EXPECT_EQ(linha(t, "TOTAL"), "TOTAL 400.000,00 35.000,00 12.500,50 47.500,50 352.499,50");
    EXPECT_TRUE(t.contains("Usuário: postgres"));
    EXPECT_TRUE(t.contains("Pag.:"));
}

// The synthetic report has a line for every day, Thursday included; one day
// (initial date equal to the final one) is a valid period.
TEST_F(SaldoTest, SinteticoUmaLinhaPorDia)
{
    MessageScript mensagens;
    periodo(1, QDate(2030, 3, 4), QDate(2030, 3, 7), false);
    QString t = visualiza("saldo_sintetico");
    EXPECT_TRUE(t.contains("Relatório de Caixa Disponível (Síntetico)"));
    EXPECT_EQ(linha(t, "QUI"), "07/03/2030 QUI 100.000,00 5.000,00 0,00 5.000,00 95.000,00");
    EXPECT_EQ(linha(t, "TER"), "05/03/2030 TER 100.000,00 0,00 0,00 0,00 100.000,00");
    EXPECT_FALSE(t.contains("OC 901"));
    periodo(1, QDate(2030, 3, 6), QDate(2030, 3, 6), false);
    t = visualiza("saldo_um_dia");
    EXPECT_EQ(linha(t, "TOTAL"), "TOTAL 100.000,00 0,00 12.500,50 12.500,50 87.499,50");
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(" | ").toStdString();
}

// "< Todas >" reports every company the user may use, each day naming its company.
TEST_F(SaldoTest, TodasAsEmpresasPermitidas)
{
    MessageScript mensagens;
    periodo(0, QDate(2030, 3, 5), QDate(2030, 3, 5), false);
    const QString t = visualiza("saldo_todas");
    EXPECT_EQ(linha(t, "Empresa:"), "Empresa: < Todas >");
    EXPECT_EQ(linha(t, "(01)"), "05/03/2030 TER (01) 100.000,00 0,00 0,00 0,00 100.000,00");
    EXPECT_EQ(linha(t, "(02)"), "05/03/2030 TER (02) 50.000,00 0,00 0,00 0,00 50.000,00");
    EXPECT_FALSE(t.contains("90.000,00"));
    EXPECT_EQ(linha(t, "TOTAL"), "TOTAL 150.000,00 0,00 0,00 0,00 150.000,00");
}

// The library's export opens the window in the host, which pictures it.
TEST_F(SaldoTest, HostPicturesTheReportWindow)
{
    const QString file = dir.filePath("saldo.png");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ORVIK_DB", connInfo());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(ORVIK_HOST_EXE,
            {"--plugin", ORVIK_SALDOPLUG, "--open", "Ex_F_RSaldoDisponivelVencimento", "--screenshot", file});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QImage shot(file);
    EXPECT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), form->size());
}
