// Lays a report out into pages: walks the data, prints bands in order, breaks
// pages, repeats page headers, footers and column headers, keeps groups
// together and runs sub-reports inside their bands.
#include "framework/report/ReportEngine_p.h"

#include <algorithm>

namespace orvik::report {

namespace {

// Slack in millimetres for sums of doubles, so that a band that exactly fills the page is not
// pushed to the next one.
constexpr double Eps = 1e-6;

// One laid-out band, or part of one: items with y from the chunk's top and x
// from the page's left edge.
struct Chunk {
    double height = 0;
    std::vector<PageItem> items;
    bool pageBreakBefore = false;
};

double ItemTop(const PageItem &i) { return std::min(i.rect.top(), i.rect.bottom()); }
double ItemBottom(const PageItem &i) { return std::max(i.rect.top(), i.rect.bottom()); }

void Shift(PageItem &i, double dx, double dy) { i.rect.translate(dx, dy); }

} // namespace

// One layout pass. Flow bands go from PrintBand through Lay to Place, which buffers the chunk in
// the innermost keep-together region or hands it to PlaceDirect; bands of the page itself go
// straight to Emit. All of them share m_y, the next free height on the open page, so a page must
// be open before anything is emitted.
class Engine {
public:
    Engine(Report &root, ReportPages &pages, bool keepPages, const QDateTime &printTime)
        : m_root(root), m_pages(pages), m_keep(keepPages)
    {
        m_ctx.pages = &pages;
        m_ctx.printTime = printTime;
        m_paper = root.Page.SizeMm();
        m_margins = root.Page.Margins;
    }

    int Run()
    {
        RunReport(m_root, m_margins.left(), m_root.PrintableWidth());
        // A report that printed nothing still yields one page.
        EnsurePage();
        FinishPage(true);
        return m_pageNo;
    }

private:
    Report &m_root;
    ReportPages &m_pages;
    bool m_keep;
    LayoutContext m_ctx;
    QSizeF m_paper;
    QMarginsF m_margins;

    Page m_page;
    bool m_pageOpen = false;
    int m_pageNo = 0;
    // Measured from the paper's top edge: flow bands run from m_bodyTop, below the page and column
    // headers, to m_limit, above the room reserved for the page footer.
    double m_y = 0, m_limit = 0, m_bodyTop = 0;
    bool m_pendingBreak = false;

    std::vector<std::vector<Chunk>> m_regions;   // keep-together buffers, innermost last
    struct Repeat {
        Band *band;
        double left, width;
    };
    std::vector<Repeat> m_repeats;               // column headers of the reports being printed

    // ------------------------------------------------------------ reports

    void RunReport(Report &r, double left, double width)
    {
        if (r.BeforePrint)
            r.BeforePrint(r);
        // Checked after BeforePrint, so that the handler can hide a sub-report; the root prints
        // whatever its Visible says.
        if (&r != &m_root && !r.Visible)
            return;
        const bool keep = &r != &m_root && r.KeepTogether;
        if (keep)
            m_regions.emplace_back();

        std::vector<CalcItem *> calcs;
        for (Band *b : r.Bands())
            for (const auto &i : b->Items())
                if (auto *c = dynamic_cast<CalcItem *>(i.get()))
                    calcs.push_back(c);
        // Cleared on every run, so a sub-report printed once per parent row starts its totals anew
        // each time.
        for (CalcItem *c : calcs)
            c->Reset();

        PrintBand(r.TitleBand(), left, width);
        bool pushed = false;
        if (Band *ch = r.ColumnHeaderBand()) {
            PrintBand(ch, left, width);
            // Registered only after it has printed: placing the header may itself open a page, and
            // StartPage would then print it a second time.
            m_repeats.push_back({ch, left, width});
            pushed = true;
        }
        RunRows(r, calcs, left, width);
        // Popped before the summary, so pages that the summary starts do not repeat this column
        // header.
        if (pushed)
            m_repeats.pop_back();
        PrintBand(r.SummaryBand(), left, width);

        if (keep)
            EndRegion();
    }

