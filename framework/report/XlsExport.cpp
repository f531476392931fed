/*
 * Turns rows of data into an .xls file held in memory until the last step. WriteXls first builds
 * the sheet records, collecting texts in SharedStrings and rows in RowBlock. Globals then writes
 * the workbook part with the finished string table, and the sheet is appended behind it.
 * CompoundFile wraps that stream in sectors, and QSaveFile puts it on disk. The order matters: the
 * string table must be complete before it is written, and several records hold byte positions that
 * are known or patched only later.
 */
#include "framework/report/XlsExport.h"
#include "framework/db/Format.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <cmath>
#include <cstring>

namespace orvik::report {

namespace {

constexpr int MaxRecordBody = 8224;   // longer data goes on in CONTINUE records
// Counted in UTF-16 units. The cut also keeps each length within the 16-bit field that
// SharedStrings::Write stores.
constexpr int MaxCellText = 32767;
constexpr quint16 CellXf = 15;        // the first cell format, after the 15 style formats

enum Record : quint16 {
    EOF_ = 0x000A,
    CONTINUE = 0x003C,
    WINDOW1 = 0x003D,
    CODEPAGE = 0x0042,
    BOUNDSHEET = 0x0085,
    FONT = 0x0031,
    XF = 0x00E0,
    SST = 0x00FC,
    LABELSST = 0x00FD,
    EXTSST = 0x00FF,
    DIMENSIONS = 0x0200,
    NUMBER = 0x0203,
    ROW = 0x0208,
    WINDOW2 = 0x023E,
    STYLE = 0x0293,
    BOF = 0x0809,
};

// Little-endian bytes, as every field of both formats is stored.
class Le {
public:
    Le &u8(quint8 v)
    {
        m_bytes.append(char(v));
        return *this;
    }
    Le &u16(quint16 v) { return u8(quint8(v)).u8(quint8(v >> 8)); }
    Le &u32(quint32 v) { return u16(quint16(v)).u16(quint16(v >> 16)); }
    Le &f64(double v)
    {
        // Copies the bit pattern of the double, then stores it low half first like the integers.
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        return u32(quint32(bits)).u32(quint32(bits >> 32));
    }
    Le &utf16(QStringView s)
    {
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    Le &zeros(int n)
    {
        m_bytes.append(n, '\0');
        return *this;
    }
    Le &bytes(const QByteArray &b)
    {
        m_bytes += b;
        return *this;
    }
    int size() const { return int(m_bytes.size()); }
    const QByteArray &data() const { return m_bytes; }
    QByteArray &data() { return m_bytes; }

    // Puts a 4-byte header, type and body size, before the body. Code that records a position
    // inside a body therefore adds 4. Longer data must be split by the caller, as
    // SharedStrings::Write does.
    Le &record(quint16 type, const Le &body)
    {
        Q_ASSERT(body.size() <= MaxRecordBody);
        return u16(type).u16(quint16(body.size())).bytes(body.data());
    }

private:
    QByteArray m_bytes;
};

Le Bof(quint16 kind)
{
    // BIFF8, build and year as the format's own writer stamps them; lowest version 6.
    return std::move(Le().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6));
}

// Strings go once into the shared-string table; cells refer to them by index.
class SharedStrings {
public:
    // Counts every use but stores each text once, as the table states both numbers. Adding "A",
    // "B", "A" returns 0, 1, 0 and leaves a total of 3 with 2 unique strings. Strings are only
    // appended, so an index already given to a cell stays valid.
    quint32 Add(const QString &s)
    {
        ++m_total;
        auto it = m_index.constFind(s);
        if (it != m_index.constEnd())
            return *it;
        const quint32 i = quint32(m_strings.size());
        m_index.insert(s, i);
        m_strings << s;
        return i;
    }

