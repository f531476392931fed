/*
 * Parses a .xls file from raw bytes into an XlsBook that tests can compare with what they wrote.
 * ReadXls works from the outside in: the header leads to the FAT, the FAT to the directory and the
 * Workbook stream, and the stream to the globals and then the worksheet. That order matters,
 * because the globals supply both the worksheet's offset and the strings its cells refer to.
 * Damage that blocks further reading returns early with what was gathered so far; other findings
 * are noted in `problems` and reading goes on.
 */
#pragma once
// Reading a written .xls back on its own terms: the compound file (header,
// FAT with its DIFAT chain, directory), the Workbook stream it holds, and the
// BIFF8 records of the globals and of the first worksheet. Anything that does
// not follow the format goes to `problems` instead of being guessed at.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace orvik::report::testing {

// What ReadXls found. Fields keep their zero or empty defaults when reading stopped before
// reaching them, so `problems` should be checked before the rest.
struct XlsBook {
    QStringList problems;
    QByteArray signature;
    // Both counts are copied from the header as stated there, not counted from the sectors found.
    quint32 fatSectors = 0, difatSectors = 0;
    quint32 streamSize = 0;          // the Workbook stream's size in the directory
    // Sectors actually followed in the FAT, to hold against streamSize.
    quint32 streamSectorsChained = 0;
    std::vector<quint16> globals;    // record types of the globals, in order
    std::vector<quint16> sheet;      // record types of the worksheet, in order
    quint16 globalsKind = 0, sheetKind = 0, biffVersion = 0;
    quint16 codepage = 0;
    QString sheetName;
    quint32 sstTotal = 0;
    QStringList sst;
    quint32 dimRows = 0;
    quint16 dimCols = 0;
    std::map<std::pair<int, int>, QVariant> cells;   // (row, column) -> QString or double

    // An invalid QVariant means that no cell was stored there, which differs from a cell holding
    // an empty string.
    QVariant Cell(int row, int col) const
    {
        const auto it = cells.find({row, col});
        return it == cells.end() ? QVariant() : it->second;
    }
    int Count(const std::vector<quint16> &records, quint16 type) const
    {
        return int(std::count(records.begin(), records.end(), type));
    }
};

namespace xlsdetail {

// Little-endian read: bytes 09 08 give 0x0809. The quint8 casts keep a byte of 0x80 or more from
// being sign-extended. The caller makes sure that both bytes exist.
inline quint16 U16(const QByteArray &b, qsizetype at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}
inline quint32 U32(const QByteArray &b, qsizetype at) { return U16(b, at) | quint32(U16(b, at + 2)) << 16; }

// A run of record bodies read as one: an SST and its CONTINUE records.
struct Segments {
    std::vector<QByteArray> parts;
    size_t part = 0;
    qsizetype pos = 0;

    // Moves past a finished record; true when none is left.
    bool AtEnd()
    {
        // A loop rather than a single step, so that empty parts are passed over too. `part`
        // changes only here, and the string reader below watches it to notice that it has crossed
        // into another record.
        while (part < parts.size() && pos == parts[part].size()) {
            ++part;
            pos = 0;
        }
        return part >= parts.size();
    }
    // Gives 0 once the data has run out, so a caller that must tell this from a real zero asks
    // AtEnd() first.
    quint8 Byte() { return AtEnd() ? 0 : quint8(parts[part][pos++]); }
};

} // namespace xlsdetail

