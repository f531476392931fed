// Schema rules and server functions behind the purchase parameters, the ICMS
// groups and the cash-available report.
#include "framework/testing/DbTest.h"

#include <QString>
#include <QStringList>
#include <libpq-fe.h>
#include <ostream>
#include <vector>

using orvik::testing::DbTest;

// Readable failure messages for text values.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Rows = std::vector<QStringList>;

// Helpers shared by the tests here. rows() and failure() open a connection of their own for one
// call and close it before returning, so they see only what earlier statements have committed, and
// a setting made on their connection ends with the call.
class ParamsDbTest : public DbTest {
protected:
    // Every row of a query, each column as text ("" for null).
    Rows rows(const QString &sql)
    {
        Rows out;
        PGconn *c = PQconnectdb(connInfo().toUtf8().constData());
        // PQconnectdb hands back a connection object even when it could not connect, so it still
        // has to go through PQfinish. The empty result then also stops callers that assert a row
        // count before indexing.
        if (PQstatus(c) != CONNECTION_OK) {
            ADD_FAILURE() << PQerrorMessage(c);
            PQfinish(c);
            return out;
        }
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        // Only a statement that yields a result set counts as success here; a plain INSERT ends in
        // PGRES_COMMAND_OK and would be reported as a failure. An empty result set is fine and
        // gives no rows.
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            ADD_FAILURE() << sql.toStdString() << "\n" << PQerrorMessage(c);
        else
            for (int i = 0; i < PQntuples(r); ++i) {
                QStringList row;
                // PQgetvalue returns an empty string for a null, so null and '' look the same to
                // the tests. The pointer belongs to the result, and fromUtf8 copies the text
                // before PQclear releases it.
                for (int j = 0; j < PQnfields(r); ++j)
                    row << QString::fromUtf8(PQgetvalue(r, i, j));
                out.push_back(row);
            }
        PQclear(r);
        PQfinish(c);
        return out;
    }

    // The database error of a statement expected to fail ("" when it ran).
    QString failure(const QString &sql)
    {
        // Runs outside any explicit transaction, so a statement that succeeds is committed and its
        // effect stays for the checks that follow, while a refused one changes nothing. Tests rely
        // on both.
        PGconn *c = PQconnectdb(connInfo().toUtf8().constData());
        PGresult *r = PQexec(c, sql.toUtf8().constData());
        // Two statuses mean success: PGRES_COMMAND_OK for INSERT, UPDATE or DELETE without
        // RETURNING, and PGRES_TUPLES_OK for queries. The SQLSTATE is returned instead of the
        // message because it does not vary with the server's language.
        const auto st = PQresultStatus(r);
        QString error;
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            error = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        PQfinish(c);
        return error;
    }

    // Three companies in three different states. Tests use company 3 as the one left out: it has
    // no parameters row in the weighing-users test and no permission in the cash-available tests.
    void companies()
    {
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES "
             "(1, 'Frigorífico Um', 'MS'), (2, 'Frigorífico Dois', 'GO'), (3, 'Frigorífico Três', 'MT')");
    }
};

// SQLSTATE codes, compared as text with what failure() returns. Checking the exact code keeps a
// test from passing because the statement broke for another reason, such as a misspelt column.
constexpr const char *kUniqueViolation = "23505";
constexpr const char *kForeignKeyViolation = "23503";