    // SST and its CONTINUE records, then EXTSST. A string's header stays in one
    // record; its characters may go on in the next, which restates the
    // 16-bit flag. `out` must be the stream from its start: EXTSST holds
    // stream positions.
    void Write(Le &out) const
    {
        const int unique = int(m_strings.size());
        // Keeps the buckets at 128 or fewer, so EXTSST fits in one record: 5000 strings give 5000
        // / 128 + 1 = 40 per bucket and 125 buckets.
        const int perBucket = std::max(8, unique / 128 + 1);
        Le buckets;
        buckets.u16(quint16(perBucket));

        Le rec;
        quint16 type = SST;
        rec.u32(m_total).u32(quint32(unique));
        // The first flush writes the SST record; every later one is a CONTINUE.
        const auto flush = [&] {
            out.record(type, rec);
            rec = Le();
            type = CONTINUE;
        };
        for (int i = 0; i < unique; ++i) {
            const QString &s = m_strings[i];
            // Needs room for the 3-byte header plus, unless the string is empty, one 2-byte
            // character, so a header never ends a record without the start of its text.
            if (rec.size() + 3 + (s.isEmpty() ? 0 : 2) > MaxRecordBody)
                flush();
            // The pending record will start at out.size(), so the string lies 4 header bytes and
            // rec.size() further on. The second value is the same offset counted from the start of
            // that record. Both must be taken before the string is appended.
            if (i % perBucket == 0)
                buckets.u32(quint32(out.size() + 4 + rec.size())).u16(quint16(4 + rec.size())).u16(0);
            rec.u16(quint16(s.size())).u8(1);
            for (qsizetype pos = 0; pos < s.size();) {
                // Counts whole characters; an odd byte left over stays unused. If the first string
                // has 10000 characters, 8 + 3 bytes are taken and 4106 characters fit; the next
                // record takes 4111 after its flag byte, and a third takes the last 1783.
                int room = (MaxRecordBody - rec.size()) / 2;
                if (room == 0) {
                    flush();
                    rec.u8(1);
                    room = (MaxRecordBody - 1) / 2;
                }
                const qsizetype n = std::min<qsizetype>(room, s.size() - pos);
                rec.utf16(QStringView(s).mid(pos, n));
                pos += n;
            }
        }
        // Writes the last partial record, and also the SST header when there are no strings at
        // all.
        flush();
        out.record(EXTSST, buckets);
    }

private:
    QHash<QString, quint32> m_index;
    QStringList m_strings;
    quint32 m_total = 0;
};

// Builds the part of the stream before the sheet. Call it only after all cells have been made,
// because it writes the string table, and place its result at the start of the stream.
// sheetOffsetAt returns where the caller must patch in the sheet's position.
Le Globals(SharedStrings &strings, int &sheetOffsetAt)
{
    Le g;
    g.record(BOF, Bof(0x0005));
    g.record(CODEPAGE, Le().u16(1200));
    // Window position and size, scroll bars and sheet tabs shown, first sheet active.
    g.record(WINDOW1, Le().u16(0).u16(0).u16(0x3A5C).u16(0x23BE).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258));
    // Readers expect the four standard fonts (all Arial 10 pt here); index 4
    // is never used, so a fifth makes 5 valid too.
    for (int i = 0; i < 5; ++i)
        g.record(FONT, Le().u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0).u8(5).u8(1)
                           .utf16(u"Arial"));
    // The 15 style formats readers require (the Normal style and its 14
    // outline levels), then the one cell format every cell uses.
    const auto xf = [&](quint16 flags, quint8 unusedAttributes) {
        g.record(XF, Le().u16(0).u16(0).u16(flags).u8(0x20).u8(0).u8(0).u8(unusedAttributes).u32(0).u32(0).u16(0x20C0));
    };
    xf(0xFFF5, 0x00);
    for (int i = 1; i < 15; ++i)
        xf(0xFFF5, 0xF4);
    // Formats are numbered by their order, so 1 + 14 records before this one make it index 15, the
    // value of CellXf.
    xf(0x0001, 0x00);
    g.record(STYLE, Le().u16(0x8000).u8(0).u8(0xFF));
    // The offset is the first field of BOUNDSHEET, just past the 4-byte record header; it is
    // written as 0 for now.
    sheetOffsetAt = g.size() + 4;
    g.record(BOUNDSHEET, Le().u32(0).u8(0).u8(0).u8(6).u8(1).utf16(u"Sheet1"));
    strings.Write(g);
    g.record(EOF_, Le());
    return g;
}

// A number cell uses value, a text cell uses sst, the index from SharedStrings; the other field is
// unused.
struct Cell {
    quint16 col;
    bool number;
    double value;
    quint32 sst;
};

