// The list's cancellation dialog: the note, its assets and its titles in one
// transaction, and the transfer guard over the destination company's database.
#include "notes_out/tests/NotaAvulsaFixture.h"

#include "framework/lang/LangDispatcher.h"
#include "framework/testing/DbLinkTest.h"
#include "framework/ui/Edit.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Cancela.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::NotaAvulsa;

namespace {

// The class puts `WithLinks` over the note fixture so that a test can reach a second database as
// well as its own. A test first builds note 1, with `NotaComBensETitulos` or a bare `Nota`, then
// drives the real dialog through `Cancela` and reads the tables back with `Estado` or `scalar`.
class NotaAvulsaCancela : public WithLinks<NotaAvulsa> {
protected:
    // Asset 70 is seeded as it stands after the move, and each field the item remembers differs:
    // cost object 300 against 100, place 30 against 10, status B against A. A field the
    // cancellation fails to restore therefore shows up. Instruction 9 is set as the cancellation
    // one, and `Estado` counts its rows.
    void SetUp() override
    {
        WithLinks<NotaAvulsa>::SetUp();
        exec(R"SQL(
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa,
                                        controle_patrimonial) VALUES (13, 'Baixa de bens', 1, 1, 1);
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao) VALUES (1, 'Protesto'), (9, 'Baixa');
UPDATE orvik_ven.parametros SET codigo_instrucao_cancelamento = 9;
INSERT INTO orvik_fis.bem (id_bem, codigo_bem, descricao, data_baixa, codigo_objeto_custo, id_local, responsavel,
                           situacao, observacao_local)
  VALUES (70, 'B-70', 'Balança', CURRENT_DATE, 300, 30, 'Novo Dono', 'B', 'no cliente');
)SQL");
    }
    // Note 1 of category 13 with an item moving asset 70 from cost object 100,
    // place 10 and João; titles 501 (with an instruction) and 502 (without).
    void NotaComBensETitulos()
    {
        // Category 13 comes from `SetUp` and has `controle_patrimonial` on; the number 55 is the
        // one the refusal messages quote, not the key 1.
        Nota(1, 55, {}, "sequencial_categoria_pedido = 13");
        // Title 503 is the control: it has an instruction like 501 but no row linking it to note
        // 1. A cancellation that reached beyond the note's own titles would mark it or raise the
        // count of instruction 9 above 1.
        exec(R"SQL(
INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, quantidade, id_bem,
                                         objeto_custo_bem_anterior, id_local_bem_anterior, responsavel_bem_anterior,
                                         situacao_anterior, observacao_local_bem_anterior)
  VALUES (11, 1, 1, 70, 100, 10, 'João', 'A', 'no almoxarifado');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, valor_recebido)
  VALUES (501, 7, 60, 0), (502, 7, 40, 0), (503, 7, 5, 0);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  VALUES (501, 1), (502, 1);
INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber) VALUES (1, 501), (1, 503);
)SQL");
    }
    // The dialog over the list's note `nota`: `motivo` typed, OK and "Yes".
    // Answers what the click raised ("" when nothing).
    QString Cancela(qint64 nota, const QString &motivo, MessageScript &messages)
    {
        TF_Nota_Avulsa &l = Lista();
        // With the three status boxes ticked before the search, a note already cancelled can still
        // be located, which the second-cancellation check depends on.
        for (TCheckBox *c : {l.CkbEmitidas, l.CkbCanceladas, l.CkbDenegadas})
            c->SetChecked(true);
        l.B_LocalizaClick(nullptr);
        EXPECT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", nota));
        // This value survives only if the dialog never opens, so a click that does nothing can't
        // pass for a success, which is the empty string.
        QString erro = QStringLiteral("not shown");
        ModalScript modal;
        // The lambda runs while `b_cancelaClick` is still on the stack, so capturing the locals by
        // reference holds. The cast is unchecked: the first dialog to open must be the
        // cancellation one.
        modal.then([&](QDialog &d) {
            auto &c = static_cast<TF_Nota_Avulsa_Cancela &>(d);
            digita(c.Edit_Motivo, motivo);
            // The answer is queued before the click because the question is asked inside `Click`,
            // which doesn't return until it has been answered.
            messages.answer(mrYes);
            erro.clear();
            try {
                c.B_OK->Click();
            } catch (const Error &e) {
                // Errors are caught here, inside the modal step, so they become the return value
                // instead of unwinding through the dialog's event loop. An abort has no text to
                // compare, so it's reported as "abort".
                erro = e.Message();
            } catch (const AbortException &) {
                erro = QStringLiteral("abort");
            }
            // A refusal can leave the dialog open; closing it lets the modal call return and the
            // test go on.
            if (c.isVisible())
                c.done(mrCancel);
        });
        l.b_cancelaClick(nullptr);
        return erro;
    }
    // Packs note 1, asset 70 and all titles into one line, so a single comparison covers the
    // three. NULL reads as "-"; before a cancellation the asset and title parts are "B 300 30 Novo
    // Dono false | 501- 502- 503- 0". The titles must exist first: over no rows `string_agg` gives
    // NULL, which would turn the whole line NULL.
    QString Estado()
    {
        return scalar("SELECT COALESCE(n.situacao, '-') || ' ' || COALESCE(n.observacoes_livros_fiscais, '-') || ' | ' ||"
                      " COALESCE(b.situacao, '-') || ' ' || COALESCE(b.codigo_objeto_custo::text, '-') || ' ' ||"
                      " COALESCE(b.id_local::text, '-') || ' ' || COALESCE(b.responsavel, '-') || ' ' ||"
                      " (b.data_baixa IS NULL) || ' | ' ||"
                      " (SELECT string_agg(t.sequencial_titulo_receber || COALESCE(t.codigo_tipo_baixa, '-'), ' '"
                      "                    ORDER BY t.sequencial_titulo_receber) FROM orvik_fin.titulo_receber t) || ' ' ||"
                      " (SELECT COUNT(*) FROM orvik_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 9)"
                      "  FROM orvik_mat.nota_saida n, orvik_fis.bem b WHERE n.sequencial_nota_saida = 1 AND b.id_bem = 70");
    }
    // A transfer of note 1 to a warehouse of company 8, whose database link is `link`.
    void Transferencia(const QString &link)
    {
        // A null `link` is written as SQL NULL, a company without a link; other values are quoted.
        // Supplier 44 is the one the destination's incoming notes are booked under, and the
        // transfer row points to note 1, so the note is created first.
        exec(QStringLiteral(
                 "INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf, dblink) VALUES (8, 'Filial', 'SP', %1);"
                 "INSERT INTO orvik_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (80, 'Filial', 8);"
                 "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (44, 'Cliente', 10);"
                 "INSERT INTO orvik_mat.transferencia (id_transferencia, sequencial_nota_saida, codigo_almoxarifado_destino)"
                 "  VALUES (1, 1, 80)")
                 .arg(link.isNull() ? QStringLiteral("NULL") : "'" + link + "'"));
    }
    // A foreign server `servidor` of the test database over a second database of the cluster.
    void Servidor(const QString &servidor)
    {
        QStringList opcoes;
        // The connection string is cut at spaces into key=value pairs, so values must not contain
        // a space. `section` from 1 keeps everything after the first "=", and the quotes are
        // dropped because the option list adds its own: host='x' becomes host 'x'.
        for (const QString &par : linkDatabase(QStringLiteral("DESTINO")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString chave = par.section(QLatin1Char('='), 0, 0);
            QString valor = par.section(QLatin1Char('='), 1);
            valor.remove(QLatin1Char('\''));
            // Only these keys go on the server; `dblink_fdw` takes the user from the user mapping
            // and rejects it as a server option.
            if (chave == QLatin1String("host") || chave == QLatin1String("port") || chave == QLatin1String("dbname"))
                opcoes << QStringLiteral("%1 '%2'").arg(chave, valor);
        }
        exec(QStringLiteral("CREATE SERVER %1 FOREIGN DATA WRAPPER dblink_fdw OPTIONS (%2);"
                            "CREATE USER MAPPING FOR CURRENT_USER SERVER %1 OPTIONS (user 'postgres')")
                 .arg(servidor, opcoes.join(QStringLiteral(", "))));
    }
};

} // namespace

