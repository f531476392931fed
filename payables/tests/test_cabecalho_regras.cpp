// Exit rules of the title's header on the title query's row.
#include "TituloPagarFixture.h"

#include "framework/db/Errors.h"
#include "framework/ui/Messages.h"
#include "payables/TituloPagarCabecalhoRegras.h"

using payables::TituloPagarCabecalhoRegras;
using payables::testing::TituloPagarTest;

namespace {

// Each test puts title 95 in edit through Edita, writes a field on the query's row, runs one exit
// rule through Sai and reads the row back with s. A rule refuses by throwing AbortException after
// showing its message, and Sai turns that into a string to compare. Edita has to come first,
// because it creates the rules object that Sai and the callbacks use. What a rule asks of the
// editor, such as focus, a label and mask or a lock, arrives in lambdas that record it in locals
// of the test.
class CabecalhoTest : public TituloPagarTest {
protected:
    // Title 95 opened and put in edit, with the header rules on it.
    orvik::Query &Edita(const QString &extra = {})
    {
        Titulo(95, 1, 11, "H", hoje.addDays(10), extra);
        auto &l = Entra();
        l.Abre(95, 0);
        l.Q_TituloPagar.Edit();
        regras = std::make_unique<TituloPagarCabecalhoRegras>(l.Q_TituloPagar);
        return l.Q_TituloPagar;
    }

    // Runs an exit rule; the texts shown when it refused, "" when it passed.
    QString Sai(void (TituloPagarCabecalhoRegras::*regra)())
    {
        // A new script for each call keeps the texts of one rule apart from those of the call
        // before.
        orvik::MessageScript script;
        try {
            (regras.get()->*regra)();
        } catch (const orvik::AbortException &) {
            // Only AbortException counts as a refusal. Any other exception leaves Sai and fails
            // the test.
            return script.texts().join(" | ");
        }
        // A rule that shows a text but does not abort gets this prefix, so a mere warning cannot
        // match the expected text of a refusal.
        return script.texts().isEmpty() ? QString() : "passed after " + script.texts().join(" | ");
    }

    QString s(const char *campo) { return lista->Q_TituloPagar.FieldByName(campo).AsString(); }

    std::unique_ptr<TituloPagarCabecalhoRegras> regras;
};

TEST_F(CabecalhoTest, SupplierMustBeActiveAndNotBlocked)
{
    // Supplier 105 is active (situacao 'A'), so its refusal can come only from bloqueado = 1.
    exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, situacao, bloqueado, id_entidade) "
         "VALUES (105, 'Bloqueado', 'A', 1, 1)");
    orvik::Query &q = Edita();
    int focos = 0;
    regras->editor.FocaFornecedor = [&focos] { ++focos; };
    const struct {
        int codigo;
        const char *mensagem;
        // The name is compared after refusals too: 102 and 105 are refused, yet their names must
        // already be on the row. Code 101 follows 105, so an empty name there shows that
        // "Bloqueado" was cleared.
        const char *nome;
    } cases[] = {
        {104, "", "Favorecido Dois"},
        {102, "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
         "Entidade Inativa"},
        {105, "Não é possível realizar esta operação com um fornecedor bloqueado", "Bloqueado"},
        {101, "", ""},   // not active: the name is cleared, not refused here
        {999, "", ""},
    };
    for (const auto &c : cases) {
        q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(c.codigo);
        EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiFornecedor), QString::fromUtf8(c.mensagem)) << c.codigo;
        EXPECT_EQ(s("RAZAO_SOCIAL_FORNECEDOR"), QString::fromUtf8(c.nome)) << c.codigo;
    }
    // The counter runs over all five codes, so just one of them may send the focus back to the
    // supplier.
    EXPECT_EQ(focos, 1);
}

