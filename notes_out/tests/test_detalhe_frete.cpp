// The bill detail over the list's query: the checks made before a bill is
// stored (message, tab and field), the numbering and series of a new bill,
// the freight value, base, ICMS and total as the user types, the CFOP from
// the states, the recipient's address rule, the standard observation and the
// lock of a released bill.
#include "FreteFixture.h"

#include "framework/testing/Pictures.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/GridView.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::FreteTest;

namespace {

// Adds to the freight fixture a complete bill and a way to see where the focus landed. The tests
// start from the complete bill and change what they are about, so a refusal can be put down to
// that change.
class DetalheFrete : public FreteTest {
protected:
    // Fills a new bill so that every check passes.
    static void Completa(Query &f)
    {
        // These assignments overwrite what the record holds, so a test must put in its own values
        // after this call. The reduction rate, price, toll and trip are left alone; a check that
        // needs one of them has to set it.
        f.FieldByName("ID_CIDADE_COLETA").SetValue(101);
        f.FieldByName("ID_CIDADE_ENTREGA").SetValue(100);
        f.FieldByName("TOTAL_FATURA").SetValue(5000);
        f.FieldByName("ID_ENTIDADE_REMETENTE").SetValue(10);
        f.FieldByName("ID_ENTIDADE_DESTINATARIO").SetValue(20);
        f.FieldByName("ID_NATUREZA_CARGA").SetValue(1);
        f.FieldByName("SITUACAO_TRIBUTACAO_ICMS").SetValue("000");
        f.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(6.352);
        f.FieldByName("CODIGO_VEICULO").SetValue(900);
    }
    QString Focado() const
    {
        // No widget may hold the focus, for example when no window is active; the empty name then
        // fails the comparison instead of crashing the test.
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
};

// Each case breaks one field of a complete bill, so the message shown belongs to the check of that
// field. A refused save must also turn to the right tab, focus the right control and leave the
// editor open.
TEST_F(DetalheFrete, CteChecksStopTheSaveAtTheirFieldInOrder)
{
    Parametros("utiliza_cte = 1, identificacao_ambiente_cte = 2");
    struct Caso {
        const char *campo;
        QVariant valor;
        const char *mensagem;
        int aba;
        const char *controle;
    };
    // An empty QVariant stores null and is caught by the first chain, while 0 passes there and is
    // stopped by the second. So the collection city gives "É necessário Informar o Local de
    // Coleta!" for null, but "O campo Local de Coleta não foi informado!" for 0. With tax
    // situation "020" the focus goes to the reduction rate, not to the field that was changed,
    // because "020" makes that rate required.
    const Caso casos[] = {
        {"ID_CIDADE_COLETA", {}, "É necessário Informar o Local de Coleta!", 1, "DBEdit_ID_CIDADE_COLETA"},
        {"TOTAL_FATURA", {}, "É necessário Informar o Valor da Fatura!", 2, "DBEdit_TOTAL_FATURA"},
        {"ID_CIDADE_ENTREGA", {}, "É necessário Informar o Local da Entrega!", 1, "DBEdit_ID_CIDADE_ENTREGA"},
        {"ID_ENTIDADE_REMETENTE", {}, "É necessário Informar dados do Remetente!", 0, "DBEdit_ID_ENTIDADE_REMETENTE"},
        {"ID_ENTIDADE_DESTINATARIO", {}, "É necessário Informar dados do Destinatário!", 0,
         "DBEdit_ID_ENTIDADE_DESTINATARIO"},
        {"SITUACAO_TRIBUTACAO_ICMS", {}, "É necessário Informar a Situação Tributária do ICMS!", 0,
         "DBEdit_SITUACAO_TRIBUTACAO_ICMS"},
        {"SITUACAO_TRIBUTACAO_ICMS", "020", "É necessário informar o campo Alíquota de Redução!", 0,
         "DBEdit_ALIQUOTA_REDUCAO"},
        {"CODIGO_NATUREZA_OPERACAO", {}, "É necessário Informar o CFOP.", 0, "DBEdit_CODIGO_NATUREZA_OPERACAO"},
        {"CODIGO_VEICULO", {}, "É necessário Informar o campo Código Veículo!", 0, "DBEdit_CODIGO_VEICULO"},
        {"SITUACAO_TRIBUTACAO_ICMS", "999", "Situação Tributária ICMS inexistente !", 0,
         "DBEdit_SITUACAO_TRIBUTACAO_ICMS"},
        // The second chain: a key 0 counts as empty.
        {"ID_ENTIDADE_REMETENTE", 0, "O campo Entidade do Remetente não foi informado!", 0,
         "DBEdit_ID_ENTIDADE_REMETENTE"},
        {"ID_NATUREZA_CARGA", 0, "O campo Natureza Carga não foi informado!", 2, "DBEdit_ID_NATUREZA_CARGA"},
        {"ID_CIDADE_COLETA", 0, "O campo Local de Coleta não foi informado!", 1, "DBEdit_ID_CIDADE_COLETA"},
        {"CODIGO_NATUREZA_OPERACAO", 1.102, "Natureza de Operação inexistente !", 0,
         "DBEdit_CODIGO_NATUREZA_OPERACAO"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " " + c.valor.toString().toStdString());
        // A fresh script for each case keeps last() from returning the message of the case before;
        // it is null when the save showed nothing, which the ASSERT below catches before the text
        // is read.
        MessageScript messages;
        Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) {
            Completa(*e.MainTable);
            // The bad value must follow Completa, which would otherwise overwrite it with a good
            // one.
            e.MainTable->FieldByName(QLatin1String(c.campo)).SetValue(c.valor);
            clica(e.B_Grava);
            ASSERT_NE(messages.last(), nullptr);
            EXPECT_EQ(messages.last()->text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(e.PageControl1->currentIndex(), c.aba);
            EXPECT_EQ(Focado(), QLatin1String(c.controle));
            EXPECT_TRUE(e.isVisible());
        });
    }
    // Checked once after the loop: had a single case been stored, the count would not be 0.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.frete_ctrc"), "0");
}

// Follows one bill through its insert and a later change, since the change marks must stay unset
// on the first save and be filled on the second.
TEST_F(DetalheFrete, ANewBillIsStoredWithItsReturnDateAndLaterSavesStampTheChange)
{
    MessageScript messages;
    Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) {
        Completa(*e.MainTable);
        e.MainTable->FieldByName("OBSERVACAO").SetValue("carga viva");
        clica(e.B_Grava);
        EXPECT_FALSE(e.isVisible()) << messages.texts().join(" | ").toStdString();
    });
    // The first save leaves `alterado` at 0 and the user null, sets the return date to the
    // emission date and stores the observation in capitals. A null in one of the compared columns
    // makes the whole AND something other than true, so it fails as well. The odd capitals in the
    // column name do no harm, as PostgreSQL folds unquoted names to lower case.
    EXPECT_EQ(scalar("SELECT data_retorno = data_emissAO AND situacao = 'P' AND alterado = 0 AND usuario_alteracao "
                     "IS NULL AND observacao = 'CARGA VIVA' AND codigo_empresa = 1 AND serie = 'U' FROM "
                     "orvik_pec.frete_ctrc"),
              "t")
        << scalar("SELECT CAST(row_to_json(f) AS varchar) FROM orvik_pec.frete_ctrc f").toStdString();
    const QString id = scalar("SELECT id_frete_ctrc FROM orvik_pec.frete_ctrc");
    // The list is filtered again so that the bill just stored is among its records and can be
    // opened by its key.
    lista->FiltrarTipo();
    Detalhe(id.toLongLong(), [&](TF_Fretes_CTRC_Detalhe &e) {
        e.MainTable->FieldByName("ESPECIE").SetValue("CAIXAS");
        clica(e.B_Grava);
        EXPECT_FALSE(e.isVisible()) << messages.texts().join(" | ").toStdString();
    });
    // Here the boolean is joined to text, which PostgreSQL writes as "true"; selected on its own,
    // as in the check above, it comes back as "t".
    EXPECT_EQ(scalar("SELECT alterado || '/' || (usuario_alteracao = session_user) || '/' || especie "
                     "FROM orvik_pec.frete_ctrc"),
              "1/true/CAIXAS")
        << scalar("SELECT CAST(row_to_json(f) AS varchar) FROM orvik_pec.frete_ctrc f").toStdString();
}

