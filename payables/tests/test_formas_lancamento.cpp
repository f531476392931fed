// The payment-form lists of the banks with lists of their own: the code and
// the fields each item sets or clears, then the page of the code.
#include "ModalidadeFixture.h"

#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBEdit.h"

#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>

using namespace orvik;
using payables::testing::naoGrava;
using payables::testing::pagina;
using payables::testing::usuario;

namespace {

class FormasTest : public payables::testing::ModalidadeTest {
protected:
    void SetUp() override
    {
        ModalidadeTest::SetUp();
        exec("UPDATE orvik_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
        exec("UPDATE orvik_mat.fornecedor SET codigo_banco = 341, chave_pix = 'PIX@FORNECEDOR', tipo_chave = '02' "
             "WHERE codigo_fornecedor = 100");
        Titulo(600, 2, 11, "F-1", hoje.addDays(10), "valor = 1000");
        cria();
        mensagens.responder = naoGrava;
    }

    // The paying bank typed and left, as the user does.
    static void banco(TF_Titulo_Pagar_Detalhe_Modalidade &m, int codigo)
    {
        m.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(codigo);
        usuario([&] { m.DBEdit2Exit(m.DBEdit2); });
    }
    // An item of a bank's list picked by the user.
    static void escolhe(TF_Titulo_Pagar_Detalhe_Modalidade &m, AbaBancoModalidade &a, const char *item)
    {
        m.MainTable->FieldByName("DESCRICAO_MODALIDADE").SetAsString(QString::fromUtf8(item));
        ASSERT_GE(a.FormaLancamento->currentIndex(), 0) << item;
        usuario([&] { a.FormaLancamento->OnChange(a.FormaLancamento); });
    }
    static std::string c(TF_Titulo_Pagar_Detalhe_Modalidade &m, const char *campo)
    {
        return m.MainTable->FieldByName(campo).AsString().toStdString();
    }

    MessageScript mensagens;
};

TEST_F(FormasTest, EachItemStoresItsCaptionAndCodeAndSetsItsFields)
{
    struct Caso {
        int banco;
        AbaBancoModalidade TF_Titulo_Pagar_Detalhe_Modalidade::*aba;
        const char *item;
        std::vector<std::pair<const char *, const char *>> campos;
    } const casos[] = {
        {356, &TF_Titulo_Pagar_Detalhe_Modalidade::Real, "Pagamento de Contas e Tributos com Código de Barras",
         {{"MODALIDADE_PAGAMENTO", "11"}, {"FINALIDADE_DOC", "98"}}},
        {356, &TF_Titulo_Pagar_Detalhe_Modalidade::Real, "Tributo - DARF Simples",
         {{"MODALIDADE_PAGAMENTO", "18"}, {"CODIGO_RECEITA_TRIBUTO", "6106"}, {"FINALIDADE_DOC", "22"},
          {"RAZAO_SOCIAL_FAVORECIDO", ""}, {"TIPO_PESSOA_FAVORECIDO", ""}}},
        {356, &TF_Titulo_Pagar_Detalhe_Modalidade::Real, "Tributo - DPVAT SP",
         {{"MODALIDADE_PAGAMENTO", "27"}, {"NUMERO_PARCELA_NOTIFICACAO", "5"}}},
        {356, &TF_Titulo_Pagar_Detalhe_Modalidade::Real, "Crédito em Conta Corrente",
         {{"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", "356"}, {"TIPO_CONTRIBUINTE", ""}}},
        {409, &TF_Titulo_Pagar_Detalhe_Modalidade::Unibanco, "Crédito em Conta Corrente do Unibanco",
         {{"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_BANCO_FORNECEDOR", "409"}, {"CODIGO_COMPENSACAO", "5"},
          {"FINALIDADE_DOC", "2"}}},
        {409, &TF_Titulo_Pagar_Detalhe_Modalidade::Unibanco, "Tributo - GPS (Guia da Previdência Social)",
         {{"MODALIDADE_PAGAMENTO", "07"}, {"TIPO_CONTRIBUINTE", "1"}, {"FINALIDADE_DOC", "6"}}},
        {745, &TF_Titulo_Pagar_Detalhe_Modalidade::CitiBank, "TED (novo)",
         {{"MODALIDADE_PAGAMENTO", "083"}, {"FINALIDADE_DOC", ""}, {"CODIGO_COMPENSACAO", ""}}},
        {237, &TF_Titulo_Pagar_Detalhe_Modalidade::Bradesco240, "Tributo - IPVA\t",
         {{"MODALIDADE_PAGAMENTO", "25"}, {"DESCRICAO_MODALIDADE", "Tributo - IPVA\t"}}},
        {237, &TF_Titulo_Pagar_Detalhe_Modalidade::Bradesco240, "Liquidação de Títulos do Próprio Banco",
         {{"MODALIDADE_PAGAMENTO", "30"}, {"DESCRICAO_MODALIDADE", "Liquidação de Títulos do Próprio Banco"}}},
        {341, &TF_Titulo_Pagar_Detalhe_Modalidade::Itau, "DOC \"D\"", {{"MODALIDADE_PAGAMENTO", "07"}}},
    };
    editor(600, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        for (const Caso &k : casos) {
            banco(m, k.banco);
            m.MainTable->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(1);
            escolhe(m, m.*k.aba, k.item);
            for (const auto &[campo, valor] : k.campos)
                EXPECT_EQ(c(m, campo), valor) << k.item << " " << campo;
            EXPECT_EQ(c(m, "CODIGO_PARAMETRO_PAG_INSS"), "") << k.item;
        }
        // Bills with the FGTS box ticked are a tax payment.
        banco(m, 356);
        m.MainTable->FieldByName("PAGAMENTO_FGTS").SetAsInteger(1);
        escolhe(m, m.Real, "Pagamento de Contas e Tributos com Código de Barras");
        EXPECT_EQ(c(m, "FINALIDADE_DOC"), "22");
    });
}

TEST_F(FormasTest, SantanderCreditNeedsAnAccountAtTheBankAndWarnsOfTheNote)
{
    exec("UPDATE orvik_fin.titulo_pagar SET observacao_pagfor = 'Pagar no caixa' WHERE sequencial_titulo_pagar = 600");
    editor(600, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        banco(m, 33);
        ASSERT_EQ(c(m, "CODIGO_BANCO_FORNECEDOR"), "341");
        mensagens.clear();
        escolhe(m, m.Santander, "Crédito em Conta Corrente");
        ASSERT_EQ(mensagens.shown().size(), 1u);
        EXPECT_EQ(mensagens.last()->caption.toStdString(), ".:: Somente Transferência Bancária ::.");
        EXPECT_TRUE(mensagens.last()->text.contains("possua uma conta no Banco Santander"));
        EXPECT_EQ(c(m, "CODIGO_BANCO_FORNECEDOR"), "33");
        EXPECT_EQ(c(m, "CODIGO_COMPENSACAO"), "000");
        // Another item brings the supplier's own bank back; an item that allows the note says nothing.
        mensagens.clear();
        escolhe(m, m.Santander, "Crédito em Conta Poupança");
        EXPECT_EQ(c(m, "CODIGO_BANCO_FORNECEDOR"), "341");
        EXPECT_EQ(c(m, "BANCO_CREDITO"), "Itaú");
        EXPECT_TRUE(mensagens.shown().empty());
        // A tax guide cannot carry the note: the warning, and the choice stands.
        escolhe(m, m.Santander, "Tributo - DARF Normal");
        ASSERT_TRUE(mensagens.last());
        EXPECT_TRUE(mensagens.last()->text.startsWith("Atenção! O Título possui observação Pagamento Eletrônico"));
        EXPECT_EQ(c(m, "MODALIDADE_PAGAMENTO"), "16");
    });
}

