// The rules of the title query: defaults of a new title, the checks before a
// post, the refresh on edit, the refusals before a delete and the audit writer.
#include "TituloPagarFixture.h"

#include "framework/db/Errors.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"

using payables::TituloPagarRegras;
using payables::testing::TituloPagarTest;

namespace {

// Exercises the rules that run when a title is inserted, edited, saved or deleted, using the real
// query and the messages shown to the user. Most tests start from a title that would be accepted,
// change what one rule looks at, save, and compare the exact refusal text or the stored row.
// NovoTituloValido leaves the query in insert state, and Grava turns the outcome of a save into a
// text, empty only for a silent success. A refused title stays pending, so the test must correct
// it or cancel it before going on.
class RegrasTest : public TituloPagarTest {
protected:
    // A new title that passes every check: supplier 100, species DUP, due in 10 days.
    Lista &NovoTituloValido()
    {
        // A list that is already open is used again, which keeps the editor hooks a test has set
        // on its rules. Key 1 matches no title, so the insert starts on an empty query.
        Lista &l = lista ? *lista : Entra();
        l.Abre(1, 0);
        orvik::Query &q = l.Q_TituloPagar;
        q.Insert();
        q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(100);
        q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("Fornecedor Bom");
        q.FieldByName("NUMERO_TITULO").SetAsString("NOVO-1");
        q.FieldByName("DATA_VENCIMENTO").SetAsDate(hoje.addDays(10));
        q.FieldByName("VALOR").SetAsFloat(250);
        return l;
    }

    // Saves; the text of the refusal, or "" when the title was stored.
    QString Grava(Lista &l)
    {
        // Created before the save so that it collects the messages shown during it. Only the abort
        // that follows a refusal is caught; a database error or any other exception leaves this
        // helper and fails the test.
        orvik::MessageScript script;
        try {
            l.Grava();
        } catch (const orvik::AbortException &) {
            return script.texts().join(" | ");
        }
        // A save that succeeds but shows a message also gives a non-empty text, so comparing with
        // "" proves both that the title was stored and that nothing was said.
        return script.texts().isEmpty() ? QString() : "stored after " + script.texts().join(" | ");
    }

    int Titulos() { return scalar("SELECT COUNT(*) FROM orvik_fin.titulo_pagar").toInt(); }
};

TEST_F(RegrasTest, NewTitleDefaults)
{
    auto &l = Entra();
    l.Q_Empresa.Open();
    // Company 0 stands for all companies and cannot be stored in a title, so the insert has to
    // find a real one, company 1.
    ASSERT_TRUE(l.Q_Empresa.Locate("CODIGO_EMPRESA", QVariant(0)));   // "<Todas>"
    l.Abre(1, 0);
    orvik::Query &q = l.Q_TituloPagar;
    q.Insert();
    auto v = [&](const char *c) { return q.FieldByName(c).AsString(); };
    // Key 1 is the neutral selection that matches no title, so a generated key has to lie above
    // it.
    EXPECT_GE(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 2);
    EXPECT_EQ(v("CODIGO_EMPRESA"), "1");
    EXPECT_EQ(v("RAZAO_SOCIAL_EMPRESA"), "Frigorífico Um");
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL"), "2");   // the current company's parameter
    EXPECT_EQ(v("RAZAO_SOCIAL_LOCAL"), "Frigorífico Dois");
    EXPECT_EQ(v("USUARIO_CRIACAO"), "comprador");
    EXPECT_EQ(v("ORIGEM"), "D");
    EXPECT_EQ(v("MODALIDADE_PAGAMENTO"), "00");
    EXPECT_EQ(v("TIPO_DESCONTO"), "P");
    EXPECT_EQ(v("DESC_TIPO_DESCONTO"), "%");
    EXPECT_EQ(v("CODIGO_ESPECIE"), "DUP");
    EXPECT_EQ(v("DESCRICAO_ESPECIE_TITULO"), "Duplicata");
    EXPECT_EQ(v("CODIGO_INDICE"), "1");
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDate(), QDate::currentDate());
    EXPECT_DOUBLE_EQ(q.FieldByName("MULTA").AsFloat(), 0);
    // Complements the line above: the charge must hold a real 0 and not be an empty field that
    // merely reads as 0.
    EXPECT_FALSE(q.FieldByName("MULTA").IsNull());
    q.Cancel();
    EXPECT_TRUE(q.IsEmpty());   // a cancelled insert on the neutral selection leaves no title