TEST_F(CabecalhoTest, CompanySpeciesNumberAndContract)
{
    // Contracts 8 and 9 both have no supplier and differ in their type: 8 has type 1 ('FO'), 9 has
    // type 2 ('XX'). That difference alone makes 9 refused.
    exec("INSERT INTO orvik_fin.tipo_contrato (id_tipo_contrato, descricao, tipo, codigo_fornecedor_tit) VALUES "
         "(1, 'Insumos', 'FO', 104), (2, 'Outro', 'XX', NULL);"
         "INSERT INTO orvik_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES "
         "(7, 1, 103), (8, 1, NULL), (9, 2, NULL)");
    orvik::Query &q = Edita();

    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(3);
    EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiEmpresa), "Empresa não permitida!");
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
    EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiEmpresa), "");
    EXPECT_EQ(s("RAZAO_SOCIAL_EMPRESA"), "Frigorífico Dois");
    q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(3);
    EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiLocal), "Empresa não permitida!");

    const char *especie = "Espécie de título não permitida para o usuário! Por favor, verifique!";
    // An empty code is refused like a forbidden or unknown one, and each refusal must blank both
    // the code and its description.
    for (const char *codigo : {"TIT", "", "ZZZ"}) {
        q.FieldByName("CODIGO_ESPECIE").SetAsString(codigo);
        EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiEspecie), especie) << codigo;
        EXPECT_EQ(s("CODIGO_ESPECIE"), "");
        EXPECT_EQ(s("DESCRICAO_ESPECIE_TITULO"), "");
    }
    q.FieldByName("CODIGO_ESPECIE").SetAsString("NF");
    EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiEspecie), "");
    EXPECT_EQ(s("DESCRICAO_ESPECIE_TITULO"), "Nota");

    // Both ordinal signs become a dot: "Nº 12ª" turns into "N. 12.".
    q.FieldByName("NUMERO_TITULO").SetAsString(QString::fromUtf8("Nº 12ª"));
    regras->SaiNumero();
    EXPECT_EQ(s("NUMERO_TITULO"), "N. 12.");

    // Contracts: one of another supplier is refused; one without supplier passes for any.
    q.FieldByName("ORIGEM").SetAsString("T");
    const struct {
        int contrato;
        const char *mensagem;
    } contratos[] = {{7, "Este contrato não pertence a este fornecedor !"}, {8, ""},
                     {9, "Este contrato não pertence a este fornecedor !"}};
    for (const auto &c : contratos) {
        q.FieldByName("ID_CONTRATO").SetAsInteger(c.contrato);
        EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiContrato), c.mensagem) << c.contrato;
    }
}

TEST_F(CabecalhoTest, FavouredPartyAndCollectionPlace)
{
    orvik::Query &q = Edita();
    QString rotulo, mascara;
    regras->editor.DocumentoFavorecido = [&](const QString &r, const QString &m) { rotulo = r; mascara = m; };
    // The digits are joined to their numbers with a hyphen, so digit 1 gives agency "10-1" and
    // digit 9 gives account "20-9". Person type 'F' selects the CPF label and the mask set in
    // config_orvik below.
    exec("UPDATE orvik_fin.conta_corrente_entidade SET tipo_pessoa_favorecido = 'F', digito_agencia = '1', "
         "digito_conta = '9' WHERE id_conta_corrente_entidade = 50");
    exec("UPDATE orvik.config_orvik SET mascara_cpf = '999.999.999-99;0;_'");
    q.FieldByName("CODIGO_FAVORECIDO").SetAsInteger(103);
    EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiFavorecido), "");
    EXPECT_EQ(s("RAZAO_FAVORECIDO"), "Favorecido Um");
    EXPECT_EQ(s("CODIGO_AGENCIA_FAV"), "10-1");
    EXPECT_EQ(s("CONTA_CORRENTE_FAV"), "20-9");
    EXPECT_EQ(rotulo, "CPF");
    EXPECT_EQ(mascara, "999.999.999-99;0;_");

    // The row still holds "Favorecido Um" from code 103, so the empty name expected below proves
    // that a refusal clears it.
    q.FieldByName("CODIGO_FAVORECIDO").SetAsInteger(101);
    EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::SaiFavorecido), "Favorecido inválido, ou não ativo no Sistema!");
    EXPECT_EQ(s("RAZAO_FAVORECIDO"), "");

    q.FieldByName("CODIGO_FORNECEDOR").Clear();
    EXPECT_EQ(Sai(&TituloPagarCabecalhoRegras::ExigeFornecedor), "Informe o Fornecedor!");

    // Origin M: the user's collection place for the company locks Local.
    exec("INSERT INTO orvik_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local) "
         "VALUES (1, 'COMPRADOR', 2)");
    bool travado = false;
    regras->editor.TravaLocal = [&travado](bool t) { travado = t; };
    q.FieldByName("ORIGEM").SetAsString("M");
    // Local starts at 0, so the 2 read afterwards can come only from the user's row for company 1.
    q.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsInteger(0);
    regras->AplicaLocalCobrancaUsuario();
    EXPECT_TRUE(travado);
    EXPECT_EQ(s("CODIGO_EMPRESA_LOCAL"), "2");
    EXPECT_EQ(s("RAZAO_SOCIAL_LOCAL"), "Frigorífico Dois");
    // Company 2 has no row for the user. The rule must call TravaLocal with false here, as travado
    // is still true from the call before.
    q.FieldByName("CODIGO_EMPRESA").SetAsInteger(2);
    regras->AplicaLocalCobrancaUsuario();
    EXPECT_FALSE(travado);
}

} // namespace
