// The title step of the freight bills: which groups the dialog shows for
// each freight class, its defaults and checks, the ten parameters handed to
// the package in order, the refusals before any title, and what the
// package's real body writes and undoes.
#include "FreteFixture.h"

#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Memo.h"
#include "notes_out/U_Fretes_CTRC_Titulo.h"

#include <QGroupBox>
#include <QLabel>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::FreteTest;

namespace {

class TitulosFrete : public FreteTest {
protected:
    void SetUp() override
    {
        FreteTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Despesas', 'I');
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (3101, 'FRETES PAGOS', 1), (4101, 'FRETES A RECEBER FE', 1), (4102, 'FRETES A RECEBER DE', 1);
INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (11, 'LOGISTICA'), (12, 'COMERCIAL');
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (5, 'BOLETO');
UPDATE orvik_ven.parametros SET empenho_frete = 3101, objeto_custo_receber_frete = 12, especie_cobranca_frete = 5,
       empenho_receber_fe_frete = 4101, empenho_receber_de_frete = 4102 WHERE codigo_empresa = 1;
)SQL");
        hojeIso = hoje.toString(Qt::ISODate);
    }

    // Puts a recorder in place of the package's body: every call's ten
    // parameters, in order, joined by '|' (an empty text as nothing, a null number as "null").
    void GravaChamadas()
    {
        exec(R"SQL(
CREATE TABLE orvik_pec.chamada_gera_nota (n serial PRIMARY KEY, argumentos text);
GRANT ALL ON orvik_pec.chamada_gera_nota TO PUBLIC;
CREATE OR REPLACE FUNCTION pkg_frete_ctrc.gera_nota(
  p_id_frete_ctrc numeric, p_objeto_custo_pagar numeric, p_observacao text, p_vencimento_pagar date,
  p_objeto_custo_receber numeric, p_especie_cobranca_receber numeric, p_vencimento_receber date,
  p_observacao_receber text, p_empenho_receber numeric, p_empenho_pagar numeric)
RETURNS void LANGUAGE sql SECURITY DEFINER AS $$
  INSERT INTO orvik_pec.chamada_gera_nota (argumentos) VALUES (
    concat_ws('|', trim_scale(p_id_frete_ctrc), COALESCE(trim_scale(p_objeto_custo_pagar)::text, 'null'), COALESCE(p_observacao, ''),
              COALESCE(p_vencimento_pagar::text, 'null'), COALESCE(trim_scale(p_objeto_custo_receber)::text, 'null'),
              COALESCE(trim_scale(p_especie_cobranca_receber)::text, 'null'), COALESCE(p_vencimento_receber::text, 'null'), COALESCE(p_observacao_receber, ''),
              COALESCE(trim_scale(p_empenho_receber)::text, 'null'), COALESCE(trim_scale(p_empenho_pagar)::text, 'null')))
$$;
)SQL");
    }
    QString Chamadas()
    {
        return scalar("SELECT string_agg(argumentos, ' / ' ORDER BY n) FROM orvik_pec.chamada_gera_nota");
    }
    QString Dia(int dias) const { return hoje.addDays(dias).toString(Qt::ISODate); }

    // The title step and the generation in print mode for bill 1, with
    // `dialogo` acting on the dialog when it opens (none opens without it).
    bool Imprime(const std::function<void(TF_Fretes_CTRC_Titulo &)> &dialogo, QList<qint64> fretes = {1})
    {
        TF_Fretes_CTRC &l = Lista();
        l.CB_Impressos->SetChecked(true);
        l.FiltrarTipo();
        EXPECT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", fretes.first()));
        ModalScript modal;
        if (dialogo)
            modal.then([&](QDialog &d) {
                auto &t = static_cast<TF_Fretes_CTRC_Titulo &>(d);
                ativa(&t);
                dialogo(t);
            });
        const bool segue = l.EtapaTitulos(fretes);
        EXPECT_EQ(modal.pendingHooks(), 0);
        if (segue)
            l.GerarTitulosFrete(true, fretes);
        return segue;
    }
    static bool Mostra(QWidget *w, QDialog &d) { return w->isVisibleTo(&d); }
    QString hojeIso;
};

