// The prints of the invoiced-note list: the note print (selection, value
// check, number dialog, NF-e hand-over, the configured routine), the
// duplicate print, and the text helpers the configured routines call.
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "notes_out/faturadas/ContextoRomaneio.h"
#include "notes_out/faturadas/DocumentoSemValidade.h"
#include "notes_out/faturadas/OrdemEntrega.h"
#include "notes_out/FreteSql.h"
#include "notes_out/faturadas/U_Faturamento_Mensagem.h"
#include "notes_out/faturadas/U_Numero_Nota.h"
#include "settlement/JanelasNotas.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QFile>

using namespace orvik;

namespace {

// Uses the window's own context, so these messages share its translations.
QString Tr(const char *texto)
{
    return QCoreApplication::translate("TF_Nota_Faturada", texto);
}

// A closed query counts as empty, so callers need not test Active first.
bool Vazia(const Query &q)
{
    return !q.Active() || q.IsEmpty();
}

// Goes by the status text shown in the row, not by the status code. The comparison is exact, so
// new wording in the list's statement has to be repeated here.
bool Cancelada(const Query &q)
{
    const QString d = q.FieldByName("DESCRICAO_SITUACAO").AsString();
    return d == QLatin1String("Cancelada") || d == QLatin1String("Denegada");
}

// Frees a dialog the print created, also when the print stops.
template <class T>
struct Libera {
    // A reference to the caller's own pointer: when the caller frees the dialog early and sets the
    // pointer to nullptr, the destructor finds nothing left to free.
    T *&d;
    ~Libera()
    {
        if (d)
            d->Free();
        d = nullptr;
    }
};

} // namespace

// Asks for a selection that also includes the current row: with rows 2 and 5 selected and the
// cursor on 3 it refuses. B_NotaClick relies on this when it later takes series and species from
// the current row.
bool TF_Nota_Faturada::SelecaoValida()
{
    const QList<int> selecionadas = DBGrid1->SelectedRows();
    if (selecionadas.isEmpty() || !selecionadas.contains(Q_Nota_Fiscal->RecNo())) {
        MessageDlg(Tr("ATENÇÃO: É necessário selecionar a(s) nota(s) !"), MsgDlgType::mtInformation, mbOK);
        DBGrid1->setFocus();
        return false;
    }
    return true;
}

// True means the print may go on. It judges only the row Q_Nota_Fiscal stands on, so the caller
// moves the cursor first. Rows outside the four conditions pass without a look at the amounts.
bool TF_Nota_Faturada::ConfereValores()
{
    const Query &q = *Q_Nota_Fiscal;
    if (!Frigorifico() || q.FieldByName("CODIGO_PAIS").AsString() != QLatin1String("55") ||
        q.FieldByName("OPERACAO_PEDIDO").AsString() == QLatin1String("B") ||
        q.FieldByName("EXISTE_TITULO").AsInteger() == 0)
        return true;
    const QVariant pedido = q.FieldByName("SEQUENCIAL_PEDIDO").Value();
    // The order's notes that count (neither cancelled nor denied), against its titles.
    const double valorPedido =
        SelectValue("SELECT COALESCE(SUM(VALOR_TOTAL), 0) FROM ORVIK_MAT.NOTA_SAIDA\n"
                    " WHERE SEQUENCIAL_PEDIDO = :pedido AND NVL(SITUACAO, ' ') NOT IN ('C', 'R')",
                    {{"pedido", pedido}})
            .toDouble();
    // Titles are chosen through IN rather than a join, so one linked several times to the order,
    // say once for each note, is added only once.
    const double valorTitulo =
        SelectValue("SELECT COALESCE(SUM(T.VALOR), 0) FROM ORVIK_FIN.TITULO_RECEBER T\n"
                    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
                    "        FROM ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_PEDIDO = :pedido)",
                    {{"pedido", pedido}})
            .toDouble();
    // Compared in whole cents because sums held as doubles can differ in the last bits: 0.1 + 0.2
    // and 0.3 are unequal, yet both give 30 here.
    if (qRound64(valorPedido * 100) == qRound64(valorTitulo * 100))
        return true;
    const QString formato = QStringLiteral("###,###,##0.00");
    // Without a parameter row the difference only raises a question; it does not block.
    const bool trava = !Q_Parametros->IsEmpty() && Q_Parametros->FieldByName("TRAVAR_FAT_VALOR_DIVERGENTE").AsInteger() == 1;
    TF_Faturamento_Mensagem *mensagem = CreateForm<TF_Faturamento_Mensagem>(this);
    Libera<TF_Faturamento_Mensagem> libera{mensagem};
    mensagem->Label1->setText(Tr("O Valor do Pedido ") + q.FieldByName("SEQUENCIAL_PEDIDO").AsString() +
                              QStringLiteral(" (R$ ") + FormatFloat(formato, valorPedido) + Tr(") não confere "));
    // The blocking form hides BitBtn3 and leaves the exit button; the other form shows both and
    // lets the user decide.
    if (trava) {
        mensagem->Label2->setText(Tr("com o valor do Título (R$ ") + FormatFloat(formato, valorTitulo) +
                                  QStringLiteral(")!"));
        mensagem->BitBtn3->setVisible(false);
        mensagem->SegundoBotao(Tr("&Sair"), 240, Qt::black);
    } else {
        mensagem->Label2->setText(Tr("com o valor do Título (R$ ") + FormatFloat(formato, valorTitulo) +
                                  Tr(")! Deseja continuar?"));
        mensagem->BitBtn3->setVisible(true);
        mensagem->SegundoBotao(Tr("&Não"), 320, Qt::red);
    }
    mensagem->ShowModal();
    // The result is worked out before `libera` frees the dialog, so reading confirma here is in
    // time.
    return mensagem->confirma == 1;
}