// A new parameters row gets the settings a plant starts with.
TEST_F(ParamsDbTest, NewParametersRowCarriesTheStartingSettings)
{
    companies();
    // Only the company is given, so the values read back below are supplied by the database and
    // not by the statement.
    exec("INSERT INTO orvik_pec.parametros (codigo_empresa) VALUES (1)");
    // Values are compared as text, so the number of decimals matters too: a rate shown as 2.3
    // instead of 2.3000 would fail. The empty string in the last case stands for a setting with no
    // starting value.
    const struct { const char *column; const char *value; } cases[] = {
        {"funrural_pessoa_fisica", "2.3000"},
        {"funrural_pessoa_juridica", "0.0000"},
        {"percent_rebaixamento_lote", "50.00"},
        {"local_recebimento_animais", "Local"},
        {"unidade_medida_nota_entrada", "CB"},
        {"forma_calculo_vencimento", "F"},
        {"dias_limite_abate", "30"},
        {"descricao_funrural", "Desconto"},
        {"destaca_funrural_nota", "1"},
        {"identificacao_empresa_escala", "0"},
        {"forma_impressao_etiqueta", "UN"},
        {"ponto_desclass_cronologia", "CAL"},
        {"modo_classificacao_final", "1"},
        {"validar_cota_metodo", "G"},
        {"tipo_sequencia_abate", "U"},
        {"funrural_pf_senar", "0.0000"},
        {"exibir_resumo_abate_destino", "1"},
        {"exibir_resumo_abate_sexo", "0"},
        {"utiliza_ordem_recebimento_gado", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scalar(QString("SELECT %1 FROM orvik_pec.parametros WHERE codigo_empresa = 1").arg(c.column)),
                  c.value)
            << c.column;
}

// Deleting a company's parameters takes its side lists along, and only its own.
TEST_F(ParamsDbTest, DeletingParametersDeletesTheCompanysLists)
{
    companies();
    // Rows the side lists will point to: entry category 5, supplier 1001, species group 1 and
    // species 1. They are shared by both companies and must exist before the loop below.
    exec("INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (5, 'Compra')");
    exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (1001, 'Fornecedor')");
    exec("INSERT INTO orvik_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'Machos')");
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES (1, 'Boi', 1)");
    // Two companies, so the delete has to tell them apart: company 1 loses its lists and company 2
    // is the control.
    exec("INSERT INTO orvik_pec.parametros (codigo_empresa) VALUES (1), (2)");
    for (int empresa : {1, 2}) {
        const QString e = QString::number(empresa);
        // The company number doubles as the row id, since arg() replaces every %1: company 2
        // inserts (2, 2, 5, 1.101, 2.101, 0). Most inserts in this loop name no columns and so
        // depend on the column order of the tables.
        exec(QString("INSERT INTO orvik_pec.parametros_natureza_operacao VALUES (%1, %1, 5, 1.101, 2.101, 0)").arg(e));
        exec(QString("INSERT INTO orvik_pec.parametros_fundesa VALUES (%1, %1, 1, 0.21)").arg(e));
        // Two rows per company, one tied to a category and one to a supplier. The text 1%1 builds
        // a second id by putting a 1 in front, giving 11 for company 1 and 12 for company 2, so
        // the ids do not collide.
        exec(QString("INSERT INTO orvik_pec.parametros_fundeinfra VALUES (%1, %1, 5, NULL), (1%1, %1, NULL, 1001)").arg(e));
        exec(QString("INSERT INTO orvik_pec.parametros_tfsa VALUES (%1, %1, 1, 0.25, 'A')").arg(e));
        exec(QString("INSERT INTO orvik_pec.parametros_permite_alt_pesagem VALUES (%1, %1, 'usuario%1')").arg(e));
        exec(QString("INSERT INTO orvik_pec.tara_grupo_especie VALUES (%1, 1, 15, %1)").arg(e));
    }
    // Only the parent row is deleted; emptying the lists is left to the database.
    exec("DELETE FROM orvik_pec.parametros WHERE codigo_empresa = 1");

    // A new side list that should go with the parameters has to be added here as well as in the
    // loop above, or its deletion goes unchecked.
    const QStringList lists = {"parametros_natureza_operacao", "parametros_fundesa", "parametros_fundeinfra",
                               "parametros_tfsa", "parametros_permite_alt_pesagem", "tara_grupo_especie"};
    for (const QString &t : lists) {
        // Both halves are needed: the first shows that the lists of company 1 went, the second
        // that the delete did not empty the tables. The second compares with zero because the
        // number of rows per company differs, two in parametros_fundeinfra and one elsewhere.
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_pec." + t + " WHERE codigo_empresa = 1"), "0") << t.toStdString();
        EXPECT_NE(scalar("SELECT count(*) FROM orvik_pec." + t + " WHERE codigo_empresa = 2"), "0") << t.toStdString();
    }
}

// Users allowed to change weighings may be listed before the company's
// parameters are first saved; the other lists need the saved row.
TEST_F(ParamsDbTest, OnlyTheWeighingUsersListPrecedesTheParametersRow)
{
    companies();
    // Company 3 exists but has no parameters row at this point, and the insert must still go
    // through.
    exec("INSERT INTO orvik_pec.parametros_permite_alt_pesagem VALUES (1, 3, 'gerente')");
    // The company itself exists and the statement names no species, so the foreign key error
    // points to the missing parameters row.
    EXPECT_EQ(failure("INSERT INTO orvik_pec.parametros_tfsa (id_parametros_tfsa, codigo_empresa) VALUES (1, 3)"),
              kForeignKeyViolation);
}

// One TFSA rate per species and company.
TEST_F(ParamsDbTest, TfsaAllowsOneRowPerSpeciesAndCompany)
{
    companies();
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi'), (2, 'Vaca')");
    exec("INSERT INTO orvik_pec.parametros (codigo_empresa) VALUES (1), (2)");
    exec("INSERT INTO orvik_pec.parametros_tfsa VALUES (1, 1, 1, 0.25, 'A')");
    // A new id with another rate and type, but the same species and company as row 1: the pair
    // alone causes the refusal, not the primary key.
    EXPECT_EQ(failure("INSERT INTO orvik_pec.parametros_tfsa VALUES (2, 1, 1, 0.30, 'V')"), kUniqueViolation);
    // The same species under company 2 is a different pair. The accepted insert is committed,
    // which lets the last check of this test read row 3 back.
    EXPECT_EQ(failure("INSERT INTO orvik_pec.parametros_tfsa VALUES (3, 2, 1, 0.25, 'A')"), "");
    // The species of a saved row may change as long as the new pair is free; company 1 has no row
    // for species 2 yet.
    EXPECT_EQ(failure("UPDATE orvik_pec.parametros_tfsa SET id_especie_gado = 2 WHERE id_parametros_tfsa = 1"), "");
    EXPECT_EQ(scalar("SELECT tipo FROM orvik_pec.parametros_tfsa WHERE id_parametros_tfsa = 3"), "A");
}

// A group code is unique, whether typed for a new group or by a rename.
TEST_F(ParamsDbTest, IcmsGroupCodeIsUniqueOnInsertAndRename)
{
    // The insert leaves sequencial_grupo_icms out, so the non-empty value read through the view
    // next shows that the database numbers new groups.
    exec("INSERT INTO orvik_ven.grupo_icms (codigo_grupo_icms, descricao) VALUES (10, 'Carne'), (20, 'Miúdos')");
    EXPECT_NE(scalar("SELECT sequencial_grupo_icms FROM orvik_ven.v_grupo_icms WHERE codigo_grupo_icms = 10"), "");
    EXPECT_EQ(failure("INSERT INTO orvik_ven.grupo_icms (codigo_grupo_icms, descricao) VALUES (10, 'Outro')"),
              kUniqueViolation);
    // Code 10 is taken by the first group, so the rename is refused and the second group keeps
    // code 20. That is why the next rename, to the free code 30, still looks for 20.
    EXPECT_EQ(failure("UPDATE orvik_ven.grupo_icms SET codigo_grupo_icms = 10 WHERE codigo_grupo_icms = 20"),
              kUniqueViolation);
    EXPECT_EQ(failure("UPDATE orvik_ven.grupo_icms SET codigo_grupo_icms = 30 WHERE codigo_grupo_icms = 20"), "");
}

// The copy writes a handful of columns; the rest must read as a new item's.
TEST_F(ParamsDbTest, CopiedItemGetsTheDefaultsOfANewItem)
{
    exec("INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (1, 10)");
    // Stands in for the copy: it lists only the columns given explicit values and takes the item
    // number from the sequence within the statement itself.
    exec("INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
         "codigo_natureza_operacao, sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota, reducao, "
         "margem_lucro, reducao_substituicao, icms_interno, anulacao_proporcional) "
         "VALUES (nextval('orvik_ven.sq_item_grupo_icms'), 1, 'FE', 6.101, 2, '000', 12, 0, 0, 0, 0, 0)");
    // None of these columns appears in the insert above, so what comes back is the table's
    // defaults. The order of the names must match the expected list below, which is compared by
    // position.
    const auto r = rows("SELECT motredadrem, forma_difal_consumidor_final, forma_difal_nao_contribuinte, "
                        "tipo_fundo_pobreza_difal, tipo_documento_icmsst_antec, aliquota_interna_dest_difal, "
                        "gerar_titulo_pagar_retencao, possui_excec_simples_nacional, aliquota_destino, "
                        "nao_utilizar_pauta_icms FROM orvik_ven.item_grupo_icms");
    // An ASSERT, because r[0] is read next and an empty result would index past the end.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], QStringList({"9", "N", "U", "G", "G", "0", "0", "0", "0", "0"}));
}

// An item goes with its aggregated taxes, price-list products and benefits;
// a group that still has items is not deleted.
TEST_F(ParamsDbTest, ItemDeletionTakesItsChildRows)
{
    exec("INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (20, 'FECP', 1)");
    exec("INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (1, 10)");
    exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_grupo_icms) "
         "VALUES (1, 10001, 'Carcaça', 1)");
    // Two items in one group: item 1 is deleted below and item 2 shows that its own child rows
    // stay.
    exec("INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms) VALUES (1, 1), (2, 1)");
    for (int item : {1, 2}) {
        const QString i = QString::number(item);
        // The child rows take the number of their item as their own id, so whatever is left after
        // the delete can be traced back to its item.
        exec("INSERT INTO orvik_ven.item_grupo_icms_imposto (id_item_grupo_icms_imposto, sequencial_item_grupo_icms, "
             "codigo_tipo_imposto, ordem) VALUES (" + i + ", " + i + ", 20, 1)");
        exec("INSERT INTO orvik_ven.item_grupo_icms_produto_pauta VALUES (" + i + ", " + i + ", 1)");
        exec("INSERT INTO orvik_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, "
             "sequencial_item_grupo_icms) VALUES (" + i + ", " + i + ")");
    }
    // Tried while both items exist. The refused statement leaves everything in place, which the
    // item delete that follows needs.
    EXPECT_EQ(failure("DELETE FROM orvik_ven.grupo_icms WHERE sequencial_grupo_icms = 1"), kForeignKeyViolation);
    exec("DELETE FROM orvik_ven.item_grupo_icms WHERE sequencial_item_grupo_icms = 1");
    for (const char *t : {"item_grupo_icms_imposto", "item_grupo_icms_produto_pauta", "grupo_icms_beneficio_fiscal"}) {
        // Collecting the item numbers checks count and identity at once: "2" is the one surviving
        // row, "1,2" would mean that the child of item 1 was left behind, and an empty text that
        // both were removed.
        EXPECT_EQ(scalar(QString("SELECT string_agg(CAST(sequencial_item_grupo_icms AS text), ',') FROM orvik_ven.%1").arg(t)),
                  "2") << t;
    }
    // One benefit row is left, so the query yields a single value. The insert did not give
    // beneficio_fiscal, so CP is the column's default.
    EXPECT_EQ(scalar("SELECT beneficio_fiscal FROM orvik_ven.grupo_icms_beneficio_fiscal"), "CP");
}