TEST_F(FormasTest, ItauAndCitibankPagesFollowTheChoice)
{
    editor(600, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        banco(m, 341);
        escolhe(m, m.Itau, "DARF NORMAL");
        EXPECT_FALSE(m.Itau.Paginas->isTabVisible(m.Itau.Paginas->indexOf(m.Itau.CC)));
        EXPECT_EQ(m.Itau.Paginas->currentWidget(), m.Itau.Paginas->widget(m.Itau.Paginas->indexOf(m.Itau.TRIB)));
        escolhe(m, m.Itau, "TED - OUTRO TITULAR");
        EXPECT_EQ(pagina(m.Itau.Paginas), "TabCreditoCCItau of TabCreditoCCItau");
        // PIX by key: the supplier's key and type, no account.
        escolhe(m, m.Itau, "PIX TRANSFERÊNCIA");
        EXPECT_EQ(c(m, "CHAVE_PIX"), "PIX@FORNECEDOR");
        EXPECT_EQ(c(m, "TIPO_CHAVE"), "02");
        EXPECT_EQ(c(m, "CODIGO_BANCO_FORNECEDOR"), "");
        EXPECT_EQ(c(m, "FINALIDADE_DOC"), "20");
        escolhe(m, m.Itau, "PIX QR-CODE");
        EXPECT_EQ(c(m, "CHAVE_PIX"), "");

        banco(m, 745);
        escolhe(m, m.CitiBank, "Cheque administrativo");
        EXPECT_FALSE(m.PanelFilialCtb->isHidden());
        m.MainTable->FieldByName("CODIGO_FILIAL").SetAsString("003");
        usuario([&] { m.FilialCitiBankExit(); });
        EXPECT_EQ(m.lblFilialCtb->text().toStdString(), "RIO DE JANEIRO");
        escolhe(m, m.CitiBank, "DOC COMPE");
        EXPECT_EQ(c(m, "CODIGO_FILIAL"), "");
        escolhe(m, m.CitiBank, "Cheque administrativo");
        EXPECT_EQ(m.lblFilialCtb->text().toStdString(), "");
        // The branch lookup over the editor's list.
        F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
        struct Libera {
            ~Libera()
            {
                F_PesquisaGlobal->Free();
                F_PesquisaGlobal = nullptr;
            }
        } libera;
        ModalScript lookup;
        lookup.then([](QDialog &p) {
            auto &f = static_cast<TF_PesquisaGlobal &>(p);
            EXPECT_EQ(f.Query->RecordCount(), 11);
            EXPECT_TRUE(f.Query->Locate("Código", "021"));
            p.done(mrOk);
        });
        usuario([&] { m.btnFilialCtb->Click(); });
        EXPECT_EQ(c(m, "CODIGO_FILIAL"), "021");
        EXPECT_EQ(m.lblFilialCtb->text().toStdString(), "CAMPO GRANDE");
        payables::testing::foto(m, "modalidade_citibank");
        // "Cadastrar Bancos" opens the bank register.
        EXPECT_FALSE(m.B_CadastrarBancos->isHidden());
        ModalScript cadastro;
        cadastro.then([](QDialog &d) {
            EXPECT_EQ(d.objectName().toStdString(), "F_Banco");
            d.done(mrCancel);
        });
        usuario([&] { m.CitiBank.CadastrarBancosBoleto->Click(); });
        EXPECT_EQ(cadastro.pendingHooks(), 0);
    });
}