TEST_F(NotaAvulsaCancela, TheNoteItsAssetsAndItsInstructedTitlesAreCancelledTogether)
{
    NotaComBensETitulos();
    {
        MessageScript messages;
        EXPECT_EQ(Cancela(1, QStringLiteral("Cliente desistiu da compra antes da entrega do lote"), messages), "");
        // Comparing the whole list also proves that nothing was shown after the question.
        EXPECT_EQ(messages.texts(), QStringList{"Confirma o cancelamento da Nota de Saida!"});
    }
    // The reason keeps its 40 characters; the asset is back where it stood; both
    // titles of the note are written off as cancelled, the withdrawal instruction
    // recorded on the one the bank holds (501); 503 is another note's.
    EXPECT_EQ(Estado(), "C Cliente desistiu da compra antes da entr | A 100 10 João true | 501N 502N 503- 1");
    EXPECT_EQ(scalar("SELECT (data_cancelamento IS NOT NULL) || ' ' || COALESCE(usuario_cancelamento, '-') "
                     "FROM orvik_mat.nota_saida"),
              "true " + scalar("SELECT session_user"));
    // `Estado` leaves this column out, so its return from "no cliente" is checked apart.
    EXPECT_EQ(scalar("SELECT observacao_local FROM orvik_fis.bem"), "no almoxarifado");
    // Answering No cancels nothing; a cancelled note is not cancelled twice.
    exec("UPDATE orvik_mat.nota_saida SET situacao = NULL");
    {
        MessageScript nao;
        // `Cancela` always queues Yes, so the No path drives the dialog by hand.
        nao.answer(mrNo);
        TF_Nota_Avulsa &l = Lista();
        // The status was reset directly in the table, so the list is reopened before the dialog
        // starts from its current row.
        l.ReabreMantendoPosicao();
        ModalScript modal;
        modal.then([](QDialog &d) { static_cast<TF_Nota_Avulsa_Cancela &>(d).B_OK->Click(); });
        l.b_cancelaClick(nullptr);
        // A consumed answer proves the question was really asked; without this, an unchanged
        // status could just mean the dialog never got that far.
        EXPECT_EQ(nao.pendingAnswers(), 0);
    }
    EXPECT_EQ(scalar("SELECT COALESCE(situacao, '-') FROM orvik_mat.nota_saida"), "-");
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'C'");
    MessageScript outra;
    EXPECT_EQ(Cancela(1, QStringLiteral("de novo"), outra), "A Nota de Saída 55 já está cancelada.");
}

