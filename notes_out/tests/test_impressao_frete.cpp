// Printing the freight bills: the pre-printed form as a character grid (who
// pays, the ICMS columns, a rural recipient, the observation lines at eight
// lines per inch, one page a bill in selection order), and what printing and
// previewing change: titles and the printed state only after the job went
// out, a configured routine resolved before anything is written.
#include "FreteFixture.h"

#include "framework/db/Errors.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/RDprint.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/ImpressaoFrete.h"
#include "notes_out/U_Fretes_CTRC_Titulo.h"

#include <QLocale>
#include <QTemporaryDir>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::FreteTest;

namespace {

class ImpressaoFrete : public FreteTest {
protected:
    void SetUp() override
    {
        FreteTest::SetUp();
        exec(R"SQL(
UPDATE orvik_fis.empresa SET cidade = 'Campo Grande' WHERE codigo_empresa = 1;
INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 100);
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, inscricao_produtor, cep)
  VALUES (300, 'Fazenda Boa Vista', 20, 'PR-9', '79000-000');
UPDATE orvik_ven.parametros SET empenho_frete = 3101;
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (3101, 'FRETES');
)SQL");
    }
    // The list with printed bills listed too, its form job writing to a file.
    TF_Fretes_CTRC &ListaImpressao()
    {
        TF_Fretes_CTRC &l = Lista();
        l.CB_Impressos->SetChecked(true);
        l.FiltrarTipo();
        l.RDprint1->UsaGerenciadorImpr = false;
        l.RDprint1->PortaComunicacao = dir.filePath("lpt1.prn");
        return l;
    }
    // Page `p` of the last job as lines (index = line - 1).
    QStringList Pagina(int p) { return lista->RDprint1->PageImage().split(u'\f').at(p).split(QStringLiteral("\r\n")); }
    static QString Em(const QStringList &pagina, int linha, int coluna, int tamanho)
    {
        return pagina.value(linha - 1).mid(coluna - 1, tamanho);
    }
    QString Situacoes() { return scalar("SELECT string_agg(situacao, '' ORDER BY id_frete_ctrc) FROM orvik_pec.frete_ctrc"); }
    QString Titulos() { return scalar("SELECT count(*) FROM orvik_fin.titulo_pagar"); }
    // An outside payer and no general generation: no title dialog.
    void SemTitulos() { exec("UPDATE orvik_pec.frete_ctrc SET id_entidade_remetente = 40"); }
    QTemporaryDir dir;
};