// Runs in fixed steps: check the selection, gather the keys and compare the amounts, settle the
// number, hand over the NF-e, run the configured routine, reload the list. A return before the
// printing step leaves the list as it is, without a reload.
void TF_Nota_Faturada::B_NotaClick(QObject *)
{
    if (!SelecaoValida())
        return;
    QList<double> nfe;
    bool semValidade = false;
    QStringList outras;
    // Key 0 is shared with the duplicate and delivery-order prints, so keys left by an earlier one
    // must go before this selection is written.
    LimpaClausulaIn(0);
    const int atual = Q_Nota_Fiscal->RecNo();
    Q_Nota_Fiscal->DisableControls();
    bool segue = true;
    {
        // Puts the cursor back on every way out of the block, a refusal or an exception included.
        // The row is restored while the controls are still disabled, so the grid does not follow
        // the moves. The block has to end before the number dialog, which needs the original row.
        struct Volta {
            Query *q;
            int recno;
            ~Volta()
            {
                q->SetRecNo(recno);
                q->EnableControls();
            }
        } volta{Q_Nota_Fiscal, atual};
        for (int recno : DBGrid1->SelectedRows()) {
            Q_Nota_Fiscal->SetRecNo(recno);
            const Query &q = *Q_Nota_Fiscal;
            if (Cancelada(q))
                continue;
            const double chave = q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
            // The selection travels in one of two ways: Frigorifico() uses the scratch table, the
            // others a comma-separated text. Format 'f' with no decimals matters for the text,
            // since the default would turn 12345678 into 1.23457e+07.
            if (Frigorifico())
                InsereClausulaIn(0, chave);
            else
                outras << QString::number(chave, 'f', 0);
            const int semFiscal = q.FieldByName("GERA_DOC_SEM_VALIDADE_FISCAL").AsInteger();
            // With tipo_ambiente 2 every remaining note goes to the NF-e. With 1, a note whose
            // flag is 0 goes there, while one whose flag is 1 is kept out and asks for the
            // document without fiscal validity instead.
            if (utiliza_nfe == 1 && (tipo_ambiente == 2 || (tipo_ambiente == 1 && semFiscal == 0)))
                nfe << chave;
            if (utiliza_nfe == 1 && tipo_ambiente == 1 && semFiscal == 1)
                semValidade = true;
            // The join leaves no trailing comma: keys 101 and 102 give "101,102".
            clausula_in = outras.join(QLatin1Char(','));
            // One refusal stops the whole print, not just this note.
            if (!ConfereValores()) {
                segue = false;
                break;
            }
        }
    }
    if (!segue)
        return;

    TF_Numero_Nota *numero = CreateForm<TF_Numero_Nota>(this);
    Libera<TF_Numero_Nota> libera{numero};
    // True also for NF-e with tipo_ambiente 2; in that case both the NF-e hand-over and the
    // configured routine run below.
    const bool semNfeProducao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    const int empresa = notes_out::Romaneio().EmpresaFaturamento();
    // At 0 no number is asked for: the dialog is created but not shown, and printing goes straight
    // on.
    if (controla_formulario > 0) {
        const Query &q = *Q_Nota_Fiscal;
        const QVariantMap serie{{"empresa", empresa},
                                {"serie", q.FieldByName("SERIE_CATEGORIA").Value()},
                                {"especie", q.FieldByName("ESPECIE_CATEGORIA").Value()}};
        // The proposed number comes from one of three places: the company's sequence table, the
        // highest note of the same series and species, or the NF-e counter. In the first two
        // COALESCE makes an empty table propose 0 + 1 = 1, and a highest number of 1500 proposes
        // 1501.
        if (semNfeProducao && !Frigorifico())
            v_numero_aux = SelectValue("SELECT COALESCE(MAX(SEQUENCIA_NOTA), 0) + 1 FROM ORVIK_MAT.NOTA_SAIDA_SEQUENCIA\n"
                                       " WHERE CODIGO_EMPRESA = :empresa",
                                       {{"empresa", empresa}})
                               .toDouble();
        else if (semNfeProducao)
            v_numero_aux = SelectValue("SELECT COALESCE(MAX(NOTA_SAIDA), 0) + 1 FROM ORVIK_MAT.NOTA_SAIDA\n"
                                       " WHERE SERIE = :serie AND ESPECIE = :especie AND CODIGO_EMPRESA = :empresa",
                                       serie)
                               .toDouble();
        else
            // A proposal only: showing the form takes no number of the counter.
            v_numero_aux = SelectValue("SELECT ORVIK_MAT.PROXIMO_NUMERO_NFE(:empresa, 'NS')", {{"empresa", empresa}})
                               .toDouble();
        numero->ShowModal();
        bool numerico = false;
        numero_nota_inicial = v_aux.trimmed().toDouble(&numerico);
        if (!numerico) {
            MessageDlg(Tr("Número Inválido!"), MsgDlgType::mtWarning, mbOK);
            return;
        }
        if (semNfeProducao) {
            // The proposed number passes without a question; any other needs a Yes.
            if (v_numero_aux != numero_nota_inicial &&
                MessageDlg(Tr("A última Nota de Saída impressa foi a ") + QString::number(v_numero_aux, 'f', 0) +
                               QStringLiteral("\r") + Tr("Confirma a Impressão da Nota de número: ") +
                               QString::number(numero_nota_inicial, 'f', 0) + QStringLiteral("?"),
                           MsgDlgType::mtInformation, mbYesNo) != mrYes)
                return;
            QVariantMap usado = serie;
            usado.insert("numero", numero_nota_inicial);
            // A valid result means a row was found, so the number is taken. The check covers the
            // same company, series and species, because one number may exist in several series.
            if (Frigorifico() &&
                SelectValue("SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA WHERE NOTA_SAIDA = :numero AND CODIGO_EMPRESA = :empresa\n"
                            "   AND SERIE = :serie AND ESPECIE = :especie LIMIT 1",
                            usado)
                    .isValid()) {
                MessageDlg(Tr(" Já existe uma Nota impressa com este mesmo número!"), MsgDlgType::mtError, mbOK);
                return;
            }
        }
    }
    // When numbers are controlled, a valid number is not enough: the dialog must also have set ok
    // to 1.
    const bool imprime = controla_formulario == 0 || (controla_formulario > 0 && numero->ok == 1);
    if (imprime) {
        if (utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2)) {
            // -1 tells the NF-e window that no number was chosen here.
            settlement::Janelas().GerarNFe(this, nfe, int(nfe.size()), 1,
                                           controla_formulario > 0 ? numero_nota_inicial : -1, QStringLiteral("F"));
            // Comes after the NF-e hand-over, and also marks the notes it covers as printed.
            if (semValidade)
                MostraDocumentoSemValidade();
        }
        if (semNfeProducao) {
            plugin::RotinaImpressao rotina;
            try {
                rotina = plugin::RotinaImpressaoPorNome(RetornaConfiguracao("imprime_nota_saida").toString().trimmed());
            } catch (const plugin::ErroCarregandoDll &) {
                // A routine that fails to load is reported but does not return, so the dialog is
                // still freed and the list reloaded.
                MessageDlg(Tr("Não foi possível executar a impressão da(s) nota(s)!"), MsgDlgType::mtError, mbOK);
                rotina = nullptr;
            }
            if (rotina)
                rotina(*this, 0);
        }
    }
    // Closes the dialog's life before the reload; the null pointer keeps `libera` from freeing it
    // again.
    numero->Free();
    numero = nullptr;
    // Printing can change a note's status, so the rows are read again for the shipping list
    // current at this moment.
    Ativa_Query(notes_out::Romaneio().SequencialRomaneio());
}

