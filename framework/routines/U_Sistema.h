#pragma once
// System, integration and tax routines shared by the libraries: files opened
// and printed through the desktop, the Linux counterparts of the Windows
// services the callers use (elevated runs, library registration, system
// folders), PDF merging, boleto and access-key checks, the Protheus
// integration calls, the reversible text scrambling and small tax queries.
// Plain routines without state; the queries run on "Data_Base".
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

namespace orvik {

// Opening, printing and elevated runs go through one shell, so tests can
// stand in for the desktop. The default opens with the desktop's default
// application, prints with the system's print command (lp) and runs elevated
// programs through pkexec (directly when already root).
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool Open(const QString &file);
    virtual bool Print(const QString &file);
    // Starts the program and waits until it ends (or the application quits),
    // keeping the user interface alive; false when it cannot be started.
    virtual bool RunElevated(const QString &program, const QStringList &arguments);
};
Shell &CurrentShell();
// Installs `shell` (nullptr: the desktop's) and returns the one it replaces.
Shell *SetShell(Shell *shell);

} // namespace orvik

// Operating system and files --------------------------------------------------

// False when the file does not exist; otherwise opens it with the desktop.
bool AbreArquivo(const QString &Arquivo, QWidget *Janela = nullptr);
// False when the file does not exist or cannot be sent to the printer.
bool ImprimeArquivo(const QString &Arquivo, QWidget *Janela = nullptr);
// Parametros is split like a command line (quotes group words); no shell runs.
bool ExecutaComoAdministrador(const QString &Programa, const QString &Parametros);
// Registers (or unregisters) a COM library through regsvr32. Linux has neither:
// a library that does not load, or exports no DllRegisterServer, is left alone.
void RegistraDLL(const QString &Dll, bool Registrar, bool MostraMensagem);
// Copies the PDF merge component beside the host into the common data folder
// and registers it. The merge here is qpdf, linked in, so on Linux this only
// prepares the folder.
void InstalaComponentePDF(bool MostraMensagem);
// True when the shared library loads; the PDF merge component's two libraries
// are always available (qpdf stands in for them).
bool DLLDisponivel(const QString &Nome);
// "/usr/bin": where the system's programs live. "" and no change when absent.
QString LocalizaRegsvr32();
QString RetornaDiretorioSistema();
// Windows shell folder numbers (CSIDL) mapped to their Linux counterparts;
// "" for a folder without one.
QString RetornaPastaEspecial(int Pasta);
// The first system-wide data folder ($XDG_DATA_DIRS, usually /usr/local/share).
QString RetornaPastaDadosComuns();
// Merges the PDF files, in list order, into Nome in the temporary folder and
// sets Resultado to its path; an empty list writes nothing and sets it empty.
// Raises orvik::Error when a file cannot be read or the result cannot be written.
void JuntaPDFs(const QStringList &Arquivos, const QString &Nome, QString &Resultado);
QString RetornaNomeComputador();
QString NomeArquivoValido(const QString &Texto);
QString RemoveCaracteresInvalidos(const QString &Texto);

// Boleto and access key --------------------------------------------------------

bool VerificaHomologacaoBoleto(const QString &Conta, bool MostraMensagem, double SequencialContaCorrente,
                               double IdEspecieCobranca);
bool VerificaImpressaoBoletoTitulo(double SequencialTituloReceber);
bool VerificaImpressaoBoletoNota(double SequencialNotaSaida);
// Mensagem is empty when the key fits the typed note; otherwise it says why.
void ValidaChaveAcesso(const QString &Chave, int CodigoUF, const QString &CNPJ, const QDate &DataEmissao,
                       int Modelo, int Serie, int Numero, const QString &CNPJAlternativo, QString &Mensagem);

// Integration -----------------------------------------------------------------

enum TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO,
};
// "ACERTOPECUARISTA" for riACERTOPECUARISTA.
QString NomeRecursoProtheus(TRecursoIntegracaoProtheus Recurso);

bool IntegracaoProtheusAtiva();
// Runs the server procedure the console names for the resource with the key
// and the operation letter (0 "I", 1 "U", 2 "D"); shows any failure and
// returns false then.
bool ExecutaRecursoProtheus(TRecursoIntegracaoProtheus Recurso, const QString &Chave, int Operacao,
                            const QString &Extra = {});
bool RecursoIntegracaoHabilitado(const QString &NomeApi, const QString &NomeRecurso);

// Reversible scrambling: Modo "E" scrambles, "D" restores; anything else gives
// "". The key is Chave followed by the installation's key text, the setting
// ORVIK_CHAVE_TEXTO (raises orvik::Error when it is not set).
QString CriptografaTexto(const QString &Modo, const QString &Texto, const QString &Chave = {});

// Tax and finance queries -----------------------------------------------------

// Tipos: nature types, quoted or not ("'DE'" or "DE").
QVariant RetornaOperacaoStDief(const QStringList &Tipos, double CodigoNatureza, double ValorImposto);
QString RetornaRegiaoCliente(double CodigoCliente);
int LiberacaoVencimentoPagar(const QString &NumeroTitulo, const QString &UsuarioLiberado, double CodigoEmpresa,
                             double CodigoFornecedor, const QDateTime &DataVencimento);
QString FormataNumeroTituloReceber(const QString &NumeroTitulo, const QString &Separador, const QString &Formato,
                                   double CodigoEmpresa, double Parcela);
bool SituacaoTributariaMonofasica(const QString &CST);
int ProdutoTributacaoMonofasica(const QString &Tipo, double SequencialProduto);
QString RetornaUnidadeTributavel(double SequencialProduto);
int SomaIpiBaseCalculoIcms(const QString &CodigoProduto, double SequencialCategoriaPedido, double CodigoCliente);
// Warns and aborts silently when the user may not manifest CT-e.
void VerificaPermissaoCTe();