    // A company chosen in the list gives the title its company; the place stays the current company's.
    ASSERT_TRUE(l.Q_Empresa.Locate("CODIGO_EMPRESA", QVariant(2)));
    q.Insert();
    EXPECT_EQ(v("CODIGO_EMPRESA"), "2");
    EXPECT_EQ(v("CODIGO_EMPRESA_LOCAL"), "2");
    EXPECT_EQ(v("CODIGO_INDICE"), "1");
    q.Cancel();

    // Species: "DUP" before "TIT" before any other; none gives key 0.
    const struct {
        // The cases depend on their order. The manager first gets TIT, then loses the right to it
        // and gets NF; the deletion is not undone, so these two cannot be swapped. The last user
        // gets no species, shown by an empty code and key 0.
        const char *usuario, *senha, *preparo, *codigo, *chave;
    } especies[] = {
        {"gerente", "gerente123", "", "TIT", "10"},
        {"gerente", "gerente123", "DELETE FROM orvik_fin.especie_titulo_usuario WHERE id_especie_titulo = 10",
         "NF", "12"},
        {"orvik", "", "", "", "0"},
    };
    for (const auto &e : especies) {
        if (*e.preparo)
            exec(e.preparo);
        // Each case logs in again after its preparation, so the species are those the user has at
        // that moment.
        auto &outro = Entra(e.usuario, e.senha);
        outro.Abre(1, 0);
        outro.Q_TituloPagar.Insert();
        EXPECT_EQ(outro.Q_TituloPagar.FieldByName("CODIGO_ESPECIE").AsString(), e.codigo) << e.usuario;
        EXPECT_EQ(outro.Q_TituloPagar.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsString(), e.chave) << e.usuario;
        outro.Q_TituloPagar.Cancel();
    }
}

