/*
 * Builds the library's database component, language dispatcher and grid text localizer, and wires
 * them together. The constructor gives the database its default parameters and a connect hook,
 * then loads the translation file if there is one and installs the localizer as the source of grid
 * texts. Role, session settings and company are set later, when the hook runs for a connection.
 * The destructor closes the database and withdraws the text source it installed.
 */
#include "framework/plugin/U_Datamodule_Library.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/ui/GridTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringDecoder>

// Set by the library start once construction has succeeded, and nulled by LibExit before the
// object is deleted, so GridText falls back to the given text outside that span.
TDataModule_Library *DataModule_Library = nullptr;

// ---- localizer ----

void TcxLocalizer::LoadFromFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw orvik::Error(QStringLiteral("Cannot read %1: %2").arg(fileName, f.errorString()));
    const QByteArray raw = f.readAll();
    // Written by Windows tools: UTF-8 when it decodes cleanly, else Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(raw);
    // A lone Windows-1252 byte such as 0xE3 (ã) followed by a plain letter is malformed UTF-8, so
    // the whole file is decoded again.
    if (utf8.hasError()) {
        QStringDecoder ansi("windows-1252");
        text = ansi.isValid() ? QString(ansi.decode(raw)) : QString::fromLatin1(raw);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    m_languages.clear();
    m_texts.clear();
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            m_languages << line.mid(1, line.size() - 2).trimmed();
            m_texts.append(QHash<QString, QString>());
            continue;
        }
        const int eq = line.indexOf('=');
        // Drops lines without '=', lines with nothing before it, and entries above the first
        // section, which would have no table to go into.
        if (eq <= 0 || m_texts.isEmpty())
            continue;
        // Only the first '=' separates, so "a=b=c" stores "b=c" under "a". An id repeated within a
        // section keeps its last text.
        m_texts.last().insert(line.left(eq).trimmed(), line.mid(eq + 1));
    }
    m_index = m_languages.isEmpty() ? -1 : 0;
}

void TcxLocalizer::SetLanguageIndex(int index)
{
    if (m_languages.isEmpty()) {
        m_index = -1;
        return;
    }
    // With three languages, 7 becomes 2 and -4 becomes 0, so Text can index m_texts without a
    // check of its own.
    m_index = qBound(0, index, int(m_languages.size()) - 1);
}

QString TcxLocalizer::Text(const QString &id, const QString &fallback) const
{
    if (!Active || m_index < 0)
        return fallback;
    return m_texts.at(m_index).value(id, fallback);
}

QString GridText(const QString &id, const QString &fallback)
{
    if (!DataModule_Library)
        return fallback;
    return DataModule_Library->cxLocalizer->Text(id, fallback);
}

// ---- data module ----

TDataModule_Library::TDataModule_Library(QObject *owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1 = new orvik::Database(this, QStringLiteral("Data_Base"));
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->Params = DefaultParams();
    Database1->AfterConnect = [this](orvik::Database &db) { Database1AfterConnect(db); };
    siLangDispatcher_Main = new orvik::TsiLangDispatcher(this);
    cxLocalizer = new TcxLocalizer(this);
    // Comes last because it uses cxLocalizer. Called from a constructor, this virtual call runs
    // this class's version, not an override in a derived class.
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // Closes the library's datasets; a handle adopted from the host is only released.
    Database1->Close();
    // Active is set just before the source is installed, so a module that found no file leaves the
    // current source alone.
    if (cxLocalizer->Active)
        orvik::SetGridTextSource({});
}

QStringList TDataModule_Library::DefaultParams()
{
    return {
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("DEFAULT COMPANY=1"),
        QStringLiteral("SERVER NAME=") + qEnvironmentVariable("ORVIK_DB"),
        QStringLiteral("USER NAME=") + qEnvironmentVariable("ORVIK_DB_USER"),
        QStringLiteral("PASSWORD=") + qEnvironmentVariable("ORVIK_DB_PASSWORD"),
    };
}

QString TDataModule_Library::LocalizationFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("traducaodevexpress.ini"));
}

double TDataModule_Library::DefaultCompany(const QString &value)
{
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    // " 7 " gives 7, while "x" and an empty text give 1.
    return ok ? v : 1.0;
}

void TDataModule_Library::DataModuleCreate()
{
    const QString file = LocalizationFile();
    if (!QFileInfo::exists(file))
        return;   // the grids keep their built-in texts
    cxLocalizer->LoadFromFile(file);
    // Index 1 is the file's second section; a file with a single section is clamped to index 0.
    cxLocalizer->SetLanguageIndex(1);
    cxLocalizer->Active = true;
    // The source is held outside this object, so it tracks the localizer weakly and returns the
    // built-in text once that is gone.
    orvik::SetGridTextSource([localizer = QPointer<TcxLocalizer>(cxLocalizer)](const QString &id, const QString &builtIn) {
        return localizer ? localizer->Text(id, builtIn) : builtIn;
    });
}

void TDataModule_Library::Database1AfterConnect(orvik::Database &db)
{
    // The application role comes from membership: no password travels.
    db.Execute(QStringLiteral("SET ROLE orvik_user"));
    // Runs after SET ROLE, so this call and the next execute as orvik_user.
    db.Execute(QStringLiteral("SELECT orvik.set_nls_parameters()"));
    db.Execute(QStringLiteral("SELECT pkg_orvik.set_empresa($1)"),
               {DefaultCompany(db.ParamValue(QStringLiteral("DEFAULT COMPANY")))});
}

// Changes the company on the current connection only. The DEFAULT COMPANY parameter stays as it
// was, so the connect steps of a later connection apply that value again.
void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    Database1->Execute(QStringLiteral("SELECT pkg_orvik.set_empresa($1)"), {codigo_empresa});
}
