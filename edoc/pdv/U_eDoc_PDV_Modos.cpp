// TeDocPDV: the manager set-up of a point of sale, the service status and its
// reply, the emission modes at the manager, the emission type of the points
// of sale with its log, and the contingency reasons.
#include "edoc/pdv/U_eDoc_PDV.h"

#include "edoc/pdv/PDVComum.h"
#include "edoc/window/U_eDoc.h"
#include "framework/net/Secret.h"
#include "framework/ui/Messages.h"

#include <QComboBox>
#include <QTextEdit>

using namespace orvik;
using namespace orvik::edoc::pdv;

namespace {

// The manager parameters of a company and point of sale (0: any of the company).
const QString kParametrosPDV = QStringLiteral(
    "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,\n"
    "  P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,\n"
    "  ORVIK_PDV.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC, PDV.NFCE_IMPRESSORA, PDV.FORMA_IMPRESSAO,\n"
    "  PDV.SERIE_NOTA, PV.SERIE_NFE, PDV.CONTINGENCIA_FORMA,\n"
    "  CASE WHEN NVL(PDV.TIPO_EMISSAO_CONTINGENCIA, 0) = 0 THEN 9 ELSE PDV.TIPO_EMISSAO_CONTINGENCIA END\n"
    "    TIPO_EMISSAO_CONTINGENCIA,\n"
    "  NVL(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')\n"
    "    CONTINGENCIA_MOTIVO,\n"
    "  P.IDENTIFICACAO_AMBIENTE_NFCE, PDV.SEQUENCIAL_PDV\n"
    "FROM ORVIK_PDV.PARAMETROS P\n"
    "JOIN ORVIK_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "LEFT JOIN ORVIK_PDV.PARAMETROS_VENDA PV ON PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "LEFT JOIN ORVIK_PDV.PDV PDV ON PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  AND (PDV.SEQUENCIAL_PDV = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)\n"
    "WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "ORDER BY PDV.SEQUENCIAL_PDV");

// Text between the markers of a status reply, without "|" and ";".
QString Limpo(QString texto)
{
    // Separators become spaces before the trim, so "Normal | " comes out as "Normal" and can be
    // compared whole with the mode names.
    texto.replace(u'|', u' ').replace(u';', u' ');
    return texto.trimmed();
}

// Returns what follows the first marcador, less pular more characters. A missing marker gives an
// empty text, and as Status cuts each field from what the field before it left, the fields after a
// missing marker come out empty too. Skipping past the end also gives an empty text.
QString Apos(const QString &texto, const QString &marcador, int pular = 0)
{
    const qsizetype p = texto.indexOf(marcador);
    return p < 0 ? QString() : texto.mid(p + marcador.size() + pular);
}

// Unlike Apos, a missing marker leaves the text whole, so a last field that no marker closes is
// still read to its end.
QString Antes(const QString &texto, const QString &marcador)
{
    const qsizetype p = texto.indexOf(marcador);
    return p < 0 ? texto : texto.left(p);
}

// The two status replies differ in where the mode ends and in how many
// characters follow the SCAN= and NORMAL= markers.
TStatusNFCe Status(const QString &retorno, bool nfe)
{
    // A mode name that no case below knows leaves Modo as TStatusNFCe sets it up; no error is
    // raised.
    TStatusNFCe s;
    QString texto = retorno;
    // Line breaks count as blanks, so a mode followed by one still trims to the bare name that the
    // comparisons below need.
    texto.replace(u'\r', u' ').replace(u'\n', u' ');
    texto = texto.trimmed();
    const int pular = nfe ? 13 : 4;
    // The cuts run left to right and each drops what it has passed, so they must keep this order.
    // From "AMBIENTE=Teste|MODOATUAL=Normal|" the first gives "Teste" and the second "Normal".
    // Markers are matched with their case, so the mode "Normal" is not taken for NORMAL=.
    texto = Apos(texto, QStringLiteral("AMBIENTE="));
    s.Ambiente = Limpo(Antes(texto, QStringLiteral("MODOATUAL")));
    texto = Apos(texto, QStringLiteral("MODOATUAL="));
    // The NFC-e mode runs up to NORMAL=, and never takes in a SCAN= group
    // that the reply writes before it.
    const QString modo =
        Limpo(nfe ? Antes(texto, QStringLiteral("SCAN=")) : Antes(Antes(texto, QStringLiteral("NORMAL=")), QStringLiteral("SCAN=")));
    texto = Apos(texto, QStringLiteral("SCAN="), pular);
    s.SitScan = Limpo(Antes(texto, QStringLiteral("NORMAL=")));
    texto = Apos(texto, QStringLiteral("NORMAL="), pular);
    s.SitSefaz = Limpo(Antes(texto, QStringLiteral("[Estatística]")));
    // The names are compared exactly, case included. SVCAN, EPEC and SVCRS are known for the NF-e
    // reply alone: "EPEC" gives 4 there, while in an NFC-e reply it matches no case.
    if (modo == QLatin1String("Normal"))
        s.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        s.Modo = 1;
    else if (modo == QLatin1String("DPEC"))
        s.Modo = 2;
    else if (modo == QLatin1String("SCAN"))
        s.Modo = 3;
    else if (nfe && (modo == QLatin1String("SVCAN") || modo == QLatin1String("EPEC")))
        s.Modo = 4;
    else if (nfe && modo == QLatin1String("SVCRS"))
        s.Modo = 5;
    return s;
}

} // namespace

// Gives the window's client the address, cookie and delimiter of the company's manager. With tcDBE
// the values come from Q_Parametros_NFCe_DBE, which stays open for later readers, and with another
// kind from LeParametrosManager. A company without parameters returns quietly, and the client
// keeps its former set-up.
void TeDocPDV::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                       TOrigemEnvio_Log Origem_Envio_log)
{
    TF_eDoc &janela = pdvJanela();
    // Kind, company and point of sale are stored before anything can return or throw, as
    // abrirParametrosPDV later runs the same query from the two members.
    janela.FtipoConexao = tipoConexao;
    m_empresaPDV = empresa;
    m_sequencialPDV = Sequencial_PDV;
    QString cnpj, host, porta, grupo, usuario, senha, delimitador;
    if (tipoConexao == tcDBE) {
        // With Sequencial_PDV 0 the query returns the points of sale of the whole company, and the
        // fields are read from the first row, the one with the lowest SEQUENCIAL_PDV.
        Abre(Q_Parametros_NFCe_DBE, ConexaoPDV(), kParametrosPDV,
             {{QStringLiteral("CODIGO_EMPRESA"), empresa}, {QStringLiteral("SEQUENCIAL_PDV"), Sequencial_PDV}});
        if (Q_Parametros_NFCe_DBE.IsEmpty())
            return;
        auto v = [this](const char *c) { return Q_Parametros_NFCe_DBE.FieldByName(QLatin1String(c)).AsString(); };
        cnpj = v("CNPJ");
        host = v("EDOC_HOST");
        porta = v("EDOC_PORTA");
        grupo = v("EDOC_GRUPO");
        usuario = v("EDOC_USUARIO");
        // In this branch the password is stored encrypted and is decrypted here; the other branch
        // takes senha from its record as it stands.
        senha = DecryptStored(v("EDOC_SENHA"));
        delimitador = v("EDOC_DELIMITADOR");
    } else {
        const auto p = orvik::edoc::LeParametrosManager(double(empresa));
        if (!p)
            return;
        cnpj = p->cnpj;
        host = p->host;
        porta = p->porta;
        grupo = p->grupo;
        usuario = p->usuario;
        senha = p->senha;
        delimitador = p->delimitadorConfigurado;
    }
    // The pairs hold references to the texts filled above. They are checked in this order and the
    // first blank one raises its message, so with host and port both missing the user reads about
    // the host. The CNPJ is not among them.
    const std::pair<const QString &, const char *> obrigatorios[] = {
        {host, "Atenção! Host não configurado!"},         {porta, "Atenção! Porta não configurada!"},
        {grupo, "Atenção! Grupo não configurado!"},       {usuario, "Atenção! Usuario não configurado!"},
        {senha, "Atenção! Senha não configurada!"},       {delimitador, "Atenção! Delimitador não configurado!"},
    };
    for (const auto &[valor, mensagem] : obrigatorios)
        if (valor.trimmed().isEmpty())
            throw orvik::Error(tr(mensagem));
    // Reached only with all six values present, so a failed check leaves the client, m_cnpj and
    // m_grupo untouched.
    janela.Cliente.configurarConexao(orvik::edoc::EnderecoBase(host, porta),
                                     orvik::edoc::CookieManager(cnpj, grupo, usuario, senha), delimitador);
    m_cnpj = cnpj;
    m_grupo = grupo;
    janela.fOrigemEnvioNota = Origem_Envio_log;
}

