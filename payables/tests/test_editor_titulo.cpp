// The title editor as its callers open it: the modes (approved titles of a
// company that locks them, payroll titles, titles with payments, closed
// notes, contract titles, a cheque already requested), the header exits
// through the widgets, the origin change that unlinks the notes, the save
// checks, the minimum due term on closing, and deletes through the list.
#include "EditorTituloFixture.h"

using namespace orvik;
using payables::testing::EditorTituloTest;
using payables::testing::naoGrava;
using payables::testing::usuario;
using payables::testing::digita;
using payables::testing::foto;

namespace {

TEST_F(EditorTituloTest, ApprovedTitleOfALockingCompanyOpensForViewing)
{
    // Company 1 does not let approved titles change; company 2 does.
    Titulo(60, 1, 11, "A-60", hoje.addDays(10), "situacao_aprovacao = 'A'");
    Titulo(61, 2, 11, "A-61", hoje.addDays(10), "situacao_aprovacao = 'A'");
    exec("INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario) VALUES "
         "(60, 'A', 'gerente'), (61, 'A', 'gerente')");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    altera(60, [](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_EQ(e.AtivaOuDesativa, 0);
        for (QWidget *w : std::initializer_list<QWidget *>{
                 e.DBEdit_Local, e.DBEdit_Moeda, e.DBEdit_Multa, e.DBEdit_JurosMora, e.DBEdit_TaxaBoleto,
                 e.DBEdit_Banco, e.DBEdit_Especie, e.DBEdit2, e.DBDate_Vencimento, e.DBDate_VencimentoOriginal,
                 e.DBEdit7, e.DBEdit_Desconto, e.DBEdit_Numero})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(e.DBMemo_Observacao->isReadOnly());
        EXPECT_TRUE(e.DBMemo_ObservacaoPagFor->isReadOnly());
    });
    altera(61, [](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_EQ(e.AtivaOuDesativa, 1);
        EXPECT_EQ(e.MainTable->State(), DataSetState::Edit);
        EXPECT_TRUE(e.DBEdit_Numero->isEnabled());
        EXPECT_FALSE(e.DBMemo_Observacao->isReadOnly());
    });
}

TEST_F(EditorTituloTest, OriginPaymentsClosedNotesAndContractsLockTheirControls)
{
    Titulo(70, 1, 11, "FOLHA", hoje.addDays(10), "origem = 'L'");
    Titulo(71, 1, 11, "PAGO", hoje.addDays(10), "origem = 'D'");
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) VALUES (71, CURRENT_DATE, 10)");
    Titulo(72, 1, 11, "NOTA", hoje.addDays(10), "origem = 'M'");
    Titulo(73, 1, 11, "CT", hoje.addDays(10), "origem = 'T', pedido_cheque = 1");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // A payroll title takes only its payment notes.
    altera(70, [](TF_Titulo_Pagar_Detalhe &e) {
        for (QWidget *w : std::initializer_list<QWidget *>{e.DBEdit1, e.DBEdit_Local, e.DBEdit_Especie, e.DBEdit2,
                                                            e.DBEdit7, e.DBEdit_Multa, e.DBEdit_Desconto,
                                                            e.b_Fornecedor, e.RG_Origem, e.DBMemo_Observacao})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(e.DBMemo_ObservacaoPagFor->isEnabled());
        EXPECT_FALSE(e.DBMemo_ObservacaoPagFor->isReadOnly());
    });
    // A title with payments keeps its currency.
    altera(71, [](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_FALSE(e.DBEdit_Moeda->isEnabled());
        EXPECT_TRUE(e.DBEdit7->isEnabled());
    });
    // A title of a closed note: everything locked, the discount too.
    F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado = 1;
    altera(72, [](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_TRUE(e.DBEdit_Numero->isReadOnly() || !e.DBEdit_Numero->isEnabled());
        EXPECT_FALSE(e.DBEdit_Desconto->isEnabled());
        EXPECT_FALSE(e.b_parcela->isEnabled());
    });
    F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado = 0;
    // A contract title never offers "&Novo"; a cheque request is announced.
    altera(73, [](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_FALSE(e.B_Novo->isVisible());
        EXPECT_FALSE(e.B_Novo->isEnabled());
        EXPECT_FALSE(e.Novo1->isEnabled());
        EXPECT_TRUE(e.Novo1->shortcut().isEmpty());
    });
    EXPECT_TRUE(mensagens.texts().contains(
        QString::fromUtf8("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !")))
        << mensagens.texts().join("\n").toStdString();
}

