// The sanitary certificate and transit guide print of a standalone outgoing
// note: the form's parameters, its refusals, the page of each plant's layout,
// the layout routine found in the registry and the generic totals block
// compared with golden pages, the shared steps, and the e-document window's
// opener printing the note of each NF-e it is handed.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/RDprint.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "notes_out/certificado/CertificadoInspecao.h"
#include "notes_out/avulsa/JanelasNotasSaida.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/certificado/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimeEdit>

using namespace orvik;
using notes_out::certificado::ContextoCertificado;
using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

namespace {

// The configuration row of SetUp stores this name with a blank on each side, while the routine is
// registered here without them, so the tests that print a certificate also need the configured
// name to be trimmed before the registry is searched.
const char *const kRotinaCertificado = "ex_teste_certificado";
const char *const kRotinaGuia = "ex_teste_guia";

// A plant's layout as an installation registers it: the product lines from
// line 10, the totals, the consignee test on every row, then the block of `totais`.
void ImprimeProdutos(Form &f, void (Form::*totais)())
{
    // Takes the totals block as a pointer to member, so one product loop serves the block of each
    // plant. It expects the form's job to be open and Q_Relatorio to hold the note's products,
    // which is the state a layout routine is called in.
    Query &q = *f.Q_Relatorio;
    f.LinIni = f.Lin = 10;
    f.Col = 0;
    f.NumeroSifLayout = QStringLiteral("4321");
    q.First();
    // The first consignee and destination have to be stored before the loop, because
    // VerificaDiversos compares each row with them; left empty, they would differ from a filled
    // row and make the note look like one with several consignees.
    f.Consignatario_Ini = q.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    f.Destino_Ini = q.FieldByName(QStringLiteral("DESTINO")).AsString();
    for (; !q.Eof(); q.Next()) {
        f.VerificaDiversos();
        f.RDprint1->Print(f.Lin, f.Col + 2, q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), report::RDprint::Cpi17);
        f.RDprint1->Print(f.Lin, f.Col + 50, q.FieldByName(QStringLiteral("NATUREZA_VOLUME")).AsString(), report::RDprint::Cpi17);
        f.RDprint1->Print(f.Lin, f.Col + 70, q.FieldByName(QStringLiteral("QUANTIDADE")).AsString(), report::RDprint::Cpi17);
        f.RDprint1->Print(f.Lin, f.Col + 85, q.FieldByName(QStringLiteral("PESO")).AsString(), report::RDprint::Cpi17);
        // The sums are added to the form's own fields and not cleared here, so they must start at
        // zero. For note 100 the rows are 15 / 150.5 and 2 / 30, which gives a quantity of 17 and
        // a weight of 180.5, the "17,00" and "180,500" the page tests look for.
        f.Total_Quantidade += q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        f.Total_Peso += q.FieldByName(QStringLiteral("PESO")).AsFloat();
        ++f.Lin;
    }
    // The loop leaves the query past its last row; going back to the first gives the totals block
    // a current row to read fields from.
    q.First();
    (f.*totais)();
}

// Shared ground of the tests: SetUp loads the data, a test opens the form with Abre, chooses the
// document kind and prints with Imprime, then reads the result through Pagina and Em. `form` holds
// the one open form, and a test that frees it early must set it back to null, or TearDown would
// free it a second time.
class Certificado : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The rows are chosen in contrasting pairs. Both companies have a note numbered 5001 (keys
        // 100 and 200), so a search by number instead of key would show. Company 2 leaves its
        // certificate parameters null to bring out the defaults, product 11 has neither
        // certificate description nor COMESTIVEL, note 102 has status 'P' where the others have
        // 'I', and NF-e 902 has no outgoing note.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, endereco, cidade, uf, sif)
  VALUES (1, 'Frigorifico Norte', 'Planta Dourados', 'Rodovia 163', 'Dourados', 'MS', '1234'),
         (2, 'Frigorifico Sul', 'Planta Sul', 'Rua Sul', 'Pelotas', 'RS', '999');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);
