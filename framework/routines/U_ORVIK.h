#pragma once
// Plain routines through which every window reads single values from the
// database (a column by key, the configuration row, sequences, the user, the
// server clock, the current company) and the SQL-text helpers of the list forms.
// Each call creates its own query on "Data_Base", so it runs inside whatever
// transaction the connection has open.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace orvik {
class Query;
class Params;
}

// A column of the first row matching CampoChave = Valor (and Condicao); Null when none.
QVariant RetornaValorCampo(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                           const QString &Condicao, const QVariant &Valor);
// Several columns of one row as text parameters named as the columns; nullptr when there is no row.
std::unique_ptr<orvik::Params> RetornaValoresRegistro(const QString &Tabela, const QString &Campos,
                                                      const QString &CampoChave, const QString &Condicao,
                                                      const QVariant &Valor);
QVariant RetornaConfiguracao(const QString &Coluna);
double RetornaSequencial(const QString &Nome);
QString RetornaUsuarioBanco();
int RetornaCodigoUsuario();
QDateTime RetornaDataHoraServidor();
QVariant RetornaEmpresaCorrente();
QString RetornaNomeEmpresa(double Codigo);
// The current company's logo; a null image when there is none or anything fails.
QImage RetornaLogotipoEmpresa();
QString RetornaRamoAtividade(double Codigo);
QString RetornaNomeParametros();
int EntidadeAtiva(double IdEntidade);
bool VerificaCategoriaPedidoAtiva(double Categoria);

void LimpaClausulaIn(int Chave);
void InsereClausulaIn(int Chave, const QVariant &Valor);

// Opens a new query (owned by the caller) over SQL and stores it in Consulta.
orvik::Query *AbreConsulta(orvik::Query *&Consulta, const QString &SQL);

QString SubstituiTexto(const QString &Texto, const QString &Antigo, const QString &Novo);
void SubstituiTextoSQL(orvik::Query *Consulta, const QString &Antigo, const QString &Novo);
QString JuntaLinhas(const QString &Texto);
QStringList QuebraTexto(const QString &Texto, const QString &Delimitadores);
void AtivaSecoesSQL(orvik::Query *Consulta, const QStringList &Secoes, bool Ativar);
// The text form of AtivaSecoesSQL, for callers holding SQL as text.
QString AtivaSecoesTexto(const QString &Sql, const QStringList &Secoes, bool Ativar);
QVariant SeVariant(const QVariant &Condicao, const QVariant &SeVerdadeiro, const QVariant &SeFalso);
QString RetornaNomeMes(int Mes);
// The server's wording of an error message (pkg_erro.mensagem_pkg), or the
// message itself when the server has none.
QString TraduzMensagemErro(const QString &Text);

// ---- Audit log and control routines (U_ORVIK_Controles.cpp) ----
#include <functional>
class QObject;
class QWidget;
namespace orvik {
class ToolBar;
}

// Set by the creation of every list form; the audit log writes only after one.
extern bool GradeEntradaCriada;

// Writes one audit row (user, server time, form, action, text) when
// "ativa_log_auditoria" is 0, the user is not the schema owner and a list form
// was created. Runs inside the caller's transaction without ending it; errors
// of the insert are swallowed.
void GravaLogAuditoria(const QString &Observacao, const QString &Acao, const QString &Formulario);
// Permission hook of the print forms: grants every request.
bool VerificaPermissao(const QString &Acao, const QString &Formulario);
// Walks Container: edits become read-only or editable, buttons, check boxes,
// radio groups, date edits, lookup combos and grids disabled or enabled.
void HabilitaControles(QWidget *Container, bool Habilitar);
// Walks Container: fields editable (1) or read-only (0), buttons enabled only at 1.
void HabilitaControlesEdicao(QWidget *Container, int Habilitar);
// One field of one of the edit classes (exactly, not a descendant): editable and
// white, or read-only, out of the tab order and in the menu colour.
void HabilitaCampoEdicao(QWidget *Controle, int Habilitar);
void HabilitaCampo(QWidget *Controle, unsigned char Habilitar);
// Whether the current record of Consulta has changes.
bool RegistroFoiAlterado(orvik::Query *Consulta);
// Asks the name of the spreadsheet a grid is exported to; "" when cancelled.
QString SelecionaArquivoExportacao();
// Exports every row of Grade to the spreadsheet file the user chooses.
void ExportaGridExcel(QObject *Grade);
// Lays out the visible controls of Barra in the order of their Tag.
void ReordenaBotoesToolBar(orvik::ToolBar *Barra);

namespace orvik {
// Writes the rows of a grid to a spreadsheet file (.xlsx, or the legacy .xls
// when `legado`); installed by the report unit at library start.
using ExportadorGrade = std::function<void(QObject *grade, const QString &arquivo, bool legado)>;
void InstalaExportadorGrade(ExportadorGrade exportador);
// The read-only state of a control that has one (edits, memos, data-aware
// controls, grids); false and no effect for others.
bool ControlReadOnly(const QWidget *control);
void SetControlReadOnly(QWidget *control, bool readOnly);
} // namespace orvik