// --- status -------------------------------------------------------------------------------

TStatusNFCe TeDocPDV::ValidarStatusNFCe(const QString &retorno) { return Status(retorno, false); }
TStatusNFCe TeDocPDV::ValidarStatusNFeParametros(const QString &retorno) { return Status(retorno, true); }

// The reply is logged as received, not in its parsed form. The 0 stands where a send passes its
// coupon id, as this query belongs to no coupon.
TStatusNFCe TeDocPDV::ConsultarStatusNFCe(QTextEdit *mmFita)
{
    RegistrarLogNFCe(tr("Consultando Status do Serviço..."), mmFita, 0);
    const QString resposta = pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfce/status"));
    const TStatusNFCe status = ValidarStatusNFCe(resposta);
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
    return status;
}

// With the certificate panel shown, the caller gets a TStatusNFCe holding its starting values, and
// the raw reply is still logged.
TStatusNFCe TeDocPDV::ConsultarStatusNFe(QTextEdit *mmFita)
{
    RegistrarLogNFCe(tr("Consultando Status do Serviço..."), mmFita, 0);
    const QString resposta = pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfe/status"));
    TStatusNFCe status;
    // An expired certificate shows its panel instead of a status.
    if (!pdvJanela().verificaCertificadoVencido(resposta)) {
        // The check comes before the parse: if it raises, neither the parse nor the log line below
        // is reached.
        pdvValidaException(resposta);
        status = ValidarStatusNFeParametros(resposta);
    }
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
    return status;
}

