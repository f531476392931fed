// The settlement workbench as a user drives it: titles chosen by key, the
// proposal of a work row from the company's parameters, the refusals that
// settle nothing, and the direct settlement through the line editor.
#include "LiquidacaoFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ToolBar.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <QItemSelectionModel>
#include <QRadioButton>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::LiquidacaoTest;

namespace {

class Bancada : public LiquidacaoTest {
protected:
    // The work row the line editor shows for a direct settlement ('D') of
    // `chave`, left with "Sair".
    QVariantMap Proposta(qint64 chave, const QDate &base, int tipo = 2)
    {
        TF_Recebimento_Titulo &b = bancada ? *bancada : LiquidacaoTest::Bancada(base);
        b.DataBase->SetDate(base);
        b.ComboBox1Change(b.ComboBox1);   // a fresh list of typed keys
        Lista({chave});
        Tipo(tipo);
        QVariantMap linha;
        // Leaving recomputes the net value, which may differ from the
        // database's: the row then asks to be saved, and is not.
        MessageScript mensagens;
        mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrNo); };
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(d);
            for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                                  "CONTA_CA1", "CONTA_CD1", "CONTA_ACRESCIMO1", "CONTA_DESCONTO1", "DATA"})
                linha.insert(QLatin1String(c), e.MainTable->FieldByName(QLatin1String(c)).Value());
            e.B_Sair->Click();
        });
        b.b_baixar->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
        return linha;
    }

    int Linhas(const char *tabela)
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toInt();
    }
};

TEST_F(Bancada, ProposalTakesFineInterestDiscountAndRebateAsTheParametersSay)
{
    exec("UPDATE orvik_fin.parametros SET rec_acrescimo1_multa = 1, rec_acrescimo2_mora = 1, "
         "rec_desconto1_desconto_ate = 1, rec_desconto1_abatimento = 1 WHERE codigo_empresa = 1");
    // 10 days late: fine 2.00, interest 10 x 0.05.
    Titulo(1, 1, "ATR-1", hoje.addDays(-10), "multa = 2, mora_diaria = 0.05");
    Titulo(2, 1, "EMDIA-1", hoje.addDays(5), "multa = 2, mora_diaria = 0.05");
    Titulo(3, 1, "DESC-1", hoje.addDays(20), "valor = 1000, desconto = 10, data_desconto = CURRENT_DATE");
    Titulo(4, 1, "ABAT-1", hoje.addDays(20), "valor = 1000, desconto = 10, data_desconto = CURRENT_DATE, abatimento = 5");
    const struct {
        qint64 chave;
        int dias;   // base date from today
        double bruto, liquido, acrescimo1, acrescimo2, desconto1;
    } casos[] = {
        {1, 0, 100, 102.50, 2.00, 0.50, 0},
        {2, 0, 100, 100, 0, 0, 0},
        {3, 0, 1000, 900, 0, 0, 100},
        {3, 1, 1000, 1000, 0, 0, 0},
        // The rebate is added whatever the date; the net value stays the database's.
        {4, 1, 995, 995, 0, 0, 5},
        // The base date, not today, decides the days late: 5 days past the
        // due date at a base 10 days ahead, none at a base before it.
        {2, 10, 100, 102.25, 2.00, 0.25, 0},
        {1, -15, 100, 100, 0, 0, 0},
    };
    for (const auto &c : casos) {
        const QVariantMap l = Proposta(c.chave, hoje.addDays(c.dias));
        EXPECT_DOUBLE_EQ(l["VALOR_BRUTO"].toDouble(), c.bruto) << c.chave << " " << c.dias;
        EXPECT_DOUBLE_EQ(l["VALOR_LIQUIDO"].toDouble(), c.liquido) << c.chave << " " << c.dias;
        EXPECT_DOUBLE_EQ(l["ACRESCIMO1"].toDouble(), c.acrescimo1) << c.chave << " " << c.dias;
        EXPECT_DOUBLE_EQ(l["ACRESCIMO2"].toDouble(), c.acrescimo2) << c.chave << " " << c.dias;
        EXPECT_DOUBLE_EQ(l["DESCONTO1"].toDouble(), c.desconto1) << c.chave << " " << c.dias;
        EXPECT_EQ(l["DATA"].toDate(), hoje.addDays(c.dias));
        // The parameters' accounts proposed, kept only beside a value.
        EXPECT_EQ(l["CONTA_CA1"].toLongLong(), c.acrescimo1 == 0 ? 0 : 3201001) << c.chave;
        EXPECT_EQ(l["CONTA_ACRESCIMO1"].isNull(), c.acrescimo1 == 0) << c.chave;
        EXPECT_EQ(l["CONTA_DESCONTO1"].isNull(), c.desconto1 == 0) << c.chave;
    }
    // "Sair" writes no settlement; the work row stays.
    EXPECT_EQ(Linhas("orvik_fin.recebimento_fatura"), 0);
    EXPECT_EQ(ValorTitulo(4, "valor_recebido"), 0);
}