    // Walks the rows once, with groups ordered from outermost (0) to innermost. Each turn opens
    // the groups from startLevel inwards, prints the detail, then closes from the innermost out to
    // endLevel, which becomes the next startLevel.
    void RunRows(Report &r, const std::vector<CalcItem *> &calcs, double left, double width)
    {
        ReportData *d = r.DataSet();
        if (!d) {
            PrintBand(r.DetailBand(), left, width);   // a report without data prints its detail once
            return;
        }
        d->First();
        if (d->IsEmpty() || d->Eof())
            return;

        const auto &groups = r.Groups();
        const int n = int(groups.size());
        std::vector<int> keyIndex(static_cast<size_t>(n));
        for (int l = 0; l < n; ++l)
            keyIndex[size_t(l)] = d->IndexOf(groups[size_t(l)]->DataField);
        std::vector<QVariant> keys(static_cast<size_t>(n));

        bool first = true;
        int startLevel = 0;
        for (;;) {
            for (int l = startLevel; l < n; ++l) {
                Group &g = *groups[size_t(l)];
                // Reset before the header prints, while the row is added only after it, so a sum
                // placed in a group header shows the value at the group's start.
                for (CalcItem *c : calcs)
                    if (c->ResetGroup == &g)
                        c->Reset();
                keys[size_t(l)] = d->Value(keyIndex[size_t(l)]);
                // The break waits for the next chunk that is placed, so it still happens when the
                // group has no visible header.
                if (g.NewPage && !first)
                    m_pendingBreak = true;
                if (g.KeepTogether)
                    m_regions.emplace_back();
                PrintBand(g.HeaderBand(), left, width);
            }
            first = false;
            for (CalcItem *c : calcs)
                c->Accumulate(d);
            PrintBand(r.DetailBand(), left, width);

            // Look one row ahead: footers print while the group's last row is current.
            d->Next();
            const bool atEnd = d->Eof();
            int endLevel = n;
            if (atEnd) {
                endLevel = 0;
            } else {
                // The outermost changed key decides. With keys (1, 5) followed by (2, 5), endLevel
                // is 0 and both groups close, although the inner value stayed the same.
                for (int l = 0; l < n; ++l)
                    if (d->Value(keyIndex[size_t(l)]) != keys[size_t(l)]) {
                        endLevel = l;
                        break;
                    }
            }
            if (endLevel < n) {
                // Next at the end stays on the last row, so a step back is needed only when a new
                // row was reached.
                if (!atEnd)
                    d->Prior();
                for (int l = n - 1; l >= endLevel; --l) {
                    Group &g = *groups[size_t(l)];
                    PrintBand(g.FooterBand(), left, width);
                    if (g.KeepTogether)
                        EndRegion();
                }
                if (!atEnd)
                    d->Next();
            }
            if (atEnd)
                break;
            startLevel = endLevel;
        }
    }

    // ------------------------------------------------------------ bands

    // Runs the band's handler; false when there is nothing to print.
    static bool Prints(Band *b)
    {
        if (!b)
            return false;
        if (b->BeforePrint)
            b->BeforePrint(*b);
        return b->Visible;
    }

    // Prints a band of the flow; its sub-reports run where they stand.
    void PrintBand(Band *b, double left, double width)
    {
        if (!Prints(b))
            return;

        std::vector<Item *> plain;
        std::vector<SubReportItem *> subs;
        for (const auto &i : b->Items()) {
            if (auto *s = dynamic_cast<SubReportItem *>(i.get()))
                subs.push_back(s);
            else
                plain.push_back(i.get());
        }
        if (subs.empty()) {
            Place(Lay(*b, plain, 0, b->Height, left, width));
            return;
        }
        std::stable_sort(subs.begin(), subs.end(), [](auto *a, auto *c) { return a->Top < c->Top; });
        // With a sub-report of height 0 at Top 10 in a band 30 high, the items above 10 are placed
        // in a 10 mm segment, the child's bands follow, and the remaining items get the last 20
        // mm.
        double segTop = 0;
        std::vector<bool> taken(plain.size(), false);
        for (SubReportItem *s : subs) {
            std::vector<Item *> seg;
            for (size_t k = 0; k < plain.size(); ++k)
                if (!taken[k] && plain[k]->Top < s->Top) {
                    seg.push_back(plain[k]);
                    taken[k] = true;
                }
            const double h = std::max(0.0, s->Top - segTop);
            if (!seg.empty() || h > Eps)
                Place(Lay(*b, seg, segTop, h, left, width));
            static_cast<Item *>(s)->RunBeforePrint();
            if (s->Visible)
                RunReport(s->Child(), left + s->Left, std::max(0.0, width - s->Left));
            segTop = std::max(segTop, s->Top + s->Height);
        }
        std::vector<Item *> rest;
        for (size_t k = 0; k < plain.size(); ++k)
            if (!taken[k])
                rest.push_back(plain[k]);
        const double h = std::max(0.0, b->Height - segTop);
        if (!rest.empty() || h > Eps)
            Place(Lay(*b, rest, segTop, h, left, width));
    }