// Makes the same request and checks as ConsultarStatusNFe, but hands back the raw text, which
// ValidarStatusNFeParametros can take apart, and writes no log.
QString TeDocPDV::ConsultarStatusNFeParametros()
{
    const QString resposta = pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfe/status"));
    if (!pdvJanela().verificaCertificadoVencido(resposta))
        pdvValidaException(resposta);
    return resposta;
}

bool TeDocPDV::verificarManagerAtivoNFCe()
{
    // The reply is raised to upper case first, so "Exception" and "exception" both give false. An
    // error raised by the request itself goes on to the caller.
    return !pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfce/modo")).toUpper().contains(QLatin1String("EXCEPTION"));
}

// --- modes at the manager -----------------------------------------------------------------

QString TeDocPDV::ConsultaFormaEmissaoNFCE() { return pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1")); }
QString TeDocPDV::ConsultaFormaEmissaoNFE() { return pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")); }

// Turns the emission type into the mode the manager takes: "1" stays "1", "5" becomes "FSDA" and
// "9" becomes "10". A failed request ends in the message box and is not passed on to the caller.
void TeDocPDV::SetarModoManagerNFCe(const QString &modo)
{
    QString manager;
    if (modo == QLatin1String("1"))
        manager = QStringLiteral("1");
    else if (modo == QLatin1String("5"))
        manager = QStringLiteral("FSDA");
    else if (modo == QLatin1String("9"))
        manager = QStringLiteral("10");
    try {
        pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=") + orvik::edoc::Codifica(manager));
    } catch (const std::exception &e) {
        MessageDlg(tr("Problemas ao alterar Modo!") + u'\n' + MensagemDe(e), MsgDlgType::mtError, mbOK);
    }
}

void TeDocPDV::AlterarModoNFeParametros(const QString &modo)
{
    // No choice means no change: nothing is sent and no message shows.
    if (modo.isEmpty())
        return;
    // The request carries the manager's spelling, while the messages below keep the one the caller
    // passed.
    const QString manager = modo == QLatin1String("FS-DA") ? QStringLiteral("FSDA") : modo;
    try {
        pdvPedir("GET", QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + orvik::edoc::Codifica(manager));
        // Stands inside the try, so the success text shows only when the request raised nothing.
        // "NORMAL" is matched in any case; another mode, such as SVCAN, is announced as
        // "Contingência SVCAN".
        MessageDlg(modo.toUpper() == QLatin1String("NORMAL")
                       ? tr("Modo de Emissão alterado com sucesso para ") + modo
                       : tr("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\n',
                   MsgDlgType::mtInformation, mbOK);
    } catch (const std::exception &e) {
        MessageDlg(tr("Problemas ao alterar Modo!") + u'\n' + MensagemDe(e), MsgDlgType::mtError, mbOK);
    }
}

// --- emission type of the points of sale ----------------------------------------------------

void TeDocPDV::AtualizarTipoEmissaoPDVs(const QString &TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                        const QString &Motivo_Contingencia, const QDateTime &Data_Contingencia)
{
    // A date not after the day zero of the stored dates means none.
    const bool semData = !Data_Contingencia.isValid() || Data_Contingencia <= QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    // One statement covers the active points of sale of the company. Without a date a null typed
    // as text is bound, so the parameter has the same type in both cases and CONTINGENCIA_DATA
    // does not keep an old date by omission.
    Executa(pdvConexao(TipoConexao),
            QStringLiteral("UPDATE ORVIK_PDV.PDV SET TIPO_EMISSAO = CAST(:TIPO AS numeric), "
                           "CONTINGENCIA_DATA = ORVIK_PDV.FORMAT_DATE_PDV(:DATA), CONTINGENCIA_MOTIVO = :MOTIVO "
                           "WHERE CODIGO_EMPRESA = :EMPRESA AND ATIVO = 1"),
            {{QStringLiteral("TIPO"), TipoEmissao},
             {QStringLiteral("DATA"),
              semData ? QVariant(QMetaType::fromType<QString>())
                      : QVariant(Data_Contingencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))},
             {QStringLiteral("MOTIVO"), Motivo_Contingencia},
             {QStringLiteral("EMPRESA"), Codigo_Empresa}});
}

// Each row takes its date from CONTINGENCIA_DATA of the point of sale, so a run after
// AtualizarTipoEmissaoPDVs logs the date just stored. Where there is none, the database clock is
// used, to the second.
void TeDocPDV::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                     const QString &Motivo, const QString &Usuario, const QString &ContingenciaForma,
                                     TTipoConexao TipoConexao)
{
    // One row per active online point of sale of the company, each with a
    // new id; the others say which point of sale changed the type.
    // Stored text: the same in every interface language.
    const QString outros = QStringLiteral("Tipo Emissão Alterado pelo PDV:  ") + QString::number(qint64(SequencialPDV)) +
                           QStringLiteral(" Motivo: ") + Motivo;
    // The point of sale that made the change logs the bare motive. With SequencialPDV 3 the others
    // get "Tipo Emissão Alterado pelo PDV:  3 Motivo: ..." cut to 256 characters. A single
    // statement writes the rows, so they are stored together or not at all.
    Executa(pdvConexao(TipoConexao),
            QStringLiteral("INSERT INTO ORVIK_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, "
                           "MOTIVO, TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)\n"
                           "SELECT nextval('orvik_pdv.sq_pdv_log_tipo_emissao'), P.SEQUENCIAL_PDV,\n"
                           "  COALESCE(P.CONTINGENCIA_DATA, LOCALTIMESTAMP(0)),\n"
                           "  CASE WHEN P.SEQUENCIAL_PDV = :PDV THEN :MOTIVO ELSE SUBSTR(:OUTROS, 1, 256) END,\n"
                           "  :TIPO, :USUARIO, :ID_USUARIO, :FORMA\n"
                           "FROM ORVIK_PDV.PDV P\n"
                           "WHERE P.CODIGO_EMPRESA = :EMPRESA AND P.ATIVO = 1 AND P.MODO_INTEGRACAO = 'ONLINE'\n"
                           "ORDER BY P.SEQUENCIAL_PDV"),
            {{QStringLiteral("PDV"), SequencialPDV},
             {QStringLiteral("MOTIVO"), Motivo},
             {QStringLiteral("OUTROS"), outros},
             {QStringLiteral("TIPO"), TipoEmissao},
             {QStringLiteral("USUARIO"), Usuario},
             {QStringLiteral("ID_USUARIO"), IdUsuario},
             {QStringLiteral("FORMA"), ContingenciaForma},
             {QStringLiteral("EMPRESA"), CodigoEmpresa}});
}

void TeDocPDV::abrirParametrosPDV()
{
    // An open query is used as it stands, whichever method opened it; a closed one is run for the
    // company and point of sale last set.
    if (!Q_Parametros_NFCe_DBE.Active())
        Abre(Q_Parametros_NFCe_DBE, ConexaoPDV(), kParametrosPDV,
             {{QStringLiteral("CODIGO_EMPRESA"), m_empresaPDV}, {QStringLiteral("SEQUENCIAL_PDV"), m_sequencialPDV}});
}

void TeDocPDV::CarregarMotivosContingenciaNFCe(QComboBox *Combo)
{
    abrirParametrosPDV();
    const QString motivos =
        Q_Parametros_NFCe_DBE.IsEmpty() ? QString()
                                        : Q_Parametros_NFCe_DBE.FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString();
    // "Sem internet; ;Falha" adds two entries: the blank part falls out after the trim, as does
    // the one empty part that splitting an empty text gives. The entries are added to those the
    // box already holds.
    for (const QString &parte : motivos.split(u';')) {
        const QString motivo = parte.trimmed();
        if (!motivo.isEmpty())
            Combo->addItem(motivo);
    }
    // An empty box selects the first entry it is given; -1 undoes that, so no motive is
    // preselected.
    Combo->setCurrentIndex(-1);
}