INSERT INTO orvik.config_orvik (ativa_log_auditoria, imprime_certificado_inspecao, imprime_guia_transito)
  VALUES (0, ' ex_teste_certificado ', 'ex_teste_guia');
INSERT INTO orvik_ven.parametros (codigo_empresa, serie_certificado, graus_certificado, vias_certificado,
       informar_numero_sif, imprime_dados_certificado)
  VALUES (1, 'A', '-18', 2, 1, 1), (2, NULL, NULL, NULL, 0, 0);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, cidade, uf)
  VALUES (60, 'Mercado Central', 'Central', 'Rua das Flores', '10', 'Campo Grande', 'MS');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado, especie_volume, comestivel)
  VALUES (10, 110, 'Carne bov', 'CARNE BOVINA RESFRIADA', 'CAIXAS', 1),
         (11, 111, 'Sebo', NULL, 'TAMBOR', NULL);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, situacao, codigo_cliente,
       data_emissao, marca, origem)
  VALUES (100, 1, 5001, '1', 'I', 60, DATE '2024-03-05', 'LSK', 'M'),
         (101, 1, 5002, '1', 'I', 60, DATE '2024-03-06', NULL, 'M'),
         (102, 1, 5003, '1', 'P', 60, DATE '2024-03-06', NULL, 'M'),
         (200, 2, 5001, '1', 'I', 60, DATE '2024-03-05', NULL, 'M');
-- Note 5001: two lines of the edible product (one row) and a service line without product.
INSERT INTO orvik_mat.item_nota_servico (sequencial_nota_saida, sequencial_produto, descricao, codigo_unidade_medida,
       quantidade, peso)
  VALUES (100, 10, 'Carne bov', 'KG', 10, 100), (100, 10, 'Carne bov', 'KG', 5, 50.5),
         (100, NULL, 'Paletes', 'UN', 2, 30),
         (101, 11, 'Sebo', 'KG', 4, 400), (102, 10, 'Carne bov', 'KG', 1, 10), (200, 11, 'Sebo', 'KG', 1, 10);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota_saida, numero_documento)
  VALUES (900, 1, 100, 5001), (901, 1, 101, 5002), (902, 1, NULL, 7000);
)SQL");
        // Company 1 stays the connection's current company for the whole test, even when Abre is
        // given company 2 as the context.
        database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
    }

    void TearDown() override
    {
        // The registry outlives a test, and the routines capture the fixture and local variables
        // by reference. Replacing them with empty ones keeps a later test from calling into
        // objects that are gone, and gives back the "no routine" state that the refusal and page
        // tests depend on.
        for (const char *nome : {kRotinaCertificado, kRotinaGuia, "ex_impressao_guia_transito_tarbe"})
            plugin::RegistraRotinaImpressao(QString::fromLatin1(nome), {});
        // The form goes before the base fixture is torn down; null means that the test has freed
        // it already or opened none.
        if (form)
            form->Free();
        FormsTest::TearDown();
    }

    // The form over `nota` of company 1, shown, its job writing to a file.
    Form &Abre(double nota = 100, int empresa = 1)
    {
        // The pointer is overwritten, so a form opened earlier has to be freed by the test first.
        // The context is set before the form is shown because showing it loads the company's
        // parameters.
        form = CreateForm<Form>();
        form->DefineContexto({nota, empresa, QStringLiteral("Dourados"), QStringLiteral("Frigorifico Norte")});
        orvik::testing::ativa(form);
        // With the print manager off and the port pointing to a file in the temporary folder, the
        // job ends in a file whose existence a test can check, and no printer is needed.
        form->RDprint1->UsaGerenciadorImpr = false;
        form->RDprint1->PortaComunicacao = dir.filePath("lpt1.prn");
        return *form;
    }
    // "&Imprime" with the document kind (0 guide, 1 certificate).
    void Imprime(int tipo)
    {
        // Choosing the kind first matters: the group starts at -1, and a click in that state only
        // brings the "Informe o tipo de Documento" message.
        form->rgTipoDocumento->SetItemIndex(tipo);
        form->B_Imprime->Click();
    }
    // The page image separates pages by form feeds and lines by CR LF. Only the first page is
    // returned; without one, the result is a list with a single empty string.
    QStringList Pagina() const { return form->RDprint1->PageImage().split(u'\f').value(0).split(QStringLiteral("\r\n")); }
    static QString Em(const QStringList &pagina, int linha, int coluna, int tamanho)
    {
        return pagina.value(linha - 1).mid(coluna - 1, tamanho);
    }

    Form *form = nullptr;
    QTemporaryDir dir;
};

