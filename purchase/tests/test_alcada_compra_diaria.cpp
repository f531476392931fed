// The daily purchase limits: the list and its editor (planned cash, what a
// new day has bought and invoiced, the delete rule) and the cash view of the
// next seven working days.
#include "OrdemCompraFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "purchase/U_AlcadaCompraDiaria.h"
#include "purchase/U_AlcadaCompraDiariaDetalhe.h"
#include "purchase/U_DisponibilidadeCaixaDetalhe.h"

using namespace orvik;
using purchase::testing::OrdemCompraFixture;

namespace {

class AlcadaTest : public OrdemCompraFixture {
protected:
    void SetUp() override
    {
        OrdemCompraFixture::SetUp();
        exec(R"SQL(
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);
)SQL");
        SelectValue("SELECT pkg_orvik.set_empresa(1)");
    }
    void TearDown() override
    {
        if (lista)
            lista->Free();
        OrdemCompraFixture::TearDown();
    }

    void abre()
    {
        lista = CreateForm<TF_AlcadaCompraDiaria>();
        lista->show();
        purchase::testing::settle();
    }

    // Runs `passo` in the editor that `acao` opens; leaves it when it stayed open.
    void noEditor(const std::function<void()> &acao, const std::function<void(TF_AlcadaCompraDiariaDetalhe &)> &passo)
    {
        ModalScript modal;
        bool aberto = false;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_AlcadaCompraDiariaDetalhe &>(d);
            aberto = true;
            passo(e);
            if (e.isVisible() && e.result() == 0) {
                e.Cancela();
                e.done(mrCancel);
            }
        });
        acao();
        EXPECT_TRUE(aberto);
    }

    // Types the planned cash and saves; the warning shown, empty when it saved.
    static QString grava(TF_AlcadaCompraDiariaDetalhe &e, const QString &previsto, MessageScript &script)
    {
        script.clear();
        e.Lista->MainTable->FieldByName("CAIXA_PREVISTO").SetAsString(previsto);
        try {
            e.B_Grava->Click();
        } catch (const AbortException &) {
        }
        return script.texts().value(0);
    }

    TF_AlcadaCompraDiaria *lista = nullptr;
};

