// The NF-e TX2 of a 50-note batch with 30 items each, as the send builds it
// (gerarTX2NFe for every note: the group queries, the checks and lookups, the
// text stored on the note), against the group statements of every note read
// through raw libpq with the note's values written in, and against their
// floor (the rows the TX2 views format read through plain joins).
#include "edoc/window/ConsultasTX2NFe.h"
#include "edoc/window/U_eDoc.h"
#include "BenchMain.h"

#include <algorithm>
#include <map>

namespace {

// Kept by hand equal to the generate_series bounds in preenche; the product, 50 * 30 = 1500, is
// the item count BM_JanelaTX2 demands of each pass.
constexpr int kNotas = 50;
constexpr int kItens = 30;

void preenche(PGconn *c)
{
    // The header totals agree with the items: 30 items of 10 * 10 = 100 give 3000, and 12 of ICMS
    // on each gives 360. The ids are built to stay unique: item 30 of note 2 is 230, title 2 of
    // note 3 is 32. Two titles of 1500 cover each note, due 30 and 60 days after 2026-12-31. The
    // LATERAL names the first 43 digits of the access key once, so the check digit is computed
    // from the same text it is appended to.
    bench::run(c, R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, uf, cidade, endereco,
       numero, bairro, cep, fone, tipo_pessoa)
  VALUES (1, 'Frigorífico Um', 'Frigo Um', '12.345.678/0001-90', '28.123.456-7', 'MS', 'Campo Grande', 'Rodovia BR 163',
          'KM 10', 'Zona Rural', '79000-000', '(67) 3333-4444', 'J');
INSERT INTO orvik_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MS', 'Mato Grosso do Sul', 50);
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (1, 'Campo Grande', 'MS', 5002704), (2, 'Dourados', 'MS', 5003702);
INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, versao_xml_nfe, identificacao_ambiente_nfe,
       versao_processo_emissao_nfe) VALUES (1, 1, '4.00', 1, 'Orvik 1.0');
INSERT INTO orvik_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, regime_tributario)
  VALUES (1, '127.0.0.1', '1', 3);
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, uf, cidade, endereco, numero, bairro, cep)
  VALUES (500, 'Açougue Central Ltda', '44.555.666/0001-77', '28.999.888-1', 'MS', 'Dourados', 'Rua A', '100',
          'Centro', '79800-000');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj, uf, cidade)
  VALUES (70, 'Transportes Rápidos', '33.444.555/0001-66', 'MS', 'Campo Grande');
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Boleto', 'CO');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (500, 'Açougue Central Ltda');
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre) VALUES (1, 1, 'L-1001');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, sequencial_romaneio)
  SELECT g, 1, 500, 1 FROM generate_series(1, 50) g;
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, sequencial_nota_saida,
       numero_documento, serie, especie, chave_acesso, data_emissao, data_hora_emissao, natureza_operacao,
       finalidade_emissao, id_entidade, id_especie_cobranca, sequencial_transportadora, modalidade_frete,
       valor_base_icms, valor_icms, valor_produtos, valor_total)
  SELECT g, 1, 'D', 1, g, CAST(g AS VARCHAR), '1', 'NFE',
         k || orvik.digito_modulo11(k), DATE '2026-12-01',
         TIMESTAMP '2026-12-01 08:30:00', 'VENDA DE PRODUCAO', 1, 500, 1, 70, 0, 3000, 360, 3000, 3000
  FROM generate_series(1, 50) g, LATERAL (SELECT '5026121234567800019055001' || LPAD(CAST(g AS VARCHAR), 9, '0')
                                                  || '112345678' AS k) chave;
INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto_nfe, descricao, ncm, cfop,
       unidade_comercial, quantidade_comercial, valor_unitario_comercial, total_item, origem, cst_icms,
       modalidade_base_icms, base_icms, aliquota_icms, valor_icms, cst_pis, base_pis, aliquota_pis, valor_pis,
       cst_cofins, base_cofins, aliquota_cofins, valor_cofins, pedido_cliente, item_pedido_cliente)
  SELECT n * 100 + i, n, i, CAST(1000 + i AS VARCHAR), 'Corte bovino ' || i, '02013000', '5101', 'KG', 10, 10, 100,
         0, '00', 3, 100, 12, 12, '01', 100, 1.65, 1.65, '01', 100, 7.6, 7.6, 'PC-' || n, i
  FROM generate_series(1, 50) n, generate_series(1, 30) i;
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, valor,
       data_vencimento)
  SELECT n * 10 + p, 1, n || '-' || p, 500, 1500, DATE '2026-12-31' + 30 * p
  FROM generate_series(1, 50) n, generate_series(1, 2) p;
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
  SELECT n * 10 + p, n FROM generate_series(1, 50) n, generate_series(1, 2) p;
ANALYZE;
)SQL");
}