// The item view carries the descriptions the editors show.
TEST_F(ParamsDbTest, ItemViewDescribesCodes)
{
    companies();
    // The region is stored as 'DE' while the item below is saved with 'de'. The view must still
    // find the description, so the match may not depend on case.
    exec("INSERT INTO orvik_fis.regiao_uf VALUES ('DE', 'Dentro do Estado')");
    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda')");
    exec("INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (5.101, 'Venda de produção')");
    // Three situations with different descriptions, because the item refers to the table three
    // times: '020' as its own, '040' for Simples Nacional and '000' for the final consumer. A
    // lookup joined on the wrong column would show the wrong text.
    exec("INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
         "VALUES ('020', 'Com redução', 1), ('000', 'Tributada', 1), ('040', 'Isenta', 2)");
    exec("INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (4, 'GR', 'Guia')");
    exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (9001, 'SEFAZ MS')");
    // The internal code 9 differs from the account number 2101003, so the test can tell whether
    // the view shows the number people read or the key.
    exec("INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
         "VALUES (9, 1, 2101003, 'ICMS Retido')");
    exec("INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (130, 'Tributos')");
    exec("INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (1, 10)");
    exec("INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
         "sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, empresa_local_retencao, "
         "especie_retencao, fornecedor_retencao, conta_contabil_retencao, objeto_custo_retencao, "
         "cst_simples_nacional, cst_consumidor_final) VALUES (1, 1, 'de', 1, 5.101, '020', 1, 4, 9001, 9, 130, '040', '000')");
    const auto r = rows("SELECT nome, descricao_destino, descricao_categoria, descricao_situacao_tributaria, "
                        "codigo_tipo_tributacao, nome_empresa, codigo_especie, nome_especie, nome_fornecedor, conta, "
                        "nome_conta_contabil, nome_obj_custo, descricao_cst_simples_nacional, "
                        "descricao_cst_consumidor_final FROM orvik_ven.v_item_grupo_icms");
    // Exactly one row for one item: a lookup that matched twice would multiply it, and one that
    // dropped items without a match would lose it.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], QStringList({"Venda de produção", "Dentro do Estado", "Venda", "Com redução", "1",
                                 "Frigorífico Um", "GR", "Guia", "SEFAZ MS", "2101003", "ICMS Retido", "Tributos",
                                 "Isenta", "Tributada"}));
}