// A new day takes what approved orders and closed settlements commit on it;
// pending and cancelled orders, orders with a closed settlement and other
// days do not count. A later change of the plan moves only the available cash.
TEST_F(AlcadaTest, NewDayTakesWhatIsCommittedOnIt)
{
    ordem(1, 0, "AP");
    ordem(2, 0, "PE");
    ordem(3, 0, "CA");
    ordem(4, 0, "FE");
    exec(R"SQL(
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (2, 'NPR', 'NPR');
INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
  forma_pagamento, data, porcentagem, valor_parcela) VALUES
  (1, 1, 'VI', CURRENT_DATE + 5, 50, 500), (2, 1, 'VI', CURRENT_DATE + 6, 50, 500),
  (3, 2, 'VI', CURRENT_DATE + 5, 100, 111), (4, 3, 'VI', CURRENT_DATE + 5, 100, 222),
  (5, 4, 'VI', CURRENT_DATE + 5, 40, 400), (6, 4, 'VI', CURRENT_DATE + 5, 60, 100);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (1, 4, 0), (2, 3, 1);
INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, sequencial_especie_titulo,
  numero_titulo, data_vencimento, valor, abatimento, valor_pago) VALUES
  (5001, 1, 2, 'T1', CURRENT_DATE + 5, 800, 100, 200), (5002, 1, 2, 'T2', CURRENT_DATE + 6, 999, 0, 0);
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_especie_titulo,
  data, valor, situacao_pagamento, sequencial_titulo_pagar) VALUES
  (1, 2, 2, CURRENT_DATE + 5, 800, 'C', 5001), (2, 2, 2, CURRENT_DATE + 6, 999, 'C', 5002);
)SQL");
    // Order 4's open settlement leaves its 500.00 bought; order 3 is cancelled but its closed settlement bills.
    abre();
    MessageScript script;
    const QDate dia = QDate::currentDate().addDays(5);
    noEditor([&] { lista->B_Novo->Click(); }, [&](TF_AlcadaCompraDiariaDetalhe &e) {
        EXPECT_FALSE(e.cxDatalInicioVigencia->isReadOnly());
        EXPECT_EQ(e.edtEmpresa->text(), "01-Frigorífico Um");
        lista->MainTable->FieldByName("DATA").SetValue(dia);
        e.cxDatalInicioVigenciaPropertiesEditValueChanged(e.cxDatalInicioVigencia);
        EXPECT_EQ(grava(e, "0", script), "O valor do \"Caixa Previsto\" deve ser maior que zero!");
        EXPECT_EQ(grava(e, "-5", script), "O valor do \"Caixa Previsto\" deve ser maior que zero!");
        EXPECT_EQ(grava(e, "2000", script), "");
    });
    EXPECT_EQ(scalar("SELECT codigo_empresa || ' ' || (data = CURRENT_DATE + 5) || ' ' || caixa_previsto || ' ' || "
                     "valor_comprado || ' ' || valor_faturado || ' ' || caixa_disponivel "
                     "FROM orvik_pec.alcada_compra_diaria"),
              "1 true 2000.00 1000.00 500.00 500.00");
    ASSERT_EQ(lista->MainTable->RecordCount(), 1);
    EXPECT_EQ(lista->MainTable->FieldByName("TOTAL_PAGAR").AsFloat(), 1500);

    // What was committed stays; only the available cash follows the new plan.
    exec("UPDATE orvik_pec.forma_pagamento_ordem_compra SET valor_parcela = 5000 WHERE id_forma_pagamen_ordem_compra = 1");
    noEditor([&] { lista->B_Altera->Click(); }, [&](TF_AlcadaCompraDiariaDetalhe &e) {
        EXPECT_TRUE(e.cxDatalInicioVigencia->isReadOnly());
        EXPECT_EQ(grava(e, "3500", script), "");
    });
    EXPECT_EQ(scalar("SELECT valor_comprado || ' ' || valor_faturado || ' ' || caixa_disponivel "
                     "FROM orvik_pec.alcada_compra_diaria"),
              "1000.00 500.00 2000.00");

    // A second row for the day is refused by the database with its message.
    noEditor([&] { lista->B_Novo->Click(); }, [&](TF_AlcadaCompraDiariaDetalhe &e) {
        lista->MainTable->FieldByName("DATA").SetValue(dia);
        lista->MainTable->FieldByName("CAIXA_PREVISTO").SetAsFloat(10);
        EXPECT_THROW(e.B_Grava->Click(), Error);
    });
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.alcada_compra_diaria"), "1");
}

// A day with something to pay cannot be deleted; an empty day goes after the
// question. The list shows the company picked, "<Todas>" the rows of company 0.
TEST_F(AlcadaTest, DeleteAndCompanies)
{
    exec(R"SQL(
INSERT INTO orvik_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto, valor_comprado, valor_faturado,
  caixa_disponivel) VALUES (1, CURRENT_DATE, 100, 10, 0, 90), (1, CURRENT_DATE + 1, 100, 0, 0, 100),
  (2, CURRENT_DATE, 50, 0, 0, 50), (0, CURRENT_DATE, 70, 0, 0, 70);
)SQL");
    abre();
    ASSERT_EQ(lista->MainTable->RecordCount(), 2);
    // Newest first.
    EXPECT_EQ(lista->MainTable->FieldByName("DATA").AsDateTime().date(), QDate::currentDate().addDays(1));
    MessageScript script;
    lista->MainTable->Last();
    lista->B_Exclui->Click();
    EXPECT_EQ(script.texts(),
              QStringList{"Operação não Permitida! Essa data já possui Valor a Pagar e não pode ser excluída!"});
    lista->MainTable->First();
    script.clear();
    script.answer(mrYes);
    lista->B_Exclui->Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_pec.alcada_compra_diaria WHERE codigo_empresa = 1"), "1");
    EXPECT_EQ(script.shown().size(), 1u);

    struct Caso {
        int empresa;
        const char *caixa;
    } casos[] = {{2, "50"}, {0, "70"}};
    for (const Caso &c : casos) {
        lista->cbEmpresa->SetKeyValue(c.empresa);
        lista->cbEmpresaCloseUp(lista->cbEmpresa);
        ASSERT_EQ(lista->MainTable->RecordCount(), 1);
        EXPECT_EQ(lista->MainTable->FieldByName("CAIXA_PREVISTO").AsString(), c.caixa);
    }
    EXPECT_EQ(lista->cbEmpresa->Text(), "00-<Todas>");
    purchase::testing::foto(*lista, "alcada_compra_diaria");
}