    // Lays out the items of one band segment; items below a grown text move down.
    Chunk Lay(Band &b, const std::vector<Item *> &items, double segTop, double segHeight, double left, double width)
    {
        m_ctx.report = &b.OwnerReport();
        m_ctx.bandWidth = width;
        struct Done {
            Item *item;
            LaidOut out;
            double top, designBottom, grow, shift;
        };
        std::vector<Done> done;
        done.reserve(items.size());
        bool anyGrew = false;
        for (Item *i : items) {
            i->RunBeforePrint();
            if (!i->Visible)
                continue;
            Done d{i, {}, i->Top - segTop, 0, 0, 0};
            i->Lay(m_ctx, d.out);
            const double design = d.out.designHeight >= 0 ? d.out.designHeight : i->Height;
            d.designBottom = d.top + design;
            d.grow = std::max(0.0, d.out.height - design);
            anyGrew = anyGrew || d.grow > Eps;
            done.push_back(std::move(d));
        }
        if (anyGrew) {
            // Only items that start below a grown item's designed bottom move; those beside it
            // stay. A memo at 0, designed 5 high, that grows to 12 moves an item at 6 to 13. In
            // Top order the shifts of earlier items are already final, and the largest one counts,
            // not the sum over memos standing side by side.
            std::vector<Done *> order;
            for (Done &d : done)
                order.push_back(&d);
            std::stable_sort(order.begin(), order.end(), [](Done *a, Done *c) { return a->top < c->top; });
            for (size_t k = 0; k < order.size(); ++k)
                for (size_t j = 0; j < k; ++j)
                    if (order[j]->grow > Eps && order[j]->designBottom <= order[k]->top + Eps)
                        order[k]->shift = std::max(order[k]->shift, order[j]->shift + order[j]->grow);
        }
        Chunk c;
        double designBottom = 0, bottom = 0;
        for (Done &d : done) {
            designBottom = std::max(designBottom, d.designBottom);
            bottom = std::max(bottom, d.top + d.shift + std::max(d.out.height, d.designBottom - d.top));
            for (PageItem &p : d.out.items) {
                Shift(p, left, d.shift - segTop);
                c.items.push_back(std::move(p));
            }
        }
        // The blank space designed below the lowest item survives growth: in a band 20 high whose
        // text was to end at 12, a growth of 7 gives 19 + 8 = 27.
        const double pad = std::max(0.0, segHeight - designBottom);
        c.height = std::max(segHeight, bottom + pad);
        return c;
    }

    // ------------------------------------------------------------ flow

    void Place(Chunk c)
    {
        if (m_pendingBreak) {
            c.pageBreakBefore = true;
            m_pendingBreak = false;
        }
        if (!m_regions.empty()) {
            m_regions.back().push_back(std::move(c));
            return;
        }
        PlaceDirect(std::move(c));
    }

    // Headers do not count as content. PlaceDirect relies on this to stop breaking on a fresh
    // page; otherwise a chunk taller than the page would start new pages forever.
    bool PageEmpty() const { return m_y <= m_bodyTop + Eps; }

    void PlaceDirect(Chunk c)
    {
        EnsurePage();
        if (c.pageBreakBefore && !PageEmpty())
            NewPage();
        for (;;) {
            if (m_y + c.height <= m_limit + Eps) {
                Emit(c);
                return;
            }
            if (!PageEmpty()) {
                NewPage();
                continue;
            }
            // Taller than a whole page: what fits stays here, the rest goes on.
            const double room = m_limit - m_y;
            // An item crossing the limit moves whole. With 50 mm of room and a chunk 80 high
            // holding items at 0-30 and 35-75, the first stays, while the second moves up by 35
            // and goes on as a chunk 45 high, which is tested again on the new page.
            Chunk here, rest;
            for (PageItem &i : c.items)
                (ItemBottom(i) <= room + Eps ? here : rest).items.push_back(std::move(i));
            if (here.items.empty() || rest.items.empty()) {
                for (PageItem &i : rest.items)
                    here.items.push_back(std::move(i));
                here.height = c.height;
                Emit(here);   // nothing can be split off: it overflows this page
                return;
            }
            double restTop = c.height;
            for (const PageItem &i : rest.items)
                restTop = std::min(restTop, ItemTop(i));
            for (PageItem &i : rest.items)
                Shift(i, 0, -restTop);
            rest.height = c.height - restTop;
            here.height = room;
            Emit(here);
            NewPage();
            c = std::move(rest);
        }
    }

