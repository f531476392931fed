// TF_eDoc: the user's print preferences (ORVIK.USUARIO_PREFERENCIAS): whether
// documents go to the e-document manager's printers and which one, read when
// the window shows and stored when it closes.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Database.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Guard.h"
#include "framework/ui/RichLog.h"

using namespace orvik;

void TF_eDoc::iniciarPreferenciasImpressao()
{
    carregarPreferenciasImpressao = [this] { carregarPreferenciasUsuario(); };
    Connect(chkUtilizarGerenciador, &QCheckBox::clicked, this, [this] { CheckUtilizaImpressaoEdocClick(); });
    Connect(comboImpressora, qOverload<int>(&QComboBox::activated), this, [this](int) { ComboBoxImpressorasCloseUp(); });
}

void TF_eDoc::carregarPreferenciasUsuario()
{
    comboImpressora->clear();
    m_entidadePreferencias = SelectValue(QStringLiteral(
        "SELECT ID_ENTIDADE FROM ORVIK_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(TRIM(SESSION_USER))\n"
        " ORDER BY ID_FUNCIONARIO LIMIT 1"));
    const QVariantMap preferencia = SelectRow(
        QStringLiteral("SELECT ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA FROM ORVIK.USUARIO_PREFERENCIAS\n"
                       " WHERE ID_ENTIDADE IS NOT DISTINCT FROM CAST(:ENTIDADE AS numeric)\n"
                       " ORDER BY ID_USUARIO_PREFERENCIAS LIMIT 1"),
        {{QStringLiteral("ENTIDADE"), m_entidadePreferencias}});
    m_idPreferencias = preferencia.value(QStringLiteral("ID_USUARIO_PREFERENCIAS"));
    m_impressoraPreferida = preferencia.value(QStringLiteral("IMPRESSORA")).toString();
    const bool utiliza = !m_idPreferencias.isNull() && preferencia.value(QStringLiteral("UTILIZA_IMPRESSAO_EDOC")).toInt() != 0;
    chkUtilizarGerenciador->setChecked(utiliza);
    CheckUtilizaImpressaoEdocClick();
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick()
{
    comboImpressora->clear();
    if (!chkUtilizarGerenciador->isChecked()) {
        comboImpressora->hide();
        return;
    }
    QStringList itens{tr("Impressora Padrão eDoc")};
    for (const QString &nome : Cliente.parametros().impressoras.split(QLatin1Char(';')))
        if (!nome.trimmed().isEmpty())
            itens << nome.trimmed();
    comboImpressora->SetItems(itens);
    const int salva = m_impressoraPreferida.isEmpty() ? -1 : int(itens.indexOf(m_impressoraPreferida.trimmed()));
    comboImpressora->SetItemIndex(salva > 0 ? salva : 0);
    comboImpressora->show();
}

void TF_eDoc::ComboBoxImpressorasCloseUp() { m_impressoraPreferida = comboImpressora->Text(); }

void TF_eDoc::gravarPreferenciasImpressao()
{
    const bool utiliza = chkUtilizarGerenciador->isChecked();
    const QString impressora = utiliza ? comboImpressora->Text() : QString();
    if (utiliza && !impressora.isEmpty())
        m_impressoraPreferida = impressora;
    Database &db = *Database::Find(QStringLiteral("Data_Base"));
    Transaction transacao(db);
    if (m_idPreferencias.isNull())
        m_idPreferencias = SelectValue(QStringLiteral("SELECT NEXTVAL('ORVIK.SQ_USUARIO_PREFERENCIAS')"));
    Query grava;
    grava.SQL.SetText(QStringLiteral(
        "INSERT INTO ORVIK.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)\n"
        "VALUES (:ID, :UTILIZA, :IMPRESSORA, CAST(:ENTIDADE AS numeric))\n"
        "ON CONFLICT (ID_USUARIO_PREFERENCIAS) DO UPDATE SET UTILIZA_IMPRESSAO_EDOC = EXCLUDED.UTILIZA_IMPRESSAO_EDOC,\n"
        "  IMPRESSORA = EXCLUDED.IMPRESSORA, ID_ENTIDADE = EXCLUDED.ID_ENTIDADE"));
    grava.ParamByName(QStringLiteral("ID")).SetValue(m_idPreferencias);
    grava.ParamByName(QStringLiteral("UTILIZA")).SetAsInteger(utiliza ? 1 : 0);
    grava.ParamByName(QStringLiteral("IMPRESSORA")).SetAsString(utiliza ? m_impressoraPreferida : QString());
    grava.ParamByName(QStringLiteral("ENTIDADE")).SetValue(m_entidadePreferencias);
    grava.ExecSQL();
    transacao.Commit();
}

void TF_eDoc::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_eDoc::FormClose(Sender, Action);
    try {
        gravarPreferenciasImpressao();
        RichProgresso->Limpa();
    } catch (const std::exception &e) {
        // The window closes all the same; what failed stays in the log.
        exibirLog(tr("Não foi possível gravar as preferências de impressão: ") + ExceptionMessage(e), Qt::red);
    }
}
