#pragma once
// The payment instructions of a payable title (ORVIK_FIN.TITULO_PAGAR_MODALIDADE):
// the title editor's instruction query with its beneficiary-account fallbacks
// and totals, and the rules of a new instruction and of its save. The rules
// act on the instruction query's current row; what they need of the
// instruction editor (focus, boleto fields, the bank's layout) comes through
// `Editor`.
#include <QDate>
#include <QStringList>
#include <functional>

namespace orvik {
class Query;
}

namespace payables {

// Q_Titulo_Modalidade (parameter SEQUENCIAL_TITULO_PAGAR) and Q_Total_Modalidade.
QString SqlTituloModalidade();
QString SqlTotalModalidade();
// The columns the instruction query writes besides its key.
const QStringList &ColunasModalidade();

// Money compared against a title: rounded to cents, a half to the even neighbour.
double Centavos(double valor);

// A 44-character bill barcode whose free field (from character 24 for
// segment 6, else from 20) starts with a valid date (YYYYMMDD) not before
// the title's issue date.
bool CodBarTemVencimento(const QString &codigo, const QDate &emissao);

// A utility or tax bill's barcode (FEBRABAN collection layout) decoded: the
// barcode, its four blocks of the typeable line with their check digits, the
// due date (null when none, invalid or before the title's issue date) and the
// value.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
    QDate DataVencimento;
    double Valor = 0;
};
// Too long a code or a wrong general check digit shows its message and aborts.
TCodBarFEBRABAN DecodificaCodBarFEBRABAN(const QString &codigo, const QDate &emissao);
// The modulus of a bill's check digits: 10 when its third digit is 6 or 7, else 11.
int ModuloContas(const QString &codigo);

// Splits a boleto's barcode (`tipo` 0) or typeable line (1) into the
// instruction's columns by the field map of its ID_TIPO_CODBAR
// (ORVIK_FIN.V_CONFIG_BOLETO): the mapped columns are cleared, then each map
// row's characters fill its column (VALOR_DOCUMENTO in cents; a column mapped
// twice joins its pieces). An empty code or "!" decodes nothing; a code
// shorter than the map shows the length message and aborts with the row
// unchanged.
void DecodificaCodigoBoleto(orvik::Query &instrucao, const QString &codigo, int tipo);

class TituloPagarModalidadeRegras {
public:
    struct Editor {
        std::function<void()> FocaValor;             // the sum exceeds the title
        std::function<void()> FocaModalidade;        // the boleto's value fits no value of the title
        std::function<void(bool)> SetaValorCampoBoleto;  // the boleto field grid into the row
        std::function<QString()> LeiautePagfor;      // the paying bank's layout
    };

    // `titulos`: the list's title query, on the title being edited.
    TituloPagarModalidadeRegras(orvik::Query &instrucoes, orvik::Query &totais, orvik::Query &titulos);

    // Binds the new-row and before-post rules to the instruction query.
    void Instala();

    // A new instruction: key, defaults, the value still uncovered, the supplier's account type.
    void NovaInstrucao();
    // The checks before an instruction is stored, in order; a refusal shows its
    // message and aborts.
    void AntesDeGravar();
    // With "validar_cnpj_cpf" 1: the beneficiary's CPF or CNPJ by its person type.
    void ValidaFavorecido();
    // The PIX checks of payment forms 45 and 47 for paying bank 237 or 341.
    void ValidaPix(int banco);

    // The PIX key on leaving it: an e-mail key needs "@", a CPF/CNPJ key 11 or
    // 14 characters (a refusal shows its message and aborts); then upper case.
    void ValidaChavePix();
    // The instruction's beneficiary account into the title supplier's register; "Dados atualizados!".
    void AtualizaContaFornecedor();
    // The instruction's PIX key and its type into the title supplier's register.
    void AtualizaChavePixFornecedor();

    // Reopens the totals; zeros when the title has no instruction.
    void AbreTotais();
    double ValorTotal() const;       // launched less rejected
    double ValorBaixado() const;     // instructions with a payment

    Editor editor;

private:
    orvik::Query &m_instrucoes;
    orvik::Query &m_totais;
    orvik::Query &m_titulos;
};

} // namespace payables
