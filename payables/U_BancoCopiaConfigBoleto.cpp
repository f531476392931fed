/*
 * Copies field map rows from BancoOrigem to the bank typed in edtBancoDestino. The caller sets
 * BancoOrigem first, and B_OKClick then asks its questions before it touches the table, so a
 * refusal leaves nothing to undo. The position of each checkbox in its list doubles as the TIPO
 * value, and these numbers become the filter of the count, the delete and the select.
 */
#include "payables/U_BancoCopiaConfigBoleto.h"

#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Messages.h"

#include <QLabel>

using namespace orvik;

namespace {

// The kinds as a list of numbers for the statements (constants, never typed).
QString lista(const QList<int> &tipos)
{
    // The kinds 0 and 1 give "0, 1", ready to go between the parentheses of IN. An empty list
    // would leave "IN ()", which is not valid SQL, so callers pass at least one kind.
    QStringList t;
    for (int tipo : tipos)
        t << QString::number(tipo);
    return t.join(QStringLiteral(", "));
}

// Each key of the map must match a parameter name in the statement, written without the colon.
void executa(const QString &sql, const QVariantMap &params)
{
    Query q;
    q.SQL.SetText(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.ExecSQL();
}

} // namespace

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(QWidget *owner) : TCF_BancoCopiaConfigBoleto(owner)
{
    chkCodigoBarras->setChecked(true);
    chkLinhaDigitavel->setChecked(true);
    B_BancoDestino->OnClick = [this](QObject *s) { B_BancoDestinoClick(s); };
    edtBancoDestino->OnExit = [this](QObject *s) { edtBancoDestinoExit(s); };
}

void TF_BancoCopiaConfigBoleto::FormShow(QObject *Sender)
{
    TCF_BancoCopiaConfigBoleto::FormShow(Sender);
    chkCodigoBarras->setFocus();
}

int TF_BancoCopiaConfigBoleto::quantidade(int banco, const QList<int> &tipos) const
{
    // The bank is bound as a parameter, but the kinds are put into the text, since one parameter
    // cannot stand for a list of values.
    return SelectValue(QStringLiteral("SELECT /*PRG #4044*/ COUNT(*) FROM ORVIK_FIN.CONFIG_BOLETO\n"
                                      " WHERE CODIGO_BANCO = :BANCO AND TIPO IN (%1)")
                           .arg(lista(tipos)),
                       {{QStringLiteral("BANCO"), banco}})
        .toInt();
}

void TF_BancoCopiaConfigBoleto::B_BancoDestinoClick(QObject *)
{
    // The search form is shared, so its query is closed and its text, result column and search
    // mode are set again before opening. Result field 2 is CODIGO_BANCO, the second column
    // selected.
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL.SetText(QStringLiteral("SELECT /*PRG #4044*/ NOME \"Nome\", CODIGO_BANCO \"CÓDIGO\"\n"
                                                        "  FROM ORVIK_FIN.BANCO WHERE UPPER(NOME) LIKE :WordSearch\n"
                                                        " ORDER BY NOME"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull())
        return;
    edtBancoDestino->setText(codigo.toString());
    // Setting the text does not count as leaving the field, so the exit handler is called by hand
    // to show the name of the bank chosen.
    edtBancoDestinoExit(edtBancoDestino);
}

void TF_BancoCopiaConfigBoleto::edtBancoDestinoExit(QObject *)
{
    // Empty or non-numeric text converts to 0, which clears the name without a lookup.
    const int destino = edtBancoDestino->text().toInt();
    lblNomeDestino->setText(destino == 0 ? QString()
                                         : RetornaValorCampo(QStringLiteral("ORVIK_FIN.BANCO"), QStringLiteral("NOME"),
                                                             QStringLiteral("CODIGO_BANCO"), {}, destino)
                                               .toString());
}

void TF_BancoCopiaConfigBoleto::B_OKClick(QObject *)
{
    const int destino = edtBancoDestino->text().toInt();
    // This check protects the source: the delete below runs before the select, so with equal banks
    // the rows would be gone before they were read.
    if (destino == BancoOrigem) {
        MessageDlg(tr("Não é permitido fazer a copia para o mesmo banco!"), MsgDlgType::mtError, mbOK);
        edtBancoDestino->setFocus();
        return;
    }
    // The order matters: index 0 is the bar code and index 1 the digitable line, as TIPO stores
    // them. The questions are only marked for translation here and translated when shown.
    const std::pair<TCheckBox *, const char *> tipos[] = {
        {chkCodigoBarras, QT_TR_NOOP("O Banco Origem não possui configurações para Código de Barras! Deseja continuar "
                                     "mesmo assim?")},
        {chkLinhaDigitavel, QT_TR_NOOP("O Banco Origem não possui configurações para Linha Digitável! Deseja "
                                       "continuar mesmo assim?")},
    };
    // With both boxes ticked, five source rows of kind 0 and none of kind 1, only the second
    // question appears. Yes unticks that box, so only kind 0 is copied and the destination's rows
    // of kind 1 stay. No ends the whole operation.
    for (int tipo = 0; tipo < 2; ++tipo) {
        const auto &[caixa, pergunta] = tipos[tipo];
        if (!caixa->isChecked() || quantidade(BancoOrigem, {tipo}) > 0)
            continue;
        if (MessageDlg(tr(pergunta), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            return;
        caixa->setChecked(false);
    }
    QList<int> marcados;
    if (chkCodigoBarras->isChecked())
        marcados << 0;
    if (chkLinhaDigitavel->isChecked())
        marcados << 1;
    // Nothing left to copy: nothing is written.
    if (marcados.isEmpty())
        return;
    // The count comes first, so the user is asked only when there are rows of the ticked kinds to
    // replace.
    if (quantidade(destino, marcados) > 0 &&
        MessageDlg(tr("O Banco Destino já possui configurações! Deseja regravá-las?"), MsgDlgType::mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    Query banco;
    Transaction t(*banco.GetDatabase());
    executa(QStringLiteral("DELETE FROM ORVIK_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = :DESTINO AND TIPO IN (%1)")
                .arg(lista(marcados)),
            {{QStringLiteral("DESTINO"), destino}});
    Query origem;
    // SEQUENCIAL_CONFIG_BOLETO settles the order between rows that share the same TIPO and ORDEM.
    origem.SQL.SetText(QStringLiteral("SELECT /*PRG #4044*/ ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO\n"
                                      "  FROM ORVIK_FIN.CONFIG_BOLETO WHERE CODIGO_BANCO = :ORIGEM AND TIPO IN (%1)\n"
                                      " ORDER BY TIPO, ORDEM, SEQUENCIAL_CONFIG_BOLETO")
                           .arg(lista(marcados)));
    origem.ParamByName(QStringLiteral("ORIGEM")).SetValue(BancoOrigem);
    origem.Open();
    for (; !origem.Eof(); origem.Next()) {
        // Only the bank code differs from the source row. The column names serve as parameter
        // names too, so a further column to copy has to be added to the select, to this list and
        // to the insert.
        QVariantMap linha{{QStringLiteral("DESTINO"), destino}};
        for (const char *c : {"ORDEM", "NOME_CAMPO", "POSICAO", "TAMANHO", "DESCRICAO", "TIPO"})
            linha.insert(QLatin1String(c), origem.FieldByName(QLatin1String(c)).Value());
        executa(QStringLiteral("INSERT INTO ORVIK_FIN.CONFIG_BOLETO (CODIGO_BANCO, ORDEM, NOME_CAMPO, POSICAO, "
                               "TAMANHO, DESCRICAO, TIPO)\n"
                               "VALUES (:DESTINO, :ORDEM, :NOME_CAMPO, :POSICAO, :TAMANHO, :DESCRICAO, :TIPO)"),
                linha);
    }
    // Reached only after the delete and the inserts went through; an exception before this point
    // leaves the method without a commit.
    t.Commit();
    MessageDlg(tr("Copia Efetuada!"), MsgDlgType::mtInformation, mbOK);
}