TEST_F(DetalheFrete, ATripOfAnotherPlateAsksAndNoKeepsTheBillOpen)
{
    MessageScript messages;
    // The answer is queued before the save that asks the question; No must stop that save.
    messages.answer(mrNo);
    Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) {
        Completa(*e.MainTable);
        e.MainTable->FieldByName("ID_VIAGEM_TRANSPORTADORA").SetValue(3);
        e.MainTable->FieldByName("PLACA").SetValue("OUT0000");
        // Driver 71 already fits trip 3, as the second save passes after changing the plate alone.
        // So one mismatch, here the plate, is enough to raise the question.
        e.MainTable->FieldByName("CODIGO_MOTORISTA").SetValue(71);
        clica(e.B_Grava);
        EXPECT_EQ(messages.last()->text,
                  "Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? ");
        EXPECT_TRUE(e.isVisible());
        // The same plate and driver pass without a question.
        e.MainTable->FieldByName("PLACA").SetValue("ABC1D23");
        // Without this the earlier question would still be listed, and the check for no messages
        // would fail.
        messages.clear();
        clica(e.B_Grava);
        EXPECT_TRUE(messages.shown().empty());
    });
    // The one bill comes from the second save, since the editor was still open after the No.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.frete_ctrc"), "1");
}

TEST_F(DetalheFrete, AVehicleWithoutRntrcIsRefusedWhenTheCompanyUsesCte)
{
    Parametros("utiliza_cte = 1, identificacao_ambiente_cte = 2");
    MessageScript messages;
    Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) {
        Completa(*e.MainTable);
        // Replaces the vehicle 900 that Completa set; the rest of the bill stays complete, so the
        // refusal comes from vehicle 901.
        e.MainTable->FieldByName("CODIGO_VEICULO").SetValue(901);
        clica(e.B_Grava);
        EXPECT_EQ(messages.last()->text,
                  "É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!");
        EXPECT_EQ(messages.last()->type, MsgDlgType::mtError);
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec.frete_ctrc"), "0");
}