    void Emit(const Chunk &c)
    {
        for (const PageItem &i : c.items) {
            PageItem p = i;
            Shift(p, 0, m_y);
            m_page.items.push_back(std::move(p));
        }
        m_y += c.height;
    }

    // An inner region only joins the one around it, so page fitting is decided once, when the
    // outermost ends. Chunks that together exceed a page begin on a fresh one and then break
    // between or inside bands as usual.
    void EndRegion()
    {
        std::vector<Chunk> chunks = std::move(m_regions.back());
        m_regions.pop_back();
        if (!m_regions.empty()) {
            for (Chunk &c : chunks)
                m_regions.back().push_back(std::move(c));
            return;
        }
        if (chunks.empty())
            return;
        EnsurePage();
        double total = 0;
        for (const Chunk &c : chunks)
            total += c.height;
        if (chunks.front().pageBreakBefore && !PageEmpty())
            NewPage();
        else if (m_y + total > m_limit + Eps && !PageEmpty())
            NewPage();
        for (Chunk &c : chunks)
            PlaceDirect(std::move(c));
    }

    // ------------------------------------------------------------ pages

    void EnsurePage()
    {
        if (!m_pageOpen)
            StartPage();
    }

    void NewPage()
    {
        FinishPage(false);
        StartPage();
    }

    // Uses the band's set height, visible or not, since the room has to be reserved before the
    // footer's handler runs.
    double FooterHeight() const
    {
        const Band *f = m_root.PageFooterBand();
        return f ? f->Height : 0;
    }

    void StartPage()
    {
        ++m_pageNo;
        // Passed to the root before the header bands print, so that their handlers see the new
        // page's number.
        m_root.m_pageNo = m_pageNo;
        m_page = Page{m_paper, {}};
        m_pageOpen = true;
        m_y = m_margins.top();
        // On paper 297 high with a bottom margin of 10 and a footer of 6, flow bands end at 281.
        // The room stays reserved on a last page without footer too.
        m_limit = m_paper.height() - m_margins.bottom() - FooterHeight();
        const double left = m_margins.left(), width = m_root.PrintableWidth();
        if (m_pageNo > 1 || m_root.PageHeaderOnFirstPage)
            PageBand(m_root.PageHeaderBand(), left, width);
        for (const Repeat &r : std::vector<Repeat>(m_repeats))
            PageBand(r.band, r.left, r.width);
        m_bodyTop = m_y;
    }

    void FinishPage(bool last)
    {
        if (!last || m_root.PageFooterOnLastPage) {
            m_y = m_paper.height() - m_margins.bottom() - FooterHeight();
            PageBand(m_root.PageFooterBand(), m_margins.left(), m_root.PrintableWidth());
        }
        if (m_keep)
            m_pages.AddPage(m_page);
        m_page.items.clear();
        m_pageOpen = false;
    }

    // Bands printed by the page itself: never split, never buffered.
    void PageBand(Band *b, double left, double width)
    {
        if (!Prints(b))
            return;
        std::vector<Item *> items;
        for (const auto &i : b->Items())
            if (!dynamic_cast<SubReportItem *>(i.get()))
                items.push_back(i.get());
        Emit(Lay(*b, items, 0, b->Height, left, width));
    }
};

std::unique_ptr<ReportPages> Report::Prepare()
{
    // A sub-report has no pages of its own, so the call lays out the whole tree from the root.
    if (m_parent)
        return Root().Prepare();
    // Taken once, so that both passes print the same instant.
    const QDateTime when = PrintDateTime.isValid() ? PrintDateTime : QDateTime::currentDateTime();
    auto pages = std::make_unique<ReportPages>();
    pages->Title = ReportTitle;
    m_pageCount = 0;
    m_pageNo = 0;
    // The first pass runs the handlers and reads the data just as the second does, so handlers
    // with side effects act twice. The page count stays 0 until this pass ends.
    if (TwoPass) {
        ReportPages scratch;
        Engine counting(*this, scratch, false, when);
        m_pageCount = counting.Run();
        m_pageNo = 0;
    }
    Engine engine(*this, *pages, true, when);
    m_pageCount = engine.Run();
    return pages;
}

} // namespace orvik::report