// A statement with its parameters written in (longer names first, so that
// ":ID_NOTA" does not cut ":ID_NOTA_FISCAL").
QByteArray comValores(QString sql, std::map<QString, QString> valores)
{
    // The map iterates in alphabetical order, which puts ID_NOTA ahead of ID_NOTA_FISCAL; hence
    // the copy into a vector that can be sorted by length.
    std::vector<std::pair<QString, QString>> ordem(valores.begin(), valores.end());
    // For note 7, the short name first would turn ":ID_NOTA_FISCAL" into "7_FISCAL". Names of
    // equal length may land in either order, since neither can be the start of the other.
    std::sort(ordem.begin(), ordem.end(), [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    // The values go in as raw SQL without quoting: NULL has to arrive as the keyword, and a text
    // value would have to bring its own quotes.
    for (const auto &[nome, valor] : ordem)
        sql.replace(u':' + nome, valor);
    return sql.toUtf8();
}

// The statements of one note in the window's order.
const std::vector<const char *> &consultas()
{
    using namespace orvik::edoc::tx2;
    // Built once and returned by reference, so positions stay stable: declaracoes fills its result
    // in this order, and piso and LeLote look statements up here by pointer. An entry has to
    // return a result set, even an empty one, because LeLote ends the run on any status other than
    // PGRES_TUPLES_OK.
    static const std::vector<const char *> c{
        kQ_existeCST, kQ_TagsNFe, kQ_TagsNFeRefComplementoEntrada, kQ_nfRef_Exportacao_indireta,
        kQ_TagsNFeRefDevolucao, kQ_TagsNFeRefEntradaDocumentos, kQ_TagsNFeRefSaidaDocumentos, kQ_TagsNFeRefECF,
        kQ_TagsNFeRefCupom, kQ_TagsNFeRefNotasProdutor, kQ_TagsNFeFatura, kQ_TagsNFeDuplicatas, kQ_TagsNFeExportacao,
        kQ_ObsCont, kQ_TagsNFeAutorizaXML, kQ_TagsNFeItem, kQ_TagsNFeItemDI, kQ_TagsNFeItemDIAdicoes,
        kQ_DetExportIndireta, kQ_buscaDrawBack, kQ_TagsNFeItemIndicadorOrigemCombustivel, kQ_TagsNFePagamentoCartao,
        kQ_ParteNFe};
    return c;
}

// Gives one text per entry of consultas(), at the same index; piso relies on that to overwrite
// single entries.
std::vector<QByteArray> declaracoes(int nota)
{
    const QString id = QString::number(nota);
    // One number serves both id names, and the remaining values are fixed, so the texts of two
    // notes differ only in the id.
    const std::map<QString, QString> valores = {
        {"ID_NOTA", id}, {"ID_NOTA_FISCAL", id}, {"EXISTECST900", "0"}, {"EXISTECST51", "0"},
        {"EXISTECSTMONOFASICA", "0"}, {"IMPRESSORA_EDOC", "NULL"}, {"NAO_ENVIA_TRANSP", "0"}, {"V3", "0"},
        {"INTERMEDIADOR_VIGENTE", "0"}, {"HASHCSRT", "NULL"}, {"ID_CSRT", "NULL"}, {"CODIGO_BARRA_VIGENTE", "0"},
        {"VENDA_CAIXA", "0"}, {"ENVIOU_B25C", "0"}, {"CNPJ_INTERMED", "NULL"}, {"DESCRICAO_99", "0"},
        {"CNPJ_CARTAO", "0"}};
    std::vector<QByteArray> s;
    for (const char *sql : consultas())
        s.push_back(comValores(QString::fromUtf8(sql), valores));
    return s;
}

// The floor of a note's statements: the header, item, invoice and tax-code
// groups, which read the TX2 views, read instead as every column of the rows
// those views take, through plain joins of their tables; the other groups as
// they are (plain joins already).
std::vector<QByteArray> piso(int nota)
{
    using namespace orvik::edoc::tx2;
    const QByteArray id = QByteArray::number(nota);
    // Keyed by the address of the statement constant, not by its text, so a lookup matches only
    // the very constants listed in consultas(). The side tables are LEFT joined so that a missing
    // match does not drop the header or an item: the fixture fills neither ITEM_PEDIDO nor
    // PRODUTO, and a note's 30 items still come back.
    const std::map<const char *, QByteArray> planos = {
        {kQ_existeCST, "SELECT I.CST_ICMS FROM ORVIK_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = " + id},
        {kQ_TagsNFe,
         "SELECT NF.*, EMP.*, EST.*, PV.*, PN.*, ENT.*, EC.*, T.*, NS.*, ROM.*\n"
         "  FROM ORVIK_NFE.NOTA_FISCAL NF\n"
         "  LEFT JOIN ORVIK_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
         "  LEFT JOIN ORVIK_MAT.ESTADO EST ON EST.UF = EMP.UF\n"
         "  LEFT JOIN ORVIK_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
         "  LEFT JOIN ORVIK_NFE.PARAMETROS PN ON PN.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
         "  LEFT JOIN ORVIK_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = NF.ID_ENTIDADE\n"
         "  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NF.ID_ESPECIE_COBRANCA\n"
         "  LEFT JOIN ORVIK_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = NF.SEQUENCIAL_TRANSPORTADORA\n"
         "  LEFT JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
         "  LEFT JOIN ORVIK_VEN.ROMANEIO ROM ON ROM.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
         " WHERE NF.ID_NOTA_FISCAL = " + id},
        {kQ_TagsNFeItem,
         "SELECT I.*, IP.*, PR.* FROM ORVIK_NFE.ITEM_NOTA I\n"
         "  JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
         "  LEFT JOIN ORVIK_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n"
         "  LEFT JOIN ORVIK_VEN.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
         " WHERE I.ID_NOTA_FISCAL = " + id + " ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA"},
        {kQ_TagsNFeFatura, ""},
        {kQ_TagsNFeDuplicatas, ""}};
    // Goes from the NF-e to its titles through the outgoing note and the link table: note 3 gives
    // titles 3-1 and 3-2. It serves the entries of planos whose text is empty.
    const QByteArray titulos = "SELECT NF.NUMERO_DOCUMENTO, T.* FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                               "  JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
                               "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
                               " WHERE NF.ID_NOTA_FISCAL = " + id + " AND T.VALOR > 0 ORDER BY T.NUMERO_TITULO";
    // Starting from the full list and swapping texts in place keeps the number and order of
    // statements equal to those of BM_RawTX2.
    std::vector<QByteArray> s = declaracoes(nota);
    for (std::size_t i = 0; i < consultas().size(); ++i)
        if (const auto p = planos.find(consultas()[i]); p != planos.end())
            s[i] = p->second.isEmpty() ? titulos : p->second;
    return s;
}

// Every statement of every note of the batch through raw libpq, each value read.
void LeLote(benchmark::State &state, std::vector<QByteArray> (*deUmaNota)(int))
{
    PGconn *c = PQconnectdb(bench::g_conninfo.toUtf8().constData());
    // All texts are built before the timed loop, which leaves the server round trips and the
    // reading of the results as what is measured.
    std::vector<std::vector<QByteArray>> lote;
    for (int n = 1; n <= kNotas; ++n)
        lote.push_back(deUmaNota(n));
    // Position of the item statement in consultas(); it holds for both builders because piso keeps
    // the order.
    const auto indiceItens = std::size_t(
        std::find(consultas().begin(), consultas().end(), orvik::edoc::tx2::kQ_TagsNFeItem) - consultas().begin());
    int itens = 0;
    for (auto _ : state) {
        // Reset on each pass so that the counter reports one batch, 50 * 30 = 1500 items, and not
        // the sum of all passes.
        itens = 0;
        for (const auto &nota : lote)
            for (const QByteArray &sql : nota) {
                PGresult *r = PQexec(c, sql.constData());
                // PQresultStatus reports a null result as a fatal error, so a lost connection ends
                // here too. The message belongs to the connection and has to be handed over before
                // PQfinish releases it.
                if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                    state.SkipWithError(PQerrorMessage(c));
                    PQclear(r);
                    PQfinish(c);
                    return;
                }
                for (int row = 0; row < PQntuples(r); ++row)
                    for (int col = 0; col < PQnfields(r); ++col)
                        benchmark::DoNotOptimize(PQgetvalue(r, row, col));
                // Compares addresses, not texts: sql is a reference into nota, so only the element
                // at indiceItens matches.
                if (&sql == &nota[indiceItens])
                    itens += PQntuples(r);
                // libpq leaves each result to the caller; without this they would pile up over 50
                // notes and every pass.
                PQclear(r);
            }
    }
    state.counters["items"] = itens;
    PQfinish(c);
}

// Runs the same loop as BM_RawTX2, so the gap between the two times comes from the statements
// alone.
void BM_PisoTX2(benchmark::State &state) { LeLote(state, piso); }
BENCHMARK(BM_PisoTX2)->Unit(benchmark::kMillisecond);

void BM_RawTX2(benchmark::State &state) { LeLote(state, declaracoes); }
BENCHMARK(BM_RawTX2)->Unit(benchmark::kMillisecond);

void BM_JanelaTX2(benchmark::State &state)
{
    bench::Banco banco;
    // Runs before the form is created, with the code of the fixture's only company.
    banco.db.Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
    auto *f = orvik::CreateForm<TF_eDoc>();
    int itens = 0;
    for (auto _ : state) {
        itens = 0;
        for (int n = 1; n <= kNotas; ++n) {
            // A new TNFe for each note keeps its text apart from that of the notes before, so the
            // count below sees one note's items.
            TNFe nfe;
            nfe.id_nota = n;
            f->gerarTX2NFe(nfe);
            // Each item is expected to put INCLUIRITEM into the text once: a full note adds 30,
            // and the batch has to reach 1500.
            itens += int(nfe.NFe.count(QStringLiteral("INCLUIRITEM")));
        }
        if (itens != kNotas * kItens) {
            state.SkipWithError("the batch lost items");
            break;
        }
    }
    state.counters["items"] = itens;
    f->Free();
}
BENCHMARK(BM_JanelaTX2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return bench::Main(argc, argv, "orvik_bench_edoc_tx2", preenche); }