// Company permissions answer for the connected (session) user.
TEST_F(ParamsDbTest, CompanyPermissionFollowsTheSessionUser)
{
    companies();
    // The user comprador may use company 1, gerente companies 1 and 2. Nobody gets company 3, and
    // postgres has no row, which makes it the case of a user without permissions.
    exec("INSERT INTO orvik.usuario_empresa VALUES ('comprador', 1), ('gerente', 1), ('gerente', 2)");
    const struct { const char *user; int empresa; const char *expected; } cases[] = {
        {"comprador", 1, "1"}, {"comprador", 2, "0"}, {"gerente", 2, "1"}, {"gerente", 3, "0"}, {"postgres", 1, "0"},
    };
    for (const auto &c : cases) {
        // Both statements travel in one string so that they run in the same session; sent
        // separately, the query could run as another user. The named roles must exist on the
        // server, and the connecting user must be allowed to switch to them.
        EXPECT_EQ(scalar(QString("SET SESSION AUTHORIZATION %1; SELECT orvik.permissao_empresa(%2)")
                             .arg(c.user).arg(c.empresa)),
                  c.expected) << c.user << " " << c.empresa;
        // Puts the original identity back in case the session is used again, so that later
        // statements do not run as the user just tested.
        exec("RESET SESSION AUTHORIZATION");
    }
    // The view has to agree with the function: gerente sees companies 1 and 2. The ORDER BY inside
    // the aggregate fixes the order of the text.
    EXPECT_EQ(scalar("SET SESSION AUTHORIZATION gerente; "
                     "SELECT string_agg(CAST(codigo_empresa AS text), ',' ORDER BY codigo_empresa) "
                     "FROM orvik.empresas_permitidas"), "1,2");
    exec("RESET SESSION AUTHORIZATION");
}

// The formula right needs the role granted to the user himself.
TEST_F(ParamsDbTest, RoleCountsOnlyWhenGrantedDirectly)
{
    // Roles belong to the whole server and not to one database, so their names start with the test
    // database's name to keep them apart from those of other test databases.
    const QString p = databaseName();
    const QString admin = p + "_admin", via = p + "_via", direct = p + "_direct", indirect = p + "_indirect";
    // Builds two paths to the admin role: direct is a member of it, while indirect is a member of
    // via, which in turn is a member of admin. Each role must be created before another can be
    // placed in it.
    exec(QString("CREATE ROLE %1 NOLOGIN; CREATE ROLE %2 NOLOGIN IN ROLE %1; "
                 "CREATE ROLE %3 LOGIN IN ROLE orvik_user, %1; CREATE ROLE %4 LOGIN IN ROLE orvik_user, %2")
             .arg(admin, via, direct, indirect));
    // The name is matched whatever its case. The user indirect gets 0 for admin but 1 for via, the
    // role actually granted to him, and an unknown role gives 0 instead of an error.
    const struct { QString user; QString role; const char *expected; } cases[] = {
        {direct, admin, "1"},
        {direct, admin.toUpper(), "1"},
        {indirect, admin, "0"},
        {indirect, via, "1"},
        {direct, p + "_nao_existe", "0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(scalar(QString("SET SESSION AUTHORIZATION %1; SELECT orvik.usuario_possui_role('%2')")
                             .arg(c.user, c.role)),
                  c.expected) << c.user.toStdString() << " " << c.role.toStdString();
        exec("RESET SESSION AUTHORIZATION");
    }
    // Roles are not removed along with a database, so they are dropped here. The loop uses EXPECT
    // and not ASSERT, so a wrong answer does not skip this step.
    exec(QString("DROP ROLE %1; DROP ROLE %2; DROP ROLE %3; DROP ROLE %4").arg(indirect, direct, via, admin));
}

