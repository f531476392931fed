#pragma once
// Downloads of files that outside services hand out by address (a PDF the
// e-document manager or a fiscal device has rendered). Only http and https
// addresses are fetched; the bytes land in a private temporary folder of this
// process (owner-only, removed when the process ends) under a name the caller
// chooses from its own data, never one taken from the peer.
#include "framework/net/HttpClient.h"

#include <QByteArray>
#include <QString>

namespace orvik {

struct DownloadedFile {
    QString path;            // absolute path inside PrivateTempFolder()
    QByteArray contentType;  // as the peer declared it, parameters included
    qint64 size = 0;
    bool pdf = false;        // IsPdf of the content type and the bytes
};

struct DownloadOptions {
    int connectTimeoutMs = 10000;
    int timeoutMs = 60000;
};

// The process's private folder for downloaded files; created on first use.
QString PrivateTempFolder();

// A PDF is declared "application/pdf" (any case, parameters ignored) and its
// bytes start with "%PDF".
bool IsPdf(const QByteArray &contentType, const QByteArray &bytes);

// The file name kept from `name`: letters, digits, "-", "_" and "." only (any
// other character becomes "_"), no leading dot, at most 120 characters. An
// empty result is refused by DownloadToTemp.
QString SafeFileName(const QString &name);

// Fetches `url` into PrivateTempFolder() + "/" + SafeFileName(fileName),
// replacing a file of that name. Throws HttpError for an address that is not
// http(s) or a failed transfer, orvik::Error for an answer other than 2xx or a
// file that cannot be written; a failure leaves no partial file.
DownloadedFile DownloadToTemp(const QString &url, const QString &fileName, const DownloadOptions &options = {});

// DownloadToTemp that also requires a PDF: any other answer (an HTML error
// page, a manager exception text) raises orvik::Error naming the address and
// writes nothing (an earlier file of that name stays as it was).
DownloadedFile DownloadPdfToTemp(const QString &url, const QString &fileName, const DownloadOptions &options = {});

} // namespace orvik