TEST_F(RegrasTest, ChecksBeforePostRefuseWithTheirMessages)
{
    // Contract 7 belongs to supplier 103, and registration 5 leads through its course to company
    // 2. The valid title has supplier 100 and company 1, so either reference is refused until the
    // title is changed to match. The 30-day limit is set on company 2, not on the title's own
    // company.
    exec("INSERT INTO orvik_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Insumos', 'FO');"
         "INSERT INTO orvik_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES (7, 1, 103);"
         "INSERT INTO orvik_acad.pessoa VALUES (1, 'Aluno');"
         "INSERT INTO orvik_acad.curso VALUES (1, 'Curso', 2);"
         "INSERT INTO orvik_acad.serie VALUES (1, 1, '1º ano');"
         "INSERT INTO orvik_acad.matricula VALUES (5, 1, 1, 1, 2025, 'A');"
         "UPDATE orvik_fin.parametros SET dias_vencimento_futuro_pagar = 30 WHERE codigo_empresa = 2");
    // Read by the PossuiCustos hook through a reference, so a case can claim that the title has
    // costs without storing any. It must be reset for each case, or the claim would carry over
    // into the next.
    bool custos = false;
    struct Case {
        const char *message;
        std::function<void(orvik::Query &)> altera;
    };
    const Case cases[] = {
        {"Fornecedor inexistente ou inativo!", [](orvik::Query &q) { q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear(); }},
        {"ATENÇÃO: Este fornecedor está inativo !",
         [](orvik::Query &q) { q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(101); }},
        {"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         [](orvik::Query &q) { q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(102); }},
        {"É necessário informar o contrato !", [](orvik::Query &q) { q.FieldByName("ORIGEM").SetAsString("T"); }},
        {"Este contrato não pertence a este fornecedor !",
         [](orvik::Query &q) { q.FieldByName("ORIGEM").SetAsString("T"); q.FieldByName("ID_CONTRATO").SetAsInteger(7); }},
        {"A matrícula informada não pertence a mesma empresa do título!",
         [](orvik::Query &q) { q.FieldByName("ORIGEM").SetAsString("C"); q.FieldByName("DOCUMENTO").SetAsString("5"); }},
        {"Empresa não permitida para este usuário! ",
         [](orvik::Query &q) { q.FieldByName("CODIGO_EMPRESA").SetAsInteger(3); }},
        {"Local de Cobrança não permitido para este usuário! ",
         [](orvik::Query &q) { q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(3); }},
        {"Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
         "verifique!", [](orvik::Query &q) { q.FieldByName("DESCONTO").SetAsFloat(5); }},
        {"Espécie de título não permitida para o usuário! Por favor, verifique!",
         [](orvik::Query &q) { q.FieldByName("CODIGO_ESPECIE").SetAsString("TIT"); }},
        {"Data vencimento maior que 30 dias!", [&custos, this](orvik::Query &q) {
             // The due date limit is tried with costs present. Day 31 is the first one refused;
             // day 30 is among the accepted titles further down.
             custos = true;
             q.FieldByName("DATA_VENCIMENTO").SetAsDate(hoje.addDays(31));
         }},
    };
    auto &l = Entra();
    l.regras.editor.PossuiCustos = [&custos] { return custos; };
    for (const Case &c : cases) {
        custos = false;
        NovoTituloValido();
        c.altera(l.Q_TituloPagar);
        // The whole text is compared, including the trailing space some of the messages carry.
        EXPECT_EQ(Grava(l), QString::fromUtf8(c.message));
        EXPECT_EQ(Titulos(), 0) << c.message;
        // After a refusal the title is still being inserted, so the user can correct it and save
        // again. The test gives it up with Cancel before the next case opens the query.
        EXPECT_EQ(l.Q_TituloPagar.State(), orvik::DataSetState::Insert) << c.message;
        l.Q_TituloPagar.Cancel();
    }

    // Fixed: a contract of no supplier, the registration of the title's company, 30 days.
    const std::function<void(orvik::Query &)> validos[] = {
        [](orvik::Query &q) {
            // The same contract as in the refused case, now with the supplier it belongs to.
            q.FieldByName("ORIGEM").SetAsString("T");
            q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(103);
            q.FieldByName("ID_CONTRATO").SetAsInteger(7);
        },
        [](orvik::Query &q) {
            q.FieldByName("ORIGEM").SetAsString("C");
            q.FieldByName("DOCUMENTO").SetAsString("5");
            // Moving the title to company 2, the company of the registration's course, is all that
            // separates this from the refused case.
            q.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
        },
        [&custos, this](orvik::Query &q) {
            custos = true;
            q.FieldByName("DATA_VENCIMENTO").SetAsDate(hoje.addDays(30));
        },
    };
    int gravados = 0;
    for (const auto &altera : validos) {
        custos = false;
        NovoTituloValido();
        altera(l.Q_TituloPagar);
        EXPECT_EQ(Grava(l), "");
        // The titles are not removed between cases, so the count has to grow by exactly one each
        // time.
        EXPECT_EQ(Titulos(), ++gravados);
    }
    // The defaults for discount type and payment mode reach the table. MIN and MAX merely reduce
    // the three stored titles to one row: "P" followed by "00".
    EXPECT_EQ(scalar("SELECT MIN(tipo_desconto) || MAX(modalidade_pagamento) FROM orvik_fin.titulo_pagar"), "P00");
}

TEST_F(RegrasTest, IssueDateOfAnExpenseTitleStaysInItsWindow)
{
    // With an allowance of 3 days the window runs from three days ago to today, both included: -3
    // and 0 are accepted, -4 and 1 refused.
    exec("INSERT INTO orvik_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 3)");
    auto &l = Entra();
    int travou = 0;
    l.regras.editor.TravaDataEmissao = [&travou] { ++travou; };
    const QString janela = QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre %1 e %2")
                               .arg(QDate::currentDate().addDays(-3).toString("dd/MM/yyyy"),
                                    QDate::currentDate().toString("dd/MM/yyyy"));
    const struct {
        int dias;
        const char *origem;
        // Origin P is outside the rule, which is why a date ten days back is accepted there.
        bool aceita;
    } cases[] = {
        {-3, "D", true}, {0, "D", true}, {-4, "D", false}, {1, "D", false}, {-10, "P", true},
    };
    for (const auto &c : cases) {
        NovoTituloValido();
        l.Q_TituloPagar.FieldByName("ORIGEM").SetAsString(c.origem);
        // The answer depends on the origin, so it is asked after ORIGEM is set. While the
        // allowance is above zero it is true for origin D and false for P.
        EXPECT_EQ(l.regras.habilitarDataEmissao(l.Q_TituloPagar), QLatin1String(c.origem) == "D");
        l.Q_TituloPagar.FieldByName("DATA_EMISSAO").SetAsDate(QDate::currentDate().addDays(c.dias));
        EXPECT_EQ(Grava(l), c.aceita ? QString() : janela) << c.dias << c.origem;
        if (!c.aceita)
            l.Q_TituloPagar.Cancel();
    }
    // The lock hook ran twice, matching the two refused dates, and three titles were stored: two
    // of origin D and the one of origin P.
    EXPECT_EQ(travou, 2);
    EXPECT_EQ(Titulos(), 3);

    // Without the allowance the issue date is not locked nor checked.
    exec("UPDATE orvik_fis.parametro_contabil SET valor_n = 0");
    NovoTituloValido();
    EXPECT_FALSE(l.regras.habilitarDataEmissao(l.Q_TituloPagar));
    l.Q_TituloPagar.FieldByName("DATA_EMISSAO").SetAsDate(QDate::currentDate().addDays(-40));
    EXPECT_EQ(Grava(l), "");
}

TEST_F(RegrasTest, FavouredAccountAndApprovedTitles)
{
    Titulo(60, 1, 11, "APROVADO", hoje.addDays(5), "codigo_favorecido = 103, situacao_aprovacao = 'A'");
    Titulo(61, 1, 11, "PENDENTE", hoje.addDays(5));
    auto &l = Entra();
    orvik::Query &q = l.Q_TituloPagar;

    l.Abre(61, 0);
    q.Edit();
    // Only the favoured party is changed. The save itself has to fill in the matching account, 51,
    // which is read from the table below.
    q.FieldByName("CODIGO_FAVORECIDO").SetAsInteger(104);
    EXPECT_EQ(Grava(l), "");
    EXPECT_EQ(scalar("SELECT id_conta_corrente_entidade FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 61"),
              "51");

    l.Abre(60, 0);
    q.Edit();
    q.FieldByName("CODIGO_FAVORECIDO").SetAsInteger(104);
    EXPECT_EQ(Grava(l), "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça "
                        "o processo de aprovação!");
    // No new Edit is needed, since the refusal left the title in edit state. Removing the favoured
    // party is accepted even on an approved title, and its account is emptied along with it.
    q.FieldByName("CODIGO_FAVORECIDO").Clear();
    EXPECT_EQ(Grava(l), "");
    EXPECT_EQ(scalar("SELECT COALESCE(CAST(codigo_favorecido AS varchar), 'null') || '/' || "
                     "COALESCE(CAST(id_conta_corrente_entidade AS varchar), 'null') FROM orvik_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar = 60"),
              "null/null");
}

TEST_F(RegrasTest, AbatementIsTheSumOfTheAbatementOccurrences)
{
    // Only occurrence 1 should count: 2 has atualiza_titulo at 0, and 3 changes another field and
    // carries a date as its complement.
    exec("INSERT INTO orvik_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, "
         "campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES (1, 'Abatimento', 'N', 'A', 'A', 1), "
         "(2, 'Informativo', 'N', 'A', 'A', 0), (3, 'Prorrogação', 'D', 'V', 'A', 1)");
    Titulo(70, 1, 11, "COM", hoje.addDays(5));
    Titulo(71, 1, 11, "SEM", hoje.addDays(5), "abatimento = 33");
    // Title 70 gets 10 + 5.5 = 15.50, and the 100 of the informative occurrence is left out. Title
    // 71 has no occurrence, so the 33 stored in it is replaced by 0.00.
    exec("INSERT INTO orvik_fin.historico_ocorrencia (sequencial_titulo_pagar, id_ocorrencia_pagar, complemento) "
         "VALUES (70, 1, '10'), (70, 1, '5.5'), (70, 2, '100'), (70, 3, '01012030')");
    auto &l = Entra();
    for (const auto &[chave, esperado] : {std::pair{70, "15.50"}, std::pair{71, "0.00"}}) {
        l.Abre(chave, 0);
        // No field is changed by hand: saving alone has to work out the abatement again.
        l.Q_TituloPagar.Edit();
        EXPECT_EQ(Grava(l), "");
        EXPECT_EQ(scalar(QStringLiteral("SELECT abatimento FROM orvik_fin.titulo_pagar "
                                        "WHERE sequencial_titulo_pagar = %1").arg(chave)),
                  esperado);
    }
}

TEST_F(RegrasTest, EditTakesTheStoredApprovalAndDueDate)
{
    Titulo(75, 1, 11, "E", hoje.addDays(5));
    auto &l = Entra();
    l.Abre(75, 0);
    // The row is changed after the query has loaded it, as another user would do. The open query
    // still holds the old values, so the new ones can appear below only if Edit reads them again.
    exec("UPDATE orvik_fin.titulo_pagar SET situacao_aprovacao = 'V', data_vencimento = CURRENT_DATE + 9 "
         "WHERE sequencial_titulo_pagar = 75");
    // Despite its name this is a counter: it shows that the editor's hook runs exactly once for an
    // Edit.
    int origem = 0;
    l.regras.editor.AposEditar = [&origem] { ++origem; };
    l.Q_TituloPagar.Edit();
    EXPECT_EQ(origem, 1);
    EXPECT_EQ(l.Q_TituloPagar.FieldByName("SITUACAO").AsString(), "Vistado");
    EXPECT_EQ(l.Q_TituloPagar.FieldByName("SITUACAO_APROVACAO").AsString(), "V");
    EXPECT_EQ(l.Q_TituloPagar.FieldByName("DATA_VENCIMENTO").AsDate(), hoje.addDays(9));
    EXPECT_EQ(l.Q_TituloPagar.FieldByName("VALOR_LIQUIDO").DisplayFormat, "##,###,##0.00");
}

TEST_F(RegrasTest, DeleteRefusals)
{
    exec("UPDATE orvik.config_orvik SET aprovacao_pagamento = 1");
    Titulo(80, 1, 11, "APROVADO", hoje);
    Titulo(81, 1, 11, "VISTADO", hoje);
    Titulo(82, 1, 11, "REPROVADO", hoje);
    Titulo(83, 1, 11, "NOTA", hoje, "origem = 'M'");
    // Title 80 carries both a visa and an approval, and the approval's message must win. Title 83
    // has neither, so only its origin can stop the deletion.
    exec("INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo) VALUES "
         "(80, 'V'), (80, 'A'), (81, 'V'), (82, 'R')");
    auto &l = Entra();
    // Returns the refusal, or an empty text when the deletion went through. The updates are
    // applied and committed inside the try, so a refusal raised at either stage is caught the same
    // way.
    const auto exclui = [&](int chave) -> QString {
        l.Abre(chave, 0);
        orvik::MessageScript script;
        try {
            l.Q_TituloPagar.Delete();
            l.Q_TituloPagar.ApplyUpdates();
            l.Q_TituloPagar.CommitUpdates();
        } catch (const orvik::AbortException &) {
            return script.texts().join(" | ");
        }
        return {};
    };
    EXPECT_EQ(exclui(80), "Atenção! Não é permitido excluir um título já aprovado!");
    EXPECT_EQ(exclui(81), "Atenção! Não é permitido excluir um título já vistado!");
    EXPECT_EQ(exclui(82), "Atenção! Não é permitido excluir um título reprovado!");
    l.regras.v_origem = "T";   // the list window was shown
    EXPECT_EQ(exclui(83), "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                          "Adiantamentos e Conversão por suas respectivas Telas!");
    // The same title can be deleted once v_origem is no longer "T", so the origin rule depends on
    // where the deletion comes from as well as on the title.
    l.regras.v_origem = "O";
    EXPECT_EQ(exclui(83), "");
    EXPECT_EQ(scalar("SELECT string_agg(CAST(sequencial_titulo_pagar AS varchar), ',' ORDER BY 1) "
                     "FROM orvik_fin.titulo_pagar"),
              "80,81,82");

    exec("UPDATE orvik.config_orvik SET aprovacao_pagamento = 0");
    // With payment approval switched off, the approval stored for title 80 no longer prevents its
    // deletion.
    EXPECT_EQ(exclui(80), "");
}

TEST_F(RegrasTest, AuditWriterFollowsTheConfigurationKey)
{
    // This flag is global to the program, so its value is kept and put back at the end for the
    // tests that follow.
    const bool criada = ::GradeEntradaCriada;
    ::GradeEntradaCriada = true;
    Entra();
    // The value "1" runs first because it must leave the log table empty; the row written under
    // "0" would spoil that count.
    for (const char *ativa : {"1", "0"}) {
        exec(QStringLiteral("UPDATE orvik.config_orvik SET ativa_log_auditoria = %1").arg(ativa));
        QString log = QStringLiteral("Chave: 5; Valor: 10,00");
        // The text is passed as a variable because the writer may change it. With the key at 1 it
        // comes back untouched and no row is stored; with the key at 0 it goes into a row, under
        // the logged-in user, and comes back empty.
        TituloPagarRegras::Registra_Log_Orvik(log, QStringLiteral("&Altera"), QStringLiteral("TF_Titulo_Pagar"));
        if (QLatin1String(ativa) == "1") {
            EXPECT_EQ(log, "Chave: 5; Valor: 10,00");
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik.log_orvik"), "0");
        } else {
            EXPECT_EQ(log, "");
            EXPECT_EQ(scalar("SELECT usuario || '/' || form || '/' || action || '/' || observacao FROM orvik.log_orvik"),
                      "comprador/TF_Titulo_Pagar/&Altera/Chave: 5; Valor: 10,00");
        }
    }
    ::GradeEntradaCriada = criada;
}

} // namespace