TEST_F(EditorTituloTest, HeaderExitsThroughTheWidgets)
{
    Titulo(80, 1, 11, "H-80", hoje.addDays(10));
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    altera(80, [this, &mensagens](TF_Titulo_Pagar_Detalhe &e) {
        foto(e, "editor_titulo_pagar_documento");
        // The number as stored.
        digita(e.DBEdit_Numero, QString::fromUtf8("Nº 12ª"));
        usuario([&] { e.ExecutaOnExit(); });
        EXPECT_EQ(e.MainTable->FieldByName("NUMERO_TITULO").AsString(), "N. 12.");
        // A company the user may not use.
        e.DBEdit1->setEnabled(true);
        digita(e.DBEdit1, "3");
        usuario([&] { e.ExecutaOnExit(); });
        EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Empresa não permitida!")))
            << mensagens.texts().join("\n").toStdString();
        e.MainTable->FieldByName("CODIGO_EMPRESA").SetAsInteger(1);
        // The favoured party needs a supplier; an unknown one is refused.
        e.MainTable->FieldByName("CODIGO_FORNECEDOR").Clear();
        usuario([&] { e.b_Favorecido->Click(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Informe o Fornecedor!");
        e.MainTable->FieldByName("CODIGO_FORNECEDOR").SetAsInteger(100);
        e.PageControl1->setCurrentWidget(e.TS_Favorecido);
        digita(e.DBEdit_Favorecido, "102");
        usuario([&] { e.ExecutaOnExit(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Favorecido inválido, ou não ativo no Sistema!");
        digita(e.DBEdit_Favorecido, "103");
        usuario([&] { e.ExecutaOnExit(); });
        EXPECT_EQ(e.MainTable->FieldByName("RAZAO_FAVORECIDO").AsString(), "Favorecido Um");
        (void)this;
    });
}

TEST_F(EditorTituloTest, OtherExpensesOnATitleWithNotesAsksFirst)
{
    Titulo(90, 1, 11, "N-90", hoje.addDays(10), "origem = 'M'");
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa) VALUES (500, 1)");
    exec("INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES (500, 90)");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    auto clicaOutrasDespesas = [](TF_Titulo_Pagar_Detalhe &e) {
        const QList<QAbstractButton *> itens = e.RG_Origem->findChildren<QAbstractButton *>();
        e.RG_Origem->setEnabled(true);
        itens[3]->setEnabled(true);
        QTest::mouseClick(itens[3], Qt::LeftButton, {}, QPoint(6, itens[3]->height() / 2));
    };
    mensagens.answer(mrNo);
    altera(90, [&](TF_Titulo_Pagar_Detalhe &e) {
        clicaOutrasDespesas(e);
        EXPECT_EQ(e.MainTable->FieldByName("ORIGEM").AsString(), "M");
    });
    EXPECT_TRUE(mensagens.texts().join("|").contains(QString::fromUtf8("As notas relacionadas ao título serão excluidas!")))
        << mensagens.texts().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.vencimentos_nota"), "1");

    mensagens.answer(mrYes);
    altera(90, [&](TF_Titulo_Pagar_Detalhe &e) {
        clicaOutrasDespesas(e);
        EXPECT_EQ(e.MainTable->FieldByName("ORIGEM").AsString(), "D");
    });
    // Unlinked at once, whatever the editor does next.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.vencimentos_nota"), "0");
}

// A title without number is not saved; a saved title closes even with a term
// shorter than its collection place asks (nothing is left to store).
TEST_F(EditorTituloTest, SaveNeedsANumberAndASavedTitleClosesWhateverItsTerm)
{
    Titulo(95, 1, 11, "S-95", hoje.addDays(2));
    exec("UPDATE orvik_fin.parametros SET dias_minimo_vencimento = 5 WHERE codigo_empresa = 1");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    altera(95, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.MainTable->FieldByName("NUMERO_TITULO").Clear();
        usuario([&] { e.B_Grava->Click(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Numero do Titulo Precisa Ser Preenchido !");
        EXPECT_TRUE(e.isVisible());
        e.MainTable->FieldByName("NUMERO_TITULO").SetAsString("S-95B");
        mensagens.clear();
        usuario([&] { e.B_Grava->Click(); });
        EXPECT_FALSE(e.isVisible()) << mensagens.texts().join("|").toStdString();
        EXPECT_TRUE(mensagens.shown().empty()) << mensagens.texts().join("|").toStdString();
    });
    EXPECT_EQ(scalar("SELECT numero_titulo || '/' || (data_vencimento - data_emissao) FROM orvik_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar = 95"),
              "S-95B/0");
}

TEST_F(EditorTituloTest, DeleteThroughTheList)
{
    Titulo(100, 1, 11, "D-100", hoje.addDays(5), "origem = 'M'");
    Titulo(101, 1, 11, "D-101", hoje.addDays(5), "origem = 'D'");
    exec("INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario) VALUES "
         "(101, 'V', 'gerente')");
    exec("UPDATE orvik.config_orvik SET aprovacao_pagamento = 1, ativa_log_auditoria = 0");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrYes); };
    lista->AbreTitulos(101, 0, "S", "S", "S");
    usuario([&] { lista->B_Exclui->Click(); });
    EXPECT_EQ(mensagens.last()->text.toStdString(), "Atenção! Não é permitido excluir um título já vistado!");
    // The hidden list deletes a note's title (its note editor owns the origin check).
    lista->AbreTitulos(100, 0, "S", "S", "S");
    usuario([&] { lista->B_Exclui->Click(); });
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_titulo_pagar AS varchar), ',') FROM orvik_fin.titulo_pagar"),
              "101");
    EXPECT_EQ(scalar("SELECT action || '/' || observacao FROM orvik.log_orvik"),
              "&Exclui/Número: D-100; Emissao: " + hoje.addDays(5).toString("dd/MM/yyyy") + "; Vencimento: " +
                  hoje.addDays(5).toString("dd/MM/yyyy") + "; Valor: 100,00; Baixa: ; Valor Pago: 0,00");
}

} // namespace

namespace {

TEST_F(EditorTituloTest, LookupsWriteTheChoiceAndRunTheExit)
{
    Titulo(110, 1, 11, "LK", hoje.addDays(10));
    cria();
    F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
    F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
    struct Libera {
        ~Libera()
        {
            F_PesquisaGlobal->Free();
            F_PesquisaGlobal5->Free();
            F_PesquisaGlobal = nullptr;
            F_PesquisaGlobal5 = nullptr;
        }
    } libera;
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    lista->AbreTitulos(110, 0, "S", "S", "S");
    ModalScript modal;
    QStringList especies;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Titulo_Pagar_Detalhe &>(d);
        // The species the buyer may use, by description; the code goes to the record.
        modal.then([&especies](QDialog &p) {
            auto &f = static_cast<TF_PesquisaGlobal &>(p);
            for (f.Query->First(); !f.Query->Eof(); f.Query->Next())
                especies << f.Query->Fields(1).AsString();
            f.Query->Locate("Código", "NF");
            p.done(mrOk);
        });
        usuario([&] { e.b_Especie->Click(); });
        EXPECT_EQ(e.MainTable->FieldByName("CODIGO_ESPECIE").AsString(), "NF");
        EXPECT_EQ(e.MainTable->FieldByName("DESCRICAO_ESPECIE_TITULO").AsString(), "Nota");
        // A supplier of the newer lookup, its name by the exit rule.
        modal.then([](QDialog &p) {
            auto &f = static_cast<TF_PesquisaGlobal5 &>(p);
            EXPECT_TRUE(f.Query->Locate("Código", 103));
            p.done(mrOk);
        });
        usuario([&] { e.b_Fornecedor->Click(); });
        EXPECT_EQ(e.MainTable->FieldByName("CODIGO_FORNECEDOR").AsInteger(), 103);
        EXPECT_EQ(e.MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "Favorecido Um");
        // Cancelled: nothing changes.
        modal.thenClose(mrCancel);
        usuario([&] { e.b_Fornecedor->Click(); });
        EXPECT_EQ(e.MainTable->FieldByName("CODIGO_FORNECEDOR").AsInteger(), 103);
        e.done(mrCancel);
    });
    lista->B_Altera->Click();
    EXPECT_EQ(especies, (QStringList{"DUP", "NF"}));
    EXPECT_EQ(modal.pendingHooks(), 0);
}

} // namespace