// Compares a company with every parameter filled in with one whose parameters are null: the latter
// must show series "1", "0" degrees and 3 copies. Its SIF box is switched off, so the box is
// hidden and its text empty as well.
TEST_F(Certificado, ShowTakesTheCompanysParametersAndShowsTheSifOnlyWhenAsked)
{
    struct Caso {
        int empresa;
        QString serie, graus;
        double vias;
        bool sifVisivel;
        QString sif;
    };
    for (const Caso &c : {Caso{1, "A", "-18", 2, true, "1234"}, Caso{2, "1", "0", 3, false, ""}}) {
        SCOPED_TRACE(c.empresa);
        Form &f = Abre(100, c.empresa);
        EXPECT_EQ(f.windowTitle(), "Parâmetros de Impressão do Certificado / Guia");
        EXPECT_EQ(f.edSerie->Text(), c.serie);
        EXPECT_EQ(f.edGrau1->Text(), c.graus);
        EXPECT_EQ(f.edGrau2->Text(), "GRAUS");
        EXPECT_EQ(f.edVias->Value(), c.vias);
        EXPECT_EQ(f.EdtSif->isVisible(), c.sifVisivel);
        EXPECT_EQ(f.LblSIF->isVisible(), c.sifVisivel);
        // The SIF of the connection's current company (1), not of the parameters' company.
        EXPECT_EQ(f.EdtSif->Text(), c.sif);
        // No kind is preselected, so the user has to choose one before printing.
        EXPECT_EQ(f.rgTipoDocumento->ItemIndex(), -1);
        if (c.empresa == 1)
            orvik::testing::SavePicture(&f, QStringLiteral("certificado_parametros"));
        f.Free();
        form = nullptr;
    }
}

// Goes through the refusals in the order in which a print can meet them: no kind chosen, no
// products, no routine for the configured name. Each of the first two blocks has its own
// MessageScript, so a message is counted only for the step that caused it.
TEST_F(Certificado, RefusalsPrintNothingAndLeaveTheJobClosed)
{
    {
        MessageScript msgs;
        Abre();
        form->B_Imprime->Click();
        EXPECT_EQ(msgs.texts(), QStringList{"Informe o tipo de Documento para imprimir!"});
        EXPECT_FALSE(form->RDprint1->IsOpen());
        form->Free();
        form = nullptr;
    }
    {
        // A note that is not issued has nothing to print.
        MessageScript msgs;
        Abre(102);
        Imprime(1);
        EXPECT_EQ(msgs.texts(), QStringList{"Não há produtos para imprimir!"});
        EXPECT_EQ(form->RDprint1->PageCount(), 0);
        form->Free();
        form = nullptr;
    }
    // Configured names that no routine was registered under: each kind's message; the
    // form prints afterwards once a routine is there, so its job was closed.
    MessageScript msgs;
    // Both kinds are tried on the same form without reopening it. If the first failure left the
    // job open, the second attempt and the successful print further down would start from a wrong
    // state.
    Abre();
    Imprime(0);
    Imprime(1);
    EXPECT_EQ(msgs.texts(), (QStringList{"Não foi possível executar a impressão da(s) guia(s) de transito!",
                                         "Não foi possível executar a impressão do(s) certificado(s) sanitário!"}));
    EXPECT_FALSE(form->RDprint1->IsOpen());
    EXPECT_FALSE(QFile::exists(dir.filePath("lpt1.prn")));
    int chamadas = 0;
    double chave = 0;
    // Registered only now, with the form already open, so the name has to be looked up at the time
    // of printing. The counter and the key show that the routine runs once and receives the note's
    // key (100), not its number (5001).
    plugin::RegistraRotinaImpressao(kRotinaCertificado, [&](QObject &f, double nota) {
        ++chamadas;
        chave = nota;
        EXPECT_EQ(&f, form);
        ImprimeProdutos(*form, &Form::ImprimeTotaisCertificadoSanitario);
    });
    Imprime(1);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(chave, 100);
    EXPECT_FALSE(form->RDprint1->IsOpen());
    // The same file was checked as absent after the two failures, so it can only come from this
    // successful job.
    EXPECT_TRUE(QFile::exists(dir.filePath("lpt1.prn")));
}

