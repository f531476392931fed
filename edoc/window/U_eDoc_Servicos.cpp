// TF_eDoc: small services the document families share (the communication
// panel, TX2 storage and fields, consult-answer cuts, lookups by note, coupon
// and category), the certificate expiry warning, the pre-send checks and the
// window's small commands.
#include "edoc/window/U_eDoc.h"

#include "edoc/dialogs/U_SAT.h"
#include "edoc/window/AbridoresEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextOption>

using namespace orvik;

namespace {

QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

Database &Base() { return *Database::Find(QStringLiteral("Data_Base")); }

// The point-of-sale connection the coupon lookups read through.
Database &ConexaoPDV()
{
    if (!F_SAT)
        F_SAT = new TF_SAT();
    return F_SAT->Conexao();
}

QVariant valorPDV(const QString &sql, double chave)
{
    Query q;
    q.SetDatabase(&ConexaoPDV());
    q.RequestLive = false;
    q.SQL.Assign({sql});
    q.ParamByName("CHAVE").SetAsFloat(chave);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

// The text up to and including `fim`, after the manager's nine characters.
QString recorte(const QString &resposta, const QString &fim)
{
    QString texto = resposta.mid(9);
    const int p = texto.indexOf(fim);
    return p < 0 ? texto : texto.left(p + fim.size());
}

bool abaVisivel(QTabWidget *tabs, QWidget *page) { return tabs->isTabVisible(tabs->indexOf(page)); }

} // namespace

// --- communication panel and certificate -------------------------------------

bool TF_eDoc::verificaCertificadoVencido(const QString &resposta)
{
    const QString marca = QStringLiteral("CERTIFICADO VENCIDO EM");
    const int p = resposta.toUpper().indexOf(marca);
    if (p < 0) {
        pnlStatusComunicacaoManager->setVisible(false);
        GroupProgresso->setVisible(true);
        if (!m_visaoDestinada)
            GroupGerenciador->setVisible(true);
        return false;
    }
    exibirFalhaComunicacao(true, tr("Atenção! ") + resposta.mid(p, 43));
    return true;
}

void TF_eDoc::exibirFalhaComunicacao(bool mostrar, const QString &texto)
{
    QFont fonte = memoStatusComunicacao->font();
    QString mostrado = texto;
    QTextOption opcao;
    if (texto.size() > 99) {
        fonte.setPointSize(8);
        fonte.setBold(false);
        opcao.setAlignment(Qt::AlignLeft);
    } else {
        mostrado = QStringLiteral("\n\n") + texto;
        fonte.setPointSize(12);
        fonte.setBold(true);
        opcao.setAlignment(Qt::AlignHCenter);
    }
    memoStatusComunicacao->setFont(fonte);
    memoStatusComunicacao->SetText(mostrado);
    memoStatusComunicacao->document()->setDefaultTextOption(opcao);
    pnlStatusComunicacaoManager->setVisible(mostrar);
    if (!mostrar)
        habilitarBotoes(true, false);
    GroupProgresso->setVisible(!mostrar);
    GroupGerenciador->setVisible(!mostrar);
}

void TF_eDoc::VerificaVencimentoCertificado(const QString &familia)
{
    try {
        lblInfoCertificado->clear();
        if (!Q_Parametros->Active())
            abrirParametros(empresaAtiva());
        const bool semLinha = Q_Parametros->IsEmpty();
        auto coluna = [&](const char *c) {
            return semLinha ? QString() : Q_Parametros->FieldByName(QLatin1String(c)).AsString();
        };
        const int dias = semLinha ? 50 : Q_Parametros->FieldByName("QTD_DIAS_NOTIFICACAO").AsInteger();
        QString caminho = QStringLiteral("/ManagerAPIWeb/") + familia + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
        if (familia == QLatin1String("nfse"))
            caminho += QStringLiteral("&nomecidade=") + orvik::edoc::Codifica(coluna("CIDADE"));
        caminho += QStringLiteral("&Grupo=") + orvik::edoc::Codifica(coluna("EDOC_GRUPO")) + QStringLiteral("&CNPJ=") +
                   orvik::edoc::Codifica(coluna("CNPJ"));
        const QString resposta = get(caminho);
        Cliente.validaException(resposta);
        if (resposta.trimmed().isEmpty()) {
            lblInfoCertificado->setText(tr("Data de Validade do Certificado não encontrada!"));
            return;
        }
        lblInfoDataCertificado->setText(resposta.trimmed());
        const QVariant restam = SelectValue(
            QStringLiteral("SELECT CAST(TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS') AS DATE) - CAST(LOCALTIMESTAMP AS DATE) "
                           "\"Dias\" FROM DUAL"),
            {{QStringLiteral("DATA"), resposta.trimmed()}});
        const int faltam = restam.isNull() ? 0 : restam.toInt();
        QString mensagem;
        if (faltam > 0 && faltam < dias)
            mensagem = tr("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(faltam);
        else if (faltam == 0)
            mensagem = tr("O Certificado Digital Vence Hoje!");
        else if (faltam < 0)
            mensagem = tr("O Certificado Digital expirou!");
        QPalette paleta = lblInfoDataCertificado->palette();
        paleta.setColor(QPalette::WindowText, mensagem.isEmpty() ? QColor(Qt::black) : QColor(Qt::red));
        lblInfoDataCertificado->setPalette(paleta);
        lblInfoCertificado->setText(mensagem);
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        MessageDlg(tr("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!") +
                       u'\n' + MensagemDe(e),
                   MsgDlgType::mtError, mbOK);
    }
}

// --- TX2 and consult answers --------------------------------------------------

void TF_eDoc::gravarTX2NFe(const TNFe &nfe)
{
    try {
        Transaction t(Base());
        Query q;
        q.SQL.Assign({"UPDATE ORVIK_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_NOTA_FISCAL = :ID_NOTA"});
        q.ParamByName("ARQUIVO").SetAsString(nfe.NFe.join(QStringLiteral("\r\n")));
        q.ParamByName("ID_NOTA").SetAsInteger(nfe.id_nota);
        q.ExecSQL();
        t.Commit();
    } catch (const std::exception &) {
        // A text that cannot be stored does not stop the send.
    }
}

QString TF_eDoc::extrairXMLProcessado(const QString &resposta)
{
    // The family on screen: MDF-e first, then CT-e or trip.
    const bool cte = !abaVisivel(PageControl1, TabSheetMDFe) &&
                     (abaVisivel(PageControl1, TabSheetCTe) || abaVisivel(PageControl1, TabSheetViagem));
    return recorte(resposta, cte ? QStringLiteral("</cteProc>") : QStringLiteral("</nfeProc>"));
}

void TF_eDoc::extrairProcEventoCTe(const QString &retorno, QString &evento)
{
    evento = recorte(retorno, QStringLiteral("</procEventoCTe>"));
}

QString TF_eDoc::retornaModoCTe()
{
    const QString resposta = get(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    Cliente.validaException(resposta);
    const QString maiusculo = resposta.toUpper();
    if (!maiusculo.contains(QLatin1String("MODOOPERACAO=FSDA")))
        return QStringLiteral("NORMAL");
    const QString marca = QStringLiteral("AMBIENTE=");
    const int p = maiusculo.indexOf(marca);
    QString ambiente = p < 0 ? QString() : resposta.mid(p + marca.size(), 1);
    ambiente.replace(u'|', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    lblAmbiente->setText(ambiente == QLatin1String("2") ? tr("Homologação") : tr("Produção"));
    comboModo->SetItemIndex(1);
    GroupMotivoContingencia->setVisible(true);
    return QStringLiteral("CONTINGENCIA");
}

void TF_eDoc::lerExportacaoItensNFe(GruposItensNFe &grupos, double id_nota)
{
    grupos.exportacao.clear();
    Q_TagsNFeItemExportacao->Close();
    Q_TagsNFeItemExportacao->ParamByName("ID_NOTA").SetAsFloat(id_nota);
    Q_TagsNFeItemExportacao->Open();
    const int chave = Q_TagsNFeItemExportacao->FieldCount() - 1;
    for (Q_TagsNFeItemExportacao->First(); !Q_TagsNFeItemExportacao->Eof(); Q_TagsNFeItemExportacao->Next()) {
        QStringList l;
        escreverCamposTX2FireDAC(l, *Q_TagsNFeItemExportacao);
        grupos.exportacao[Q_TagsNFeItemExportacao->Fields(chave).AsFloat()].push_back(l);
    }
    Q_TagsNFeItemExportacao->Close();
}

void TF_eDoc::incluirExportacaoItemNFe(QStringList &tx2, const GruposItensNFe &grupos, double id_item_nota)
{
    // An item with several containers writes its first one, as a read of the item alone did.
    const auto it = grupos.exportacao.find(id_item_nota);
    if (it != grupos.exportacao.end() && !it->second.empty())
        tx2 << it->second.front();
}

void TF_eDoc::incluirDestinatariosEmailCTe(TCTe &cte)
{
    Q_EnvEmail->Close();
    Q_EnvEmail->ParamByName("ID_CTE").SetAsInteger(cte.id_cte);
    Q_EnvEmail->Open();
    QStringList enderecos;
    for (Q_EnvEmail->First(); !Q_EnvEmail->Eof(); Q_EnvEmail->Next()) {
        const QString email = Q_EnvEmail->FieldByName("EMAIL").AsString().trimmed();
        if (!email.isEmpty()) {
            enderecos << email;
            continue;
        }
        const QString papel = Q_EnvEmail->FieldByName("PAPEL").AsString();
        exibirLog(tr("Email não enviado ao ") + papel, Qt::red);
        exibirLog(tr("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""), Qt::red);
        exibirLog(papel + QStringLiteral(": ") + Q_EnvEmail->FieldByName("ID_ENTIDADE").AsString() +
                      QStringLiteral(" - ") + Q_EnvEmail->FieldByName("NOME").AsString(),
                  Qt::red);
    }
    cte.CTe << linhaTX2(QStringLiteral("emaildestinatario"), enderecos.join(u','));
}

// --- lookups -------------------------------------------------------------------

double TF_eDoc::retornaEmpresaNota(double id_nota_fiscal)
{
    return SelectValue(QStringLiteral("SELECT CODIGO_EMPRESA FROM ORVIK_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
                       {{QStringLiteral("ID"), id_nota_fiscal}})
        .toDouble();
}

double TF_eDoc::retornaEmpresaCupom(double id_cupom)
{
    return valorPDV(QStringLiteral("SELECT CODIGO_EMPRESA FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :CHAVE"), id_cupom)
        .toDouble();
}

double TF_eDoc::retornaCategoriaCupom(double id_cupom)
{
    return valorPDV(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ORVIK_PDV.CUPOM WHERE ID_CUPOM = :CHAVE"),
                    id_cupom)
        .toDouble();
}

// A column of the order category of a note (sales) or of a point-of-sale
// category; the column is one of this unit's names.
static QString categoriaDaNota(const char *coluna, double id_nota_fiscal)
{
    return SelectValue(QStringLiteral("SELECT C.%1 FROM ORVIK_NFE.NOTA_FISCAL NF\n"
                                      "JOIN ORVIK_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = NF.CATEGORIA\n"
                                      "WHERE NF.ID_NOTA_FISCAL = :ID")
                           .arg(QLatin1String(coluna)),
                       {{QStringLiteral("ID"), id_nota_fiscal}})
        .toString();
}

static QString categoriaPDV(const char *coluna, double categoria)
{
    return valorPDV(QStringLiteral("SELECT %1 FROM ORVIK_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CHAVE")
                        .arg(QLatin1String(coluna)),
                    categoria)
        .toString();
}

QString TF_eDoc::retornaCNPJIntermediadorNota(double id_nota_fiscal)
{
    return categoriaDaNota("CNPJ_INTERMEDIADOR", id_nota_fiscal);
}

QString TF_eDoc::retornaCNPJIntermediadorCategoriaPDV(double categoria)
{
    return categoriaPDV("CNPJ_INTERMEDIADOR", categoria);
}

QString TF_eDoc::retornaPerfilCategoriaNota(double id_nota_fiscal)
{
    return categoriaDaNota("IDENTIFICACAO_PERFIL", id_nota_fiscal);
}

QString TF_eDoc::retornaPerfilCategoriaPDV(double categoria) { return categoriaPDV("IDENTIFICACAO_PERFIL", categoria); }

double TF_eDoc::ctePossuiDocumentoForaSistema(double id_cte)
{
    return SelectValue(QStringLiteral("SELECT NVL(C.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) FROM ORVIK_FIS.CTE CT\n"
                                      "JOIN ORVIK_FIS.CATEGORIA_CTE C ON C.ID_CATEGORIA_CTE = CT.ID_CATEGORIA_CTE\n"
                                      "WHERE CT.ID_CTE = :ID"),
                       {{QStringLiteral("ID"), id_cte}})
        .toDouble();
}

// --- document checks ----------------------------------------------------------

bool TF_eDoc::ufValida(const QString &uf)
{
    if (uf.isEmpty())
        return true;
    static const QString estados = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");
    const QString procurado = uf.toUpper();
    for (int p = estados.indexOf(procurado); p >= 0; p = estados.indexOf(procurado, p + 1))
        if (p % 2 == 0)
            return true;
    return false;
}

bool TF_eDoc::validarTagsCTe(const QString &documento, double id_cte)
{
    bool valido = true;
    bool primeiro = true;
    auto erro = [&](const QString &texto) {
        if (primeiro) {
            exibirLog(QString(), Qt::red);
            primeiro = false;
        }
        exibirLog(tr("ERRO TAG CTe ") + documento + texto, Qt::red);
        valido = false;
    };
    Q_TagsCTeVeiculos->Close();
    Q_TagsCTeVeiculos->ParamByName("ID_CTE").SetAsFloat(id_cte);
    Q_TagsCTeVeiculos->Open();
    if (Q_TagsCTeVeiculos->IsEmpty())
        exibirLog(tr("ERRO CTE: ") + documento + tr(". É necessário informar um veículo."), Qt::black);
    for (Q_TagsCTeVeiculos->First(); !Q_TagsCTeVeiculos->Eof(); Q_TagsCTeVeiculos->Next()) {
        const QString placa = Q_TagsCTeVeiculos->FieldByName("PLACA_334").AsString();
        if (Q_TagsCTeVeiculos->FieldByName("CAPKG_336").AsString().size() > 6)
            erro(tr(".O campo Capacidade (KG) do Veículo %1 ultrapassou 6 caracteres.").arg(placa));
        if (!ufValida(Q_TagsCTeVeiculos->FieldByName("UF_342").AsString()))
            erro(tr(".O campo UF Placa do Veículo %1 está incorreto.").arg(placa));
        if (!ufValida(Q_TagsCTeVeiculos->FieldByName("UF_349").AsString()))
            erro(tr(".O campo UF do Proprietário do Veículo %1 está incorreto.").arg(placa));
    }

    Q_TagsCTe->Close();
    Q_TagsCTe->ParamByName("ID_CTE").SetAsFloat(id_cte);
    Q_TagsCTe->Open();
    auto vazio = [this](const char *c) {
        return Q_TagsCTe->IsEmpty() || Q_TagsCTe->FieldByName(QLatin1String(c)).AsString().trimmed().isEmpty();
    };
    const QString base = tr(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = tr(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString valor = tr(".O campo Valor Imposto ICMS deverá ser preenchido.");
    if (!vazio("CST_609")) {
        if (vazio("VBC_610"))
            erro(base);
        if (vazio("PICMS_611"))
            erro(aliquota);
        if (vazio("VICMS_612"))
            erro(valor);
    }
    if (!vazio("CST_613")) {
        if (vazio("PREDBC_614") || Q_TagsCTe->FieldByName("PREDBC_614").AsString().trimmed() == QLatin1String("0.00"))
            erro(tr(".O campo Alíquota Redução ICMS deverá ser preenchido."));
        if (vazio("VBC_615"))
            erro(base);
        if (vazio("PICMS_616"))
            erro(aliquota);
        if (vazio("VICMS_617"))
            erro(valor);
    }
    if (!vazio("CST_619")) {
        if (vazio("VBCSTRET_620"))
            erro(base);
        if (vazio("VICMSSTRET_621"))
            erro(valor);
        if (vazio("PICMSSTRET_622"))
            erro(aliquota);
    }
    return valido;
}

bool TF_eDoc::servicoParalisado(const QString &retorno)
{
    const bool paralisado = retorno.toUpper().contains(QLatin1String("PARALISADO"));
    if (paralisado && retorno.contains(QLatin1String("108"))) {
        exibirLog(tr("SEFAZ: Serviço paralizado Momentaneamente"), Qt::red);
        return true;
    }
    if (paralisado && retorno.contains(QLatin1String("109"))) {
        exibirLog(tr("SEFAZ: Serviço paralizado sem Previsão"), Qt::red);
        return true;
    }
    return false;
}

void TF_eDoc::validarSeriePessoaFisica(int serie, bool pessoaFisica)
{
    if (pessoaFisica && (serie < 920 || serie > 969))
        throw orvik::Error(tr("Atenção! Série %1 não permitida para emitente Pessoa Física. Para este tipo de emitente "
                              "utilize série entre 920 e 969")
                               .arg(serie));
}

void TF_eDoc::configurarImpressaoUnidadeTributada()
{
    const QVariant diferentes = SelectValue(QStringLiteral(
        "SELECT COUNT(*) FROM ORVIK.CLAUSULA_IN CI\n"
        "JOIN ORVIK_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = CI.NUMERO\n"
        "WHERE CI.CHAVE = 1 AND NVL(I.UNIDADE_MEDIDA, '-') <> NVL(I.UNIDADE_TRIBUTAVEL, '-')"));
    const bool imprime = diferentes.toInt() > 0 || RetornaNomeParametros() == QLatin1String("RUVIVOR");
    const QString resposta = get(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=") +
                                 (imprime ? QStringLiteral("1") : QStringLiteral("0")));
    Cliente.validaException(resposta);
}

bool TF_eDoc::apuracaoAbateFechada(double id_ordem_compra)
{
    return SelectValue(QStringLiteral(
                           "SELECT COUNT(*) FROM ORVIK_PEC.ACERTO A\n"
                           "JOIN ORVIK_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO\n"
                           "JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
                           "JOIN ORVIK_PCP.SIGSIF_APURACAO_ABATE S ON S.DATA = L.DATA_ABATE\n"
                           "  AND S.FECHAMENTO_DATA IS NOT NULL AND NVL(S.SITUACAO, '-') <> 'A'\n"
                           "JOIN ORVIK_PCP.SIGSIF_APURACAO_ABATE_LOTE SL\n"
                           "  ON SL.ID_SIGSIF_APURACAO_ABATE = S.ID_SIGSIF_APURACAO_ABATE AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE\n"
                           "WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM"),
                       {{QStringLiteral("ORDEM"), id_ordem_compra}})
               .toInt() > 0;
}

bool TF_eDoc::excluirControleICMSSTRetido(double sequencial_nota_saida)
{
    Transaction t(Base());
    Query q;
    q.SQL.Assign({"DELETE FROM ORVIK_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA"});
    q.ParamByName("P_NOTA_SAIDA").SetAsFloat(sequencial_nota_saida);
    q.ExecSQL();
    t.Commit();
    return false;
}

QDate TF_eDoc::retornarVigenciaNotaTecnicaMDFe(const QString &codigo, const QString &versao, double id_mdfe)
{
    const QVariantMap mdfe = SelectRow(
        QStringLiteral("SELECT CODIGO_EMPRESA, NVL(MODELO_CODIGO_DOCUMENTO, '58') MODELO FROM ORVIK_FIS.MDFE "
                       "WHERE ID_MDFE = :ID"),
        {{QStringLiteral("ID"), id_mdfe}});
    if (mdfe.isEmpty())
        return QDate(2021, 1, 1);
    QString ambiente = lblAmbiente->text().left(1);
    if (ambiente.isEmpty())
        ambiente = QStringLiteral("P");
    const QVariant data = SelectValue(
        QStringLiteral("SELECT ORVIK_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, "
                       ":AMBIENTE) DATA_VIGENCIA FROM DUAL"),
        {{QStringLiteral("CODTECNICO"), codigo},
         {QStringLiteral("EMPRESA"), mdfe.value(QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("MODELO_DOCUMENTO"), mdfe.value(QStringLiteral("MODELO"))},
         {QStringLiteral("VERSAO"), versao},
         {QStringLiteral("AMBIENTE"), ambiente}});
    return data.toDate();
}

// --- small commands -------------------------------------------------------------

void TF_eDoc::btnTermoCompromissoClick(QObject *)
{
    if (!Q_ParametrosVendas->Active())
        abrirParametros(empresaAtiva());
    if (Q_ParametrosVendas->IsEmpty() || Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO").IsNull()) {
        MessageDlg(tr("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros "
                      "Comerciais aba Faturamento. Verifique!"),
                   MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    const double modelo = Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO").AsFloat();
    selecionarNFe();
    Query romaneios;
    romaneios.SQL.Assign({"SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM ORVIK.CLAUSULA_IN CI",
                          "JOIN ORVIK_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO",
                          "JOIN ORVIK_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA",
                          "WHERE CI.CHAVE = 1 AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL",
                          "ORDER BY NS.SEQUENCIAL_ROMANEIO"});
    romaneios.RequestLive = false;
    romaneios.Open();
    QStringList lista;
    for (romaneios.First(); !romaneios.Eof(); romaneios.Next())
        lista << romaneios.Fields(0).AsString();
    if (lista.isEmpty())
        return;
    const auto &imprime = orvik::edoc::Abridores().ImprimeDocumentoSemTela;
    if (!imprime)
        throw orvik::Error(tr("O recurso \"%1\" ainda não está disponível.").arg(tr("Termo Compromisso")));
    imprime({{QStringLiteral("SEQUENCIAL_ROMANEIO"), lista.join(QStringLiteral("\r\n"))}}, modelo);
}

void TF_eDoc::carregarLogoRelatorio(orvik::report::ImageItem &logo)
{
    if (!logo.Visible || !logo.Picture.isNull())
        return;
    try {
        logo.Picture = RetornaLogotipoEmpresa();
    } catch (const std::exception &) {
        logo.Picture = QImage();
    }
}

void TF_eDoc::previewMDFe()
{
    habilitarBotoes(false, false);
    struct Reabilita {
        TF_eDoc *janela;
        ~Reabilita() { janela->habilitarBotoes(true, false); }
    } reabilita{this};

    // The ticked manifests are the selection (key 1); key 16 keeps the list.
    LimpaClausulaIn(1);
    if (Q_MDFe->Active())
        for (int recNo : registrosDaVista(cxGridDBTMDFe))
            if (Q_MDFe->ValueAt(recNo, Q_MDFe->FieldByName("SEL")).toString() == QLatin1String("1"))
                InsereClausulaIn(1, Q_MDFe->ValueAt(recNo, Q_MDFe->FieldByName("ID_MDFE")).toDouble());
    Q_MDFeSelecionado->Close();
    Q_MDFeSelecionado->Open();
    if (Q_MDFeSelecionado->IsEmpty()) {
        MessageDlg(tr("Nenhum Documento Selecionado para ser Impresso!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
    QStringList foraDaImpressao;
    QStringList arquivos;
    for (Q_MDFeSelecionado->First(); !Q_MDFeSelecionado->Eof(); Q_MDFeSelecionado->Next()) {
        const QString situacao = Q_MDFeSelecionado->FieldByName("SITUACAO_MDFE").AsString();
        if (situacao != QLatin1String("E") && situacao != QLatin1String("A") && situacao != QLatin1String("C") &&
            Q_MDFeSelecionado->FieldByName("FORMA_EMISSAO").AsInteger() == 1) {
            foraDaImpressao << Q_MDFeSelecionado->FieldByName("NUMERO_MDFE").AsString();
            continue;
        }
        const QString chave = Q_MDFeSelecionado->FieldByName("CHAVE_ACESSO").AsString();
        // Our own name: only the key's digits reach the file system.
        arquivos << baixarPdfManager(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") +
                                         orvik::edoc::Codifica(chave) + QStringLiteral("&Url=1"),
                                     QString(chave).remove(QRegularExpression(QStringLiteral("\\D"))) +
                                         QStringLiteral(".pdf"));
    }
    const QString textoFora = tr("Os Documentos %1 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                                 "Denegados!")
                                  .arg(foraDaImpressao.join(QStringLiteral(", ")));
    if (arquivos.isEmpty()) {
        MessageDlg(textoFora, MsgDlgType::mtWarning, mbOK);
        return;
    }
    QString juntado;
    JuntaPDFs(arquivos, QStringLiteral("MDFe") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss")) +
                            QStringLiteral(".pdf"),
              juntado);
    AbreArquivo(juntado, this);
    if (!foraDaImpressao.isEmpty())
        MessageDlg(textoFora + u'\n' + tr("OS outros Documentos Selecionados foram impressos!"), MsgDlgType::mtWarning,
                   mbOK);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(Query &notas)
{
    habilitarBotoes(false, false);
    struct Reabilita {
        TF_eDoc *janela;
        ~Reabilita() { janela->habilitarBotoes(true, false); }
    } reabilita{this};
    for (notas.First(); !notas.Eof(); notas.Next())
        enviarEmailNFSe(notas.FieldByName("ID_NOTA_FISCAL").AsInteger(), notas.FieldByName("NOME_DEST").AsString(),
                        notas.FieldByName("NUMERO_DOCUMENTO").AsString(),
                        notas.FieldByName("ID_ENTIDADE_DEST").AsFloat());
}

// The ticked CT-e of a CT-e grid decide which operations the buttons offer.
static void selecaoCTe(TF_eDoc &janela, bool viagem)
{
    LimpaClausulaIn(1);
    if (viagem)
        janela.selecionarCTeViagem();
    else
        janela.selecionarCTeAvulso();
    Query &q = *janela.Q_CTeSelecionado;
    q.Close();
    q.Open();
    q.Last();
    const QString especie = q.IsEmpty() ? QString() : q.FieldByName("ESPECIE").AsString();
    if (especie == QLatin1String("CTe")) {
        janela.habilitarBotoes(true, false);
    } else if (especie == QLatin1String("CT")) {
        janela.habilitarBotoes(true, false);
        for (SpeedButton *b : {janela.btnEnvia, janela.btnResolve, janela.btnCancela, janela.btnEncerra,
                               janela.btnReenviaEmail, janela.btnExporta, janela.btnInutiliza, janela.btnDocumentos,
                               janela.btnCertificados, janela.btnAverbarSeguro, janela.btnAverbarSeguroManual})
            b->setEnabled(false);
        janela.btnTermoCompromisso->setVisible(false);
    } else {
        janela.habilitarBotoes(false, false);
    }
    if (!q.IsEmpty() && q.FieldByName("DOCUMENTO_EMITIDO_FORA_SISTEMA").AsInteger() == 1)
        janela.btnCancela->setEnabled(true);
}

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(QObject *) { selecaoCTe(*this, true); }

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(QObject *) { selecaoCTe(*this, false); }
