#pragma once
// Reading finished pages and PDF files back in report tests.
#include "framework/report/ReportPages.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orvik::report::testing {

// Every text of every page, page by page, as painted.
inline std::vector<QStringList> AllTexts(const ReportPages &pages)
{
    std::vector<QStringList> out;
    for (int i = 0; i < pages.PageCount(); ++i)
        out.push_back(pages.PageTexts(i));
    return out;
}

// Page (0-based) holding the first text item equal to `text`; -1 when none.
inline int PageOf(const ReportPages &pages, const QString &text)
{
    for (int i = 0; i < pages.PageCount(); ++i)
        if (pages.PageTexts(i).contains(text))
            return i;
    return -1;
}

// Text items of one page with their rectangles.
inline std::vector<PageItem> TextItems(const ReportPages &pages, int page)
{
    std::vector<PageItem> out;
    for (const PageItem &i : pages.ReadPage(page).items)
        if (i.kind == PageItem::Text)
            out.push_back(i);
    return out;
}

inline const PageItem *FindText(const std::vector<PageItem> &items, const QString &text)
{
    for (const PageItem &i : items)
        if (i.text == text)
            return &i;
    return nullptr;
}
// The pointer points into `items`: a temporary list would be gone before it is read.
const PageItem *FindText(std::vector<PageItem> &&items, const QString &text) = delete;

// Text of a PDF (one page when page > 0) as pdftotext reads it.
inline QString PdfText(const QString &file, int page = 0, bool layout = false)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << file << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString PdfInfo(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace orvik::report::testing

inline void PrintTo(const QString &s, std::ostream *os) { *os << s.toStdString(); }
