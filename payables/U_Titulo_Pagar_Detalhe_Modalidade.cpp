#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "payables/TituloPagarModalidade.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include <QSerialPort>
#include <QTabWidget>

using namespace orvik;

TF_Titulo_Pagar_Detalhe_Modalidade *F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe *editor)
    : TCF_Titulo_Pagar_Detalhe_Modalidade(editor, editor->DS_Titulo_Modalidade), Editor(editor)
{
    F_Titulo_Pagar_Detalhe_Modalidade = this;
    DBEdit2->OnExit = [this](QObject *s) { DBEdit2Exit(s); };
    b_PesquisaBanco->OnClick = [this](QObject *s) { b_PesquisaBancoClick(s); };
    B_AtualizaCadForn->OnClick = [this](QObject *s) { B_AtualizaCadFornClick(s); };
    // The reader and the bank register are not connected yet: not offered.
    for (QWidget *w : std::initializer_list<QWidget *>{B_Leitor, B_CadastrarBancos})
        w->setVisible(false);
    ToolBar1->Arrange();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade()
{
    if (F_Titulo_Pagar_Detalhe_Modalidade == this)
        F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::modoDevolucao() const { return Editor && Editor->ModoDevolucao(); }

QList<QWidget *> TF_Titulo_Pagar_Detalhe_Modalidade::abasBanco() const
{
    return {TabBrasil, TabSantander, TabBanrisul, TabBradesco, TabBradesco240, TabItau, TabReal,
            TabHSBC,   TabUnibanco,  TabSafra,    TabSofisa,   TabCitiBank,    TabSicoob};
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    Query *m = MainTable;
    const bool aberta = m && m->Active();
    const int banco = aberta ? m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger() : -1;
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    const std::pair<QWidget *, bool> abas[] = {
        {TabBrasil, banco == 1},         {TabSantander, banco == 33},
        {TabBanrisul, banco == 41},      {TabBradesco, banco == 237 && !cnab240},
        {TabBradesco240, banco == 237 && cnab240},
        {TabItau, banco == 341},         {TabReal, banco == 356},
        {TabHSBC, banco == 399},         {TabUnibanco, banco == 409},
        {TabSafra, banco == 422},        {TabSofisa, banco == 637},
        {TabCitiBank, banco == 745},     {TabSicoob, banco == 756},
    };
    for (const auto &[aba, mostra] : abas) {
        PageControl1->setTabVisible(PageControl1->indexOf(aba), mostra);
        if (mostra)
            PageControl1->setCurrentWidget(aba);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool)
{
    // The boleto field grid is filled by the boleto decoding; nothing to copy while it is empty.
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject *Sender)
{
    FirstTabField = DBEdit2;
    MainTable = Editor->Q_Titulo_Modalidade;
    B_Novo->setEnabled(!modoDevolucao());
    Query &m = *MainTable;
    if (m.State() == DataSetState::Edit)
        leiaute_pagfor = m.FieldByName(QStringLiteral("LEIAUTE_PAGFOR")).AsString();
    MostraTabBanco();
    TCF_Titulo_Pagar_Detalhe_Modalidade::FormShow(Sender);
    // A new row takes each missing part of the supplier's account; a failing lookup leaves it.
    if (m.State() == DataSetState::Insert) {
        const QVariant fornecedor = Editor->MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
        const std::pair<const char *, const char *> contas[] = {
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
            {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
            {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"},
        };
        for (const auto &[coluna, doFornecedor] : contas) {
            Field &f = m.FieldByName(QLatin1String(coluna));
            if (!f.IsNull() && !f.AsString().isEmpty())
                continue;
            try {
                const QVariant v = RetornaValorCampo(QStringLiteral("ORVIK_MAT.FORNECEDOR"), QLatin1String(doFornecedor),
                                                     QStringLiteral("CODIGO_FORNECEDOR"), {}, fornecedor);
                if (!v.isNull())
                    f.SetValue(v);
            } catch (const std::exception &) {
            }
        }
    }
    // A PIX transfer by key has no account; a QR code no key.
    const QString modalidade = m.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString();
    if (modalidade == QLatin1String("45") || (modalidade == QLatin1String("47") && m.State() == DataSetState::Edit)) {
        for (const char *nome : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                                 "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
            m.FieldByName(QLatin1String(nome)).Clear();
        if (modalidade == QLatin1String("45"))
            m.FieldByName(QStringLiteral("PIX_QRCODE")).Clear();
        else
            for (const char *nome : {"TIPO_CHAVE", "CHAVE_PIX"})
                m.FieldByName(QLatin1String(nome)).Clear();
    }
    const int favorecido = Editor->MainTable->FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).AsInteger();
    B_AtualizaCadForn->setEnabled(favorecido == 0);
    AbreLeitorCodigoBarras();
    // A closed note's title: only "&Sair".
    if (Editor->v_nota_entrada_fechado == 1) {
        HabilitaControles(PageControl1, false);
        for (QWidget *w : std::initializer_list<QWidget *>{b_PesquisaBanco, B_CadastrarBancos, B_Novo, B_Grava,
                                                           B_AtualizaCadForn, B_Leitor})
            w->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit2, DBEdit_Valor, DBEdit_Modalidade,
                                                           DBEdit_DescricaoModalidade})
            HabilitaCampo(w, false);
    }
    // Another beneficiary than the supplier: its account is the title's, read-only here.
    if (favorecido > 0) {
        for (QWidget *w : findChildren<QWidget *>()) {
            auto *e = qobject_cast<TDBEdit *>(w);
            if (!e)
                continue;
            static const QStringList conta = {"CODIGO_BANCO_FORNECEDOR",   "CODIGO_AGENCIA_FORNECEDOR",
                                              "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                                              "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                                              "CNPJ_CPF_FAVORECIDO"};
            if (conta.contains(e->DataField()))
                e->setReadOnly(true);
        }
    }
    NovoCodBanco = m.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).Value();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(QObject *)
{
    Query &m = *MainTable;
    Field &banco = m.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    if (!banco.IsNull() && banco.AsInteger() != 0) {
        if (m.State() == DataSetState::Edit || m.State() == DataSetState::Insert) {
            Query padrao;
            padrao.SQL.SetText(QStringLiteral(
                "SELECT /*PRG #4044*/ COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR FROM ORVIK_FIN.TITULO_PAGAR_MODALIDADE M\n"
                "                               WHERE M.ID_TITULO_PAGAR_MODALIDADE = :MODALIDADE),\n"
                "                              F.CODIGO_BANCO, CCE.CODIGO_BANCO) CODIGO_BANCO\n"
                "  FROM ORVIK_FIN.TITULO_PAGAR T\n"
                "  JOIN ORVIK_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
                "  LEFT JOIN LATERAL (SELECT C.CODIGO_BANCO FROM ORVIK_FIN.CONTA_CORRENTE_ENTIDADE C\n"
                "                      WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1\n"
                "                      ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE\n"
                " WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO"));
            padrao.ParamByName(QStringLiteral("MODALIDADE"))
                .SetValue(m.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).Value());
            padrao.ParamByName(QStringLiteral("TITULO"))
                .SetValue(m.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
            padrao.Open();
            Field &doFornecedor = m.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            if (!padrao.IsEmpty() && !doFornecedor.ReadOnly &&
                (m.State() == DataSetState::Edit || doFornecedor.IsNull()))
                doFornecedor.SetValue(padrao.Fields(0).Value());
            m.FieldByName(QStringLiteral("BANCO_CREDITO"))
                .SetValue(RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                            QStringLiteral("CODIGO_BANCO"), {}, doFornecedor.Value()));
        }
        const QString condicao = QStringLiteral("REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL");
        const QVariant nome = RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                                QStringLiteral("CODIGO_BANCO"), condicao, banco.Value());
        if (m.State() == DataSetState::Edit || m.State() == DataSetState::Insert)
            m.FieldByName(QStringLiteral("BANCO_MODALIDADE")).SetValue(nome);
        leiaute_pagfor = RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                           QStringLiteral("CODIGO_BANCO"), condicao, banco.Value())
                             .toString();
        if (leiaute_pagfor.trimmed().isEmpty()) {
            MessageDlg(tr("Banco não Localizado! Por favor, verifique!"), MsgDlgType::mtError, mbOK);
            for (QWidget *aba : abasBanco())
                if (aba != TabBanrisul && aba != TabSofisa)
                    PageControl1->setTabVisible(PageControl1->indexOf(aba), false);
            DBEdit2->setFocus();
            Abort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::b_PesquisaBancoClick(QObject *)
{
    if (PesquisaParaCampo(
            *MainTable, QStringLiteral("CODIGO_BANCO_MODALIDADE"),
            QStringLiteral("SELECT /*PRG #4044*/ COALESCE(NOME, DESCRICAO) \"Banco\", CODIGO_BANCO \"Código\"\n"
                           "  FROM ORVIK_FIN.BANCO WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL\n"
                           "   AND UPPER(COALESCE(NOME, DESCRICAO)) LIKE :WordSearch\n"
                           " ORDER BY 1"),
            2))
        DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreLeitorCodigoBarras()
{
    try {
        if (ComPortLeitor->isOpen())
            ComPortLeitor->close();
        Query &p = *Q_ParametroPerifericos;
        p.Close();
        p.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(RetornaEmpresaCorrente());
        p.ParamByName(QStringLiteral("ESTACAO")).SetAsString(RetornaNomeComputador().toUpper());
        p.Open();
        if (p.IsEmpty())
            return;
        auto c = [&p](const char *nome) -> Field & { return p.FieldByName(QLatin1String(nome)); };
        ComPortLeitor->setPortName(c("PORTA_LEITOR").AsString().trimmed());
        switch (c("BITS_SEGUNDOS_LEITOR").AsInteger()) {
        case 2400: ComPortLeitor->setBaudRate(QSerialPort::Baud2400); break;
        case 4800: ComPortLeitor->setBaudRate(QSerialPort::Baud4800); break;
        case 9600: ComPortLeitor->setBaudRate(QSerialPort::Baud9600); break;
        case 14400: ComPortLeitor->setBaudRate(14400); break;
        case 19200: ComPortLeitor->setBaudRate(QSerialPort::Baud19200); break;
        case 38400: ComPortLeitor->setBaudRate(QSerialPort::Baud38400); break;
        default: ComPortLeitor->setBaudRate(QSerialPort::Baud9600); break;
        }
        switch (c("BITS_DADOS_LEITOR").AsInteger()) {
        case 5: ComPortLeitor->setDataBits(QSerialPort::Data5); break;
        case 6: ComPortLeitor->setDataBits(QSerialPort::Data6); break;
        case 7: ComPortLeitor->setDataBits(QSerialPort::Data7); break;
        case 8: ComPortLeitor->setDataBits(QSerialPort::Data8); break;
        default: break;
        }
        const double parada = c("BITS_PARADA_LEITOR").AsFloat();
        ComPortLeitor->setStopBits(parada == 1 ? QSerialPort::OneStop
                                   : parada == 1.5 ? QSerialPort::OneAndHalfStop
                                                   : QSerialPort::TwoStop);
        const QString paridade = c("PARIDADE_LEITOR").AsString().trimmed();
        ComPortLeitor->setParity(paridade == QLatin1String("Nenhum")          ? QSerialPort::NoParity
                                 : paridade == QLatin1String("Par")           ? QSerialPort::EvenParity
                                 : paridade == QString::fromUtf8("Ímpar")     ? QSerialPort::OddParity
                                 : paridade == QLatin1String("Marca")         ? QSerialPort::MarkParity
                                                                              : QSerialPort::SpaceParity);
        const QString fluxo = c("CONTROLE_FLUXO_LEITOR").AsString().trimmed();
        if (fluxo == QLatin1String("Nenhum"))
            ComPortLeitor->setFlowControl(QSerialPort::NoFlowControl);
        else if (fluxo == QLatin1String("Hardware"))
            ComPortLeitor->setFlowControl(QSerialPort::HardwareControl);
        else if (fluxo == QLatin1String("Software"))
            ComPortLeitor->setFlowControl(QSerialPort::SoftwareControl);
        if (!ComPortLeitor->open(QIODevice::ReadOnly))
            throw Error(ComPortLeitor->errorString());
    } catch (const std::exception &) {
        MessageDlg(tr("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro "
                      "de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   MsgDlgType::mtError, mbOK);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(QObject *)
{
    if (MessageDlg(tr("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                      "fornecedor?"),
                   MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    Query &m = *MainTable;
    const int banco = m.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).AsInteger();
    const QString modalidade = m.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed();
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                     (modalidade == QLatin1String("45") || modalidade == QLatin1String("47"));
    try {
        if (pix) {
            Editor->Modalidades->ValidaChavePix();
            Editor->Modalidades->AtualizaChavePixFornecedor();
        } else {
            Editor->Modalidades->AtualizaContaFornecedor();
        }
    } catch (const AbortException &) {
        throw;
    } catch (const std::exception &) {
        MessageDlg(tr("Não foi possível atualizar os dados no cad. do forncedor!"), MsgDlgType::mtWarning, mbOK);
        Abort();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(QObject *Sender)
{
    if (MainTable->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString().trimmed() == QLatin1String("45"))
        Editor->Modalidades->ValidaChavePix();
    if (!modoDevolucao()) {
        TCF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(Sender);
        return;
    }
    ExecutaOnExit();
    TF_Titulo_Pagar_Detalhe::AplicaSemTransacao(*MainTable);
    close();
}