// Item `i` of a radio group clicked by the user.
void clica(TRadioGroup *grupo, int i)
{
    grupo->findChildren<QRadioButton *>().at(i)->click();
}

TEST_F(FormasTest, APixKeyFollowsItsType)
{
    editor(600, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        banco(m, 341);
        escolhe(m, m.Itau, "PIX TRANSFERÊNCIA");
        TDBEdit *chave = m.Itau.ChavePix;
        ASSERT_EQ(chave->objectName().toStdString(), "memoChave");
        // Itaú: a new type empties the key; typing and leaving, as one table.
        struct Caso {
            int tipo;
            const char *digitado, *mostrado, *mensagem, *gravado;
        } const casos[] = {
            {0, "11987654321x+", "+5511987654321", "", "+5511987654321"},
            {2, "123456789012ab", "123456789012", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.",
             nullptr},
            {2, "12345678901", "12345678901", "", "12345678901"},
            {2, "12345678000199", "12345678000199", "", "12345678000199"},
            {1, "fornecedor.com", "fornecedor.com", "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", nullptr},
            {1, "pix@fornecedor.com", "pix@fornecedor.com", "", "PIX@FORNECEDOR.COM"},
            {3, "123456789012345678901234567890123456X", "123456789012345678901234567890123456", "",
             "123456789012345678901234567890123456"},
        };
        int tipo = -1;
        for (const Caso &k : casos) {
            clica(m.Itau.TipoChave, k.tipo);
            if (k.tipo != tipo) {
                EXPECT_TRUE(m.MainTable->FieldByName("CHAVE_PIX").IsNull()) << k.digitado;
            }
            tipo = k.tipo;
            chave->setFocus();
            chave->clear();
            QTest::keyClicks(chave, QString::fromUtf8(k.digitado));
            EXPECT_EQ(chave->text().toStdString(), k.mostrado);
            mensagens.clear();
            usuario([&] { m.ChavePixExit(m.Itau); });
            EXPECT_EQ(mensagens.last() ? mensagens.last()->text.toStdString() : "", k.mensagem) << k.digitado;
            if (k.gravado) {
                EXPECT_EQ(c(m, "CHAVE_PIX"), k.gravado);
            }
        }
        // The other banks keep the key when its type changes.
        banco(m, 237);
        escolhe(m, m.Bradesco240, "Pix Transferência");
        const std::string antes = c(m, "CHAVE_PIX");
        EXPECT_FALSE(antes.empty());
        clica(m.Bradesco240.TipoChave, 0);
        clica(m.Bradesco240.TipoChave, 3);
        EXPECT_EQ(c(m, "CHAVE_PIX"), antes);
        EXPECT_EQ(m.Bradesco240.ChavePix->maxLength(), 36);
    });
}