// Checks what a new bill proposes at opening, before anything is typed. The stored data makes each
// source of the number give a different result where it counts: company 1 has bill 7, company 2
// has bill 20 and shares its numbering, and the CT-e numbering of series 3 stands at 41.
TEST_F(DetalheFrete, NumberAndSeriesOfANewBill)
{
    Frete(1, 7);
    exec("INSERT INTO orvik_ven.parametros (codigo_empresa, controla_ctrc_empresa) VALUES (2, 0)");
    Frete(2, 20, "P", "codigo_empresa = 2");
    exec("INSERT INTO orvik_mat.numeracao_nfe (codigo_empresa, modelo, serie, ultimo_numero) VALUES (1, 'CTE', '3', 41)");
    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie) VALUES (9, 'Fretes', "
         "'F')");
    struct Caso {
        const char *parametros;
        int numero;
        const char *serie;
    };
    // Environment 1 continues the stored CT-e numbering: 41 + 1 = 42, with the series from the
    // parameters. In environment 2 the company's own control gives 7 + 1 = 8, and the shared one
    // takes the highest of both companies, 20 + 1 = 21. With environment 0 the number is 1 despite
    // the stored bills, and the series is the freight category's F, or U when no category is set.
    const Caso casos[] = {
        {"utiliza_cte = 1, identificacao_ambiente_cte = 1, serie_cte = '3'", 42, "3"},
        {"utiliza_cte = 1, identificacao_ambiente_cte = 2, controla_ctrc_empresa = 1", 8, "U"},
        // The shared numbering: every company whose parameters have 0.
        {"utiliza_cte = 0, identificacao_ambiente_cte = 2, controla_ctrc_empresa = 0", 21, "U"},
        {"utiliza_cte = 0, identificacao_ambiente_cte = 0, categoria_frete_saida = 9", 1, "F"},
        {"utiliza_cte = 0, identificacao_ambiente_cte = 0, categoria_frete_saida = NULL", 1, "U"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.parametros);
        Parametros(QString::fromLatin1(c.parametros));
        // The list holds the parameters it loaded, so it is dropped for each case and the next
        // Detalhe builds one that reads the new values. The pointer must be cleared too, or the
        // freed form would be used again.
        if (lista) {
            lista->Free();
            lista = nullptr;
        }
        Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) {
            EXPECT_EQ(e.MainTable->FieldByName("NUMERO_CTRC").AsInteger(), c.numero);
            EXPECT_EQ(e.MainTable->FieldByName("SERIE").AsString(), c.serie);
            EXPECT_EQ(e.MainTable->FieldByName("DATA_EMISSAO").AsDate(), QDate::currentDate());
            EXPECT_EQ(e.MainTable->FieldByName("QUEMPAGA").AsInteger(), 0);
            EXPECT_EQ(e.MainTable->FieldByName("TIPO_PRECO").AsInteger(), 3);
            // The key is already assigned at opening, not when the bill is saved.
            EXPECT_GT(e.MainTable->FieldByName("ID_FRETE_CTRC").AsInteger(), 0);
        });
    }
}