// Unlike the note print, this needs only some selected row, not the current one among them, and it
// takes cancelled notes as well.
void TF_Nota_Faturada::B_DuplicataClick(QObject *)
{
    const QList<int> selecionadas = DBGrid1->SelectedRows();
    if (selecionadas.isEmpty()) {
        MessageDlg(Tr("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Both keys are emptied because key 1 receives every selected note, while key 0 is filled only
    // for Frigorifico().
    LimpaClausulaIn(1);
    LimpaClausulaIn(0);
    QStringList outras;
    for (int recno : selecionadas) {
        Q_Nota_Fiscal->SetRecNo(recno);
        const double chave = Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
        InsereClausulaIn(1, chave);
        if (Frigorifico())
            InsereClausulaIn(0, chave);
        else
            outras << QString::number(chave, 'f', 0);
    }
    clausula_in = outras.join(QLatin1Char(','));
    // Reset for each print, so the routine does not meet a value left by the one before.
    VerificouCondEspeciais = false;
    plugin::RotinaImpressao rotina;
    try {
        rotina = plugin::RotinaImpressaoPorNome(RetornaConfiguracao("imprime_duplicata").toString().trimmed());
    } catch (const plugin::ErroCarregandoDll &) {
        MessageDlg(Tr("Não foi possível executar a impressão da(s) duplicata(s)!"), MsgDlgType::mtError, mbOK);
        // Nothing has been printed yet, so the method can end here; the scratch keys stay until
        // the next print clears them.
        return;
    }
    // The loop leaves the cursor on the last row it visited, so that note's key is the one passed.
    // The rest of the selection reaches the routine through the scratch keys or clausula_in.
    rotina(*this, Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
}

// Takes its input from the members `num` and `F`, which must be set beforehand; with no file or a
// count of zero or less it writes nothing. A count of 3 writes three CR LF pairs.
void TF_Nota_Faturada::pula_linha()
{
    if (num <= 0 || !F)
        return;
    QTextStream saida(F);
    for (int i = 0; i < num; ++i) {
        saida << QStringLiteral("\r\n");
        // Flushing each line brings a write error, such as a full disk, into the status at once;
        // without it the text could wait in the buffer past the check.
        saida.flush();
        if (saida.status() != QTextStream::Ok)
            throw Error(Tr("Erro de gravação do arquivo ") + F->fileName());
    }
}

// Pads on the left and never cuts: "42" to width 5 gives "00042", while "123456" stays whole and
// takes six places.
QString TF_Nota_Faturada::RetZero(const QString &texto, int largura)
{
    return texto.length() >= largura ? texto : QString(largura - texto.length(), QLatin1Char('0')) + texto;
}

// Right-aligns with blanks, so "42" to width 5 gets three in front. Longer text is kept whole and
// shifts what follows it on the line.
QString TF_Nota_Faturada::RetRec(const QString &texto, int largura)
{
    return texto.length() >= largura ? texto : QString(largura - texto.length(), QLatin1Char(' ')) + texto;
}

// Gives exactly `largura` characters for a width of zero or more: "Ana" to 5 gets two blanks after
// it, "Mariana" becomes "Maria". qMax keeps the blank count from going negative for long text.
QString TF_Nota_Faturada::RetSpace(const QString &texto, int largura)
{
    return (texto + QString(qMax(0, largura - int(texto.length())), QLatin1Char(' '))).left(largura);
}

QString TF_Nota_Faturada::SqlDuplicatas(Duplicatas tipo)
{
    // The columns every duplicate statement gives; the notes are not filtered
    // here (the routine has the selection through clausula_in and the keys).
    const QString cliente = tipo == Duplicatas::MetodoC ? QStringLiteral("T.CODIGO_CLIENTE")
                                                        : QStringLiteral("N.CODIGO_CLIENTE");
    // Shared by both statements below, so the customer columns stay alike. They read alias C,
    // which is joined on the note's customer, or on the title's own customer for MetodoC.
    const QString colunasCliente = QStringLiteral(
        "       C.RAZAO_SOCIAL, C.ENDERECO, C.NUMERO, C.CEP, C.CGC, C.INSCRICAO_ESTADUAL, C.CIDADE, C.UF\n");
    // Without titles, the rows are built from the instalments of the order's payment terms: terms
    // of 30 and 60 days give two rows, due that long after issue. The typed nulls stand in for
    // title columns, so a routine finds the same names whichever statement it gets.
    if (tipo == Duplicatas::SemTitulo)
        return QStringLiteral(
                   "SELECT /*PRG#4492*/ CAST(NULL AS numeric) AS SEQUENCIAL_TITULO_RECEBER, N.DATA_EMISSAO,\n"
                   "       CAST(N.NOTA_SAIDA AS varchar) AS NUMERO_TITULO, N.DATA_EMISSAO + PC.QUANTIDADE_DIAS AS DATA_VENCIMENTO,\n"
                   "       N.DESCONTO, N.VALOR_TOTAL AS VALOR, CAST(NULL AS date) AS DATA_DESCONTO,\n"
                   "       N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, PC.PARCELA,\n") +
               colunasCliente +
               QStringLiteral("  FROM ORVIK_MAT.NOTA_SAIDA N\n"
                              "  JOIN ORVIK_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                              "  JOIN ORVIK_VEN.PARCELA_CONDICAO PC\n"
                              "    ON PC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                              "  JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
                              " ORDER BY N.NOTA_SAIDA, PC.PARCELA");
    // Marchant rows take number and amount from the note instead of the title: note 1234 is
    // numbered "1234-1" and carries the note's total.
    const bool marchant = tipo == Duplicatas::Marchant;
    // A title belongs to a note when the orders agree, two missing orders counting as equal, and
    // its link names this note or none. Cobranca joins the collection kind strictly and so keeps
    // only titles of type 'CA'; the other variants use a left join, so a title without a kind
    // still appears.
    return QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO,\n") +
           (marchant ? QStringLiteral("       CAST(N.NOTA_SAIDA AS varchar) || '-1' AS NUMERO_TITULO,\n")
                     : QStringLiteral("       T.NUMERO_TITULO,\n")) +
           QStringLiteral("       CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL\n"
                          "            ELSE T.DATA_VENCIMENTO END AS DATA_VENCIMENTO,\n"
                          "       T.DESCONTO, ") +
           (marchant ? QStringLiteral("N.VALOR_TOTAL") : QStringLiteral("T.VALOR")) +
           QStringLiteral(" AS VALOR, T.DATA_DESCONTO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,\n") + colunasCliente +
           QStringLiteral("  FROM ORVIK_MAT.NOTA_SAIDA N\n"
                          "  JOIN ORVIK_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
                          "    ON (R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA OR NVL(R.SEQUENCIAL_NOTA_SAIDA, 0) = 0)\n"
                          "   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(N.SEQUENCIAL_PEDIDO, 0)\n"
                          "  JOIN ORVIK_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n") +
           (tipo == Duplicatas::Cobranca
                ? QStringLiteral("  JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
                                 "                                   AND EC.TIPO = 'CA'\n")
                : QStringLiteral("  LEFT JOIN ORVIK_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n")) +
           QStringLiteral("  JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = ") + cliente +
           QStringLiteral("\n ORDER BY N.NOTA_SAIDA, T.NUMERO_TITULO");
}

QImage TF_Nota_Faturada::Logotipo()
{
    if (!m_logotipoLido) {
        // Set before the attempt, so a logo that fails to load is not tried again at every print.
        // The image, or its absence, then stays for the life of the window.
        m_logotipoLido = true;
        try {
            m_logotipo = RetornaLogotipoEmpresa();
        } catch (const std::exception &) {
            m_logotipo = QImage();   // the report prints without it
        }
    }
    return m_logotipo;
}

void TF_Nota_Faturada::B_OrdemClick(QObject *)
{
    // The generated and printed notes of the current row's shipping list.
    const QVariant romaneio = Vazia(*Q_Nota_Fiscal) ? QVariant(notes_out::Romaneio().SequencialRomaneio())
                                                    : Q_Nota_Fiscal->FieldByName("SEQUENCIAL_ROMANEIO").Value();
    Query notas;
    // Uses the list's own connection, so both queries work on the same database.
    notas.SetDatabase(Q_Nota_Fiscal->GetDatabase());
    notas.SQL.SetText("SELECT DISTINCT N.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA FROM ORVIK_MAT.NOTA_SAIDA N\n"
                      "  JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
                      " WHERE N.SEQUENCIAL_ROMANEIO = :romaneio AND N.SITUACAO IN ('G', 'I')\n"
                      " ORDER BY N.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_NOTA_SAIDA");
    notas.ParamByName("romaneio").SetValue(romaneio);
    notas.Open();
    // Key 0 now holds the shipping list's notes instead of any selection. It is cleared before the
    // empty test, so it is left empty when there is nothing to print.
    LimpaClausulaIn(0);
    for (notas.First(); !notas.Eof(); notas.Next())
        InsereClausulaIn(0, notas.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    if (notas.IsEmpty()) {
        MessageDlg(Tr("Não há ordens de entrega a serem impressas !"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    Q_Ordem_Carregamento->Close();
    Q_Ordem_Carregamento->Open();
    // Declared before the report, so it is destroyed after it: the query stays open as long as the
    // report and preview may read from it, and is closed even if they throw.
    struct Fecha {
        Query *q;
        ~Fecha() { q->Close(); }
    } fecha{Q_Ordem_Carregamento};
    std::unique_ptr<report::Report> ordem = notes_out::OrdemEntrega(*Q_Ordem_Carregamento, Logotipo());
    TF_Preview preview(this);
    preview.Execute(*ordem);
}

// Expects key 0 to be filled already, as kSqlDoc takes its notes from there.
void TF_Nota_Faturada::MostraDocumentoSemValidade()
{
    // Closed first so that Open runs the statement again for the present keys. Q_Tit and Q_Item
    // need no opening here, as the report reopens them for each note.
    Q_Doc->Close();
    Q_Doc->Open();
    std::unique_ptr<report::Report> documento = notes_out::DocumentoSemValidade(*Q_Doc, *Q_Tit, *Q_Item, Logotipo());
    TF_Preview preview(this);
    preview.Execute(*documento);
    // Runs once the preview returns, whatever the user did in it; an exception before this point
    // leaves the status alone. The EXISTS repeats the category filter of kSqlDoc, so other notes
    // under key 0 are not marked 'I'. Keep the two conditions in step.
    notes_out::Executa(*Q_Nota_Fiscal->GetDatabase(),
                       "UPDATE /*PRG 4492*/ ORVIK_MAT.NOTA_SAIDA N SET SITUACAO = 'I'\n"
                       " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM ORVIK.CLAUSULA_IN CI WHERE CI.CHAVE = 0)\n"
                       "   AND EXISTS (SELECT 1 FROM ORVIK_VEN.CATEGORIA_PEDIDO CP\n"
                       "                WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                       "                  AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1)");
}