TEST_F(ImpressaoFrete, TheFormPlacesEachBillsDataAtItsLineAndColumn)
{
    const QString obs = QString(100, u'A') + QStringLiteral("\r\n") + QString(98, u'B');   // 200 with a line break
    Frete(1, 101, "P", "codigo_frete = 77, quempaga = 0, aliquota = 0, qtde_volumes = 12, especie = 'CAIXAS'");
    Frete(2, 102, "P",
          "quempaga = 1, aliquota = 12, base_calculo = 1235, valor_icms = 148.20, propriedade_rural_destinatario = 1, "
          "id_propriedade_destinatario = 300, cidade_destinatario = NULL, uf_destinatario = NULL");
    Frete(3, 103, "P", "quempaga = 3");
    exec(QStringLiteral("UPDATE orvik_pec.frete_ctrc SET observacao = '%1', seguradora = 'SEGURA', responsavel_seguro = 3 "
                        "WHERE id_frete_ctrc = 1")
             .arg(obs));
    SemTitulos();
    MessageScript messages;
    TF_Fretes_CTRC &l = ListaImpressao();
    Seleciona({1, 2, 3});
    l.B_Print->Click();
    ASSERT_EQ(l.RDprint1->PageCount(), 3);
    const QLocale loc;
    const QStringList p1 = Pagina(0), p2 = Pagina(1), p3 = Pagina(2);
    EXPECT_EQ(Em(p1, 3, 77, 6), "000101");
    EXPECT_EQ(Em(p1, 23, 77, 6), "000101");
    EXPECT_EQ(Em(p1, 6, 79, 2), "77");
    EXPECT_EQ(Em(p1, 7, 57, 12), "Campo Grande");
    EXPECT_EQ(Em(p1, 7, 74, 11), QDate::currentDate().toString("dd  MM yyyy"));
    EXPECT_EQ(Em(p1, 9, 13, 17), "Terceiro Qualquer");
    EXPECT_EQ(Em(p1, 27, 20, 2), "12");
    EXPECT_EQ(Em(p1, 27, 29, 6), "CAIXAS");
    // Who pays: column 15 for the sender, 26 for any other payer.
    EXPECT_EQ(Em(p1, 22, 15, 1), "X");
    EXPECT_EQ(Em(p2, 22, 15, 12), "           X");
    EXPECT_EQ(Em(p3, 22, 26, 1), "X");
    // No rate, no base, rate or tax.
    EXPECT_TRUE(Em(p1, 35, 59, 30).trimmed().isEmpty());
    EXPECT_EQ(Em(p2, 35, 59, 7), loc.toString(1235.0, 'f', 2).remove(loc.groupSeparator()));
    EXPECT_EQ(Em(p2, 35, 68, 4), loc.toString(12.0, 'f', 1));
    EXPECT_EQ(Em(p2, 35, 79, 6), loc.toString(148.2, 'f', 2));
    // A rural recipient with a typed address: the typed address, the property's city and state where the bill has none.
    EXPECT_EQ(Em(p2, 15, 13, 7), "Rua B 2");
    EXPECT_EQ(Em(p2, 16, 13, 12), "Campo Grande");
    EXPECT_EQ(Em(p2, 16, 65, 2), "MS");
    EXPECT_EQ(Em(p2, 17, 61, 4), "PR-9");
    // The observation (200 stored characters and its insurance parts) over lines 40 to 46 at eight lines per inch.
    // Line breaks become blanks (two here); the parts keep their own blanks.
    const QString texto = QString(obs).replace("\r\n", "  ") + " SEGURADORA SEGURA RESPONSAVEL SEGURO DESTINATARIO";
    EXPECT_EQ(Em(p1, 40, 59, 54), texto.mid(0, 54));
    EXPECT_EQ(Em(p1, 41, 57, 56), texto.mid(54, 56));
    EXPECT_EQ(Em(p1, 44, 57, 56).trimmed(), texto.mid(222, 56).trimmed());
    for (int linha : {39, 47})
        EXPECT_EQ(l.RDprint1->LinesPerInchAt(0, linha), 6) << linha;
    for (int linha = 40; linha <= 46; ++linha)
        EXPECT_EQ(l.RDprint1->LinesPerInchAt(0, linha), 8) << linha;
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
}

TEST_F(ImpressaoFrete, ALongObservationIsCutAt390AndTwelveBillsPrintInTheGridsOrder)
{
    for (int i = 1; i <= 12; ++i)
        Frete(i, 100 + i);
    SemTitulos();
    // Bill 1's observation with every part: 396 characters.
    exec(QStringLiteral("UPDATE orvik_pec.frete_ctrc SET observacao = '%1', numero_rntrc = '12345678', seguradora = '%2', "
                        "numero_apolice = '%3', averbacao = '%4' WHERE id_frete_ctrc = 1")
             .arg(QString(200, u'O'), QString(60, u'S'), QString(30, u'P'), QString(30, u'V')));
    TF_Fretes_CTRC &l = ListaImpressao();
    QList<qint64> ordem;
    for (int i = 12; i >= 1; --i)
        ordem << i;
    Seleciona(ordem);
    l.Q_Fretes->Locate("ID_FRETE_CTRC", 1);
    const QString inteira = notes_out::ObservacaoFrete(*l.Q_Fretes);
    EXPECT_EQ(inteira.size(), 200 + 15 + 72 + 39 + 41 + 29);
    EXPECT_TRUE(inteira.endsWith(" RESPONSAVEL SEGURO REMETENTE"));
    l.B_Print->Click();
    ASSERT_EQ(l.RDprint1->PageCount(), 12);
    // Bill 1's page: its first 390 characters over lines 40 to 46.
    const QStringList ultima = Pagina(0);
    QString impressa = Em(ultima, 40, 59, 54);
    for (int linha = 41; linha <= 46; ++linha)
        impressa += Em(ultima, linha, 57, 56);
    EXPECT_EQ(impressa, inteira.left(390));
    // One page a bill, in the order the grid holds the selection (its own order, whatever the clicks' order).
    for (int p = 0; p < 12; ++p)
        EXPECT_EQ(Em(Pagina(p), 3, 77, 6), QStringLiteral("%1").arg(101 + p, 6, 10, QLatin1Char('0'))) << p;
    EXPECT_EQ(Situacoes(), QString(12, u'I'));
}

