// Error wording for code that shows an error itself.
#include "framework/routines/U_ORVIK.h"

#include "framework/db/Query.h"

QString TraduzMensagemErro(const QString &Text)
{
    orvik::Query q;
    q.SQL.Add("select pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual");
    q.ParamByName("mensagem").SetAsString(Text);
    q.Open();
    const QString traduzida = q.FieldByName("mensagem").AsString();
    return traduzida.trimmed().isEmpty() ? Text : traduzida;
}
