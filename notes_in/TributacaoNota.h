#pragma once
// Tax rules of an incoming note that the editor and its dialogs share: the
// nature of operation against the states, the PIS/COFINS data of an item, the
// enabling of the ICMS/IPI line dialog, the other taxes that may be typed, and
// the note's totals from its items. Refusals show their message and abort.
#include <QString>

namespace orvik {
class Query;
}

namespace orvik::notas_entrada {

// State of the company (trimmed).
QString UFEmpresa(double codigoEmpresa);
// State of the supplier's entity: the town of its rural property's postal
// code (the note's property when given, else any of its properties), else the
// entity's own state; 'EX' is a supplier abroad; "" when unknown.
QString UFFornecedor(double idEntidade, double idPropriedadeRural);

// The nature must exist as an entry nature and suit the two states: same
// state 'DE', supplier abroad 'EI', other states 'FE'. Returns its name.
QString ValidaNaturezaOperacao(const QString &natureza, const QString &ufEmpresa, const QString &ufFornecedor);

// Lookup SQL of entry natures ("Nome", "Código Natureza"), limited by the
// states when the supplier's is known.
QStringList SqlPesquisaNatureza(const QString &ufEmpresa, const QString &ufFornecedor);

// PIS/COFINS data of an item row, required unless "METODO_PIS_COFINS" is "METODO_A".
void ValidaPisCofinsItem(Query &item);

// Taxation types of a line.
enum TipoTributacao { Tributado = 1, Isentas = 2, Outras = 3, Diferenca = 4, SubstituicaoTributaria = 5 };

// How the ICMS/IPI line dialog leaves its controls for a tax and taxation type.
struct EstadoLinhaTributacao {
    int tributacao;            // the taxation type after the rule (IPI is never ST)
    bool aliquota_editavel;
    bool valor_editavel;
    bool zera_aliquota_valor;  // rate and value set to 0
    bool corresp_editavel;     // corresponding ICMS rate
    bool limpa_corresp;
    bool st_habilitada;        // the "Substituição Tributária" choice
};
EstadoLinhaTributacao RegraLinhaTributacao(int tipoImposto, int tipoTributacao);

// Server generation of a note's lines, inside the caller's transaction: the
// ICMS/IPI lines from its cattle-species lines (automatic note) or its free
// items, the other taxes recomputed, the INAC other-tax lines.
void GeraTributacao(double sequencialNota, double codigoEmpresa, bool notaAutomatica);
void CalculaOutrosImpostos(double sequencialNota);
void GeraTributacaoInac(double sequencialNota);

// Value of a line: base x rate / 100.
double ValorImposto(double base, double aliquota);

// Tax types a company issuing NF-e may not type by hand (the system generates them).
bool ImpostoGeradoPeloSistema(int tipoImposto);
// An entry tax of the company's country.
bool ImpostoDoPais(int tipoImposto, double codigoEmpresa);

// Totals of a note from its items (no rounding).
struct EntradaTotais {
    bool automatica = false;          // the list shows "Automática" (else "Serviço")
    double total_itens = 0;
    double peso = 0;                  // free items only
    bool acertos_com_linhas = false;  // the settlement query is open and has rows
    double icms_origem_acertos = 0;
    double bruto_acertos = 0;
    double retidos = 0;               // retained CSLL and IRRF
    double total_outros_impostos = 0;
    bool valor_liquido_total_nota = false;
    bool integracao_inac = false;
    // header values before
    double total_produtos = 0, descontos = 0, frete = 0, despesas_acessorias = 0, valor_ipi = 0, valor_total = 0;
};
struct Totais {
    double total_produtos, despesas_acessorias, valor_total, peso_bruto, peso_liquido;
};
Totais CalculaTotais(const EntradaTotais &e);
// Total from the header values (the exits of products, discounts, freight and expenses).
double TotalDoCabecalho(const EntradaTotais &e);

} // namespace orvik::notas_entrada
