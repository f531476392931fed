/*
 * Builds, searches and frees eight tables that tie a column name to a JSON key and a value type.
 * CriaMapeamentos fills the global pointers through Constroi, and until it has run they are null.
 * Busca and BuscaTodos then look entries up by column name. The lists hold their entries through
 * raw pointers, so LiberaListaMapeamento deletes entries and list together and lowers the count of
 * live entries that Constroi raised. Creating the tables again frees the old ones first, so
 * pointers taken from them do not outlive that call.
 */
#include "logistics/traceability/UMapeamentoDadosParaJSON.h"

#include <atomic>

namespace orvik::logistics {

TListaMapeamento *MapaLoteAbate = nullptr;
TListaMapeamento *MapaNotaProdutor = nullptr;
TListaMapeamento *MapaAnimal = nullptr;
TListaMapeamento *MapaCarcacaPesoLote = nullptr;
TListaMapeamento *MapaCarcacaPeso = nullptr;
TListaMapeamento *MapaCarcacaLote = nullptr;
TListaMapeamento *MapaVinculoFornecedor = nullptr;
TListaMapeamento *MapaLado = nullptr;

namespace {

// Raised in Constroi and lowered in LiberaListaMapeamento. An entry added to a list by other means
// would have to be counted too, or the number drops below the truth when the list is freed.
std::atomic<long> vivas{0};

using T = TJSONTipoCampo;

// One line of a table as written below: source column, JSON key and type. The texts are literals,
// turned into QString only when the list is built.
struct Entrada {
    const char *coluna, *chave;
    TJSONTipoCampo tipo;
};

// The column serves both as the search key of the list and as part of the entry. The caller owns
// the list and gives it back through LiberaListaMapeamento.
TListaMapeamento *Constroi(std::initializer_list<Entrada> entradas)
{
    auto *mapa = new TListaMapeamento;
    for (const Entrada &e : entradas) {
        const QString coluna = QString::fromUtf8(e.coluna);
        mapa->Adiciona(coluna, new TDeDadosParaJSON(coluna, QString::fromUtf8(e.chave), e.tipo));
        ++vivas;
    }
    return mapa;
}

} // namespace

// Walks the list and returns the first entry whose column is exactly equal, upper and lower case
// included, or null when there is none. For a column that is listed more than once the later
// entries are reached only through BuscaTodos.
TDeDadosParaJSON *TListaMapeamento::Busca(const QString &coluna) const
{
    for (const auto &[chave, entrada] : m_itens)
        if (chave == coluna)
            return entrada;
    return nullptr;
}

// For columns that feed several keys. The vector is empty when nothing matches, and the entries in
// it still belong to the list, so the caller must not delete them.
std::vector<TDeDadosParaJSON *> TListaMapeamento::BuscaTodos(const QString &coluna) const
{
    std::vector<TDeDadosParaJSON *> r;
    for (const auto &[chave, entrada] : m_itens)
        if (chave == coluna)
            r.push_back(entrada);
    return r;
}

// Takes the pointer by reference so the caller's variable becomes null, which makes a second call
// on it do nothing.
void LiberaListaMapeamento(TListaMapeamento *&mapa)
{
    if (!mapa)
        return;
    for (auto &item : mapa->m_itens) {
        // A null entry was never counted, so it must not lower the count either.
        if (item.second) {
            delete item.second;
            item.second = nullptr;
            --vivas;
        }
    }
    delete mapa;
    mapa = nullptr;
}

long EntradasMapeamentoVivas() { return vivas; }

void LiberaMapeamentos()
{
    // Goes over the addresses of the globals, so each one is set to null and not just a copy of
    // it. A new table has to be added to this list, or CriaMapeamentos would overwrite its pointer
    // without freeing the old list.
    for (TListaMapeamento **m : {&MapaLoteAbate, &MapaNotaProdutor, &MapaAnimal, &MapaCarcacaPesoLote, &MapaCarcacaPeso,
                                 &MapaCarcacaLote, &MapaVinculoFornecedor, &MapaLado})
        LiberaListaMapeamento(*m);
}

void CriaMapeamentos()
{
    // Lets the function be called again without leaking the earlier lists.
    LiberaMapeamentos();
    // Five lines have a single blank as their column. Busca(" ") therefore finds only
    // faz_num_lar_lau, while BuscaTodos(" ") is the way to reach all five keys.
    MapaLoteAbate = Constroi({
        {"NUMERO_ORDEM_PRODUCAO", "nr_op", T::tpString},
        {"DATA_ABATE", "dt_abate", T::tpDate},
        {"CNPJ_FRIGORIFICO", "cnpj_emp_destino", T::tpString},
        {"PROPRIEDADE_RURAL", "faz_nome", T::tpString},
        {"NUMERO_CAR", "faz_num_car", T::tpString},
        {"INCRA", "faz_num_incra", T::tpString},
        {" ", "faz_num_lar_lau", T::tpString},
        {" ", "faz_num_licenca_ambiental", T::tpString},
        {" ", "faz_num_licenca_operacao", T::tpString},
        {"NIRF", "faz_num_nirf", T::tpString},
        {" ", "faz_num_sisbov", T::tpString},
        {"PROPRIEDADE_ENDERECO", "faz_endereco", T::tpString},
        {"PROPRIEDADE_CIDADE", "faz_cidade", T::tpString},
        {"PROPRIEDADE_ESTADO", "faz_estado", T::tpString},
        {"PROPRIEDADE_CEP", "faz_cep", T::tpString},
        {"ID_LOTE_ECOTRACE", "nr_lote_abate", T::tpString},
        {"SEQUENCIA", "nr_escala_abate", T::tpString},
        {"SEQUENCIA_INICIAL_LOTE", "nr_seq_abate", T::tpString},
        {"CURRAIS", "nr_currais", T::tpString},
        {"SIGLA", "mercado", T::tpString},
        {"QUANTIDADE", "qtde", T::tpInteger},
        {"ESPECIE", "tipo_animal", T::tpString},
        {"GTAS", "gtas", T::tpString},
        {"NOME_PRODUTOR", "prod_nome_razaosocial", T::tpString},
        {"CNPJ_PROPRIEDADE", "prod_cpf_cnpj", T::tpString},
        {"INSCRICAO_PRODUTOR", "prod_num_ie", T::tpString},
        {"NUMERO_RG", "prod_rg", T::tpString},
        {"RG_ORGAO_EMISSOR", "prod_rg_orgaoemissor", T::tpString},
        {"DATA_NASCIMENTO_FORNECEDOR", "prod_dt_nascimento", T::tpDate},
        {"ENDERECO", "prod_endereco", T::tpString},
        {"CIDADE", "prod_cidade", T::tpString},
        {"UF", "prod_estado", T::tpString},
        {"CEP", "prod_cep", T::tpString},
        {"E_MAIL", "prod_email", T::tpString},
        {" ", "dt_alteracao_escala", T::tpDate},
        {"NUMERO_MONITORAMENTO_TAC", "id_monitoramento", T::tpString},
    });
    MapaNotaProdutor = Constroi({
        {"CHAVE_ACESSO", "chave", T::tpString},
        {"NUMERO_NOTA_FISCAL_PRODUTOR", "numero", T::tpString},
        {"SERIE", "serie", T::tpString},
    });
    // Column names are in lower case here and in upper case in the table above. As the search
    // compares exactly, "DATA_ABATE" is not found in this one.
    MapaAnimal = Constroi({
        {"id_acabamento", "in_id_acabamento", T::tpInteger},
        {"id_conformacao", "in_id_conformacao", T::tpInteger},
        {"id_contusao", "in_flag_contusao", T::tpInteger},
        {"data_abate", "in_dt_abate", T::tpDate},
        {"id_destino_abate", "in_id_destino_abate", T::tpInteger},
        {"id_destino_mercado", "in_id_destino_mercado", T::tpNumeric},
        {"st_genero_animal", "in_st_genero_animal", T::tpString},
        {"st_forn_cpf_cnpj", "in_st_forn_cpf_cnpj", T::tpString},
        {"id_escala_abate", "in_nr_escala_abate", T::tpInteger},
        {"id_empresa_abate", "in_id_empresa_abate", T::tpString},
        {"st_forn_ie", "in_st_forn_ie", T::tpString},
        {"id_status_integracao", "in_id_status_integracao", T::tpInteger},
        {"nr_banda", "in_nr_banda", T::tpInteger},
        {"id_maturidade", "in_id_maturidade", T::tpInteger},
        {"nr_lote_abate", "in_nr_lote_abate", T::tpString},
        {"id_raca", "in_id_raca", T::tpInteger},
        {"nr_sequencial", "in_nr_sequencial", T::tpInteger},
        {"nr_sequencial_final", "in_nr_sequencial_final", T::tpInteger},
        {"st_sisbov", "in_st_sisbov", T::tpString},
        {"st_chip", "in_st_chip", T::tpString},
        {"peso", "in_peso", T::tpNumeric},
        {"in_dif", "in_dif", T::tpString},
        {"cod_barra_ind", "in_cod_barra_ind", T::tpString},
    });
    // The widest of three related tables, with both weight and lot. MapaCarcacaPeso leaves out the
    // lot and MapaCarcacaLote leaves out the weight, while the shared columns keep the same keys
    // and types, so a change to one of those belongs in all three.
    MapaCarcacaPesoLote = Constroi({
        {"DATA_ABATE", "in_dt_abate", T::tpDate},
        {"SEQUENCIA", "in_nr_sequencial", T::tpInteger},
        {"CARCACA", "in_nr_banda", T::tpInteger},
        {"PESO", "in_peso", T::tpNumeric},
        {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", T::tpString},
    });
    MapaCarcacaPeso = Constroi({
        {"DATA_ABATE", "in_dt_abate", T::tpDate},
        {"SEQUENCIA", "in_nr_sequencial", T::tpInteger},
        {"CARCACA", "in_nr_banda", T::tpInteger},
        {"PESO", "in_peso", T::tpNumeric},
    });
    MapaCarcacaLote = Constroi({
        {"DATA_ABATE", "in_dt_abate", T::tpDate},
        {"SEQUENCIA", "in_nr_sequencial", T::tpInteger},
        {"CARCACA", "in_nr_banda", T::tpInteger},
        {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", T::tpString},
    });
    // Shares column names with MapaAnimal, but its keys start with v_ instead of in_, so the two
    // tables cannot stand in for each other.
    MapaVinculoFornecedor = Constroi({
        {"data_abate", "v_dt_abate", T::tpDate},
        {"st_forn_cpf_cnpj", "v_forn_cpf_cnpj", T::tpString},
        {"st_forn_ie", "v_forn_ie", T::tpString},
        {"forn_nfs", "v_forn_nfes", T::tpString},
        {"nr_lote_abate", "v_nr_lote_abate", T::tpString},
        {"nr_sequencial", "v_nr_sequencial", T::tpInteger},
        {"nr_sequencial_final", "v_nr_sequencial_final", T::tpInteger},
        {"id_escala_abate", "v_nr_escala_abate", T::tpInteger},
    });
    // The slaughter date column is dt_abate here, where MapaAnimal and MapaVinculoFornecedor have
    // data_abate.
    MapaLado = Constroi({
        {"dt_abate", "in_dt_abate", T::tpDate},
        {"nr_sequencial", "in_nr_sequencial", T::tpInteger},
        {"nr_lote_abate", "in_nr_lote_abate", T::tpString},
        {"nr_lado", "in_nr_lado", T::tpInteger},
    });
}

} // namespace orvik::logistics