TEST_F(Bancada, AFullReturnProposesZerosOnTheDirectRoadOnly)
{
    Titulo(1, 1, "DEV-1", hoje.addDays(-10), "multa = 2");
    LiquidacaoTest::Bancada(hoje).devolucao_integral = true;
    const QVariantMap l = Proposta(1, hoje);
    for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
        EXPECT_EQ(l[c].toDouble(), 0) << c;
    EXPECT_TRUE(l["CONTA_CA1"].isNull());
    EXPECT_TRUE(l["CONTA_CD1"].isNull());
}

TEST_F(Bancada, RefusalsSettleNothing)
{
    Titulo(1, 1, "500-1", hoje);
    Titulo(2, 1, "500-2", hoje);
    Titulo(3, 1, "FECHADO", hoje, "data_baixa = CURRENT_DATE");
    exec("INSERT INTO orvik_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (1, 2)");
    TF_Recebimento_Titulo &b = LiquidacaoTest::Bancada(hoje);
    MessageScript mensagens;

    // A typed key that is settled or unknown.
    for (double chave : {3.0, 99.0}) {
        b.Edit1->SetValue(chave);
        EXPECT_THROW(b.Edit1Exit(b.Edit1), AbortException);
    }
    EXPECT_FALSE(b.Q_Titulo_Aberto->Active());
    Lista({1, 2});
    EXPECT_EQ(b.Q_Titulo_Aberto->RecordCount(), 2);
    SavePicture(&b, "liquidacao_titulos");

    // A letter outside the six, then a type the charge kind of the marked titles forbids.
    Tipo(2);
    b.Edit3->SetValue(7);
    EXPECT_THROW(b.Edit3Exit(b.Edit3), AbortException);
    EXPECT_FALSE(b.b_baixar->isEnabled());
    Tipo(1);
    EXPECT_TRUE(b.DBGrid3->MultiSelect());
    b.DBGrid3->selectAll();
    EXPECT_THROW(b.b_baixarClick(b.b_baixar), AbortException);

    // No financial parameters of the local company.
    exec("DELETE FROM orvik_fin.parametros WHERE codigo_empresa = 1");
    Tipo(2);
    EXPECT_THROW(b.b_baixarClick(b.b_baixar), AbortException);

    // A period whose start is after its end loads nothing.
    b.ComboBox1->SetItemIndex(3);
    b.ComboBox1Change(b.ComboBox1);
    b.DateEdit1->SetDate(hoje);
    b.DateEdit2->SetDate(hoje.addDays(-1));
    EXPECT_THROW(b.b_executaClick(b.b_executa), AbortException);
    EXPECT_TRUE(b.DateEdit1->Date().isNull());
    EXPECT_FALSE(b.Q_Titulo_Aberto->Active());

    QStringList textos;
    for (const auto &m : mensagens.shown())
        textos << m.text;
    EXPECT_EQ(textos, (QStringList{"Título receber inexistente nesta empresa ou já liquidado !",
                                   "Título receber inexistente nesta empresa ou já liquidado !",
                                   "Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', "
                                   "'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.",
                                   "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) "
                                   "título(s): 500-1, 500-2!",
                                   "Atenção! É preciso configurar a tabela de parâmetros financeiros!",
                                   "Data Inicial não pode ser maior que Data Final !"}));
    EXPECT_EQ(Linhas("orvik_fin.recebimento_fatura"), 0);
    EXPECT_EQ(Linhas("orvik_fin.recebimento_titulo"), 0);
}

TEST_F(Bancada, DirectSettlementWritesOneRowWithTheAccountKeysOfTheTypedNumbers)
{
    exec("UPDATE orvik_fin.parametros SET rec_acrescimo1_permite_valor = 1, rec_acrescimo1_permite_conta = 1, "
         "rec_acrescimo2_permite_valor = 1, rec_acrescimo2_permite_conta = 1 WHERE codigo_empresa = 1");
    Titulo(1, 1, "700-1", hoje);
    TF_Recebimento_Titulo &b = LiquidacaoTest::Bancada(hoje);
    Lista({1});
    Tipo(2);
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(d);
        ativa(&e);
        EXPECT_TRUE(e.AdrockDBDateTimeEdit1->isEnabled());
        digita(e.DBEdit7, "3");
        digita(e.DBEdit8, "1");
        digita(e.DBEdit11, "3201001");
        digita(e.DBEdit12, "3201002");   // an account of company 3 only
        digita(e.DBMemo1, "pago no caixa");
        e.B_Grava->Click();
    });
    b.b_baixar->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(scalar("SELECT valor_bruto || '|' || valor_liquido || '|' || acrescimo1 || '|' || acrescimo2 || '|' || "
                     "conta_acrescimo1 || '|' || COALESCE(CAST(conta_acrescimo2 AS text), '-') || '|' || observacao "
                     "FROM orvik_fin.recebimento_fatura WHERE sequencial_titulo_receber = 1"),
              "100.00|104.00|3.00|1.00|501|-|pago no caixa");
    EXPECT_FALSE(scalar("SELECT data_baixa FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = 1").isEmpty());
    // The settled title leaves the list.
    EXPECT_TRUE(b.Q_Titulo_Aberto->IsEmpty());
}

} // namespace