// The number shown at opening is only a proposal: it does not reserve anything, so the save has to
// look again.
TEST_F(DetalheFrete, AHomologationNumberTakenMeanwhileIsTakenAgainWhenStored)
{
    Parametros("identificacao_ambiente_cte = 2, controla_ctrc_empresa = 1");
    Frete(1, 7);
    MessageScript messages;
    Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) {
        EXPECT_EQ(e.MainTable->FieldByName("NUMERO_CTRC").AsInteger(), 8);
        // Stored while the editor is open and already shows 8. The save then finds 8 in use and
        // takes 9, which gives "7,8,9" below; keeping the proposal would have produced a second 8.
        Frete(2, 8);   // another session stores number 8 first
        Completa(*e.MainTable);
        clica(e.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT string_agg(CAST(numero_ctrc AS varchar), ',' ORDER BY numero_ctrc) FROM "
                     "orvik_pec.frete_ctrc"),
              "7,8,9");
}

// Types the amounts field by field, because the calculations run when a control is left. The order
// matters: the first price chosen on a new bill treats the toll differently from later ones.
TEST_F(DetalheFrete, FreightValueBaseIcmsAndTotalFollowWhatIsTyped)
{
    MessageScript messages;
    Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) {
        Query &f = *e.MainTable;
        // Reads the query, not the control, so the checks see the value that would be stored
        // rather than its formatted text.
        auto valor = [&f](const char *c) { return f.FieldByName(QLatin1String(c)).AsFloat(); };
        // Leaving the price field (even empty) ends the opening's keeping of the toll: go around it.
        digita(e.DBEdit_PESO_FRETE, "15000");
        focusOn(e.DBEdit_VALOR_SEC_CAT);
        digita(e.DBEdit_VALOR_SEC_CAT, "10,00");
        tabFrom(e.DBEdit_VALOR_SEC_CAT);
        digita(e.DBEdit_VALOR_PEDAGIO, "25,00");
        tabFrom(e.DBEdit_VALOR_PEDAGIO);
        // The first price of a new bill keeps the typed toll.
        digita(e.DBEdit_VALOR_PEDAGIO, "20,00");
        tabFrom(e.DBEdit_VALOR_PEDAGIO);
        focusOn(e.DBEdit_ID_PRECO_FRETE);
        digita(e.DBEdit_ID_PRECO_FRETE, "7");
        tabFrom(e.DBEdit_ID_PRECO_FRETE);
        EXPECT_DOUBLE_EQ(valor("VALOR_PEDAGIO"), 20.00);
        // The weight is in kilograms and the price per tonne: 15000 / 1000 x 80,00 = 1200,00. The
        // type does follow this first price, going from the 3 a new bill starts with to 1,
        // although the toll does not.
        EXPECT_DOUBLE_EQ(valor("VALOR_SUBTOTAL"), 1200.00);
        EXPECT_EQ(f.FieldByName("TIPO_PRECO").AsInteger(), 1);
        EXPECT_EQ(e.Label_ValorTonelada->text(), "80,00");
        digita(e.DBEdit_VALOR_PEDAGIO, "25,00");
        tabFrom(e.DBEdit_VALOR_PEDAGIO);
        // Subtotal, SEC/CAT and toll add up to the base: 1200 + 10 + 25 = 1235.
        EXPECT_DOUBLE_EQ(valor("BASE_CALCULO"), 1235.00);
        digita(e.DBEdit_ALIQUOTA, "12");
        tabFrom(e.DBEdit_ALIQUOTA);
        // 12% of 1235 is 148,20, and as the taker pays the ICMS it is added to the base: 1235 +
        // 148,20 = 1383,20.
        EXPECT_DOUBLE_EQ(valor("VALOR_ICMS"), 148.20);
        EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL"), 1383.20);
        // A later change of the toll recomputes base, ICMS and total.
        digita(e.DBEdit_VALOR_PEDAGIO, "35,00");
        tabFrom(e.DBEdit_VALOR_PEDAGIO);
        // The 10 more on the toll moves all three: base 1200 + 10 + 35 = 1245, ICMS 12% of it =
        // 149,40, total 1394,40.
        EXPECT_DOUBLE_EQ(valor("BASE_CALCULO"), 1245.00);
        EXPECT_DOUBLE_EQ(valor("VALOR_ICMS"), 149.40);
        EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL"), 1394.40);
        // A later price copies its own toll and type.
        focusOn(e.DBEdit_ID_PRECO_FRETE);
        digita(e.DBEdit_ID_PRECO_FRETE, "8");
        tabFrom(e.DBEdit_ID_PRECO_FRETE);
        EXPECT_DOUBLE_EQ(valor("VALOR_PEDAGIO"), 30.00);
        EXPECT_DOUBLE_EQ(valor("VALOR_SUBTOTAL"), 1350.00);
        EXPECT_EQ(f.FieldByName("TIPO_PRECO").AsInteger(), 3);
        // Price 8 brings its toll of 30 in place of the typed 35, so the base is 1350 + 10 + 30 =
        // 1390.
        EXPECT_DOUBLE_EQ(valor("BASE_CALCULO"), 1390.00);
        // An unknown price is refused and cleared.
        focusOn(e.DBEdit_ID_PRECO_FRETE);
        digita(e.DBEdit_ID_PRECO_FRETE, "99");
        tabFrom(e.DBEdit_ID_PRECO_FRETE);
        settle();
        EXPECT_EQ(messages.last()->text, QStringLiteral("Código preço frete inválido"));
        EXPECT_TRUE(f.FieldByName("ID_PRECO_FRETE").IsNull());
        SavePicture(&e, "detalhe_frete_ctrc");
        e.PageControl1->setCurrentIndex(1);
        SavePicture(&e, "detalhe_frete_adicionais");
        e.PageControl1->setCurrentIndex(2);
        SavePicture(&e, "detalhe_frete_nota");
    });
    // Without the ICMS on the taker, the total is the base.
    Parametros("icms_pago_tomador = 0");
    // The list is still open with the parameters it loaded before, so the change must be read
    // again before the next editor opens.
    lista->CarregaParametros();
    Detalhe(0, [&](TF_Fretes_CTRC_Detalhe &e) {
        Query &f = *e.MainTable;
        f.FieldByName("VALOR_SUBTOTAL").SetValue(1200);
        f.FieldByName("VALOR_SEC_CAT").SetValue(10);
        f.FieldByName("VALOR_PEDAGIO").SetValue(25);
        f.FieldByName("ALIQUOTA").SetValue(12);
        // The fields were set through the query, with no control left, so the calculation is
        // called by hand. The ICMS is still worked out, 12% of 1235 = 148,20, but it stays out of
        // the total.
        e.Calcula_Total();
        EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_ICMS").AsFloat(), 148.20);
        EXPECT_DOUBLE_EQ(f.FieldByName("VALOR_TOTAL").AsFloat(), 1235.00);
    });
}