TEST_F(FormasTest, BanrisulTakesPixInItsClearingHouseOnlyForPixTransfers)
{
    editor(600, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        banco(m, 41);
        Query &q = *m.MainTable;
        q.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("41");
        q.FieldByName("CODIGO_COMPENSACAO").SetAsString("018");
        q.FieldByName("TIPO_CHAVE").SetAsString("02");
        m.Banrisul.Compensacao->setEnabled(true);
        mensagens.clear();
        clica(m.Banrisul.Compensacao, 2);
        ASSERT_TRUE(mensagens.last());
        EXPECT_EQ(mensagens.last()->caption.toStdString(), ".:: Opção Não Disponível ::.");
        EXPECT_EQ(mensagens.last()->text.toStdString(),
                  "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
        EXPECT_EQ(m.Banrisul.Compensacao->Value().toStdString(), "018");
        EXPECT_TRUE(q.FieldByName("TIPO_CHAVE").IsNull());
        EXPECT_FALSE(m.PanelPixBanrisul->isEnabled());
        // A PIX transfer takes it; its key type decides whether the account is typed.
        q.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("45");
        mensagens.clear();
        clica(m.Banrisul.Compensacao, 2);
        EXPECT_TRUE(mensagens.shown().empty());
        EXPECT_TRUE(m.PanelPixBanrisul->isEnabled());
        clica(m.ckb_Banrisul_tipo_chave_pix, 1);
        EXPECT_TRUE(m.Banrisul.Conta->isReadOnly());
        clica(m.ckb_Banrisul_tipo_chave_pix, 4);
        EXPECT_FALSE(m.Banrisul.Conta->isReadOnly());
    });
}

// A database list's form picked by the user (its code; the list shows its description).
void forma(TF_Titulo_Pagar_Detalhe_Modalidade &m, AbaBancoModalidade &a, const char *codigo)
{
    m.MainTable->FieldByName("MODALIDADE_PAGAMENTO").SetAsString(codigo);
    usuario([&] { a.ListaModalidade->OnClick(a.ListaModalidade); });
}

class ListasTest : public FormasTest {
protected:
    void SetUp() override
    {
        FormasTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik_fin.modalidade_pagto_banco (codigo_banco, modalidade_pagamento, descricao_modalidade) VALUES
  (41, '01', 'Crédito em Conta'), (41, '41', 'TED Outra Titularidade'), (41, '45', 'Transferências via PIX'),
  (422, 'DOC', 'DOC'), (422, 'CAB', 'Cobrança Safra'),
  (637, '41', 'TED'), (637, '47', 'PIX QR-Code'), (637, '16', 'DARF'), (637, '17', 'GPS'),
  (756, '01', 'Crédito em Conta');
INSERT INTO orvik_fin.finalidade_doc_pagto VALUES (41, '20', 'Fornecedores'), (756, '20', 'Fornecedores Sicoob');
)SQL");
    }
};