// Checks lines, columns, lines per inch and character pitch for each layout name. "ex_sem_tabela"
// has no page of its own and shows the default of each kind: 44 by 136 for the guide, 44 by 142
// for the certificate. The kxw_beef guide depends on the product too: note 100 is edible and gets
// 63 by 140 at 8 lines per inch, note 101 has a null COMESTIVEL and falls to the default.
TEST_F(Certificado, EachLayoutKeySetsItsPage)
{
    struct Caso {
        int tipo;
        const char *chave;
        double nota;
        int linhas, colunas, lpp, cpi;
    };
    // Nothing registered: the page is set before the routine is looked up.
    const Caso casos[] = {
        {0, "ex_sem_tabela", 100, 44, 136, 6, 17},
        {0, "ex_impressao_guia_transito_tamiva_para", 100, 51, 136, 6, 17},
        {0, "ex_impressao_guia_transito_brenhof", 100, 57, 155, 8, 20},
        {0, "ex_impressao_guia_transito_trevanta", 100, 64, 160, 8, 17},
        {0, "ex_impressao_guia_transito_kxw_beef", 100, 63, 140, 8, 17},   // edible
        {0, "ex_impressao_guia_transito_kxw_beef", 101, 44, 136, 6, 17},   // not edible
        {1, "ex_sem_tabela", 100, 44, 142, 6, 17},
        {1, "ex_impressao_certificado_sanitario_aldevina", 100, 51, 142, 6, 17},
        {1, "ex_impressao_certificado_sanitario_quirel", 100, 57, 155, 8, 20},
        {1, "ex_impressao_certificado_sanitario_wqz_alimentos", 100, 48, 136, 6, 17},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.chave) + " " + std::to_string(c.nota));
        // The setting is changed before a new form is opened, so page values left by the previous
        // case cannot satisfy this one.
        exec(QStringLiteral("UPDATE orvik.config_orvik SET %1 = '%2'")
                 .arg(c.tipo == 0 ? "imprime_guia_transito" : "imprime_certificado_inspecao", c.chave));
        MessageScript msgs;
        Form &f = Abre(c.nota);
        Imprime(c.tipo);
        // The one message is the missing routine's; a second one would mean that the print stopped
        // for some other reason.
        EXPECT_EQ(msgs.texts().size(), 1);
        EXPECT_EQ(f.RDprint1->TamanhoQteLinhas, c.linhas);
        EXPECT_EQ(f.RDprint1->TamanhoQteColunas, c.colunas);
        EXPECT_EQ(f.RDprint1->TamanhoQteLPP, c.lpp);
        EXPECT_EQ(f.RDprint1->FonteTamanhoPadrao, c.cpi);
        f.Free();
        form = nullptr;
    }
}