// Starts from a stored bill, because the CFOP rule compares the nature of the load with the one
// the editor opened with.
TEST_F(DetalheFrete, CfopComesFromTheStatesAndTheRecipientTypeDecidesItsAddress)
{
    Frete(1, 7, "P", "codigo_natureza_operacao = 5.352");
    MessageScript messages;
    Detalhe(1, [&](TF_Fretes_CTRC_Detalhe &e) {
        Query &f = *e.MainTable;
        EXPECT_EQ(e.Label_UFRemetente->text(), "SP");
        EXPECT_EQ(e.Label_NomeDestinatario->text(), QStringLiteral("Destinatário SA"));
        EXPECT_TRUE(e.DBEdit_ENDERECO_DESTINATARIO->isReadOnly());
        // The same nature leaves the CFOP; another one takes it from the states.
        focusOn(e.DBEdit_ID_NATUREZA_CARGA);
        tabFrom(e.DBEdit_ID_NATUREZA_CARGA);
        EXPECT_DOUBLE_EQ(f.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 5.352);
        digita(e.DBEdit_ID_NATUREZA_CARGA, "2");
        tabFrom(e.DBEdit_ID_NATUREZA_CARGA);
        // CFOP codes starting with 5 are for operations within one state and those starting with 6
        // for operations between states; nature 2 makes the editor work it out again from the
        // sender's SP and the other state.
        EXPECT_DOUBLE_EQ(f.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 6.352);
        EXPECT_EQ(f.FieldByName("DESCRICAO_NATUREZA").AsString(), "SEBO");

        // A recipient of type 'E' keeps its address editable and gives it to the bill.
        digita(e.DBEdit_ID_ENTIDADE_DESTINATARIO, "30");
        tabFrom(e.DBEdit_ID_ENTIDADE_DESTINATARIO);
        EXPECT_FALSE(e.DBEdit_ENDERECO_DESTINATARIO->isReadOnly());
        EXPECT_EQ(f.FieldByName("ENDERECO_DESTINATARIO").AsString(), "Rua C 3");
        EXPECT_EQ(f.FieldByName("CIDADE_DESTINATARIO").AsString(), "Dourados");

        // A sender without a state stops the CFOP.
        exec("UPDATE orvik_ven.entidade SET uf = NULL WHERE id_entidade = 40");
        digita(e.DBEdit_ID_ENTIDADE_REMETENTE, "40");
        tabFrom(e.DBEdit_ID_ENTIDADE_REMETENTE);
        // Puts back a value other than the 6.352 worked out before, so the last check can tell a
        // CFOP left alone from one calculated again.
        f.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(5.352);
        focusOn(e.DBEdit_ID_NATUREZA_CARGA);
        tabFrom(e.DBEdit_ID_NATUREZA_CARGA);   // still not the opening's nature
        ASSERT_NE(messages.last(), nullptr);
        EXPECT_EQ(messages.last()->text, QStringLiteral("U.F. do Remetente inexistente ou não Informado!"));
        EXPECT_DOUBLE_EQ(f.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 5.352);
    });
}