// A block of up to 32 rows: their ROW records, then their cells.
class RowBlock {
public:
    // Drops rows without cells, since Write reads the first and last cell of each row. Cells must
    // come in ascending column order, because those two give the row's column range.
    void Add(quint16 row, std::vector<Cell> cells)
    {
        if (!cells.empty())
            m_rows.push_back({row, std::move(cells)});
    }
    bool Full() const { return m_rows.size() == 32; }
    // The column range ends one past the last cell. Clearing the rows makes the block ready for
    // the next 32, and a call on an empty block writes nothing.
    void Write(Le &out)
    {
        for (const auto &[row, cells] : m_rows)
            // Default height (255 twips), the flag bit the format sets, the cell format.
            out.record(ROW, Le().u16(row).u16(cells.front().col).u16(cells.back().col + 1).u16(0x00FF).u16(0).u16(0)
                                .u16(0x0100).u16(CellXf));
        for (const auto &[row, cells] : m_rows)
            for (const Cell &c : cells) {
                if (c.number)
                    out.record(NUMBER, Le().u16(row).u16(c.col).u16(CellXf).f64(c.value));
                else
                    out.record(LABELSST, Le().u16(row).u16(c.col).u16(CellXf).u32(c.sst));
            }
        m_rows.clear();
    }

private:
    std::vector<std::pair<quint16, std::vector<Cell>>> m_rows;
};