// Money received on a title keeps the sale standing: a title received in full,
// in part or settled by a receipt row refuses the whole cancellation, naming it.
TEST_F(NotaAvulsaCancela, ANoteWithAReceivedTitleIsNotCancelled)
{
    // Each case touches title 502 alone and leaves 501 open, so one received title is enough to
    // stop everything. The last case adds a receipt row and doesn't update the title itself.
    const struct {
        const char *nome;
        const char *recebimento;   // how title 502 was received
    } casos[] = {
        {"in part", "UPDATE orvik_fin.titulo_receber SET valor_recebido = 10 WHERE sequencial_titulo_receber = 502"},
        {"settled", "UPDATE orvik_fin.titulo_receber SET data_baixa = CURRENT_DATE WHERE sequencial_titulo_receber = 502"},
        {"by a bank row",
         "INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, valor_bruto, "
         "valor_liquido, data) VALUES (1, 502, 5, 5, CURRENT_DATE)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Rebuilding the fixture by hand gives each case fresh tables; otherwise the fixed keys
        // would be inserted twice and the previous receipt would remain.
        TearDown();
        SetUp();
        NotaComBensETitulos();
        exec(QString::fromUtf8(c.recebimento));
        // Taken after the receipt, so the later comparison sees only what the cancellation
        // changed.
        const QString antes = Estado();
        MessageScript messages;
        EXPECT_EQ(Cancela(1, QStringLiteral("Cliente desistiu"), messages),
                  "Operação não permitida! O Título 502 já foi baixado.");
        EXPECT_EQ(Estado(), antes);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida WHERE data_cancelamento IS NOT NULL"), "0");
    }
}

TEST_F(NotaAvulsaCancela, AFaultInTheLastTitleLeavesNoteAssetsAndTitlesAsTheyWere)
{
    NotaComBensETitulos();
    // Title 502 gets an instruction too, so both titles of the note have one. The trigger lets 501
    // through and raises on 502, so whatever was written before that update has to be rolled back.
    exec("INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber) VALUES (1, 502);"
         "CREATE FUNCTION public.falha_titulo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
         "  IF NEW.sequencial_titulo_receber = 502 THEN RAISE EXCEPTION 'título bloqueado'; END IF; RETURN NEW; END $$;"
         "CREATE TRIGGER falha BEFORE UPDATE ON orvik_fin.titulo_receber FOR EACH ROW EXECUTE FUNCTION public.falha_titulo()");
    const QString antes = Estado();
    MessageScript messages;
    EXPECT_EQ(Cancela(1, QStringLiteral("Erro de digitacao"), messages), "título bloqueado");
    EXPECT_EQ(Estado(), antes);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_mat.nota_saida WHERE data_cancelamento IS NOT NULL"), "0");
}

TEST_F(NotaAvulsaCancela, ATransferBookedByTheDestinationCompanyIsNotCancelled)
{
    Nota(1, 55);
    // The issue date is read back as text so that the destination's rows carry exactly the note's
    // own date.
    const QString emissao = scalar("SELECT data_emissao FROM orvik_mat.nota_saida");
    // The server leads to the same database that `execLink("DESTINO", ...)` writes to, so the
    // guard can find what the test books there.
    Servidor(QStringLiteral("filial_sp"));
    Transferencia(QStringLiteral("filial_sp"));
    // The destination booked another note of the supplier, then this one.
    execLink("DESTINO", QStringLiteral("INSERT INTO orvik_mat.nota_entrada (nota_entrada, codigo_fornecedor, data_emissao, "
                                       "data_entrada) VALUES (54, 44, '%1', CURRENT_DATE)")
                            .arg(emissao));
    struct Caso {
        const char *nome;
        const char *passo;
        const char *erro;
        const char *situacao;
    };
    // The order matters: rows booked in the destination stay from one case to the next. Entry 54
    // shares supplier and date with the note, so the first case passes only if the number is
    // compared too.
    const Caso casos[] = {
        {"not booked yet", "", "", "C"},
        {"booked", "INSERT INTO orvik_mat.nota_entrada (nota_entrada, codigo_fornecedor, data_emissao) VALUES (55, 44, '%1')",
         "abort", "-"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The first case ends with status C, and the next would be refused as already cancelled
        // without this reset.
        exec("UPDATE orvik_mat.nota_saida SET situacao = NULL, observacoes_livros_fiscais = NULL");
        if (*c.passo)
            execLink("DESTINO", QString::fromUtf8(c.passo).arg(emissao));
        MessageScript messages;
        EXPECT_EQ(Cancela(1, QStringLiteral("Transferencia errada"), messages), QString::fromUtf8(c.erro));
        if (*c.erro) {
            // Text 0 is the question and text 1 the refusal, so the guard speaks after the Yes.
            // `value` gives an empty string when the refusal is missing, which fails the check
            // without reading past the list.
            EXPECT_EQ(messages.texts().value(1), "Não é possível cancelar a Nota de Saída porque já existe uma Nota de "
                                                 "Entrada de mesmo número ligada à ela! ");
        }
        EXPECT_EQ(scalar("SELECT COALESCE(situacao, '-') FROM orvik_mat.nota_saida"), QString::fromUtf8(c.situacao));
    }

    // The question and the refusal in the chosen language.
    TsiLangDispatcher idioma;
    const struct {
        int lingua;
        QStringList textos;
    } idiomas[] = {
        {TsiLangDispatcher::Spanish,
         {"¡Confirma la cancelación de la nota de salida!",
          "¡No es posible cancelar la Nota de Salida porque ya existe una Nota de Entrada del mismo número vinculada a "
          "ella! "}},
        {TsiLangDispatcher::English,
         {"Confirm the cancellation of the outgoing note!",
          "The outgoing note cannot be cancelled because an incoming note of the same number is already linked to "
          "it! "}},
    };
    // No reset is needed here: the refusal left the note standing and entry 55 is still booked, so
    // each language meets the same refusal.
    for (const auto &l : idiomas) {
        idioma.SetActiveLanguage(l.lingua);
        MessageScript messages;
        EXPECT_EQ(Cancela(1, QStringLiteral("Transferencia errada"), messages), "abort");
        EXPECT_EQ(messages.texts(), l.textos) << l.lingua;
    }
    // The other tests compare Portuguese texts, so the language is put back.
    idioma.SetActiveLanguage(TsiLangDispatcher::Portuguese);
}

TEST_F(NotaAvulsaCancela, ADestinationWithoutLinkSkipsTheCheckAndAnUnknownLinkStopsNamingIt)
{
    Nota(1, 55);
    // The null string gives company 8 no link, so there is no database to ask and the cancellation
    // goes through.
    Transferencia(QString());
    MessageScript messages;
    EXPECT_EQ(Cancela(1, QStringLiteral("Sem filial"), messages), "");
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.nota_saida"), "C");

    // A link name is only ever a server's name, never text of a statement.
    exec("UPDATE orvik_mat.nota_saida SET situacao = NULL;"
         "UPDATE orvik_fis.empresa SET dblink = 'host=127.0.0.1 dbname=postgres' WHERE codigo_empresa = 8");
    MessageScript outra;
    // The refusal arrives as an error with its own text, not as an abort, and quotes the link as
    // stored.
    EXPECT_EQ(Cancela(1, QStringLiteral("Link errado"), outra),
              "O link de banco de dados \"host=127.0.0.1 dbname=postgres\" não é um servidor configurado neste banco de "
              "dados.");
    EXPECT_EQ(scalar("SELECT COALESCE(situacao, '-') FROM orvik_mat.nota_saida"), "-");
}