// Calls the test directly, with no job open, and changes the context on a form already shown, so
// the note must be read from the current context at each call. Note 200 gives 0 because its
// product's COMESTIVEL is null.
TEST_F(Certificado, TheEdibleTestReadsTheNoteByItsKey)
{
    // Company 2's note 5001 holds only a product that is not edible.
    Form &f = Abre(100);
    EXPECT_EQ(f.VerificaProdutoComestivelNaoComestivel(), 1);
    f.DefineContexto({200, 2, {}, {}});
    EXPECT_EQ(f.VerificaProdutoComestivelNaoComestivel(), 0);
    // The script has to exist before the call that throws, since the message appears before the
    // AbortException leaves the method.
    MessageScript msgs;
    f.DefineContexto({999, 1, {}, {}});
    EXPECT_THROW(f.VerificaProdutoComestivelNaoComestivel(), AbortException);
    EXPECT_EQ(msgs.texts(), QStringList{"Não há produtos para imprimir!"});
}

// The certificate's routine stays the same and only the guide's configured name changes, yet the
// certificate then receives another result set, one with CODIGO_PRODUTO_SIF. The test tells the
// two apart by that column.
TEST_F(Certificado, TheSecondGuideKeySwitchesCertificatesToTheStatementBySif)
{
    QStringList chaves;
    plugin::RegistraRotinaImpressao(kRotinaCertificado, [&](QObject &, double) {
        Query &q = *form->Q_Relatorio;
        // FindField gives null for a column that the result set lacks, recorded as "-". That keeps
        // a missing column apart from an empty value, which the service line has because it has no
        // product.
        for (q.First(); !q.Eof(); q.Next())
            chaves << (q.FindField(QStringLiteral("CODIGO_PRODUTO_SIF")) ? q.FieldByName(QStringLiteral("CODIGO_PRODUTO_SIF")).AsString()
                                                                          : QStringLiteral("-"));
    });
    Abre();
    Imprime(1);
    EXPECT_EQ(chaves, (QStringList{"-", "-"}));
    chaves.clear();
    exec("UPDATE orvik.config_orvik SET imprime_guia_transito = 'ex_impressao_guia_transito_tarbe'");
    // The form was not reopened after the update, so the new name must be read when printing.
    // "110/1234" is the product's code followed by company 1's SIF.
    Imprime(1);
    // Ordered by description: the certificate's description of the product, then the service line.
    EXPECT_EQ(chaves, (QStringList{"110/1234", ""}));
}