// dd/mm/yyyy, with hh:mm:ss when the value has a time of day; "" when it is no date.
QString DateText(const QVariant &v, FieldType type)
{
    if (type == FieldType::Time || v.metaType().id() == QMetaType::QTime) {
        const QTime t = v.toTime();
        return t.isValid() ? t.toString(QStringLiteral("hh:mm:ss")) : QString();
    }
    const QDateTime dt = v.metaType().id() == QMetaType::QDate ? DateToDateTime(v.toDate()) : v.toDateTime();
    if (!dt.isValid())
        return {};
    // A date-time at midnight shows no time, so 5 March 2024 00:00:00 gives "05/03/2024"; a Date
    // field drops the time whatever it is.
    const bool dateOnly = type == FieldType::Date || dt.time() == QTime(0, 0);
    return dt.toString(dateOnly ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

// The workbook stream in an OLE compound file (version 3, 512-byte sectors):
// the stream, one directory sector, the FAT, and the DIFAT sectors that list
// FAT sectors beyond the header's 109 (streams past about 7 MB).
class CompoundFile {
public:
    static constexpr quint32 FreeSect = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSect = 0xFFFFFFFD,
                             DifSect = 0xFFFFFFFC, NoStream = 0xFFFFFFFF;

    // Keeps a reference to the stream and may pad it, so the caller's bytes must outlive this
    // object and stay unchanged until Write.
    explicit CompoundFile(QByteArray &stream) : m_stream(stream)
    {
        // A stream under the 4096-byte cut-off would belong in the mini stream;
        // padding it keeps a single allocation table, as the format's own writer does.
        if (m_stream.size() < 4096)
            m_stream.append(4096 - m_stream.size(), '\0');
        // Rounds up to whole sectors: 4096 bytes take 8, 4097 take 9.
        m_streamSectors = quint32((m_stream.size() + 511) / 512);
        quint32 fat = 0, difat = 0;
        // The FAT must also list its own sectors and those of the DIFAT, so the counts are raised
        // until they stop changing. With 127 stream sectors the directory makes 128, which needs 1
        // FAT sector; that makes 129, which needs 2; with 2 the total is 130, and 2 still suffice.
        for (;;) {
            const quint32 total = m_streamSectors + 1 + fat + difat;
            const quint32 needFat = (total + 127) / 128;
            const quint32 needDifat = needFat > 109 ? (needFat - 109 + 126) / 127 : 0;
            if (needFat == fat && needDifat == difat)
                break;
            fat = needFat;
            difat = needDifat;
        }
        m_fatSectors = fat;
        m_difatSectors = difat;
    }

    void Write(QIODevice &out) const
    {
        // Sectors are numbered from the one after the header, so the order of the writes at the
        // end must match these numbers: stream, directory, FAT, DIFAT.
        const quint32 dirSector = m_streamSectors, firstFat = dirSector + 1, firstDifat = firstFat + m_fatSectors;

        Le header;
        header.bytes(QByteArray::fromHex("D0CF11E0A1B11AE1")).zeros(16);
        header.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).zeros(6);
        header.u32(0).u32(m_fatSectors).u32(dirSector).u32(0).u32(4096).u32(EndOfChain).u32(0);
        header.u32(m_difatSectors ? firstDifat : EndOfChain).u32(m_difatSectors);
        // These 109 slots of 4 bytes fill the 76 bytes so far up to the 512 of the header.
        for (quint32 i = 0; i < 109; ++i)
            header.u32(i < m_fatSectors ? firstFat + i : FreeSect);

        Le dir;
        // The child value 1 is the index of the Workbook entry, which must therefore come second.
        Entry(dir, u"Root Entry", 5, 1, EndOfChain, 0);
        Entry(dir, u"Workbook", 2, NoStream, 0, quint32(m_stream.size()));
        // Two unused entries complete the directory sector: 4 entries of 128 bytes make 512.
        for (int i = 0; i < 2; ++i)
            dir.zeros(68).u32(NoStream).u32(NoStream).u32(NoStream).zeros(48);

        Le fat;
        // Each entry names the next sector of the stream: 8 sectors give 1 to 7 and then
        // EndOfChain. The entries that follow must keep the sector order.
        for (quint32 i = 0; i < m_streamSectors; ++i)
            fat.u32(i + 1 < m_streamSectors ? i + 1 : EndOfChain);
        fat.u32(EndOfChain);
        for (quint32 i = 0; i < m_fatSectors; ++i)
            fat.u32(FatSect);
        for (quint32 i = 0; i < m_difatSectors; ++i)
            fat.u32(DifSect);
        while (fat.size() < int(m_fatSectors * 512))
            fat.u32(FreeSect);

        Le difat;
        for (quint32 d = 0; d < m_difatSectors; ++d) {
            // A DIFAT sector holds 127 FAT sector numbers and, in its last 4 bytes, the link to
            // the next. With 110 FAT sectors only the first slot here is used, for k = 109.
            for (quint32 i = 0; i < 127; ++i) {
                const quint32 k = 109 + d * 127 + i;
                difat.u32(k < m_fatSectors ? firstFat + k : FreeSect);
            }
            difat.u32(d + 1 < m_difatSectors ? firstDifat + d + 1 : EndOfChain);
        }

        out.write(header.data());
        out.write(m_stream);
        // Fills the last stream sector, so that the directory starts on a sector boundary.
        out.write(QByteArray(qsizetype(m_streamSectors) * 512 - m_stream.size(), '\0'));
        out.write(dir.data());
        out.write(fat.data());
        out.write(difat.data());
    }

private:
    static void Entry(Le &dir, QStringView name, quint8 type, quint32 child, quint32 start, quint32 size)
    {
        // The name field is always 64 bytes, and its stated length includes the terminating zero:
        // "Workbook" counts as 18 bytes. A name may thus have at most 31 characters.
        dir.utf16(name).zeros(64 - 2 * int(name.size()));
        dir.u16(quint16(2 * (name.size() + 1))).u8(type).u8(1);   // black in the red-black tree
        dir.u32(NoStream).u32(NoStream).u32(child).zeros(16 + 4 + 8 + 8);
        dir.u32(start).u32(size).u32(0);
    }

    QByteArray &m_stream;
    quint32 m_streamSectors = 0, m_fatSectors = 0, m_difatSectors = 0;
};

QString CannotWrite(const QString &fileName, const QString &reason)
{
    return QCoreApplication::translate("Report", "Não foi possível gravar o arquivo %1: %2")
        .arg(QFileInfo(fileName).absoluteFilePath(), reason);
}

} // namespace

