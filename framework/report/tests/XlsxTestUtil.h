#pragma once
// Reading a written workbook back: a member of the .xlsx archive, a cell's
// XML element and the text of a shared-string cell.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace orvik::report::testing {

inline QString XlsxMember(const QString &xlsx, const QString &member)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, member});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString XlsxSheet(const QString &xlsx) { return XlsxMember(xlsx, QStringLiteral("xl/worksheets/sheet1.xml")); }

// The <c> element of a cell, e.g. XlsxCell(sheet, "A2"); "" when the cell is not written.
inline QString XlsxCell(const QString &sheet, const QString &ref)
{
    const QRegularExpression re(QStringLiteral("<c r=\"%1\"[^>]*?(/>|>.*?</c>)").arg(ref));
    return re.match(sheet).captured(0);
}

// The text of a shared-string cell.
inline QString XlsxText(const QString &xlsx, const QString &sheet, const QString &ref)
{
    const int index = QRegularExpression(QStringLiteral("<v>(\\d+)</v>")).match(XlsxCell(sheet, ref)).captured(1).toInt();
    auto it = QRegularExpression(QStringLiteral("<si><t[^>]*>(.*?)</t></si>"))
                  .globalMatch(XlsxMember(xlsx, QStringLiteral("xl/sharedStrings.xml")));
    for (int i = 0; it.hasNext(); ++i) {
        const QString text = it.next().captured(1);
        if (i == index)
            return text;
    }
    return {};
}

} // namespace orvik::report::testing