TEST_F(ListasTest, TheDatabaseListsSetPageClearingHouseAndNewRowDefaults)
{
    exec("UPDATE orvik_mat.fornecedor SET codigo_banco = 41, codigo_agencia = '10', conta_corrente_fornecedor = '20' "
         "WHERE codigo_fornecedor = 100");
    editor(600, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        Query &q = *m.MainTable;
        banco(m, 41);
        // Only this bank's forms are listed.
        EXPECT_EQ(m.Q_ModalidadePagto->RecordCount(), 3);
        EXPECT_EQ(m.Q_FinalidadeDocPagto->RecordCount(), 1);
        forma(m, m.Banrisul, "41");
        EXPECT_EQ(c(m, "DESCRICAO_MODALIDADE"), "TED Outra Titularidade");
        EXPECT_EQ(c(m, "CODIGO_COMPENSACAO"), "018");
        EXPECT_EQ(c(m, "FINALIDADE_DOC"), "20");
        EXPECT_FALSE(m.Banrisul.Compensacao->isEnabled());
        EXPECT_EQ(pagina(m.Banrisul.Paginas), "TabCreditoCCBanrisul of TabCreditoCCBanrisul");
        forma(m, m.Banrisul, "01");
        EXPECT_EQ(c(m, "CODIGO_COMPENSACAO"), "");
        EXPECT_TRUE(m.Banrisul.Compensacao->isEnabled());
        // PIX: the supplier's key and type, no account, and the account fields closed to typing.
        forma(m, m.Banrisul, "45");
        EXPECT_EQ(c(m, "CODIGO_COMPENSACAO"), "009");
        EXPECT_EQ(c(m, "CHAVE_PIX"), "PIX@FORNECEDOR");
        EXPECT_EQ(c(m, "TIPO_CHAVE"), "02");
        EXPECT_EQ(c(m, "CONTA_CORRENTE_FORNECEDOR"), "");
        EXPECT_TRUE(m.Banrisul.Conta->isReadOnly());
        EXPECT_TRUE(m.PanelPixBanrisul->isEnabled());

        banco(m, 422);
        forma(m, m.Safra, "DOC");
        EXPECT_EQ(m.Safra.Paginas->tabText(m.Safra.Paginas->indexOf(m.Safra.CC)).toStdString(),
                  "DOC / TED / Crédito em Conta");
        EXPECT_EQ(c(m, "CODIGO_COMPENSACAO"), "01");
        EXPECT_FALSE(m.Safra.Compensacao->isEnabled());
        EXPECT_EQ(c(m, "TIPO_DOCUMENTO"), "OUT");
        EXPECT_EQ(c(m, "INDICATIVO_FORMA_PAGAMENTO"), "01");

        banco(m, 637);
        forma(m, m.Sofisa, "41");
        EXPECT_EQ(c(m, "CODIGO_COMPENSACAO"), "018");
        forma(m, m.Sofisa, "47");
        EXPECT_FALSE(m.Sofisa.TipoChave->isEnabled());
        EXPECT_FALSE(m.Sofisa.ChavePix->isEnabled());
        EXPECT_TRUE(m.Sofisa.QRCode->isEnabled());
        EXPECT_EQ(pagina(m.Sofisa.Paginas), "TabPixSofisa of TabPixSofisa");
        // A DARF keeps what was typed for it; a GPS loses the reference and payment code.
        forma(m, m.Sofisa, "16");
        q.FieldByName("NUMERO_REFERENCIA_TRIBUTO").SetAsString("REF-1");
        q.FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(2100);
        usuario([&] { m.MostraFormaLancamento(); });
        EXPECT_EQ(c(m, "NUMERO_REFERENCIA_TRIBUTO"), "REF-1");
        EXPECT_FALSE(m.Sofisa.PanelReferencia->isHidden());
        forma(m, m.Sofisa, "17");
        EXPECT_EQ(c(m, "NUMERO_REFERENCIA_TRIBUTO"), "");
        EXPECT_EQ(c(m, "CODIGO_PARAMETRO_PAG_INSS"), "");
        EXPECT_TRUE(m.Sofisa.PanelReferencia->isHidden());
        EXPECT_EQ(m.Sofisa.LabelExercicio->text().toStdString(), "Exercício (MMAAAA)");
        payables::testing::foto(m, "modalidade_sofisa");
    });
}

TEST_F(ListasTest, AStoredInstructionKeepsItsChoicesWhenTheLayoutIsAppliedAgain)
{
    instrucao(70, 600, "codigo_banco_modalidade, modalidade_pagamento, valor, tipo_contribuinte, codigo_compensacao",
              "637, '41', 10, '1', '700'");
    instrucao(71, 600, "codigo_banco_modalidade, modalidade_pagamento, valor, tipo_contribuinte", "756, '01', 10, '1'");
    editor(600, 70, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        m.MainTable->Edit();
        usuario([&] { m.MostraFormaLancamento(); });
        // An instruction being changed takes the TED clearing house from the layout.
        EXPECT_EQ(c(m, "CODIGO_COMPENSACAO"), "018");
    });
    editor(600, 71, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        m.MainTable->Edit();
        m.Sicoob.PagamentoFGTSContas->GetField()->SetAsInteger(1);
        usuario([&] { m.PagamentoFGTSClick(m.Sicoob.PagamentoFGTSContas); });
        EXPECT_EQ(c(m, "TIPO_CONTRIBUINTE"), "1");
    });
}

} // namespace