// The value in force on a date is that of the newest quotation dated on or before it. Before the
// first quotation, or for an index with none, the result is null and reads as empty text.
TEST_F(ParamsDbTest, IndexValueIsTheLatestQuotationUpToTheDate)
{
    exec("INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (10, 'UPF'), (11, 'Sem cotação')");
    // Two quotations leave a gap to probe: 29/02 at 23:59 is still before 01/03 and gets 24.9315,
    // while 01/03 itself already gets 5.123456.
    exec("INSERT INTO orvik_fin.cotacao_indice VALUES (10, DATE '2024-01-01', 24.9315), (10, DATE '2024-03-01', 5.123456)");
    // The last case works on 02/03, which takes the quotation of the day before: 2 * 5.123456 =
    // 10.246912, rounded to four decimals as 10.2469.
    const struct { const char *call; const char *expected; } cases[] = {
        {"orvik_fin.valor_indice(10, DATE '2023-12-31')", ""},
        {"orvik_fin.valor_indice(10, DATE '2024-01-01')", "24.9315"},
        {"orvik_fin.valor_indice(10, TIMESTAMP '2024-02-29 23:59:00')", "24.9315"},
        {"orvik_fin.valor_indice(10, DATE '2024-03-01')", "5.123456"},
        {"orvik_fin.valor_indice(11, DATE '2024-03-01')", ""},
        // the FUNDESA amount per head of an index worth 5.123456, rounded half away from zero
        {"ROUND(2 * orvik_fin.valor_indice(10, DATE '2024-03-02'), 4)", "10.2469"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scalar(QString("SELECT ") + c.call), c.expected) << c.call;
}

// The open value is the amount less rebate and payments, with nulls counted as zero and the result
// kept from going below zero. A title that does not exist gives null, not zero.
TEST_F(ParamsDbTest, OpenValueOfAPayable)
{
    exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, "
         "abatimento, valor_pago) VALUES (6, 1, DATE '2024-05-10', 1000, 0, 0), (2, 1, DATE '2024-05-10', 1000, 50, 300), "
         "(3, 1, DATE '2024-05-10', 1000, 0, 1000), (4, 1, DATE '2024-05-10', 1000, NULL, NULL), "
         "(5, 1, DATE '2024-05-10', 100, 0, 150)");
    // Title 2 is 1000 - 50 - 300 = 650.00. Title 5 was overpaid, 100 - 150 = -50, and shows 0.00.
    // Title 4 has null rebate and payment and stays at 1000.00. The two decimals are part of the
    // compared text.
    const struct { const char *titulo; const char *expected; } cases[] = {
        {"6", "1000.00"}, {"2", "650.00"}, {"3", "0.00"}, {"4", "1000.00"}, {"5", "0.00"}, {"99", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scalar(QString("SELECT pkg_titulo_pagar.valor_aberto(%1)").arg(c.titulo)), c.expected) << c.titulo;
    // The form with a reference moment must give the same answer as the short one for a title like
    // this.
    EXPECT_EQ(scalar("SELECT pkg_titulo_pagar.valor_aberto(2, LOCALTIMESTAMP(0))"), "650.00");
}

// An account has children when another account names it as its superior; the account numbers
// themselves play no part in building the chain used here.
TEST_F(ParamsDbTest, AccountWithChildrenIsNotALeaf)
{
    companies();
    // A chain of three: account 1 is above 2, and 2 is above 3. The middle one is both child and
    // parent, so having a superior must not make it a leaf.
    exec("INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
         "codigo_conta_superior) VALUES (1, 1, 2, 'PASSIVO', NULL), (2, 1, 21, 'CIRCULANTE', 1), "
         "(3, 1, 2101001, 'Fornecedores', 2)");
    EXPECT_EQ(scalar("SELECT string_agg(CAST(pkg_conta_contabil.possui_filhos(codigo_conta_contabil) AS text), ',' "
                     "ORDER BY codigo_conta_contabil) FROM orvik_fis.conta_contabil"), "1,1,0");
}

// The lookup takes the formula of the given state first and falls back on the one saved without a
// state. With neither, the result is empty.
TEST_F(ParamsDbTest, BenefitFormulaPrefersTheStatesOwn)
{
    exec("INSERT INTO orvik_ven.beneficio_fiscal VALUES ('CP', 'Crédito Presumido'), ('ID', 'ICMS Desonerado'), "
         "('RB', 'Redução')");
    // CP has both kinds of formula, ID only the general one and RB none, which covers the three
    // outcomes.
    exec("INSERT INTO orvik_ven.formula_beneficio_fiscal (beneficio_fiscal, uf, formula) VALUES "
         "('CP', 'MS', 'formula MS'), ('CP', NULL, 'formula geral'), ('ID', NULL, 'formula ID')");
    // CP with MS finds its own formula, and CP with GO falls back on the general one. The calls
    // with two arguments show that the third may be left out, and a null state goes straight to
    // the general formula.
    const struct { const char *call; const char *expected; } cases[] = {
        {"formula_beneficio('CP', 'MS', 'N')", "formula MS"},
        {"formula_beneficio('CP', 'GO')", "formula geral"},
        {"formula_beneficio('ID', NULL, 'N')", "formula ID"},
        {"formula_beneficio('RB', 'MS')", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scalar(QString("SELECT pkg_grupo_icms_beneficiofiscal.") + c.call), c.expected) << c.call;
    // A plain unique constraint in PostgreSQL treats nulls as different, so it would let a second
    // general formula in. The schema has to count a missing state as a value for this insert to be
    // refused.
    EXPECT_EQ(failure("INSERT INTO orvik_ven.formula_beneficio_fiscal (beneficio_fiscal, uf, formula) "
                      "VALUES ('CP', NULL, 'outra')"), kUniqueViolation);
    // In LIKE the percent sign matches any text, so this counts variables written between angle
    // brackets. The comparison with '' also drops null meanings, because a null comparison is not
    // true.
    EXPECT_EQ(scalar("SELECT count(*) FROM pkg_grupo_icms_beneficiofiscal.ppl_variaveis_dados_inf_efd() "
                     "WHERE beneficio_fiscal = 'CP' AND campo LIKE '<%>' AND significado <> ''"), "4");
}

// The analytic query of the cash-available report, as the report window binds it.
const char *kAnalitico = R"SQL(
WITH dia AS (
  SELECT a.id_alcada_compra_diaria, a.codigo_empresa, a.data,
         TO_CHAR(a.data, 'DD/MM/YYYY') || '       ' ||
           (ARRAY['SEG','TER','QUA','QUI','SEX','SÁB','DOM'])[EXTRACT(ISODOW FROM a.data)] AS data_alcada,
         COALESCE(a.caixa_previsto, 0) AS caixa_previsto, COALESCE(a.valor_comprado, 0) AS valor_comprado,
         COALESCE(a.valor_faturado, 0) AS valor_faturado,
         COALESCE(a.valor_comprado, 0) + COALESCE(a.valor_faturado, 0) AS total_pagar,
         COALESCE(a.caixa_disponivel, 0) AS caixa_disponivel
  FROM orvik_pec.alcada_compra_diaria a
  WHERE (a.codigo_empresa = :empresa OR (:empresa = 0 AND orvik.permissao_empresa(a.codigo_empresa) = 1))
    AND a.data BETWEEN :data_inicial AND :data_final
), linha AS (
  SELECT d.*, CAST(NULL AS numeric) AS id_ordem_compra_gado, d.data AS data_parcela,
         CAST(0 AS numeric) AS parcela_comprado, CAST(0 AS numeric) AS parcela_faturado,
         CAST(NULL AS varchar) AS abate, CAST(NULL AS varchar) AS pecuarista
  FROM dia d
  WHERE d.total_pagar = 0
  UNION ALL
  SELECT d.*, o.id_ordem_compra_gado, f.data, COALESCE(f.valor_parcela, 0), 0,
         'Abate: ' || COALESCE(TO_CHAR(o.data_abate, 'DD/MM/YYYY'), ''),
         'Pecuarista: ' || COALESCE(CAST(en.id_entidade AS varchar), '') || ' - ' || COALESCE(en.nome, '')
  FROM dia d
  JOIN orvik_pec.ordem_compra_gado o ON o.codigo_empresa = d.codigo_empresa
  JOIN orvik_pec.forma_pagamento_ordem_compra f
    ON f.id_ordem_compra_gado = o.id_ordem_compra_gado AND f.data = d.data
  LEFT JOIN orvik_ven.entidade en ON en.id_entidade = o.id_entidade_proprietario
  WHERE o.situacao NOT IN ('PE', 'CA')
    AND NOT EXISTS (SELECT 1 FROM orvik_pec.acerto ac
                    WHERE ac.id_ordem_compra_gado = o.id_ordem_compra_gado AND ac.encerrado = 1)
  UNION ALL
  SELECT d.*, o.id_ordem_compra_gado, fp.data, 0,
         COALESCE(pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar), 0),
         'Abate: ' || COALESCE(TO_CHAR(o.data_abate, 'DD/MM/YYYY'), ''),
         'Pecuarista: ' || COALESCE(CAST(en.id_entidade AS varchar), '') || ' - ' || COALESCE(en.nome, '')
  FROM dia d
  JOIN orvik_pec.ordem_compra_gado o ON o.codigo_empresa = d.codigo_empresa
  JOIN orvik_pec.acerto ac ON ac.id_ordem_compra_gado = o.id_ordem_compra_gado AND ac.encerrado = 1
  JOIN orvik_pec.acerto_forma_pagamento fp
    ON fp.id_acerto = ac.id_acerto AND fp.situacao_pagamento = 'C' AND fp.data = d.data
  JOIN orvik_fin.titulo_pagar t ON t.sequencial_titulo_pagar = fp.sequencial_titulo_pagar
  LEFT JOIN orvik_ven.entidade en ON en.id_entidade = o.id_entidade_proprietario
  WHERE t.data_vencimento BETWEEN :data_inicial AND :data_final
)
SELECT id_alcada_compra_diaria, codigo_empresa, data_alcada, caixa_previsto, valor_comprado, valor_faturado,
       total_pagar, caixa_disponivel,
       'OC ' || id_ordem_compra_gado AS ordem_compra_gado, data_parcela,
       SUM(parcela_comprado) AS parcela_comprado, SUM(parcela_faturado) AS parcela_faturado, abate, pecuarista
FROM linha
GROUP BY id_alcada_compra_diaria, codigo_empresa, data, data_alcada, caixa_previsto, valor_comprado,
         valor_faturado, total_pagar, caixa_disponivel, id_ordem_compra_gado, data_parcela, abate, pecuarista
ORDER BY data_parcela, codigo_empresa, id_ordem_compra_gado)SQL";