inline XlsBook ReadXls(const QString &fileName)
{
    using namespace xlsdetail;
    XlsBook book;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        book.problems << "cannot open " + fileName;
        return book;
    }
    const QByteArray file = f.readAll();
    if (file.size() < 512 || file.size() % 512 != 0) {
        book.problems << QString("file size %1 is not whole sectors").arg(file.size());
        return book;
    }
    book.signature = file.left(8);
    if (U16(file, 28) != 0xFFFE || U16(file, 30) != 9 || U16(file, 26) != 3)
        book.problems << "not a version 3 little-endian compound file with 512-byte sectors";
    // The header fills the first 512 bytes and is not numbered, so sector 0 starts at byte 512. A
    // file of 2048 bytes has sectors 0 to 2.
    const quint32 sectors = quint32(file.size() / 512 - 1);
    const auto sector = [&](quint32 s) { return file.mid(qsizetype(s + 1) * 512, 512); };

    // FAT sectors: 109 in the header, the rest in the DIFAT chain.
    book.fatSectors = U32(file, 44);
    book.difatSectors = U32(file, 72);
    std::vector<quint32> fatAt;
    // The list runs from byte 76 to the end of the header: 76 + 109 * 4 = 512.
    for (int i = 0; i < 109 && fatAt.size() < book.fatSectors; ++i)
        fatAt.push_back(U32(file, 76 + 4 * i));
    quint32 difat = U32(file, 68);
    for (quint32 d = 0; d < book.difatSectors; ++d) {
        if (difat >= sectors) {
            book.problems << "DIFAT chain leaves the file";
            return book;
        }
        const QByteArray s = sector(difat);
        // A DIFAT sector has room for 128 numbers, but the last one, at byte 508, is the link to
        // the next DIFAT sector, which leaves 127.
        for (int i = 0; i < 127 && fatAt.size() < book.fatSectors; ++i)
            fatAt.push_back(U32(s, 4 * i));
        difat = U32(s, 508);
    }
    if (book.difatSectors && difat != 0xFFFFFFFE)
        book.problems << "DIFAT chain does not end";
    std::vector<quint32> fat;
    // Tables are joined in the order listed, 128 entries each, so that fat[s] is the entry for
    // sector s: sector 130 is entry 2 of the second table.
    for (quint32 s : fatAt) {
        if (s >= sectors) {
            book.problems << "FAT sector outside the file";
            return book;
        }
        const QByteArray b = sector(s);
        for (int i = 0; i < 128; ++i)
            fat.push_back(U32(b, 4 * i));
    }
    for (quint32 s : fatAt)
        if (fat[s] != 0xFFFFFFFD)
            book.problems << QString("FAT sector %1 not marked as such").arg(s);
    // Follows a chain from `start` and returns its bytes with the number of sectors.
    const auto chain = [&](quint32 start) {
        QByteArray out;
        quint32 n = 0;
        for (quint32 s = start; s != 0xFFFFFFFE; s = fat[s]) {
            // A chain that loops back would never end; one longer than the file has sectors must
            // be repeating itself, so it is cut off there.
            if (s >= sectors || s >= fat.size() || ++n > sectors) {
                book.problems << "broken sector chain";
                break;
            }
            out += sector(s);
        }
        return std::pair(out, n);
    };

    // The directory: a root holding the Workbook stream.
    const QByteArray dir = chain(U32(file, 48)).first;
    const quint32 cutoff = U32(file, 56);
    bool found = false;
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        const int nameBytes = U16(dir, e + 64);
        QString name;
        // The stored length counts the two-byte terminator, which the loop leaves out: "Workbook"
        // is stored as 18 bytes and yields 8 characters.
        for (int i = 0; i + 2 < nameBytes; i += 2)
            name += QChar(U16(dir, e + i));
        const quint8 type = quint8(dir[e + 66]);
        if (e == 0 && (type != 5 || name != "Root Entry"))
            book.problems << "first directory entry is not the root";
        if (type != 2 || name != "Workbook")
            continue;
        found = true;
        book.streamSize = U32(dir, e + 120);
        // Streams below the cutoff are kept in the mini stream, which has its own allocation table
        // that is not followed here.
        if (book.streamSize < cutoff) {
            book.problems << "the Workbook stream is in the mini stream";
            return book;
        }
        auto [stream, n] = chain(U32(dir, e + 116));
        book.streamSectorsChained = n;
        // Size rounded up to whole sectors: 5000 bytes need (5000 + 511) / 512 = 10.
        if (n != (book.streamSize + 511) / 512)
            book.problems << "the stream's chain does not match its size";
        // Drops the filling after the stream's end in its last sector, so that it is not read as
        // records.
        stream.truncate(book.streamSize);

        // Records: the globals from the start, the worksheet where BOUNDSHEET says.
        quint32 sheetAt = 0;
        // Walks records from `at` up to and including EOF. Each has a 4-byte head, type and then
        // body length, and the length is checked before the body is cut out.
        const auto records = [&](qsizetype at, std::vector<quint16> &types, auto &&onRecord) {
            while (at + 4 <= stream.size()) {
                const quint16 t = U16(stream, at), len = U16(stream, at + 2);
                if (len > 8224 || at + 4 + len > stream.size()) {
                    book.problems << QString("record %1 at %2 overruns").arg(t, 0, 16).arg(at);
                    return at;
                }
                // Stored before the callback runs, so a callback that sees a list of size 1 is
                // handling the first record.
                types.push_back(t);
                onRecord(t, stream.mid(at + 4, len), at);
                at += 4 + len;
                if (t == 0x000A)
                    return at;
            }
            book.problems << "no EOF record";
            return at;
        };
        Segments sst;
        records(0, book.globals, [&](quint16 t, const QByteArray &b, qsizetype) {
            if (t == 0x0809 && book.globals.size() == 1) {
                book.biffVersion = U16(b, 0);
                book.globalsKind = U16(b, 2);
            } else if (t == 0x0042) {
                book.codepage = U16(b, 0);
            } else if (t == 0x0085) {
                sheetAt = U32(b, 0);
                const int cch = quint8(b[6]);
                // Bit 0 of the flags chooses two bytes per character; otherwise each character is
                // one byte.
                const bool wide = b[7] & 1;
                for (int i = 0; i < cch; ++i)
                    book.sheetName += wide ? QChar(U16(b, 8 + 2 * i)) : QChar(quint8(b[8 + i]));
            } else if (t == 0x00FC || (t == 0x003C && book.globals.size() >= 2 && !sst.parts.empty()
                                       && (book.globals[book.globals.size() - 2] == 0x00FC
                                           || book.globals[book.globals.size() - 2] == 0x003C))) {
                // A CONTINUE is taken only when it follows the SST or another CONTINUE. The
                // current type is already in the list, so the one before it is at size() - 2.
                sst.parts.push_back(b);
            }
        });
        if (!sst.parts.empty()) {
            const auto u16 = [&] { return quint16(sst.Byte() | sst.Byte() << 8); };
            const auto u32 = [&] { return quint32(u16() | quint32(u16()) << 16); };
            book.sstTotal = u32();
            const quint32 unique = u32();
            for (quint32 i = 0; i < unique && !sst.AtEnd(); ++i) {
                // Steps into the next record first when the last string ended exactly at a
                // boundary; without this a header starting a fresh CONTINUE would be reported as
                // split.
                sst.AtEnd();
                const size_t headerPart = sst.part;
                const quint16 cch = u16();
                quint8 flags = sst.Byte();
                if (sst.part != headerPart)
                    book.problems << QString("header of string %1 split across records").arg(i);
                if (flags & ~1)
                    book.problems << "rich or extended string";
                size_t part = sst.part;
                QString s;
                for (int k = 0; k < cch; ++k) {
                    if (sst.AtEnd()) {
                        book.problems << "SST ends inside a string";
                        break;
                    }
                    // If 4 of 10 characters fit in the first record, the fifth pass finds a new
                    // part, reads one flag byte there and takes the other 6 in that width.
                    if (sst.part != part) {   // a CONTINUE restates the width
                        flags = sst.Byte();
                        part = sst.part;
                    }
                    s += (flags & 1) ? QChar(u16()) : QChar(sst.Byte());
                }
                book.sst << s;
            }
            if (quint32(book.sst.size()) != unique)
                book.problems << "fewer strings than SST says";
        }

        // Also catches a missing BOUNDSHEET, which leaves sheetAt at 0.
        if (sheetAt < 4 || sheetAt >= quint32(stream.size()))
            book.problems << "BOUNDSHEET points outside the stream";
        else
            records(sheetAt, book.sheet, [&](quint16 t, const QByteArray &b, qsizetype) {
                // Read ahead for the cell records, which begin with row and column. Short bodies,
                // such as that of EOF, give 0 instead of being read past their end.
                const int row = b.size() >= 4 ? U16(b, 0) : 0, col = b.size() >= 4 ? U16(b, 2) : 0;
                if (t == 0x0809 && book.sheet.size() == 1) {
                    book.sheetKind = U16(b, 2);
                } else if (t == 0x0200) {
                    book.dimRows = U32(b, 4);
                    book.dimCols = U16(b, 10);
                } else if (t == 0x00FD) {
                    const quint32 i = U32(b, 6);
                    if (i < quint32(book.sst.size()))
                        book.cells[{row, col}] = book.sst[i];
                    else
                        book.problems << "string index beyond the SST";
                } else if (t == 0x0203) {
                    double v;
                    // The double is put together from its two 32-bit halves, low one first: 1.5 is
                    // stored as 0 and 0x3FF80000. memcpy then reinterprets the bits without
                    // converting the value.
                    const quint64 bits = U32(b, 6) | quint64(U32(b, 10)) << 32;
                    std::memcpy(&v, &bits, sizeof v);
                    book.cells[{row, col}] = v;
                } else if (t == 0x0204) {   // LABEL, should a writer use it instead of the SST
                    const int cch = U16(b, 6);
                    const bool wide = b[8] & 1;
                    QString s;
                    for (int i = 0; i < cch; ++i)
                        s += wide ? QChar(U16(b, 9 + 2 * i)) : QChar(quint8(b[9 + i]));
                    book.cells[{row, col}] = s;
                }
            });
    }
    if (!found)
        book.problems << "no Workbook stream";
    return book;
}

} // namespace orvik::report::testing