TEST_F(TitulosFrete, EachFreightClassShowsItsGroupsAndHandsTheTenParametersInOrder)
{
    GravaChamadas();
    Frete(1, 101);
    MessageScript messages;

    // Group freight, no general generation, a cargo nature without payable title: neither group.
    ASSERT_TRUE(Imprime([&](TF_Fretes_CTRC_Titulo &t) {
        EXPECT_FALSE(Mostra(t.GroupBox_Pagar, t));
        EXPECT_FALSE(Mostra(t.GroupBox_Receber, t));
        clica(t.B_OK);
    }));
    EXPECT_EQ(Chamadas(), QStringLiteral("1|null||%1|0|0|%1||0|3101").arg(hojeIso));
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_pec.frete_ctrc WHERE id_frete_ctrc = 1"), "I");

    // The cargo nature asks for the entry note and fixes its cost object: "Nota de Entrada", no due date.
    exec("DELETE FROM orvik_pec.chamada_gera_nota");
    exec("UPDATE orvik_pec.natureza_carga SET inclui_titulo_pagar = 1, objeto_custo_pagar = 11 WHERE id_natureza_carga = 1");
    ASSERT_TRUE(Imprime([&](TF_Fretes_CTRC_Titulo &t) {
        EXPECT_TRUE(Mostra(t.GroupBox_Pagar, t));
        EXPECT_EQ(t.GroupBox_Pagar->title(), "Nota de Entrada");
        EXPECT_FALSE(Mostra(t.Date_Vencimento_Pagar, t));
        EXPECT_FALSE(Mostra(t.GroupBox_Receber, t));
        EXPECT_EQ(t.Edit_Objeto_Custo->Text(), "11");
        EXPECT_FALSE(t.Edit_Objeto_Custo->isEnabled());
        EXPECT_FALSE(t.B_Objeto_Custo->isEnabled());
        EXPECT_EQ(t.Label_Desc_Objeto_Custo->text(), "LOGISTICA");
        EXPECT_EQ(t.Label_Desc_Empenho_Pagar->text(), "FRETES PAGOS");
        EXPECT_EQ(t.Label_Empenho_Pagar->text(), "Empenho");
        digita(t.Memo_Observacao, "FRETE DO MES");
        clica(t.B_OK);
    }));
    EXPECT_EQ(Chamadas(), QStringLiteral("1|11|FRETE DO MES|%1|0|0|%1||0|3101").arg(hojeIso));

    // General generation on: both groups, QStringLiteral("Título a Pagar") with its due date; the receivable defaults.
    exec("DELETE FROM orvik_pec.chamada_gera_nota");
    exec("UPDATE orvik.config_orvik SET gerar_titulo_frete_ctrc = 1");
    ASSERT_TRUE(Imprime([&](TF_Fretes_CTRC_Titulo &t) {
        EXPECT_TRUE(Mostra(t.GroupBox_Pagar, t));
        EXPECT_TRUE(Mostra(t.GroupBox_Receber, t));
        EXPECT_TRUE(Mostra(t.Date_Vencimento_Pagar, t));
        EXPECT_EQ(t.GroupBox_Pagar->title(), QStringLiteral("Título a Pagar"));
        EXPECT_EQ(t.Edit_Objeto_Custo_Receber->Text(), "12");
        EXPECT_EQ(t.Edit_Especie_Cobranca->Text(), "5");
        EXPECT_EQ(t.Label_Desc_Especie_Cobranca->text(), "BOLETO");
        EXPECT_EQ(t.Edit_Empenho_Receber->Text(), "4101");   // the sender's region is not 'DE'
        t.Date_Vencimento_Pagar->SetDate(hoje.addDays(10));
        t.Date_Vencimento_Receber->SetDate(hoje.addDays(20));
        digita(t.Memo_Observacao_Receber, "A RECEBER");
        SavePicture(&t, "titulo_frete");
        clica(t.B_OK);
    }));
    EXPECT_EQ(Chamadas(), QStringLiteral("1|11||%1|12|5|%2|A RECEBER|4101|3101").arg(Dia(10), Dia(20)));

    // Outside freight: only the receivable group; zeros on the paying side.
    exec("DELETE FROM orvik_pec.chamada_gera_nota");
    exec("UPDATE orvik.config_orvik SET gerar_titulo_frete_ctrc = 0");
    exec("UPDATE orvik_ven.parametros SET gerar_receber_frete_terceiro = 1");
    exec("UPDATE orvik_pec.frete_ctrc SET id_entidade_remetente = 40");
    ASSERT_TRUE(Imprime([&](TF_Fretes_CTRC_Titulo &t) {
        EXPECT_FALSE(Mostra(t.GroupBox_Pagar, t));
        EXPECT_TRUE(Mostra(t.GroupBox_Receber, t));
        clica(t.B_OK);
    }));
    EXPECT_EQ(Chamadas(), QStringLiteral("1|0||%1|12|5|%1||4101|0").arg(hojeIso));
    EXPECT_TRUE(messages.shown().empty()) << messages.texts().join('|').toStdString();
}