// Data for the report query above, which draws lines from three sources: days with nothing to pay,
// instalments of orders without a closed settlement, and titles of closed settlements. The rows
// are chosen so that a broken filter shows up as an extra line or a wrong sum. Tests compare exact
// results, so a row added here can change several of them.
class SaldoDisponivelTest : public ParamsDbTest {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the inherited one, so it has to be called explicitly, before
        // the first statement.
        ParamsDbTest::SetUp();
        companies();
        // The report asks for the permissions of the session user, here expected to be postgres.
        // Companies 1 and 2 are granted; company 3 has an order and a day of its own but is left
        // out.
        exec("INSERT INTO orvik.usuario_empresa VALUES ('postgres', 1), ('postgres', 2)");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (5001, 'João Batista'), (5002, 'Maria Souza')");
        // Orders of company 1: 101 open, 102 settled and closed, 103 pending, 104 cancelled.
        exec("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, data_abate, "
             "id_entidade_proprietario) VALUES "
             "(101, 1, 'AP', DATE '2024-05-09', 5001), (102, 1, 'AC', DATE '2024-05-02', 5002), "
             "(103, 1, 'PE', NULL, 5001), (104, 1, 'CA', NULL, 5001), (201, 3, 'AP', DATE '2024-05-09', 5002)");
        // Order 101 has two instalments on 10/05 that must merge into one line of 60000 + 40000 =
        // 100000. The amounts 99999, 77777 and 88888 belong to a settled, a pending and a
        // cancelled order and must not appear; being distinctive, they are easy to spot if they
        // do.
        exec("INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
             "id_ordem_compra_gado, data, valor_parcela) VALUES "
             "(1, 101, DATE '2024-05-10', 60000), (2, 101, DATE '2024-05-10', 40000), (3, 101, DATE '2024-05-12', NULL), "
             "(4, 102, DATE '2024-05-10', 99999), (5, 103, DATE '2024-05-10', 77777), (6, 104, DATE '2024-05-10', 88888), "
             "(7, 201, DATE '2024-05-10', 55555)");
        // Only a closed settlement moves an order from instalments to titles. Order 101 has one
        // that is still open, so it keeps being listed by its instalments.
        exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (1, 102, 1), (2, 101, 0)");
        // Two instalments of 102 due the same day with the same open value, one partly paid, one due out of the period.
        exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, "
             "valor_pago) VALUES (11, 1, DATE '2024-05-11', 30000, 0), (12, 1, DATE '2024-05-11', 30000, 0), "
             "(13, 1, DATE '2024-05-12', 50000, 20000), (14, 1, DATE '2024-06-30', 70000, 0)");
        // The fifth row is in situation 'R' and points to title 11 again. If it were counted,
        // order 102 would show 60000 on 12/05 instead of 30000.
        exec("INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, "
             "situacao_pagamento, sequencial_titulo_pagar) VALUES "
             "(1, 1, DATE '2024-05-11', 'C', 11), (2, 1, DATE '2024-05-11', 'C', 12), (3, 1, DATE '2024-05-12', 'C', 13), "
             "(4, 1, DATE '2024-05-13', 'C', 14), (5, 1, DATE '2024-05-12', 'R', 11)");
        // Days: 09 quiet, 10 instalments, 11 and 12 titles, 13 something to pay but nothing listed, 14 quiet.
        exec("INSERT INTO orvik_pec.alcada_compra_diaria VALUES "
             "(1, 1, DATE '2024-05-09', 200000, 0, 0, 200000), (2, 1, DATE '2024-05-10', 200000, 100000, 0, 100000), "
             "(3, 1, DATE '2024-05-11', 200000, 0, 60000, 140000), (4, 1, DATE '2024-05-12', 200000, 0, 30000, 170000), "
             "(5, 1, DATE '2024-05-13', 200000, 5000, NULL, 195000), (6, 1, DATE '2024-05-14', NULL, NULL, NULL, NULL), "
             "(7, 2, DATE '2024-05-10', 150000, 0, 0, 150000), (8, 3, DATE '2024-05-10', 100000, 55555, 0, 44445)");
    }

    // Runs the query for one company, or with 0 for those the session user may use. Both dates are
    // written as yyyy-mm-dd and are included in the period.
    Rows analitico(int empresa, const QString &inicio, const QString &fim)
    {
        QString sql = kAnalitico;
        // Writes the values into the text, replacing every occurrence. For company 1 the filter
        // becomes codigo_empresa = 1 OR (1 = 0 AND ...), so the permission matters only when 0 is
        // passed. The query uses CAST instead of the double colon, so a colon before a name marks
        // a parameter.
        sql.replace(":empresa", QString::number(empresa))
            .replace(":data_inicial", "DATE '" + inicio + "'")
            .replace(":data_final", "DATE '" + fim + "'");
        return rows(sql);
    }
};

