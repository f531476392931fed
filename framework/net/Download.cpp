#include "framework/net/Download.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QUrl>

namespace orvik {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Download", text); }

} // namespace

QString PrivateTempFolder()
{
    // QTemporaryDir creates the folder readable by its owner only.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/orvik-files-XXXXXX"));
    if (!folder.isValid())
        throw Error(tr("Não foi possível criar a pasta temporária dos arquivos: %1").arg(folder.errorString()));
    return folder.path();
}

bool IsPdf(const QByteArray &contentType, const QByteArray &bytes)
{
    const QByteArray type = contentType.split(';').first().trimmed().toLower();
    return type == "application/pdf" && bytes.startsWith("%PDF");
}

QString SafeFileName(const QString &name)
{
    QString kept;
    kept.reserve(name.size());
    for (const QChar c : name) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                             c == u'-' || c == u'_' || c == u'.';
        kept.append(allowed ? c : u'_');
    }
    while (kept.startsWith(u'.'))
        kept.remove(0, 1);
    return kept.left(120);
}

namespace {

struct Fetched {
    QString name;
    HttpResponse response;
};

Fetched fetch(const QString &url, const QString &fileName, const DownloadOptions &options)
{
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || address.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        throw HttpError(HttpError::BadRequest,
                        tr("Somente endereços http ou https podem ser baixados: %1").arg(RedactUrl(url)));
    Fetched fetched;
    fetched.name = SafeFileName(fileName);
    if (fetched.name.isEmpty())
        throw Error(tr("Nome de arquivo inválido para o download: \"%1\"").arg(fileName));

    HttpRequest request;
    request.url = url.trimmed();
    request.connectTimeoutMs = options.connectTimeoutMs;
    request.timeoutMs = options.timeoutMs;
    fetched.response = HttpClient().send(request);
    if (!fetched.response.ok())
        throw Error(
            tr("O download de %1 falhou: resposta HTTP %2.").arg(RedactUrl(url)).arg(fetched.response.status));
    return fetched;
}

DownloadedFile store(const Fetched &fetched)
{
    DownloadedFile file;
    file.path = QDir(PrivateTempFolder()).filePath(fetched.name);
    file.contentType = fetched.response.header("Content-Type");
    file.size = fetched.response.body.size();
    file.pdf = IsPdf(file.contentType, fetched.response.body);
    // Written whole or not at all: a reader never sees half a file.
    QSaveFile out(file.path);
    if (!out.open(QIODevice::WriteOnly) || out.write(fetched.response.body) != fetched.response.body.size() ||
        !out.commit())
        throw Error(tr("Não foi possível gravar o arquivo %1: %2").arg(file.path, out.errorString()));
    return file;
}

} // namespace

DownloadedFile DownloadToTemp(const QString &url, const QString &fileName, const DownloadOptions &options)
{
    return store(fetch(url, fileName, options));
}

DownloadedFile DownloadPdfToTemp(const QString &url, const QString &fileName, const DownloadOptions &options)
{
    const Fetched fetched = fetch(url, fileName, options);
    const QByteArray type = fetched.response.header("Content-Type");
    if (!IsPdf(type, fetched.response.body))
        throw Error(tr("O arquivo baixado de %1 não é um PDF (%2).")
                        .arg(RedactUrl(url), type.isEmpty() ? tr("sem tipo") : QString::fromLatin1(type)));
    return store(fetched);
}

} // namespace orvik