TEST_F(TitulosFrete, RefusalsStopBeforeAnyTitle)
{
    GravaChamadas();
    Frete(1, 101);
    Frete(2, 102, "P", "id_entidade_remetente = 40");   // no group freight
    MessageScript messages;
    struct Caso {
        const char *preparo;
        std::function<void(TF_Fretes_CTRC_Titulo &)> dialogo;
        QList<qint64> fretes;
        QString mensagem;
    };
    const Caso casos[] = {
        {"", [](TF_Fretes_CTRC_Titulo &t) { clica(t.B_Cancela); }, {1},
         QStringLiteral("Processo Cancelado!\nO frete não será impresso.")},
        {"UPDATE orvik_pec.natureza_carga SET inclui_titulo_pagar = 1",
         [](TF_Fretes_CTRC_Titulo &t) { clica(t.B_OK); }, {1},
         QStringLiteral("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\nO frete não será impresso.")},
        {"UPDATE orvik.config_orvik SET gerar_titulo_frete_ctrc = 1",
         [](TF_Fretes_CTRC_Titulo &t) {
             t.Edit_Especie_Cobranca->SetText({});
             clica(t.B_OK);
         },
         {1}, QStringLiteral("Dados para o Titulo a Receber não informados!\nO frete não será impresso.")},
        // The cursor's bill is group freight, the other is not: refused before the dialog.
        {"", nullptr, {1, 2},
         QStringLiteral("Os fretes selecionados não são da mesma classe de frete (coligada ou terceiros) do frete atual!\n"
         "O frete não será impresso.")},
    };
    for (const Caso &c : casos) {
        exec("UPDATE orvik_pec.natureza_carga SET inclui_titulo_pagar = 0");
        exec("UPDATE orvik.config_orvik SET gerar_titulo_frete_ctrc = 0");
        if (*c.preparo)
            exec(c.preparo);
        messages.clear();
        EXPECT_FALSE(Imprime(c.dialogo, c.fretes)) << c.mensagem.toStdString();
        ASSERT_NE(messages.last(), nullptr);
        EXPECT_EQ(messages.last()->text, c.mensagem);
    }
    EXPECT_EQ(Chamadas(), "");
    EXPECT_EQ(scalar("SELECT string_agg(situacao, '' ORDER BY id_frete_ctrc) FROM orvik_pec.frete_ctrc"), "PP");

    // Without the freight-title supplier no title is due (no group freight), and
    // the generation, which printing still runs, stops at the first bill.
    exec("UPDATE orvik_ven.parametros SET fornecedor_titulo_frete = NULL");
    messages.clear();
    ASSERT_TRUE(Imprime(nullptr));
    ASSERT_NE(messages.last(), nullptr);
    EXPECT_EQ(messages.last()->text,
              QStringLiteral("Fornecedor Nota/Título não Configurado!\nConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC"));
    EXPECT_EQ(messages.last()->caption, QStringLiteral("Atenção"));
    EXPECT_EQ(Chamadas(), "");
}

TEST_F(TitulosFrete, DueDatesComparedAsDatesAndCheckedAgainOnOk)
{
    Frete(1, 101);
    exec("UPDATE orvik.config_orvik SET gerar_titulo_frete_ctrc = 1");
    exec("UPDATE orvik_pec.natureza_carga SET inclui_titulo_pagar = 1, objeto_custo_pagar = 11");
    MessageScript messages;
    ASSERT_TRUE(Imprime([&](TF_Fretes_CTRC_Titulo &t) {
        // Today passes when left.
        t.Date_Vencimento_Pagar->SetDate(hoje);
        focusOn(t.Date_Vencimento_Pagar);
        tabFrom(t.Date_Vencimento_Pagar);
        EXPECT_TRUE(messages.shown().empty());
        // Yesterday is refused when left and again on "&OK", which keeps the dialog open.
        t.Date_Vencimento_Receber->SetDate(hoje.addDays(-1));
        focusOn(t.Date_Vencimento_Receber);
        tabFrom(t.Date_Vencimento_Receber);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.last()->text, QStringLiteral("Data Inválida para o Vencimento"));
        clica(t.B_OK);
        EXPECT_EQ(messages.shown().size(), 2u);
        EXPECT_TRUE(t.isVisible());
        t.Date_Vencimento_Receber->SetDate(hoje);
        clica(t.B_OK);
    }));
    // The real package: an entry note with its payable and a receivable of the payer's client.
    EXPECT_EQ(scalar("SELECT count(*) || ':' || min(t.data_vencimento) FROM orvik_mat.nota_entrada n "
                     "JOIN orvik_fin.titulo_pagar t ON t.sequencial_nota_entrada = n.sequencial_nota_entrada "
                     "WHERE n.codigo_fornecedor = 500 AND t.valor = 1383.20"),
              "1:" + hojeIso);
    EXPECT_EQ(scalar("SELECT codigo_cliente || ':' || id_especie_cobranca || ':' || data_vencimento "
                     "FROM orvik_fin.titulo_receber"),
              "60:5:" + hojeIso);
    // Printing again replaces them; cancelling the printed bill undoes them.
    ASSERT_TRUE(Imprime([](TF_Fretes_CTRC_Titulo &t) {
        t.Date_Vencimento_Pagar->SetDate(t.Date_Vencimento_Pagar->Date().addDays(1));
        clica(t.B_OK);
    }));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.titulo_pagar"), "1");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.titulo_receber"), "1");
    exec("SELECT pkg_frete_ctrc.cancela_frete(1)");
    EXPECT_EQ(scalar("SELECT (SELECT count(*) FROM orvik_fin.titulo_pagar) + (SELECT count(*) FROM "
                     "orvik_mat.nota_entrada) + (SELECT count(*) FROM orvik_fin.titulo_receber)"),
              "0");
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_pec.frete_ctrc"), "C");
}

} // namespace