TEST_F(SaldoDisponivelTest, AnalyticLinesOfOneCompany)
{
    Rows got;
    // Keeps nine of the fourteen columns: day id, day label, total to pay, order, instalment date,
    // the two amounts, slaughter and owner. Positions used below refer to this shorter row.
    for (const QStringList &r : analitico(1, "2024-05-09", "2024-05-14"))
        got.push_back({r[0], r[2], r[6], r[8], r[9], r[10], r[11], r[12], r[13]});
    // On 11/05 two equal titles of 30000 add up to 60000; UNION in place of UNION ALL would merge
    // them and lose one. On 12/05 title 13 gives 50000 - 20000 = 30000. The 13th is missing
    // because its total is not zero and its title falls due later. The 14th has only nulls, which
    // count as zero, so it is listed as quiet.
    const Rows expected = {
        {"1", "09/05/2024       QUI", "0", "", "2024-05-09", "0", "0", "", ""},
        {"2", "10/05/2024       SEX", "100000", "OC 101", "2024-05-10", "100000", "0", "Abate: 09/05/2024",
         "Pecuarista: 5001 - João Batista"},
        {"3", "11/05/2024       SÁB", "60000", "OC 102", "2024-05-11", "0", "60000.00", "Abate: 02/05/2024",
         "Pecuarista: 5002 - Maria Souza"},
        // an instalment without value still lists its order
        {"4", "12/05/2024       DOM", "30000", "OC 101", "2024-05-12", "0", "0", "Abate: 09/05/2024",
         "Pecuarista: 5001 - João Batista"},
        {"4", "12/05/2024       DOM", "30000", "OC 102", "2024-05-12", "0", "30000.00", "Abate: 02/05/2024",
         "Pecuarista: 5002 - Maria Souza"},
        {"6", "14/05/2024       TER", "0", "", "2024-05-14", "0", "0", "", ""},
    };
    // Stops before the loop, which indexes both lists by the same position. The message prints the
    // rows received, since a bare count would not tell which line is extra or missing.
    ASSERT_EQ(got.size(), expected.size()) << [&] {
        QStringList lines;
        for (const auto &r : got)
            lines << r.join('|');
        return lines.join('\n').toStdString();
    }();
    for (size_t i = 0; i < expected.size(); ++i) {
        // amounts compared as numbers: "100000" and "100000.00" are the same
        for (int j : {2, 5, 6})
            EXPECT_DOUBLE_EQ(got[i][j].toDouble(), expected[i][j].toDouble()) << i << "," << j;
        for (int j : {0, 1, 3, 4, 7, 8})
            EXPECT_EQ(got[i][j], expected[i][j]) << i << "," << j;
    }
}