// Seven working days from the base date: a Saturday starts on Monday, a
// Friday includes itself, a holiday is skipped; a day without a row shows
// zeros. A base date before today goes back to today.
TEST_F(AlcadaTest, CashViewShowsTheNextSevenWorkingDays)
{
    QDate sabado = QDate::currentDate().addDays(7);
    while (sabado.dayOfWeek() != 6)
        sabado = sabado.addDays(1);
    const QDate segunda = sabado.addDays(2);
    exec(QString("INSERT INTO orvik_fin.feriado (id_feriado, codigo_empresa, data) VALUES (1, 1, DATE '%1');"
                 "INSERT INTO orvik_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto, valor_comprado, "
                 "valor_faturado, caixa_disponivel) VALUES (1, DATE '%2', 1000, 300, 200, 500), "
                 "(2, DATE '%2', 9, 9, 9, 9);")
             .arg(segunda.addDays(2).toString(Qt::ISODate), segunda.toString(Qt::ISODate)));
    auto *caixa = CreateForm<TF_DisponibilidadeCaixaDetalhe>();
    struct Libera {
        TF_DisponibilidadeCaixaDetalhe *c;
        ~Libera() { c->Free(); }
    } libera{caixa};
    EXPECT_EQ(caixa->vCodigoEmpresa, 1);
    EXPECT_EQ(caixa->cxDatalInicioVigencia->Date(), QDate::currentDate());

    auto dias = [&](const QDate &base) {
        caixa->cxDatalInicioVigencia->SetDate(base);
        caixa->B_LocalizaClick(caixa->B_Localiza);
        QList<QDate> r;
        Query &q = *caixa->Q_AlcadaCompraDiaria;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("DATA").AsDateTime().date();
        return r;
    };
    const QList<QDate> esperados{segunda,           segunda.addDays(1), segunda.addDays(3), segunda.addDays(4),
                                 segunda.addDays(7), segunda.addDays(8), segunda.addDays(9)};
    EXPECT_EQ(dias(sabado), esperados);
    Query &q = *caixa->Q_AlcadaCompraDiaria;
    q.First();
    EXPECT_EQ(q.FieldByName("CAIXA_PREVISTO").AsFloat(), 1000);
    EXPECT_EQ(q.FieldByName("VALOR_TOTAL").AsFloat(), 500);
    EXPECT_EQ(q.FieldByName("CAIXA_DISPONIVEL").AsFloat(), 500);
    q.Next();
    EXPECT_EQ(q.FieldByName("CAIXA_PREVISTO").AsFloat(), 0);
    EXPECT_EQ(dias(sabado.addDays(-1)).value(0), sabado.addDays(-1));

    MessageScript script;
    caixa->cxDatalInicioVigencia->SetDate(QDate::currentDate().addDays(-1));
    caixa->cxDatalInicioVigenciaPropertiesEditValueChanged(caixa->cxDatalInicioVigencia);
    EXPECT_EQ(script.texts(), QStringList{"A Data Base não pode ser menor que a data de hoje!"});
    EXPECT_EQ(caixa->cxDatalInicioVigencia->Date(), QDate::currentDate());
}

} // namespace