// Checks the column limit before reading any data and the row limit as rows arrive. The output
// file is opened only after the whole workbook is in memory, so neither error touches it.
void WriteXls(ReportData &data, const std::vector<ReportColumn> &columns, const QString &fileName)
{
    if (columns.size() > size_t(XlsMaxColumns))
        throw Error(QCoreApplication::translate(
                        "Report", "A planilha .xls comporta no máximo %1 colunas; exporte em .xlsx.")
                        .arg(XlsMaxColumns));
    // Field positions are looked up once per column, not again for each row.
    std::vector<int> index(columns.size());
    for (size_t c = 0; c < columns.size(); ++c)
        index[c] = data.IndexOf(columns[c].FieldName);

    SharedStrings strings;
    Le sheet;
    sheet.record(BOF, Bof(0x0010));
    // The used range is not known yet; 14 zero bytes hold its place and are overwritten after the
    // last row.
    const int dimensionsAt = sheet.size();
    sheet.record(DIMENSIONS, Le().zeros(14));
    quint32 lastRow = 0;
    quint16 lastCol = 0;
    bool anyCell = false;
    RowBlock block;
    const auto addRow = [&](int row, std::vector<Cell> cells) {
        // Rows count from 0, so 65535 is the last one accepted; the test must precede the cast to
        // quint16, which would wrap 65536 to 0.
        if (row >= XlsMaxRows)
            throw Error(QCoreApplication::translate(
                            "Report", "A planilha .xls comporta no máximo %1 linhas; exporte em .xlsx.")
                            .arg(XlsMaxRows));
        // Rows without cells do not extend the used range. The last column is read here because
        // the cells are moved away below.
        if (!cells.empty()) {
            anyCell = true;
            lastRow = quint32(row);
            lastCol = std::max(lastCol, cells.back().col);
        }
        block.Add(quint16(row), std::move(cells));
        if (block.Full())
            block.Write(sheet);
    };
    const auto text = [&](quint16 col, const QString &s) {
        return Cell{col, false, 0, strings.Add(s.left(MaxCellText))};
    };

    std::vector<Cell> cells;
    for (size_t c = 0; c < columns.size(); ++c)
        if (!columns[c].Title.isEmpty())
            cells.push_back(text(quint16(c), columns[c].Title));
    addRow(0, std::move(cells));

    data.First();
    const bool hasRows = !data.IsEmpty() && !data.Eof();
    // Data starts at row 1 even when no column has a title, as row 0 stays reserved for titles.
    for (int row = 1; hasRows && !data.Eof(); data.Next(), ++row) {
        // The vector was moved from by the previous addRow; clear() gives it a known empty state
        // again.
        cells.clear();
        for (size_t c = 0; c < columns.size(); ++c) {
            const int i = index[c];
            const QVariant v = data.Value(i);
            // A null value makes no cell, which leaves a gap in the row.
            if (!v.isValid() || v.isNull())
                continue;
            const FieldType type = data.DataType(i);
            const quint16 col = quint16(c);
            if (IsNumericType(type) || (type == FieldType::Unknown && IsNumberVariant(v))) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                // A value that does not convert, or is infinite or NaN, falls through to its
                // display text below.
                if (ok && std::isfinite(d)) {
                    cells.push_back({col, true, d, 0});
                    continue;
                }
            } else if (IsDateTimeType(type) || IsDateVariant(v)) {
                const QString shown = DateText(v, type);
                if (!shown.isEmpty()) {
                    cells.push_back(text(col, shown));
                    continue;
                }
            }
            const QString shown = data.DisplayText(i);
            if (!shown.isEmpty())
                cells.push_back(text(col, shown));
        }
        addRow(row, std::move(cells));
    }
    // Writes the rows left over when the count is not a multiple of 32.
    block.Write(sheet);

    Le dimensions;
    // The upper bounds are one past the last used row and column: titles and 3 filled rows end at
    // row 3, so 4 is stored.
    dimensions.u32(0).u32(anyCell ? lastRow + 1 : 0).u16(0).u16(anyCell ? lastCol + 1 : 0).u16(0);
    // The new body has the same 14 bytes as the placeholder, so nothing after it moves; the 4
    // skips the record header.
    sheet.data().replace(dimensionsAt + 4, dimensions.size(), dimensions.data());
    // Grid lines, headers, zeros and outline symbols shown; the sheet selected.
    sheet.record(WINDOW2, Le().u16(0x06B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u16(0).u32(0));
    sheet.record(EOF_, Le());

    int sheetOffsetAt = 0;
    Le stream = Globals(strings, sheetOffsetAt);
    // The sheet follows the globals directly, so their length is its position. Patching 4 bytes
    // with 4 leaves that length unchanged.
    const quint32 sheetOffset = quint32(stream.size());
    stream.data().replace(sheetOffsetAt, 4, Le().u32(sheetOffset).data());
    stream.bytes(sheet.data());
    // Releases the sheet's bytes, now copied into the stream, before the file is built.
    sheet = Le();

    CompoundFile file(stream.data());
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so leaving by
    // an exception keeps the old file.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        throw Error(CannotWrite(fileName, out.errorString()));
    // Write does not check its results; a failed write makes commit() return false.
    file.Write(out);
    if (!out.commit())
        throw Error(CannotWrite(fileName, out.errorString()));
}

} // namespace orvik::report