// Runs four totals blocks through the same guide routine and checks three things in each: that the
// block stays within its own lines, that its texts are there, and that the texts of other variants
// are not.
TEST_F(Certificado, TheOtherLayoutsPrintTheirBlockWithinTheirLines)
{
    // The guide routine prints through the block under test; the note's emission date is 05/03/2024.
    void (Form::*bloco)() = nullptr;
    // `bloco` is captured by reference, so this single registration prints whichever block the
    // loop last put there. It is null until then and must be set before Imprime.
    plugin::RegistraRotinaImpressao(kRotinaGuia, [&](QObject &, double) { ImprimeProdutos(*form, bloco); });
    const QDate hoje = QDate::currentDate();
    struct Caso {
        const char *nome;
        void (Form::*bloco)();
        int dados;                 // IMPRIME_DADOS_CERTIFICADO
        const char *origemDigitada;
        int primeira, ultima;      // the lines the block may use
        QStringList esperados;     // texts the page must hold
        QStringList ausentes;      // texts it must not
    };
    // Castelmor takes its date from the note (05 and 2024) and prints the typed "Curral 7" in
    // place of the company's trade name; the other cases leave the origin blank and expect today's
    // year. Lustek-Porvalentia prints the year with two digits at the end of a line, hence the
    // line break in the expected text and the four-digit year among the absent ones.
    const Caso casos[] = {
        {"Castelmor", &Form::ImprimeTotaisGuiaTransitoCastelmor, 0, "Curral 7", 24, 35,
         {"CASTELMOR - S.I.F.: 4321", "Curral 7 - S.I.F 1234", "05", "2024", "180,500"},
         {"LUSTEK", "Planta Dourados - S.I.F"}},
        {"Trevanta, without the company's data", &Form::ImprimeTotaisGuiaTransitoTrevanta, 0, "", 38, 51,
         {"Planta Dourados - S.I.F 1234", "-18 GRAUS", hoje.toString("yyyy")},
         {"180,500", "17,00", "LUSTEK"}},
        {"Trevanta, with the company's data", &Form::ImprimeTotaisCertificadoSanitarioTrevanta, 1, "", 38, 51,
         {"Frigorifico Norte", "Rodoviario - "},
         {"Planta Dourados - S.I.F", "180,500"}},
        {"Lustek-Porvalentia", &Form::ImprimeTotaisGuiaTransitoLustekPorvalentia, 1, "", 24, 34,
         {"LUSTEK", "Planta Dourados - S.I.F 1234", hoje.toString("yy") + "\n"},
         {"S.I.F. 4321", hoje.toString("yyyy")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        bloco = c.bloco;
        exec(QStringLiteral("UPDATE orvik_ven.parametros SET imprime_dados_certificado = %1 WHERE codigo_empresa = 1").arg(c.dados));
        Form &f = Abre();
        // Typed after the form is shown, as a user would do it, so that loading the form does not
        // come after the typed value.
        f.edtEstabelecimentoOrigem->SetText(QString::fromUtf8(c.origemDigitada));
        Imprime(0);
        const QStringList pagina = Pagina();
        // Below the product lines (10 and 11), only the block's lines hold text.
        for (int linha = 12; linha <= pagina.size(); ++linha) {
            if (linha < c.primeira || linha > c.ultima) {
                EXPECT_TRUE(pagina.value(linha - 1).trimmed().isEmpty()) << "line " << linha;
            }
        }
        // The extra line break closes the last line too, so a text expected at the end of a line
        // is found even if that line is the last one.
        const QString texto = pagina.join(u'\n') + u'\n';
        for (const QString &e : c.esperados)
            EXPECT_TRUE(texto.contains(e)) << e.toStdString();
        for (const QString &a : c.ausentes)
            EXPECT_FALSE(texto.contains(a)) << a.toStdString();
        f.Free();
        form = nullptr;
    }
}

// Opening the note window makes F_Nota_Avulsa point to its list, and a form that was given no
// context takes note and company from there. City and company name have no such source and stay
// empty.
TEST_F(Certificado, WithoutAContextTheStandaloneListsNoteAndCompany)
{
    notes_out::avulsa::JanelaNotaAvulsa janela(nullptr, 1, 101, false);
    ASSERT_EQ(F_Nota_Avulsa, &janela.Lista());
    ASSERT_FALSE(janela.Lista().Q_Nota_Saida->IsEmpty());
    form = CreateForm<Form>();
    orvik::testing::ativa(form);
    const ContextoCertificado c = form->Contexto();
    EXPECT_EQ(c.notaSaida, 101);
    EXPECT_EQ(c.empresa, 1);
    EXPECT_TRUE(c.cidade.isEmpty());
    EXPECT_TRUE(c.razaoSocial.isEmpty());
    EXPECT_EQ(form->edSerie->Text(), "A");   // the list's company's parameters
    // Freed here and not in TearDown, because `janela` is destroyed at the end of the test body
    // and the form would otherwise outlive the list it reads from.
    form->Free();
    form = nullptr;
}

// The golden page of the generic certificate under "METODO_C" with the
// company's data and under another profile without them; the date line (34)
// is compared item by item, as it prints today's date.
class PaginaCertificado : public Certificado, public ::testing::WithParamInterface<const char *> {};

// Prints the same note under each profile and compares the whole page with that profile's stored
// text. The stored pages depend on the data of SetUp and on the values typed below, so a change to
// either one changes the expected page.
TEST_P(PaginaCertificado, MatchesTheGoldenPage)
{
    const QString perfil = QString::fromLatin1(GetParam());
    exec(QStringLiteral("UPDATE orvik.config_orvik SET calculo_faturamento = '%1'").arg(perfil));
    // The other profile without the company's data, so that its page shows the shipping items on their own.
    if (perfil != QLatin1String("METODO_C"))
        exec("UPDATE orvik_ven.parametros SET imprime_dados_certificado = 0 WHERE codigo_empresa = 1");
    plugin::RegistraRotinaImpressao(kRotinaCertificado,
                                    [&](QObject &, double) { ImprimeProdutos(*form, &Form::ImprimeTotaisCertificadoSanitario); });
    Form &f = Abre();
    f.edMeioTransporte->SetText(QStringLiteral("Caminhão"));
    orvik::testing::digita(f.edNumeroLacre, QStringLiteral("L-77"));
    f.edHoraLacre->setTime(QTime(14, 30));
    Imprime(1);
    ASSERT_EQ(f.RDprint1->PageCount(), 1);

    const bool metodoC = perfil == QLatin1String("METODO_C");
    const QString arquivo = QStringLiteral(ORVIK_SOURCE_DIR "/notes_out/certificado/tests/data/certificado_%1.txt")
                                .arg(metodoC ? QStringLiteral("metodo_c") : QStringLiteral("padrao"));
    QStringList pagina = Pagina();
    const QString linhaData = pagina.value(33);
    pagina[33] = QString();
    // With the variable set, the comparison that follows reads back what was just written and
    // cannot differ, so such a run says nothing about the page; the new text has to be read
    // through before it is kept.
    if (qEnvironmentVariableIsSet("ORVIK_GRAVA_PAGINAS")) {   // rewriting a golden page after a deliberate change
        QFile gravar(arquivo);
        ASSERT_TRUE(gravar.open(QIODevice::WriteOnly));
        gravar.write(pagina.join(u'\n').toUtf8());
    }
    QFile esperado(arquivo);
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    EXPECT_EQ(pagina, QString::fromUtf8(esperado.readAll()).split(u'\n'));

    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(Em({linhaData}, 1, metodoC ? 94 : 87, 2), hoje.toString("dd"));
    // The month is compared in its transliterated form, as the page holds it, but cut to the
    // length of the original name, so both forms must have the same length.
    EXPECT_EQ(Em({linhaData}, 1, metodoC ? 106 : 97, RetornaNomeMes(hoje.month()).size()),
              f.RDprint1->Transliterate(RetornaNomeMes(hoje.month())));
    EXPECT_EQ(Em({linhaData}, 1, metodoC ? 135 : 122, 4), hoje.toString("yyyy"));
    // The generic certificate prints no city before the date.
    EXPECT_TRUE(linhaData.left(80).trimmed().isEmpty());
}

// "METODO_A" stands for any profile other than "METODO_C"; the test maps it to the "padrao" page.
INSTANTIATE_TEST_SUITE_P(Perfis, PaginaCertificado, ::testing::Values("METODO_C", "METODO_A"));

// Switches off both the SIF box and the company's data, then checks what is left of the origin,
// transport and date lines of the Lustek guide.
TEST_F(Certificado, WithoutTheSifBoxTheOriginEndsAfterItsCaption)
{
    exec("UPDATE orvik_ven.parametros SET informar_numero_sif = 0, imprime_dados_certificado = 0 WHERE codigo_empresa = 1");
    plugin::RegistraRotinaImpressao(kRotinaGuia,
                                    [&](QObject &, double) { ImprimeProdutos(*form, &Form::ImprimeTotaisGuiaTransitoLustek); });
    Form &f = Abre();
    EXPECT_FALSE(f.EdtSif->isVisible());
    Imprime(0);
    const QStringList pagina = Pagina();
    EXPECT_EQ(pagina.value(31).trimmed(), "Planta Dourados - S.I.F");
    // No company data: the transport without its prefix, no NF-e city or name.
    EXPECT_EQ(Em(pagina, 29, 28, 1), " ");
    EXPECT_FALSE(pagina.join(u'\n').contains("Frigorifico Norte S"));
    // The guide (not "METODO_C") prints the company's city before the date.
    EXPECT_EQ(Em(pagina, 34, 60, 25), AlinhaDireita("Dourados", 24) + ",");
}

// Tries the three combinations on one row, whose consignee is "Mercado Central" and destination
// "Campo Grande - MS": only the consignee differs, only the destination differs, both differ. Only
// the last counts as several consignees.
TEST_F(Certificado, SeveralConsigneesAreDecidedOnceAndNeedBothToDiffer)
{
    Form &f = Abre();
    // No print runs here, so the query has to be opened by hand; VerificaDiversos reads the
    // current row.
    f.Q_Relatorio->ParamByName("NOTA_SAIDA").SetAsFloat(100);
    f.Q_Relatorio->Open();
    struct Caso {
        const char *consignatario, *destino;
        bool diversos;
    };
    for (const Caso &c : {Caso{"Outro Mercado", "Campo Grande - MS", false}, Caso{"Mercado Central", "Corumbá - MS", false},
                          Caso{"Outro Mercado", "Corumbá - MS", true}}) {
        SCOPED_TRACE(std::string(c.consignatario) + " / " + c.destino);
        // Clearing the flag lets each case decide afresh; otherwise the first result would hold
        // for all three.
        f.ChecouDiversos = false;
        f.Consignatario_Ini = c.consignatario;
        f.Destino_Ini = c.destino;
        f.VerificaDiversos();
        EXPECT_EQ(f.ImprimeDiversos, c.diversos);
        EXPECT_EQ(f.Consignatario_Fim, "Mercado Central");
        EXPECT_EQ(f.Destino_Fim, "Campo Grande - MS");
        // Decided: later rows change only the last ones.
        f.Consignatario_Ini = f.Consignatario_Fim;
        f.VerificaDiversos();
        EXPECT_EQ(f.ImprimeDiversos, c.diversos);
    }
    // Each control character becomes one blank, so CR LF leaves two; nothing is merged or trimmed,
    // and the blanks at both ends remain.
    EXPECT_EQ(Form::RemoveChar(" a\r\nb\n "), " a  b  ");
}

// Here the opener creates the forms itself and shows them modally, so the fixture's `form` stays
// null and the routine works on the object it is handed.
TEST_F(Certificado, TheWindowsOpenerPrintsTheNoteOfEachNFeItIsHanded)
{
    QStringList impressas;
    plugin::RegistraRotinaImpressao(kRotinaCertificado, [&](QObject &f, double nota) {
        auto &form = dynamic_cast<Form &>(f);
        // Records the note key, the note number from the query and the city of the context, which
        // shows that the opener filled in the context from the NF-e: 900 leads to note 100, number
        // 5001.
        impressas << QStringLiteral("%1 %2 %3").arg(nota).arg(form.Q_Relatorio->FieldByName("NOTAS").AsString(), form.Contexto().cidade);
    });
    ModalScript modal;
    // Plays the user for each dialog that opens: send the job to a file, choose the certificate,
    // print. Closing the dialog with done is what lets the opener return and the loop go on to the
    // next NF-e.
    modal.fallback = [&](QDialog &d) {
        auto &f = dynamic_cast<Form &>(d);
        f.RDprint1->UsaGerenciadorImpr = false;
        f.RDprint1->PortaComunicacao = dir.filePath("lpt1.prn");
        f.rgTipoDocumento->SetItemIndex(1);
        f.B_Imprime->Click();
        d.done(mrOk);
    };
    MessageScript msgs;
    for (double nfe : {900, 901, 902})
        notes_out::certificado::ImprimeCertificadoNotaFiscal(nullptr, nfe);
    EXPECT_EQ(impressas, (QStringList{"100 5001 Dourados", "101 5002 Dourados"}));
    // Two dialogs for three calls: 902 is turned down before any form is shown.
    EXPECT_EQ(modal.shown().size(), 2u);
    // An NF-e without an outgoing note opens nothing.
    ASSERT_EQ(msgs.texts().size(), 1);
    EXPECT_TRUE(msgs.texts().at(0).startsWith("A NF-e 902 não é de uma nota fiscal de saída"));
}

} // namespace
