#pragma once
// Database routines of the parameter library that the other libraries lack:
// the deferral switch of an ICMS share, the direct-role test and the state of
// an export layout; and the tax type check its windows share.
#include <QString>
#include <QVariant>

namespace orvik {
class TDBEdit;
}

// Enables the edit of a deferred-ICMS share when the tax situation allows
// deferral (flag 1, or -1 with a CST whose DIFERIMENTO is 1); otherwise
// disables it and sets its column to 0. A CST that does not exist, or whose
// DIFERIMENTO is empty, counts as no deferral.
void HabilitaDiferimento(const QString &Cst, orvik::TDBEdit *Edit, int Flag);

// True when the role is granted directly to the connected user.
bool UsuarioPossuiRole(const QString &Role);

// ATIVO of the export layout; 0 when it is empty or there is no such layout.
int LayoutExportacaoAtivo(const QVariant &Id);

// Search operators of the lookup dialog, by position.
enum OperadorPesquisa { opIniciado = 1, opFinalizado, opContendo, opIgual };

// What the tax type check finds for a code of ORVIK_FIS.TIPO_IMPOSTO: the
// codes 1 to 4 are the note's own taxes and never accepted as deductions.
enum class SituacaoTipoImposto { Vazio, NaoCadastrado, NaoEntrada, Reservado, Valido };
SituacaoTipoImposto VerificaTipoImposto(const QVariant &Codigo, QString *Descricao = nullptr);