TEST_F(DetalheFrete, TheStandardObservationNeedsRoomAndF3InTheConsigneeOpensItsLookup)
{
    // The consignee lookup depends on the entity types set up for the user. These rows give the
    // session user type 1 and tie entities 20 and 40 to it, hence the two records expected in the
    // search.
    exec(R"SQL(
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (1, 1, 'Cliente');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (20, 1), (40, 1);
INSERT INTO orvik_ven.setup_entidade (id_setup_entidade, username) VALUES (1, session_user);
INSERT INTO orvik_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (1, 1);
)SQL");
    Frete(1, 7);
    MessageScript messages;
    // One script is shared with Detalhe, because the lookup opens as a second modal dialog on top
    // of the editor.
    ModalScript modal;
    Detalhe(
        1,
        [&](TF_Fretes_CTRC_Detalhe &e) {
            Query &f = *e.MainTable;
            // The text is added after a line break: 92 + 1 + 14 characters of "CARGA SEGURADA"
            // make 107 and are accepted, while 93 would make 108 and is refused. A refusal leaves
            // the observation as it was.
            f.FieldByName("OBSERVACAO").SetAsString(QString(93, 'X'));
            e.B_ObservacaoPadrao->Click();
            EXPECT_EQ(messages.last()->text,
                      QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"));
            EXPECT_EQ(f.FieldByName("OBSERVACAO").AsString().length(), 93);
            f.FieldByName("OBSERVACAO").SetAsString(QString(92, 'X'));
            e.B_ObservacaoPadrao->Click();
            EXPECT_EQ(f.FieldByName("OBSERVACAO").AsString(), QString(92, 'X') + "\nCARGA SEGURADA");

            // Queued before F3 is pressed, since the search dialog opens during the key press and
            // waits for an answer. Closing it with mrOk takes the record located in its query, so
            // 40 must be located first.
            modal.then([](QDialog &d) {
                Query *q = F_PesquisaGlobal2->Query;
                EXPECT_EQ(q->RecordCount(), 2);
                ASSERT_TRUE(q->Locate("Entidade", 40));
                d.done(mrOk);
            });
            focusOn(e.DBEdit_ID_ENTIDADE_CONSIGNATARIO);
            QTest::keyClick(e.DBEdit_ID_ENTIDADE_CONSIGNATARIO, Qt::Key_F3);
            settle();
            // Choosing the entity fills its name, address and document along with the key.
            EXPECT_EQ(f.FieldByName("ID_ENTIDADE_CONSIGNATARIO").AsInteger(), 40);
            EXPECT_EQ(f.FieldByName("NOME_CONSIGNATARIO").AsString(), "Terceiro Qualquer");
            EXPECT_EQ(f.FieldByName("ENDERECO_CONSIGNATARIO").AsString(), "Rua D 4");
            EXPECT_EQ(f.FieldByName("CPF_CNPJ_CONSIGNATARIO").AsString(), "555.555.555-55");
        },
        &modal);
}

TEST_F(DetalheFrete, ABillReleasedForEmissionCannotBeChanged)
{
    Frete(1, 7, "P", "liberado = 1");
    Detalhe(1, [&](TF_Fretes_CTRC_Detalhe &e) {
        // Two tabs are locked whole, while the goods box and the include button are locked one by
        // one. The grid of notes stays enabled, so the notes of a released bill can still be
        // looked through.
        EXPECT_FALSE(e.TS_CTRC->isEnabled());
        EXPECT_FALSE(e.TS_Adicionais->isEnabled());
        EXPECT_FALSE(e.GroupBox_Mercadoria->isEnabled());
        EXPECT_FALSE(e.B_IncluiNota->isEnabled());
        EXPECT_TRUE(e.cxGrid_Notas->isEnabled());
    });
}

} // namespace