TEST_F(SaldoDisponivelTest, AllCompaniesMeansThoseTheUserMayUse)
{
    // Reduces each row to company and instalment date, such as 1@2024-05-10, so that one text
    // comparison covers the rows and their order.
    auto empresas = [](const Rows &rs) {
        QStringList out;
        for (const auto &r : rs)
            out << r[1] + "@" + r[9];
        return out.join(' ');
    };
    // company 3 is not permitted to this user
    EXPECT_EQ(empresas(analitico(0, "2024-05-10", "2024-05-10")), "1@2024-05-10 2@2024-05-10");
    // A company asked for by number matches the first half of the filter, which does not look at
    // permissions.
    EXPECT_EQ(empresas(analitico(3, "2024-05-10", "2024-05-10")), "3@2024-05-10");
    // Without permissions, asking for all companies gives an empty report, not an unfiltered one.
    exec("DELETE FROM orvik.usuario_empresa");
    EXPECT_TRUE(analitico(0, "2024-05-09", "2024-05-14").empty());
}

TEST_F(SaldoDisponivelTest, TitlesDueOutsideThePeriodAreLeftOut)
{
    // the title of 13/05 falls due on 30/06: the day has something to pay but no line
    EXPECT_TRUE(analitico(1, "2024-05-13", "2024-05-13").empty());
    // Stretching the period to 30/06 brings the due date of title 14 inside, so its line appears
    // under 13/05. The second row is the quiet day 14/05, which now also falls in the period.
    const auto r = analitico(1, "2024-05-13", "2024-06-30");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0][9], "2024-05-13");
    // The line shows the open value of the title, 70000, although the day itself records only 5000
    // to pay: the two figures come from different tables.
    EXPECT_DOUBLE_EQ(r[0][11].toDouble(), 70000.0);
}

} // namespace