TEST_F(ImpressaoFrete, TitlesAndThePrintedStateComeOnlyAfterTheFormWentOut)
{
    Frete(1, 101);
    Frete(2, 102);
    MessageScript messages;
    TF_Fretes_CTRC &l = ListaImpressao();
    l.DBGrid1->clearSelection();
    l.B_Print->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("ATENÇÃO: É necessário selecionar o(s) frete(s) !"));
    Seleciona({1, 2});

    // The title dialog comes first; its cancel prints nothing.
    {
        ModalScript modal;
        modal.then([](QDialog &d) { static_cast<TF_Fretes_CTRC_Titulo &>(d).B_Cancela->Click(); });
        l.B_Print->Click();
        EXPECT_EQ(messages.last()->text, QStringLiteral("Processo Cancelado!\nO frete não será impresso."));
        EXPECT_EQ(l.RDprint1->IsOpen(), false);
        EXPECT_FALSE(QFile::exists(dir.filePath("lpt1.prn")));
    }
    // A printer that fails: the bills stay pending, without titles.
    {
        ModalScript modal;
        modal.then([](QDialog &d) { static_cast<TF_Fretes_CTRC_Titulo &>(d).B_OK->Click(); });
        l.RDprint1->PortaComunicacao = dir.filePath("sem/pasta/lpt1.prn");
        EXPECT_THROW(l.B_Print->Click(), Error);
        EXPECT_EQ(Situacoes(), "PP");
        EXPECT_EQ(Titulos(), "0");
    }
    // Previewing writes nothing.
    {
        Seleciona({1, 2});
        ModalScript modal;
        modal.thenClose(mrOk);
        l.B_Visualiza->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(l.RDprint1->PageCount(), 2);
        EXPECT_EQ(Situacoes(), "PP");
        EXPECT_EQ(Titulos(), "0");
    }
    // A job that goes out: titles of each bill and the printed state.
    {
        ModalScript modal;
        modal.then([](QDialog &d) { static_cast<TF_Fretes_CTRC_Titulo &>(d).B_OK->Click(); });
        l.RDprint1->PortaComunicacao = dir.filePath("lpt1.prn");
        Seleciona({1, 2});
        l.B_Print->Click();
        EXPECT_TRUE(QFile::exists(dir.filePath("lpt1.prn")));
        EXPECT_EQ(Situacoes(), "II");
        EXPECT_EQ(Titulos(), "2");
    }
}

TEST_F(ImpressaoFrete, AConfiguredRoutineIsResolvedBeforeAnythingIsWritten)
{
    Frete(1, 101);
    MessageScript messages;
    TF_Fretes_CTRC &l = ListaImpressao();
    Seleciona({1});
    // An unregistered name: its message, no dialog, nothing written.
    exec("UPDATE orvik.config_orvik SET imprime_ctrc = ' ImprimeCtrcFilial '");
    {
        ModalScript modal;
        l.B_Print->Click();
        EXPECT_EQ(modal.shown().size(), 0u);
    }
    EXPECT_EQ(messages.last()->text,
              QStringLiteral("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!"));
    EXPECT_EQ(Situacoes(), "P");
    EXPECT_EQ(l.RDprint1->IsOpen(), false);
    // A registered one gets the list after the titles, and the form is not printed.
    QStringList chamadas;
    plugin::RegistraRotinaImpressao("ImprimeCtrcFilial", [&](QObject &form, double) {
        auto &lista = static_cast<TF_Fretes_CTRC &>(form);
        chamadas << QStringLiteral("%1:%2:%3")
                        .arg(lista.Imprimir)
                        .arg(lista.FretesSelecionados().size())
                        .arg(scalar("SELECT situacao FROM orvik_pec.frete_ctrc WHERE id_frete_ctrc = 1"));
    });
    struct Remove {
        ~Remove() { plugin::RegistraRotinaImpressao("ImprimeCtrcFilial", {}); }
    } remove;
    {
        ModalScript modal;
        modal.then([](QDialog &d) { static_cast<TF_Fretes_CTRC_Titulo &>(d).B_OK->Click(); });
        l.B_Print->Click();
    }
    EXPECT_EQ(chamadas, QStringList{"1:1:I"});
    EXPECT_FALSE(QFile::exists(dir.filePath("lpt1.prn")));
}

} // namespace
