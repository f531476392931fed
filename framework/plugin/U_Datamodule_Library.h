#pragma once
// The library's data module: the database component "Data_Base" through which
// every query of the library runs, the translation dispatcher and the grid
// pack's localizer. Created by the library start, freed by LibExit.
#include <QHash>
#include <QObject>
#include <QStringList>

namespace orvik {
class Database;
class TsiLangDispatcher;
}

// The grid pack's own texts, read from "traducaodevexpress.ini": one section
// per language, each line "text id=translation".
class TcxLocalizer : public QObject {
    Q_OBJECT
public:
    explicit TcxLocalizer(QObject *owner = nullptr) : QObject(owner) { setObjectName("cxLocalizer"); }

    // Reads the file; raises an Error when it exists but cannot be read.
    void LoadFromFile(const QString &fileName);
    QStringList Languages() const { return m_languages; }   // section names, in file order
    int LanguageIndex() const { return m_index; }
    // Selects a language; an index past the end takes the last one.
    void SetLanguageIndex(int index);
    bool Active = false;

    // The translation of a text id, or `fallback` when inactive or unknown.
    QString Text(const QString &id, const QString &fallback = {}) const;

private:
    QStringList m_languages;
    QList<QHash<QString, QString>> m_texts;
    int m_index = -1;
};

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *owner = nullptr);
    ~TDataModule_Library() override;

    orvik::Database *Database1;
    orvik::TsiLangDispatcher *siLangDispatcher_Main;
    TcxLocalizer *cxLocalizer;

    virtual void DataModuleCreate();
    virtual void Database1AfterConnect(orvik::Database &db);
    void SetEmpresa(double codigo_empresa);

    // Parameters of Database1 before the host hands over its own. "SERVER NAME",
    // "USER NAME" and "PASSWORD" come from the deployment (ORVIK_DB,
    // ORVIK_DB_USER, ORVIK_DB_PASSWORD).
    static QStringList DefaultParams();
    // "traducaodevexpress.ini" in the folder of the host executable.
    static QString LocalizationFile();
    // "DEFAULT COMPANY" as a number; 1 when missing or not a number.
    static double DefaultCompany(const QString &value);
};

extern TDataModule_Library *DataModule_Library;

// Grid texts: the localizer's translation of `id`, or `fallback`.
QString GridText(const QString &id, const QString &fallback);
